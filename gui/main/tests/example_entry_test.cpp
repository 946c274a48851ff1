// The example projects typed in afresh through the program's own windows, the
// way a user would build them: File > New, the Data menu's dialogs and the
// soil parameters of each layer behind its "Edit Layer" button. The file
// saved through Save As must equal the shipped example byte for byte, and
// the Run command must produce its report.
//
// Every dialog is also grabbed to a picture under /tmp/qarvo-dialogs, for a
// look at its layout in English and in SI units.
#include "data_edit.h"
#include "dlg_options.h"
#include "dlg_soil_layers.h"
#include "dlg_soils.h"
#include "dlg_title.h"
#include "frm_penetration.h"
#include "frm_safety_factor.h"
#include "frm_shaft_properties.h"
#include "frm_water_depth.h"
#include "main_window_fixture.h"
#include "soil_parameter_page.h"
#include "run_folder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace {

// --- what the user types ---------------------------------------------------

// A value of the soil parameters dialog: its line (the label's beginning),
// the text typed at the top of the layer and at its bottom.
struct ParameterInput {
    QString line;
    QString top;
    QString bottom;
};

struct LayerInput {
    QString soilType;   // as the list names it
    QString depth;      // of the layer's bottom
    QString lrfdSide;   // LRFD resistance factors; empty in ASD projects
    QString lrfdEnd;
    QString sandMethod; // the side friction procedure of a sand layer
    std::vector<ParameterInput> parameters;
};

// One example project as typed: the file it is saved under and compared with, its unit system and
// design method, and the values for each data dialog in the order the test opens them.
struct ExampleInput {
    const char* file;
    const char* units; // "english" or "si", for the pictures
    bool si;
    bool lrfd;
    QString title;
    std::vector<std::pair<QString, QString>> shaft; // label, text
    QString waterTable;
    QString shaftLength;
    QString safetySide;
    QString safetyBase;
    QString outputIncrement; // empty keeps the default
    std::vector<LayerInput> layers;
};

// The soil types as their list shows them; chooseFromList finds them by exact text.
const char* const kSandType = "sand (FHWA Spec.)";
const char* const kClayType = "clay (FHWA Spec.)";
const char* const kStrongRockBoth = "strong rock (side friction + end bearing)";

// English units and ASD, with two layers, so one layer is added. It has no LRFD factors and no
// output increment, so the default increment is kept.
ExampleInput sandOverClay() {
    return {
        "sand-over-clay.kv8d",
        "english",
        false,
        false,
        "Sand over clay, 3 ft shaft, proposed length 50 ft (English units, ASD)",
        {{"Minimum Shaft Diameter", "3"},
         {"Maximum Shaft Diameter", "3"},
         {"Ratio of Base Diameter", "0"},
         {"Angle of Bell", "0"},
         {"Length of Upper Exclusion Zone", "5"},
         {"Length of Bottom Portion", "3"},
         {"Modulus of Elasticity", "3600000"}},
        "10",
        "50",
        "2.5",
        "2.5",
        {},
        {
            {kSandType,
             "20",
             {},
             {},
             "Beta Method",
             {{"1. Total Unit Weight", "120", "125"},
              {"3. Beta Value", "0", "0"},
              {"5. Blow Counts from SPT", "20", "30"},
              {"6. Friction Angle", "32", "34"}}},
            {kClayType,
             "70",
             {},
             {},
             {},
             {{"1. Total Unit Weight", "120", "125"},
              {"2. Cohesion", "1500", "2500"},
              {"3. Blow Counts from SPT", "0", "0"},
              {"4. Alpha Factor", "0", "0"},
              {"5. Bearing Capacity Coefficient", "0", "0"}}},
        },
    };
}

// SI units and LRFD, with three layers, each with side and end resistance factors, and an output
// increment of 0.3.
ExampleInput rockSocketSI() {
    return {
        "rock-socket-si.kv8d",
        "si",
        true,
        true,
        "Rock socket below clay and sand, 1.2 m shaft, 12 m long (SI, LRFD)",
        {{"Minimum Shaft Diameter", "1.2"},
         {"Maximum Shaft Diameter", "1.2"},
         {"Ratio of Base Diameter", "0"},
         {"Angle of Bell", "0"},
         {"Length of Upper Exclusion Zone", "1.5"},
         {"Length of Bottom Portion", "0"},
         {"Modulus of Elasticity", "25000000"}},
        "2",
        "12",
        "1",
        "1",
        "0.3",
        {
            {kClayType,
             "4",
             "0.45",
             "0.4",
             {},
             {{"1. Total Unit Weight", "18", "18.5"},
              {"2. Cohesion", "60", "80"},
              {"3. Blow Counts from SPT", "0", "0"},
              {"4. Alpha Factor", "0", "0"},
              {"5. Bearing Capacity Coefficient", "0", "0"}}},
            {kSandType,
             "8",
             "0.55",
             "0.5",
             "Beta Method",
             {{"1. Total Unit Weight", "19", "19.5"},
              {"3. Beta Value", "0", "0"},
              {"5. Blow Counts from SPT", "15", "25"},
              {"6. Friction Angle", "0", "0"}}},
            {kStrongRockBoth,
             "16",
             "0.55",
             "0.5",
             {},
             {{"1. Rock Compressive Strength", "20000", "20000"},
              {"2. Concrete Compressive Strength", "28000", "28000"},
              {"3. Discontinuity Spacing", "0.6", "0.6"},
              {"4. Discontinuity Thickness", "0.003", "0.003"},
              {"5. Socket Diameter", "1.2", "1.2"},
              {"6. Elastic Modulus", "5000000", "5000000"},
              {"7. RQD", "70", "70"}}},
        },
    };
}

// --- finding and working the controls ---------------------------------------

QString withoutAccelerators(QString text) {
    // Removes every ampersand, so a caption such as &Close compares equal to Close.
    return text.remove(QLatin1Char('&'));
}

// The entry whose label begins with `line` (accelerators aside).
TDataEdit* entryLabelled(const QWidget& root, const QString& line) {
    // Only labels whose buddy is a TDataEdit count. The first label found whose text begins with
    // the line wins, so a prefix shared by two labels gives whichever findChildren returns first.
    for (QLabel* label : root.findChildren<QLabel*>())
        if (withoutAccelerators(label->text()).startsWith(line))
            if (auto* entry = qobject_cast<TDataEdit*>(label->buddy()))
                return entry;
    return nullptr;
}

template <typename Button>
Button* buttonCaptioned(const QWidget& root, const QString& caption) {
    // Matches the whole caption after trimming, not a prefix; returns null when no button of type
    // Button has it.
    for (Button* button : root.findChildren<Button*>())
        if (withoutAccelerators(button->text()).trimmed() == caption)
            return button;
    return nullptr;
}

// The control in the next column of the grid that holds `control`.
QWidget* besideOf(QWidget& control) {
    // Searches every grid under the control's parent, since the control may sit in a nested
    // layout; the first grid holding it answers. For example, a top entry at row 2, column 1 gives
    // the widget at row 2, column 2, or null when that cell is empty.
    for (QGridLayout* grid : control.parentWidget()->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(&control);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* next = grid->itemAtPosition(row, column + 1);
        return next ? next->widget() : nullptr;
    }
    return nullptr;
}

// Types `text` over the entry's contents and leaves the entry with Tab, as
// a user moving on to the next value.
void typeInto(QLineEdit& entry, const QString& text) {
    // A closed popup list may have left no window active.
    if (QApplication::activeWindow() != entry.window()) {
        entry.window()->activateWindow();
        // QTRY_VERIFY retries while events are processed, since activation arrives from the window
        // system later.
        QTRY_VERIFY(QApplication::activeWindow() == entry.window());
    }
    // The focus is given for the Tab reason, as when a user tabs into the entry; the assertion
    // stops here if the entry cannot take focus.
    entry.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(entry.hasFocus());
    // Selecting all makes the typed keys replace the old contents rather than add to them.
    entry.selectAll();
    QTest::keyClicks(&entry, text);
    QTest::keyClick(&entry, Qt::Key_Tab);
}

// Checks in turn that the entry exists, is enabled and accepts the text; `what` names the value in
// every failure message.
void typeIntoEntry(TDataEdit* entry, const QString& text, const QString& what) {
    ASSERT_NE(entry, nullptr) << what.toStdString();
    ASSERT_TRUE(entry->isEnabled()) << what.toStdString();
    // A fatal failure inside typeInto ends only typeInto, so it is turned into a fatal failure
    // here before OK() is checked.
    ASSERT_NO_FATAL_FAILURE(typeInto(*entry, text));
    EXPECT_TRUE(entry->OK()) << what.toStdString() << " refused " << text.toStdString();
}

// Picks `item` from the list by its popup, as a user clicking the entry.
void chooseFromList(QComboBox& list, const QString& item) {
    // The item must be in the list; its index gives the cell to click in the popup.
    const int index = list.findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    list.showPopup();
    QAbstractItemView* view = list.view();
    // The popup is its own window, and it must be exposed before its cells have positions that can
    // be clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect cell = view->visualRect(view->model()->index(index, list.modelColumn()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    // The click closes the popup; waiting for that keeps later key presses away from the popup.
    QTRY_VERIFY(!view->isVisible());
    ASSERT_EQ(list.currentText(), item);
}

void trigger(TMainForm& form, const char* command) {
    // Commands are found by their object name, such as FileNew or DataTitle, and must be enabled,
    // as the menu entry a user clicks would be.
    auto* action = form.findChild<QAction*>(QLatin1String(command));
    ASSERT_NE(action, nullptr) << command;
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
}

// The open dialog of type Dialog among the main window's child windows.
template <typename Dialog>
Dialog* openDialog(TMainForm& form, const char* command) {
    // Takes the first visible dialog of the type among the main window's children, or null when
    // the command showed none.
    trigger(form, command);
    for (Dialog* dialog : form.findChildren<Dialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

const QString kPictures = QStringLiteral("/tmp/qarvo-dialogs");

void grabTo(QWidget& dialog, const QString& name, const char* units) {
    // Called for each picture; mkpath also succeeds when the folder already exists.
    QDir().mkpath(kPictures);
    // A child window is grabbed with its frame and caption.
    auto* sub = qobject_cast<QMdiSubWindow*>(dialog.parentWidget());
    QWidget& shown = sub ? static_cast<QWidget&>(*sub) : dialog;
    // Each picture is named after the dialog and the units, such as title-english.png; a failed
    // save is reported without stopping the test.
    EXPECT_TRUE(shown.grab().save(QStringLiteral("%1/%2-%3.png").arg(kPictures, name, QLatin1String(units))))
        << name.toStdString();
}

// Closes a data dialog by its child window's close box, which writes the
// dialog back into the project.
void closeChildWindow(QWidget& dialog) {
    // Walks up the parents to the MDI sub-window framing the dialog and closes that, as the close
    // box does.
    for (QWidget* w = &dialog; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            break;
        }
    // Delivers pending deferred deletions now, so a window queued for deletion by the close is
    // gone before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `act` on the modal dialog as soon as it is up, and closes it
// afterwards if `act` has not, so that a failing check never leaves the
// test waiting in the dialog's own loop.
void whenModalShows(std::function<void(QDialog&)> act) {
    // The timer has no parent and deletes itself once it has acted. It polls every 10 ms because
    // the dialog appears only inside the modal loop that the caller's click starts.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        // Until a modal dialog is active, the poll does nothing and tries again.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The timer is stopped before act runs, so act's own waits for events never fire it again.
        poll->stop();
        poll->deleteLater();
        act(*dialog);
        // If act returned early after a failed assertion, the dialog is rejected, so its loop ends
        // and the test goes on.
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start();
}

int gridColumn(const QTableWidget& grid, const QString& heading) {
    // Returns the first column whose heading contains the text, or -1 when none does.
    for (int c = 0; c < grid.columnCount(); ++c)
        if (grid.horizontalHeaderItem(c) && grid.horizontalHeaderItem(c)->text().contains(heading))
            return c;
    return -1;
}

// --- the dialogs -----------------------------------------------------------

void enterTitle(TMainForm& form, const ExampleInput& example) {
    auto* dialog = openDialog<TdlgTitle>(form, "DataTitle");
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    typeInto(*box, example.title);
    grabTo(*dialog, "title", example.units);
    closeChildWindow(*dialog);
}

void enterShaftProperties(TMainForm& form, const ExampleInput& example) {
    auto* dialog = openDialog<TfrmShaftpeneta>(form, "DataShaftProperties");
    ASSERT_NE(dialog, nullptr);
    // Each label prefix is looked up anew, so the values are typed in the order of example.shaft,
    // not in the order of the dialog.
    for (const auto& [label, text] : example.shaft)
        typeIntoEntry(entryLabelled(*dialog, label), text, label);
    grabTo(*dialog, "shaft-properties", example.units);
    closeChildWindow(*dialog);
}

void enterWaterTable(TMainForm& form, const ExampleInput& example) {
    auto* dialog = openDialog<TfrmWaterDepth>(form, "DataWaterTable");
    ASSERT_NE(dialog, nullptr);
    typeIntoEntry(entryLabelled(*dialog, "Depth of water table"), example.waterTable, "water table");
    grabTo(*dialog, "water-table", example.units);
    closeChildWindow(*dialog);
}

void enterShaftLength(TMainForm& form, const ExampleInput& example) {
    auto* dialog = openDialog<TfrmPenetration>(form, "MethodShaftLength");
    ASSERT_NE(dialog, nullptr);
    typeIntoEntry(entryLabelled(*dialog, "Enter the proposed length"), example.shaftLength, "length");
    // The compression load direction is chosen by its radio button after the length is typed.
    auto* compression = buttonCaptioned<QRadioButton>(*dialog, "Compression");
    ASSERT_NE(compression, nullptr);
    compression->click();
    grabTo(*dialog, "shaft-length", example.units);
    closeChildWindow(*dialog);
}

void enterSafetyFactors(TMainForm& form, const ExampleInput& example) {
    auto* dialog = openDialog<TfrmSafetyFactor>(form, "DataFactorOfSafety");
    ASSERT_NE(dialog, nullptr);
    typeIntoEntry(entryLabelled(*dialog, "The F.S. applied to the ultimate side friction"),
                  example.safetySide, "F.S. side");
    typeIntoEntry(entryLabelled(*dialog, "The F.S. applied to the ultimate base capacity"),
                  example.safetyBase, "F.S. base");
    grabTo(*dialog, "factor-of-safety", example.units);
    closeChildWindow(*dialog);
}

// Both examples take the maximum end bearing in sands at any depth.
void enterControlOptions(TMainForm& form, const ExampleInput& example) {
    auto* dialog = openDialog<TDlgOptions>(form, "DataControlOptions");
    ASSERT_NE(dialog, nullptr);
    // An empty increment leaves the dialog's default untouched, as in the English example.
    if (!example.outputIncrement.isEmpty())
        typeIntoEntry(entryLabelled(*dialog, "Output Increment"), example.outputIncrement, "increment");
    auto* maximum = buttonCaptioned<QRadioButton>(*dialog, "Use maximum values at any depth");
    ASSERT_NE(maximum, nullptr);
    maximum->click();
    grabTo(*dialog, "control-options", example.units);
    // This dialog is left by its own Close button rather than by the child window's close box.
    auto* close = buttonCaptioned<QPushButton>(*dialog, "Close");
    ASSERT_NE(close, nullptr);
    close->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void enterLayerParameters(QDialog& dialog, const LayerInput& layer, int number, const char* units) {
    // The modal dialog must be the soil parameters dialog; any other dialog fails here.
    auto* soils = qobject_cast<TDlgSoils*>(&dialog);
    ASSERT_NE(soils, nullptr);
    // The dialog is activated and awaited so that typeInto finds it as the active window.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QWidget& page = soils->Page();
    // Only sand layers name a method, and its radio button is clicked before the values are typed.
    if (!layer.sandMethod.isEmpty()) {
        auto* method = buttonCaptioned<QRadioButton>(page, layer.sandMethod);
        ASSERT_NE(method, nullptr);
        method->click();
    }
    for (const ParameterInput& value : layer.parameters) {
        TDataEdit* top = entryLabelled(page, value.line);
        typeIntoEntry(top, value.top, value.line + " (top)");
        // The bottom value lies in the grid cell to the right of the top entry, and besideOf finds
        // it by grid position.
        typeIntoEntry(qobject_cast<TDataEdit*>(besideOf(*top)), value.bottom, value.line + " (bottom)");
    }
    grabTo(dialog, QStringLiteral("soil-parameters-layer%1").arg(number), units);
    auto* close = buttonCaptioned<QPushButton>(page, "Close");
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(dialog.isVisible()) << "the page's Close closes the dialog";
}

void enterLayers(TMainForm& form, const ExampleInput& example) {
    auto* dialog = openDialog<TDlgSoilLayers>(form, "DataSoilLayers");
    ASSERT_NE(dialog, nullptr);
    QTableWidget& grid = dialog->LayerGrid();
    // A new project starts with one layer, so the loop clicks once for each layer beyond the
    // first: once for sandOverClay, twice for rockSocketSI.
    ASSERT_EQ(grid.rowCount(), 1) << "a new project starts with one layer";
    auto* add = buttonCaptioned<QPushButton>(*dialog, "Add Layer");
    ASSERT_NE(add, nullptr);
    for (std::size_t k = 1; k < example.layers.size(); ++k)
        add->click();
    ASSERT_EQ(grid.rowCount(), static_cast<int>(example.layers.size()));

    const int depth = gridColumn(grid, "Depth at Bottom");
    const int side = gridColumn(grid, "(Side Friction)");
    const int end = gridColumn(grid, "(End Bearing)");
    ASSERT_GE(depth, 0);
    // The LRFD columns must exist exactly when the example uses LRFD, because the design method
    // was switched before this dialog opened.
    ASSERT_EQ(side >= 0, example.lrfd) << "the LRFD columns follow the design method";
    ASSERT_EQ(end >= 0, example.lrfd);
    for (int row = 0; row < grid.rowCount(); ++row) {
        const LayerInput& layer = example.layers[static_cast<std::size_t>(row)];
        const QString which = QStringLiteral("layer %1").arg(row + 1);
        auto* types = qobject_cast<QComboBox*>(grid.cellWidget(row, gridColumn(grid, "Soil Type")));
        ASSERT_NE(types, nullptr);
        // The popup is opened only when the layer's type is not already the current one.
        if (types->currentText() != layer.soilType)
            chooseFromList(*types, layer.soilType);
        typeIntoEntry(qobject_cast<TDataEdit*>(grid.cellWidget(row, depth)), layer.depth, which + " depth");
        if (example.lrfd) {
            typeIntoEntry(qobject_cast<TDataEdit*>(grid.cellWidget(row, side)), layer.lrfdSide, which + " side");
            typeIntoEntry(qobject_cast<TDataEdit*>(grid.cellWidget(row, end)), layer.lrfdEnd, which + " end");
        }
        auto* edit = buttonCaptioned<QPushButton>(*dialog, QStringLiteral("Edit Layer %1").arg(row + 1));
        ASSERT_NE(edit, nullptr) << which.toStdString();
        // This flag is set once the callback has run, so it stays false only when no modal dialog
        // came up during the click.
        bool entered = false;
        whenModalShows([&](QDialog& soils) {
            enterLayerParameters(soils, layer, row + 1, example.units);
            entered = true;
        });
        // The click runs the soil dialog's modal loop. The poll set up just before does the typing
        // inside that loop, and the click returns once the dialog is closed.
        edit->click();
        ASSERT_TRUE(entered) << which.toStdString();
        // A fatal failure inside the callback does not stop this function, so it is checked here
        // after each layer.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    grabTo(*dialog, "soil-layers", example.units);
    auto* close = buttonCaptioned<QPushButton>(*dialog, "Close");
    ASSERT_NE(close, nullptr);
    close->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- the test --------------------------------------------------------------

class ExampleEntryTest : public MainWindowTest, public ::testing::WithParamInterface<ExampleInput (*)()> {};

// Returns an empty array for a file that cannot be opened, which the checks below treat as
// missing.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_P(ExampleEntryTest, TypedThroughTheDialogsSavesTheExampleByteForByteAndRuns) {
    // The parameter is a function that builds the example, so each test gets its own copy.
    const ExampleInput example = GetParam()();
    TMainForm& form = ShowForm();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    trigger(form, "FileNew");
    // Units are switched right after File > New, before any value is typed.
    if (example.si)
        trigger(form, "UnitsSI");
    ASSERT_NO_FATAL_FAILURE(enterTitle(form, example));
    ASSERT_NO_FATAL_FAILURE(enterShaftProperties(form, example));
    ASSERT_NO_FATAL_FAILURE(enterWaterTable(form, example));
    ASSERT_NO_FATAL_FAILURE(enterShaftLength(form, example));
    // The factors of safety belong to allowable stress design: their
    // command is enabled only before the switch to LRFD.
    ASSERT_NO_FATAL_FAILURE(enterSafetyFactors(form, example));
    ASSERT_NO_FATAL_FAILURE(enterControlOptions(form, example));
    // LRFD is switched on only after the safety factors and the options have been entered, and the
    // switch must disable the factors of safety command.
    if (example.lrfd) {
        trigger(form, "DesignLRFD");
        EXPECT_FALSE(form.findChild<QAction*>("DataFactorOfSafety")->isEnabled());
    }
    ASSERT_NO_FATAL_FAILURE(enterLayers(form, example));
    // The typed data marks the project as changed, and Save As must clear the mark.
    EXPECT_TRUE(form.GetDataChanged());

    const QString saved = InFolder(QLatin1String(example.file));
    fFileDialogs.AnswerSave(saved);
    trigger(form, "FileSaveAs");
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(form.GetDataChanged());
    const QByteArray expected =
        contents(QString::fromStdString(qarvo::test::exampleProject(example.file).string()));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(QString::fromUtf8(contents(saved)), QString::fromUtf8(expected)) << "as text, for the difference";
    EXPECT_EQ(contents(saved), expected) << "byte for byte";

    trigger(form, "RunAnalysis");
    EXPECT_EQ(MessageTexts(), QStringList{"Computations are completed.\n"
                                          "Please, check output file for results or error messages."});
    // The report is expected beside the saved file, with the same name and the .kv8o extension.
    const QString report = InFolder(QFileInfo(saved).completeBaseName() + QStringLiteral(".kv8o"));
    ASSERT_TRUE(QFile::exists(report));
    const QByteArray text = contents(report);
    EXPECT_TRUE(text.contains(example.title.toUtf8())) << "the report names the project";
    EXPECT_EQ(contents(saved), expected) << "the run leaves the project file as it was";
}

// The two instances are named by their index, in the order of Values.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleEntryTest, ::testing::Values(&sandOverClay, &rockSocketSI),
                         [](const ::testing::TestParamInfo<ExampleInput (*)()>& info) {
                             return std::string(info.index == 0 ? "SandOverClayEnglishASD" : "RockSocketSILRFD");
                         });

} // namespace
