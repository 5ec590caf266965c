#include "record_commands.h"

#include "case_cursor.h"
#include "case_store.h"
#include "command_state.h"
#include "menus.h"
#include "message_box.h"
#include "page1.h"
#include "page6.h"
#include "qel.h"
#include "toolbar.h"

#include <QLabel>
#include <QProgressBar>
#include <array>

namespace {

const QString CreatingText = QStringLiteral("Creating New Record...");
const QString SavingText = QStringLiteral("Saving Data...");
const QString DeletingText = QStringLiteral("Deleting Record %1...");
const QString DeleteQuestion = QStringLiteral("Delete Record '%1'?");
const QString DeleteTitle = QStringLiteral("Delete");
constexpr int DeleteQuestionStyle = MsgBoxStyle::YesNo + MsgBoxStyle::Question;

// The bar's value after each case table's step; fixed, not counted from the steps.
constexpr std::array<int, 13> SaveProgress{10, 17, 24, 31, 41, 46, 58, 69, 72, 81, 91, 100, 100};
constexpr std::array<int, 13> DeleteProgress{5, 11, 15, 22, 28, 33, 44, 51, 55, 61, 67, 73, 100};

} // namespace

RecordCommands::RecordCommands(Qel &qel) : QObject(&qel), m_qel(qel) {}

void RecordCommands::turnToFirstPage()
{
    m_qel.state().CurrentPage = Page1::Index;
    m_qel.page1()->showPage();
}

void RecordCommands::NewCase()
{
    m_qel.Status->setText(CreatingText);
    m_qel.cursor().walk(CaseCursor::Step::Add);
    turnToFirstPage();
    m_qel.state().EnableRecordCommands();
    m_qel.Status->setText(QString());
}

bool RecordCommands::SaveCase()
{
    m_qel.Status->setText(SavingText);
    m_qel.ProgressBar1->show();
    // The case and the tally land together or not at all.
    CaseStore &store = m_qel.store();
    store.beginWrite();
    m_qel.cursor().walk(CaseCursor::Step::Commit,
                        [this](int table) { m_qel.ProgressBar1->setValue(SaveProgress[table]); });
    m_qel.page6()->Data3.commit();
    const bool writtenSoFar = store.writable();
    const bool stored = store.endWrite() && writtenSoFar;
    turnToFirstPage();
    m_qel.ProgressBar1->hide();
    SetCommandEnabled(m_qel.menus().mnuLastP, false);
    SetCommandEnabled(m_qel.Toolbar1->button(Toolbar::PreviousPageButton), false);
    SetCommandEnabled(m_qel.menus().mnuDeleteRecord, true);
    m_qel.Status->setText(QString());
    return stored;
}

void RecordCommands::DeleteCase()
{
    const QString name = m_qel.page1()->defendantName();
    m_qel.Status->setText(DeletingText.arg(name));
    CommandState &state = m_qel.state();
    state.SharedChoice = MsgBox(DeleteQuestion.arg(name), DeleteQuestionStyle, DeleteTitle);
    bool deleted = false;
    if (state.SharedChoice == MsgBoxAnswer::Yes) {
        m_qel.ProgressBar1->show();
        deleted = m_qel.cursor().walk(CaseCursor::Step::Delete, [this](int table) {
            m_qel.ProgressBar1->setValue(DeleteProgress[table]);
        });
        m_qel.ProgressBar1->hide();
    }
    // A delete that could not be written leaves the pages on the case, as the message says.
    if (deleted) {
        NextCase();
        turnToFirstPage();
        SetCommandEnabled(m_qel.menus().mnuLastP, false);
        SetCommandEnabled(m_qel.Toolbar1->button(Toolbar::PreviousPageButton), false);
        // Only a delete that was carried out can leave the store without a case; after No, a
        // new case pending in an empty store stays on the pages.
        if (m_qel.cursor().count() <= 0)
            state.EnterEmptyState(true);
    }
    m_qel.Status->setText(QString());
}

void RecordCommands::NextCase()
{
    CaseCursor &cursor = m_qel.cursor();
    cursor.walk(cursor.atEnd() ? CaseCursor::Step::First : CaseCursor::Step::Next);
}

void RecordCommands::PreviousCase()
{
    CaseCursor &cursor = m_qel.cursor();
    cursor.walk(cursor.atBeginning() ? CaseCursor::Step::Last : CaseCursor::Step::Previous);
}
