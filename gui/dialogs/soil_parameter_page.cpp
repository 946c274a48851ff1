/*
 * Builds a soil parameter page as a vertical layout: title, value grid, copy button, an optional
 * Notes heading, the notes, a stretch and Close. Each TSoilField becomes a TParameterField owned
 * by fFields, and Load, Store and CopyTopToBottom walk that list in order. Derived pages find a
 * line by its table column through Field and insert their own widgets just below the title.
 */
#include "soil_parameter_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kHeadingRow = 0;

QLabel* boldLabel(const QString& text = {}) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TSoilParameterPage::TSoilParameterPage(const std::vector<TSoilField>& fields, const QStringList& notes,
                                       bool notesHeading, QWidget* parent)
    : QWidget(parent) {
    fLayout = new QVBoxLayout(this);
    fTitle = boldLabel();
    fLayout->addWidget(fTitle);

    auto* values = new QGridLayout;
    // The headings take row 0, so the field lines start at row 1 in columns 1 and 2 beneath them.
    values->addWidget(new QLabel("Values at\nTop of Layer"), kHeadingRow, 1, Qt::AlignCenter);
    values->addWidget(new QLabel("Values at\nBottom of Layer"), kHeadingRow, 2, Qt::AlignCenter);
    int row = kHeadingRow + 1;
    for (const TSoilField& field : fields)
        fFields.push_back(std::make_unique<TParameterField>(field, *values, row++));
    fLayout->addLayout(values);

    auto* copy = new QPushButton("Copy Values From Top To Bottom");
    connect(copy, &QPushButton::clicked, this, &TSoilParameterPage::CopyTopToBottom);
    fLayout->addWidget(copy, 0, Qt::AlignRight);

    if (notesHeading)
        fLayout->addWidget(new QLabel("Notes:"));
    for (const QString& note : notes) {
        fNotes.push_back(new QLabel(note));
        fLayout->addWidget(fNotes.back());
    }
    // The stretch pushes Close to the bottom of the page.
    fLayout->addStretch();
    fClose = new QPushButton("Close");
    fLayout->addWidget(fClose, 0, Qt::AlignRight);
}

TSoilParameterPage::~TSoilParameterPage() = default;

void TSoilParameterPage::SetTitle(const QString& title) {
    fTitle->setText(title);
}

void TSoilParameterPage::Load(const TGridTable& parameters) {
    for (const auto& field : fFields)
        field->Load(parameters);
}

void TSoilParameterPage::Store(TGridTable& parameters) {
    for (const auto& field : fFields)
        field->Store(parameters);
}

void TSoilParameterPage::CopyTopToBottom() {
    for (const auto& field : fFields)
        field->CopyTopToBottom();
}

TParameterField& TSoilParameterPage::Field(int column) {
    const auto found = std::find_if(fFields.begin(), fFields.end(),
                                    [column](const auto& field) { return field->Definition().column == column; });
    // A column with no line on the page throws logic_error instead of returning a null reference.
    if (found == fFields.end())
        throw std::logic_error("no field for this column on the page");
    return **found;
}

void TSoilParameterPage::AddAboveValues(QWidget* widget) {
    // Index 1 is just after the title, which was the first widget added.
    fLayout->insertWidget(1, widget);
}
