// TfrmGraphCaption: asks for the title of a graph and whether it stands
// above or below the graph. The window takes the title over however the
// dialog closes.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

class TfrmGraphCaption : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGraphCaption(QWidget* parent = nullptr);

    QLineEdit* edtCaption;
    QRadioButton* rbTop;
    QRadioButton* rbBottom;
};
