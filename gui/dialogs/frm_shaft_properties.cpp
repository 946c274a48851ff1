/*
 * Builds the shaft properties form from the kShaftEntries table. Each row becomes an entry bound
 * to its project field, capped at maxVal, with its hint as a tooltip and a note label beside it. A
 * shaft sketch sits to the right and a read-only explanation below. fEntries keeps the entries in
 * table order, so DataEdit(i) is row i. Load runs the base load, then disables the maximum
 * diameter entry and hides its note when METHOD is 2 and IPENT is 1.
 */
#include "frm_shaft_properties.h"

#include "data_edit.h"
#include "entry_validation.h"
#include "program_data.h"
#include "shaft_sketch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// TOPLENG uses this default bound instead of a cap of its own.
constexpr double kNoBound = TEntryLimits::kDefaultBound;
// Index of the DIALIM row, used both as its grid row and as its index in fEntries.
constexpr int kMaximumDiameter = 1;
constexpr int kNoteColumn = 2;

// One row of the form; the pointer to member picks the project field the entry reads and writes.
struct ShaftEntry {
    const char* caption;
    const char* units;
    double TProgramData::*field;
    double maxVal; // the same number in both unit systems
    const char* hint;
    const char* note;
};

// clang-format off
const ShaftEntry kShaftEntries[] = {
    {"Minimum Shaft Diameter, B, to be Considered", "L2", &TProgramData::DSTART, 30,
     "Practical minimum value is 2 ft or 0.6 m", ""},
    {"Maximum Shaft Diameter, B, to be Considered", "L2", &TProgramData::DIALIM, 30,
     "Practical maximum is 12 ft or 3.6 m", "(Enter 0 if same as minimum)"},
    {"&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "", &TProgramData::RATIO, 10,
     "Usual value for belled shafts is 3", "(Enter 0 for straight shaft)"},
    {"&Angle of Bell with Respect to Vertical,  Ang ", "deg", &TProgramData::BELANGL, 90,
     "Usual value for belled shafts is 45 degrees", "(Enter 0 for straight shaft)"},
    {"Length of &Upper Exclusion Zone without Skin Friction, Lue", "L2", &TProgramData::TOPLENG, kNoBound,
     "", ""},
    {"Length of Bottom Portion of Shaft without Skin Friction, Lle", "L2", &TProgramData::BS, 100,
     "From top of bell for belled shafts or from base for straight shafts", ""},
    {"&Modulus of Elasticity of Drilled Shaft ", "F/L²", &TProgramData::EPILE, 300000000, "", ""},
};
// clang-format on

const char* const kExplanation =
    "Shaft diameter, B, is automatically incremented in 6-inch or 0.15 m increments between the specified "
    "minimum \n"
    "and maximum diameters.\n"
    "* This default increment can be changed while using Design Charts.\n"
    "\n"
    "For shafts in cohesive soils, the upper exclusion zone, Lue, is used to eliminate side resistance lost "
    "due to \n"
    "desiccation cracking and the lower exclusion zone, Lle, is used to account for side resistance lost due "
    "to horizontal \n"
    "stress loss under loading.  \n"
    "\n"
    "For shafts in cohesive soils, a lower exclusion zone for side resistance is usually not reccomended for "
    "uplift loading. \n"
    "\n"
    "No exclusion zones are recommended for shafts in cohesionless soils.\n"
    "\n"
    "Bells should not be specified for shafts in cohesionless soils or rock.";

QPlainTextEdit* explanation() {
    auto* text = new QPlainTextEdit(kExplanation);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The explanation has thirteen lines, and with NoWrap a height of fifteen line spacings shows
    // them all.
    text->setFixedHeight(text->fontMetrics().lineSpacing() * 15);
    return text;
}

} // namespace

TfrmShaftpeneta::TfrmShaftpeneta(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent)
    : TDataDialog(project, std::move(setDataChanged), parent) {
    setWindowTitle("Drilled-Shaft Properties");
    auto* top = new QHBoxLayout;
    top->addWidget(createEntries());
    top->addWidget(new TShaftSketch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(explanation());
    layout->addWidget(NewCloseButton(), 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormActivate();
}

QWidget* TfrmShaftpeneta::createEntries() {
    auto* entries = new QWidget;
    auto* grid = new QGridLayout(entries);
    int row = 0;
    // row is both the grid row and the fEntries index, so the table order fixes DataEdit's
    // numbering.
    for (const ShaftEntry& e : kShaftEntries) {
        TDataEdit* entry = AddFieldEntry(*grid, row, e.caption, e.units, e.field);
        entry->setMaxVal(e.maxVal);
        entry->setToolTip(e.hint);
        auto* note = new QLabel(e.note);
        grid->addWidget(note, row, kNoteColumn);
        // The DIALIM row's note is kept so that Load can hide it together with the entry.
        if (row == kMaximumDiameter)
            fMaximumDiameterNote = note;
        fEntries.push_back(entry);
        ++row;
    }
    return entries;
}

// The maximum diameter is not entered while multiple shaft lengths are
// evaluated for one diameter; its value is still written back.
void TfrmShaftpeneta::Load() {
    TDataDialog::Load();
    // For example, METHOD 2 with IPENT 1 disables the entry, while METHOD 2 with any other IPENT
    // leaves it enabled.
    const bool oneDiameter = Project().METHOD == 2 && Project().IPENT == 1;
    DataEdit(kMaximumDiameter)->setEnabled(!oneDiameter);
    fMaximumDiameterNote->setVisible(!oneDiameter);
}
