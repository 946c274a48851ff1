/*
 * Routes every open and save question through one pointer, gSeam, which starts at the
 * QFileDialog-based implementation. The free GetOpenFileName and GetSaveFileName only forward to
 * it. InstallFileDialogSeam swaps the pointer and returns the previous one, so a caller can put it
 * back later.
 */
#include "file_dialog_seam.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

const char* const kDefaultSuffix = "kv8d";

class TDesktopFileDialogs : public TFileDialogSeam {
public:
    TOpenAnswer GetOpenFileName(QWidget* parent, const TOpenRequest& request) override {
        QFileDialog dialog(parent, request.title, request.folder);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QLatin1String(kDefaultSuffix));
        dialog.setNameFilters(request.filters);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The chosen filter becomes a number counted from 1: its index in the request's list plus
        // one. A filter not found (index -1) is clamped to 0 and so reported as 1. Picking the
        // second of two filters gives 2.
        const auto filter = request.filters.indexOf(dialog.selectedNameFilter());
        return {dialog.selectedFiles().constFirst(),
                static_cast<int>(std::max<qsizetype>(filter, 0)) + 1};
    }

    QString GetSaveFileName(QWidget* parent, const TSaveRequest& request) override {
        const QFileInfo proposed(request.proposedFile);
        // The dialog starts in the proposed file's folder with its file name already selected, so
        // Save with no change keeps the proposed path.
        QFileDialog dialog(parent, request.title, proposed.absolutePath());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile); // the folder must exist
        dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.setNameFilters(request.filters);
        dialog.selectFile(proposed.fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

TDesktopFileDialogs gDesktopFileDialogs;
TFileDialogSeam* gSeam = &gDesktopFileDialogs;

} // namespace

TOpenAnswer GetOpenFileName(QWidget* parent, const TOpenRequest& request) {
    return gSeam->GetOpenFileName(parent, request);
}

QString GetSaveFileName(QWidget* parent, const TSaveRequest& request) {
    return gSeam->GetSaveFileName(parent, request);
}

TFileDialogSeam* InstallFileDialogSeam(TFileDialogSeam* seam) {
    TFileDialogSeam* replaced = gSeam;
    // A null seam falls back to the desktop dialogs, so gSeam is never null.
    gSeam = seam ? seam : &gDesktopFileDialogs;
    return replaced;
}
