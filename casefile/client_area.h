#pragma once

#include <QMdiArea>
#include <QPixmap>

// The main window's client area: dark grey under the background picture.
class ClientArea : public QMdiArea {
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
