// The program's entry: the application object, the main form from its resource, the message loop.
#include "window/tform1.h"

#include "toolkit/application.h"

#ifdef _WIN32
#include "toolkit/win32/win32_backend.h"
#else
#include "toolkit/qt/qt_backend.h"
#endif

namespace {

int runProgram(fibsum::Backend& backend) {
    fibsum::TApplication Application(backend);
    fibsum::TForm1* Form1 = nullptr;
    Application.Initialize();
    Application.CreateForm(Form1);
    return Application.Run();
}

} // namespace

#ifdef _WIN32
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    fibsum::win32::Win32Backend backend(instance);
    return runProgram(backend);
}
#else
int main(int argc, char** argv) {
    fibsum::qt::QtBackend backend(argc, argv);
    // Matches the window to its desktop entry where the window system goes by it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fibsum.Fibsum"));
    return runProgram(backend);
}
#endif
