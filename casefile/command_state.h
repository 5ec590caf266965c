#pragma once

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
    static constexpr std::array<int, 11> RecordButtons{2, 3, 4, 6, 7, 8, 11, 13, 14, 15, 18};

    explicit CommandState(Qel &qel);

    // The fourteen menu items that make sense only while a case exists.
    QList<QAction *> RecordMenuItems() const;

    // 0 is Page1 in front ... 5 is Page6.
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
