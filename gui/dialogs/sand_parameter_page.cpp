/*
 * Defines the sand page: seven parameter lines, four notes, and a group of three side friction
 * procedure buttons placed above the values. Each button click reruns applyMethodRule, which
 * enables only that procedure's coefficient and shows the notes that belong to it. Store clears
 * the other procedures' coefficients in the fields before the base class writes them, and records
 * the method in both rows. CloseAllowed keeps the page open when the Ko method is chosen and Ko is
 * zero at both ends.
 */
#include "sand_parameter_page.h"

#include "dialog_entries.h"
#include "grid_table.h"
#include "message_seam.h"
#include "soil_parameter_columns.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using F = TFieldKind;
using R = qarvo::rules::Field;

// clang-format off
const std::vector<TSoilField> kSandFields = {
    {"1. Total Unit Weight",                           "F/L2^3", sand::UnitWeight, R::UnitWeight},
    {"2. Coefficient of Lateral Earth Pressure, Ko",   "",       sand::Ko, std::nullopt},
    {"3. Beta Value (*)",                              "",       sand::Beta, R::SandBeta},
    {"4. Preconsolidation Stress Exponent (**) (m)",   "",       sand::OCR, R::StressExponent},
    {"5. Blow Counts from SPT",                        "",       sand::BlowCounts, R::BlowCount, F::Count},
    {"6. Friction Angle (***)",                        "Deg",    sand::FrictionAngle, R::FrictionAngle},
    {"7. Interface Angle (****)",                      "Deg",    sand::InterfaceAngle, R::InterfaceAngle, F::Real, false},
};
// clang-format on

enum Note { kBetaEstimated, kRecommendedM, kAngleIgnored, kAngleEstimated };
// This list is indexed by Note, so the enum order must match the list order.
const QStringList kSandNotes = {
    "(*)  Program will estimate the value internally if it is left as zero ",
    "(**)  Recommended values for m: 0.6 for clean quartzitic sands and 0.8 for silty sands to sandy silts.",
    "(***)  Program will ignore friction angle value if blow counts value is defined",
    "(***)  Program will estimate friction angle based on blow counts if it is left as zero.",
};

// Button i holds method i + 1, which is the offset MethodButton relies on.
const char* const kMethodCaptions[] = {"Ko Method", "Beta Method", "Chen and Kulhawy (2002) Method"};

} // namespace

TSandParameterPage::TSandParameterPage(QWidget* parent)
    : TSoilParameterPage(kSandFields, kSandNotes, true, parent) {
    SetTitle("Sand (FHWA Spec.)");
    auto* group = new QGroupBox("Side Friction Procedure");
    auto* layout = new QVBoxLayout(group);
    for (int i = 0; i < 3; ++i) {
        fMethodButtons[i] = new QRadioButton(kMethodCaptions[i]);
        connect(fMethodButtons[i], &QRadioButton::clicked, this, &TSandParameterPage::applyMethodRule);
        layout->addWidget(fMethodButtons[i]);
    }
    // Starts with the Ko method, the same fallback Method returns when no button is checked.
    fMethodButtons[0]->setChecked(true);
    AddAboveValues(group);
    applyMethodRule();
}

void TSandParameterPage::Load(const TGridTable& parameters) {
    TSoilParameterPage::Load(parameters);
    const int method = parameters.GetIntValue(sand::Method, soil::kTopRow);
    if (method >= sand::kKoMethod && method <= sand::kChenKulhawyMethod)
        MethodButton(method)->setChecked(true);
    // This is needed because setChecked does not emit clicked, the only signal wired to the rule.
    applyMethodRule();
}

void TSandParameterPage::Store(TGridTable& parameters) {
    // Clearing comes first so that the base Store writes the zeros into the table.
    clearUnusedCoefficients();
    parameters.SetIntValue(sand::Method, soil::kTopRow, Method());
    // The method goes into both the top and bottom rows; Load reads only the top row.
    parameters.SetIntValue(sand::Method, soil::kBottomRow, Method());
    TSoilParameterPage::Store(parameters);
}

bool TSandParameterPage::CloseAllowed() {
    if (Method() != sand::kKoMethod)
        return true;
    // Entries are checked first so that Top and Bottom read accepted numbers; if AcceptEntries
    // fails, the page stays open without the Ko message.
    if (!AcceptEntries(*this))
        return false;
    TParameterField& ko = Field(sand::Ko);
    // A nonzero Ko at either end passes, so Ko may be 0 at one end, and a negative value also
    // passes.
    if (ko.Top() != 0.0 || ko.Bottom() != 0.0)
        return true;
    showMessage(window(), TMessageKind::Information, window()->windowTitle(),
                "Coefficient of Lateral Earth Pressure, Ko,\n"
                "should be greater than zero while using Ko Method\n"
                "Please Check!");
    return false;
}

int TSandParameterPage::Method() const {
    for (int method = sand::kKoMethod; method <= sand::kChenKulhawyMethod; ++method)
        if (MethodButton(method)->isChecked())
            return method;
    // Reached only when no button is checked.
    return sand::kKoMethod;
}

QRadioButton* TSandParameterPage::MethodButton(int method) const {
    // Methods 1..3 map to buttons 0..2.
    return fMethodButtons[method - 1];
}

void TSandParameterPage::applyMethodRule() {
    const int method = Method();
    Field(sand::Ko).SetEnabled(method == sand::kKoMethod);
    Field(sand::Beta).SetEnabled(method == sand::kBetaMethod);
    Field(sand::OCR).SetEnabled(method == sand::kChenKulhawyMethod);
    // The Beta method shows note (*) and the ignored-angle note. Ko and Chen and Kulhawy show the
    // estimated-angle note, and Chen and Kulhawy also shows note (**).
    Note(kBetaEstimated)->setVisible(method == sand::kBetaMethod);
    Note(kRecommendedM)->setVisible(method == sand::kChenKulhawyMethod);
    Note(kAngleIgnored)->setVisible(method == sand::kBetaMethod);
    Note(kAngleEstimated)->setVisible(method != sand::kBetaMethod);
}

void TSandParameterPage::clearUnusedCoefficients() {
    // Ko keeps Ko and the interface angle, and Beta keeps only Beta. The default branch, Chen and
    // Kulhawy, keeps m and the interface angle.
    switch (Method()) {
    case sand::kKoMethod:
        Field(sand::Beta).Clear();
        Field(sand::OCR).Clear();
        break;
    case sand::kBetaMethod:
        Field(sand::Ko).Clear();
        Field(sand::InterfaceAngle).Clear();
        Field(sand::OCR).Clear();
        break;
    default:
        Field(sand::Beta).Clear();
        Field(sand::Ko).Clear();
        break;
    }
}
