/*
 * Provides the dialogs that the graph windows really show, and a global pointer to the seam in
 * use. PlotDialogs hands out whatever seam is installed, and InstallPlotDialogSeam swaps it. While
 * the save dialog is open, its default suffix follows the selected filter.
 */
#include "plot_dialog_seam.h"

#include <QDialog>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QStringList>

namespace {

// The filter is the text the file dialog lists; the suffix is added to a chosen name that has
// none.
struct TImageType {
    const char* filter;
    const char* suffix;
};
// The first is the default.
constexpr TImageType kImageTypes[] = {{"Bitmap (*.bmp)", "bmp"}, {"PNG image (*.png)", "png"}};

class TDesktopPlotDialogs : public TPlotDialogSeam {
public:
    int ExecDialog(QDialog& dialog) override { return dialog.exec(); }

    QString GetSaveImageName(QWidget* parent) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before overwriting
        QStringList filters;
        for (const TImageType& type : kImageTypes)
            filters << QLatin1String(type.filter);
        dialog.setNameFilters(filters);
        dialog.setDefaultSuffix(QLatin1String(kImageTypes[0].suffix));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, filters](const QString& filter) {
                             // indexOf gives -1 for an unknown filter, clamped to 0 so the bitmap
                             // suffix applies; "PNG image (*.png)" gives 1 and "png".
                             const auto type = std::max<qsizetype>(filters.indexOf(filter), 0);
                             dialog.setDefaultSuffix(QLatin1String(kImageTypes[type].suffix));
                         });
        // Cancelling or selecting nothing yields an empty name, which callers read as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    bool ExecPrintDialog(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    bool ExecPageSetupDialog(QPrinter& printer, QWidget* parent) override {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

TDesktopPlotDialogs gDesktopPlotDialogs;
TPlotDialogSeam* gSeam = &gDesktopPlotDialogs;

} // namespace

TPlotDialogSeam& PlotDialogs() {
    return *gSeam;
}

TPlotDialogSeam* InstallPlotDialogSeam(TPlotDialogSeam* seam) {
    TPlotDialogSeam* replaced = gSeam;
    // Null falls back to the desktop dialogs, so gSeam is never null; the replaced seam is
    // returned, not deleted.
    gSeam = seam ? seam : &gDesktopPlotDialogs;
    return replaced;
}
