#pragma once

#include "pair_list_file.h"
#include "ui_bookmarks.h"

#include <QTimer>
#include <QWidget>

class QMdiSubWindow;
class Qel;

// Bookmarks to cases by the defendant's last name: a tool window in front of the case pages.
// Its list is read from its file when it opens and written back when it closes.
class Bookmarks : public QWidget {
    Q_OBJECT
public:
    explicit Bookmarks(Qel &qel);

    QMdiSubWindow *subWindow() const { return m_subWindow; }
    // Shows the window and brings it to the front.
    void showWindow();

    void AssignBookmark();
    void DeleteBookmark();
    void GoToBookmark();

    Ui::Bookmarks ui;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LoadBookmarkList();
    void SaveBookmarkList();
    void Timer1Timer();
    void setBookmarkCommandsEnabled(bool enabled);
    int selectedIndex() const;

    Qel &qel;
    PairListFile m_listFile;
    QMdiSubWindow *m_subWindow = nullptr;
};

// Connects the bookmarks window to the main window's commands.
void ConnectBookmarks(Qel &qel);
