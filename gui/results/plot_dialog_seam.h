// TPlotDialogSeam: the one way a graph's window runs its modal dialogs: its
// own small dialogs, the file dialog that names a saved image, and the
// print and page setup dialogs. The program shows them; a test installs its
// own seam that fills them in and answers at once, so no test waits.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

class TPlotDialogSeam {
public:
    virtual ~TPlotDialogSeam() = default;

    // Runs `dialog` modally and returns its result (QDialog::Accepted ...).
    virtual int ExecDialog(QDialog& dialog) = 0;
    // The file to save a graph image to, empty when the user cancelled.
    // Offers bitmaps (the default) and PNG images and asks before an
    // existing file is overwritten.
    virtual QString GetSaveImageName(QWidget* parent) = 0;
    // The print and page setup dialogs on `printer`; true when confirmed.
    virtual bool ExecPrintDialog(QPrinter& printer, QWidget* parent) = 0;
    virtual bool ExecPageSetupDialog(QPrinter& printer, QWidget* parent) = 0;
};

// The installed seam (the real dialogs unless a test installed another).
TPlotDialogSeam& PlotDialogs();
// Makes `seam` the one the graph windows use and returns the one it
// replaces; nullptr restores the real dialogs.
TPlotDialogSeam* InstallPlotDialogSeam(TPlotDialogSeam* seam);
