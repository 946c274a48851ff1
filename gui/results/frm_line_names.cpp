#include "frm_line_names.h"

#include "message_seam.h"
#include "plot_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kListWidth = 300;
} // namespace

TfrmLineNames::TfrmLineNames(const QStringList& names, QWidget* parent)
    : QDialog(parent), lbLines(new QListWidget), edLine(new QLineEdit) {
    setWindowTitle("Legend");
    lbLines->setObjectName("lbLines");
    lbLines->setMinimumWidth(kListWidth);
    lbLines->addItems(names);
    edLine->setObjectName("edLine");
    // Enter confirms the typed name; it must not end the dialog.
    auto* ok = new QPushButton("&OK");
    auto* cancel = new QPushButton("&Cancel");
    for (QPushButton* button : {ok, cancel})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbLines, &QListWidget::currentRowChanged, this, &TfrmLineNames::RowSelected);
    connect(lbLines, &QListWidget::itemClicked, this, &TfrmLineNames::RowSelected);
    connect(edLine, &QLineEdit::editingFinished, this, &TfrmLineNames::NameEntered);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select line to modify:"));
    layout->addWidget(lbLines);
    layout->addWidget(new QLabel("Type new legend below:"));
    layout->addWidget(edLine);
    layout->addLayout(buttons);
    lbLines->setCurrentRow(0);
}

QStringList TfrmLineNames::Names() const {
    QStringList names;
    for (int row = 0; row < lbLines->count(); ++row)
        names << lbLines->item(row)->text();
    return names;
}

// The selected row's name goes into the entry, in the curve's colour.
void TfrmLineNames::RowSelected() {
    const int row = lbLines->currentRow();
    if (row < 0)
        return;
    QPalette palette = edLine->palette();
    palette.setColor(QPalette::Text, PlotColor(row));
    edLine->setPalette(palette);
    edLine->setText(lbLines->item(row)->text());
}

void TfrmLineNames::NameEntered() {
    QListWidgetItem* row = lbLines->currentItem();
    if (!row)
        return;
    if (!edLine->text().isEmpty()) {
        row->setText(edLine->text());
        return;
    }
    // The name comes back before the message takes the focus, so that the
    // entry has a name when it loses the focus to the message.
    edLine->setText(row->text());
    showMessage(this, TMessageKind::Information, windowTitle(), "The line must have a name!");
}
