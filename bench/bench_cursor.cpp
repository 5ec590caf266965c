// Times the case cursor on a store of many cases with every box of the six pages bound:
// opening the store and its fourteen data controls, one step of the walk, first, last, count
// and a save of one changed box; and shows the peak memory after opening stores of 10,000
// and of 100,000 cases.
//
//   bench_cursor [FOLDER]          times a copy of FOLDER's qel_221.dat, which stays unchanged;
//                                  without FOLDER a generated store of 100,000 cases
//   bench_cursor --memory FOLDER   (run by the bench itself) opens FOLDER's store, walks to the
//                                  last and the first case and prints its peak memory in kB

#include "bench_figures.h"
#include "bench_store.h"
#include "bound_label.h"
#include "case_cursor.h"
#include "case_schema.h"
#include "case_store.h"
#include "data_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <vector>

namespace {

constexpr int Opens = 20;
constexpr int Bursts = 20;
constexpr int StepsPerBurst = 100;
constexpr int Repeats = 200;
constexpr int SmallStore = 10000;
constexpr int LargeStore = 100000;

QTextStream out(stdout);

long PeakMemoryKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

bool IsLabelField(const QString &table, const QString &field)
{
    return (table == "Appearance" && field == "PhotoPath") ||
           (table == "Status" && field == "CaseStatus");
}

// The boxes the six pages bind, each kind as the pages have it: one for every field of the
// thirteen case tables and one for the tally, all on one hidden widget.
class PageBoxes {
public:
    PageBoxes()
    {
        for (const TableDef &table : CaseTables())
            m_boxes.push_back(boxesFor(table));
        m_boxes.push_back(boxesFor(RecordsTable()));
    }

    const std::vector<QWidget *> &of(int table) const { return m_boxes[table]; }
    QLineEdit *defendantLast() const { return qobject_cast<QLineEdit *>(m_boxes[0][0]); }
    int count() const
    {
        int boxes = 0;
        for (const auto &table : m_boxes)
            boxes += int(table.size());
        return boxes;
    }

private:
    std::vector<QWidget *> boxesFor(const TableDef &table)
    {
        std::vector<QWidget *> boxes;
        for (const FieldDef &field : table.fields) {
            if (IsLabelField(table.name, field.name))
                boxes.push_back(new BoundLabel(&m_parent));
            else if (field.kind == FieldKind::Memo)
                boxes.push_back(new QPlainTextEdit(&m_parent));
            else if (field.kind == FieldKind::YesNo)
                boxes.push_back(new QCheckBox(&m_parent));
            else
                boxes.push_back(new QLineEdit(&m_parent));
        }
        return boxes;
    }

    QWidget m_parent;
    std::vector<std::vector<QWidget *>> m_boxes;
};

// The store and the fourteen data controls of the six pages, opened as the pages open them.
class OpenStore {
public:
    OpenStore(const QString &folder, const PageBoxes &boxes)
        : m_store(folder), m_cursor(m_store, [this](int table) { return m_controls[table].get(); })
    {
        m_store.open();
        for (int t = 0; t <= CaseTableCount; ++t) {
            const TableDef &table = t < CaseTableCount ? CaseTables()[t] : RecordsTable();
            auto control = std::make_unique<DataControl>(table.name);
            for (std::size_t f = 0; f < table.fields.size(); ++f)
                control->bind(boxes.of(t)[f], table.fields[f].name);
            control->open(m_store);
            m_controls.push_back(std::move(control));
        }
    }

    CaseCursor &cursor() { return m_cursor; }
    CaseStore &store() { return m_store; }

    // As the save command does it: the walk's commit, then the tally, in one transaction.
    void save()
    {
        StoreTransaction transaction(m_store);
        m_cursor.walk(CaseCursor::Step::Commit);
        m_controls.back()->commit();
    }

private:
    CaseStore m_store;
    std::vector<std::unique_ptr<DataControl>> m_controls;
    CaseCursor m_cursor;
};

int PrintMemory(const QString &folder)
{
    PageBoxes boxes;
    const long before = PeakMemoryKb();
    OpenStore open(folder, boxes);
    open.cursor().count();
    open.cursor().walk(CaseCursor::Step::Last);
    open.cursor().walk(CaseCursor::Step::First);
    out << before << ' ' << PeakMemoryKb() << Qt::endl;
    return 0;
}

struct Memory {
    double beforeMb = -1;
    double afterMb = -1;
};

Memory MeasureMemory(const QString &folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--memory", folder});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return {};
    return {figures[0].toDouble() / 1024, figures[1].toDouble() / 1024};
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == "--memory")
        return PrintMemory(arguments[2]);
    if (arguments.size() > 2) {
        QTextStream(stderr) << "usage: bench_cursor [FOLDER]\n";
        return 2;
    }

    QTemporaryDir temp;
    const QString small = temp.filePath("small");
    const QString large = temp.filePath("large");
    const QString timed = temp.filePath("timed");
    const QString source = arguments.size() == 2 ? arguments[1] : large;
    if (source != large && !CopyStore(source, timed)) {
        QTextStream(stderr) << "bench_cursor: " << source << " holds no case store to copy\n";
        return 1;
    }
    if (!GenerateStore(small, SmallStore) || !GenerateStore(large, LargeStore) ||
        (source == large && !CopyStore(large, timed)))
        return 1;
    const Memory smallMemory = MeasureMemory(small);
    const Memory largeMemory = MeasureMemory(large);

    PageBoxes boxes;
    Samples opens, firstCounts, nexts, previouses, firsts, lasts, counts, saves;
    int cases = 0;
    for (int i = 0; i < Opens; ++i) {
        std::unique_ptr<OpenStore> open;
        opens.push_back(Milliseconds([&] { open = std::make_unique<OpenStore>(timed, boxes); }));
        firstCounts.push_back(Milliseconds([&] { cases = open->cursor().count(); }));
    }
    // Each burst starts on a freshly opened store, so that no step is served from a cache that
    // the one before it warmed, half of them at the far end of the file.
    for (int burst = 0; burst < Bursts; ++burst) {
        OpenStore open(timed, boxes);
        CaseCursor &cursor = open.cursor();
        if (burst % 2 == 1) {
            cursor.walk(CaseCursor::Step::Last);
            for (int i = 0; i < StepsPerBurst; ++i)
                previouses.push_back(
                    Milliseconds([&] { cursor.walk(CaseCursor::Step::Previous); }));
        }
        for (int i = 0; i < StepsPerBurst; ++i)
            nexts.push_back(Milliseconds([&] { cursor.walk(CaseCursor::Step::Next); }));
    }
    {
        OpenStore open(timed, boxes);
        CaseCursor &cursor = open.cursor();
        for (int i = 0; i < Repeats; ++i) {
            lasts.push_back(Milliseconds([&] { cursor.walk(CaseCursor::Step::Last); }));
            firsts.push_back(Milliseconds([&] { cursor.walk(CaseCursor::Step::First); }));
        }
        cursor.count();
        for (int i = 0; i < Repeats * 50; ++i)
            counts.push_back(Milliseconds([&] { cursor.count(); }));
        for (int i = 0; i < Repeats; ++i) {
            boxes.defendantLast()->setText(QStringLiteral("Bench %1").arg(i));
            saves.push_back(Milliseconds([&] { open.save(); }));
        }
        QSqlQuery stored(open.store().database());
        stored.exec(R"(SELECT "Last" FROM "Defendant" ORDER BY rowid LIMIT 1)");
        if (!stored.next() ||
            stored.value(0).toString() != QStringLiteral("Bench %1").arg(Repeats - 1)) {
            QTextStream(stderr) << "bench_cursor: the saves did not reach the file\n";
            return 1;
        }
    }

    const QString path = QDir(timed).filePath(CaseStore::FileName);
    out << QStringLiteral("\nCase cursor on %1 cases (%2 MB), %3 bound boxes, times in ms\n\n")
               .arg(cases)
               .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1)
               .arg(boxes.count());
    PrintHeader(out);
    PrintRow(out, QStringLiteral("open: store + 14 data controls (x%1)").arg(Opens), opens,
             "<= 100 ms", 100);
    PrintRow(out, "first count after open", firstCounts);
    PrintRow(out, QStringLiteral("walk(Next) (x%1)").arg(nexts.size()), nexts, "<= 2 ms", 2);
    PrintRow(out, QStringLiteral("walk(Previous) (x%1)").arg(previouses.size()), previouses,
             "<= 2 ms", 2);
    PrintRow(out, QStringLiteral("walk(First) from the last case (x%1)").arg(Repeats), firsts,
             "<= 2 ms", 2);
    PrintRow(out, QStringLiteral("walk(Last) from the first case (x%1)").arg(Repeats), lasts,
             "<= 2 ms", 2);
    PrintRow(out, "count, kept", counts);
    PrintRow(out, QStringLiteral("save of one changed box (x%1)").arg(Repeats), saves, "<= 20 ms",
             20);

    out << QStringLiteral("\nPeak memory (VmHWM, MB)     boxes only   store open, last, first\n");
    for (const auto &[cases, memory] :
         {std::pair(SmallStore, smallMemory), std::pair(LargeStore, largeMemory)})
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(QStringLiteral("%1 cases").arg(cases), -26)
                   .arg(memory.beforeMb, 10, 'f', 1)
                   .arg(memory.afterMb, 12, 'f', 1);
    return 0;
}
