// The program's start on Win32: the resources it carries, and a loud failure when the form
// description is missing or broken.
#include "toolkit/application.h"
#include "toolkit/form_description.h"
#include "toolkit/win32/win32_backend.h"
#include "window/tform1.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using fibsum::TForm1;
using fibsum::win32::FatalReport;
using fibsum::win32::Win32Backend;

// A null module name gives the handle of the running executable itself, which is where the
// resources under test are linked in. The handle is not reference counted, so nobody releases it.
HINSTANCE self() {
    return GetModuleHandleW(nullptr);
}

TEST(Win32Resources, TForm1DescriptionIsCarriedAndReadable) {
    Win32Backend backend(self(), FatalReport::StandardErrorOnly);
    const std::optional<std::string> text = backend.loadResource("TFORM1");
    ASSERT_TRUE(text.has_value()) << "no RCDATA resource TFORM1";
    const fibsum::FormDescription d = fibsum::readFormDescription(*text, "TFORM1");
    EXPECT_EQ(d.name, "Form1");
    EXPECT_EQ(d.className, "TForm1");
    EXPECT_EQ(d.pixelsPerInch, 120);
    std::vector<std::string> names;
    for (const auto& control : d.controls) {
        names.push_back(control.name);
    }
    // Vector equality checks the order as well as the names. The order matters because
    // TForm::build creates controls in it and falls back on it for focusable controls without a
    // TabOrder.
    EXPECT_EQ(names, (std::vector<std::string>{"Label1", "Edit1", "Button1", "Edit2", "Label2"}));
}

TEST(Win32Resources, MissingResourceIsNothing) {
    Win32Backend backend(self(), FatalReport::StandardErrorOnly);
    EXPECT_FALSE(backend.loadResource("TNOSUCHFORM").has_value());
}

TEST(Win32Resources, ManifestDeclaresDpiAwareness) {
    // Windows takes a program's own manifest from the RT_MANIFEST resource with id 1, so the id is
    // part of what is tested.
    HRSRC info = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(info, nullptr) << "no application manifest";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, info)));
    // Resource data carries no terminating zero, so the length has to come from SizeofResource.
    const std::string manifest(bytes, SizeofResource(nullptr, info));
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
    // The search above proves only that the text is present; this asks Windows whether the running
    // process really got the setting.
    EXPECT_TRUE(IsProcessDPIAware());
}

TEST(Win32Resources, MainIconIsCarried) {
    EXPECT_NE(LoadIconW(self(), L"MAINICON"), nullptr);
}

// The real backend, with the form description the test gives and the fatal reports kept.
class GivenDescription final : public fibsum::Backend {
public:
    // Only a reference to the real backend is kept, so that backend must outlive this object. The
    // text is held by value.
    GivenDescription(Win32Backend& real, std::optional<std::string> text)
        : real_(real), text_(std::move(text)) {}

    // The requested name is ignored, and std::nullopt plays the part of a missing resource.
    std::optional<std::string> loadResource(std::string_view) override { return text_; }
    std::unique_ptr<fibsum::FormPeer> createForm(const fibsum::FormDescription& d) override {
        return real_.createForm(d);
    }
    int run() override { return real_.run(); }
    // The message is copied because the view points into a temporary string that
    // TApplication::load builds for the call.
    void reportFatal(std::string_view message) override { reports.emplace_back(message); }

    std::vector<std::string> reports;

private:
    Win32Backend& real_;
    std::optional<std::string> text_;
};

std::string realDescription() {
    Win32Backend backend(self(), FatalReport::StandardErrorOnly);
    return backend.loadResource("TFORM1").value_or("");
}

// Replaces the first occurrence only. If `from` is absent the text comes back unchanged, so a row
// that no longer matches the real description builds normally and fails its test instead of
// passing unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST(Win32Startup, BrokenOrMissingDescriptionFailsLoudlyAndLeavesNoWindow) {
    const std::string real = realDescription();
    ASSERT_FALSE(real.empty());
    struct Row {
        const char* name;
        std::optional<std::string> text;
        std::string reportNames; // a piece of the report that says what is wrong
    };
    // The rows fail at different stages. The missing resource throws in load before any parsing,
    // the unknown handler throws inside build's control loop, and Edit3 throws only after that
    // loop, when the published field Edit2 is found to have no control.
    const Row rows[] = {
        {"missing resource", std::nullopt, "missing from the executable"},
        {"misspelt property", replaced(real, "  Height = 480", "  Hieght = 480"), "Hieght"},
        {"handler of no method", replaced(real, "OnClick = Button1Click", "OnClick = Button1Clik"),
         "Button1Clik"},
        {"control that TForm1 lacks", replaced(real, "object Edit2: TEdit", "object Edit3: TEdit"),
         "Edit2"},
        {"truncated text", real.substr(0, real.size() / 2), "TFORM1"},
    };
    Win32Backend win32(self(), FatalReport::StandardErrorOnly);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GivenDescription backend(win32, row.text);
        {
            fibsum::TApplication application(backend);
            // The pointer starts at a real object, so finding it null afterwards proves that
            // CreateForm cleared it. Starting from null would prove nothing.
            TForm1 unbuilt;
            TForm1* form = &unbuilt;
            application.Initialize();
            application.CreateForm(form);
            EXPECT_EQ(form, nullptr);
            EXPECT_TRUE(application.Failed());
            // This has to be an ASSERT, since front() below is undefined on an empty vector.
            ASSERT_EQ(backend.reports.size(), 1u) << "the user is told once";
            EXPECT_NE(backend.reports.front().find(row.reportNames), std::string::npos)
                << "the report '" << backend.reports.front() << "' does not name '"
                << row.reportNames << "'";
            // The application is still alive here, but the failed form was never moved into its
            // list, so it was destroyed when CreateForm returned.
            EXPECT_EQ(FindWindowW(L"TForm1", nullptr), nullptr) << "a half-built window remains";
            EXPECT_EQ(application.Run(), 1) << "Run returns at once with a failure code";
        }
    }
}

TEST(Win32Startup, FormThatFailsHalfWayThrowsAndItsWindowGoesWithIt) {
    Win32Backend backend(self(), FatalReport::StandardErrorOnly);
    // Every control is created before TForm1 finds that its Edit2 is not described.
    const std::string described =
        replaced(realDescription(), "object Edit2: TEdit", "object Edit3: TEdit");
    {
        // build throws while `form` itself lives on and still holds its peer. The window goes in
        // the form's destructor, so this block must end before the search for the window.
        TForm1 form;
        EXPECT_THROW(form.build(fibsum::readFormDescription(described, "TFORM1"), backend),
                     fibsum::FormError);
    }
    EXPECT_EQ(FindWindowW(L"TForm1", nullptr), nullptr) << "the window outlived its form";
}

TEST(Win32Startup, TwoBackendsOfOneModuleBuildTheSameFormClass) {
    const fibsum::FormDescription d = fibsum::readFormDescription(realDescription(), "TFORM1");
    Win32Backend first(self(), FatalReport::StandardErrorOnly);
    TForm1 one;
    one.build(d, first);
    {
        // `two` is declared after its backend and so is destroyed before it. Both are gone by the
        // end of the block, while `one` still has a window of the same class.
        Win32Backend second(self(), FatalReport::StandardErrorOnly);
        TForm1 two;
        EXPECT_NO_THROW(two.build(d, second));
    }
    TForm1 three;
    EXPECT_NO_THROW(three.build(d, first)) << "the class is still there for the first backend";
}

TEST(Win32Startup, FatalReportGoesToStandardError) {
    Win32Backend backend(self(), FatalReport::StandardErrorOnly);
    // Capture has to begin before the report is written. The expected text shows that reportFatal
    // itself adds the "fibsum: " prefix and the newline.
    testing::internal::CaptureStderr();
    backend.reportFatal("Cannot start: TFORM1:3: something is wrong");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "fibsum: Cannot start: TFORM1:3: something is wrong\n");
}

} // namespace
