// The application object on the fake backend: a missing, a malformed and a good description of
// the main window, and what Run then returns.
#include "toolkit/application.h"

#include "window/tform1.h"

#include "fake_backend.h"
#include "real_description.h"

#include <gtest/gtest.h>

#include <string>

namespace fibsum {
namespace {

using fake::FakeBackend;

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

TEST(ToolkitApplication, MissingDescriptionIsReportedAndRunFails) {
    FakeBackend backend;
    // The loop would return 0, so a nonzero result from Run must come from the failed start.
    backend.loopResult = 0;
    TApplication application(backend);
    TForm1 placeholder;
    TForm1* Form1 = &placeholder; // CreateForm must reset it
    application.Initialize();
    application.CreateForm(Form1);

    EXPECT_EQ(Form1, nullptr);
    EXPECT_TRUE(application.Failed());
    ASSERT_EQ(backend.fatalMessages.size(), 1u);
    EXPECT_TRUE(contains(backend.fatalMessages[0], "TFORM1")) << backend.fatalMessages[0];
    EXPECT_EQ(backend.formsCreated, 0);

    // A second form after the failure neither loads nor reports again.
    backend.resources["TFORM1"] = fake::realDescription();
    // The description is now available, so a null Form2 shows that the earlier failure itself
    // blocks further forms.
    TForm1* Form2 = nullptr;
    application.CreateForm(Form2);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(backend.fatalMessages.size(), 1u);
    EXPECT_EQ(backend.formsCreated, 0);

    EXPECT_NE(application.Run(), 0);
    // Run must fail without entering the event loop, since there is no window the user could
    // close.
    EXPECT_EQ(backend.loopRuns, 0);
}

TEST(ToolkitApplication, BrokenDescriptionReportsTheMessageWithItsLine) {
    // One fault is an unknown property, the other a handler name the form does not know. Both sit
    // on the third line of their text, hence the 3 after the resource name in each expected
    // message.
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } rows[] = {
        {"ReaderError",
         "object Form1: TForm1\n"
         "  Caption = 'Form1'\n"
         "  Wdth = 696\n"
         "end\n",
         "TFORM1:3: form 'Form1' has no property 'Wdth'"},
        {"BuildError",
         "object Form1: TForm1\n"
         "  object Edit1: TEdit\n"
         "    OnChange = Edit1Chnage\n"
         "  end\n"
         "end\n",
         "TFORM1:3: Edit1.OnChange names 'Edit1Chnage'"},
    };
    // A new backend and application for each row, because a failed application refuses any later
    // form.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeBackend backend;
        backend.loopResult = 0;
        backend.resources["TFORM1"] = row.text;
        TApplication application(backend);
        TForm1* Form1 = nullptr;
        application.CreateForm(Form1);

        EXPECT_EQ(Form1, nullptr);
        // Exactly one report is required; ASSERT also guards the [0] below against an empty list.
        ASSERT_EQ(backend.fatalMessages.size(), 1u);
        EXPECT_TRUE(contains(backend.fatalMessages[0], row.message)) << backend.fatalMessages[0];
        EXPECT_NE(application.Run(), 0);
        EXPECT_EQ(backend.loopRuns, 0);
    }
}

TEST(ToolkitApplication, GoodDescriptionRunsTheLoopAndReturnsItsCode) {
    FakeBackend backend;
    backend.resources["TFORM1"] = fake::realDescription();
    // 42 differs from the usual exit codes 0 and 1, so it can reach the caller only by being
    // passed on from the loop.
    backend.loopResult = 42;
    TApplication application(backend);
    TForm1* Form1 = nullptr;
    application.Initialize();
    application.CreateForm(Form1);

    ASSERT_NE(Form1, nullptr);
    EXPECT_TRUE(backend.fatalMessages.empty());
    EXPECT_FALSE(application.Failed());
    EXPECT_NE(Form1->Edit1, nullptr);
    ASSERT_NE(backend.lastForm, nullptr);
    // Checked before Run: CreateForm has already shown the window, and just once.
    EXPECT_EQ(backend.lastForm->shows(), 1);

    EXPECT_EQ(application.Run(), 42);
    EXPECT_EQ(backend.loopRuns, 1);
}

} // namespace
} // namespace fibsum
