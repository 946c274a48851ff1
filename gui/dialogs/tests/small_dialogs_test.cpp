/*
 * Tests the smaller project dialogs against a fixture project. Each dialog reads project fields
 * into its entries and writes them back on FormDeactivate, or when its window loses activation. An
 * invalid entry refuses the write-back and the close. Values are redrawn in the project's unit
 * system after ReloadAll. Several dialogs run in an MDI area beside a second child window, so
 * activation can move away and back; others are driven directly through FormDeactivate.
 */
#include "about_box.h"
#include "data_edit.h"
#include "dlg_options.h"
#include "dlg_title.h"
#include "dlg_tz_print.h"
#include "frm_design_charts.h"
#include "frm_design_load.h"
#include "frm_penetration.h"
#include "frm_safety_factor.h"
#include "frm_shaft_properties.h"
#include "frm_vary_length.h"
#include "frm_water_depth.h"
#include "project_fixture.h"
#include "tz_curves_print_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Used to check a value entered in feet as it is shown in metres after the unit switch.
constexpr double kFeetPerMetre = 3.280839895;

class SmallDialogs : public ProjectFixture {
protected:
    // The dialog as a child window of a shown area, active, beside another
    // child window that takes the activation away from it.
    template <typename Dialog> Dialog* openInArea(Dialog* dialog) {
        // The area takes ownership of both sub windows; the second one exists only to take
        // activation away from the first.
        fWindow = fArea.addSubWindow(dialog);
        fOther = fArea.addSubWindow(new QWidget);
        fArea.show();
        fArea.setActiveSubWindow(fWindow);
        return dialog;
    }
    void leave() { fArea.setActiveSubWindow(fOther); }
    void comeBack() { fArea.setActiveSubWindow(fWindow); }

    // The entry whose label starts with `caption`.
    static TDataEdit* entry(QWidget* dialog, const QString& caption) {
        // Only the first label with the prefix is tried; if its buddy is not a TDataEdit, the
        // result is null.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text().startsWith(caption))
                return qobject_cast<TDataEdit*>(label->buddy());
        return nullptr;
    }

    QMdiArea fArea;
    QMdiSubWindow* fWindow = nullptr;
    QMdiSubWindow* fOther = nullptr;
};

} // namespace

TEST_F(SmallDialogs, LeavingAChildWindowWritesTheProjectAndComingBackReadsIt) {
    auto* water = openInArea(new TfrmWaterDepth(project, setDataChanged));
    TDataEdit* depth = entry(water, "&Depth of water table (ft)");
    ASSERT_NE(depth, nullptr);
    // 3*4 is written back as 12 when the window is left. A value changed while away is shown when
    // the window becomes active again.
    depth->setText("3*4");
    leave();
    EXPECT_EQ(project.WTD, 12.0);
    EXPECT_GT(changes, 0);
    project.WTD = 7.0;
    comeBack();
    EXPECT_EQ(depth->text(), "7");
}

TEST_F(SmallDialogs, AnInvalidEntryRefusesTheWriteBackAndTheClose) {
    auto* factors = openInArea(new TfrmSafetyFactor(project, setDataChanged));
    TDataEdit* side = entry(factors, "The F.S. applied to the ultimate &side friction");
    // 2,5x is refused: FST keeps 2.5, one message appears once queued work has settled, and
    // activation returns to the dialog with the text kept.
    side->setText("2,5x");
    leave();
    settle();
    EXPECT_EQ(project.FST, 2.5);
    EXPECT_EQ(seam.messages().size(), 1);
    EXPECT_EQ(fArea.activeSubWindow(), fWindow) << "shown again";
    EXPECT_EQ(side->text(), "2,5x") << "kept for correcting";

    // A close with the same bad entry is refused with a second message; after the correction, the
    // close writes 2.
    EXPECT_FALSE(fWindow->close());
    EXPECT_EQ(seam.messages().size(), 2);
    side->setText("2");
    EXPECT_TRUE(fWindow->close());
    EXPECT_EQ(project.FST, 2.0);
}

TEST_F(SmallDialogs, ShaftPropertiesClampToTheirBoundsAndShowUnitsOfTheProject) {
    // DSTART 40 is clamped, so the entry shows 30 on opening and 30 is written back on leaving.
    project.DSTART = 40.0;
    project.RATIO = 3.0;
    project.EPILE = 4000000.0;
    auto* shaft = openInArea(new TfrmShaftpeneta(project, setDataChanged));
    EXPECT_EQ(shaft->DataEdit(0)->text(), "30");
    leave();
    EXPECT_EQ(project.DSTART, 30.0);

    project.SetUnits(2);
    TDataDialog::ReloadAll(fArea);
    // 30 ft shows as about 9.144 m after the switch to units 2, while the unitless ratio stays 3.
    EXPECT_NEAR(shaft->DataEdit(0)->Number(), 30.0 / kFeetPerMetre, 1e-6);
    EXPECT_EQ(shaft->DataEdit(2)->text(), "3") << "the ratio has no unit";
    EXPECT_NE(entry(shaft, "Minimum Shaft Diameter, B, to be Considered (m)"), nullptr);
    EXPECT_NE(entry(shaft, "&Modulus of Elasticity of Drilled Shaft  (kN/m²)"), nullptr);
}

TEST_F(SmallDialogs, TheMaximumDiameterIsNotEnteredWhileLengthsVaryForOneDiameter) {
    struct Case {
        int method, ipent;
        bool entered;
    };
    // Only method 2 with IPENT 1 disables the maximum diameter entry and hides its note; the other
    // two cases keep both.
    for (const Case c : {Case{2, 1, false}, Case{2, 0, true}, Case{1, 1, true}}) {
        project.METHOD = c.method;
        project.IPENT = c.ipent;
        TfrmShaftpeneta shaft(project, setDataChanged);
        EXPECT_EQ(shaft.DataEdit(1)->isEnabled(), c.entered) << c.method << c.ipent;
        EXPECT_EQ(shaft.MaximumDiameterNote()->isVisibleTo(&shaft), c.entered) << c.method << c.ipent;
    }
}

TEST_F(SmallDialogs, ALengthClearsTheDesignLoadAndTheReverse) {
    project.LPD = 100.0;
    // Length and design load exclude each other: writing a length zeroes LPD, and writing a load
    // zeroes PD.
    TfrmPenetration length(project, setDataChanged);
    entry(&length, "Enter the proposed &length (ft)")->setText("50");
    ASSERT_TRUE(length.FormDeactivate());
    EXPECT_EQ(project.PD, 50.0);
    EXPECT_EQ(project.LPD, 0.0);

    TfrmDesignLoad load(project, setDataChanged);
    entry(&load, "Enter the &design load (tons)")->setText("80");
    ASSERT_TRUE(load.FormDeactivate());
    EXPECT_EQ(project.LPD, 80.0);
    EXPECT_EQ(project.PD, 0.0);
}

TEST_F(SmallDialogs, CompressionStoresReductionFactorOne) {
    // A cyclic project shows its reduction factor. Choosing static disables it and stores KCYCL 1
    // with factor 1.0, not the 0.7 shown.
    project.KCYCL = 2;
    project.RCYCL = 0.7;
    TfrmPenetration length(project, setDataChanged);
    EXPECT_TRUE(length.OptCyclic->isChecked());
    EXPECT_EQ(length.deRCYCL->text(), "0.7");
    EXPECT_TRUE(length.deRCYCL->isEnabled());
    length.OptStatic->click();
    EXPECT_FALSE(length.deRCYCL->isEnabled());
    ASSERT_TRUE(length.FormDeactivate());
    EXPECT_EQ(project.KCYCL, 1);
    EXPECT_EQ(project.RCYCL, 1.0);
}

TEST_F(SmallDialogs, ATitleTypedIdenticalDoesNotMarkTheProjectChanged) {
    TdlgTitle title(project, setDataChanged);
    EXPECT_EQ(title.TitleMemo->text(), "New Pile");
    EXPECT_EQ(title.TitleMemo->maxLength(), 80);
    // Retyping the stored text does not call the changed callback; a different text calls it
    // exactly once.
    title.TitleMemo->setText("New Pile");
    ASSERT_TRUE(title.FormDeactivate());
    EXPECT_EQ(changes, 0);
    title.TitleMemo->setText("Pier 7");
    ASSERT_TRUE(title.FormDeactivate());
    EXPECT_EQ(project.Title, "Pier 7");
    EXPECT_EQ(changes, 1);
}

TEST_F(SmallDialogs, ControlOptionsKeepADisabledElevationAndTheEditor) {
    QString editor = "/usr/bin/kate";
    project.IMOD = 0;
    project.PrintTZCurves = 1;
    TDlgOptions options(project, tables.TblTZDepth(), editor, {}, setDataChanged);
    EXPECT_TRUE(options.MaximumEndBearing->isChecked());
    EXPECT_TRUE(options.PrintBox->EditDepthsButton()->isEnabled());
    EXPECT_EQ(options.TextEditor->text(), editor);

    // The elevation is still written when its entry is disabled, with UseElevation stored as 0.
    options.UseElevation->setChecked(true);
    options.ElevationEntry->setText("105.5");
    options.UseElevation->setChecked(false);
    EXPECT_FALSE(options.ElevationEntry->isEnabled());
    options.PrintBox->PrintBox()->setChecked(false);
    EXPECT_FALSE(options.PrintBox->EditDepthsButton()->isEnabled());
    // Linear end bearing stores IMOD 1, and the editor path is written back into the string the
    // caller passed in.
    options.LinearEndBearing->setChecked(true);
    options.TextEditor->setText("/usr/bin/gedit");
    ASSERT_TRUE(options.FormDeactivate());
    EXPECT_EQ(project.ValElevation, 105.5);
    EXPECT_EQ(project.UseElevation, 0);
    EXPECT_EQ(project.PrintTZCurves, 0);
    EXPECT_EQ(project.IMOD, 1);
    EXPECT_EQ(editor, "/usr/bin/gedit");
    EXPECT_GT(changes, 0) << "so that the edits are not lost on exit";
}

TEST_F(SmallDialogs, TZPrintDialogWritesTheChoiceWhenClosed) {
    TDlgTZPrint print(project, tables.TblTZDepth(), setDataChanged);
    print.show();
    // The edit-depths button follows the print check box. Clicking the box stores PrintTZCurves 1
    // on close, with a single change counted.
    EXPECT_FALSE(print.PrintBox().EditDepthsButton()->isEnabled());
    print.PrintBox().PrintBox()->click();
    print.close();
    EXPECT_EQ(project.PrintTZCurves, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(SmallDialogs, MultipleLengthsAreEnteredOnlyWhileChecked) {
    TfrmVaryLength vary(project, setDataChanged);
    TDataEdit* minimum = entry(&vary, "Minimum &shaft length  (ft)");
    ASSERT_NE(minimum, nullptr);
    // The minimum length entry is enabled only while Evaluate is checked; the write-back then
    // stores IPENT 1 together with the length.
    EXPECT_FALSE(minimum->isEnabled());
    vary.Evaluate->click();
    EXPECT_TRUE(minimum->isEnabled());
    minimum->setText("35");
    ASSERT_TRUE(vary.FormDeactivate());
    EXPECT_EQ(project.IPENT, 1);
    EXPECT_EQ(project.PDMIN, 35.0);
}

TEST_F(SmallDialogs, AWindowOfItsOwnWritesBackWhenAnotherWindowIsActivated) {
    QWidget mainWindow;
    // This dialog is a top-level window, not inside an area. Its write-back follows the activation
    // of another window, and settle lets queued work run before the checks.
    auto* vary = new TfrmVaryLength(project, setDataChanged, &mainWindow);
    mainWindow.show();
    vary->show();
    vary->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(vary));
    vary->Evaluate->click();
    entry(vary, "Shaft length increment (ft)")->setText("3");
    mainWindow.activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &mainWindow);
    EXPECT_EQ(project.IPENT, 1);
    EXPECT_EQ(project.PDINCR, 3.0);
}

TEST_F(SmallDialogs, DesignChartsStoreTheDefinedSettlementsOnly) {
    project.IChart = 1;
    TfrmDesignCharts charts(project, setDataChanged);
    EXPECT_EQ(charts.SettlementRows(), 5);
    EXPECT_EQ(charts.Settlement(1)->text(), "0.25");
    EXPECT_EQ(charts.Settlements->horizontalHeaderItem(1)->text(), "Settlement (in)");
    // Setting 3 points trims the rows to 3 and writes NPOINTPD 3, while PDSETT entries beyond the
    // points keep their values.
    charts.NumberOfPoints->setText("3");
    EXPECT_EQ(charts.SettlementRows(), 3);
    charts.Settlement(2)->setText("0.6");
    ASSERT_TRUE(charts.FormDeactivate());
    EXPECT_EQ(project.NPOINTPD, 3);
    EXPECT_EQ(project.PDSETT[2], 0.6);
    EXPECT_EQ(project.PDSETT[3], 0.75) << "beyond the points, kept";

    // Twelve clicks on the first tool button stop at 10 points, so the count is capped there.
    for (int i = 0; i < 12; ++i)
        charts.findChildren<QToolButton*>().front()->click();
    EXPECT_EQ(charts.NumberOfPoints->text(), "10");
    EXPECT_EQ(charts.SettlementRows(), 10);
}

TEST_F(SmallDialogs, TheAboutBoxGivesTheReleaseDate) {
    EXPECT_EQ(TAboutBox::ReleaseDate(), QDate(2018, 9, 28));
    TAboutBox about;
    EXPECT_EQ(about.windowTitle(), "About Qarvo");
}

TEST_F(SmallDialogs, CloseClosesTheChildWindowOnly) {
    QString editor;
    auto* options = openInArea(new TDlgOptions(project, tables.TblTZDepth(), editor, {}, setDataChanged));
    // The Close button closes only the sub window, leaves the area shown, and writes the entry
    // back as it closes.
    entry(options, "Output Increment (ft)")->setText("0.5");
    for (QPushButton* button : options->findChildren<QPushButton*>())
        if (button->text() == "Close")
            button->click();
    EXPECT_FALSE(fWindow->isVisible());
    EXPECT_TRUE(fArea.isVisible());
    EXPECT_EQ(project.PINC, 0.5);
}
