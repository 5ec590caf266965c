/*
 * Drives the main window from a benchmark and times it. The message handler and the collected
 * prompts are state of the whole process, set up before a run. ProgramRun then builds the window
 * and pumps the event loop until the first case shows. For a start-up in a fresh process,
 * FigureInNewProcess launches this same executable and PrintStartUp is the side that answers, with
 * one number on standard output.
 */
#include "program_run.h"

#include "case_page.h"
#include "case_store.h"
#include "message_box.h"
#include "page1.h"
#include "qel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <utility>

namespace {

constexpr int StartUpDeadlineMs = 10000;

QStringList prompts;
QtMessageHandler qtMessages = nullptr;

// Messages that match neither prefix go on to the handler that was installed before.
void DropRemark(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith("This plugin does not support") &&
        !text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
        qtMessages(type, context, text);
}

} // namespace

void UseOffscreenPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void DropPlatformRemarks()
{
    // Call it once: a second call would save DropRemark as its own successor, and it would then
    // call itself without end.
    qtMessages = qInstallMessageHandler(DropRemark);
}

void AnswerMessageBoxes(int answer)
{
    SetMsgBoxResponder([answer](const QString &prompt, int, const QString &) {
        prompts << prompt;
        return answer;
    });
}

QStringList TakeMessageBoxPrompts()
{
    // Hands over the list and empties it in one step, so a prompt is reported once.
    return std::exchange(prompts, {});
}

QVariant StoreValue(const QString &folder, const QString &sql)
{
    const QString connection = QStringLiteral("bench_store_value");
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

// Places count from 0. A place past the last case gives an empty name.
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
    // Both must hold: the right name in a hidden window does not count as shown.
    return page->subWindow()->isVisible() && page->ui.txtLast->text() == name;
}

// Defined here because the header only declares Qel, and unique_ptr needs the full type to delete
// it.
ProgramRun::~ProgramRun() = default;

std::optional<double> ProgramRun::startUp(const QString &folder, const QString &firstName)
{
    QElapsedTimer timer;
    timer.start();
    // The new window is built before the assignment would drop an old one, which would still hold
    // the folder's lock, so use a fresh ProgramRun for each start.
    qel = std::make_unique<Qel>(folder);
    if (!qel->Load())
        return {};
    qel->StartUp();
    // Start-up finishes through the event loop, so events are pumped until the case shows. The
    // deadline also covers construction and load, as the timer is already running.
    while (!Shows(*qel, firstName)) {
        if (timer.elapsed() > StartUpDeadlineMs)
            return {};
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

bool ProgramRun::startWithAllPages(const QString &folder, const QString &firstName)
{
    if (!startUp(folder, firstName))
        return false;
    for (int index = 0; index < CasePage::PageCount; ++index)
        qel->page(index);
    QCoreApplication::processEvents();
    return true;
}

void TimeWithRepaint(const std::function<void()> &command, Samples &alone, Samples &repainted)
{
    // The second figure contains the first: 2 ms for the command and 5 ms for the events record 2
    // and 7. Events already waiting beforehand are counted too.
    const double ms = Milliseconds(command);
    alone.push_back(ms);
    repainted.push_back(ms + Milliseconds([] { QCoreApplication::processEvents(); }));
}

int PrintStartUp(const QString &folder)
{
    ProgramRun run;
    const std::optional<double> ms = run.startUp(folder, CaseName(folder, 0));
    if (!ms || !TakeMessageBoxPrompts().isEmpty()) {
        QTextStream(stderr) << "the start-up did not show the first case without a word\n";
        return 1;
    }
    // Nothing else may go to standard output, because the parent parses all of it as one number.
    // QTextStream writes six significant digits by default: 1234.5678 goes out as 1234.57.
    QTextStream(stdout) << *ms << Qt::endl;
    return 0;
}

std::optional<double> FigureInNewProcess(const QString &what, const QString &folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {what, folder});
    // Waits without a time limit; a child that could not be started also ends up here. Its error
    // output is forwarded, so its reason is still seen.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return {};
    bool ok = false;
    const double figure = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? std::optional(figure) : std::nullopt;
}
