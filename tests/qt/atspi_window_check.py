#!/usr/bin/python3
"""The running fibsum window as a screen reader and a user at the X server see it."""
import subprocess
import sys
import time

import pyatspi

WRONG = "неправильное число"
NEGATIVE = "отрицательное число"
PROMPT = "введите число"

failures = []


def check(what, expected, actual):
    if expected != actual:
        failures.append(f"{what}: expected {expected!r}, got {actual!r}")


def find_window(timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for frame in app:
                if frame is not None and frame.name == "Form1":
                    return frame
        time.sleep(0.2)
    sys.exit("no accessible window named Form1 appeared on the AT-SPI bus")


def text_of(node):
    if node.getRole() == pyatspi.ROLE_LABEL:
        return node.name  # a label's text is its accessible name
    t = node.queryText()
    return t.getText(0, t.characterCount)


def wait_for(what, expected, read, timeout=5.0):
    deadline = time.monotonic() + timeout
    value = read()
    while value != expected and time.monotonic() < deadline:
        time.sleep(0.05)
        value = read()
    check(what, expected, value)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


frame = find_window()
controls = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
roles = sorted(c.getRoleName() for c in controls)
check("the window's controls", sorted(["label", "label", "text", "text", "push button"]), roles)

edits = [c for c in controls if c.getRole() == pyatspi.ROLE_TEXT]
labels = [c for c in controls if c.getRole() == pyatspi.ROLE_LABEL]
button = next(c for c in controls if c.getRole() == pyatspi.ROLE_PUSH_BUTTON)
edit1 = next((e for e in edits if e.name == PROMPT), None)
if edit1 is None:
    sys.exit(f"no edit is named by its prompt {PROMPT!r}: {[e.name for e in edits]}")
edit2 = next(e for e in edits if e is not edit1 and e != edit1)
prompt = next(l for l in labels if l.name == PROMPT)
message = next(l for l in labels if l != prompt)

check("Button1's name", "Button1", button.name)
check("Edit1 at start", "0", text_of(edit1))
check("Edit2 at start", "0", text_of(edit2))
check("Label2 at start", "", text_of(message))
check("Edit1 focused at start", True, edit1.getState().contains(pyatspi.STATE_FOCUSED))

# A user at the keyboard: the selected "0" is replaced by typing; Enter starts nothing.
xdotool("type", "--delay", "20", "12")
wait_for("Edit1 after typing 12", "12", lambda: text_of(edit1))
xdotool("key", "Return")
time.sleep(0.3)
check("Edit2 after Enter", "0", text_of(edit2))
check("Label2 after Enter", "", text_of(message))

# A mouse click on the button, at its place on the screen.
x, y = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[:2]
xdotool("mousemove", str(x + 5), str(y + 5), "click", "1")
wait_for("Edit2 after clicking with 12", "101010", lambda: text_of(edit2))
check("Label2 after a digit string", "", text_of(message))

# A screen reader's actions: set the text, press the button, read the message line.
edit1.queryEditableText().setTextContents("-5")
wait_for("Edit1 set through accessibility", "-5", lambda: text_of(edit1))
button.queryAction().doAction(0)
wait_for("Label2 after -5", NEGATIVE, lambda: text_of(message))
check("Edit2 after a message", "101010", text_of(edit2))
edit1.queryEditableText().setTextContents("0")
wait_for("Label2 after editing", "", lambda: text_of(message))
button.queryAction().doAction(0)
wait_for("Label2 after 0", WRONG, lambda: text_of(message))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("accessible window checks passed")
