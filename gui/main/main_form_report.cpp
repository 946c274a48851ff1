// File > Export Report: the calculation report of the project's last run,
// written as PDF, HTML or ODT and opened with the desktop's viewer.
#include "file_dialog_seam.h"
#include "main_form.h"
#include "main_settings.h"
#include "message_seam.h"
#include "report_signers_dialog.h"
#include "report_writers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QStringList kReportFilters = {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("Web page (*.html)"),
                                    QStringLiteral("OpenDocument text (*.odt)")};

} // namespace

void TMainForm::ExportReportClick() {
    if (!WriteBackActiveChild())
        return;
    if (GetDataChanged() || fProject->IsUnnamed() || !ShowOutput) {
        showMessage(this, TMessageKind::Information, QStringLiteral("Export Report"),
                    QStringLiteral("The report gives the results of the saved project's last run: run the "
                                   "analysis first (Computation > Run Analysis)."));
        return;
    }
    TMainSettings settings;
    TReportSignersDialog signers({settings.ReadPreparedBy(), settings.ReadCheckedBy()}, this);
    if (signers.exec() != QDialog::Accepted)
        return;
    settings.WriteReportSigners(signers.Signers().preparedBy, signers.Signers().checkedBy);
    const QFileInfo project(fProject->FileName);
    const QString file = GetSaveFileName(
        this, {QStringLiteral("Export Report"), project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf")),
               kReportFilters, QStringLiteral("pdf")});
    if (file.isEmpty())
        return;
    if (ExportReport(file, signers.Signers()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool TMainForm::ExportReport(const QString& file, const TReportSigners& signers) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const auto data = ReadReportData(QFileInfo(fProject->FileName).absoluteFilePath(), error);
    if (data)
        error = WriteReport(*data, signers, file).error;
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        showMessage(this, TMessageKind::Error, QStringLiteral("Export Report"), error);
    return error.isEmpty();
}
