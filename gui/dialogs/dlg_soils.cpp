/*
 * Builds the soil parameters dialog from six tab pages: a dedicated sand page and five generic
 * pages, each driven by a field table and optional notes. Load hides every tab but the one that
 * pageOfType picks from LayerType. It retitles that page when titleOfType gives a title, and fills
 * it from the layer's parameter table, found through LayerNumber. Store writes the page back to
 * that table and marks the project changed. LayerNumber and LayerType must be set before Load
 * runs, since together they decide both the page and the table.
 */
#include "dlg_soils.h"

#include "grid_table.h"
#include "project_tables.h"
#include "sand_parameter_page.h"
#include "soil_parameter_columns.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using F = TFieldKind;
using R = qarvo::rules::Field;

// clang-format off
const std::vector<TSoilField> kClayFields = {
    {"1. Total Unit Weight",                     "F/L2^3", clay::UnitWeight, R::UnitWeight},
    {"2. Cohesion",                              "F/L2^2", clay::Cohesion, R::Cohesion},
    {"3. Blow Counts from SPT (*)",              "",       clay::BlowCounts, R::BlowCount, F::Count},
    {"4. Alpha Factor (**)",                     "",       clay::AlphaFactor, R::Alpha},
    {"5. Bearing Capacity Coefficient, Nc (**)", "",       clay::Nc, R::BearingCoefficient},
};
// As in the clay table, each entry gives the caption, the units code, the parameter slot of the
// layer table and the rule its entry is checked against; an optional fifth value marks
// whole-number fields as Count or Index entries.
const std::vector<TSoilField> kRockFields = {
    {"1. Rock Compressive Strength",     "F/L2^2", strongrock::RockStrength, R::RockStrength},
    {"2. Concrete Compressive Strength", "F/L2^2", strongrock::ConcreteStrength, R::ConcreteStrength},
    {"3. Discontinuity Spacing",         "L2",     strongrock::DiscontinuitySpacing, R::DiscontinuitySpacing},
    {"4. Discontinuity Thickness",       "L2",     strongrock::DiscontinuityThickness, R::DiscontinuityThickness},
    {"5. Socket Diameter",               "L2",     strongrock::SocketDiameter, R::SocketDiameter},
    {"6. Elastic Modulus",               "F/L^2",  strongrock::ElasticModulus, R::RockModulus},
    {"7. RQD, %",                        "",       strongrock::RQD, R::RQD},
};
const std::vector<TSoilField> kDecomposedRockFields = {
    {"1. Total Unit Weight",        "F/L2^3", decomposedrock::UnitWeight, R::UnitWeight},
    {"2. Blow Counts from SPT",     "",       decomposedrock::BlowCounts, R::BlowCount, F::Count},
    {"3. Poisson Ratio",            "",       decomposedrock::PoissonsRatio, R::PoissonRatio},
    {"6. Young Modulus (optional)", "F/L^2",  decomposedrock::YoungsModulus, R::YoungModulus},
    {"5. Socket Diameter",          "L2",     decomposedrock::SocketDiameter, R::SocketDiameter},
};
// The interface condition is an Index entry whose codes 1 to 4 are spelled out in kWeakRockNotes,
// shown on this page.
const std::vector<TSoilField> kWeakRockFields = {
    {"1. Interface Condition Index (*)",  "",       weakrock::InterfaceCondition, R::InterfaceCondition, F::Index},
    {"2. Rock Compressive Strength",      "F/L2^2", weakrock::RockStrength, R::RockStrength},
    {"3. Concrete Slump",                 "L",      weakrock::ConcreteSlump, R::ConcreteSlump},
    {"4. Interface Friction Angle",       "Deg",    weakrock::InterfaceFrictionAngle, R::InterfaceFrictionAngle},
    {"5. Socket Diameter",                "L2",     weakrock::SocketDiameter, R::SocketDiameter},
    {"6. Elastic Modulus of Rock Core",   "F/L^2",  weakrock::ElasticModulus, R::RockCoreModulus},
    {"7. RQD, %",                         "",       weakrock::RQD, R::RQD},
};
const std::vector<TSoilField> kGravelFields = {
    {"1. Total Unit Weight",    "F/L2^3", gravel::UnitWeight, R::UnitWeight},
    {"2. Blow Counts from SPT", "",       gravel::BlowCounts, R::BlowCount, F::Count},
    {"3. Beta Value",           "",       gravel::Beta, R::GravelBeta},
};
// clang-format on

const QStringList kClayNotes = {
    "(*)  Program will ignore blow count value if cohesion is defined ",
    "(**)  Program will generate internally the value if it is left as zero ",
};
const QStringList kWeakRockNotes = {
    "(*) Interface Condition Index",      "1 - Rough Surface w/closed joints",
    "2- Smooth Surface w/closed joints",  "3 - Rough Surface w/open joints",
    "4- Smooth Surface w/open joints",
};

} // namespace

// The pages are added in PageIndex order, so each tab's index equals its PageIndex; Load relies on
// this when it shows or selects tabs by PageIndex.
TDlgSoils::TDlgSoils(TProgramData& project, TProjectTables& tables, TDataChangedCallback setDataChanged,
                     QWidget* parent)
    : TModalDataDialog(project, std::move(setDataChanged), parent), fTables(tables) {
    fPages = new QTabWidget;
    addPage(kSandPage, new TSandParameterPage, "Sand");
    addPage(kClayPage, new TSoilParameterPage(kClayFields, kClayNotes, true), "Clay");
    addPage(kRockPage, new TSoilParameterPage(kRockFields, {}, false), "Rock");
    addPage(kDecomposedRockPage, new TSoilParameterPage(kDecomposedRockFields, {}, false), "Decomp. Rock");
    addPage(kWeakRockPage, new TSoilParameterPage(kWeakRockFields, kWeakRockNotes, true), "Weak Rock");
    addPage(kGravelPage, new TSoilParameterPage(kGravelFields, {}, false), "Gravel");
    // Decomposed rock and weak rock each serve one type, and titleOfType is empty for both, so
    // Load never replaces these two titles.
    fPageOf[kDecomposedRockPage]->SetTitle("Decomposed Rock/Gravel (FHWA Spec.)");
    fPageOf[kWeakRockPage]->SetTitle("Weak Rock (FHWA Spec.)");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fPages);
    // SetFixedSize makes the dialog follow the layout's size hint, so it cannot be resized by the
    // user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Records the page under its index, appends its tab and routes its own Close button through
// closeFromPage; pages must be added in PageIndex order to keep tab and index aligned.
void TDlgSoils::addPage(PageIndex index, TSoilParameterPage* page, const QString& tab) {
    fPageOf[index] = page;
    fPages->addTab(page, tab);
    connect(page->CloseButton(), &QPushButton::clicked, this, &TDlgSoils::closeFromPage);
}

// The Ko check of the sand page belongs to its "Close" alone; closing the
// window otherwise does not make it.
void TDlgSoils::closeFromPage() {
    // Page() is the page of the current LayerType, so only the shown page's CloseAllowed decides
    // whether the dialog closes.
    if (Page().CloseAllowed())
        close();
}

TSoilParameterPage& TDlgSoils::Page() const {
    return *fPageOf[pageOfType()];
}

TSandParameterPage& TDlgSoils::SandPage() const {
    return static_cast<TSandParameterPage&>(*fPageOf[kSandPage]);
}

void TDlgSoils::Load() {
    // For example, soil::kShale maps to the clay page, which is the only tab shown and gets the
    // title "Shale (Reese and Aurora)".
    const PageIndex shown = pageOfType();
    for (int page = 0; page < kPageCount; ++page)
        fPages->setTabVisible(page, page == shown);
    fPages->setCurrentIndex(shown);
    if (!titleOfType().isEmpty())
        Page().SetTitle(titleOfType());
    // With no parameter table (LayerNumber out of range), the page keeps whatever values it last
    // held.
    if (const TGridTable* parameters = layerParameters())
        Page().Load(*parameters);
    setWindowTitle("Data for Layer " + QString::number(LayerNumber));
}

void TDlgSoils::Store() {
    // When no table is found nothing is written, yet SetDataChanged still runs.
    if (TGridTable* parameters = layerParameters())
        Page().Store(*parameters);
    SetDataChanged();
}

// Types outside 1..8 use the gravel page.
TDlgSoils::PageIndex TDlgSoils::pageOfType() const {
    // Two types share the clay page (clay, shale) and two share the rock page (both strong rock
    // variants); the type then only changes the title.
    switch (LayerType) {
    case soil::kSand:
        return kSandPage;
    case soil::kClay:
    case soil::kShale:
        return kClayPage;
    case soil::kStrongRock:
    case soil::kStrongRockBoth:
        return kRockPage;
    case soil::kDecomposedRock:
        return kDecomposedRockPage;
    case soil::kWeakRock:
        return kWeakRockPage;
    default:
        return kGravelPage;
    }
}

// The title of the pages that serve two types; empty for the others.
QString TDlgSoils::titleOfType() const {
    switch (LayerType) {
    case soil::kClay:
        return "Clay (FHWA Spec.)";
    case soil::kShale:
        return "Shale (Reese and Aurora)";
    case soil::kStrongRock:
        return "Strong Rock (FHWA Spec. - use either side friction or end bearing)";
    case soil::kStrongRockBoth:
        return "Strong Rock (FHWA Spec. - side friction plus end bearing)";
    case soil::kGravellySand:
        return "Gravelly Sand (Rollins et al)";
    case soil::kGravel:
        return "Gravel (Rollins et al)";
    default:
        return {};
    }
}

// The parameter table of the layer, when it has one of the page's kind.
TGridTable* TDlgSoils::layerParameters() const {
    // LayerNumber counts from 1 and rows from 0, so layer 3 reads row 2; 0 or a number past the
    // last row gives null.
    TGridTable& layers = fTables.D();
    if (LayerNumber < 1 || LayerNumber > layers.RowCount())
        return nullptr;
    return layers.GetDataValue(TProjectTables::kParameters, LayerNumber - 1);
}
