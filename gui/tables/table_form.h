// TTableForm: the editor window of a grid table: a grid with the column
// headings in fixed rows and the row group numbers in the first column,
// the row buttons under it, then the table's comments and help picture.
//
// The text typed into a cell is checked and taken into the table when
// another cell is selected, when the grid loses the focus, before a row
// button acts and when the window is asked to close; a refused text keeps
// the cell selected and the window open, and the table keeps its value.
#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class TCellDelegate;
class TGridTable;

class TTableForm : public QDialog {
    Q_OBJECT

public:
    // The editor of `table`, embedded in the table's FormParent when it has
    // one (borderless, at the parent's top left corner). Raises the table's
    // row count to its minimum.
    explicit TTableForm(TGridTable& table, QWidget* parent = nullptr);
    ~TTableForm() override;

    // Lays the grid out again from the table: headings, rows, sizes.
    void Rebuild();
    // Takes the current cell's text into the table; shows the refusal and
    // returns false when it is refused.
    bool CommitCurrentCell();
    // The current cell holds a text that the table would refuse.
    bool HoldsRefusedEntry();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void createControls();
    void fillHeadings(int headingLines);
    void fillRow(int row);
    void fillCell(int row, int gridColumn);
    void sizeColumns();
    void sizeGrid();
    void updateButtons();

    void currentCellChanged(int row, int gridColumn, int previousRow, int previousColumn);
    bool commitCell(int row, int gridColumn);
    void showRefusal(const QString& message);
    void moveToNextCell();
    void focusChanged(QWidget* old, QWidget* now);
    void addRowGroup();
    int rowForGroupCommand();
    void insertRowGroup();
    void deleteRowGroup();
    void openSubTable(int column, int row);
    int tableColumnOf(int gridColumn) const;

    TGridTable& fTable;
    std::vector<int> fShownColumns; // table column of grid column 1, 2, ...
    QTableWidget* fGrid;
    TCellDelegate* fDelegate;
    QPushButton* fAddButton;
    QPushButton* fInsertButton;
    QPushButton* fDeleteButton;
    QLabel* fComments;
    QLabel* fPicture;
    QMetaObject::Connection fFocusConnection;
    bool fHoldCommits = false; // while the grid is laid out or a refused cell reselected
    bool fShowingMessage = false;
};
