// TDlgSideView: the elevation view, a child window of the main window that
// draws the project as a vertical section to scale: the soil layers of the
// layer table as hatched bands with a text line each, the ground surface
// and the drilled shaft with its exclusion zones and bell. It reads the
// project and the layer table and changes neither. It is rebuilt every time
// it becomes active, so it follows edits of the project; the mouse shows
// the depth under it in the caption; "Print" prints the section.
#pragma once

#include "elevation_geometry.h"

#include <QWidget>

class QCheckBox;
class TSubWindowWatch;
class QPrinter;
class QPushButton;
class TGridTable;

class TDlgSideView : public QWidget {
    Q_OBJECT

public:
    TDlgSideView(const TProgramData& project, const TGridTable& layerTable,
                 QWidget* parent = nullptr);

    // Rebuilds the shaft pieces and the extent from the current project and
    // layer table, then fits them into the window (every activation).
    void FormActivate();
    // Prints the section on a landscape page of `printer` under the job title
    // "Soil-Pile Profile"; false when the printer cannot be painted on.
    bool PrintSection(QPrinter& printer);

    // Drawing was switched off by a layout that failed on its arithmetic.
    bool NoDraw() const { return fNoDraw; }
    const TElevationSection& Section() const { return fSection; }
    // The part of the section the window shows.
    const TSectionRect& Shown() const { return fShown; }
    QCheckBox& OmitHatches() const { return *fOmitHatches; }

    // A first size taller than wide, as a section is.
    QSize sizeHint() const override { return {480, 600}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FormResize();
    void placeControls();
    void Button1Click();

    const TProgramData& fProject;
    const TGridTable& fLayerTable;
    bool fNoDraw = false;
    TElevationSection fSection;
    TSectionRect fShown = fSection.Extent;
    QPushButton* fPrint;
    QCheckBox* fOmitHatches;
    QPushButton* fClose;
    TSubWindowWatch* fSubWindow = nullptr; // owned by the view as its child
};
