#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeySequence;
class QMenuBar;

// Text boxes claim Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+A for themselves. Installed on the
// application, this declines such a claim inside the menu bar's window for every key
// combination that an enabled item of the menu bar carries, so that the menu command runs.
class ShortcutOverrideFilter : public QObject {
    Q_OBJECT
public:
    ShortcutOverrideFilter(QMenuBar *menuBar, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool carries(const QList<QAction *> &items, const QKeySequence &keys);

    QMenuBar *m_menuBar;
};
