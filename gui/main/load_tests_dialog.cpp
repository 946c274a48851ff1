/*
 * Keeps in memory the tests read from the project's sidecar file and changes them only through
 * store. Each import, rename or remove edits a copy of the list and writes the whole copy to the
 * sidecar; the dialog adopts the copy and refills the list only when the write succeeds. Choosing
 * a row runs showTest, which fills the points table and, through showInterpretation, the
 * interpretation text and the graph. Calibrate reruns showInterpretation and then puts its own
 * table in front. fFilling keeps the list's own refills from being taken as renames, and
 * fReadable, cleared at opening, blocks every write.
 */
#include "load_tests_dialog.h"

#include "api/analysis.h"
#include "calibration.h"
#include "calibration_text.h"
#include "file_dialog_seam.h"
#include "interpretation_text.h"
#include "load_test_set.h"
#include "measured_curve_view.h"
#include "message_seam.h"
#include "project_curve.h"
#include "project_defaults.h"
#include "sidecar_file.h"
#include "test_file_reader.h"
#include "test_interpretation.h"
#include "whole_file.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

namespace lt = qarvo::loadtest;

const QString kTitle = QStringLiteral("Load Tests");

QString text(const std::string& s) { return QString::fromStdString(s); }
// File names go to the loader in the local file-system encoding and come back through decodeName,
// so paths with non-ASCII characters survive the round trip.
std::string path(const QString& file) { return QFile::encodeName(file).toStdString(); }

// A name no other test has: the test's own, else with " (2)", " (3)", ...
std::string freeName(const std::vector<lt::LoadTest>& tests, const std::string& name) {
    // If tests "A" and "A (2)" are already kept, an import named "A" becomes "A (3)"; the loop
    // stops at the first name findTest does not find.
    std::string candidate = name;
    for (int k = 2; lt::findTest(tests, candidate); ++k)
        candidate = name + " (" + std::to_string(k) + ")";
    return candidate;
}

// Points show up to six significant digits, so 1234567 appears as 1.23457e+06.
QString number(double value) { return QString::number(value, 'g', 6); }

} // namespace

// The widgets are created without parents and come under this dialog once the layouts are
// installed on it.
TLoadTestsDialog::TLoadTestsDialog(const QString& projectFile, QWidget* parent)
    : QDialog(parent), fProjectFile(projectFile), fList(new QListWidget), fImport(new QPushButton("&Import...")),
      fRename(new QPushButton("Re&name")), fRemove(new QPushButton("&Remove")),
      fCalibrate(new QPushButton("&Calibrate")), fPoints(new QTableWidget), fCurve(new TMeasuredCurveView),
      fFitFrom(new QLineEdit), fInterpretation(new QPlainTextEdit) {
    setWindowTitle(QStringLiteral("Load Tests - %1").arg(QFileInfo(projectFile).fileName()));
    // When no project is read, fProject stays empty: the tests are still listed, but Calibrate
    // stays disabled and interpretations use the test alone.
    const qarvo::api::ProjectRead project = qarvo::api::readProjectFile(path(projectFile));
    fProject = project.project;

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {fImport, fRename, fRemove, fCalibrate})
        buttons->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Tests kept beside the project:")));
    left->addWidget(fList);
    left->addLayout(buttons);

    fPoints->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fPoints->verticalHeader()->setDefaultSectionSize(fPoints->fontMetrics().height() + 4);
    fInterpretation->setReadOnly(true);
    fInterpretation->setLineWrapMode(QPlainTextEdit::NoWrap);
    fInterpretation->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    fFitFrom->setPlaceholderText(QStringLiteral("half the greatest load"));
    auto* fit = new QHBoxLayout;
    fit->addWidget(new QLabel(QStringLiteral("Fits use the loading-branch points from the load:")));
    fit->addWidget(fFitFrom);

    auto* upper = new QSplitter(Qt::Horizontal);
    upper->addWidget(fPoints);
    upper->addWidget(fCurve);
    auto* right = new QVBoxLayout;
    right->addWidget(upper, 1);
    right->addLayout(fit);
    right->addWidget(fInterpretation, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(close);
    resize(1100, 700);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fImport, &QPushButton::clicked, this, &TLoadTestsDialog::chooseTestFile);
    // Rename only opens the in-place editor; the new name is taken when the edit ends, through
    // itemChanged and renamed.
    connect(fRename, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = fList->currentItem())
            fList->editItem(item);
    });
    connect(fRemove, &QPushButton::clicked, this, &TLoadTestsDialog::removeChosen);
    connect(fCalibrate, &QPushButton::clicked, this, &TLoadTestsDialog::Calibrate);
    connect(fList, &QListWidget::currentRowChanged, this, &TLoadTestsDialog::showTest);
    connect(fList, &QListWidget::itemChanged, this, &TLoadTestsDialog::renamed);
    connect(fFitFrom, &QLineEdit::editingFinished, this, [this] {
        if (const lt::LoadTest* test = chosenTest())
            showInterpretation(*test);
    });

    const lt::SidecarRead read = lt::readSidecarFile(lt::sidecarPath(path(projectFile)));
    // An unreadable sidecar clears fReadable, which disables every button here and makes store
    // refuse to write. So that file is never replaced by the list shown.
    if (read.fault) {
        fReadable = false;
        showMessage(this, TMessageKind::Error, kTitle,
                    QStringLiteral("The load tests kept beside the project cannot be read, and are left as they "
                                   "are: %1, %2")
                        .arg(QFileInfo(QFile::decodeName(lt::sidecarPath(path(projectFile)).c_str())).fileName(),
                             text(lt::faultText(*read.fault))));
    }
    fTests = read.tests;
    for (QPushButton* b : {fImport, fRename, fRemove, fCalibrate})
        b->setEnabled(fReadable);
    fillList(0);
}

const lt::LoadTest* TLoadTestsDialog::chosenTest() const {
    const int row = fList->currentRow();
    return row >= 0 && row < static_cast<int>(fTests.size()) ? &fTests[static_cast<std::size_t>(row)] : nullptr;
}

void TLoadTestsDialog::fillList(int chosen) {
    // fFilling is raised while items are created and made editable, because setting an item's
    // flags emits itemChanged, which would otherwise reach renamed as a rename.
    fFilling = true;
    fList->clear();
    for (const lt::LoadTest& test : fTests) {
        auto* item = new QListWidgetItem(text(test.name), fList);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    fFilling = false;
    // The wanted row is clamped into range: after the last of three tests is removed, row 2
    // becomes row 1. With no tests, showTest(-1) is called directly to empty the table, the graph
    // and the text.
    fList->setCurrentRow(fTests.empty() ? -1 : std::clamp(chosen, 0, static_cast<int>(fTests.size()) - 1));
    if (fTests.empty())
        showTest(-1);
    fRename->setEnabled(fReadable && !fTests.empty());
    fRemove->setEnabled(fReadable && !fTests.empty());
    fCalibrate->setEnabled(fReadable && !fTests.empty() && fProject.has_value());
}

bool TLoadTestsDialog::store(std::vector<lt::LoadTest> tests, int chosen) {
    if (!fReadable)
        return false; // never over tests that could not be read (said when the dialog opened)
    const QString file = QFile::decodeName(lt::sidecarPath(path(fProjectFile)).c_str());
    // The whole list is written as one text. On failure fTests is untouched and the list is
    // refilled from it, which also puts back a name typed into the list.
    if (const auto failure = WriteWholeFile(file, QByteArray::fromStdString(lt::sidecarText(tests)))) {
        showMessage(this, TMessageKind::Error, kTitle,
                    QStringLiteral("%1 cannot be written: %2. The tests are as they were.").arg(file, *failure));
        fillList(fList->currentRow());
        return false;
    }
    // fChanged records that the sidecar was rewritten, for Changed to report.
    fTests = std::move(tests);
    fChanged = true;
    fillList(chosen);
    return true;
}

void TLoadTestsDialog::chooseTestFile() {
    const TOpenAnswer answer =
        GetOpenFileName(this, {QStringLiteral("Import Load Test"), QFileInfo(fProjectFile).absolutePath(),
                               {QStringLiteral("Load test (*.csv *.txt)"), QStringLiteral("All files (*)")}});
    if (!answer.file.isEmpty())
        ImportTest(answer.file);
}

void TLoadTestsDialog::ImportTest(const QString& file) {
    const lt::LoadTestRead read = lt::readLoadTestFile(path(file));
    if (!read.test) {
        showMessage(this, TMessageKind::Error, kTitle,
                    QStringLiteral("%1, %2").arg(QFileInfo(file).fileName(), text(lt::faultText(*read.fault))));
        return;
    }
    lt::LoadTest test = *read.test;
    // The imported test gets a free name before addTest sees it, so an import whose name is
    // already kept is stored under a numbered name.
    test.name = freeName(fTests, test.name);
    std::vector<lt::LoadTest> tests = fTests;
    if (const auto refused = lt::addTest(tests, test)) {
        showMessage(this, TMessageKind::Error, kTitle, text(*refused));
        return;
    }
    const int added = static_cast<int>(tests.size()) - 1;
    store(std::move(tests), added);
}

void TLoadTestsDialog::removeChosen() {
    const lt::LoadTest* test = chosenTest();
    if (!test)
        return;
    // Removal asks first, and only a Yes reaches RemoveTest; tests call RemoveTest directly,
    // without the question.
    if (showMessage(this, TMessageKind::Question, kTitle,
                    QStringLiteral("Remove the test \"%1\" and its points from the project?").arg(text(test->name)),
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        RemoveTest(fList->currentRow());
}

void TLoadTestsDialog::RemoveTest(int row) {
    if (row < 0 || row >= static_cast<int>(fTests.size()))
        return;
    // The test is removed by name from a copy, and the same row number stays chosen. The next test
    // then moves into view, or the new last one after fillList's clamp when the last was removed.
    std::vector<lt::LoadTest> tests = fTests;
    if (const auto refused = lt::removeTest(tests, fTests[static_cast<std::size_t>(row)].name)) {
        showMessage(this, TMessageKind::Error, kTitle, text(*refused));
        return;
    }
    store(std::move(tests), row);
}

void TLoadTestsDialog::renamed(QListWidgetItem* item) {
    if (!fFilling)
        RenameTest(fList->row(item), item->text());
}

void TLoadTestsDialog::RenameTest(int row, const QString& name) {
    if (row < 0 || row >= static_cast<int>(fTests.size()))
        return;
    const std::string oldName = fTests[static_cast<std::size_t>(row)].name;
    const std::string newName = name.toStdString();
    // Text equal to the old name returns before any write, so an edit that changed nothing does
    // not rewrite the file.
    if (newName == oldName)
        return;
    std::vector<lt::LoadTest> tests = fTests;
    if (const auto refused = lt::renameTest(tests, oldName, newName)) {
        showMessage(this, TMessageKind::Error, kTitle, text(*refused));
        // A refused rename refills the list from fTests, which puts the old name back into the
        // edited item.
        fillList(row);
        return;
    }
    store(std::move(tests), row);
}

void TLoadTestsDialog::showTest(int row) {
    const lt::LoadTest* test = row >= 0 && row < static_cast<int>(fTests.size())
                                   ? &fTests[static_cast<std::size_t>(row)]
                                   : nullptr;
    if (!test) {
        fPoints->clear();
        fPoints->setRowCount(0);
        fPoints->setColumnCount(0);
        fCurve->Show({}, {}, {});
        fInterpretation->clear();
        return;
    }
    showPoints(*test);
    showInterpretation(*test);
}

void TLoadTestsDialog::showPoints(const lt::LoadTest& test) {
    const bool bidirectional = test.kind == lt::TestKind::Bidirectional;
    const QString load = text(test.loadUnit);
    const QString movement = text(test.movementUnit);
    QStringList headings{QStringLiteral("Load (%1)").arg(load)};
    if (bidirectional)
        headings << QStringLiteral("Upward (%1)").arg(movement) << QStringLiteral("Downward (%1)").arg(movement);
    else
        headings << QStringLiteral("Movement (%1)").arg(movement);
    fPoints->clear();
    fPoints->setColumnCount(static_cast<int>(headings.size()));
    fPoints->setHorizontalHeaderLabels(headings);
    fPoints->setRowCount(static_cast<int>(test.points.size()));
    for (std::size_t r = 0; r < test.points.size(); ++r) {
        const lt::MeasuredPoint& p = test.points[r];
        QStringList cells{number(p.load), number(p.movement)};
        if (bidirectional)
            cells << number(p.downward);
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fPoints->setItem(static_cast<int>(r), c, cell);
        }
    }
    fPoints->resizeColumnsToContents();
}

void TLoadTestsDialog::showInterpretation(const lt::LoadTest& test) {
    // With a project, completedFromProject supplies the values the test takes from the shaft and
    // may add notes. Without one, the test is interpreted as stored, with no notes.
    const lt::CompletedTest completed =
        fProject ? lt::completedFromProject(test, *fProject) : lt::CompletedTest{test, {}};
    std::optional<double> fitFrom;
    bool ok = false;
    const double typed = fFitFrom->text().trimmed().toDouble(&ok);
    if (ok && typed >= 0.0)
        fitFrom = typed;
    const lt::TestInterpretation interpretation = lt::interpretTest(completed.test, fitFrom);
    QString table = text(lt::interpretationTable(completed.test, interpretation));
    for (const std::string& note : completed.notes)
        table += QStringLiteral("\nNote: ") + text(note);
    // The notice appears only for non-blank text that failed the check; a blank field takes the
    // default silently.
    if (!fFitFrom->text().trimmed().isEmpty() && !fitFrom)
        table.prepend(QStringLiteral("The load the fits start from is not a number of zero or more: the fits use "
                                     "half the greatest load.\n\n"));
    fInterpretation->setPlainText(table);

    std::vector<TMeasuredCurveView::Curve> curves;
    // A bidirectional test is drawn three ways: the equivalent top-down curve from the
    // interpretation, plus the measured upward and downward branches. Any other test shows only
    // its interpretation curve, under its own name.
    if (test.kind == lt::TestKind::Bidirectional) {
        curves.push_back({QStringLiteral("Equivalent top-down"), interpretation.curve.points});
        curves.push_back({QStringLiteral("Upward (above the cell)"), lt::upwardCurve(test)});
        curves.push_back({QStringLiteral("Downward (below the cell)"), lt::downwardCurve(test)});
    } else {
        curves.push_back({text(test.name), interpretation.curve.points});
    }
    fCurve->Show(curves, text(test.loadUnit), text(test.movementUnit));
}

void TLoadTestsDialog::ChooseTest(int row) { fList->setCurrentRow(row); }

QString TLoadTestsDialog::TestName(int row) const {
    return row >= 0 && row < static_cast<int>(fTests.size()) ? text(fTests[static_cast<std::size_t>(row)].name)
                                                             : QString();
}

QString TLoadTestsDialog::ResultText() const { return fInterpretation->toPlainText(); }

// The project's first case fitted to the chosen test's loading branch; the
// factors, the misfits and the calibrated curve come before the
// interpretation,
// and the graph shows the measured, predicted and calibrated curves in the
// project's units.
void TLoadTestsDialog::Calibrate() {
    const lt::LoadTest* test = chosenTest();
    // Without a chosen test or a read project there is nothing to fit; fillList disables the
    // button in those same cases.
    if (!test || !fProject)
        return;
    const lt::ProjectCurve measured = lt::projectCurve(*test, *fProject);
    if (measured.points.empty()) {
        showMessage(this, TMessageKind::Error, kTitle,
                    QStringLiteral("The test \"%1\" has no curve to calibrate against: %2")
                        .arg(text(test->name), text(measured.error)));
        return;
    }
    // Only the first loadingBranchSize points of the curve in the project's units are fitted; any
    // points after them are left out.
    const lt::Curve loadingBranch(measured.points.begin(),
                                  measured.points.begin() +
                                      static_cast<std::ptrdiff_t>(lt::loadingBranchSize(measured.points)));
    lt::CalibrationResult result;
    // calibrate reports failure by throwing. The message shows the exception's text, and the table
    // and graph stay as they were.
    try {
        result = lt::calibrate(*fProject, loadingBranch);
    } catch (const std::exception& e) {
        showMessage(this, TMessageKind::Error, kTitle, QStringLiteral("No calibration: %1").arg(e.what()));
        return;
    }
    // The interpretation is redrawn first so that the calibration table can be put in front of it.
    // The graph it draws is then replaced by the measured, predicted and calibrated curves.
    showInterpretation(*test);
    fInterpretation->setPlainText(
        text(lt::calibrationTable(result, "Calibration of case " + std::to_string(result.caseNumber) +
                                              " of the project against this test")) +
        QStringLiteral("\n") + fInterpretation->toPlainText());
    // The legend gives the side and tip factors to three decimals, for example "side 1.084, tip
    // 0.912".
    fCurve->Show({{text(test->name), measured.points},
                  {QStringLiteral("Predicted"), result.predicted, false},
                  {QStringLiteral("Calibrated (side %1, tip %2)")
                       .arg(QString::number(result.sideFactor, 'f', 3), QString::number(result.tipFactor, 'f', 3)),
                   result.calibrated, false}},
                 text(result.units.load), text(result.units.movement));
}
