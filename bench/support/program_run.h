#pragma once

#include "bench_figures.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class Qel;

// Runs the program's own main window offscreen on a folder, as the benchmarks that time the
// windows need it.

// Sets the offscreen platform when no other is set; call before the QApplication is made.
void UseOffscreenPlatform();
// Drops the offscreen platform's remarks, so that the figures stand alone.
void DropPlatformRemarks();
// Answers every message box at once with `answer` and keeps its prompt.
void AnswerMessageBoxes(int answer);
// The prompts of the message boxes answered since the last call.
QStringList TakeMessageBoxPrompts();

// Reads the store past the program, on a connection of its own.
QVariant StoreValue(const QString &folder, const QString &sql);
// The last name of the case at this place in the file, as Page1's txtLast shows it.
QString CaseName(const QString &folder, int place);
// Whether Page1 is shown with this last name.
bool Shows(Qel &qel, const QString &name);

// One run of the main window on the folder. A main window holds the lock on its folder while it
// lives, so a run ends before the next begins; its splash goes with it.
class ProgramRun {
public:
    ~ProgramRun();

    // From constructing the main window through its load and start-up to the first case shown
    // on Page1, timers aside; nothing when it does not get there.
    std::optional<double> startUp(const QString &folder, const QString &firstName);
    // Started, with all six pages created and filled and painted once.
    bool startWithAllPages(const QString &folder, const QString &firstName);

    std::unique_ptr<Qel> qel;
};

// The time of a command, and of the command with the repaint that follows it in the event loop.
void TimeWithRepaint(const std::function<void()> &command, Samples &alone, Samples &repainted);

// A start-up as the first window of this process: prints its milliseconds, 0; or 1 when it did
// not show the first case without a message box. What "--start-up FOLDER" of a benchmark runs.
int PrintStartUp(const QString &folder);
// Runs this benchmark again as a child process with what and folder as its arguments, and reads
// the one figure it prints; nothing when the child failed.
std::optional<double> FigureInNewProcess(const QString &what, const QString &folder);
