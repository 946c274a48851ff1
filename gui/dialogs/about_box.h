// TAboutBox: "About Qarvo": the product, its version and release date, and
// today's date.
#pragma once

#include <QDate>
#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The release date of this version.
    static QDate ReleaseDate();
};
