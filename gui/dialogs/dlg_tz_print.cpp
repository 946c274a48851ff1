/*
 * Wraps a t-z curve print box in a modal dialog with a Close button. Load hands the project's
 * PrintTZCurves setting to the box, and Store copies it back.
 */
#include "dlg_tz_print.h"

#include "program_data.h"
#include "tz_curves_print_box.h"

#include <QPushButton>
#include <QVBoxLayout>

TDlgTZPrint::TDlgTZPrint(TProgramData& project, TGridTable& depths, TDataChangedCallback setDataChanged,
                         QWidget* parent)
    : TModalDataDialog(project, std::move(setDataChanged), parent) {
    setWindowTitle("Option of Printing t-z Curves");
    fPrintBox = new TTZCurvesPrintBox(depths);
    auto* close = new QPushButton("Close");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fPrintBox);
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgTZPrint::Load() {
    fPrintBox->SetPrintTZCurves(Project().PrintTZCurves);
}

void TDlgTZPrint::Store() {
    // Returning early keeps an unchanged setting from marking the project changed.
    if (Project().PrintTZCurves == fPrintBox->PrintTZCurves())
        return;
    Project().PrintTZCurves = fPrintBox->PrintTZCurves();
    SetDataChanged();
}
