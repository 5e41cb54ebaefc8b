// The main window on real Qt widgets: what a user types, clicks and reads.
#include "toolkit/application.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/scaling.h"
#include "window/tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

using fibsum::TForm1;

namespace {

// The exact texts Label2 must show for the three kinds of refused input. The tests compare whole
// strings, so a reworded message in the window needs the same change here.
const QString wrongNumber = QStringLiteral("неправильное число");
const QString negativeNumber = QStringLiteral("отрицательное число");
const QString longNumber = QStringLiteral("длинное число");

// The program's start, as main() does it, on the test's QApplication.
struct Program {
    // Declared before application, which is built from it. Members are destroyed in reverse order,
    // so the application goes first while its backend still exists.
    fibsum::qt::QtBackend backend;
    fibsum::TApplication application{backend};
    // Filled in by CreateForm and never deleted here; it stays null when the start fails, which
    // init() checks.
    TForm1* form = nullptr;

    Program() {
        application.Initialize();
        application.CreateForm(form);
    }
};

// One key event per character, a surrogate pair included.
void typeText(QWidget* w, const QString& text) {
    // toUcs4 yields one element per code point, and fromUcs4 turns each back into one or two
    // UTF-16 units. U+1F600 thus arrives as a single key event whose text is two units long, not
    // as two halves. The key code is Key_unknown because the text alone matters.
    for (char32_t c : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    }
}

} // namespace

// QtTest runs each private slot as a test, with init() before and cleanup() after it, and does the
// same for each row of a _data slot. No test or row therefore sees text, focus or messages left by
// another.
class TForm1Test : public QObject {
    Q_OBJECT

private:
    // Null outside the span from init() to cleanup(); the accessors below dereference it without a
    // check, so they may be called only in between.
    std::unique_ptr<Program> program_;

    TForm1& form() const { return *program_->form; }
    QWidget* window() const { return fibsum::qt::widgetOf(form().peer()); }
    // The accessors go from the form's control to its peer and from there to the Qt widget.
    // qobject_cast gives null if the peer is a widget of another class.
    QLineEdit* edit1() const {
        return qobject_cast<QLineEdit*>(fibsum::qt::widgetOf(form().Edit1->peer()));
    }
    QLineEdit* edit2() const {
        return qobject_cast<QLineEdit*>(fibsum::qt::widgetOf(form().Edit2->peer()));
    }
    QPushButton* button1() const {
        return qobject_cast<QPushButton*>(fibsum::qt::widgetOf(form().Button1->peer()));
    }
    QLabel* label1() const {
        return qobject_cast<QLabel*>(fibsum::qt::widgetOf(form().Label1->peer()));
    }
    QLabel* label2() const {
        return qobject_cast<QLabel*>(fibsum::qt::widgetOf(form().Label2->peer()));
    }

    // Replaces Edit1's text the way a user does: select all, delete, type.
    void enter(const QString& text) const {
        // Works through key events, so the box reacts as it does to a user. Backspace removes the
        // whole selection at once; with an empty text nothing is typed afterwards and the box
        // stays empty.
        edit1()->setFocus();
        edit1()->selectAll();
        QTest::keyClick(edit1(), Qt::Key_Backspace);
        typeText(edit1(), text);
    }
    void click() const { QTest::mouseClick(button1(), Qt::LeftButton); }

    // The screen's pixels per inch of the description's layout: layouts are scaled by this / 120.
    static int scaledDesign(int value) {
        // The layout numbers are written for 120 dpi. At 96 dpi a width of 75 becomes 75 * 96 /
        // 120 = 60.
        return fibsum::scaled(value, 120, fibsum::qt::QtBackend::screenDpi());
    }

private slots:
    void init() {
        program_ = std::make_unique<Program>();
        // A failed check leaves init() early, and QtTest then skips the test itself, so no test
        // dereferences a null form.
        QVERIFY(program_->form != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // Being exposed is not enough: QApplication::focusWidget() and the keyboard tests need the
        // window to be active.
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    // Destroys the old program before init() builds the next. Without this, the assignment in
    // init() would construct the new one first and two programs would exist together for a while.
    void cleanup() { program_.reset(); }

    void startState() {
        QCOMPARE(window()->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(edit1()->text(), QStringLiteral("0"));
        QCOMPARE(edit2()->text(), QStringLiteral("0"));
        QCOMPARE(label2()->text(), QString());
        QCOMPARE(label1()->text(), QStringLiteral("введите число"));
        QCOMPARE(button1()->text(), QStringLiteral("Button1"));
        QCOMPARE(QApplication::focusWidget(), edit1());
        // The initial "0" must be selected as well as focused, or the "7" typed below would be
        // added to it instead of replacing it.
        QCOMPARE(edit1()->selectedText(), QStringLiteral("0"));
        // Typing replaces the selected "0".
        QTest::keyClicks(edit1(), "7");
        QCOMPARE(edit1()->text(), QStringLiteral("7"));
    }

    // Each row holds what is typed, then the expected Edit2 and Label2. Since each row starts a
    // fresh window, "0" in the second column means that Edit2 was left untouched.
    void clickRoutesTheOutcome_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("edit2");
        QTest::addColumn<QString>("label2");
        QTest::newRow("start value 0") << "0"
                                       << "0" << wrongNumber;
        QTest::newRow("empty") << ""
                               << "0" << wrongNumber;
        QTest::newRow("letters") << "abc"
                                 << "0" << wrongNumber;
        QTest::newRow("negative") << "-5"
                                  << "0" << negativeNumber;
        // Sixteen hex digits fill all 64 bits, so the signed value is -1 and the negative-number
        // message applies. The text has 17 characters, which keeps it clear of the length limit.
        QTest::newRow("sixteenth hex digit") << "$FFFFFFFFFFFFFFFF"
                                             << "0" << negativeNumber;
        // This value would still fit in a signed 64-bit integer, so it is the count of 19
        // characters that brings the message, not an overflow.
        QTest::newRow("19 characters") << "1234567890123456789"
                                       << "0" << longNumber;
        // 12 = 8 + 3 + 1 = F(6) + F(4) + F(2), which puts ones in the first, third and fifth of
        // six digits.
        QTest::newRow("12") << "12"
                            << "101010"
                            << "";
        QTest::newRow("leading part") << "12abc"
                                      << "101010"
                                      << "";
        // 255 = 233 + 21 + 1 = F(13) + F(8) + F(2): thirteen digits with ones at positions 0, 5
        // and 11.
        QTest::newRow("hex FF") << "$FF"
                                << "1000010000010"
                                << "";
        QTest::newRow("blanks and sign") << "  +9"
                                         << "100010"
                                         << "";
    }
    void clickRoutesTheOutcome() {
        QFETCH(QString, input);
        QFETCH(QString, edit2);
        QFETCH(QString, label2);
        enter(input);
        QCOMPARE(edit1()->text(), input);
        click();
        // The locals made by QFETCH hide the accessors of the same name, so this-> is needed to
        // reach the widgets.
        QCOMPARE(this->edit2()->text(), edit2);
        QCOMPARE(this->label2()->text(), label2);
    }

    // A message leaves the last digit string in Edit2; a digit string leaves Label2 alone.
    void outcomesLeaveTheOtherBox() {
        enter("12");
        click();
        QCOMPARE(edit2()->text(), QStringLiteral("101010"));
        // Edit2 holds a result by now, so a message that wrongly cleared or reset the box would
        // show up in the checks below.
        enter("-5");
        click();
        QCOMPARE(label2()->text(), negativeNumber);
        QCOMPARE(edit2()->text(), QStringLiteral("101010"));
        // The same text twice: the same outcome twice.
        click();
        QCOMPARE(label2()->text(), negativeNumber);
        QCOMPARE(edit2()->text(), QStringLiteral("101010"));
        // Edit2 is an ordinary box: the user may write in it, a success overwrites it.
        QVERIFY(!edit2()->isReadOnly());
        edit2()->selectAll();
        QTest::keyClicks(edit2(), "own");
        QCOMPARE(edit2()->text(), QStringLiteral("own"));
        QCOMPARE(label2()->text(), negativeNumber); // Edit2 has no handler
        // 7 = 5 + 2 = F(5) + F(3), hence "10100" in place of the user's own text.
        enter("7");
        click();
        QCOMPARE(edit2()->text(), QStringLiteral("10100"));
    }

    // The rows carry just a word that picks a branch in the test. They cover different ways of
    // changing the text, since a handler tied to typed characters alone would miss cut, paste or
    // undo.
    void editingEmptiesTheMessage_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("typing") << "type";
        QTest::newRow("backspace") << "backspace";
        QTest::newRow("delete") << "delete";
        QTest::newRow("cut") << "cut";
        QTest::newRow("paste") << "paste";
        QTest::newRow("undo") << "undo";
    }
    void editingEmptiesTheMessage() {
        QFETCH(QString, action);
        enter("-5");
        click();
        QCOMPARE(label2()->text(), negativeNumber);
        edit1()->setFocus();
        if (action == "type") {
            QTest::keyClicks(edit1(), "1");
        } else if (action == "backspace") {
            // The argument false moves the cursor without selecting, so Backspace takes one
            // character and "-5" becomes "-".
            edit1()->end(false);
            QTest::keyClick(edit1(), Qt::Key_Backspace);
        } else if (action == "delete") {
            // From the start of the text, Delete removes the sign and leaves "5".
            edit1()->home(false);
            QTest::keyClick(edit1(), Qt::Key_Delete);
        } else if (action == "cut") {
            edit1()->selectAll();
            QTest::keyClick(edit1(), Qt::Key_X, Qt::ControlModifier);
        } else if (action == "paste") {
            // Puts its own text on the clipboard, so the row does not depend on what the desktop
            // or an earlier row left there.
            QApplication::clipboard()->setText(QStringLiteral("42"));
            QTest::keyClick(edit1(), Qt::Key_V, Qt::ControlModifier);
        } else if (action == "undo") {
            QTest::keyClick(edit1(), Qt::Key_Z, Qt::ControlModifier);
        }
        // Without this check, a shortcut that did nothing would look like a handler that failed to
        // empty Label2.
        QVERIFY2(edit1()->text() != QStringLiteral("-5"), "the action did not change Edit1");
        QCOMPARE(label2()->text(), QString());
    }

    void tabOrderIsEdit1Edit2Button1() {
        QCOMPARE(QApplication::focusWidget(), edit1());
        // The list ends with Edit1, so the loop also proves that Tab wraps around after the
        // button.
        const QList<QWidget*> expected{edit2(), button1(), edit1()};
        for (QWidget* next : expected) {
            // Asks for the focus widget afresh on each pass, because the previous Tab has moved
            // it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button1());
    }

    void enterAndEscapeStartNothing() {
        enter("12");
        // Return and the keypad's Enter are separate keys in Qt, so both are tried.
        QTest::keyClick(edit1(), Qt::Key_Return);
        QTest::keyClick(edit1(), Qt::Key_Enter);
        QTest::keyClick(edit1(), Qt::Key_Escape);
        QCOMPARE(edit2()->text(), QStringLiteral("0"));
        QCOMPARE(label2()->text(), QString());
        QCOMPARE(edit1()->text(), QStringLiteral("12"));
        // Either property can let Enter press a button in a dialog, so both must be off.
        QVERIFY(!button1()->isDefault());
        QVERIFY(!button1()->autoDefault());
    }

    void spaceOnTheFocusedButtonClicks() {
        enter("12");
        button1()->setFocus();
        QTest::keyClick(button1(), Qt::Key_Space);
        QCOMPARE(edit2()->text(), QStringLiteral("101010"));
    }

    // Lengths count characters, not UTF-8 or UTF-16 units.
    void lengthCountsCharacters_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("edit2");
        QTest::addColumn<QString>("label2");
        const QString cyr = QStringLiteral("жжжжжжжжжжжжжжжжжж"); // 18
        // 18 letters take 36 bytes in UTF-8, so a limit applied to bytes would give the
        // long-number message here.
        QTest::newRow("18 Cyrillic") << cyr << "0" << wrongNumber;
        QTest::newRow("19 Cyrillic") << cyr + QStringLiteral("ж") << "0" << longNumber;
        // Again 18 characters: the leading 7 is read and the letters after it are ignored.
        QTest::newRow("digit and 17 Cyrillic") << QStringLiteral("7") + cyr.left(17) << "10100"
                                               << "";
        // U+1F600 is two UTF-16 units but one character: 18 in all.
        QTest::newRow("17 digits and an emoji")
            << QStringLiteral("12345678901234567") + QString::fromUcs4(U"\U0001F600") << ""
            << "";
    }
    void lengthCountsCharacters() {
        QFETCH(QString, input);
        QFETCH(QString, edit2);
        QFETCH(QString, label2);
        enter(input);
        QCOMPARE(edit1()->text(), input);
        click();
        QCOMPARE(this->label2()->text(), label2);
        // An empty expectation means a long digit string that is checked by its shape, not an
        // empty box. In that row, counting UTF-16 units would give 19 and wrongly refuse the
        // input.
        if (!edit2.isEmpty()) {
            QCOMPARE(this->edit2()->text(), edit2);
        } else {
            // 12345678901234567 decomposes: a digit string, not the long-number message.
            QVERIFY(this->edit2()->text().startsWith(QLatin1Char('1')));
            // The number lies between F(78) = 8944394323791464 and F(79) = 14472334024676221, so
            // its string has 78 digits.
            QVERIFY(this->edit2()->text().size() > 60);
        }
    }

    void longDigitStringScrollsInsideEdit2() {
        // Written in hex because the decimal form has 19 characters and would be refused. The
        // value is F(91) + F(89) + ... + F(3), so ones and zeros alternate almost to the end.
        enter("$68A3DD8E61ECCFBC"); // F(92) - 1: the longest digit string below F(92)
        click();
        const QString digits = edit2()->text();
        QCOMPARE(digits.size(), 91);
        QVERIFY(!digits.contains(QStringLiteral("11")));
        // Wider than the box, yet all of it is in the box and reachable by the cursor.
        QVERIFY(edit2()->fontMetrics().horizontalAdvance(digits) > edit2()->width());
        edit2()->setFocus();
        edit2()->end(false);
        QCOMPARE(edit2()->cursorPosition(), 91);
        edit2()->repaint(); // the line edit scrolls to its cursor when it paints
        // The cursor rectangle is in the box's own coordinates, so a right edge within the width
        // shows that the text has scrolled to its end.
        const QRect cursor = edit2()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.right() <= edit2()->width(),
                 qPrintable(QStringLiteral("cursor at %1, box %2 wide")
                                .arg(cursor.right())
                                .arg(edit2()->width())));
    }

    void layoutComesFromTheDescription() {
        struct Expected {
            QWidget* widget;
            QRect design;
        };
        // Left, top, width and height in units of the 120 dpi design; scaledDesign converts them
        // before each comparison.
        const Expected rows[] = {
            {label1(), {48, 64, 97, 16}},   {edit1(), {48, 88, 249, 24}},
            {button1(), {48, 152, 75, 25}}, {edit2(), {368, 88, 249, 24}},
            {label2(), {368, 144, 3, 16}},
        };
        for (const Expected& row : rows) {
            const QRect g = row.widget->geometry();
            // Names the control in a failure message; kept in a variable so that its bytes outlive
            // the checks that use them.
            const QByteArray name = row.widget->objectName().toUtf8();
            QVERIFY2(g.topLeft() ==
                         QPoint(scaledDesign(row.design.x()), scaledDesign(row.design.y())),
                     name);
            // Labels are checked for position alone, because their size follows their text and
            // font, as labelsSizeToTheirText shows.
            if (qobject_cast<QLabel*>(row.widget) == nullptr) {
                QVERIFY2(g.size() == QSize(scaledDesign(row.design.width()),
                                           scaledDesign(row.design.height())),
                         name);
            }
        }
        // Without a window manager's frame the client area is the whole outer size.
        const QRect frame = window()->frameGeometry();
        QCOMPARE(frame.size(), QSize(scaledDesign(696), scaledDesign(480)));
        QCOMPARE(frame.topLeft(), QPoint(scaledDesign(192), scaledDesign(161)));
        // In device pixels the window is the design scaled by the screen's real resolution:
        // exactly 696 x 480 at 120 dpi, twice 557 x 384 at 192.
        const qreal ratio = window()->devicePixelRatioF();
        // screenDpi() is in logical pixels, so the pixel ratio brings it to device pixels: 96 with
        // a ratio of 2 gives 192.
        const int deviceDpi = qRound(fibsum::qt::QtBackend::screenDpi() * ratio);
        // One pixel of slack is allowed, because the frame was rounded in logical pixels before
        // being multiplied, while the expected value is rounded once at device resolution.
        QVERIFY(std::abs(qRound(frame.width() * ratio) - fibsum::scaled(696, 120, deviceDpi)) <= 1);
        QVERIFY(std::abs(qRound(frame.height() * ratio) - fibsum::scaled(480, 120, deviceDpi)) <=
                1);
        // Font: 13 pixels at 120 dpi, the description's family or the desktop's sans-serif.
        QCOMPARE(edit1()->font().pixelSize(), scaledDesign(13));
        QCOMPARE(label1()->font().pixelSize(), scaledDesign(13));
        // This is the family asked for, which holds even where that font is not installed;
        // QFontInfo below reports the font really used.
        QCOMPARE(edit1()->font().families().value(0), QStringLiteral("MS Sans Serif"));
        QVERIFY(!QFontInfo(edit1()->font()).family().isEmpty());
        // The button-face colour behind the controls.
        QCOMPARE(window()->palette().color(QPalette::Window),
                 window()->palette().color(QPalette::Button));
    }

    void labelsSizeToTheirText() {
        // Taken while Label2 is still empty, so the message must widen it without moving its top
        // left corner.
        const QRect before = label2()->geometry();
        enter("0");
        click();
        const QRect after = label2()->geometry();
        QCOMPARE(after.topLeft(), before.topLeft());
        QVERIFY(after.width() >= label2()->fontMetrics().horizontalAdvance(wrongNumber));
        QCOMPARE(label2()->size(), label2()->sizeHint());
        QVERIFY(label1()->width() >= label1()->fontMetrics().horizontalAdvance(label1()->text()));
    }

    void nothingMovesOnResize() {
        const QRect edit = edit1()->geometry();
        const QRect button = button1()->geometry();
        // Smaller than the layout needs, so a layout that adapts to the window would have to move
        // or shrink something.
        window()->resize(300, 200);
        // A window system may apply a resize later, so the size is polled before the geometry is
        // compared.
        QTRY_COMPARE(window()->size(), QSize(300, 200));
        QCOMPARE(edit1()->geometry(), edit);
        QCOMPARE(button1()->geometry(), button);
        window()->resize(1000, 700);
        QTRY_COMPARE(window()->size(), QSize(1000, 700));
        QCOMPARE(edit1()->geometry(), edit);
    }

    void accessibleNamesAndTexts() {
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(edit1());
        QVERIFY(edit != nullptr);
        // The box has no name of its own to show here: this is the text of Label1, which is tied
        // to it as its buddy.
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("введите число"));
        QCOMPARE(edit->role(), QAccessible::EditableText);
        QCOMPARE(label1()->buddy(), edit1());
        enter("-5");
        click();
        QAccessibleInterface* message = QAccessible::queryAccessibleInterface(label2());
        QVERIFY(message != nullptr);
        QCOMPARE(message->text(QAccessible::Name), negativeNumber);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(button1());
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Button1"));
        QVERIFY(button->actionInterface() != nullptr);
        // Every control is reachable from the window.
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window());
        // Two edit boxes, two labels and one button.
        QCOMPARE(top->childCount(), 5);
    }

    void windowIconIsTheApplicationIcon() {
        const QIcon icon = window()->windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon does not enlarge a small picture to the size requested, so this also shows that
        // the icon has one of at least 32 x 32.
        QCOMPARE(icon.pixmap(32, 32).toImage().size(), QSize(32, 32));
    }

    // A form whose description the executable does not carry stops the start, loudly.
    void missingDescriptionStopsTheStart() {
        struct TFormMissing : fibsum::TForm {
            TFormMissing() : TForm("TFormMissing") {}
        };
        // On a real display the user is told in a message box: read it and close it.
        const bool boxExpected = QGuiApplication::platformName() != QLatin1String("offscreen");
        QString boxText;
        QTimer poll;
        // CreateForm does not return while the modal box is open, so the box has to be read and
        // closed from a timer that fires inside its event loop. The timer must therefore be
        // started before the call.
        connect(&poll, &QTimer::timeout, this, [&boxText] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->accept();
            }
        });
        poll.start(50);
        fibsum::qt::QtBackend backend;
        fibsum::TApplication application(backend);
        TFormMissing* missing = nullptr;
        application.CreateForm(missing);
        poll.stop();
        if (boxExpected) {
            QVERIFY2(boxText.contains(QStringLiteral("TFORMMISSING")), qPrintable(boxText));
        }
        QVERIFY(missing == nullptr);
        QVERIFY(application.Failed());
        // After a failed start, Run reports 1 as the exit code.
        QCOMPARE(application.Run(), 1);
    }

    // Robustness: a huge paste, many clicks, rapid edits.
    void hugePasteThenClick() {
        // 1,048,576 nines.
        const QString huge(1 << 20, QLatin1Char('9'));
        QApplication::clipboard()->setText(huge);
        edit1()->selectAll();
        QTest::keyClick(edit1(), Qt::Key_V, Qt::ControlModifier);
        // QLineEdit cuts text at 32767 characters by default, so equal sizes show that the box's
        // limit has been raised.
        QCOMPARE(edit1()->text().size(), huge.size());
        click();
        QCOMPARE(label2()->text(), longNumber);
        QCOMPARE(edit2()->text(), QStringLiteral("0"));
    }

    void manyClicksAndEdits() {
        // 18 characters is the longest text not refused for its length. The value lies between
        // F(87) and F(88), which gives the 87 digits checked below.
        enter("999999999999999999");
        for (int i = 0; i < 10000; ++i) {
            button1()->click();
        }
        QCOMPARE(edit2()->text().size(), 87);
        for (int i = 0; i < 2000; ++i) {
            // Each pass removes the last 9 and types it again, two edits that must leave the text
            // as it was.
            QTest::keyClick(edit1(), Qt::Key_Backspace);
            QTest::keyClicks(edit1(), "9");
        }
        QCOMPARE(edit1()->text(), QStringLiteral("999999999999999999"));
        QCOMPARE(label2()->text(), QString());
    }
};

// Creates the QApplication before any test runs, which Program relies on. The moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
