// Building a form from its description on a fake backend: published fields, event handlers,
// tab order, first focus, prompts, the errors of a description that does not fit the class, and
// the order in which the peers go.
#include "toolkit/form.h"

#include "fake_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fibsum {
namespace {

using fake::FakeBackend;
using fake::FakeControlPeer;
using fake::FakeFormPeer;

// A form class as a program would write one: it publishes its fields and handlers by name, and
// build() connects them with the names in a description. The handlers only record that they ran,
// so a test can check who was called, in what order and with which sender.
class TTestForm : public TForm {
public:
    // Publishing has to come before build(), which looks the names up. The class name given to
    // TForm must equal the class in the description, or build() refuses it. A published field
    // without a control in the description is an error too, while a control without a field is
    // fine.
    TTestForm() : TForm("TTestForm") {
        // The name is a plain string that the compiler cannot compare with the member, so both
        // must be changed together. The field is still null here and gets its control during
        // build().
        publish("Label1", Label1);
        publish("Edit1", Edit1);
        publish("Button1", Button1);
        // Handlers are found by this name alone, so a description can bind one handler to several
        // controls.
        publish("Edit1Change", &TTestForm::Edit1Change);
        publish("Button1Click", &TTestForm::Button1Click);
    }

    // These stay null until build() has filled them. The class does not delete the controls they
    // point to.
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;

    struct Call {
        std::string handler;
        // Not owned; the tests compare it or cast it while the form is alive.
        TObject* sender;
    };
    std::vector<Call> calls;

    // Serves Button2's OnClick as well as Edit1's OnChange, so only the sender tells which control
    // fired.
    void Edit1Change(TObject* Sender) { calls.push_back({"Edit1Change", Sender}); }
    void Button1Click(TObject* Sender) { calls.push_back({"Button1Click", Sender}); }
};

// Fixes the source name to "TTESTFORM", which the misfit tests below expect at the start of each
// message. A text the reader itself refuses throws from here, before any form is built.
FormDescription read(std::string_view text) {
    return readFormDescription(text, "TTESTFORM");
}

// Button2 has no field: it is built all the same.
constexpr std::string_view testDescription = "object Form1: TTestForm\n"
                                             "  Caption = 'Test'\n"
                                             "  object Label1: TLabel\n"
                                             "    Caption = '&Number'\n"
                                             "    FocusControl = Edit1\n"
                                             "  end\n"
                                             "  object Edit1: TEdit\n"
                                             "    Text = '7'\n"
                                             "    TabOrder = 1\n"
                                             "    OnChange = Edit1Change\n"
                                             "  end\n"
                                             "  object Button1: TButton\n"
                                             "    Caption = 'Go'\n"
                                             "    TabOrder = 0\n"
                                             "    OnClick = Button1Click\n"
                                             "  end\n"
                                             "  object Button2: TButton\n"
                                             "    OnClick = Edit1Change\n"
                                             "  end\n"
                                             "end\n";

// GoogleTest makes a new fixture for each test, so the recorded calls and the backend's counters
// start from nothing every time.
class ToolkitFormBuilt : public ::testing::Test {
protected:
    void SetUp() override {
        // The description is a temporary that is gone after this statement, so all later events
        // work from what the form took over during build().
        form.build(read(testDescription), backend);
        ASSERT_NE(backend.lastForm, nullptr);
        peers = backend.lastForm;
    }
    // Throws for an unknown name because ASSERT macros cannot be used in a function that returns a
    // value. GoogleTest reports the exception as a failure of the test.
    FakeControlPeer& peer(std::string_view name) {
        FakeControlPeer* p = peers->control(name);
        if (p == nullptr) {
            throw std::runtime_error("no peer named " + std::string(name));
        }
        return *p;
    }

    // Members are destroyed in reverse order, so the form and its peers go first and this log is
    // still there for them. Keep it above the form.
    FakeBackend backend;
    TTestForm form;
    // Not owned: the form holds the peer, so this is good only while the form lives.
    FakeFormPeer* peers = nullptr;
};

TEST_F(ToolkitFormBuilt, FillsPublishedFieldsWithTheirControls) {
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Test");
    EXPECT_EQ(backend.formsCreated, 1);
    // Peers are created in the order of the description, although Button1 comes before Edit1 in
    // the tab order.
    EXPECT_EQ(peers->createdNames(),
              (std::vector<std::string>{"Label1", "Edit1", "Button1", "Button2"}));

    ASSERT_NE(form.Label1, nullptr);
    ASSERT_NE(form.Edit1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Label1->Name(), "Label1");
    EXPECT_EQ(form.Edit1->Name(), "Edit1");
    EXPECT_EQ(form.Button1->Name(), "Button1");
    // Compared by address: the control in the field must work on the very peer the backend made
    // for that name.
    EXPECT_EQ(&form.Label1->peer(), &peer("Label1"));
    EXPECT_EQ(&form.Edit1->peer(), &peer("Edit1"));
    EXPECT_EQ(&form.Button1->peer(), &peer("Button1"));
    EXPECT_EQ(form.Edit1->Text(), "7");
    EXPECT_EQ(form.Button1->Caption(), "Go");
    EXPECT_EQ(form.Label1->Caption(), "&Number");
}

TEST_F(ToolkitFormBuilt, SettingUpFiresNoEvent) {
    // The fake edit reported changed() while it was being created; no handler may have heard it.
    EXPECT_TRUE(form.calls.empty());
    EXPECT_EQ(peer("Edit1").text(), "7");
    // build() shows the form by itself and does so once; no test here calls show().
    EXPECT_EQ(peers->shows(), 1);
}

TEST_F(ToolkitFormBuilt, EventsCallTheNamedHandlersWithTheControlAsSender) {
    // The fake fires changed() before userTypes() returns, so the handler has already run when the
    // next line counts the calls.
    peer("Edit1").userTypes("8");
    ASSERT_EQ(form.calls.size(), 1u);
    EXPECT_EQ(form.calls[0].handler, "Edit1Change");
    EXPECT_EQ(form.calls[0].sender, form.Edit1);
    EXPECT_EQ(form.Edit1->Text(), "8");

    peer("Button1").userClicks();
    ASSERT_EQ(form.calls.size(), 2u);
    EXPECT_EQ(form.calls[1].handler, "Button1Click");
    EXPECT_EQ(form.calls[1].sender, form.Button1);

    // Bound by the name in the description, not by the control's own name.
    peer("Button2").userClicks();
    ASSERT_EQ(form.calls.size(), 3u);
    EXPECT_EQ(form.calls[2].handler, "Edit1Change");
    // Button2 has no field to compare with, so the sender is the only way to reach it. The cast
    // gives null if the sender is not a TButton.
    const auto* button2 = dynamic_cast<TButton*>(form.calls[2].sender);
    ASSERT_NE(button2, nullptr);
    EXPECT_EQ(button2->Name(), "Button2");

    // Setting the text from the program is a change too.
    form.Edit1->SetText("9");
    // The fake edit reports a program's change only if the text differs. "9" replaces the "8"
    // typed above; setting "8" again would leave the count at 3.
    ASSERT_EQ(form.calls.size(), 4u);
    EXPECT_EQ(form.calls[3].sender, form.Edit1);
}

// Fires the events directly, past the fake's user actions. Edit1 and Button1 both have a handler
// for their other event, so a mix-up of clicked and changed would show up in the calls.
TEST_F(ToolkitFormBuilt, EventsAControlDoesNotHaveAreIgnored) {
    peer("Edit1").events().clicked();
    peer("Button1").events().changed();
    peer("Label1").events().changed();
    peer("Label1").events().clicked();
    EXPECT_TRUE(form.calls.empty());
}

TEST_F(ToolkitFormBuilt, PromptTabOrderAndFirstFocus) {
    EXPECT_EQ(peers->prompts(),
              (std::vector<std::pair<std::string, std::string>>{{"Label1", "Edit1"}}));
    // Button1 has tab order 0 and Edit1 has 1. Button2 has none and therefore comes last.
    EXPECT_EQ(peers->tabOrder(), (std::vector<std::string>{"Button1", "Edit1", "Button2"}));
    // The focus goes to the first control in tab order, not to the first one described, which is a
    // label.
    EXPECT_EQ(peers->firstFocus(), "Button1");
}

// --- tab order ----------------------------------------------------------------------------

struct TabRow {
    const char* name;
    // Each block must end with a line feed, because the form's own "end" is put directly after it.
    const char* controls; // object ... end blocks inside "object F: TPlain"
    std::vector<std::string> order;
    // Pairs of label and target, in the order of the labels in the description.
    std::vector<std::pair<std::string, std::string>> prompts;
};

// Names the row in test names and failure messages.
std::ostream& operator<<(std::ostream& out, const TabRow& row) {
    return out << row.name;
}

class ToolkitFormTabOrder : public ::testing::TestWithParam<TabRow> {};

TEST_P(ToolkitFormTabOrder, FollowsTabOrderThenDescriptionOrder) {
    const TabRow& row = GetParam();
    FakeBackend backend;
    // A plain TForm with nothing published, so a row may use whatever controls it likes without
    // having to match any fields. The name must equal the class in the text built below.
    TForm form("TPlain");
    form.build(read(std::string("object F: TPlain\n") + row.controls + "end\n"), backend);
    ASSERT_NE(backend.lastForm, nullptr);
    EXPECT_EQ(backend.lastForm->tabOrder(), row.order);
    // front() on an empty list is undefined, hence the test first. The fake records an empty name
    // when it is given no control to focus.
    EXPECT_EQ(backend.lastForm->firstFocus(), row.order.empty() ? "" : row.order.front());
    EXPECT_EQ(backend.lastForm->prompts(), row.prompts);
    EXPECT_EQ(backend.lastForm->shows(), 1);
}

// Numbers need not be dense: 7 simply comes before 30. Controls without one follow in description
// order, so EditB stays ahead of EditA. 2147483647 is the largest 32-bit int; if "none" were
// sorted as that same number, the two would tie and EditA, described first, would wrongly lead.
const TabRow tabRows[] = {
    {"ByTabOrderNotByPlace",
     "object Edit1: TEdit\n TabOrder = 2\nend\n"
     "object Button1: TButton\n TabOrder = 0\nend\n"
     "object Edit2: TEdit\n TabOrder = 1\nend\n",
     {"Button1", "Edit2", "Edit1"},
     {}},
    {"GapsInTabOrder",
     "object Edit1: TEdit\n TabOrder = 30\nend\n"
     "object Edit2: TEdit\n TabOrder = 7\nend\n",
     {"Edit2", "Edit1"},
     {}},
    {"WithoutTabOrderLastInDescriptionOrder",
     "object EditB: TEdit\nend\n"
     "object Button1: TButton\n TabOrder = 5\nend\n"
     "object EditA: TEdit\nend\n"
     "object Edit3: TEdit\n TabOrder = 3\nend\n",
     {"Edit3", "Button1", "EditB", "EditA"},
     {}},
    {"LargestTabOrderStillBeforeNone",
     "object EditA: TEdit\nend\n"
     "object Button1: TButton\n TabOrder = 2147483647\nend\n",
     {"Button1", "EditA"},
     {}},
    {"LabelsTakeNoFocus",
     "object Label1: TLabel\n FocusControl = Button1\nend\n"
     "object Label2: TLabel\nend\n"
     "object Button1: TButton\nend\n"
     "object Label3: TLabel\n FocusControl = Edit1\nend\n"
     "object Edit1: TEdit\nend\n",
     {"Button1", "Edit1"},
     {{"Label1", "Button1"}, {"Label3", "Edit1"}}},
    {"OnlyLabels", "object Label1: TLabel\nend\n", {}, {}},
    {"NoControls", "", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ToolkitFormTabOrder, ::testing::ValuesIn(tabRows),
                         [](const auto& row) { return std::string(row.param.name); });

// --- descriptions that do not fit the class ------------------------------------------------

struct MisfitRow {
    const char* name;
    // Must be valid for the reader; the fault may lie only in how it fits TTestForm.
    std::string_view text;
    int line;
    const char* message;
};

// Names the row in test names and failure messages.
std::ostream& operator<<(std::ostream& out, const MisfitRow& row) {
    return out << row.name;
}

class ToolkitFormMisfit : public ::testing::TestWithParam<MisfitRow> {};

TEST_P(ToolkitFormMisfit, IsAFormErrorWithSourceAndLine) {
    const MisfitRow& row = GetParam();
    // Read outside the try block, so a FormError from the reader fails the test and cannot pass
    // for the one that build() must throw.
    const FormDescription description = read(row.text);
    FakeBackend backend;
    TTestForm form;
    try {
        form.build(description, backend);
        FAIL() << "the description was accepted";
    } catch (const FormError& error) {
        const std::string message = error.what();
        const std::string where = "TTESTFORM:" + std::to_string(row.line) + ": ";
        EXPECT_EQ(message.substr(0, where.size()), where) << message;
        EXPECT_NE(message.find(row.message), std::string::npos) << message;
    }
}

const MisfitRow misfitRows[] = {
    {"DescriptionOfAnotherClass",
     "object Form1: TOtherForm\n"
     "  object Label1: TLabel\n  end\n"
     "  object Edit1: TEdit\n  end\n"
     "  object Button1: TButton\n  end\n"
     "end\n",
     1, "the description is of class 'TOtherForm', not 'TTestForm'"},
    {"HandlerThatDoesNotExist",
     "object Form1: TTestForm\n"
     "  object Label1: TLabel\n  end\n"
     "  object Edit1: TEdit\n  end\n"
     "  object Button1: TButton\n"
     "    Caption = 'Go'\n"
     "    OnClick = Button1Clik\n"
     "  end\n"
     "end\n",
     8, "Button1.OnClick names 'Button1Clik', but TTestForm has no handler of that name"},
    {"FieldOfAnotherClass",
     "object Form1: TTestForm\n"
     "  object Label1: TLabel\n  end\n"
     "  object Edit1: TLabel\n  end\n"
     "  object Button1: TButton\n  end\n"
     "end\n",
     4, "TTestForm.Edit1 is not a TLabel"},
    {"FieldNotInTheDescription",
     "object Form1: TTestForm\n"
     "  object Label1: TLabel\n  end\n"
     "  object Edit1: TEdit\n  end\n"
     "  object Button2: TButton\n  end\n"
     "end\n",
     1, "TTestForm.Button1 is not in the form description"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ToolkitFormMisfit, ::testing::ValuesIn(misfitRows),
                         [](const auto& row) { return std::string(row.param.name); });

// --- lifetime -----------------------------------------------------------------------------

TEST(ToolkitFormLifetime, ControlPeersGoBeforeTheirFormPeer) {
    // Lives outside the inner block, so that the log can still be read after the form has gone.
    FakeBackend backend;
    {
        TTestForm form;
        form.build(read(testDescription), backend);
        EXPECT_TRUE(backend.log.empty());
    }
    // Four controls and one form. With the form last and each control found below, no peer can
    // have gone twice.
    ASSERT_EQ(backend.log.size(), 5u);
    EXPECT_EQ(backend.log.back(), "destroy form Form1");
    // Which control goes first is left open; what counts is that all of them go before the form's
    // peer.
    for (const char* control : {"Label1", "Edit1", "Button1", "Button2"}) {
        SCOPED_TRACE(control);
        const auto at =
            std::find(backend.log.begin(), backend.log.end(), std::string("destroy ") + control);
        EXPECT_NE(at, backend.log.end());
    }
}

} // namespace
} // namespace fibsum
