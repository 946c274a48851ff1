/*
 * Tests TDataEdit through a recording message seam, so that refusals are recorded as TShownMessage
 * values instead of opening modal boxes. DataEditTest covers lone entries; DataEditInWindow places
 * two entries in a shown, active dialog for tests that rely on the keyboard and focus. The window
 * tests type with QTest key clicks and call settle so that queued work runs before results are
 * checked.
 */
#include "data_edit.h"
#include "expression_errors.h"
#include "recording_message_seam.h"
#include "widget_test_application.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Lets GoogleTest print QString values as quoted text in failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class DataEditTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite and before any widget is built.
    static void SetUpTestSuite() { widgetTestApplication(); }

    // The one message shown, or none when there were none or several.
    std::optional<TShownMessage> onlyMessage() const {
        // Several messages count as a failure too: one user action must explain itself exactly
        // once.
        if (seam.messages().size() != 1)
            return std::nullopt;
        return seam.messages().front();
    }

    // Lets queued work run, as the event loop does between user actions.
    static void settle() { QTest::qWait(20); }

    // Each test gets a fresh recording seam and reads what was shown from messages().
    TRecordingMessageSeam seam;
};

// A window holding entries, shown and active, with the focus in the first.
class DataEditInWindow : public DataEditTest {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // Asserting here stops a test that would otherwise run its focus checks in a window
        // without the keyboard.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), first);
    }

    // Types into the emptied entry (typed over a selected value, a leading
    // "-" would extend it).
    static void typeInto(TDataEdit* entry, const QString& text) {
        entry->clear();
        QTest::keyClicks(entry, text);
    }

    // Another top-level window takes the keyboard, as a message box does.
    static void activate(QWidget& other) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }

    QDialog window;
    // Both entries are children of the dialog, which deletes them.
    TDataEdit* first = new TDataEdit(&window);
    TDataEdit* second = new TDataEdit(&window);
};

} // namespace

TEST_F(DataEditTest, StartsAtZeroWithTheWidestBounds) {
    TDataEdit entry;
    EXPECT_EQ(entry.text(), "0");
    EXPECT_EQ(entry.Number(), 0.0);
    EXPECT_EQ(entry.MinVal(), -1.18973149535723176E100);
    EXPECT_EQ(entry.MaxVal(), 1.18973149535723176E100);
    EXPECT_FALSE(entry.IntegerOnly());
    EXPECT_EQ(entry.Units(), 1);
    // No value has been accepted yet, so OK is false.
    EXPECT_FALSE(entry.OK());
}

TEST_F(DataEditTest, NumberEvaluatesTheTextAndPassesOnItsErrors) {
    TDataEdit entry;
    entry.setText("2*(3+4)");
    EXPECT_EQ(entry.Number(), 14.0);
    entry.setText("abc");
    EXPECT_THROW(entry.Number(), EExpressionError);
    entry.setText("1/0");
    EXPECT_THROW(entry.Number(), EArithmeticError);
    // Number throws to its caller but shows nothing; messages come only from the user-facing
    // paths.
    EXPECT_TRUE(seam.messages().isEmpty());
}

TEST_F(DataEditTest, KeepsTheValueWithinItsBounds) {
    TDataEdit entry;
    entry.setMaxVal(30);
    entry.setMinVal(0);
    entry.setNumber(40);
    EXPECT_EQ(entry.text(), "30");
    entry.setNumber(-5);
    EXPECT_EQ(entry.text(), "0");
    entry.setNumber(1.0 / 3.0);
    // 1/3 is rounded to 8 significant digits.
    EXPECT_EQ(entry.text(), "0.33333333");

    entry.setNumber(25);
    entry.setMaxVal(20); // the value follows a bound moved past it
    EXPECT_EQ(entry.text(), "20");
    // The lower bound is clamped to the upper bound of 20, and in turn the upper bound cannot go
    // below the lower one.
    entry.setMinVal(50); // a lower bound above the upper one stops there
    EXPECT_EQ(entry.MinVal(), 20.0);
    entry.setMaxVal(10);
    EXPECT_EQ(entry.MaxVal(), 20.0);

    entry.setText("abc"); // a text without value stays for the user to correct
    entry.setMinVal(0);
    entry.setMaxVal(30);
    EXPECT_EQ(entry.text(), "abc");
    EXPECT_TRUE(seam.messages().isEmpty());
}

TEST_F(DataEditTest, IntegerEntryKeepsItsBoundsWithin32Bits) {
    TDataEdit entry;
    // The value 1e12 is set before integer mode is turned on; turning it on narrows the bounds to
    // 32 bits and pulls the value down to 2147483647.
    entry.setNumber(1e12);
    entry.setIntegerOnly(true);
    EXPECT_EQ(entry.MinVal(), -2147483648.0);
    EXPECT_EQ(entry.MaxVal(), 2147483647.0);
    EXPECT_EQ(entry.text(), "2147483647");
    entry.setMinVal(-1e12);
    EXPECT_EQ(entry.MinVal(), -2147483648.0);
}

TEST_F(DataEditTest, HexEntryShowsAndReadsHexadecimal) {
    TDataEdit entry;
    entry.setHex(true);
    entry.setNumber(255);
    // Hexadecimal text has a "$" prefix and is padded to four digits.
    EXPECT_EQ(entry.text(), "$00FF");
    EXPECT_EQ(entry.Number(), 255.0);
}

TEST_F(DataEditTest, LabelNamesTheUnitOfTheProjectSystem) {
    struct Case {
        const char* caption;
        const char* units;
        int system;
        const char* expected;
    };
    // System 1 writes English units and 2 writes SI units; 3 shows the symbols as given. The last
    // two cases show that 0 behaves like 1 and 7 like 3; an empty unit string adds no parentheses.
    const Case cases[] = {
        {"Minimum Shaft Diameter, B, to be Considered", "L2", 1,
         "Minimum Shaft Diameter, B, to be Considered (ft)"},
        {"Minimum Shaft Diameter, B, to be Considered", "L2", 2,
         "Minimum Shaft Diameter, B, to be Considered (m)"},
        {"2. Cohesion", "F/L2^2", 1, "2. Cohesion (lbs/ft^2)"},
        {"2. Cohesion", "F/L2^2", 2, "2. Cohesion (kN/m^2)"},
        {"1. Total Unit Weight", "F/L2^3", 1, "1. Total Unit Weight (lbs/ft^3)"},
        {"1. Total Unit Weight", "F/L2^3", 2, "1. Total Unit Weight (kN/m^3)"},
        {"&Modulus of Elasticity of Drilled Shaft ", "F/L²", 1,
         "&Modulus of Elasticity of Drilled Shaft  (lbs/in²)"},
        {"&Modulus of Elasticity of Drilled Shaft ", "F/L²", 2,
         "&Modulus of Elasticity of Drilled Shaft  (kN/m²)"},
        {"3. Concrete Slump", "L", 2, "3. Concrete Slump (m)"},
        {"4. Interface Friction Angle", "Deg", 2, "4. Interface Friction Angle (Deg)"},
        {"7. RQD, %", "", 2, "7. RQD, %"},
        {"2. Cohesion", "F/L2^2", 3, "2. Cohesion (F/L2^2)"},
        {"2. Cohesion", "F/L2^2", 0, "2. Cohesion (lbs/ft^2)"}, // below 1 reads English
        {"2. Cohesion", "F/L2^2", 7, "2. Cohesion (F/L2^2)"},   // above 3 reads symbols
    };
    for (const Case& c : cases) {
        QLabel label;
        TDataEdit entry;
        entry.setEditLabel(&label);
        entry.setCaption(c.caption);
        entry.setUnitsString(c.units);
        entry.setUnits(c.system);
        // The units and the system are streamed so that a failing case can be identified.
        EXPECT_EQ(label.text(), c.expected) << c.units << " " << c.system;
    }
}

TEST_F(DataEditTest, LabelFollowsTheEntry) {
    TDataEdit entry;
    entry.setCaption("Length");
    entry.setUnitsString("L2");
    entry.setUnits(2);
    QLabel label;
    // Attaching the label also makes the entry its buddy, which the next check confirms.
    entry.setEditLabel(&label); // a label attached last shows what was set before
    EXPECT_EQ(label.text(), "Length (m)");
    EXPECT_EQ(label.buddy(), &entry);
    entry.setUnits(1);
    EXPECT_EQ(label.text(), "Length (ft)");
    entry.setEnabled(false);
    EXPECT_FALSE(label.isEnabled());
    entry.setEnabled(true);
    EXPECT_TRUE(label.isEnabled());
}

TEST_F(DataEditInWindow, EnterAcceptsTheValueAndStaysInTheEntry) {
    struct Case {
        const char* typed;
        bool integerOnly;
        bool hex;
        const char* shown;
    };
    const Case cases[] = {
        {"2*12.5", false, false, "25"},
        {"sqrt(2)", false, false, "1.4142136"},
        {"1E3", true, false, "1000"},
        {"255", false, true, "$00FF"},
    };
    // A default button is present so that the test can show Return being kept by the entry and
    // never pressing the button.
    QPushButton* defaultButton = new QPushButton("Close", &window);
    defaultButton->setDefault(true);
    defaultButton->show();
    QSignalSpy pressed(defaultButton, &QPushButton::clicked);
    for (const Case& c : cases) {
        first->setIntegerOnly(c.integerOnly);
        first->setHex(c.hex);
        typeInto(first, c.typed);
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_EQ(first->text(), c.shown) << c.typed;
        // After it is accepted, the rewritten value is fully selected, ready to be typed over.
        EXPECT_EQ(first->selectedText(), c.shown) << c.typed;
        EXPECT_TRUE(first->OK()) << c.typed;
    }
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(seam.messages().isEmpty());
}

TEST_F(DataEditInWindow, EnterRefusesAndExplains) {
    struct Case {
        const char* typed;
        bool integerOnly;
        double maxVal;
        const char* message;
        const char* shown; // the typed text stays, or the bound replaces it
    };
    // A value outside a bound is replaced by that bound; every other refusal leaves the typed text
    // for correction.
    const Case cases[] = {
        {"2.5", true, 1000, "Entry must be an integer.", "2.5"},
        {"abc", true, 1000, "Entry must be a valid integer.", "abc"},
        {"45", false, 30, "Entry must be less than or equal to 30", "30"},
        {"-1", false, 30, "Entry must be greater than or equal to 0", "0"},
        {"5+", false, 30, "Entry could not be evaluated:\ninvalid expression", "5+"},
        {"2.5!", false, 30,
         "Entry could not be evaluated:\n! (factoral) applicable to integers only", "2.5!"},
        {"1/0", false, 30, "Division by zero.", "1/0"},
    };
    for (const Case& c : cases) {
        seam.clear();
        first->setIntegerOnly(c.integerOnly);
        first->setMinVal(0);
        first->setMaxVal(c.maxVal);
        typeInto(first, c.typed);
        QTest::keyClick(first, Qt::Key_Return);
        // The refusal may be shown by queued work that runs after keyClick returns.
        settle();
        const std::optional<TShownMessage> shown = onlyMessage();
        // This is an assertion because shown is dereferenced below.
        ASSERT_TRUE(shown) << c.typed << ": " << seam.messages().size() << " messages";
        EXPECT_EQ(shown->kind, TMessageKind::Information);
        EXPECT_EQ(shown->buttons, QMessageBox::Ok);
        EXPECT_EQ(shown->text, c.message) << c.typed;
        EXPECT_EQ(first->text(), c.shown) << c.typed;
        EXPECT_FALSE(first->OK()) << c.typed;
        EXPECT_EQ(QApplication::focusWidget(), first) << c.typed;
    }
}

TEST_F(DataEditInWindow, OperatorTypedOverTheWholeValueExtendsIt) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"*2", "24"}, {"+3", "15"}, {"-2", "10"},        {"/4", "3"}, {"^2", "144"},
        {"%5", "2"},  {"=12", "1"}, {"!", "4.790016E8"}, {"5", "5"}, // a digit replaces the value
    };
    for (const Case& c : cases) {
        first->setText("12");
        first->selectAll();
        QTest::keyClicks(first, c.typed);
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_EQ(first->text(), c.shown) << c.typed;
    }
    EXPECT_TRUE(seam.messages().isEmpty());
}

TEST_F(DataEditInWindow, LeavingAcceptsAndRewritesTheValue) {
    typeInto(first, "1/4");
    // Tab leaves the entry: "1/4" is accepted and rewritten as "0.25", and the focus moves on to
    // the second entry.
    QTest::keyClick(first, Qt::Key_Tab);
    settle();
    EXPECT_EQ(first->text(), "0.25");
    EXPECT_TRUE(first->OK());
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_TRUE(seam.messages().isEmpty());
}

// The entry left holds an invalid text, and so does the entry the focus goes
// to: taking the focus back must not make the second refuse in turn.
TEST_F(DataEditInWindow, RefusedEntryTakesTheFocusBackOnce) {
    // The same scenario runs twice: once with the seam answering at once, and once with another
    // window taking the keyboard while the message is shown.
    const std::function<void()> userActions[] = {
        [] {},   // the test seam answers at once
        [this] { // a message box takes the keyboard until it is answered
            // A temporary top-level widget takes the keyboard, is closed and hands activation back
            // to the dialog, as an answered box does.
            QLineEdit box;
            activate(box);
            box.close();
            activate(window);
        },
    };
    for (const auto& whileShowing : userActions) {
        seam.clear();
        seam.whileShowing(whileShowing);
        first->setIntegerOnly(true);
        // The second entry holds invalid text, so a focus change that passes through it could
        // raise a second refusal.
        second->setText("abc");
        first->setFocus(Qt::OtherFocusReason);
        typeInto(first, "2.5");
        QTest::keyClick(first, Qt::Key_Tab);
        settle();
        // The second wait gives any further refusal time to appear; onlyMessage then reports none,
        // and the assertion fails.
        settle();
        const std::optional<TShownMessage> shown = onlyMessage();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text, "Entry must be an integer.");
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(first->text(), "2.5");
        EXPECT_EQ(first->selectedText(), "2.5");
        EXPECT_EQ(second->text(), "abc");
    }
}

// The dialog asks the entry again before the refusal on leaving was told.
TEST_F(DataEditInWindow, RefusalOnLeavingIsToldOnce) {
    typeInto(first, "abc");
    QTest::keyClick(first, Qt::Key_Tab);
    // CloseQuery runs before the queued refusal from Tab; after settle only one message has been
    // recorded.
    EXPECT_FALSE(first->CloseQuery());
    settle();
    ASSERT_TRUE(onlyMessage());
    EXPECT_EQ(QApplication::focusWidget(), first);

    seam.clear(); // corrected meanwhile, it is not refused at all
    typeInto(first, "abc");
    QTest::keyClick(first, Qt::Key_Tab);
    // The text is corrected before the queued check runs, so neither CloseQuery nor leaving the
    // entry shows anything, and the focus moves on.
    first->setText("7");
    EXPECT_TRUE(first->CloseQuery());
    settle();
    EXPECT_TRUE(seam.messages().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), second);
}

// Another window or a menu taking the keyboard leaves the entry the focused
// control of its window; its dialog asks it through CloseQuery when it must.
TEST_F(DataEditInWindow, AnotherWindowTakingTheKeyboardLeavesTheTextAlone) {
    typeInto(first, "abc");
    QWidget other;
    activate(other);
    settle();
    // Losing the keyboard to another window is not leaving the entry, so nothing is checked or
    // shown.
    EXPECT_TRUE(seam.messages().isEmpty());
    EXPECT_EQ(first->text(), "abc");
    EXPECT_EQ(window.focusWidget(), first);
}

TEST_F(DataEditInWindow, CloseQueryAnswersWhetherTheTextIsAValue) {
    typeInto(first, "abc");
    EXPECT_FALSE(first->CloseQuery());
    // No settle is needed here: CloseQuery shows its message before it returns.
    ASSERT_TRUE(onlyMessage());
    EXPECT_EQ(onlyMessage()->text,
              "Entry could not be evaluated:\ninvalid character(s) in expression");
    EXPECT_EQ(QApplication::focusWidget(), first);

    seam.clear();
    typeInto(first, "3*(2+1)");
    EXPECT_TRUE(first->CloseQuery());
    // An accepted CloseQuery also rewrites the text as its value, so "3*(2+1)" becomes "9".
    EXPECT_EQ(first->text(), "9");
    EXPECT_TRUE(first->OK());
    EXPECT_TRUE(seam.messages().isEmpty());
}

TEST_F(DataEditInWindow, ReadsAndShowsTheRegionalDecimalSeparator) {
    // Under a German default locale "," is the decimal separator both when the text is read and
    // when it is written.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    typeInto(first, "2,5*3");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), "7,5");
    // The checks above are EXPECTs, so this reset runs even when one fails and later tests keep
    // the English separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
