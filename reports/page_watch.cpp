#include "page_watch.h"

#include "qel.h"

#include <QEvent>
#include <QMdiArea>

namespace {

// Watches the client area for new windows; a page is still being built when its window
// arrives, so the check waits for the event loop.
class PageWatch : public QObject {
public:
    PageWatch(Qel &qel, int index, std::function<void()> then)
        : QObject(&qel), m_qel(qel), m_index(index), m_then(std::move(then))
    {
        qel.mdiArea()->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            QMetaObject::invokeMethod(this, &PageWatch::check, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void check()
    {
        if (!m_then || !m_qel.pageExists(m_index))
            return;
        std::exchange(m_then, nullptr)();
        deleteLater();
    }

    Qel &m_qel;
    int m_index;
    std::function<void()> m_then;
};

} // namespace

void WhenPageExists(Qel &qel, int index, std::function<void()> then)
{
    if (qel.pageExists(index))
        then();
    else
        new PageWatch(qel, index, std::move(then));
}
