// The main window's logic without a GUI: the real TForm1 built from the real description on the
// fake backend, driven as the user would drive it.
#include "window/tform1.h"

#include "fake_backend.h"
#include "real_description.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fibsum {
namespace {

using fake::FakeBackend;
using fake::FakeControlPeer;

// "неправильное число" in Windows-1251.
constexpr std::string_view wrongNumber1251 =
    "\xED\xE5\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xEE\xE5 \xF7\xE8\xF1\xEB\xEE";

// Builds the form afresh for each test. The tests then act on the fake controls through peer() and
// read back their texts and write counts.
class ToolkitMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.build(readFormDescription(fake::realDescription(), "TFORM1"), backend);
        ASSERT_NE(backend.lastForm, nullptr);
    }
    FakeControlPeer& peer(std::string_view name) {
        // An unknown name throws, so a misspelled control ends the test with a message instead of
        // a null dereference.
        FakeControlPeer* p = backend.lastForm->control(name);
        if (p == nullptr) {
            throw std::runtime_error("no peer named " + std::string(name));
        }
        return *p;
    }

    // Declared before the form, so it is destroyed after it and outlives the controls built on it.
    FakeBackend backend;
    TForm1 form;
};

TEST_F(ToolkitMainWindow, IsLaidOutAsDescribed) {
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Form1");
    ASSERT_NE(form.Label1, nullptr);
    ASSERT_NE(form.Edit1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    ASSERT_NE(form.Edit2, nullptr);
    ASSERT_NE(form.Label2, nullptr);
    // The form's members and the backend's controls must be the same objects, or the other tests
    // would drive one control and read another.
    EXPECT_EQ(&form.Edit1->peer(), &peer("Edit1"));
    EXPECT_EQ(&form.Edit2->peer(), &peer("Edit2"));
    EXPECT_EQ(&form.Label2->peer(), &peer("Label2"));
    EXPECT_EQ(backend.lastForm->tabOrder(),
              (std::vector<std::string>{"Edit1", "Edit2", "Button1"}));
    EXPECT_EQ(backend.lastForm->firstFocus(), "Edit1");
    EXPECT_EQ(backend.lastForm->prompts(),
              (std::vector<std::pair<std::string, std::string>>{{"Label1", "Edit1"}}));
    // Building the form counts as no write, so later counts come from the form's own logic.
    EXPECT_EQ(peer("Edit2").writes(), 0);
    EXPECT_EQ(peer("Label2").writes(), 0);
}

TEST_F(ToolkitMainWindow, ClickWithANumberWritesItsDigitsToEdit2Only) {
    peer("Edit1").userTypes("12");
    // Counted after the typing, since a change of Edit1 empties Label2 by itself; only a write
    // made by the click should show up.
    const int label2Writes = peer("Label2").writes();
    peer("Button1").userClicks();
    // 12 is 8 + 3 + 1, which over the weights 8, 5, 3, 2, 1, 1 reads 101010.
    EXPECT_EQ(peer("Edit2").text(), "101010");
    EXPECT_EQ(peer("Label2").writes(), label2Writes);
    EXPECT_EQ(peer("Label2").text(), "");
}

TEST_F(ToolkitMainWindow, ClickWithZeroWritesTheMessageToLabel2Only) {
    peer("Edit1").userTypes("12");
    peer("Button1").userClicks();
    ASSERT_EQ(peer("Edit2").text(), "101010");

    peer("Edit1").userTypes("0");
    const int edit2Writes = peer("Edit2").writes();
    peer("Button1").userClicks();
    EXPECT_EQ(peer("Label2").text(), wrongNumber1251);
    EXPECT_EQ(peer("Edit2").writes(), edit2Writes);
    EXPECT_EQ(peer("Edit2").text(), "101010");
}

TEST_F(ToolkitMainWindow, ChangingEdit1EmptiesLabel2) {
    peer("Button1").userClicks(); // Edit1 holds its described "0"
    ASSERT_EQ(peer("Label2").text(), wrongNumber1251);

    peer("Edit1").userTypes("5");
    EXPECT_EQ(peer("Label2").text(), "");
    // The click on "0" gave a message and typing alone computes nothing, so Edit2 still has its
    // described text.
    EXPECT_EQ(peer("Edit2").text(), "0");
}

} // namespace
} // namespace fibsum
