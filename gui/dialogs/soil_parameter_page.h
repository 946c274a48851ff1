// TSoilParameterPage: the page of the soil parameters dialog for one family
// of soil types: a bold title, the values at the top and at the bottom of
// the layer under their headings, one line per value, "Copy Values From Top
// To Bottom", the notes and "Close".
#pragma once

#include "parameter_field.h"

#include <QWidget>

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class TSoilParameterPage : public QWidget {
    Q_OBJECT

public:
    // `notes` stand under the values, below "Notes:" when `notesHeading`.
    TSoilParameterPage(const std::vector<TSoilField>& fields, const QStringList& notes, bool notesHeading,
                       QWidget* parent = nullptr);
    ~TSoilParameterPage() override;

    void SetTitle(const QString& title);
    virtual void Load(const TGridTable& parameters);
    virtual void Store(TGridTable& parameters);
    // Whether the page's "Close" may close the dialog; tells the user why not.
    virtual bool CloseAllowed() { return true; }
    void CopyTopToBottom();

    QPushButton* CloseButton() const { return fClose; }
    TParameterField& Field(int column);

protected:
    // Puts `widget` between the title and the values.
    void AddAboveValues(QWidget* widget);
    QLabel* Note(int index) const { return fNotes.at(static_cast<std::size_t>(index)); }

private:
    QVBoxLayout* fLayout = nullptr;
    QLabel* fTitle = nullptr;
    std::vector<std::unique_ptr<TParameterField>> fFields;
    std::vector<QLabel*> fNotes;
    QPushButton* fClose = nullptr;
};
