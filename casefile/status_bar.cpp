/*
 * Shows the time and the keyboard states in a row of labels. A 250 ms timer and an event filter on
 * the whole application both lead to refresh(), which rewrites the clock and enables or disables
 * the state labels. Caps, Num and Scroll are read from the X server each time, while Insert is a
 * flag kept here and flipped by the filter.
 */
#include "status_bar.h"

#include "dimmed_text.h"
#include "time_text.h"
#include "twips.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QTime>

#include <X11/XKBlib.h>
// Xlib's event names would shadow Qt's.
#undef KeyPress
#undef KeyRelease

namespace {

// The order is both left to right and the index into m_panels, texts and widths, so all of them
// must change together.
enum Panel { Clock, Caps, Num, Ins, Scrl, Picture };

// The lights of the X server's keyboard; off where the program runs without one.
bool KeyboardLight(const char *name)
{
    const auto x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    Bool on = False;
    // A keyboard without an indicator of this name makes the call fail, which counts as off.
    return XkbGetNamedIndicator(display, XInternAtom(display, name, False), nullptr, &on, nullptr,
                                nullptr) &&
           on;
}

} // namespace

StatusBar::StatusBar(QWidget *parent) : QWidget(parent)
{
    auto layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(twips(30));
    const QString texts[] = {QString(),
                             QStringLiteral("CAPS"),
                             QStringLiteral("NUM"),
                             QStringLiteral("INS"),
                             QStringLiteral("SCRL"),
                             QString()};
    const int widths[] = {1000, 700, 700, 700, 700, 600};
    for (int index = Clock; index <= Picture; ++index) {
        m_panels[index] = new QLabel(texts[index], this);
        m_panels[index]->setFixedWidth(twips(widths[index]));
        if (index != Picture)
            m_panels[index]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        DimLegibly(m_panels[index]);
        layout->addWidget(m_panels[index]);
    }
    layout->addStretch();
    m_panels[Picture]->setPixmap(QPixmap(QStringLiteral(":/images/panel.png")));

    // Installed on the application, the filter sees key presses whichever widget has the focus;
    // the timer catches lock changes made while another program has it.
    qApp->installEventFilter(this);
    connect(&m_timer, &QTimer::timeout, this, &StatusBar::refresh);
    m_timer.start(250);
    refresh();
}

const QLabel *StatusBar::panel(int number) const
{
    // Callers count from 1 and the array from 0: panel(1) is the clock, while 0 and 7 give null.
    return number >= 1 && number <= 6 ? m_panels[number - 1] : nullptr;
}

void StatusBar::refresh()
{
    QLabel *clock = m_panels[Clock];
    const QString time = TimeText(QLocale::system(), QTime::currentTime());
    if (clock->text() != time) {
        clock->setText(time);
        // At least 66 pixels (1000 / 15), and wider when the locale's time text needs it.
        clock->setFixedWidth(qMax(twips(1000), clock->sizeHint().width()));
    }
    m_panels[Caps]->setEnabled(KeyboardLight("Caps Lock"));
    m_panels[Num]->setEnabled(KeyboardLight("Num Lock"));
    m_panels[Ins]->setEnabled(m_insert);
    m_panels[Scrl]->setEnabled(KeyboardLight("Scroll Lock"));
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // One press visits its window and then each widget up the parent chain: it counts once.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert && event != m_insertPress) {
            m_insertPress = event;
            m_insert = !m_insert;
        }
        refresh();
    } else if (event->type() == QEvent::KeyRelease) {
        // Forgets the press, so a later event that happens to be created at the same address still
        // counts as a new one.
        m_insertPress = nullptr;
        refresh();
    }
    // The base class filters nothing out, so the keys still reach their widgets.
    return QWidget::eventFilter(watched, event);
}
