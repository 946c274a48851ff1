/*
 * Asks for the two signer names before a report is written. The constructor fills two line edits
 * from the given signers and lays them out under a note. Ok maps to accept and Cancel to reject,
 * so exec() returns Accepted only through Ok.
 */
#include "report_signers_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TReportSignersDialog::TReportSignersDialog(const TReportSigners& signers, QWidget* parent)
    : QDialog(parent), fPreparedBy(new QLineEdit(signers.preparedBy, this)),
      fCheckedBy(new QLineEdit(signers.checkedBy, this)) {
    setWindowTitle(QStringLiteral("Export Report"));
    auto* layout = new QFormLayout(this);
    auto* note = new QLabel(QStringLiteral("The names go into the report's title block; a name left empty "
                                           "leaves a line to sign by hand."),
                            this);
    note->setWordWrap(true);
    layout->addRow(note);
    layout->addRow(QStringLiteral("&Prepared by"), fPreparedBy);
    layout->addRow(QStringLiteral("&Checked by"), fCheckedBy);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

TReportSigners TReportSignersDialog::Signers() const {
    // Both names are trimmed, so a name typed as blanks alone comes back empty and leaves the line
    // to sign by hand.
    return {fPreparedBy->text().trimmed(), fCheckedBy->text().trimmed()};
}
