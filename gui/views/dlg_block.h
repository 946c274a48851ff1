// TDlgBlock ("3-D View"): the project as a solid model: the shaft with its
// exclusion zones and bell, the soil layers as translucent boxes with their
// names and depths, the water table with its markers and an axis cross;
// after a run also the capacity results as diagrams beside the shaft. The
// user turns, pans and zooms the model with the mouse and the main window's
// tools. The view reads the project, its soil layer table and the combined
// plots and changes none of them.
#pragma once

#include "view3d_compose.h"
#include "view3d_navigation.h"

#include <QMatrix4x4>
#include <QPointer>
#include <QWidget>

class QPainter;
class TDlgPileDiagrams;
class TglWindow;
class TGraphPlot;
class TGridTable;
class TProgramData;

// What the view draws from: the open project, its soil layer table and the
// ultimate (pltCombine) and ASD/LRFD (pltCombineD) combined plots.
struct TView3DSources {
    const TProgramData& project;
    const TGridTable& layers;
    const TGraphPlot& ultimate;
    const TGraphPlot& factored;
};

class TDlgBlock : public QWidget {
    Q_OBJECT

public:
    explicit TDlgBlock(const TView3DSources& sources, QWidget* parent = nullptr);
    ~TDlgBlock() override;

    TglWindow* gl;
    TView3DOptions Options;
    TPileDiagramOptions Diagrams;
    TMouseNavigator Mouse; // MouseOption, ZoomWindowBoxEnabled
    TViewState View;

    // Repaints from the compiled lists.
    void RedrawFigure();
    // Rebuilds the projection, the fit and the lists on the next paint.
    void RedrawComplete();

    // Display option toggles.
    void ShowShaftOption();
    void ShowWaterLevelOption();
    void ShowSoilLayersOption();
    void ShowSoilLayerLabelsOption();
    void ShowSoilLayerDepthLabelsOption();
    void ShowLocalAxesOption();

    // The mouse tools: `option` as MouseOption; the zoom box follows the
    // "Zoom Window" tool.
    void SetMouseOption(int option, bool zoomWindowDown);
    void Zooming(double factor);
    void RestartViewButtonClick();

    // Opens the "Combined Plots" dialog, creating it when it does not exist.
    void UltimateEffectsWindow();
    bool UltimateEffectsExists() const;
    TDlgPileDiagrams* UltimateEffectsDialog() const;

    // The scene box, computed on the first showing.
    const TSceneBox& SceneBox() const { return fBox; }

    // The window opens with 891 x 542 client pixels.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GetMaxDims();
    void glRender();
    void glSetupRC();
    void DrawFigure();
    void DrawText(QPainter& painter);
    void toggle(bool& option);
    void GLMouseDown(QMouseEvent* event);
    void GLMouseMove(QMouseEvent* event);
    void GLMouseUp(QMouseEvent* event);

    TView3DSources fSources;
    TSceneBox fBox;
    bool fExtentsComputed = false;
    QMatrix4x4 fProjection;
    QMatrix4x4 fModelView; // of the last frame, for the mouse arithmetic
    std::vector<TSceneLabel> fLabels;
    QPointer<TDlgPileDiagrams> fDiagramsDialog;
};
