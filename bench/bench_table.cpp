// Prints the program's performance in one table, on generated stores of 1,000, 10,000 and
// 100,000 cases, through the program's own windows, offscreen, timers aside: the start-up to the
// first case, a step, a save, a delete, a search and a bookmark GoTo that miss or find the last
// case, and the peak memory. Beside each read stands the plain query that reads the same, on a
// connection of its own, and the ratio between the two.
//
//   bench_table                       the whole table (a few minutes)
//   bench_table --start-up FOLDER     (run by the bench itself) starts the program once on
//                                     FOLDER in this new process and prints the milliseconds
//   bench_table --peak-memory FOLDER  (run by the bench itself) starts the program on FOLDER,
//                                     steps, searches and goes to a bookmark, and prints its
//                                     peak memory in MB

#include "bench_figures.h"
#include "bench_store.h"
#include "bookmarks.h"
#include "case_cursor.h"
#include "message_box.h"
#include "page1.h"
#include "plain_queries.h"
#include "program_run.h"
#include "qel.h"
#include "record_commands.h"
#include "search_db.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::array Sizes{1000, 10000, 100000};
constexpr int ProcessStartUps = 10;
constexpr int Bursts = 10;
constexpr int StepsPerBurst = 100;
constexpr int Writes = 100;
constexpr int Finds = 20;
constexpr int FirstFinds = 10;
// The last case alone bears this name; no case bears the missing one.
const QString LastCaseName = QStringLiteral("Zuniga-Last");
const QString MissingName = QStringLiteral("Nobody");

constexpr double StepGoalMs = 2;
constexpr double SaveGoalMs = 20;
constexpr double StartUpGoalMs = 300;
// On the largest store only: on small ones the two fills of every box outweigh the query.
constexpr double FindGoalRatio = 2;
constexpr double PeakMemoryGoalMb = 150;
constexpr double StepGrowthGoal = 1.5;

QTextStream out(stdout);

struct Figures {
    int cases = 0;
    Samples startUp, plainStartUp;
    Samples step, plainStep;
    Samples save, remove;
    Samples firstSearchMiss, searchMiss, searchLast, gotoMiss, gotoLast;
    Samples plainMiss, plainLast;
    double peakMemoryMb = -1;
};

struct Failure {
    QString why;
};

void Require(bool ok, const QString &why)
{
    if (!ok)
        throw Failure{why};
}

double PeakMemoryMb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

// Types the name into the search dialog with "Last Name" ticked and presses "&Search".
double Search(Qel &qel, const QString &name)
{
    SearchDB dialog(qel);
    dialog.ui.Text1->setText(name);
    dialog.ui.Option1->setChecked(true);
    const double ms = Milliseconds([&] { dialog.ui.Command2->click(); });
    QCoreApplication::processEvents();
    return ms;
}

// The bookmarks window with a bookmark to a missing case first and to the last case second; the
// main window owns it.
class BookmarkWindow {
public:
    explicit BookmarkWindow(Qel &qel) : m_window(new Bookmarks(qel))
    {
        for (const QString &name : {MissingName, LastCaseName}) {
            m_window->ui.List1->addItem("Bench  " + name);
            m_window->ui.List2->addItem(name);
        }
    }

    double goTo(int bookmark)
    {
        m_window->ui.List1->setCurrentRow(bookmark);
        const double ms = Milliseconds([&] { m_window->GoToBookmark(); });
        QCoreApplication::processEvents();
        return ms;
    }

private:
    Bookmarks *m_window;
};

int PrintPeakMemory(const QString &folder)
{
    ProgramRun run;
    if (!run.startWithAllPages(folder, CaseName(folder, 0)))
        return 1;
    Qel &qel = *run.qel;
    for (int i = 0; i < StepsPerBurst; ++i)
        qel.records().NextCase();
    qel.cursor().walk(CaseCursor::Step::Last);
    Search(qel, MissingName);
    Search(qel, LastCaseName);
    BookmarkWindow bookmarks(qel);
    bookmarks.goTo(0);
    bookmarks.goTo(1);
    out << PeakMemoryMb() << Qt::endl;
    return 0;
}

void TimeStartUps(const QString &folder, const QString &firstName, Figures &figures)
{
    PlainQueries plain(folder);
    for (int i = 0; i < ProcessStartUps; ++i) {
        const std::optional<double> ms = FigureInNewProcess("--start-up", folder);
        Require(ms.has_value(), "a new process did not show the first case");
        figures.startUp.push_back(*ms);
        figures.plainStartUp.push_back(plain.startUp());
    }
    // The first search after a start-up also counts the tables it moves; the pages are made
    // before, as every other search finds them.
    for (int i = 0; i < FirstFinds; ++i) {
        ProgramRun run;
        Require(run.startWithAllPages(folder, firstName),
                "the start-up did not show the first case");
        figures.firstSearchMiss.push_back(Search(*run.qel, MissingName));
    }
    TakeMessageBoxPrompts();
    const std::optional<double> peak = FigureInNewProcess("--peak-memory", folder);
    Require(peak.has_value(), "the peak memory was not measured");
    figures.peakMemoryMb = *peak;
}

// Each burst of steps starts in a fresh run, so that no step is served from a cache that the
// one before it warmed: half from the first case, half from just before the last case, past the
// end and back to the first.
void TimeSteps(const QString &folder, const QString &firstName, Figures &figures)
{
    PlainQueries plain(folder);
    for (int burst = 0; burst < Bursts; ++burst) {
        ProgramRun run;
        Require(run.startWithAllPages(folder, firstName),
                "the start-up did not show the first case");
        Qel &qel = *run.qel;
        const bool nearTheEnd = burst % 2 == 1;
        const int from = nearTheEnd ? figures.cases - StepsPerBurst + 1 : 0;
        if (nearTheEnd) {
            qel.cursor().walk(CaseCursor::Step::Last);
            for (int i = 0; i < StepsPerBurst - 2; ++i)
                qel.records().PreviousCase();
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < StepsPerBurst; ++i) {
            figures.step.push_back(Milliseconds([&] { qel.records().NextCase(); }));
            QCoreApplication::processEvents();
            figures.plainStep.push_back(plain.step(from + i + 1));
        }
        const QString expected = nearTheEnd ? firstName : CaseName(folder, StepsPerBurst);
        Require(Shows(qel, expected), "NextCase did not reach " + expected);
    }
}

void TimeFinds(const QString &folder, const QString &firstName, Figures &figures)
{
    PlainQueries plain(folder);
    ProgramRun run;
    Require(run.startWithAllPages(folder, firstName), "the start-up did not show the first case");
    Qel &qel = *run.qel;
    BookmarkWindow bookmarks(qel);
    // It asks whether to make its missing list file: no.
    TakeMessageBoxPrompts();
    auto missed = [&qel] { return qel.cursor().atEnd() && TakeMessageBoxPrompts().size() == 1; };
    auto foundLast = [&qel] {
        return Shows(qel, LastCaseName) && TakeMessageBoxPrompts().isEmpty();
    };
    for (int i = 0; i < Finds; ++i) {
        figures.searchMiss.push_back(Search(qel, MissingName));
        Require(missed(), "the search for a missing name did not end on the end position");
        figures.searchLast.push_back(Search(qel, LastCaseName));
        Require(foundLast(), "the search did not find the last case");
        figures.gotoMiss.push_back(bookmarks.goTo(0));
        Require(missed(), "GoTo a missing name did not end on the end position");
        figures.gotoLast.push_back(bookmarks.goTo(1));
        Require(foundLast(), "GoTo did not find the last case");
        figures.plainMiss.push_back(plain.findLast(MissingName.toUpper()));
        figures.plainLast.push_back(plain.findLast(LastCaseName.toUpper()));
    }
}

void TimeWrites(const QString &folder, const QString &firstName, Figures &figures)
{
    {
        ProgramRun run;
        Require(run.startWithAllPages(folder, firstName),
                "the start-up did not show the first case");
        Qel &qel = *run.qel;
        for (int i = 0; i < Writes; ++i) {
            qel.page1()->ui.txtFirst->setText(QStringLiteral("Bench %1").arg(i));
            figures.save.push_back(Milliseconds([&] { qel.records().SaveCase(); }));
            qel.records().NextCase();
            QCoreApplication::processEvents();
        }
        qel.cursor().walk(CaseCursor::Step::First);
        for (int i = 0; i < Writes; ++i) {
            figures.remove.push_back(Milliseconds([&] { qel.records().DeleteCase(); }));
            QCoreApplication::processEvents();
        }
    }
    Require(TakeMessageBoxPrompts().size() == Writes, "not every delete asked before it deleted");
    Require(StoreValue(folder, R"(SELECT count(*) FROM "Defendant")").toInt() ==
                figures.cases - Writes,
            "not every delete reached the file");
    Require(StoreValue(folder, R"(SELECT count(*) FROM "Defendant" WHERE "First" LIKE 'Bench %')")
                    .toInt() == 0,
            "the deletes did not take the saved cases");
}

Figures Measure(const QString &folder, int cases)
{
    Require(GenerateStore(folder, cases), "no store to time");
    StoreValue(folder, QStringLiteral(R"(UPDATE "Defendant" SET "Last" = '%1' WHERE rowid = %2)")
                           .arg(LastCaseName)
                           .arg(cases));
    Require(CaseName(folder, cases - 1) == LastCaseName, "the last case was not renamed");
    Figures figures;
    figures.cases = cases;
    const QString firstName = CaseName(folder, 0);
    AnswerMessageBoxes(MsgBoxAnswer::Ok);
    TimeStartUps(folder, firstName, figures);
    TimeSteps(folder, firstName, figures);
    Require(TakeMessageBoxPrompts().isEmpty(), "the steps raised message boxes");
    // The bookmark that finds no case asks whether to delete it: no.
    AnswerMessageBoxes(MsgBoxAnswer::No);
    TimeFinds(folder, firstName, figures);
    AnswerMessageBoxes(MsgBoxAnswer::Yes);
    TimeWrites(folder, firstName, figures);
    return figures;
}

// The table: one line a figure and a store size.

constexpr int WhatWidth = 38;

void PrintHeading()
{
    out << QStringLiteral("%1 %2 %3 %4 %5 %6   goal\n")
               .arg("", -WhatWidth)
               .arg("cases", 7)
               .arg("median", 9)
               .arg("p95", 9)
               .arg("plain", 9)
               .arg("ratio", 7);
}

QString Verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// Milliseconds; the goal on the median, either in milliseconds or as a ratio to the plain query.
void PrintTimes(const QString &what, int cases, const Samples &samples, const Samples &plain = {},
                double goalMs = 0, double goalRatio = 0)
{
    const double median = Percentile(samples, 0.5);
    const double plainMedian = plain.empty() ? 0 : Percentile(plain, 0.5);
    const double ratio = plain.empty() ? 0 : median / plainMedian;
    QString goal;
    if (goalMs > 0)
        goal = QStringLiteral("<= %1 ms  %2").arg(goalMs).arg(Verdict(median <= goalMs));
    else if (goalRatio > 0)
        goal = QStringLiteral("<= %1x plain  %2").arg(goalRatio).arg(Verdict(ratio <= goalRatio));
    out << QStringLiteral("%1 %2 %3 %4 %5 %6   %7\n")
               .arg(what, -WhatWidth)
               .arg(cases, 7)
               .arg(median, 9, 'f', 3)
               .arg(Percentile(samples, 0.95), 9, 'f', 3)
               .arg(plain.empty() ? QString() : QString::number(plainMedian, 'f', 3), 9)
               .arg(plain.empty() ? QString() : QString::number(ratio, 'f', 2) + "x", 7)
               .arg(goal);
}

void PrintTable(const std::vector<Figures> &all)
{
    out << "\nTimes in ms through the windows (offscreen, timers aside); plain: the same read by "
           "a plain query on a connection of its own\n\n";
    PrintHeading();
    for (const Figures &f : all)
        PrintTimes(QStringLiteral("start-up to the first case (x%1)").arg(f.startUp.size()),
                   f.cases, f.startUp, f.plainStartUp, StartUpGoalMs);
    for (const Figures &f : all)
        PrintTimes(QStringLiteral("step: NextCase, six pages (x%1)").arg(f.step.size()), f.cases,
                   f.step, f.plainStep, StepGoalMs);
    for (const Figures &f : all)
        PrintTimes(QStringLiteral("save: SaveCase, one box (x%1)").arg(f.save.size()), f.cases,
                   f.save, {}, SaveGoalMs);
    for (const Figures &f : all)
        PrintTimes(QStringLiteral("delete: DeleteCase (x%1)").arg(f.remove.size()), f.cases,
                   f.remove);
    const std::array<std::pair<QString, Samples Figures::*>, 5> finds{{
        {"search miss, first after start-up", &Figures::firstSearchMiss},
        {"search miss", &Figures::searchMiss},
        {"search hit on the last case", &Figures::searchLast},
        {"GoTo miss", &Figures::gotoMiss},
        {"GoTo hit on the last case", &Figures::gotoLast},
    }};
    for (const auto &[what, samples] : finds)
        for (const Figures &f : all)
            PrintTimes(
                QStringLiteral("%1 (x%2)").arg(what).arg((f.*samples).size()), f.cases, f.*samples,
                samples == &Figures::searchLast || samples == &Figures::gotoLast ? f.plainLast
                                                                                 : f.plainMiss,
                0, f.cases == Sizes.back() ? FindGoalRatio : 0);
    out << '\n';
    for (const Figures &f : all)
        out << QStringLiteral("%1 %2 %3 MB   < %4 MB  %5\n")
                   .arg("peak memory (VmHWM)", -WhatWidth)
                   .arg(f.cases, 7)
                   .arg(f.peakMemoryMb, 9, 'f', 1)
                   .arg(PeakMemoryGoalMb)
                   .arg(Verdict(f.peakMemoryMb >= 0 && f.peakMemoryMb < PeakMemoryGoalMb));
    const double growth = Percentile(all.back().step, 0.5) / Percentile(all.front().step, 0.5);
    out << QStringLiteral("%1 %2 %3x      <= %4x  %5\n")
               .arg(QStringLiteral("step median, %1 / %2 cases")
                        .arg(all.back().cases)
                        .arg(all.front().cases),
                    -WhatWidth)
               .arg("", 7)
               .arg(growth, 9, 'f', 2)
               .arg(StepGrowthGoal)
               .arg(Verdict(growth <= StepGrowthGoal));
}

} // namespace

int main(int argc, char *argv[])
{
    UseOffscreenPlatform();
    DropPlatformRemarks();
    QApplication app(argc, argv);
    AnswerMessageBoxes(MsgBoxAnswer::Ok);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == "--start-up")
        return PrintStartUp(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "--peak-memory")
        return PrintPeakMemory(arguments[2]);
    if (arguments.size() > 1) {
        QTextStream(stderr) << "usage: bench_table\n";
        return 2;
    }
    QTemporaryDir temp;
    std::vector<Figures> all;
    try {
        for (int cases : Sizes)
            all.push_back(Measure(temp.filePath(QString::number(cases)), cases));
    } catch (const Failure &failure) {
        QTextStream(stderr) << "bench_table: " << failure.why << '\n';
        return 1;
    }
    PrintTable(all);
    return 0;
}
