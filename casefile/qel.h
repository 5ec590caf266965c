#pragma once

#include "bound_label.h"
#include "case_cursor.h"
#include "case_page.h"
#include "case_store.h"
#include "common_dialog.h"
#include "single_instance.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

class CommandState;
class DataControl;
class EditCommands;
class Page1;
class Page2;
class Page3;
class Page4;
class Page5;
class Page6;
class QelMenus;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class RecordCommands;
class StatusBar;
class Toolbar;

// The main window: the six case pages and the tool windows live inside it for the whole run,
// and every window reaches the others, the store and the program-wide values through it.
class Qel : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char *Caption = "Varrow 2.21 Professional";

    explicit Qel(const QString &programFolder, QWidget *parent = nullptr);
    ~Qel() override;

    // The load of the main window; false when this copy must end at once.
    bool Load();
    void StartUp();
    // Opens the store; false after telling the user why it cannot be used.
    bool OpenStore();

    QString programFolder() const { return m_programFolder; }
    CaseStore &store() { return *m_store; }
    CaseCursor &cursor() { return *m_cursor; }
    CommonDialog &CommonDialog1() { return m_commonDialog; }
    QelMenus &menus() { return *m_menus; }
    CommandState &state() { return *m_state; }
    RecordCommands &records() { return *m_records; }
    EditCommands &editCommands() { return *m_editCommands; }
    QMdiArea *mdiArea() const { return m_mdiArea; }

    // A page comes into being, hidden, the first time anything touches it.
    Page1 *page1();
    Page2 *page2();
    Page3 *page3();
    Page4 *page4();
    Page5 *page5();
    Page6 *page6();
    CasePage *page(int index);
    bool pageExists(int index) const;
    // A page hands itself over as its load begins, so that what its load touches finds it.
    void adoptPage(int index, CasePage *page);

    // The room between the strips where the pages sit.
    QSize clientAreaSize() const;

    QWidget *Picture1 = nullptr;
    Toolbar *Toolbar1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QWidget *Picture2 = nullptr;
    BoundLabel *Status = nullptr;
    StatusBar *StatusBar1 = nullptr;
    QWidget *Picture3 = nullptr;
    DataControl *Data1 = nullptr;
    BoundLabel *Pass = nullptr;
    QTimer Timer1;
    QTimer Timer2;

signals:
    // Before the shut-down's first step: open tool windows close and write their lists.
    void closing();
    // The program ends: after the shut-down, or when the start-up password was not given.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStrips();
    void Resize();
    // The shut-down; false when the case could not be stored, and the window stays open.
    bool Unload();
    void tellWriteFailure(const QString &text);
    // Whatever brings a page to the front, the page commands follow it.
    void subWindowActivated(QMdiSubWindow *window);
    // A closed tool window hands the front back to the page that was there.
    void bringBackThePageInFront();
    DataControl *caseTable(CaseTable table);
    template <class P> P *touch();

    QString m_programFolder;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<CaseStore> m_store;
    std::unique_ptr<CaseCursor> m_cursor;
    CommonDialog m_commonDialog;
    QMdiArea *m_mdiArea = nullptr;
    QPointer<CasePage> m_pages[CasePage::PageCount];
    QelMenus *m_menus = nullptr;
    CommandState *m_state = nullptr;
    RecordCommands *m_records = nullptr;
    EditCommands *m_editCommands = nullptr;
    bool m_startedUp = false;
    bool m_closing = false;
    bool m_shuttingDown = false;
    // A second close after a failed shut-down save ends without saving.
    bool m_shutDownSaveFailed = false;
};
