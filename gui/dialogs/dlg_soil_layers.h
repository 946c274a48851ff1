// TDlgSoilLayers: the soil layer dialog, "Soil Layers". It edits the layer
// table of the project, one row per layer from the ground surface down:
// the soil type, the depth of the layer's bottom, the optional limits of
// unit side friction and unit end bearing and, in LRFD projects, the two
// resistance factors of the layer. Each layer's "Edit Layer" button opens
// the soil parameters dialog of that layer; "Add Layer", "Insert Layer" and
// "Delete Layer" change the profile, which holds at most 40 layers.
//
// A change of soil type goes into the layer table at once (the layer gets a
// parameter table of the new type, see ChangeLayerSoilType); the depths,
// limits and factors are the dialog's working copy until it writes them back.
#pragma once

#include "data_dialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class TDataEdit;
class TGridTable;
class TProjectTables;

class TDlgSoilLayers : public TDataDialog {
    Q_OBJECT

public:
    TDlgSoilLayers(TProgramData& project, TProjectTables& tables, TDataChangedCallback setDataChanged,
                   QWidget* parent = nullptr);

    // The layer (from 0) that Insert and Delete act on: the one last touched,
    // kept within the profile.
    int FocusLayer() const { return fFocusLayer; }
    void SetFocusLayer(int layer);

    // The layer commands of the three buttons.
    void ButtonAddClick();
    void ButtonInsClick();
    void ButtonDelClick();
    // Opens the soil parameters dialog of `layer` (from 0), modally.
    void ButtonClick(int layer);
    // The user picks soil type `soilType` for `layer` (from 0).
    void ComboChange(int layer, int soilType);

    QTableWidget& LayerGrid() const { return *fLayerGrid; }

protected:
    void Load() override;
    void Store() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLayout();
    void setUpColumns();
    void fitWindow();
    void loadLayer(int layer);
    void createLayerControls(int layer);
    QComboBox* soilTypeList(int layer) const;
    TDataEdit* entry(int layer, int column) const;
    void ShowButtons();
    int layerCount() const;
    bool lrfd() const;
    // Takes the working copy into the layer table before a layer command;
    // false while an entry holds an invalid value.
    bool takeWorkingCopy();
    void finishLayerCommand();

    TProjectTables& fTables;
    TGridTable& D;
    QTableWidget* fLayerGrid = nullptr;
    QPushButton* fAddLayer = nullptr;
    QPushButton* fInsertLayer = nullptr;
    QPushButton* fDeleteLayer = nullptr;
    QCheckBox* CheckBoxDel = nullptr;
    int fFocusLayer = 0;
};
