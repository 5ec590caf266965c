#include "splash.h"

#include "program_sound.h"
#include "twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

frmStart::frmStart(const QString &programFolder, QWidget *owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), m_programFolder(programFolder),
      m_picture(QStringLiteral(":/images/splash.png"))
{
    ui.setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Nothing on the splash takes keys: the keyboard stays with the main window, also when the
    // window manager passes the focus on after the focused page is hidden.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    move(QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(twips(1140), twips(1515)));
    Timer1.setInterval(4000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &QWidget::close);
}

void frmStart::Load()
{
    Timer1.start();
    show();
    PlayProgramSound(m_programFolder, QStringLiteral("tech.wav"));
}

void frmStart::paintEvent(QPaintEvent *)
{
    // No caption, but the fixed border of a dialog around the picture.
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 2;
    frame.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}
