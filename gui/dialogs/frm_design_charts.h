// TfrmDesignCharts: "ASD/LRFD Design Charts": whether design charts of
// capacity against depth are computed, the range of shaft lengths and the
// diameter increment they cover, and the top settlements (one to ten) for
// which they are drawn.
#pragma once

#include "length_variation_dialog.h"

class QTableWidget;

class TfrmDesignCharts : public TLengthVariationDialog {
    Q_OBJECT

public:
    TfrmDesignCharts(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);

    TDataEdit* NumberOfPoints = nullptr;
    QTableWidget* Settlements = nullptr;
    // The settlement entry of grid row `row` (from 0).
    TDataEdit* Settlement(int row) const;
    // The rows of the grid that are shown.
    int SettlementRows() const;

protected:
    void Load() override;
    void Store() override;

private:
    QWidget* definedSettlements();
    void showSettlementRows(int rows);
    void NumberOfPointsChange();
    void stepNumberOfPoints(int step);
    int numberOfPoints() const;
};
