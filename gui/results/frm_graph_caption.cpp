/*
 * Builds the caption dialog: a line edit for the title and a group box holding Top and Bottom
 * radio buttons. Only an OK button is offered, and it accepts the dialog.
 */
#include "frm_graph_caption.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kCaptionWidth = 360;
} // namespace

TfrmGraphCaption::TfrmGraphCaption(QWidget* parent)
    : QDialog(parent), edtCaption(new QLineEdit), rbTop(new QRadioButton("Top")),
      rbBottom(new QRadioButton("Bottom")) {
    setWindowTitle("Graph Caption");
    edtCaption->setObjectName("edtCaption");
    edtCaption->setMinimumWidth(kCaptionWidth);
    rbTop->setObjectName("rbTop");
    rbBottom->setObjectName("rbBottom");
    // Bottom is the default; both buttons share the group box, so Qt keeps them exclusive and
    // exactly one stays checked.
    rbBottom->setChecked(true);
    auto* location = new QGroupBox("Caption Location");
    auto* radios = new QHBoxLayout(location);
    radios->addWidget(rbTop);
    radios->addWidget(rbBottom);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Enter Graph Caption"));
    layout->addWidget(edtCaption);
    layout->addWidget(location);
    layout->addWidget(buttons);
    // A fixed size constraint holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
