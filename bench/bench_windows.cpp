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
#include "case_page.h"
#include "case_store.h"
#include "message_box.h"
#include "page1.h"
#include "qel.h"
#include "record_commands.h"
#include "splash.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int Cases = 100000;
constexpr int StartUps = 20;
constexpr int ProcessStartUps = 10;
constexpr int Bursts = 20;
constexpr int StepsPerBurst = 100;
constexpr int Saves = 200;
constexpr int StartUpDeadlineMs = 10000;

QTextStream out(stdout);
QStringList messages;
QtMessageHandler qtMessages = nullptr;

// The offscreen platform remarks on what it cannot do, once for each window; only that is
// dropped, so that the figures stand alone.
void DropPlatformRemarks(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith("This plugin does not support") &&
        !text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
        qtMessages(type, context, text);
}

int Fail(const QString &why)
{
    QTextStream(stderr) << "bench_windows: " << why << '\n';
    return 1;
}

// Reads the store past the program, on a connection of its own.
QVariant StoreValue(const QString &folder, const QString &sql)
{
    const QString connection = QStringLiteral("bench_windows");
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(QDir(folder).filePath(CaseStore::FileName));
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

// The last name of the case at this place in the file, as Page1's txtLast shows it.
QString CaseName(const QString &folder, int place)
{
    return StoreValue(
               folder,
               QStringLiteral(R"(SELECT "Last" FROM "Defendant" ORDER BY rowid LIMIT 1 OFFSET %1)")
                   .arg(place))
        .toString();
}

bool Shows(Qel &qel, const QString &name)
{
    Page1 *page = qel.page1();
    return page->subWindow()->isVisible() && page->ui.txtLast->text() == name;
}

// One run of the main window on the folder. A main window holds the lock on its folder while it
// lives, so a run ends before the next begins; its splash goes with it.
class Run {
public:
    ~Run()
    {
        qel.reset();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<frmStart *>(window))
                delete window;
    }

    // From constructing the main window through its load and start-up to the first case shown
    // on Page1; nothing when it does not get there.
    std::optional<double> startUp(const QString &folder, const QString &firstName)
    {
        QElapsedTimer timer;
        timer.start();
        qel = std::make_unique<Qel>(folder);
        if (!qel->Load())
            return {};
        qel->StartUp();
        while (!Shows(*qel, firstName)) {
            if (timer.elapsed() > StartUpDeadlineMs)
                return {};
            QCoreApplication::processEvents();
        }
        return double(timer.nsecsElapsed()) / 1e6;
    }

    // Started, with all six pages created and filled and painted once.
    bool startWithAllPages(const QString &folder, const QString &firstName)
    {
        if (!startUp(folder, firstName))
            return false;
        for (int index = 0; index < 6; ++index)
            qel->page(index);
        QCoreApplication::processEvents();
        return true;
    }

    std::unique_ptr<Qel> qel;
};

// The time of a command, and of the command with the repaint that follows it in the event loop.
void TimeWithRepaint(const std::function<void()> &command, Samples &alone, Samples &repainted)
{
    const double ms = Milliseconds(command);
    alone.push_back(ms);
    repainted.push_back(ms + Milliseconds([] { QCoreApplication::processEvents(); }));
}

int PrintStartUp(const QString &folder)
{
    Run run;
    const std::optional<double> ms = run.startUp(folder, CaseName(folder, 0));
    if (!ms || !messages.isEmpty())
        return Fail("the start-up did not show the first case without a word");
    out << *ms << Qt::endl;
    return 0;
}

std::optional<double> StartUpInNewProcess(const QString &folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--start-up", folder});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return {};
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? std::optional(ms) : std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(DropPlatformRemarks);
    QApplication app(argc, argv);
    // A message box would wait for a person: each is answered at once and kept as a fault.
    SetMsgBoxResponder([](const QString &prompt, int, const QString &) {
        messages << prompt;
        return MsgBoxAnswer::Ok;
    });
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
        const std::optional<double> ms = StartUpInNewProcess(timed);
        if (!ms)
            return Fail("a new process did not show the first case");
        processStartUps.push_back(*ms);
    }
    int cases = 0;
    for (int i = 0; i < StartUps; ++i) {
        Run run;
        const std::optional<double> ms = run.startUp(timed, firstName);
        if (!ms)
            return Fail("the start-up did not show the first case");
        startUps.push_back(*ms);
        cases = run.qel->cursor().count();
    }
    if (cases < StepsPerBurst)
        return Fail(QStringLiteral("the store holds %1 cases, too few to time").arg(cases));

    // The cursor has no jump to a row: each burst starts in a fresh run, so that no step is
    // served from a cache that the one before it warmed. Half of them start at the first case,
    // half just before the last one and run past the end back to the first.
    for (int burst = 0; burst < Bursts; ++burst) {
        Run run;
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
        Run run;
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
    if (!messages.isEmpty())
        return Fail("the windows raised message boxes: " + messages.join(" / "));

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
