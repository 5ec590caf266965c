#pragma once

#include "qel.h"
#include "message_log.h"
#include "test_folder.h"

#include <QString>
#include <QStringList>

class QAction;

// The whole program in a fresh folder; message boxes are answered and logged.
struct Program {
    // answer: what every message box answers unless the test queues another.
    explicit Program(int answer = 1);

    // Loads the program and runs its start-up tick at once; false where Load ends it.
    bool start();
    QStringList stored(const QString &table, const QString &field) const;

    MessageLog messages;
    TestFolder folder;
    Qel qel;
};

// Pages by index, 0 to 5.
bool PageVisible(Qel &qel, int index);
// Every page is created and none is shown.
bool AllPagesHidden(Qel &qel);
// The page the user sees on top: the last visible one in stacking order; -1 for none.
int FrontPage(Qel &qel);

bool Enabled(QAction *command);
// Waits for the poller's next tick.
bool NextTick(Qel &qel);
