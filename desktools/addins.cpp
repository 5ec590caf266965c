#include "addins.h"

#include "command_state.h"
#include "dialog_buttons.h"
#include "edit_addins.h"
#include "list_focus.h"
#include "menus.h"
#include "message_box.h"
#include "pair_list_rows.h"
#include "qel.h"
#include "tool_window.h"
#include "twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>

namespace {

const QString SwitchToFailed =
    QStringLiteral("Error Running Application, Please Check Path And File Name");
const QString DoubleClickFailed =
    QStringLiteral("Error Running Application, please check file and pathnames");
const QString ErrorTitle = QStringLiteral("Error");
constexpr int PlaceTop = 100;
constexpr int PlaceLeft = 5000;

} // namespace

Addins::Addins(Qel &qel) : m_qel(qel), m_listFile(AddInListFile(qel.programFolder()))
{
    ui.setupUi(this);
    ShowFocusWithoutSelection(ui.List1);
    ui.List1->viewport()->installEventFilter(this);
    PressFocusedButtonOnEnter(this);
    connect(ui.List1, &QListWidget::itemSelectionChanged, this, &Addins::List1_Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Addins::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Addins::RemoveAddIn);
    connect(ui.Command3, &QPushButton::clicked, this, &Addins::LaunchAddIn);
    connect(ui.Command4, &QPushButton::clicked, this, &Addins::closeWindow);
    connect(ui.Command5, &QPushButton::clicked, this, &Addins::Command5_Click);

    m_subWindow = qel.mdiArea()->addSubWindow(this, ToolWindowFlags);
    m_subWindow->setSystemMenu(nullptr);
    m_subWindow->setFixedSize(twips(4365), twips(3990));
    m_subWindow->hide();
    LoadAddInList();

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &Addins::Timer1_Timer);
    Timer1.start();
}

void Addins::showWindow()
{
    m_subWindow->show();
    m_subWindow->raise();
    m_qel.mdiArea()->setActiveSubWindow(m_subWindow);
    ui.List1->setFocus();
}

int Addins::selectedIndex() const
{
    const QModelIndexList selected = ui.List1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void Addins::LoadAddInList()
{
    PlaceToolWindow(m_subWindow, PlaceTop, PlaceLeft);
    LoadRows(m_listFile, ui.List1, ui.List2);
}

void Addins::SaveAddInList()
{
    SaveRows(m_listFile, ui.List1, ui.List2);
}

void Addins::closeWindow()
{
    m_subWindow->close();
}

// Every way of closing, the title bar's close button too, ends here through the frame.
void Addins::closeEvent(QCloseEvent *event)
{
    Timer1.stop();
    SaveAddInList();
    event->accept();
}

// "&Close" is the window's cancel button: Esc anywhere in the window presses it.
void Addins::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        closeWindow();
    else
        QWidget::keyPressEvent(event);
}

// The window's outer size is given; the list takes the height inside the frame.
void Addins::resizeEvent(QResizeEvent *event)
{
    ui.List1->resize(ui.List1->width(), height());
    QWidget::resizeEvent(event);
}

// A double-click anywhere in the list, its empty part too, starts the selected entry.
bool Addins::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.List1->viewport() && event->type() == QEvent::MouseButtonDblClick)
        List1_DblClick();
    return QWidget::eventFilter(watched, event);
}

void Addins::Timer1_Timer()
{
    // While the editor is open, the window order is left alone.
    if (!m_editor)
        KeepInFrontOfPages(m_qel, m_subWindow);
    if (ui.List1->count() == 0)
        setEntryCommandsEnabled(false);
}

void Addins::setEntryCommandsEnabled(bool enabled)
{
    ui.Command2->setEnabled(enabled);
    ui.Command3->setEnabled(enabled);
    ui.Command5->setEnabled(enabled);
}

void Addins::List1_Click()
{
    if (ui.List1->count() > 0)
        setEntryCommandsEnabled(true);
}

void Addins::Command1_Click()
{
    m_qel.state().SharedChoice = -1;
    showEditor();
}

void Addins::Command5_Click()
{
    m_qel.state().SharedChoice = selectedIndex();
    showEditor();
}

void Addins::showEditor()
{
    EditAddIns editor(m_qel, *this);
    m_editor = &editor;
    editor.exec();
}

void Addins::RemoveAddIn()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    const QString question = QStringLiteral("Erase ") + ui.List1->item(index)->text() + '?';
    if (MsgBox(question, MsgBoxStyle::YesNo, QStringLiteral("Delete")) != MsgBoxAnswer::Yes)
        return;
    // Taking the entry away is no choice of the user's: the commands stay as they are.
    const QSignalBlocker blocker(ui.List1);
    delete ui.List2->takeItem(index);
    delete ui.List1->takeItem(index);
    ui.List1->clearSelection();
    ui.List1->setCurrentRow(-1);
}

void Addins::LaunchAddIn()
{
    if (!startEntry(selectedIndex()))
        MsgBox(SwitchToFailed, MsgBoxStyle::Critical, ErrorTitle);
}

void Addins::List1_DblClick()
{
    if (!startEntry(selectedIndex()))
        MsgBox(DoubleClickFailed, MsgBoxStyle::Critical, ErrorTitle);
}

bool Addins::startEntry(int index) const
{
    if (index < 0)
        return false;
    // The user's own command line: the program and its arguments, run without a shell.
    QStringList arguments = QProcess::splitCommand(ui.List2->item(index)->text());
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

void ConnectAddins(Qel &qel)
{
    QObject::connect(qel.menus().mnuAddins, &QAction::triggered, &qel,
                     [&qel, window = QPointer<Addins>()]() mutable {
                         // A closed window waits for its deletion; a new one takes its place.
                         if (!window || !window->isVisible()) {
                             window = new Addins(qel);
                             QObject::connect(&qel, &Qel::closing, window, &Addins::closeWindow);
                         }
                         window->showWindow();
                     });
}
