// The undo history of the main window: the steps of the dialogs, the tables
// and the switches, the project's text at every step, the changed flag at
// the saved step, and a new history for every new or opened project.
#include "data_edit.h"
#include "dlg_soil_layers.h"
#include "dlg_title.h"
#include "main_window_fixture.h"
#include "project_history.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QUndoStack>

namespace {

using HistoryTest = MainWindowTest;

const char* const kExample = "sand-over-clay.kv8d";
constexpr int kSideFrictionEntry = 3; // grid column of the soil layer dialog

QAction* action(TMainForm& form, const char* name) {
    return form.findChild<QAction*>(QLatin1String(name));
}

// Lets the history take the change that the windows noted, and frees the
// windows that were closed.
void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TDataEdit* sideFrictionEntry(TMainForm& form) {
    auto* layers = form.findChild<TDlgSoilLayers*>();
    return layers ? static_cast<TDataEdit*>(layers->LayerGrid().cellWidget(0, kSideFrictionEntry))
                  : nullptr;
}

// One edit of each kind, each followed by the project's text and the caption
// of the Undo item.
struct Edit {
    const char* undoCaption;
    void (*make)(TMainForm& form);
};

const Edit kEdits[] = {
    {"&Undo Project Title edit",
     [](TMainForm& form) {
         form.ShowChild(TChildKind::Title);
         auto* title = form.findChild<TdlgTitle*>();
         title->TitleMemo->setText("Pier 7");
         title->FormDeactivate();
     }},
    {"&Undo Soil Layers edit",
     [](TMainForm& form) {
         form.ShowChild(TChildKind::SoilLayers);
         sideFrictionEntry(form)->setText("1500");
         form.findChild<TDlgSoilLayers*>()->FormDeactivate();
     }},
    {"&Undo t-z Curve Depths edit",
     [](TMainForm& form) {
         // As the table editor takes a cell.
         TGridTable& depths = form.Tables().TblTZDepth();
         form.Project().PrintTZCurves = 1;
         depths.SetFloatValue(0, 0, 12.5);
         depths.SetChanged();
     }},
    {"&Undo Unit switch", [](TMainForm& form) { action(form, "UnitsSI")->trigger(); }},
    {"&Undo Design Method switch", [](TMainForm& form) { action(form, "DesignLRFD")->trigger(); }},
};

} // namespace

TEST_F(HistoryTest, UndoAndRedoGiveBackTheProjectOfEveryStepByteForByte) {
    TMainForm& form = ShowForm({CopyExample(kExample, "pier.kv8d")});
    QList<QByteArray> texts{form.Project().TextToSave()};
    QStringList titles{form.Project().Title};
    for (const Edit& edit : kEdits) {
        edit.make(form);
        settle();
        texts << form.Project().TextToSave();
        titles << form.Project().Title;
        EXPECT_NE(texts.back(), texts[texts.size() - 2]) << edit.undoCaption;
        EXPECT_EQ(action(form, "EditUndo")->text(), QString(edit.undoCaption));
    }
    EXPECT_EQ(form.History().Stack().count(), std::ssize(kEdits));

    form.ShowChild(TChildKind::SoilLayers); // the design method switch closed it
    for (qsizetype step = texts.size() - 2; step >= 0; --step) {
        action(form, "EditUndo")->trigger();
        EXPECT_EQ(form.Project().DataText(), texts[step]) << "undone to step " << step;
        // The open dialogs show the project undone to.
        EXPECT_EQ(form.findChild<TdlgTitle*>()->TitleMemo->text(), titles[step]);
    }
    EXPECT_FALSE(action(form, "EditUndo")->isEnabled());
    EXPECT_EQ(form.findChild<TDlgSoilLayers*>()->LayerGrid().columnCount(), 5) << "without LRFD";
    EXPECT_EQ(sideFrictionEntry(form)->text(), "0") << "as opened";
    EXPECT_FALSE(form.GetDataChanged()) << "back at the project as opened";

    for (qsizetype step = 1; step < texts.size(); ++step) {
        action(form, "EditRedo")->trigger();
        EXPECT_EQ(form.Project().DataText(), texts[step]) << "redone to step " << step;
    }
    EXPECT_FALSE(action(form, "EditRedo")->isEnabled());
    EXPECT_EQ(form.Project().NLRFD, 1);
    EXPECT_TRUE(form.Tables().D().Column(TProjectTables::kLrfdSideFriction).Visible);
}

// What the active dialog holds typed is written back, and undone, first.
TEST_F(HistoryTest, UndoTakesWhatTheActiveDialogHoldsFirst) {
    TMainForm& form = ShowForm();
    const QByteArray opened = form.Project().TextToSave();
    form.ShowChild(TChildKind::Title);
    form.findChild<TdlgTitle*>()->TitleMemo->setText("Typed, not yet taken");
    form.EditUndoClick();
    EXPECT_EQ(form.Project().DataText(), opened);
    EXPECT_EQ(form.findChild<TdlgTitle*>()->TitleMemo->text(), "New Pile");
    form.EditRedoClick();
    EXPECT_EQ(form.Project().Title, "Typed, not yet taken");
}

TEST_F(HistoryTest, UndoingBackToTheSavedProjectClearsTheChangedFlag) {
    const QString file = CopyExample(kExample, "saved.kv8d");
    TMainForm& form = ShowForm({file});
    action(form, "UnitsSI")->trigger();
    form.FileSaveClick();
    const QByteArray saved = contents(file);
    EXPECT_FALSE(form.GetDataChanged());

    action(form, "DesignLRFD")->trigger();
    settle();
    EXPECT_TRUE(form.GetDataChanged());
    form.EditUndoClick();
    EXPECT_FALSE(form.GetDataChanged());
    EXPECT_EQ(form.Project().DataText(), saved);
    form.EditUndoClick(); // before the save
    EXPECT_TRUE(form.GetDataChanged());
    form.EditRedoClick();
    EXPECT_FALSE(form.GetDataChanged());
    form.EditRedoClick();
    EXPECT_TRUE(form.GetDataChanged());
}

TEST_F(HistoryTest, ANewOrOpenedProjectStartsANewHistory) {
    const QString file = CopyExample(kExample, "opened.kv8d");
    TMainForm& form = ShowForm();
    fMessages.answerWith(QMessageBox::No); // do not save the changes
    const std::function<void()> commands[] = {
        [&form] { form.FileNewClick(); },
        [&form, &file] { form.OpenFileName(file, 1); },
    };
    for (const auto& command : commands) {
        action(form, "UnitsSI")->trigger();
        settle();
        ASSERT_TRUE(action(form, "EditUndo")->isEnabled());
        command();
        EXPECT_EQ(form.History().Stack().count(), 0);
        EXPECT_FALSE(action(form, "EditUndo")->isEnabled());
        EXPECT_FALSE(form.GetDataChanged());
    }
}
