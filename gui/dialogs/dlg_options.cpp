/*
 * Builds the Control Options dialog on TDataDialog. AddFieldEntry binds the output increment and
 * the top-of-shaft elevation entries to project members. Load and Store handle the elevation check
 * box, the end-bearing radio pair, the t-z print box and the editor path, each after the base
 * class's own Load or Store. The editor path is written into the caller's string, not into the
 * project. The constructor calls FormActivate only after every control exists.
 */
#include "dlg_options.h"

#include "data_edit.h"
#include "program_data.h"
#include "tz_curves_print_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kEditorWidth = 300;

// The group box and its layout are made together. The layout comes back through the reference so
// the caller can fill it; for example, group("Plot Options", layout) sets layout to a new
// QVBoxLayout on the box.
template <typename Layout> QGroupBox* group(const QString& title, Layout*& layout) {
    auto* box = new QGroupBox(title);
    layout = new Layout(box);
    return box;
}

} // namespace

TDlgOptions::TDlgOptions(TProgramData& project, TGridTable& tzDepths, QString& wordProcessor,
                         TBrowseForProgram browseForProgram, TDataChangedCallback setDataChanged,
                         QWidget* parent)
    : TDataDialog(project, std::move(setDataChanged), parent), fTZDepths(tzDepths),
      fWordProcessor(wordProcessor), fBrowseForProgram(std::move(browseForProgram)) {
    setWindowTitle("Control Options");
    QPushButton* close = NewCloseButton();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printingOptions());
    layout->addWidget(plotOptions());
    QVBoxLayout* tzLayout = nullptr;
    layout->addWidget(group("Printing Additional t-z Curves", tzLayout));
    PrintBox = new TTZCurvesPrintBox(fTZDepths);
    tzLayout->addWidget(PrintBox);
    layout->addWidget(endBearingInSands());
    layout->addWidget(textEditorOptions());
    layout->addWidget(close, 0, Qt::AlignRight);
    // With a fixed size constraint the window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormActivate();
}

QWidget* TDlgOptions::printingOptions() {
    QGridLayout* grid = nullptr;
    QGroupBox* box = group("Printing Options", grid);
    AddFieldEntry(*grid, 0, "Output Increment", "L2", &TProgramData::PINC);
    return box;
}

// The elevation is entered only while the graphs are labelled with it; its
// value is kept either way.
QWidget* TDlgOptions::plotOptions() {
    QVBoxLayout* layout = nullptr;
    QGroupBox* box = group("Plot Options", layout);
    UseElevation = new QCheckBox("Use Elevation instead of Depth for Label of Vertical Axis");
    auto* grid = new QGridLayout;
    ElevationEntry = AddFieldEntry(*grid, 0, "Elevation for Top of Shaft", "L2", &TProgramData::ValElevation);
    // From here on the entry's enabled state follows the check box whenever it toggles.
    connect(UseElevation, &QCheckBox::toggled, ElevationEntry, &TDataEdit::setEnabled);
    layout->addWidget(UseElevation);
    layout->addLayout(grid);
    layout->addWidget(new QLabel("Note: Labels will be updated after analysis is completed."));
    return box;
}

QWidget* TDlgOptions::endBearingInSands() {
    QGridLayout* grid = nullptr;
    QGroupBox* box = group("End Bearing in Sands", grid);
    LinearEndBearing = new QRadioButton("Use linear interpolation from zero at ground to ");
    MaximumEndBearing = new QRadioButton("Use maximum values at any depth");
    grid->addWidget(LinearEndBearing, 0, 0, 1, 2);
    // The label sits in column 1 so the text continues under the radio button's caption rather
    // than under the button.
    grid->addWidget(new QLabel("maximum values at 10 pile diameters."), 1, 1);
    grid->addWidget(MaximumEndBearing, 2, 0, 1, 2);
    // Column 0 is only an indent of at least 16 pixels, holding the continuation line off the left
    // edge.
    grid->setColumnMinimumWidth(0, 16);
    return box;
}

QWidget* TDlgOptions::textEditorOptions() {
    QHBoxLayout* layout = nullptr;
    QGroupBox* box = group("Text Editor Options", layout);
    auto* label = new QLabel("&Text Editor:");
    TextEditor = new QLineEdit;
    TextEditor->setMinimumWidth(kEditorWidth);
    label->setBuddy(TextEditor);
    auto* browse = new QPushButton("&Browse...");
    connect(browse, &QPushButton::clicked, this, &TDlgOptions::BrowseClick);
    layout->addWidget(label);
    layout->addWidget(TextEditor);
    layout->addWidget(browse);
    return box;
}

void TDlgOptions::Load() {
    TDataDialog::Load();
    // The project's flags count as on only when they equal 1.
    UseElevation->setChecked(Project().UseElevation == 1);
    // Set directly because setChecked emits toggled only when the state changes, so an unchanged
    // box would leave the entry's state stale.
    ElevationEntry->setEnabled(Project().UseElevation == 1);
    PrintBox->SetPrintTZCurves(Project().PrintTZCurves);
    (Project().IMOD == 1 ? LinearEndBearing : MaximumEndBearing)->setChecked(true);
    TextEditor->setText(fWordProcessor);
}

void TDlgOptions::Store() {
    TDataDialog::Store();
    // The text is written straight into the caller's setting, outside the project data.
    fWordProcessor = TextEditor->text();
    // This mirrors Load's mapping: linear is stored as 1 and maximum as 0.
    Put(Project().IMOD, LinearEndBearing->isChecked() ? 1 : 0);
    Put(Project().UseElevation, UseElevation->isChecked() ? 1 : 0);
    Put(Project().PrintTZCurves, PrintBox->PrintTZCurves());
}

void TDlgOptions::BrowseClick() {
    // Without a browse callback the button does nothing.
    if (!fBrowseForProgram)
        return;
    const QString program = fBrowseForProgram(TextEditor->text());
    // An empty result, as on cancel, keeps the path already typed.
    if (!program.isEmpty())
        TextEditor->setText(program);
}
