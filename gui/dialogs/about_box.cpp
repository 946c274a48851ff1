/*
 * Builds the modal about dialog from fixed texts: the product name in a larger bold font, the
 * version, a description that wraps, today's date and the release date in the user's short date
 * format, and an OK button that accepts.
 */
#include "about_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

const char* const kProductName = "Qarvo 2017";
const char* const kVersion = "2017.8.8";
const char* const kDescription =
    "A program for analyzing the axial capacity and short-term settlement of drilled shafts under axial "
    "loading.";
// Month, day and two-digit year after 2000.
const char* const kReleaseDate = "09/28/18";
constexpr int kCentury = 2000;

QString userDate(const QDate& date) {
    // A default-constructed QLocale follows the default locale, so the dates appear as the user's
    // regional settings write them.
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

QDate TAboutBox::ReleaseDate() {
    // Qt reads a two-digit yy as a year of the 1900s, so the date is moved by whole years to 2000
    // plus the same two digits: a year read as 19yy gains 2000 + yy - 19yy, which is 100 years.
    const QDate date = QDate::fromString(kReleaseDate, "MM/dd/yy");
    return date.addYears(kCentury + date.year() % 100 - date.year());
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Qarvo");
    setModal(true);
    auto* name = new QLabel(kProductName);
    QFont large = name->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    name->setFont(large);
    auto* description = new QLabel(kDescription);
    description->setWordWrap(true);

    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel("Today's Date:"), 0, 0);
    dates->addWidget(new QLabel(userDate(QDate::currentDate())), 0, 1);
    dates->addWidget(new QLabel("Current Release Date:"), 1, 0);
    dates->addWidget(new QLabel(userDate(ReleaseDate())), 1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(new QLabel(QString("Version ") + kVersion));
    layout->addWidget(description);
    layout->addLayout(dates);
    layout->addWidget(buttons);
    setFixedWidth(420);
}
