#pragma once

#include "ui_frmstart.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The splash window: shown at start for 4000 ms with the start sound. A window of its own, but
// owned by the main window, so a run that ends sooner takes it along.
class frmStart : public QWidget {
    Q_OBJECT
public:
    frmStart(const QString &programFolder, QWidget *owner);
    void Load();

    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::frmStart ui;
    QString m_programFolder;
    QPixmap m_picture;
};
