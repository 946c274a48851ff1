/*
 * Lays out a dialog with three numeric entries: height, width and pixels per inch. Each entry
 * starts at a default and has a lower bound. accept closes the dialog only when every entry's
 * CloseQuery passes, and callers then read the result through ImagePixels or PixelsPerInch.
 */
#include "dlg_format.h"

#include "data_edit.h"
#include "plot_page.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDefaultHeightInches = 4.0;
constexpr double kDefaultWidthInches = 6.0;
constexpr double kMinimumInches = 2.0;
constexpr int kDefaultPixelsPerInch = 72;
constexpr int kMinimumPixelsPerInch = 10;
constexpr int kEntryWidth = 90;
// No image has more pixels per inch; the bound keeps the count an integer.
constexpr double kMaximumPixelsPerInch = 1e9;

// Each call appends one grid row, with the label in column 0 and the entry in column 1.
TDataEdit* addEntry(QGridLayout& grid, const QString& caption, const char* name, double minimum,
                    double value) {
    auto* label = new QLabel;
    auto* entry = new TDataEdit;
    entry->setObjectName(QLatin1String(name));
    entry->setFixedWidth(kEntryWidth);
    entry->setCaption(caption);
    entry->setEditLabel(label);
    entry->setMinVal(minimum);
    entry->setNumber(value);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(entry, row, 1);
    return entry;
}

} // namespace

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Save Attributes");
    auto* grid = new QGridLayout;
    edHeight = addEntry(*grid, "&Height (in)", "edHeight", kMinimumInches, kDefaultHeightInches);
    edWidth = addEntry(*grid, "&Width (in)", "edWidth", kMinimumInches, kDefaultWidthInches);
    edPixels = addEntry(*grid, "&Pixels Per Inch", "edPixels", kMinimumPixelsPerInch,
                        kDefaultPixelsPerInch);
    edPixels->setIntegerOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TdlgFormat::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // The fixed size constraint keeps the dialog at the size of its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TdlgFormat::PixelsPerInch() const {
    // The entry is clamped to kMaximumPixelsPerInch before rounding, so the result fits in an int.
    // For example, 72.4 becomes 72.
    return static_cast<int>(std::lrint(std::min(edPixels->Number(), kMaximumPixelsPerInch)));
}

QSize TdlgFormat::ImagePixels() const {
    return ::ImagePixels(edWidth->Number(), edHeight->Number(), PixelsPerInch());
}

void TdlgFormat::accept() {
    // Checks height, then width, then pixels, and stops at the first entry that refuses, leaving
    // the dialog open.
    for (TDataEdit* entry : {edHeight, edWidth, edPixels})
        if (!entry->CloseQuery())
            return;
    QDialog::accept();
}
