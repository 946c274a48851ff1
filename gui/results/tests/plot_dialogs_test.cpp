/*
 * Tests three plot dialogs: TfrmLineNames for editing legend names, TfrmActiveLines for switching
 * curves on and off, and TdlgFormat for image save settings. Each test builds the dialog directly
 * and drives its widgets. Messages the dialogs would show are collected by TRecordingMessageSeam,
 * so tests can check them.
 */
#include "data_edit.h"
#include "dlg_format.h"
#include "frm_active_lines.h"
#include "frm_line_names.h"
#include "plot_colors.h"
#include "recording_message_seam.h"
#include "widget_test_application.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The application is declared first so that it exists before any widget is built.
struct PlotDialogs : ::testing::Test {
    QApplication& application = widgetTestApplication();
    TRecordingMessageSeam messages;
};

TEST_F(PlotDialogs, LegendEditorRefusesAnEmptyName) {
    TfrmLineNames dialog({"Curve #1", "Dia=3 ft"});
    EXPECT_EQ(dialog.edLine->text(), "Curve #1"); // the first row selected
    dialog.lbLines->setCurrentRow(1);
    EXPECT_EQ(dialog.edLine->text(), "Dia=3 ft");
    // The edit text takes the plot colour of the selected row, here PlotColor(1).
    EXPECT_EQ(dialog.edLine->palette().color(QPalette::Text), PlotColor(1));

    // Emptying the name and finishing the edit gives one message, and the previous name is
    // restored, so Names() is unchanged.
    dialog.edLine->clear();
    emit dialog.edLine->editingFinished();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text, "The line must have a name!");
    EXPECT_EQ(dialog.edLine->text(), "Dia=3 ft");
    EXPECT_EQ(dialog.Names(), QStringList({"Curve #1", "Dia=3 ft"}));
}

TEST_F(PlotDialogs, ActiveCurvesToggleTheSelectedRows) {
    const QString yes = TfrmActiveLines::kActive;
    const QString no = TfrmActiveLines::kInactive;
    TfrmActiveLines dialog({"A", "B", "C"}, {yes, no, yes});
    EXPECT_EQ(dialog.lbLines->item(1)->text(), " no  :    B");
    EXPECT_EQ(dialog.lbLines->currentRow(), 0);

    // Only selected rows flip: A goes from yes to no, B from no to yes, and C stays yes.
    dialog.lbLines->item(0)->setSelected(true);
    dialog.lbLines->item(1)->setSelected(true);
    dialog.btnToggle->click();
    EXPECT_EQ(dialog.Flags(), QStringList({no, yes, yes}));
    dialog.btnActivateAll->click();
    EXPECT_EQ(dialog.Flags(), QStringList({yes, yes, yes}));
    dialog.btnDeactivateAll->click();
    EXPECT_EQ(dialog.Flags(), QStringList({no, no, no}));
    EXPECT_EQ(dialog.lbLines->item(2)->text(), " no  :    C");
    // An unrecognised flag toggles to active.
    EXPECT_EQ(TfrmActiveLines::Toggled("?"), yes);
}

TEST_F(PlotDialogs, SaveAttributesKeepTheirMinimums) {
    TdlgFormat dialog;
    EXPECT_EQ(dialog.ImagePixels(), QSize(432, 288));
    struct Entry {
        TDataEdit* edit;
        const char* tooSmall;
    };
    // Each edit in turn gets a value below its minimum; accept() must refuse it, and the old text
    // is restored before the next edit.
    for (const Entry& e :
         {Entry{dialog.edHeight, "1.9"}, Entry{dialog.edWidth, "1"}, Entry{dialog.edPixels, "9"}}) {
        const QString before = e.edit->text();
        e.edit->setText(e.tooSmall);
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << e.tooSmall;
        e.edit->setText(before);
    }
    EXPECT_FALSE(messages.messages().isEmpty());
    dialog.edPixels->setText("72.5"); // whole pixels only
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.edPixels->setText("300");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Both sides scale in proportion: 432 × 300/72 = 1800 and 288 × 300/72 = 1200.
    EXPECT_EQ(dialog.ImagePixels(), QSize(1800, 1200));
}

} // namespace
