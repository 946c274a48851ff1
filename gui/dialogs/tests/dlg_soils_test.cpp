/*
 * Tests the per-layer soil parameters dialog: rounding and range limits of blow counts, how a
 * sand's method enables its coefficient entries and notes, and the sand close check. It also
 * covers the shared clay and shale page, the weak rock combo boxes and the unit captions. Entries
 * are found through their label's buddy. A line's bottom entry is taken to be the entry after its
 * top one in findChildren order, so the tests depend on that child order.
 */
#include "data_edit.h"
#include "dlg_soils.h"
#include "grid_table.h"
#include "project_fixture.h"
#include "sand_parameter_page.h"
#include "soil_parameter_columns.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace {

using L = TProjectTables::LayerColumn;

class SoilParameters : public ProjectFixture {
protected:
    // Opens the dialog of layer 1 with soil type `type`, as its "Edit
    // Layer" button does.
    TDlgSoils& open(int type) {
        // The type is set in the layer table as well as on the dialog, so the shown page and the
        // stored parameter table agree.
        tables.D().SetIntValue(L::kSoilType, 0, type);
        dialog.LayerNumber = 1;
        dialog.LayerType = type;
        dialog.show();
        return dialog;
    }
    TGridTable& parameters() { return *tables.D().GetDataValue(L::kParameters, 0); }
    // The top (0) or bottom (1) entry of the line of `caption`.
    TDataEdit* entry(const QString& caption, int end) {
        // Labels are matched by prefix; the first one whose buddy is a TDataEdit wins, and the
        // result is null when none matches.
        for (QLabel* label : dialog.Page().findChildren<QLabel*>())
            if (label->text().startsWith(caption))
                if (auto* top = qobject_cast<TDataEdit*>(label->buddy()))
                    return end == 0 ? top : bottomOf(top);
        return nullptr;
    }
    TDataEdit* bottomOf(TDataEdit* top) {
        const QList<TDataEdit*> entries = dialog.Page().findChildren<TDataEdit*>();
        // Relies on each bottom entry directly following its top entry among the page's entries.
        return entries.at(entries.indexOf(top) + 1);
    }
    void clickClose() { dialog.Page().CloseButton()->click(); }

    TDlgSoils dialog{project, tables, setDataChanged};
};

} // namespace

TEST_F(SoilParameters, BlowCountsAreRoundedHalvesToEven) {
    struct Case {
        const char* typed;
        int stored;
    };
    // Ties round to the even neighbour: 12.5 gives 12, 13.5 gives 14 and 0.5 gives 0, while 99.6
    // rounds up to 100.
    const Case cases[] = {{"12.5", 12}, {"13.5", 14}, {"12.4999", 12}, {"0.5", 0}, {"99.6", 100}};
    for (const Case& c : cases) {
        // Each case reopens the dialog, because a successful close hides it.
        open(soil::kClay);
        entry("3. Blow Counts", 0)->setText(c.typed);
        entry("3. Blow Counts", 1)->setText(c.typed);
        clickClose();
        EXPECT_FALSE(dialog.isVisible()) << c.typed;
        EXPECT_EQ(parameters().GetIntValue(clay::BlowCounts, 0), c.stored) << c.typed;
        EXPECT_EQ(parameters().GetIntValue(clay::BlowCounts, 1), c.stored) << c.typed;
    }
}

TEST_F(SoilParameters, BlowCountsStayWithinTheirColumnsRange) {
    open(soil::kSand);
    entry("5. Blow Counts", 0)->setText("150");
    // 150 exceeds the column's upper bound. The close fails with one message, and the entry is set
    // back to 100.
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(messageTexts(), QStringList{"Entry must be less than or equal to 100"});
    EXPECT_EQ(entry("5. Blow Counts", 0)->text(), "100");
}

TEST_F(SoilParameters, TheSandMethodEnablesItsCoefficientAndShowsItsNotes) {
    open(soil::kSand);
    struct Case {
        int method;
        bool ko, beta, m;
    };
    // Each method enables only its own coefficient: Ko, Beta, or the preconsolidation exponent.
    const Case cases[] = {{sand::kKoMethod, true, false, false},
                          {sand::kBetaMethod, false, true, false},
                          {sand::kChenKulhawyMethod, false, false, true}};
    for (const Case& c : cases) {
        dialog.SandPage().MethodButton(c.method)->click();
        EXPECT_EQ(entry("2. Coefficient", 0)->isEnabled(), c.ko) << c.method;
        EXPECT_EQ(entry("2. Coefficient", 1)->isEnabled(), c.ko) << c.method;
        EXPECT_EQ(entry("3. Beta", 0)->isEnabled(), c.beta) << c.method;
        EXPECT_EQ(entry("4. Preconsolidation", 1)->isEnabled(), c.m) << c.method;
        QStringList shownNotes;
        for (QLabel* label : dialog.Page().findChildren<QLabel*>())
            if (label->text().startsWith("(") && label->isVisibleTo(&dialog))
                shownNotes.append(label->text().section("  ", 0, 0));
        // The note (***) shows under every method; Beta adds (*) and the Chen-Kulhawy method adds
        // (**).
        const QStringList expected = c.beta ? QStringList{"(*)", "(***)"}
                                   : c.m    ? QStringList{"(**)", "(***)"}
                                            : QStringList{"(***)"};
        EXPECT_EQ(shownNotes, expected) << c.method;
    }
    EXPECT_FALSE(entry("7. Interface Angle", 0)->isVisibleTo(&dialog)) << "the interface angle stays hidden";
    EXPECT_FALSE(entry("7. Interface Angle", 1)->isVisibleTo(&dialog));
}

TEST_F(SoilParameters, TheBetaMethodClearsKoInterfaceAngleAndM) {
    open(soil::kSand);
    // All four columns are set to 0.5 and then reloaded through FormActivate, so the dialog holds
    // them before the method changes.
    for (int c : {sand::Ko, sand::InterfaceAngle, sand::OCR, sand::Beta})
        for (int row : {0, 1})
            parameters().SetFloatValue(c, row, 0.5);
    dialog.FormActivate();
    dialog.SandPage().MethodButton(sand::kBetaMethod)->click();
    // Under the Beta method, only Beta keeps its value; Ko, interface angle and OCR are written as
    // 0 at both rows.
    clickClose();
    for (int row : {0, 1}) {
        EXPECT_EQ(parameters().GetIntValue(sand::Method, row), sand::kBetaMethod);
        EXPECT_EQ(parameters().GetFloatValue(sand::Ko, row), 0.0);
        EXPECT_EQ(parameters().GetFloatValue(sand::InterfaceAngle, row), 0.0);
        EXPECT_EQ(parameters().GetFloatValue(sand::OCR, row), 0.0);
        EXPECT_EQ(parameters().GetFloatValue(sand::Beta, row), 0.5);
    }
    EXPECT_GT(changes, 0);
}

TEST_F(SoilParameters, MethodZeroShowsKoAndIsStoredAsKo) {
    tables.D().SetIntValue(L::kSoilType, 0, soil::kClay);
    open(soil::kSand);
    ASSERT_EQ(parameters().GetIntValue(sand::Method, 0), 1) << "a fresh sand table";
    // Method 0 at both ends is loaded as the Ko method and written back as kKoMethod on close.
    parameters().SetIntValue(sand::Method, 0, 0);
    parameters().SetIntValue(sand::Method, 1, 0);
    parameters().SetFloatValue(sand::Ko, 0, 0.4);
    dialog.FormActivate();
    EXPECT_TRUE(dialog.SandPage().MethodButton(sand::kKoMethod)->isChecked());
    clickClose();
    EXPECT_EQ(parameters().GetIntValue(sand::Method, 1), sand::kKoMethod);
}

TEST_F(SoilParameters, TheSandCloseRefusesKoMethodWithoutKo) {
    open(soil::kSand);
    // A fresh sand table has no Ko, so the Close button is refused with the quoted message and the
    // dialog stays open.
    clickClose();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messageTexts(), QStringList{"Coefficient of Lateral Earth Pressure, Ko,\nshould be greater than "
                                          "zero while using Ko Method\nPlease Check!"});
    // Only the bottom entry changes while the top stays 0, so one nonzero end is enough to pass
    // the check.
    entry("2. Coefficient", 1)->setText("-0.2"); // a negative Ko is accepted
    clickClose();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(parameters().GetFloatValue(sand::Ko, 1), -0.2);
}

TEST_F(SoilParameters, ClosingTheWindowItselfSkipsTheKoCheck) {
    open(soil::kSand);
    // Closing the window directly skips the Ko check that the Close button runs, so no message is
    // recorded.
    EXPECT_TRUE(dialog.close());
    EXPECT_TRUE(seam.messages().isEmpty());
}

TEST_F(SoilParameters, ClayAndShaleShareAPageWithTheirOwnTitles) {
    // Both types open the single tab titled Clay, with every other tab hidden; only a title label
    // inside the page tells them apart.
    for (int type : {soil::kClay, soil::kShale}) {
        open(type);
        EXPECT_EQ(dialog.Pages().tabText(dialog.Pages().currentIndex()), "Clay");
        for (int page = 0; page < dialog.Pages().count(); ++page)
            EXPECT_EQ(dialog.Pages().isTabVisible(page), page == dialog.Pages().currentIndex());
        const QString title = type == soil::kClay ? "Clay (FHWA Spec.)" : "Shale (Reese and Aurora)";
        const QList<QLabel*> labels = dialog.Page().findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == title; }));
        EXPECT_EQ(dialog.windowTitle(), "Data for Layer 1");
        dialog.close();
    }
}

TEST_F(SoilParameters, WeakRockIndexZeroShowsNoItemAndStaysZero) {
    open(soil::kWeakRock);
    // Index 0 shows no item (-1). A picked item is stored as its list index plus one, so item 2 is
    // stored as 3, and the unpicked bottom stays 0.
    parameters().SetIntValue(weakrock::InterfaceCondition, 0, 0);
    dialog.FormActivate();
    const QList<QComboBox*> lists = dialog.Page().findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0]->currentIndex(), -1);
    lists[0]->setCurrentIndex(2);
    // CopyTopToBottom copies the top list's choice into the bottom list.
    dialog.Page().CopyTopToBottom();
    EXPECT_EQ(lists[1]->currentIndex(), 2);
    lists[1]->setCurrentIndex(-1);
    clickClose();
    EXPECT_EQ(parameters().GetIntValue(weakrock::InterfaceCondition, 0), 3);
    EXPECT_EQ(parameters().GetIntValue(weakrock::InterfaceCondition, 1), 0);
}

TEST_F(SoilParameters, EntriesNameTheirUnitsInTheProjectsSystem) {
    // Unit system 2 gives captions in metres and kN/m^2, and unit system 1 gives inches and
    // lbs/in^2; the dialog is reopened between the two.
    project.SetUnits(2);
    open(soil::kWeakRock);
    EXPECT_NE(entry("3. Concrete Slump (m)", 0), nullptr);
    EXPECT_NE(entry("2. Rock Compressive Strength (kN/m^2)", 0), nullptr);
    project.SetUnits(1);
    dialog.close();
    open(soil::kWeakRock);
    EXPECT_NE(entry("3. Concrete Slump (in)", 0), nullptr);
    EXPECT_NE(entry("6. Elastic Modulus of Rock Core (lbs/in^2)", 0), nullptr);
}
