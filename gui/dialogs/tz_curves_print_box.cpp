/*
 * Builds a small widget for choosing whether extra t-z curves are printed. A check box holds the
 * choice and a button opens the depth table in the table editor. The toggled signal and
 * SetPrintTZCurves both keep the button enabled only while the box is checked. The choice goes in
 * and out as the integer 1 or 0.
 */
#include "tz_curves_print_box.h"

#include "table_form.h" // the controller hands out its editor
#include "table_form_controller.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// fDepths is a reference, so the depth table must outlive this widget.
TTZCurvesPrintBox::TTZCurvesPrintBox(TGridTable& depths, QWidget* parent) : QWidget(parent), fDepths(depths) {
    fPrint = new QCheckBox("&Print Internally-Generated");
    fEditDepths = new QPushButton("Edit Depths");
    // This keeps the button in step with the user's own clicks.
    connect(fPrint, &QCheckBox::toggled, fEditDepths, &QPushButton::setEnabled);
    connect(fEditDepths, &QPushButton::clicked, this, &TTZCurvesPrintBox::EditDepthsClick);
    auto* choice = new QHBoxLayout;
    choice->addWidget(fPrint);
    choice->addWidget(fEditDepths);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("t-z Curves for Verification"));
    layout->addLayout(choice);
    // Starts unchecked with the button disabled.
    SetPrintTZCurves(0);
}

int TTZCurvesPrintBox::PrintTZCurves() const {
    return fPrint->isChecked() ? 1 : 0;
}

void TTZCurvesPrintBox::SetPrintTZCurves(int print) {
    // Any value other than 1, such as 2, clears the choice.
    fPrint->setChecked(print == 1);
    fEditDepths->setEnabled(print == 1);
}

void TTZCurvesPrintBox::EditDepthsClick() {
    // Opens the editor modally on the depth table itself.
    TTableFormController::of(fDepths).ShowModal();
}
