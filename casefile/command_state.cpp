#include "command_state.h"

#include "case_page.h"
#include "menus.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "page5.h"
#include "page6.h"
#include "qel.h"
#include "toolbar.h"

#include <QAction>

namespace {

constexpr int FirstPage = 0;
constexpr int LastPage = 5;
constexpr int PreviousPageButton = 10;
constexpr int NextPageButton = 11;
constexpr int PrintButton = 4;
constexpr int SearchButton = 14;

} // namespace

void SetCommandEnabled(QAction *command, bool enabled)
{
    if (command)
        command->setEnabled(enabled);
}

CommandState::CommandState(Qel &qel) : QObject(&qel), m_qel(qel) {}

QList<QAction *> CommandState::RecordMenuItems() const
{
    const QelMenus &menus = m_qel.menus();
    return {menus.mnuSave,   menus.mnuPTF,      menus.mnuDeleteRecord, menus.mnuPrint,
            menus.mnuCut,    menus.mnuCopy,     menus.mnuPaste,        menus.mnuSelectALl,
            menus.mnuDelete, menus.mnuDateTime, menus.mnuSearchDB,     menus.mnuNextR,
            menus.mnuPrevR,  menus.mnuBookmarks};
}

void CommandState::setButtonEnabled(int number, bool enabled)
{
    SetCommandEnabled(m_qel.Toolbar1->button(number), enabled);
}

void CommandState::applyPageRules()
{
    QelMenus &menus = m_qel.menus();
    SetCommandEnabled(menus.mnuNextP, CurrentPage != LastPage);
    setButtonEnabled(NextPageButton, CurrentPage != LastPage);
    SetCommandEnabled(menus.mnuLastP, CurrentPage != FirstPage);
    setButtonEnabled(PreviousPageButton, CurrentPage != FirstPage);
    if (NoRecords)
        setButtonEnabled(NextPageButton, false);
}

void CommandState::PageInFront(int index)
{
    // The page the commands already stand on keeps them as the command that showed it left
    // them (button 10 stays on after New until the next tick).
    if (index == CurrentPage)
        return;
    CurrentPage = index;
    applyPageRules();
}

void CommandState::RefreshCommandState()
{
    applyPageRules();
    if (NoRecords) {
        for (int index = FirstPage; index <= LastPage; ++index)
            m_qel.page(index)->hidePage();
    }
    if (m_qel.cursor().count() <= 0)
        return;

    QelMenus &menus = m_qel.menus();
    if (!m_qel.page3()->ui.lblPhoto->text().isEmpty())
        m_qel.page3()->ui.cmdPrint->setEnabled(true);
    // The invoice button follows Page6's own rule, so that it never lights up for an empty
    // amount between two of that page's ticks.
    m_qel.page6()->RefreshInvoiceButton();
    SetCommandEnabled(menus.mnuSearchDB, true);
    setButtonEnabled(SearchButton, true);
    setButtonEnabled(PrintButton, true);
    SetCommandEnabled(menus.mnuPrint, true);
}

// A turn past the first or the last page does nothing: a button still on until the poller's
// next tick (button 10 right after New) must not leave the program without a page in front.
void CommandState::NextPage()
{
    if (CurrentPage >= LastPage)
        return;
    ++CurrentPage;
    switch (CurrentPage) {
    case 1:
        setButtonEnabled(PreviousPageButton, true);
        SetCommandEnabled(m_qel.menus().mnuLastP, true);
        m_qel.page2()->showPage();
        break;
    case 2:
    case 3:
    case 4:
        m_qel.page(CurrentPage)->showPage();
        break;
    case LastPage:
        m_qel.page6()->showPage();
        setButtonEnabled(NextPageButton, false);
        SetCommandEnabled(m_qel.menus().mnuNextP, false);
        break;
    }
}

void CommandState::PreviousPage()
{
    if (CurrentPage <= FirstPage)
        return;
    --CurrentPage;
    switch (CurrentPage) {
    case FirstPage:
        setButtonEnabled(PreviousPageButton, false);
        SetCommandEnabled(m_qel.menus().mnuLastP, false);
        m_qel.page1()->showPage();
        break;
    case 1:
    case 2:
    case 3:
        m_qel.page(CurrentPage)->showPage();
        break;
    case 4:
        m_qel.page5()->showPage();
        setButtonEnabled(NextPageButton, true);
        SetCommandEnabled(m_qel.menus().mnuNextP, true);
        break;
    }
}

void CommandState::EnterEmptyState(bool photoButtonToo)
{
    NoRecords = true;
    for (int number : RecordButtons)
        setButtonEnabled(number, false);
    if (photoButtonToo)
        m_qel.page3()->ui.cmdPrint->setEnabled(false);
    for (QAction *item : RecordMenuItems())
        SetCommandEnabled(item, false);
}

void CommandState::EnableRecordCommands()
{
    QelMenus &menus = m_qel.menus();
    SetCommandEnabled(menus.mnuBookmarks, true);
    SetCommandEnabled(menus.mnuLastP, false);
    NoRecords = false;
    for (QAction *item :
         {menus.mnuSave, menus.mnuNextR, menus.mnuPrevR, menus.mnuSearchDB, menus.mnuPrint,
          menus.mnuPTF, menus.mnuDeleteRecord, menus.mnuCut, menus.mnuCopy, menus.mnuPaste,
          menus.mnuSelectALl, menus.mnuDelete, menus.mnuDateTime})
        SetCommandEnabled(item, true);
    for (int number = 1; number <= Toolbar::ButtonCount; ++number)
        setButtonEnabled(number, true);
}
