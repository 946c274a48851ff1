// TfrmReliability: Computation > Reliability Analysis. Edits the table of
// uncertain variables of the saved project (kept beside it as
// NAME.variables.csv, the table `qarvo reliability` reads), the number of
// realisations, the seed, the sampling and the load; runs the campaign in
// the background with a progress bar and Cancel; shows the summary, the
// distribution of QU and the tornado chart; saves the result table.
#pragma once

#include "result_table.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

class TfrmReliability : public QDialog {
    Q_OBJECT

public:
    // `projectFile`: the project as saved; its variable table beside it, or
    // one suggested from its layers.
    explicit TfrmReliability(QString projectFile, QWidget* parent = nullptr);
    ~TfrmReliability() override;

    const QString& ProjectFile() const { return fProjectFile; }
    QTableWidget& VariableTable() { return *fTable; }
    QSpinBox& Realisations() { return *fRealisations; }
    QLineEdit& Seed() { return *fSeed; }
    QLineEdit& Load() { return *fLoad; }
    QCheckBox& LatinHypercube() { return *fLatinHypercube; }

    // The Run button: checks the table (a fault is shown with its row and
    // column), saves it beside the project and starts the campaign.
    void RunClick();
    // The Cancel button: the campaign stops; nothing is shown or kept.
    void CancelClick();
    // The Save button: the result table to a CSV file the user picks.
    void SaveClick();

    bool IsRunning() const;
    const std::optional<qarvo::reliability::ResultTable>& Results() const { return fResults; }
    QString SummaryText() const;
    // The graphs as shown (null pixmaps before a campaign).
    QPixmap DistributionImage() const;
    QPixmap TornadoImage() const;

signals:
    // A campaign ended, with results or cancelled.
    void CampaignEnded();

private:
    void buildLayout();
    void fillTable(const QString& csv);
    QString tableText() const;
    void campaignEnded();
    void showResults();
    void setRunning(bool running);

    QString fProjectFile;
    QTableWidget* fTable;
    QSpinBox* fRealisations;
    QLineEdit* fSeed;
    QLineEdit* fLoad;
    QCheckBox* fLatinHypercube;
    QCheckBox* fSettlement;
    QPushButton* fRun;
    QPushButton* fCancel;
    QPushButton* fSave;
    QProgressBar* fProgress;
    QPlainTextEdit* fSummary;
    QLabel* fDistribution;
    QLabel* fTornado;
    QTimer* fProgressTimer;
    QFutureWatcher<std::optional<qarvo::reliability::ResultTable>> fWatcher;
    std::atomic<bool> fCancelled{false};
    std::shared_ptr<std::atomic<std::size_t>> fDone;
    std::optional<qarvo::reliability::ResultTable> fResults;
};
