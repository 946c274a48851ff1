// The names a calculation report is signed with, asked before File >
// Export Report writes it: who prepared the design and who checked it.
// A name left empty leaves a line to sign by hand.
#pragma once

#include "report_data.h"

#include <QDialog>

class QLineEdit;

class TReportSignersDialog : public QDialog {
    Q_OBJECT

public:
    TReportSignersDialog(const TReportSigners& signers, QWidget* parent = nullptr);
    TReportSigners Signers() const;

private:
    QLineEdit* fPreparedBy;
    QLineEdit* fCheckedBy;
};
