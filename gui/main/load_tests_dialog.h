// Data > Load Tests: the measured load tests kept beside the project
// (NAME.kv8m). The list names them; the user imports a test file, renames
// a test in place in the list and removes one, and every change is written
// to the file at once, whole or not at all. The chosen test shows its
// points, its curve and its interpretation by every criterion, with the
// loads the fits start from as the user chooses; Calibrate fits the
// project's trend load-settlement curve to it.
#pragma once

#include "input/project.h"
#include "load_test.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TMeasuredCurveView;

class TLoadTestsDialog : public QDialog {
    Q_OBJECT

public:
    // The tests of the saved project `projectFile`; a file of tests that
    // cannot be read is reported and the dialog then changes nothing.
    TLoadTestsDialog(const QString& projectFile, QWidget* parent = nullptr);

    // Whether the tests kept beside the project changed.
    bool Changed() const { return fChanged; }

    // What the buttons and the list do, for the tests as for the user.
    void ImportTest(const QString& file);
    void RenameTest(int row, const QString& name);
    void RemoveTest(int row);
    void ChooseTest(int row);
    void Calibrate();

    int TestCount() const { return static_cast<int>(fTests.size()); }
    QString TestName(int row) const;
    // The chosen test's interpretation, and its calibration once made.
    QString ResultText() const;
    const TMeasuredCurveView& CurveView() const { return *fCurve; }

private:
    void chooseTestFile();
    void removeChosen();
    void renamed(QListWidgetItem* item);
    void showTest(int row);
    void showPoints(const qarvo::loadtest::LoadTest& test);
    void showInterpretation(const qarvo::loadtest::LoadTest& test);
    // Writes `tests` beside the project and shows them; false, with a
    // message and the tests as they were, when the file cannot be written.
    bool store(std::vector<qarvo::loadtest::LoadTest> tests, int chosen);
    void fillList(int chosen);
    const qarvo::loadtest::LoadTest* chosenTest() const;

    QString fProjectFile;
    std::optional<qarvo::input::Project> fProject; // for the values a test takes from the shaft
    std::vector<qarvo::loadtest::LoadTest> fTests;
    bool fReadable = true;
    bool fChanged = false;
    bool fFilling = false;

    QListWidget* fList;
    QPushButton* fImport;
    QPushButton* fRename;
    QPushButton* fRemove;
    QPushButton* fCalibrate;
    QTableWidget* fPoints;
    TMeasuredCurveView* fCurve;
    QLineEdit* fFitFrom;
    QPlainTextEdit* fInterpretation;
};
