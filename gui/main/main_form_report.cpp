// File > Export Report: the calculation report of the project's last run,
// written as PDF, HTML or ODT and opened with the desktop's viewer.
#include "file_dialog_seam.h"
#include "main_form.h"
#include "main_settings.h"
#include "message_seam.h"
#include "report_signers_dialog.h"
#include "report_writers.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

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

// The report is read and written on a worker thread while a progress
// dialog counts its pages: a run of thousands of cases makes a report of
// thousands of pages, seconds of work that must not freeze the window.
bool TMainForm::ExportReport(const QString& file, const TReportSigners& signers) {
    QProgressDialog progress(QStringLiteral("Analysing the project for the report..."), QStringLiteral("Cancel"), 0,
                             0, this);
    progress.setWindowTitle(QStringLiteral("Export Report"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    std::atomic<bool> stopped{false};
    std::atomic<int> page{0};
    std::atomic<int> pages{0};
    connect(&progress, &QProgressDialog::canceled, this, [&stopped] { stopped = true; });
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (pages == 0 || stopped)
            return;
        progress.setMaximum(pages);
        progress.setValue(page);
        progress.setLabelText(QStringLiteral("Writing page %1 of %2...").arg(page + 1).arg(pages));
    });
    poll.start(100);

    const QString projectFile = QFileInfo(fProject->FileName).absoluteFilePath();
    QFutureWatcher<QString> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&, projectFile, file, signers]() -> QString {
        QString error;
        const auto data = ReadReportData(projectFile, error);
        if (!data)
            return error;
        return WriteReport(*data, signers, file, [&](int current, int total) {
                   page = current;
                   pages = total;
                   return !stopped;
               }).error;
    }));
    if (!watcher.isFinished())
        loop.exec();
    poll.stop();
    progress.reset();
    const QString error = watcher.result();
    if (stopped && !error.isEmpty())
        return false; // stopped by the user, who needs no message about it
    if (!error.isEmpty())
        showMessage(this, TMessageKind::Error, QStringLiteral("Export Report"), error);
    return error.isEmpty();
}
