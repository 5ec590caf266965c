#pragma once

#include "ui_toolbarcustomize.h"

#include <QDialog>

class Toolbar;

// The toolbar's own customise dialog: the buttons in their order, each shown or hidden; changes
// take effect at once and last for the run.
class ToolbarCustomize : public QDialog {
    Q_OBJECT
public:
    explicit ToolbarCustomize(Toolbar &toolbar, QWidget *parent = nullptr);

private:
    void moveCurrent(int step);
    void applyOrder();

    Ui::ToolbarCustomize ui;
    Toolbar &m_toolbar;
};
