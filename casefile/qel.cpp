#include "qel.h"

#include "bound_label.h"
#include "case_schema.h"
#include "client_area.h"
#include "command_state.h"
#include "data_control.h"
#include "edit_commands.h"
#include "menus.h"
#include "message_box.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "page4.h"
#include "page5.h"
#include "page6.h"
#include "password_gate.h"
#include "password_store.h"
#include "program_font.h"
#include "program_sound.h"
#include "record_commands.h"
#include "shortcut_override_filter.h"
#include "splash.h"
#include "status_bar.h"
#include "toolbar.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const QString LoadingText = QStringLiteral("Loading Database...");
const QString PagesAsBeforeText = QStringLiteral(
    "\n\nNothing of this step was stored; the pages show the case as it was before it.");
const QString NotStoredAtShutDownText =
    QStringLiteral("\n\nThe case was not stored, and the program stays open: save the case "
                   "again, or close the program once more to end without saving it.");

QWidget *Strip(QWidget *parent, int height)
{
    auto strip = new QWidget(parent);
    strip->setFixedHeight(height);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    strip->setPalette(palette);
    return strip;
}

} // namespace

Qel::Qel(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder),
      m_store(std::make_unique<CaseStore>(programFolder)),
      m_cursor(std::make_unique<CaseCursor>(*m_store,
                                            [this](CaseTable table) { return caseTable(table); }))
{
    UseProgramFont();
    setWindowTitle(Caption);
    buildStrips();
    m_state = new CommandState(*this);
    m_records = new RecordCommands(*this);
    m_editCommands = new EditCommands(*this);
    m_menus = new QelMenus(*this);
    connect(Toolbar1, &Toolbar::ButtonClick, m_menus, &QelMenus::Toolbar1ButtonClick);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &Qel::subWindowActivated);
    qApp->installEventFilter(new ShortcutOverrideFilter(menuBar(), this));

    Timer1.setInterval(500);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &Qel::StartUp);
    Timer2.setInterval(100);
    connect(&Timer2, &QTimer::timeout, m_state, &CommandState::RefreshCommandState);
}

Qel::~Qel()
{
    // The client area activates other windows as its pages go; by then this is no Qel any more.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // The pages' data controls hold queries on the store's connection: they go first.
    for (QPointer<CasePage> &page : m_pages)
        delete page.data();
    delete Data1;
}

void Qel::buildStrips()
{
    auto central = new QWidget(this);
    auto layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Picture1 = Strip(central, twips(405));
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    Toolbar1 = new Toolbar(Picture1);
    // Our buttons are a little wider than the old ones: the row takes the room it needs.
    const int toolbarWidth = qMax(twips(6375), Toolbar1->sizeHint().width());
    Toolbar1->setGeometry(twips(120), 0, toolbarWidth, twips(405));
    ProgressBar1 = new QProgressBar(Picture1);
    ProgressBar1->setGeometry(twips(225) + toolbarWidth, twips(120), twips(2895), twips(255));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Picture3 = new QWidget(central);
    Picture3->hide();
    Pass = new BoundLabel(Picture3);
    Data1 = new DataControl(SecurityTable().name);
    Data1->bind(Pass, QStringLiteral("Password"));

    auto clientArea = new ClientArea(central);
    // Queued, so that Qt has finished with the hidden window before the front is looked at.
    connect(clientArea, &ClientArea::subWindowHidden, this, &Qel::bringBackThePageInFront,
            Qt::QueuedConnection);
    m_mdiArea = clientArea;
    m_mdiArea->viewport()->setMouseTracking(true);
    m_mdiArea->viewport()->installEventFilter(this);

    Picture2 = Strip(central, twips(270));
    Status = new BoundLabel(Picture2);
    Status->setTextFormat(Qt::PlainText);
    Status->move(twips(120), 0);
    // The status line is as wide as its one line of text, and a new text shows at once: the
    // long step that it announces keeps the event loop from painting it.
    connect(Status, &BoundLabel::textChanged, Status, [this] {
        Status->adjustSize();
        Status->repaint();
    });
    StatusBar1 = new StatusBar(Picture2);
    StatusBar1->resize(twips(4695), twips(255));

    layout->addWidget(Picture1);
    layout->addWidget(Picture3);
    layout->addWidget(m_mdiArea, 1);
    layout->addWidget(Picture2);
    setCentralWidget(central);
}

bool Qel::OpenStore()
{
    m_store->setWriteFailureHandler([this](const QString &text) { tellWriteFailure(text); });
    m_store->setDamageHandler([](const QString &text) { MsgBox(text, MsgBoxStyle::Critical); });
    if (!m_store->open()) {
        MsgBox(m_store->errorText(), MsgBoxStyle::Critical);
        return false;
    }
    Data1->open(*m_store);
    return true;
}

bool Qel::Load()
{
    m_instance = std::make_unique<SingleInstance>(m_programFolder);
    if (!m_instance->isFirst()) {
        // Another running copy ends this one without a word; a folder that cannot be locked is
        // named.
        if (!m_instance->errorText().isEmpty())
            MsgBox(m_instance->errorText(), MsgBoxStyle::Critical);
        return false;
    }
    if (!OpenStore())
        return false;
    showMaximized();
    auto splash = new frmStart(m_programFolder, this);
    splash->Load();
    Timer1.start();
    return true;
}

void Qel::StartUp()
{
    if (m_startedUp)
        return;
    m_startedUp = true;
    // Without the right password the program ends here: nothing is saved, no sound plays.
    // A stronger form that cannot be written now is tried again at the next start; the value
    // stored still opens the program.
    const auto storeAgain = [this](const QString &value) {
        StorePassword(*m_store, *Data1, Pass, value);
    };
    if (!PasswordGate(Pass->text(), this, storeAgain)) {
        m_closing = true;
        emit ended();
        return;
    }
    Timer1.stop();
    Timer2.start();
    Status->setText(LoadingText);
    const bool hasCases = m_cursor->count() > 0;
    if (hasCases)
        page1()->showPage();
    Status->setText(QString());
    if (!hasCases)
        m_state->EnterEmptyState(false);
    // The first case is on screen before the whole file is read through.
    m_store->startCheck();
}

void Qel::closeEvent(QCloseEvent *event)
{
    if (m_closing || Unload()) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool Qel::Unload()
{
    emit closing();
    // A first case typed into an empty store is stored as Save would store it.
    const bool caseToSave =
        m_store->isOpen() && (m_cursor->count() > 0 || m_cursor->pendingCaseChanged());
    if (caseToSave && !m_shutDownSaveFailed) {
        m_shuttingDown = true;
        const bool stored = m_records->SaveCase();
        m_shuttingDown = false;
        if (!stored) {
            m_shutDownSaveFailed = true;
            return false;
        }
    }
    PlayProgramSound(m_programFolder, QStringLiteral("tech2.wav"));
    emit ended();
    return true;
}

void Qel::tellWriteFailure(const QString &text)
{
    // At shut-down the pages do not go on: the window stays open instead.
    MsgBox(text + (m_shuttingDown ? NotStoredAtShutDownText : PagesAsBeforeText),
           MsgBoxStyle::Critical);
}

void Qel::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Resize();
}

void Qel::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Resize();
}

void Qel::Resize()
{
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        // Restored, it takes the frame of a 640 x 480 screen with its border just off screen.
        const QSize frame = frameGeometry().size() - size();
        const QSize inner = QSize(twips(9720), twips(7320)) - frame;
        if (pos() != QPoint(twips(-60), twips(-60)))
            move(twips(-60), twips(-60));
        if (size() != inner)
            resize(inner);
    }
    StatusBar1->move(frameGeometry().width() - StatusBar1->width(), 0);
}

bool Qel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove &&
        (watched == Picture1 || watched == m_mdiArea->viewport()))
        Status->setText(QString());
    return QMainWindow::eventFilter(watched, event);
}

QSize Qel::clientAreaSize() const
{
    return m_mdiArea->viewport()->size();
}

void Qel::subWindowActivated(QMdiSubWindow *window)
{
    for (int index = 0; index < CasePage::PageCount; ++index)
        if (m_pages[index] && m_pages[index]->subWindow() == window)
            m_state->PageInFront(index);
}

void Qel::bringBackThePageInFront()
{
    const QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    if (active && active->isVisible())
        return;
    const int index = m_state->CurrentPage;
    if (pageExists(index) && m_pages[index]->subWindow()->isVisible())
        m_pages[index]->showPage();
}

void Qel::adoptPage(int index, CasePage *page)
{
    m_pages[index] = page;
}

template <class P> P *Qel::touch()
{
    if (!m_pages[P::Index])
        new P(*this);
    return static_cast<P *>(m_pages[P::Index].data());
}

Page1 *Qel::page1()
{
    return touch<Page1>();
}
Page2 *Qel::page2()
{
    return touch<Page2>();
}
Page3 *Qel::page3()
{
    return touch<Page3>();
}
Page4 *Qel::page4()
{
    return touch<Page4>();
}
Page5 *Qel::page5()
{
    return touch<Page5>();
}
Page6 *Qel::page6()
{
    return touch<Page6>();
}

CasePage *Qel::page(int index)
{
    switch (index) {
    case Page1::Index:
        return page1();
    case Page2::Index:
        return page2();
    case Page3::Index:
        return page3();
    case Page4::Index:
        return page4();
    case Page5::Index:
        return page5();
    case Page6::Index:
        return page6();
    default:
        return nullptr;
    }
}

bool Qel::pageExists(int index) const
{
    return index >= 0 && index < CasePage::PageCount && m_pages[index];
}

DataControl *Qel::caseTable(CaseTable table)
{
    switch (table) {
    case DefendantTable:
        return &page1()->Data1;
    case EmployerTable:
        return &page1()->Data2;
    case MilitaryTable:
        return &page1()->Data3;
    case VehicleSpouseTable:
        return &page1()->Data4;
    case CoSignerTable:
        return &page2()->Data1;
    case CoSigner2Table:
        return &page2()->Data2;
    case AppearanceTable:
        return &page3()->Data1;
    case SuretyTable:
        return &page4()->Data1;
    case HistoryTable:
        return &page4()->Data2;
    case MoreNotesTable:
        return &page4()->Data3;
    case NotesTable:
        return &page5()->Data1;
    case MoneyTable:
        return &page6()->Data1;
    case StatusTable:
        return &page6()->Data2;
    }
    return nullptr;
}
