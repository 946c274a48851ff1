/*
 * Edits the project title in a one-line entry; Load copies Project().Title into it and Store
 * passes the entry's text to Put.
 */
#include "dlg_title.h"

#include "program_data.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kMaxTitleLength = 80;
constexpr int kTitleWidth = 480;
} // namespace

TdlgTitle::TdlgTitle(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent)
    : TDataDialog(project, std::move(setDataChanged), parent) {
    setWindowTitle("Project Title");
    TitleMemo = new QLineEdit;
    // setMaxLength also truncates pasted text, so the stored title never exceeds kMaxTitleLength
    // characters.
    TitleMemo->setMaxLength(kMaxTitleLength);
    TitleMemo->setMinimumWidth(kTitleWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Enter line of text for project description:"));
    layout->addWidget(TitleMemo);
    layout->addWidget(NewCloseButton(), 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormActivate();
}

void TdlgTitle::Load() {
    TitleMemo->setText(Project().Title);
}

void TdlgTitle::Store() {
    Put(Project().Title, TitleMemo->text());
}
