// TdlgFormat: the size and resolution of a graph saved to disk: height and
// width in inches (at least 2 each) and whole pixels per inch (at least 10).
#pragma once

#include <QDialog>
#include <QSize>

class TDataEdit;

class TdlgFormat : public QDialog {
    Q_OBJECT

public:
    explicit TdlgFormat(QWidget* parent = nullptr);

    // The image's pixels: pixels per inch times width, times height.
    QSize ImagePixels() const;
    int PixelsPerInch() const;

    TDataEdit* edHeight;
    TDataEdit* edWidth;
    TDataEdit* edPixels;

    // Ends with OK only while every entry holds a valid value.
    void accept() override;
};
