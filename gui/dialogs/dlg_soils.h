// TDlgSoils: the soil parameters dialog, "Data for Layer n". It edits the
// parameter table of one layer, the values at the top and at the bottom of
// the layer that the capacity methods of its soil type need, on the page of
// the layer's type (the pages of the other types are not shown). Opened
// modally from the layer's "Edit Layer" button, which sets LayerNumber and
// LayerType before showing it; it writes the table and marks the project
// changed when it closes.
#pragma once

#include "modal_data_dialog.h"

#include <array>

class QTabWidget;
class TGridTable;
class TProjectTables;
class TSandParameterPage;
class TSoilParameterPage;

class TDlgSoils : public TModalDataDialog {
    Q_OBJECT

public:
    TDlgSoils(TProgramData& project, TProjectTables& tables, TDataChangedCallback setDataChanged,
              QWidget* parent = nullptr);

    int LayerNumber = 1; // from 1
    int LayerType = 1;   // soil type code 1..9

    // The page of the layer's type.
    TSoilParameterPage& Page() const;
    TSandParameterPage& SandPage() const;
    QTabWidget& Pages() const { return *fPages; }

protected:
    void Load() override;
    void Store() override;

private:
    enum PageIndex { kSandPage, kClayPage, kRockPage, kDecomposedRockPage, kWeakRockPage, kGravelPage, kPageCount };

    void addPage(PageIndex index, TSoilParameterPage* page, const QString& tab);
    void closeFromPage();
    PageIndex pageOfType() const;
    QString titleOfType() const;
    TGridTable* layerParameters() const;

    TProjectTables& fTables;
    QTabWidget* fPages = nullptr;
    std::array<TSoilParameterPage*, kPageCount> fPageOf{};
};
