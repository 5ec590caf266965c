#include "command_state.h"

#include "case_page.h"
#include "menus.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "page4.h"
#include "page5.h"
#include "page6.h"
#include "qel.h"
#include "toolbar.h"

#include <QAction>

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
    SetCommandEnabled(menus.mnuNextP, CurrentPage != Page6::Index);
    setButtonEnabled(Toolbar::NextPageButton, CurrentPage != Page6::Index);
    SetCommandEnabled(menus.mnuLastP, CurrentPage != Page1::Index);
    setButtonEnabled(Toolbar::PreviousPageButton, CurrentPage != Page1::Index);
    if (NoRecords)
        setButtonEnabled(Toolbar::NextPageButton, false);
}

void CommandState::PageInFront(int index)
{
    // The page the commands already stand on keeps them as the command that showed it left
    // them (the previous-page button stays on after New until the next tick).
    if (index == CurrentPage)
        return;
    CurrentPage = index;
    applyPageRules();
}

void CommandState::RefreshCommandState()
{
    applyPageRules();
    if (NoRecords) {
        for (int index = Page1::Index; index <= Page6::Index; ++index)
            m_qel.page(index)->hidePage();
    }
    if (m_qel.cursor().count() <= 0)
        return;

    QelMenus &menus = m_qel.menus();
    m_qel.page3()->refreshPrintButton();
    // The invoice button follows Page6's own rule, so that it never lights up for an empty
    // amount between two of that page's ticks.
    m_qel.page6()->RefreshInvoiceButton();
    SetCommandEnabled(menus.mnuSearchDB, true);
    setButtonEnabled(Toolbar::SearchButton, true);
    setButtonEnabled(Toolbar::PrintButton, true);
    SetCommandEnabled(menus.mnuPrint, true);
}

// A turn past the first or the last page does nothing: a button still on until the poller's
// next tick (the previous-page button right after New) must not leave the program without a
// page in front.
void CommandState::NextPage()
{
    if (CurrentPage >= Page6::Index)
        return;
    ++CurrentPage;
    switch (CurrentPage) {
    case Page2::Index:
        setButtonEnabled(Toolbar::PreviousPageButton, true);
        SetCommandEnabled(m_qel.menus().mnuLastP, true);
        m_qel.page2()->showPage();
        break;
    case Page3::Index:
    case Page4::Index:
    case Page5::Index:
        m_qel.page(CurrentPage)->showPage();
        break;
    case Page6::Index:
        m_qel.page6()->showPage();
        setButtonEnabled(Toolbar::NextPageButton, false);
        SetCommandEnabled(m_qel.menus().mnuNextP, false);
        break;
    }
}

void CommandState::PreviousPage()
{
    if (CurrentPage <= Page1::Index)
        return;
    --CurrentPage;
    switch (CurrentPage) {
    case Page1::Index:
        setButtonEnabled(Toolbar::PreviousPageButton, false);
        SetCommandEnabled(m_qel.menus().mnuLastP, false);
        m_qel.page1()->showPage();
        break;
    case Page2::Index:
    case Page3::Index:
    case Page4::Index:
        m_qel.page(CurrentPage)->showPage();
        break;
    case Page5::Index:
        m_qel.page5()->showPage();
        setButtonEnabled(Toolbar::NextPageButton, true);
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
        m_qel.page3()->switchOffPrintButton();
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
    for (int number = Toolbar::NewCaseButton; number <= Toolbar::ButtonCount; ++number)
        setButtonEnabled(number, true);
}
