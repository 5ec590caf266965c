#pragma once

#include <QDialog>
#include <array>

class Qel;
class QCheckBox;
class QFrame;
class QPushButton;

// The choice of the report's sections. "&OK" prints and keeps the dialog open with its ticks;
// only "&Cancel" closes it, and every opening starts with sections 1 and 2 ticked.
class PageSetup : public QDialog {
    Q_OBJECT
public:
    explicit PageSetup(Qel &qel);

    std::array<bool, 8> chosenSections() const;

    std::array<QCheckBox *, 8> Check{};
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
