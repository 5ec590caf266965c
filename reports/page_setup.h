#pragma once

#include "ui_pagesetup.h"

#include <QDialog>
#include <array>

class Qel;

// The choice of the report's sections. "&OK" prints and keeps the dialog open with its ticks;
// only "&Cancel" closes it, and every opening starts with sections 1 and 2 ticked.
class PageSetup : public QDialog {
    Q_OBJECT
public:
    explicit PageSetup(Qel &qel);

    // Check1 to Check8, in the order of the sections they choose.
    std::array<QCheckBox *, 8> sectionBoxes() const;
    std::array<bool, 8> chosenSections() const;

    // The controls under the caption strip.
    Ui::PageSetup ui;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
