/*
 * Builds the main window's menu bar and popups and connects their items to the record, edit, page
 * and view operations. The constructor's order matters: the connections need the actions of both
 * the bar and the popups, and the mouse filters need finished popups. The menu-bar action is the
 * hub, since popup items and the toolbar buttons known to toolbarTwin raise its triggered signal
 * instead of calling the operation themselves. The items that show or hide a bar work differently:
 * they share two toggle methods, which read the current state from the View menu's check marks.
 */
#include "menus.h"

#include "command_state.h"
#include "edit_commands.h"
#include "qel.h"
#include "record_commands.h"
#include "set_password.h"
#include "status_bar.h"
#include "toolbar.h"
#include "toolbar_customize.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

// The menu bar owns the new menu. The object name lets findChild reach it under the same name as
// the member.
QMenu *Menu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// Unlike Menu, this attaches the menu to no bar: it stays hidden until code opens it, and the
// owner deletes it as its parent.
QMenu *Popup(QWidget *owner, const char *name)
{
    auto popup = new QMenu(owner);
    popup->setObjectName(QLatin1String(name));
    return popup;
}

// Without a shortcut argument the key sequence is empty and the item has none, as with the items
// of the popups.
QAction *Item(QMenu *menu, const char *name, const QString &caption,
              const QKeySequence &shortcut = {})
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

// A popup item raises its twin's triggered signal, so it runs whatever the twin runs, also
// while the twin itself is switched off.
void Twin(QAction *popupItem, QAction *twin)
{
    // Connects signal to signal on purpose: QAction::trigger() would ignore a twin that
    // setEnabled(false) has switched off.
    QObject::connect(popupItem, &QAction::triggered, twin, &QAction::triggered);
}

// Opens a popup at the mouse pointer when the right button is released over a widget; Shift,
// Ctrl and Alt make no difference. Over its children counts too, also over a disabled one that
// would keep the release to itself; over a background, only the bare background counts.
class RightButtonPopup : public QObject {
public:
    enum class Over { WidgetAndChildren, BareBackground };

    RightButtonPopup(QWidget *widget, QMenu *popup, Over over = Over::WidgetAndChildren)
        : QObject(widget), m_popup(popup), m_over(over)
    {
        widget->installEventFilter(this);
        // A mouse event goes to the innermost widget first, so each direct child needs the filter
        // too. Deeper descendants are not watched themselves.
        if (over == Over::WidgetAndChildren) {
            for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                child->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Catches children added after construction. The children are filtered as well, so the
        // test against parent() keeps their own ChildAdded events from extending the watch to
        // grandchildren.
        if (event->type() == QEvent::ChildAdded && m_over == Over::WidgetAndChildren &&
            watched == parent()) {
            // This event can arrive while the child is still being constructed, so it is used only
            // as a QObject here.
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        // A child window passes on the releases it ignores; they are not the background's.
        if (m_over == Over::BareBackground &&
            static_cast<QWidget *>(watched)->childAt(mouse->position().toPoint()))
            return false;
        // popup() returns at once and takes screen coordinates. Returning true ends the release
        // here, so it does not travel on from a child to the watched parent and open the menu a
        // second time.
        m_popup->popup(mouse->globalPosition().toPoint());
        return true;
    }

private:
    // Not owned by the filter, whose parent is the watched widget; the popups belong to the main
    // window.
    QMenu *m_popup;
    Over m_over;
};

} // namespace

QelMenus::QelMenus(Qel &qel) : QObject(&qel), m_qel(qel)
{
    buildMenuBar();
    buildPopups();
    connectOperations();

    // A scroll area gets its mouse events on the viewport, so the background is watched there. The
    // MDI child windows are children of the viewport too, which is how childAt tells them from the
    // bare background.
    new RightButtonPopup(qel.mdiArea()->viewport(), mnuPop1,
                         RightButtonPopup::Over::BareBackground);
    new RightButtonPopup(qel.Picture2, mnuPop4);
    new RightButtonPopup(qel.StatusBar1, mnuPop4);
    new RightButtonPopup(qel.Toolbar1, mnuPop5);
}

void QelMenus::buildMenuBar()
{
    QMenuBar *bar = m_qel.menuBar();

    mnuFile = Menu(bar, "mnuFile", QStringLiteral("&File"));
    mnuNew = Item(mnuFile, "mnuNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuSave = Item(mnuFile, "mnuSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuPTF = Item(mnuFile, "mnuPTF", QStringLiteral("Save &As"));
    mnuDeleteRecord = Item(mnuFile, "mnuDeleteRecord", QStringLiteral("&Delete Record"));
    mnuFile->addSeparator();
    mnuPrint =
        Item(mnuFile, "mnuPrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPSetup = Item(mnuFile, "mnuPSetup", QStringLiteral("Printer Setup"));
    mnuFile->addSeparator();
    mnuExit = Item(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    mnuEdit = Menu(bar, "mnuEdit", QStringLiteral("&Edit"));
    mnuCut = Item(mnuEdit, "mnuCut", QStringLiteral("C&ut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = Item(mnuEdit, "mnuCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste =
        Item(mnuEdit, "mnuPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuSelectALl = Item(mnuEdit, "mnuSelectALl", QStringLiteral("Select &All"),
                        QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEdit->addSeparator();
    mnuDelete = Item(mnuEdit, "mnuDelete", QStringLiteral("D&elete"));
    mnuDateTime = Item(mnuEdit, "mnuDateTime", QStringLiteral("&Date/Time"));

    mnuView = Menu(bar, "mnuView", QStringLiteral("&View"));
    mnuStatusBar = Item(mnuView, "mnuStatusBar", QStringLiteral("&Status Bar"));
    mnuToolBar = Item(mnuView, "mnuToolBar", QStringLiteral("&Tool Bar"));

    mnuSearch = Menu(bar, "mnuSearch", QStringLiteral("&Search"));
    mnuNextP = Item(mnuSearch, "mnuNextP", QStringLiteral("&Next Page"));
    mnuLastP = Item(mnuSearch, "mnuLastP", QStringLiteral("&Last Page"));
    // Switched off from the start. That stops the menu item itself, but not Toolbar1ButtonClick,
    // which raises the signal directly.
    mnuLastP->setEnabled(false);
    mnuSearch->addSeparator();
    mnuSearchDB = Item(mnuSearch, "mnuSearchDB", QStringLiteral("&Search Database"),
                       QKeySequence(Qt::Key_F3));
    mnuNextR =
        Item(mnuSearch, "mnuNextR", QStringLiteral("Next &Record"), QKeySequence(Qt::Key_F4));
    mnuPrevR = Item(mnuSearch, "mnuPrevR", QStringLiteral("&Previous Record"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F4));

    mnuTools = Menu(bar, "mnuTools", QStringLiteral("&Tools"));
    mnuAddins = Item(mnuTools, "mnuAddins", QStringLiteral("&QEL Add-Ins"),
                     QKeySequence(Qt::SHIFT | Qt::Key_F1));
    mnuBookmarks = Item(mnuTools, "mnuBookmarks", QStringLiteral("Boo&kmarks"),
                        QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnuPasswords = Item(mnuTools, "mnuPasswords", QStringLiteral("&Passwords"),
                        QKeySequence(Qt::SHIFT | Qt::Key_F5));

    mnuHelp = Menu(bar, "mnuHelp", QStringLiteral("&Help"));
    mnuContents =
        Item(mnuHelp, "mnuContents", QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1));
    mnuHelp->addSeparator();
    mnuAbout = Item(mnuHelp, "mnuAbout", QStringLiteral("&About Varrow 2.21"));
    mnuDrovan = Item(mnuHelp, "mnuDrovan", QStringLiteral("About &Drovan"));
}

void QelMenus::buildPopups()
{
    mnuPop1 = Popup(&m_qel, "mnuPop1");
    mnuNew0 = Item(mnuPop1, "mnuNew0", QStringLiteral("&New Record"));
    mnuPop1->addSeparator();
    mnuAddins0 = Item(mnuPop1, "mnuAddins0", QStringLiteral("&Add-Ins"));
    mnuPasswords0 = Item(mnuPop1, "mnuPasswords0", QStringLiteral("&Passwords"));
    mnuPop1->addSeparator();
    mnuVtool1 = Item(mnuPop1, "mnuVtool1", QStringLiteral("&View Toolbar"));
    mnuVStatus1 = Item(mnuPop1, "mnuVStatus1", QStringLiteral("View &Status Bar"));
    mnuPop1->addSeparator();
    mnuExit0 = Item(mnuPop1, "mnuExit0", QStringLiteral("E&xit"));

    // This popup gets no mouse filter in the constructor, so it opens only when other code asks
    // for it.
    mnuPop2 = Popup(&m_qel, "mnuPop2");
    mnuNew1 = Item(mnuPop2, "mnuNew1", QStringLiteral("&New Record"));
    mnuSave1 = Item(mnuPop2, "mnuSave1", QStringLiteral("&Save Record"));
    mnuDel1 = Item(mnuPop2, "mnuDel1", QStringLiteral("&Delete Record"));
    mnuPrint1 = Item(mnuPop2, "mnuPrint1", QStringLiteral("&Print "));
    mnuPop2->addSeparator();
    mnuCut1 = Item(mnuPop2, "mnuCut1", QStringLiteral("C&ut"));
    mnuCopy1 = Item(mnuPop2, "mnuCopy1", QStringLiteral("&Copy"));
    mnuPaste1 = Item(mnuPop2, "mnuPaste1", QStringLiteral("&Paste"));
    mnuSelectAll1 = Item(mnuPop2, "mnuSelectAll1", QStringLiteral("Select &All"));
    mnuPop2->addSeparator();
    mnuSearch1 = Item(mnuPop2, "mnuSearch1", QStringLiteral("&Search Database"));
    mnuPop2->addSeparator();
    mnuAddins1 = Item(mnuPop2, "mnuAddins1", QStringLiteral("&Add-Ins"));
    mnuBook1 = Item(mnuPop2, "mnuBook1", QStringLiteral("&Bookmarks"));
    mnuPass1 = Item(mnuPop2, "mnuPass1", QStringLiteral("&Passwords"));
    mnuPop2->addSeparator();
    mnuExit1 = Item(mnuPop2, "mnuExit1", QStringLiteral("E&xit"));

    mnuPop4 = Popup(&m_qel, "mnuPop4");
    mnuVStatus = Item(mnuPop4, "mnuVStatus", QStringLiteral("View &Status Bar"));

    mnuPop5 = Popup(&m_qel, "mnuPop5");
    mnuCust = Item(mnuPop5, "mnuCust", QStringLiteral("&Customize Toolbar"));
}

void QelMenus::connectOperations()
{
    // records(), editCommands() and state() are called while the menus are being constructed, so
    // Qel must be able to return them by then. store() is asked for only when the password item is
    // used.
    RecordCommands *records = &m_qel.records();
    connect(mnuNew, &QAction::triggered, records, &RecordCommands::NewCase);
    connect(mnuSave, &QAction::triggered, records, &RecordCommands::SaveCase);
    connect(mnuDeleteRecord, &QAction::triggered, records, &RecordCommands::DeleteCase);
    connect(mnuNextR, &QAction::triggered, records, &RecordCommands::NextCase);
    connect(mnuPrevR, &QAction::triggered, records, &RecordCommands::PreviousCase);
    // Closing the window, rather than quitting the application, leaves its closeEvent the chance
    // to refuse.
    connect(mnuExit, &QAction::triggered, &m_qel, &QWidget::close);

    EditCommands *edit = &m_qel.editCommands();
    connect(mnuCut, &QAction::triggered, edit, &EditCommands::CutText);
    connect(mnuCopy, &QAction::triggered, edit, &EditCommands::CopyText);
    connect(mnuPaste, &QAction::triggered, edit, &EditCommands::PasteText);
    connect(mnuSelectALl, &QAction::triggered, edit, &EditCommands::SelectAllText);
    connect(mnuDelete, &QAction::triggered, edit, &EditCommands::DeleteSelectedText);
    connect(mnuDateTime, &QAction::triggered, edit, &EditCommands::InsertDateTime);

    CommandState *state = &m_qel.state();
    connect(mnuNextP, &QAction::triggered, state, &CommandState::NextPage);
    // The "Last Page" item goes back one page: it is connected to PreviousPage, and toolbarTwin
    // gives it to the previous-page button.
    connect(mnuLastP, &QAction::triggered, state, &CommandState::PreviousPage);

    // The popup copies are connected to the toggles directly and not through Twin, because each is
    // checkable and needs the flip from its own click taken back.
    connectViewItem(mnuStatusBar, &QelMenus::ToggleStatusBar);
    connectViewItem(mnuVStatus1, &QelMenus::ToggleStatusBar);
    connectViewItem(mnuVStatus, &QelMenus::ToggleStatusBar);
    connectViewItem(mnuToolBar, &QelMenus::ToggleToolBar);
    connectViewItem(mnuVtool1, &QelMenus::ToggleToolBar);

    connect(mnuCust, &QAction::triggered, this, &QelMenus::CustomizeToolbar);
    // Modal over the main window; the command returns at once and the dialog goes when it closes.
    connect(mnuPasswords, &QAction::triggered, this, [this] {
        auto dialog = new SetPassword(m_qel.store(), &m_qel);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });

    // A popup item forwards to its twin whether or not this method connects the twin to anything.
    // For mnuPrint, for example, whatever is connected to that action also serves mnuPrint1.
    Twin(mnuNew0, mnuNew);
    Twin(mnuAddins0, mnuAddins);
    Twin(mnuPasswords0, mnuPasswords);
    Twin(mnuExit0, mnuExit);
    Twin(mnuNew1, mnuNew);
    Twin(mnuSave1, mnuSave);
    Twin(mnuDel1, mnuDeleteRecord);
    Twin(mnuPrint1, mnuPrint);
    Twin(mnuCut1, mnuCut);
    Twin(mnuCopy1, mnuCopy);
    Twin(mnuPaste1, mnuPaste);
    Twin(mnuSelectAll1, mnuSelectALl);
    Twin(mnuSearch1, mnuSearchDB);
    Twin(mnuAddins1, mnuAddins);
    Twin(mnuBook1, mnuBookmarks);
    Twin(mnuPass1, mnuPasswords);
    Twin(mnuExit1, mnuExit);
}

void QelMenus::connectViewItem(QAction *item, void (QelMenus::*toggle)())
{
    // The items start checked, so the marks are right only if the bars are visible at the start.
    // The connection below uses triggered, which setChecked does not emit, so the toggles can set
    // marks without calling themselves again.
    item->setCheckable(true);
    item->setChecked(true);
    // The toggle decides from the View menu's item and sets every check mark itself, so the
    // flip that the click gave this item is taken back first.
    connect(item, &QAction::triggered, this, [this, item, toggle](bool checked) {
        // Say the status bar shows and mnuStatusBar is clicked: Qt unchecks the item and passes
        // false, this line checks it again, and ToggleStatusBar then reads "shown" and hides the
        // bar. Without this line it would read "hidden" and show a bar that is already there.
        item->setChecked(!checked);
        (this->*toggle)();
    });
}

void QelMenus::ToggleStatusBar()
{
    // Taken before any mark changes, because mnuStatusBar is both the source of the state and one
    // of the items set below.
    const bool show = !mnuStatusBar->isChecked();
    mnuVStatus->setChecked(show);
    mnuVStatus1->setChecked(show);
    mnuStatusBar->setChecked(show);
    m_qel.Picture2->setVisible(show);
}

void QelMenus::ToggleToolBar()
{
    // The check mark decides, not the visibility of Picture1. Code that hides or shows Picture1 by
    // itself would leave the marks wrong, and the next toggle would seem to do nothing.
    if (mnuToolBar->isChecked()) {
        mnuToolBar->setChecked(false);
        mnuVtool1->setChecked(false);
        m_qel.Picture1->hide();
    } else {
        mnuVtool1->setChecked(true);
        mnuToolBar->setChecked(true);
        m_qel.Picture1->show();
    }
}

void QelMenus::CustomizeToolbar()
{
    // exec() blocks until the dialog closes, so a local object is enough here, unlike the password
    // dialog, which must outlive the call that opens it.
    ToolbarCustomize dialog(*m_qel.Toolbar1, &m_qel);
    dialog.exec();
}

// Maps a button number to the menu action with the same operation. The result is null for an
// unknown number, and also for cut, copy and paste, which Toolbar1ButtonClick deals with before it
// asks.
QAction *QelMenus::toolbarTwin(int button) const
{
    switch (button) {
    case Toolbar::NewCaseButton:
        return mnuNew;
    case Toolbar::SaveButton:
        return mnuSave;
    case Toolbar::DeleteButton:
        return mnuDeleteRecord;
    case Toolbar::PrintButton:
        return mnuPrint;
    case Toolbar::PreviousPageButton:
        return mnuLastP;
    case Toolbar::NextPageButton:
        return mnuNextP;
    case Toolbar::PreviousRecordButton:
        return mnuPrevR;
    case Toolbar::SearchButton:
        return mnuSearchDB;
    case Toolbar::NextRecordButton:
        return mnuNextR;
    case Toolbar::AddinsButton:
        return mnuAddins;
    case Toolbar::BookmarksButton:
        return mnuBookmarks;
    case Toolbar::PasswordButton:
        return mnuPasswords;
    case Toolbar::HelpButton:
        return mnuContents;
    default:
        return nullptr;
    }
}

void QelMenus::Toolbar1ButtonClick(int button)
{
    EditCommands &edit = m_qel.editCommands();
    // The three edit buttons call their operation directly and return. Any other number falls
    // through to the lookup: SaveButton gives mnuSave, whose signal runs RecordCommands::SaveCase,
    // while a number without a twin does nothing.
    switch (button) {
    case Toolbar::CutButton:
        edit.CutText();
        return;
    case Toolbar::CopyButton:
        edit.CopyText();
        return;
    case Toolbar::PasteButton:
        edit.PasteText();
        return;
    }
    // Like a popup item, a button raises its menu twin's signal and so runs the twin's operation.
    if (QAction *twin = toolbarTwin(button))
        emit twin->triggered();
}
