#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// StatusBar1: the clock and the Caps, Num, Insert and Scroll states, in six panels.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Panels count from 1, left to right; a state panel that is off shows dimmed (disabled).
    const QLabel *panel(int number) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    QLabel *m_panels[6];
    QTimer m_timer;
    bool m_insert = false;
    const QEvent *m_insertPress = nullptr;
};
