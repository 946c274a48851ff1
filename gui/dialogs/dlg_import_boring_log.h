// File > Import Boring Log: the holes of the file to choose from, the
// layers of the chosen hole as they will enter the project with a soil
// type each can be given, the soil type rules (the user's, editable, then
// the defaults), the units of a new project and the review of where every
// value came from. It ends by creating a new project or by replacing the
// open project's soil layers; the caller carries that out.
#pragma once

#include "boring_log_import.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TDlgImportBoringLog : public QDialog {
    Q_OBJECT

public:
    enum class TOutcome { None, NewProject, ReplaceLayers };

    // `canReplace`: whether a project is open whose layers may be replaced.
    TDlgImportBoringLog(TBoringLogImport import, bool canReplace, QWidget* parent = nullptr);

    TOutcome Outcome() const { return fOutcome; }
    const TBoringLogImport& Import() const { return fImport; }

    // The widgets, for tests.
    QListWidget* HoleList() const { return fHoles; }
    QTableWidget* LayerTable() const { return fLayers; }
    QTableWidget* RuleTable() const { return fRules; }
    QPlainTextEdit* ReviewText() const { return fReview; }
    QPushButton* NewProjectButton() const { return fNewProject; }
    QPushButton* ReplaceButton() const { return fReplace; }
    void AddRule();

private:
    QWidget* createHoleList();
    QWidget* createLayerTable();
    QWidget* createRuleTable();
    QWidget* createUnits();
    QWidget* createButtons(bool canReplace);
    void showLayers();
    void showRules();
    void showReview();
    void showProfile();
    void readRules();
    void removeRule();
    void finish(TOutcome outcome);

    TBoringLogImport fImport;
    TOutcome fOutcome = TOutcome::None;
    bool fCanReplace;
    QListWidget* fHoles = nullptr;
    QTableWidget* fLayers = nullptr;
    QTableWidget* fRules = nullptr;
    QButtonGroup* fUnits = nullptr;
    QPlainTextEdit* fReview = nullptr;
    QLabel* fStatus = nullptr;
    QPushButton* fNewProject = nullptr;
    QPushButton* fReplace = nullptr;
};
