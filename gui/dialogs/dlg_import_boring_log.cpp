/*
 * Builds the boring-log import dialog around one TBoringLogImport held by value. Each control
 * writes its choice into that object (the hole, a layer's type, the user rules or the units) and
 * then calls showProfile. showProfile rebuilds the layer table, the review text, the status line
 * and the two finishing buttons from the import's current profile. The rule table is rebuilt only
 * by showRules, after rules are added or removed, and edits in it flow back through readRules. The
 * dialog closes through finish, which records the outcome before accepting, so callers read
 * Outcome() and Import() once exec returns.
 */
#include "dlg_import_boring_log.h"

#include "import_review.h"
#include "profile_project.h"
#include "project_tables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Offered only in the lists of layers that have no type yet; its item data is 0, the value a layer
// without a type holds.
const QString kChooseType = QStringLiteral("(choose a type)");

// Column indices of the layer table; kLayerColumns is their count and is passed as the table's
// column number.
enum LayerColumn { kTop, kBottom, kDescription, kType, kReason, kLayerColumns };

// A list of the nine soil types, and the "choose" entry first when the
// type may still be unknown.
QComboBox* typeList(int soilType, bool withChoose) {
    auto* list = new QComboBox;
    if (withChoose)
        list->addItem(kChooseType, 0);
    const QStringList& names = TProjectTables::SoilTypeNames();
    // Item data is the 1-based soil type, so name i carries type i+1; for example, the third name
    // carries 3.
    for (int i = 0; i < names.size(); ++i)
        list->addItem(names[i], i + 1);
    // findData gives -1 when no item carries soilType, for example 0 without the choose entry, and
    // then no item is current.
    list->setCurrentIndex(list->findData(soilType));
    return list;
}

QTableWidgetItem* readOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Only the editable flag is cleared, so the item stays enabled and selectable.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Depths show two decimals; for example, 3.456 becomes "3.46".
QString metres(double depth) { return QString::number(depth, 'f', 2); }

} // namespace

// The widgets are all built before showRules and showProfile run, because both write straight into
// fRules, fLayers, fReview, fStatus and the finishing buttons.
TDlgImportBoringLog::TDlgImportBoringLog(TBoringLogImport import, bool canReplace, QWidget* parent)
    : QDialog(parent), fImport(std::move(import)), fCanReplace(canReplace) {
    setWindowTitle(QStringLiteral("Import Boring Log - %1").arg(QFileInfo(fImport.Path()).fileName()));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(createHoleList());
    top->addWidget(createLayerTable());
    // The hole list keeps the default factor, so the layer table takes the space the splitter
    // gains.
    top->setStretchFactor(1, 3);
    auto* bottom = new QSplitter(Qt::Horizontal);
    bottom->addWidget(createRuleTable());
    fReview = new QPlainTextEdit;
    fReview->setReadOnly(true);
    fReview->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* reviewBox = new QGroupBox(QStringLiteral("Where every value comes from"));
    (new QVBoxLayout(reviewBox))->addWidget(fReview);
    bottom->addWidget(reviewBox);
    bottom->setStretchFactor(1, 2);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(top);
    split->addWidget(bottom);
    layout->addWidget(split, 1);
    layout->addWidget(createUnits());
    fStatus = new QLabel;
    fStatus->setWordWrap(true);
    layout->addWidget(fStatus);
    layout->addWidget(createButtons(canReplace));
    // Both fillers run once here. Later, showProfile runs after every change, while showRules runs
    // only when rule rows are added or removed.
    showRules();
    showProfile();
    resize(1100, 750);
}

QWidget* TDlgImportBoringLog::createHoleList() {
    auto* box = new QGroupBox(QStringLiteral("Holes"));
    fHoles = new QListWidget;
    for (const TBoreHole& hole : fImport.Holes()) {
        auto* item = new QListWidgetItem(hole.Summary(), fHoles);
        // The hole's id travels as item data so the selection handler can hand it back to
        // ChooseHole.
        item->setData(Qt::UserRole, hole.id);
        // Selecting here, before the handler is connected, marks the import's current hole without
        // calling ChooseHole or showProfile.
        if (hole.id == fImport.Hole())
            fHoles->setCurrentItem(item);
    }
    // A null item, as when the list loses its current item, skips ChooseHole but still refreshes
    // the view.
    connect(fHoles, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            fImport.ChooseHole(item->data(Qt::UserRole).toString());
        showProfile();
    });
    (new QVBoxLayout(box))->addWidget(fHoles);
    // The hole list is hidden when the import reports IsLayerTable.
    box->setVisible(!fImport.IsLayerTable());
    return box;
}

QWidget* TDlgImportBoringLog::createLayerTable() {
    auto* box = new QGroupBox(QStringLiteral("Soil layers of the project (depths in m below the ground)"));
    fLayers = new QTableWidget(0, kLayerColumns);
    fLayers->setHorizontalHeaderLabels({"Top", "Bottom", "Description", "Soil Type", "Why this type"});
    fLayers->horizontalHeader()->setStretchLastSection(true);
    fLayers->verticalHeader()->setVisible(false);
    (new QVBoxLayout(box))->addWidget(fLayers);
    return box;
}

QWidget* TDlgImportBoringLog::createRuleTable() {
    auto* box = new QGroupBox(QStringLiteral("Soil type rules: legend code or description keyword (yours, then the defaults)"));
    fRules = new QTableWidget(0, 2);
    fRules->setHorizontalHeaderLabels({"Match", "Soil Type"});
    fRules->horizontalHeader()->setStretchLastSection(true);
    fRules->verticalHeader()->setVisible(false);
    // Any change to a cell's text, such as a user row's match, rereads every user row. showRules
    // blocks this signal while it writes the table.
    connect(fRules, &QTableWidget::itemChanged, this, [this] { readRules(); });
    auto* add = new QPushButton(QStringLiteral("Add Rule"));
    auto* remove = new QPushButton(QStringLiteral("Remove Rule"));
    connect(add, &QPushButton::clicked, this, &TDlgImportBoringLog::AddRule);
    connect(remove, &QPushButton::clicked, this, &TDlgImportBoringLog::removeRule);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(fRules);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons);
    return box;
}

QWidget* TDlgImportBoringLog::createUnits() {
    auto* box = new QGroupBox(QStringLiteral("Units of a new project"));
    auto* layout = new QHBoxLayout(box);
    // The button ids are the UnitSystem values, so idClicked can cast the id straight back.
    fUnits = new QButtonGroup(this);
    auto* english = new QRadioButton(QStringLiteral("&English (lbs, ft, in)"));
    auto* si = new QRadioButton(QStringLiteral("&SI (kN, m)"));
    fUnits->addButton(english, static_cast<int>(UnitSystem::English));
    fUnits->addButton(si, static_cast<int>(UnitSystem::SI));
    (fImport.Units() == UnitSystem::SI ? si : english)->setChecked(true);
    // A change of units reaches the review through showProfile, which rebuilds the sample project
    // in the chosen units.
    connect(fUnits, &QButtonGroup::idClicked, this, [this](int id) {
        fImport.SetUnits(static_cast<UnitSystem>(id));
        showProfile();
    });
    layout->addWidget(english);
    layout->addWidget(si);
    layout->addStretch();
    return box;
}

QWidget* TDlgImportBoringLog::createButtons(bool canReplace) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    fNewProject = new QPushButton(QStringLiteral("Create &New Project"));
    fReplace = new QPushButton(QStringLiteral("&Replace Soil Layers of the Open Project"));
    // Hidden when there is no project to replace; showProfile also keeps it disabled through
    // fCanReplace.
    fReplace->setVisible(canReplace);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    // Both finishing buttons go through finish, so the outcome is set before the dialog accepts;
    // Cancel leaves it None.
    connect(fNewProject, &QPushButton::clicked, this, [this] { finish(TOutcome::NewProject); });
    connect(fReplace, &QPushButton::clicked, this, [this] { finish(TOutcome::ReplaceLayers); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addStretch();
    layout->addWidget(fNewProject);
    layout->addWidget(fReplace);
    layout->addWidget(cancel);
    return row;
}

// Ready means a profile exists and every layer has a soil type, and only then can either finishing
// button be pressed. The status line shows the import's error when there is no profile; otherwise
// it lists the unresolved layers joined by "; ", or else it asks the user to proceed.
void TDlgImportBoringLog::showProfile() {
    showLayers();
    showReview();
    const auto& profile = fImport.Profile();
    const QStringList unresolved = profile ? profile->UnresolvedLayers() : QStringList();
    const bool ready = profile && unresolved.isEmpty();
    fNewProject->setEnabled(ready);
    fReplace->setEnabled(ready && fCanReplace);
    if (!profile)
        fStatus->setText(fImport.ProfileError());
    else if (!unresolved.isEmpty())
        fStatus->setText(QStringLiteral("Choose a soil type for %1, or add a rule that gives it.")
                             .arg(unresolved.join(QStringLiteral("; "))));
    else
        fStatus->setText(QStringLiteral("Read the review, then create the project or replace the open one's layers."));
}

void TDlgImportBoringLog::showLayers() {
    const auto& profile = fImport.Profile();
    // The row count follows the profile's layer count; with no profile the table empties and the
    // loop never touches the profile.
    fLayers->setRowCount(profile ? static_cast<int>(profile->layers.size()) : 0);
    for (int row = 0; row < fLayers->rowCount(); ++row) {
        const TProfileLayer& layer = profile->layers[static_cast<std::size_t>(row)];
        fLayers->setItem(row, kTop, readOnly(metres(layer.top)));
        fLayers->setItem(row, kBottom, readOnly(metres(layer.bottom)));
        fLayers->setItem(row, kDescription, readOnly(layer.description));
        // The type reason is joined with the notes: reason "R" and notes {"n1","n2"} give "R. n1
        // n2". The tooltip repeats the text for when the column cuts it off.
        const QString reason =
            layer.typeReason + (layer.notes.isEmpty() ? QString() : QStringLiteral(". ") + layer.notes.join(' '));
        fLayers->setItem(row, kReason, readOnly(reason));
        fLayers->item(row, kReason)->setToolTip(reason);
        // The choose entry appears only while the layer's type is 0, so from here a typed layer
        // cannot be set back to unknown.
        QComboBox* types = typeList(layer.soilType, layer.soilType == 0);
        // The row is captured by value. The rows are rebuilt from the profile after each change,
        // so the row still names the same layer.
        connect(types, &QComboBox::activated, this, [this, row, types] {
            // The type is read now, while the list still exists; the update runs later through the
            // queued call below.
            const int type = types->currentData().toInt();
            // Rebuilding replaces this list; it is not to be touched after.
            QMetaObject::invokeMethod(this, [this, row, type] {
                fImport.SetLayerType(row, type);
                showProfile();
            }, Qt::QueuedConnection);
        });
        fLayers->setCellWidget(row, kType, types);
    }
    fLayers->resizeColumnsToContents();
}

void TDlgImportBoringLog::showRules() {
    // The blocker keeps itemChanged from calling readRules while rows are still half written.
    const QSignalBlocker block(fRules);
    const auto& user = fImport.UserRules();
    // Built from the user rules here only to reach the default rules through Defaults().
    const TSoilTypeRules all(user);
    // The user rows come first and the defaults follow; for example, 2 user rules and 10 defaults
    // give 12 rows.
    fRules->setRowCount(static_cast<int>(user.size() + all.Defaults().size()));
    int row = 0;
    for (const TSoilTypeRule& rule : user) {
        fRules->setItem(row, 0, new QTableWidgetItem(rule.match));
        QComboBox* types = typeList(rule.soilType, false);
        connect(types, &QComboBox::activated, this, [this] { readRules(); });
        fRules->setCellWidget(row++, 1, types);
    }
    for (const TSoilTypeRule& rule : all.Defaults()) {
        auto* match = readOnly(rule.match);
        // QStringList::value gives an empty name for a type outside the list instead of failing.
        auto* type = readOnly(TProjectTables::SoilTypeNames().value(rule.soilType - 1));
        for (QTableWidgetItem* item : {match, type}) {
            // The default rows are drawn in the disabled text colour and read-only, with the
            // rule's origin as the tooltip.
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            item->setToolTip(rule.origin);
        }
        fRules->setItem(row, 0, match);
        fRules->setItem(row++, 1, type);
    }
}

// The user's rules from the rows above the defaults; rows without a match are left out.
void TDlgImportBoringLog::readRules() {
    std::vector<TSoilTypeRule> rules;
    // Only the first UserRules().size() rows are read, so default rows never turn into user rules.
    const int userRows = static_cast<int>(fImport.UserRules().size());
    for (int row = 0; row < userRows; ++row) {
        const QTableWidgetItem* match = fRules->item(row, 0);
        const auto* types = qobject_cast<QComboBox*>(fRules->cellWidget(row, 1));
        // A missing match item gives an empty match, and a missing list gives type 0. The origin
        // names the 1-based row, so row 0 becomes "your rules row 1".
        rules.push_back({match ? match->text().trimmed() : QString(), types ? types->currentData().toInt() : 0,
                         QStringLiteral("your rules row %1").arg(row + 1)});
    }
    // The whole list is handed over each time, in place of the one before.
    fImport.SetUserRules(rules);
    showProfile();
}

// A new rule starts with an empty match and type 1, the first name in the lists. showRules
// rebuilds the table so the row exists, and then the new last user row's match cell opens for
// editing; no showProfile call is made here.
void TDlgImportBoringLog::AddRule() {
    std::vector<TSoilTypeRule> rules = fImport.UserRules();
    rules.push_back({QString(), 1, QStringLiteral("your rules row %1").arg(rules.size() + 1)});
    fImport.SetUserRules(rules);
    showRules();
    fRules->setCurrentCell(static_cast<int>(rules.size()) - 1, 0);
    fRules->editItem(fRules->item(static_cast<int>(rules.size()) - 1, 0));
}

void TDlgImportBoringLog::removeRule() {
    std::vector<TSoilTypeRule> rules = fImport.UserRules();
    const int row = fRules->currentRow();
    // Only user rows can be removed. With no current row (-1), or with a default row current,
    // nothing changes.
    if (row < 0 || row >= static_cast<int>(rules.size()))
        return;
    // With 3 user rules and row 1 current, the second rule goes and the third moves up to row 1.
    rules.erase(rules.begin() + row);
    fImport.SetUserRules(rules);
    showRules();
    showProfile();
}

// Without a profile the review shows the import's error. Otherwise a sample project is built in
// its own TProjectTables, and ImportReview describes the profile against it together with the
// notes NewProjectFromProfile collected.
void TDlgImportBoringLog::showReview() {
    const auto& profile = fImport.Profile();
    if (!profile) {
        fReview->setPlainText(fImport.ProfileError());
        return;
    }
    TProjectTables tables;
    QStringList notes;
    // Layers of no known type cannot enter a project yet; they are shown as they are.
    const auto project = profile->UnresolvedLayers().isEmpty()
                             ? NewProjectFromProfile(*profile, tables, fImport.Units(), notes)
                             : std::make_unique<TProgramData>(tables);
    // The units are set in both branches, so the empty project carries the chosen system too.
    project->SetUnits(static_cast<int>(fImport.Units()));
    fReview->setPlainText(ImportReview(*profile, *project, notes));
}

void TDlgImportBoringLog::finish(TOutcome outcome) {
    fOutcome = outcome;
    accept();
}
