#pragma once

#include "toolbar.h"

#include <QList>
#include <QObject>
#include <array>

class QAction;
class Qel;

// Switches one command; a command that is not there is passed over, as every failing statement
// of the commands is.
void SetCommandEnabled(QAction *command, bool enabled);

// The program-wide values and the rules that keep the commands in step with the page in front
// and with whether any case exists.
class CommandState : public QObject {
    Q_OBJECT
public:
    // The toolbar buttons that make sense only while a case exists.
    static constexpr std::array<Toolbar::Button, 11> RecordButtons{
        Toolbar::SaveButton,       Toolbar::DeleteButton,         Toolbar::PrintButton,
        Toolbar::CutButton,        Toolbar::CopyButton,           Toolbar::PasteButton,
        Toolbar::NextPageButton,   Toolbar::PreviousRecordButton, Toolbar::SearchButton,
        Toolbar::NextRecordButton, Toolbar::BookmarksButton};

    explicit CommandState(Qel &qel);

    // The fourteen menu items that make sense only while a case exists.
    QList<QAction *> RecordMenuItems() const;

    // The index of the page in front.
    int CurrentPage = 0;
    // True while the store holds no case (the empty state).
    bool NoRecords = false;
    // The answer of the last question (6 is Yes) or a list index handed to the launcher's editor.
    int SharedChoice = 0;

    void RefreshCommandState();
    void NextPage();
    void PreviousPage();
    void EnterEmptyState(bool photoButtonToo);
    void EnableRecordCommands();
    // A page came to the front, by a page turn or any other way (Qt's Ctrl+Tab, a click, a
    // closing window): CurrentPage and the page-turn commands follow it.
    void PageInFront(int index);

private:
    void setButtonEnabled(int number, bool enabled);
    void applyPageRules();

    Qel &m_qel;
};
