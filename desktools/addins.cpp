#include "addins.h"

#include "command_state.h"
#include "dialog_buttons.h"
#include "edit_addins.h"
#include "list_focus.h"
#include "menus.h"
#include "message_box.h"
#include "pair_list_file.h"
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

const QString Caption = QStringLiteral("Frequently Used Applications");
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
    buildControls();
    PressFocusedButtonOnEnter(this);
    m_subWindow = qel.mdiArea()->addSubWindow(this, ToolWindowFlags);
    m_subWindow->setSystemMenu(nullptr);
    m_subWindow->setWindowTitle(Caption);
    m_subWindow->setFixedSize(twips(4365), twips(3990));
    m_subWindow->hide();
    LoadAddInList();

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &Addins::Timer1_Timer);
    Timer1.start();
}

void Addins::buildControls()
{
    setWindowTitle(Caption);
    List1 = new QListWidget(this);
    List1->setGeometry(0, 0, twips(2775), twips(3765));
    ShowFocusWithoutSelection(List1);
    List1->viewport()->installEventFilter(this);
    List2 = new QListWidget(this);
    List2->hide();

    const QString captions[] = {"&Add", "&Remove", "&Switch To", "&Close", "&Edit"};
    QPushButton **buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5};
    for (int i = 0; i < 5; ++i) {
        auto button = new QPushButton(captions[i], this);
        button->setFont(ToolWindowFont());
        button->setGeometry(twips(2895), twips(60) + i * twips(450), twips(1335), twips(375));
        *buttons[i] = button;
    }
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);

    connect(List1, &QListWidget::itemSelectionChanged, this, &Addins::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &Addins::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Addins::RemoveAddIn);
    connect(Command3, &QPushButton::clicked, this, &Addins::LaunchAddIn);
    connect(Command4, &QPushButton::clicked, this, &Addins::closeWindow);
    connect(Command5, &QPushButton::clicked, this, &Addins::Command5_Click);
}

void Addins::showWindow()
{
    m_subWindow->show();
    m_subWindow->raise();
    m_qel.mdiArea()->setActiveSubWindow(m_subWindow);
    List1->setFocus();
}

int Addins::selectedIndex() const
{
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void Addins::LoadAddInList()
{
    PlaceToolWindow(m_subWindow, PlaceTop, PlaceLeft);
    for (const ValuePair &entry : m_listFile.load()) {
        List1->addItem(entry.first);
        List2->addItem(entry.second);
    }
}

void Addins::SaveAddInList()
{
    QList<ValuePair> entries;
    for (int i = 0; i < List1->count(); ++i)
        entries.append({List1->item(i)->text(), List2->item(i)->text()});
    m_listFile.save(entries);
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
    List1->resize(List1->width(), height());
    QWidget::resizeEvent(event);
}

// A double-click anywhere in the list, its empty part too, starts the selected entry.
bool Addins::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonDblClick)
        List1_DblClick();
    return QWidget::eventFilter(watched, event);
}

void Addins::Timer1_Timer()
{
    // While the editor is open, the window order is left alone.
    if (!m_editor)
        KeepInFrontOfPages(m_qel, m_subWindow);
    if (List1->count() == 0)
        setEntryCommandsEnabled(false);
}

void Addins::setEntryCommandsEnabled(bool enabled)
{
    Command2->setEnabled(enabled);
    Command3->setEnabled(enabled);
    Command5->setEnabled(enabled);
}

void Addins::List1_Click()
{
    if (List1->count() > 0)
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
    const QString question = QStringLiteral("Erase ") + List1->item(index)->text() + '?';
    if (MsgBox(question, MsgBoxStyle::YesNo, QStringLiteral("Delete")) != MsgBoxAnswer::Yes)
        return;
    // Taking the entry away is no choice of the user's: the commands stay as they are.
    const QSignalBlocker blocker(List1);
    delete List2->takeItem(index);
    delete List1->takeItem(index);
    List1->clearSelection();
    List1->setCurrentRow(-1);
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
    QStringList arguments = QProcess::splitCommand(List2->item(index)->text());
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
