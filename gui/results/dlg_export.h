// TDlgExport ("Export to Excel"): the modal dialog that picks which of the
// available graphs go into a spreadsheet workbook and writes it. It knows
// the graphs and, each time it opens, which of them are available; asking
// for the file name and opening the written workbook are handed to it, so
// that it depends on no main window and no test opens anything.
#pragma once

#include <QDialog>

#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
class TGraphPlot;
class TPlotModels;

class TDlgExport : public QDialog {
    Q_OBJECT

public:
    struct TServices {
        // The workbook file the user names; empty when cancelled.
        std::function<QString(QWidget* parent)> AskWorkbookFile;
        // Offers the written workbook to the desktop's spreadsheet program.
        std::function<void(const QString& file)> OpenWorkbook;
    };

    TDlgExport(const TPlotModels& plots, TServices services, QWidget* parent = nullptr);

    // Lists, in export order, the graphs whose Graphics menu item is
    // enabled (`available[i]` for ExportOrder()[i]) and that hold a point to
    // chart. Every listed graph is checked.
    void FormActivate(std::span<const bool> available);

    void SelectAllClick();
    void UnselectAllClick();
    // Asks for the file, writes the checked graphs into it, offers it for
    // opening and says where it went (or why it was not written).
    void GenerateExcelFileClick();

    QListWidget* CheckListBoxPlots;
    QCheckBox* AddMarkers;
    QPushButton* SelectAll;
    QPushButton* UnselectAll;
    QPushButton* GenerateExcelFile;
    QPushButton* CloseWindow;

    int nplotst = 0;          // number of listed graphs
    std::vector<int> indices; // the export row (from 0) of each list row
    bool more255 = false;     // a graph had more curves than its chart shows

private:
    void setAllChecked(bool checked);
    const TGraphPlot& listedGraph(int row) const;
    void updateGenerateButton();

    const TPlotModels& fPlots;
    TServices fServices;
};
