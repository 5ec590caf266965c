/*
 * Keeps a list of bookmarked defendants and moves the case cursor to the one chosen. List1 holds
 * the names shown and List2, at the same row, the last name used as search key, so entries are
 * added to and removed from both together. The constructor reads the pairs from the file, and
 * closeEvent writes them back. A timer keeps the window in front of the pages and turns off the
 * commands that need an entry while the list is empty.
 */
#include "bookmarks.h"

#include "case_cursor.h"
#include "case_schema.h"
#include "command_state.h"
#include "dialog_buttons.h"
#include "list_focus.h"
#include "menus.h"
#include "message_box.h"
#include "page1.h"
#include "pair_list_rows.h"
#include "qel.h"
#include "tool_window.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

const QString BlankRecordText = QStringLiteral("Can't assign bookmark to blank record");
const QString DeleteQuestion = QStringLiteral("Delete Bookmark ");
const QString NotFoundQuestion = QStringLiteral("Record not found. Delete inactive bookmark?");
const QString NotFoundTitle = QStringLiteral("Error");

constexpr int WindowTop = 100;
constexpr int WindowLeft = 4500;
// Width and height are in twips: 4770 by 4995 becomes 318 by 333 pixels.
constexpr int WindowWidth = 4770;
constexpr int WindowHeight = 4995;
constexpr int TimerInterval = 20;

} // namespace

Bookmarks::Bookmarks(Qel &qel) : qel(qel), m_listFile(BookmarkListFile(qel.programFolder()))
{
    ui.setupUi(this);
    PressFocusedButtonOnEnter(this);
    ShowFocusWithoutSelection(ui.List1);
    // The frame must exist before LoadBookmarkList(), which places it.
    m_subWindow = qel.mdiArea()->addSubWindow(this, ToolWindowFlags);
    m_subWindow->setSystemMenu(nullptr);
    m_subWindow->setFixedSize(twips(WindowWidth), twips(WindowHeight));
    LoadBookmarkList();
    ui.Command1->setFocus();

    connect(ui.Command1, &QPushButton::clicked, this, &Bookmarks::AssignBookmark);
    connect(ui.Command2, &QPushButton::clicked, this, &Bookmarks::DeleteBookmark);
    connect(ui.Command3, &QPushButton::clicked, this, &Bookmarks::GoToBookmark);
    // Closing the frame closes this widget too, so the button and the main window's closing both
    // reach closeEvent and save the list.
    connect(ui.Command4, &QPushButton::clicked, m_subWindow, &QMdiSubWindow::close);
    connect(&qel, &Qel::closing, m_subWindow, &QMdiSubWindow::close);

    Timer1.setInterval(TimerInterval);
    connect(&Timer1, &QTimer::timeout, this, &Bookmarks::Timer1Timer);
    Timer1.start();
}

void Bookmarks::showWindow()
{
    m_subWindow->show();
    m_subWindow->raise();
}

void Bookmarks::LoadBookmarkList()
{
    PlaceToolWindow(m_subWindow, WindowTop, WindowLeft);
    LoadRows(m_listFile, ui.List1, ui.List2);
}

void Bookmarks::SaveBookmarkList()
{
    // The window closes whatever the save gives; a save that fails says so itself.
    SaveRows(m_listFile, ui.List1, ui.List2);
}

void Bookmarks::closeEvent(QCloseEvent *event)
{
    SaveBookmarkList();
    event->accept();
}

// The window's outer size is given; the list takes the height inside the frame.
void Bookmarks::resizeEvent(QResizeEvent *event)
{
    ui.List1->resize(ui.List1->width(), height());
    QWidget::resizeEvent(event);
}

void Bookmarks::Timer1Timer()
{
    KeepInFrontOfPages(qel, m_subWindow);
    // Only switches the commands off; AssignBookmark switches them on again with the first new
    // entry.
    if (ui.List1->count() == 0)
        setBookmarkCommandsEnabled(false);
}

void Bookmarks::setBookmarkCommandsEnabled(bool enabled)
{
    ui.Command2->setEnabled(enabled);
    ui.Command3->setEnabled(enabled);
}

// The selected row, or -1 when nothing is selected; callers must test for it before they use the
// row.
int Bookmarks::selectedIndex() const
{
    const QModelIndexList rows = ui.List1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void Bookmarks::AssignBookmark()
{
    const Ui::Page1 &page = qel.page1()->ui;
    const QString first = page.txtFirst->text();
    const QString middle = page.txtMI->text();
    const QString last = page.txtLast->text();
    // One filled name box is enough for the record to count as not blank.
    if (first.isEmpty() && middle.isEmpty() && last.isEmpty()) {
        MsgBox(BlankRecordText);
        return;
    }
    ui.List1->addItem(qel.page1()->defendantName());
    ui.List2->addItem(last);
    setBookmarkCommandsEnabled(true);
}

void Bookmarks::DeleteBookmark()
{
    const int index = selectedIndex();
    const QString shown = index < 0 ? QString() : ui.List1->item(index)->text();
    // With nothing selected the question carries no name, and even a Yes removes nothing, so
    // takeItem is not reached with -1.
    if (MsgBox(DeleteQuestion + shown, MsgBoxStyle::YesNo) != MsgBoxAnswer::Yes || index < 0)
        return;
    // takeItem hands the item over to the caller, hence the delete. The same index goes from both
    // lists, or later names would lead to the wrong keys.
    delete ui.List2->takeItem(index);
    delete ui.List1->takeItem(index);
    ui.List1->setCurrentRow(-1);
}

void Bookmarks::GoToBookmark()
{
    const int index = selectedIndex();
    // Both sides of the comparison are in upper case, so a stored "Smith" finds "SMITH".
    const QString key = index < 0 ? QString() : ui.List2->item(index)->text().toUpper();

    CaseCursor &cursor = qel.cursor();
    // Must come before the comparison below, which reads the last name from the page as the first
    // position's.
    cursor.walk(CaseCursor::Step::First);
    // The first position is compared as it shows, also when there is no case at all; the rest
    // is read straight from the file and the cursor put on the match once.
    const int place = qel.page1()->ui.txtLast->text().toUpper() == key
                          ? 0
                          : cursor.firstCaseWhereUpper(DefendantTable, QStringLiteral("Last"), key);
    if (place >= 0) {
        cursor.moveToCase(place);
        qel.state().CurrentPage = Page1::Index;
        qel.page1()->showPage();
        return;
    }
    // Places count from 0, so count() is one past the last case: with 5 cases the cursor goes to
    // 5, and no case is left looking like the match.
    cursor.moveToCase(cursor.count());
    // After a Yes here DeleteBookmark asks its own question, so the entry goes only after a second
    // Yes.
    if (MsgBox(NotFoundQuestion, MsgBoxStyle::YesNo | MsgBoxStyle::Question, NotFoundTitle) ==
        MsgBoxAnswer::Yes)
        DeleteBookmark();
}

// The lambda owns the pointer and keeps it from one trigger to the next. QPointer turns null once
// the window is deleted, so an open window is only raised, while a closed one is replaced by a new
// window that reads the file again.
void ConnectBookmarks(Qel &qel)
{
    QObject::connect(qel.menus().mnuBookmarks, &QAction::triggered, &qel,
                     [&qel, window = QPointer<Bookmarks>()]() mutable {
                         // A closed window is gone; the next showing loads a new one.
                         if (!window || window->isHidden())
                             window = new Bookmarks(qel);
                         window->showWindow();
                     });
}
