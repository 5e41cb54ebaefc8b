// The baselines of the start-up measurement: an empty Qt window of fibsum's size, or, with
// --with-text, the same window holding one label, the least window that has to load fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(154, 129, 557, 384);
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        auto* label = new QLabel(QStringLiteral("введите число"), &window);
        label->move(38, 51);
    }
    window.show();
    return QApplication::exec();
}
