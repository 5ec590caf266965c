// Times the record commands through the program's own windows, offscreen, on a store of many
// cases: the start-up to the first case shown, NextCase with all six pages filled, and SaveCase
// after one changed box. Timers are left aside: the start-up tick runs at once.
//
//   bench_windows [FOLDER]            times a copy of FOLDER's qel_221.dat, which stays unchanged;
//                                     without FOLDER a generated store of 100,000 cases
//   bench_windows --start-up FOLDER   (run by the bench itself) starts the program once on
//                                     FOLDER in this new process and prints the milliseconds

#include "bench_figures.h"
#include "bench_store.h"
#include "case_cursor.h"
#include "case_store.h"
#include "message_box.h"
#include "page1.h"
#include "program_run.h"
#include "qel.h"
#include "record_commands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <optional>

namespace {

constexpr int Cases = 100000;
constexpr int StartUps = 20;
constexpr int ProcessStartUps = 10;
constexpr int Bursts = 20;
constexpr int StepsPerBurst = 100;
constexpr int Saves = 200;

QTextStream out(stdout);

int Fail(const QString &why)
{
    QTextStream(stderr) << "bench_windows: " << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    UseOffscreenPlatform();
    DropPlatformRemarks();
    QApplication app(argc, argv);
    // A message box would wait for a person: each is answered at once and kept as a fault.
    AnswerMessageBoxes(MsgBoxAnswer::Ok);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == "--start-up")
        return PrintStartUp(arguments[2]);
    if (arguments.size() > 2) {
        QTextStream(stderr) << "usage: bench_windows [FOLDER]\n";
        return 2;
    }

    QTemporaryDir temp;
    const QString timed = temp.filePath("timed");
    if (arguments.size() == 2 ? !CopyStore(arguments[1], timed) : !GenerateStore(timed, Cases))
        return Fail(arguments.size() == 2 ? arguments[1] + " holds no case store to copy"
                                          : "no store to time");
    const QString firstName = CaseName(timed, 0);

    Samples processStartUps, startUps, nexts, nextsRepainted, saves, savesRepainted;
    for (int i = 0; i < ProcessStartUps; ++i) {
        const std::optional<double> ms = FigureInNewProcess("--start-up", timed);
        if (!ms)
            return Fail("a new process did not show the first case");
        processStartUps.push_back(*ms);
    }
    int cases = 0;
    for (int i = 0; i < StartUps; ++i) {
        ProgramRun run;
        const std::optional<double> ms = run.startUp(timed, firstName);
        if (!ms)
            return Fail("the start-up did not show the first case");
        startUps.push_back(*ms);
        cases = run.qel->cursor().count();
    }
    if (cases < StepsPerBurst)
        return Fail(QStringLiteral("the store holds %1 cases, too few to time").arg(cases));

    // Each burst starts in a fresh run, so that no step is served from a cache that the one
    // before it warmed. Half of them start at the first case,
    // half just before the last one and run past the end back to the first.
    for (int burst = 0; burst < Bursts; ++burst) {
        ProgramRun run;
        if (!run.startWithAllPages(timed, firstName))
            return Fail("the start-up did not show the first case");
        Qel &qel = *run.qel;
        const bool nearTheEnd = burst % 2 == 1;
        if (nearTheEnd) {
            qel.cursor().walk(CaseCursor::Step::Last);
            for (int i = 0; i < StepsPerBurst - 2; ++i)
                qel.records().PreviousCase();
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < StepsPerBurst; ++i)
            TimeWithRepaint([&] { qel.records().NextCase(); }, nexts, nextsRepainted);
        const QString expected = nearTheEnd ? firstName : CaseName(timed, StepsPerBurst);
        if (!Shows(qel, expected))
            return Fail(QStringLiteral("NextCase did not reach %1").arg(expected));
    }

    {
        ProgramRun run;
        if (!run.startWithAllPages(timed, firstName))
            return Fail("the start-up did not show the first case");
        Qel &qel = *run.qel;
        for (int i = 0; i < Saves; ++i) {
            qel.page1()->ui.txtFirst->setText(QStringLiteral("Bench %1").arg(i));
            TimeWithRepaint([&] { qel.records().SaveCase(); }, saves, savesRepainted);
            qel.records().NextCase();
            QCoreApplication::processEvents();
        }
    }
    const int saved =
        StoreValue(timed, R"(SELECT count(*) FROM "Defendant" WHERE "First" LIKE 'Bench %')")
            .toInt();
    if (saved != Saves)
        return Fail(QStringLiteral("%1 of %2 saves reached the file").arg(saved).arg(Saves));
    if (const QStringList prompts = TakeMessageBoxPrompts(); !prompts.isEmpty())
        return Fail("the windows raised message boxes: " + prompts.join(" / "));

    const QString path = QDir(timed).filePath(CaseStore::FileName);
    out << QStringLiteral("\nRecord commands through the windows (offscreen) on %1 cases (%2 MB), "
                          "times in ms\n\n")
               .arg(cases)
               .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1);
    PrintHeader(out);
    PrintRow(out, QStringLiteral("start-up, first Qel of a process (x%1)").arg(ProcessStartUps),
             processStartUps, "<= 300 ms", 300);
    PrintRow(out, QStringLiteral("start-up, fresh Qel (x%1)").arg(StartUps), startUps, "<= 300 ms",
             300);
    PrintRow(out, QStringLiteral("NextCase, six pages filled (x%1)").arg(nexts.size()), nexts,
             "<= 2 ms", 2);
    PrintRow(out, QStringLiteral("NextCase, then its repaint (x%1)").arg(nexts.size()),
             nextsRepainted);
    PrintRow(out, QStringLiteral("SaveCase after one changed box (x%1)").arg(Saves), saves,
             "<= 20 ms", 20);
    PrintRow(out, QStringLiteral("SaveCase, then its repaint (x%1)").arg(Saves), savesRepainted);
    return 0;
}
