// The File > Open Example dialog: the installed example projects by title
// and file name; a double click or OK chooses one.
#pragma once

#include "example_projects.h"

#include <QDialog>

class QListWidget;

class TExampleDialog : public QDialog {
    Q_OBJECT

public:
    TExampleDialog(const std::vector<TExampleProject>& examples, QWidget* parent = nullptr);

    // The installed file of the chosen example; empty when none is chosen.
    QString Chosen() const;

private:
    QListWidget* fList;
};
