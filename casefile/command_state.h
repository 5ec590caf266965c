#pragma once

#include <QObject>

class Qel;

// The program-wide values and the rules that keep the commands in step with the page in front
// and with whether any case exists.
class CommandState : public QObject {
    Q_OBJECT
public:
    explicit CommandState(Qel &qel);

    int CurrentPage = 0;
    bool NoRecords = false;
    int SharedChoice = 0;

    void RefreshCommandState();
    void NextPage();
    void PreviousPage();
    void EnterEmptyState(bool photoButtonToo);
    void EnableRecordCommands();

private:
    Qel &m_qel;
};
