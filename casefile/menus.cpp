#include "menus.h"

#include "qel.h"

#include <QMenu>
#include <QMenuBar>

QelMenus::QelMenus(Qel &qel) : QObject(&qel), m_qel(qel)
{
    mnuPop2 = new QMenu(&qel);
}

void QelMenus::ToggleStatusBar() {}

void QelMenus::ToggleToolBar() {}
