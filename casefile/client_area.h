#pragma once

#include <QMdiArea>
#include <QPixmap>

// The main window's client area: dark grey under the background picture.
class ClientArea : public QMdiArea {
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);

signals:
    // A child window was hidden or closed; Qt may then leave no window active.
    void subWindowHidden();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPixmap m_picture;
};
