#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The splash window: shown at start for 4000 ms with the start sound.
class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(const QString &programFolder);
    void Load();

    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_programFolder;
    QPixmap m_picture;
};
