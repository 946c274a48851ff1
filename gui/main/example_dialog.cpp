/*
 * Builds a modal list of example projects, one row per example showing its title above its
 * indented file name, with the installed path kept as the row's user data. Chosen reads that path
 * back from the current row once the dialog has ended. Open, a double click and Cancel all end the
 * dialog through accept or reject.
 */
#include "example_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TExampleDialog::TExampleDialog(const std::vector<TExampleProject>& examples, QWidget* parent)
    : QDialog(parent), fList(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Open Example"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("The example opens as a copy in %1, which is yours to change.")
                                .arg(ExampleCopiesFolder()),
                            this);
    note->setWordWrap(true);
    for (const TExampleProject& example : examples) {
        auto* row = new QListWidgetItem(
            QStringLiteral("%1\n    %2").arg(example.title, QFileInfo(example.file).fileName()), fList);
        row->setData(Qt::UserRole, example.file);
    }
    // Selecting row 0 lets Open take the first example without a click; with no examples there is
    // no current item and Chosen gives an empty string.
    fList->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(fList);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // The list gets the width of its longest row plus both frames and 24 pixels of room, and the
    // height of every row, counted from row 0's height and capped at 480 pixels. For example, 10
    // rows of 30 pixels take 300 pixels.
    fList->setMinimumWidth(fList->sizeHintForColumn(0) + 2 * fList->frameWidth() + 24);
    fList->setMinimumHeight(qMin(fList->sizeHintForRow(0) * fList->count(), 480) + 2 * fList->frameWidth());
}

QString TExampleDialog::Chosen() const {
    const QListWidgetItem* row = fList->currentItem();
    return row ? row->data(Qt::UserRole).toString() : QString();
}
