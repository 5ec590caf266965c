#pragma once

#include <QWidget>

// StatusBar1: the clock and the Caps, Num, Insert and Scroll states, in six panels.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);
};
