#pragma once

#include <QList>
#include <QWidget>
#include <initializer_list>

class DataControl;
class Qel;
class QMdiSubWindow;

// What the six case pages share: a child window of Qel with a fixed frame and no buttons,
// created hidden when first touched, placed over the client area as it is at that moment,
// and the record popup on its own background.
class CasePage : public QWidget {
    Q_OBJECT
public:
    // Each page's class names its index, 0 for Page1 to 5 for Page6.
    static constexpr int PageCount = 6;

    CasePage(Qel &qel, int index, const QString &caption);

    QMdiSubWindow *subWindow() const { return m_subWindow; }
    QString caption() const;
    void setCaption(const QString &caption);
    // Makes the page visible and brings it to the front.
    void showPage();
    void hidePage();

protected:
    // The two halves of a page's load; each page runs them in its own order.
    void openDataControls(std::initializer_list<DataControl *> controls);
    void placeInClientArea();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    Qel &qel;

private:
    QList<QWidget *> accessKeyTargets(const QKeyCombination &keys) const;
    void runAccessKey(const QList<QWidget *> &targets);

    QMdiSubWindow *m_subWindow = nullptr;
};
