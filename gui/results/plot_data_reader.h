// TPlotDataReader: reads the plot data file that the engine writes during a
// run into the graphs of the results. The file is one stream of
// blank-separated numbers: one block per reported shaft case (resistance
// against depth and the load-settlement rows of each bound), the design
// charts when the project asks for them, then the t-z and Q-w curves and
// the load distribution appended from the engine's curve files.
#pragma once

#include "plot_models.h"
#include "word_reader.h"

class TProgramData;

// The label of a soil type in the soil layer band of the depth graphs
// (" SAND ", " CLAY ", ...); empty for a code outside 1..9.
QString SoilBandLabel(int code);

class TPlotDataReader {
public:
    // Empties the graphs and fills them from `plotFile`, naming curves and
    // titles after the project; stores the file's bound-curve indicator in
    // the project's ID2 and sets the graphs' showtzcurves and
    // showloadcurves when those sections are present. Throws EInputError
    // (the file cannot be read, ends too early, holds a word that is not
    // the expected number, or counts that no run writes); the graphs then
    // keep what was read before.
    static void Read(const QString& plotFile, TProgramData& project, TPlotModels& plots);

private:
    using Id = TPlotModels::Id;

    TPlotDataReader(const QString& plotFile, TProgramData& project, TPlotModels& plots);

    void prepareDepthPlots();
    void readHead();
    void sizeCasePlots();
    void nameFactoredAxes();
    void readCaseBlocks();
    void readDepthRecord(int i, int j);
    void dropFirstComputationDepth();
    void repeatPreviousPoint(int i, int j);
    void readLoadSettlement(Id plot, int i);
    void readDesignCharts();
    void ReadPltChart(TGraphPlot& pltChart, int ntop, int ndata, int ntry, int n);
    void nameCaseCurves();
    void copyFirstCases();
    void AddLayersGraphPlot(TGraphPlot& plt);
    void readCurveSections();
    void readTzCurves(TGraphPlot& plot);
    void readQwCurves();
    void readLoadDistribution();
    void skipRestOfLine();

    TGraphPlot& plot(Id id) { return fPlots[id]; }
    bool elevations() const;
    double depthValue(double depth) const;
    QString lengthUnit() const;
    QString topLoadName(const TLine& line) const;

    void checkPointCount(long long curves, long long points, qint64 bytesPerPoint) const;

    TWordReader fReader;
    TProgramData& fProject;
    TPlotModels& fPlots;
    qint64 fFileBytes = 0;
    int NCURVES = 0;
    int NPTS = 0;
};
