/*
 * Tests the pile diagrams options dialog against the options it edits in place and the redraw
 * callback it calls. The fixture builds the dialog on its own options, with a callback that counts
 * redraws and a seam that records messages. Each test then checks the widgets, the options they
 * write and the messages raised.
 */
#include "dlg_pile_diagrams.h"
#include "pile_diagrams.h"
#include "recording_message_seam.h"
#include "widget_test_application.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Members are initialised in declaration order, so options and redraws exist before the dialog
// takes a reference to them.
struct DlgPileDiagramsTest : ::testing::Test {
    QApplication& application = widgetTestApplication();
    TRecordingMessageSeam seam;
    TPileDiagramOptions options;
    int redraws = 0;
    TDlgPileDiagrams dialog{options, [this] { ++redraws; }};
};

// Before Show Plots is checked, the dependent controls stay disabled. Every click that changes an
// option causes one redraw, so three clicks give three.
TEST_F(DlgPileDiagramsTest, ShowPlotsEnablesTheOtherControlsAndRedraws) {
    EXPECT_FALSE(dialog.CheckBox1->isEnabled());
    EXPECT_FALSE(dialog.EditDistFactor->isEnabled());
    EXPECT_TRUE(dialog.Button3->isEnabled());
    dialog.CheckBoxPileDiagrams->click();
    EXPECT_TRUE(options.ShowUltimateEffects);
    EXPECT_TRUE(dialog.CheckBox1->isEnabled());
    EXPECT_EQ(redraws, 1);

    dialog.CheckBox2->click();
    dialog.RadioGroup1->button(1)->click();
    EXPECT_FALSE(options.ShowTipResistance);
    EXPECT_EQ(options.ShowUltimateResults, 1);
    EXPECT_EQ(redraws, 3);
}

TEST_F(DlgPileDiagramsTest, ActivationLoadsTheViewsOptions) {
    // The values follow the struct's field order. Assigning them touches no widget: FormActivate
    // loads them, and loading calls no redraw.
    options = {true, 1, false, true, false, true, 2.5};
    dialog.FormActivate();
    EXPECT_TRUE(dialog.CheckBoxPileDiagrams->isChecked());
    EXPECT_TRUE(dialog.RadioGroup1->button(1)->isChecked());
    EXPECT_FALSE(dialog.CheckBox1->isChecked());
    EXPECT_TRUE(dialog.CheckBoxDistValues->isChecked());
    EXPECT_EQ(dialog.EditDistFactor->text(), QStringLiteral("2.5"));
    EXPECT_EQ(redraws, 0);
}

// Traces StepSizeFactor through the buttons: 1 → 2 → 1 → 0.9. A typed negative factor is kept
// until the next step turns it into 1.
TEST_F(DlgPileDiagramsTest, UpDownStepsTheFactor) {
    dialog.CheckBoxPileDiagrams->click();
    dialog.UpDownDistFactorUp->click();
    EXPECT_EQ(dialog.EditDistFactor->text(), QStringLiteral("2"));
    EXPECT_EQ(options.UltimateEffectsFactor, 2.0);
    dialog.UpDownDistFactorDown->click();
    dialog.UpDownDistFactorDown->click();
    EXPECT_EQ(dialog.EditDistFactor->text(), QStringLiteral("0.9"));
    EXPECT_DOUBLE_EQ(options.UltimateEffectsFactor, 0.9);
    dialog.EditDistFactor->setText(QStringLiteral("-3"));
    EXPECT_EQ(options.UltimateEffectsFactor, -3.0);
    dialog.UpDownDistFactorUp->click();
    EXPECT_EQ(options.UltimateEffectsFactor, 1.0);
    EXPECT_TRUE(seam.messages().isEmpty());
}

// Empty text leaves the factor and raises no message. Text that is no number keeps 1.5 and records
// exactly one message.
TEST_F(DlgPileDiagramsTest, TextThatIsNoNumberKeepsTheFactor) {
    dialog.EditDistFactor->setText(QStringLiteral("1.5"));
    dialog.EditDistFactor->setText(QStringLiteral(""));
    EXPECT_TRUE(seam.messages().isEmpty());
    dialog.EditDistFactor->setText(QStringLiteral("abc"));
    EXPECT_EQ(options.UltimateEffectsFactor, 1.5);
    ASSERT_EQ(seam.messages().size(), 1);
    EXPECT_EQ(seam.messages()[0].text, QStringLiteral("'abc' is not a valid floating point value"));
}

} // namespace
