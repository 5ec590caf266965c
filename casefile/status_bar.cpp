#include "status_bar.h"

StatusBar::StatusBar(QWidget *parent) : QWidget(parent) {}
