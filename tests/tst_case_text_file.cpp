/*
 * Saves a case as a text file through the menu command and compares the bytes on disk with the
 * lines the report code gives for the same pages. For each test init() starts a new Program with a
 * new case and makes a temporary folder. The save itself runs through saveAs(), which answers the
 * dialog in place of a user and records what the dialog was asked. The failing saves check that an
 * earlier file or a device survives, that one message appears, and that a later save works again.
 */
#include "case_report.h"
#include "case_text_file.h"
#include "menus.h"
#include "page1.h"
#include "page4.h"
#include "page5.h"
#include "page6.h"
#include "program.h"
#include "record_commands.h"
#include "report_lines.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// The marker keeps a file that cannot be read apart from one that is empty, so a comparison with
// empty or expected bytes fails visibly.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The lines of a file whose every line ends in CR LF.
QStringList CrLfLines(const QByteArray &bytes)
{
    // The break at the end of the file leaves one empty piece behind: "a", CR LF, "b", CR LF
    // splits into "a", "b" and "". Only that piece is removed, so empty lines at the end of the
    // report are kept. Splitting empty input still gives one piece, so constLast() has something
    // to read.
    QStringList lines = QString::fromLocal8Bit(bytes).split(QStringLiteral("\r\n"));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// While it lives, no file of this process grows past `bytes`: a write beyond that fails as on
// a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG instead. The signal stays ignored after the object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

} // namespace

class TestCaseTextFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesTheWholeReport();
    void statusBlock_data();
    void statusBlock();
    void multiLineBoxes();
    void cancelWritesNothing();
    void replacesAndKeepsTheName_data();
    void replacesAndKeepsTheName();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();
    void cutOffWriteKeepsTheEarlierFile();

private:
    // Answers the save dialog with path (empty: Cancel) and saves.
    void saveAs(const QString &path);

    // Made anew by init() for each test and, for data-driven tests, each row.
    std::unique_ptr<Program> m_program;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Title and filter are those of the latest dialog, while m_kinds gathers one entry per dialog
    // since init().
    QString m_title;
    QString m_filter;
    QList<CommonDialog::Kind> m_kinds;
};

void TestCaseTextFile::init()
{
    m_program = std::make_unique<Program>();
    ConnectCaseReport(m_program->qel);
    QVERIFY(m_program->start());
    // Without cases the program starts in its empty state; the new case gives the report pages to
    // read from.
    m_program->qel.records().NewCase();
    m_kinds.clear();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestCaseTextFile::cleanup()
{
    // The program goes before the folder, which stays until the next init() replaces it. The
    // dialog's responder, which holds a pointer to this object, goes with it.
    m_program.reset();
}

void TestCaseTextFile::saveAs(const QString &path)
{
    // The responder stays installed after this method returns, so it captures the path by value. A
    // later call replaces it.
    m_program->qel.CommonDialog1().setResponder(
        [this, path](CommonDialog::Kind kind, CommonDialog &dialog) {
            m_kinds << kind;
            m_title = dialog.DialogTitle;
            m_filter = dialog.Filter;
            // Cancel is answered before FileName is touched, so the dialog keeps the name it had.
            if (path.isEmpty())
                return false;
            dialog.FileName = path;
            return true;
        });
    // The action's slots run inside trigger(), so callers can look at the file and the messages as
    // soon as saveAs() returns.
    m_program->qel.menus().mnuPTF->trigger();
}

void TestCaseTextFile::savesTheWholeReport()
{
    Qel &qel = m_program->qel;
    // The name is typed into the page and not stored first; it must still appear in the file.
    qel.page1()->ui.txtLast->setText("Smith");
    const QString path = m_dir->filePath("case.qel");
    saveAs(path);

    QCOMPARE(m_kinds, QList<CommonDialog::Kind>{CommonDialog::Kind::Save});
    QCOMPARE(m_title, "Saving To File");
    QCOMPARE(m_filter, "Qel Files (*.qel)|*.qel|All Files (*.*)|*.*");
    const QByteArray bytes = Contents(path);
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const QStringList lines = CrLfLines(bytes);
    QCOMPARE(lines, CaseTextLines(PagesOf(qel)));
    QCOMPARE(lines.filter(QRegularExpression("^ Ostrel - Page ")),
             (QStringList{" Ostrel - Page 1", " Ostrel - Page 2", " Ostrel - Page 3",
                          " Ostrel - Page 4", " Ostrel - Page 5", " Ostrel - Page 6",
                          " Ostrel - Page 7", " Ostrel - Page 8", " Ostrel - Page 9"}));
    QCOMPARE(lines.mid(0, 5), ReportHeader(1));
    QVERIFY(lines.contains(" Defendant's Name    :   Smith"));
    // Section 2 stands under header 2, after the rule and empty line that end section 1.
    const qsizetype second = lines.indexOf(" Ostrel - Page 2");
    QCOMPARE(lines.mid(second - 3, 3), (QStringList{"", QString(63, '-'), ""}));
    // A header takes five lines, so the first line of section 2 stands five below its page line.
    QCOMPARE(lines.value(second + 5), " Military ID #       : ");
    QVERIFY(lines.contains(" Alias               : "));
    QCOMPARE(m_program->messages.prompts(), QStringList());
    QCOMPARE(qel.Status->text(), QString());
}

void TestCaseTextFile::statusBlock_data()
{
    QTest::addColumn<Qt::CheckState>("closed");
    QTest::addColumn<Qt::CheckState>("arrested");
    QTest::addColumn<QString>("line");

    QTest::newRow("both") << Qt::Checked << Qt::Checked
                          << "Case Closed/Finished? & Suspect Arressted?";
    QTest::newRow("closed only") << Qt::Checked << Qt::Unchecked << "Case Closed/Finished?";
    QTest::newRow("arrested only") << Qt::Unchecked << Qt::Checked << " & Suspect Arressted?";
    // With neither box ticked the line is empty but still written, so the block keeps its length.
    QTest::newRow("neither") << Qt::Unchecked << Qt::Unchecked << "";
    QTest::newRow("greyed is not ticked")
        << Qt::PartiallyChecked << Qt::Checked << " & Suspect Arressted?";
}

void TestCaseTextFile::statusBlock()
{
    QFETCH(Qt::CheckState, closed);
    QFETCH(Qt::CheckState, arrested);
    QFETCH(QString, line);
    Ui::Page6 &page = m_program->qel.page6()->ui;
    page.Check1->setTristate(closed == Qt::PartiallyChecked);
    page.Check1->setCheckState(closed);
    page.Check2->setCheckState(arrested);
    page.txtCasesFinished->setText("4");
    page.lblStatus->setText("Open");
    const QString path = m_dir->filePath("status.qel");
    saveAs(path);

    const QStringList lines = CrLfLines(Contents(path));
    // The 16 lines are three that end section 8, five of header 9 and eight of the status block,
    // the last two of them empty.
    QCOMPARE(lines.mid(lines.size() - 16),
             (QStringList{"", QString(63, '-'), "", " Ostrel - Page 9",
                          " Varrow V2.20 Professional", ReportHeader(9)[2], QString(63, '-'), "",
                          " Total Cases     : ", " Cases Finished  : 4", " Success Rate    : ", "",
                          " Case Status     : Open", line, "", ""}));
    // Checked on the raw bytes too: the status line and the two empty lines after it each end in
    // CR LF.
    QVERIFY(Contents(path).endsWith(line.toLocal8Bit() + "\r\n\r\n\r\n"));
}

// The boxes hold bare line feeds, and the file must have CR LF for each. The warning text ends in
// a break of its own, and two empty lines are expected after it.
void TestCaseTextFile::multiLineBoxes()
{
    Qel &qel = m_program->qel;
    qel.page5()->ui.Text1->setPlainText("first\nsecond\nthird");
    qel.page4()->ui.txtWarningNotes->setPlainText("armed\n");
    const QString path = m_dir->filePath("notes.qel");
    saveAs(path);
    const QByteArray bytes = Contents(path);
    QVERIFY(bytes.contains("\r\nCase Notes:\r\nfirst\r\nsecond\r\nthird\r\n\r\n"));
    QVERIFY(bytes.contains("\r\n Warnings:\r\narmed\r\n\r\n\r\n"));
}

void TestCaseTextFile::cancelWritesNothing()
{
    const QString path = m_dir->filePath("kept.qel");
    Write(path, "keep me");
    // The dialog already names an existing file, so a save that ignored Cancel would overwrite it
    // and be noticed.
    m_program->qel.CommonDialog1().FileName = path;
    saveAs(QString());
    QCOMPARE(m_kinds.size(), 1);
    QCOMPARE(Contents(path), QByteArray("keep me"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"kept.qel"});
    QCOMPARE(m_program->messages.prompts(), QStringList());
}

void TestCaseTextFile::replacesAndKeepsTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("existing file") << "old.qel" << true;
    QTest::newRow("no extension") << "plain" << false;
}

void TestCaseTextFile::replacesAndKeepsTheName()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    const QString path = m_dir->filePath(name);
    // A tail of the old 100000 bytes left behind the new text would make the line comparison below
    // fail.
    if (existing)
        Write(path, QByteArray(100000, 'x'));
    saveAs(path);
    // One file with the given name: no extension was added and no helper file was left over.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{name});
    QCOMPARE(CrLfLines(Contents(path)), CaseTextLines(PagesOf(m_program->qel)));
}

void TestCaseTextFile::unwritableFileIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << "no/such/folder/case.qel";
    // This Linux device can be opened for writing, but every write to it fails as if the disk were
    // full.
    QTest::newRow("full disk") << "/dev/full";
}

void TestCaseTextFile::unwritableFileIsReported()
{
    QFETCH(QString, path);
    if (QDir::isRelativePath(path))
        path = m_dir->filePath(path);
    // Noted before the save: false for the missing folder, true for the device. The save must not
    // change it.
    const bool device = QFileInfo::exists(path);
    saveAs(path);
    // A device stays the device; no file is renamed over it.
    QCOMPARE(QFileInfo(path).isFile(), false);
    QCOMPARE(QFileInfo::exists(path), device);
    const QStringList prompts = m_program->messages.prompts();
    QCOMPARE(prompts.size(), 1);
    const QString first = QStringLiteral("The Case Could Not Be Saved To %1\n\n").arg(path);
    // The reason after the fixed text comes from the system and differs between the rows, so it is
    // only required not to be empty.
    QVERIFY2(prompts[0].startsWith(first) && prompts[0].size() > first.size(),
             qPrintable(prompts[0]));
    QCOMPARE(m_program->messages.messages().front().style, 16);
    QVERIFY(!QFileInfo::exists(m_dir->filePath("no")));

    // A failed save must not spoil the next one. The count of messages stays at one, the message
    // from before.
    const QString next = m_dir->filePath("next.qel");
    saveAs(next);
    QCOMPARE(m_program->messages.prompts().size(), 1);
    QCOMPARE(CrLfLines(Contents(next)), CaseTextLines(PagesOf(m_program->qel)));
}

void TestCaseTextFile::cutOffWriteKeepsTheEarlierFile()
{
    const QString path = m_dir->filePath("earlier.qel");
    const QByteArray earlier = QByteArray(100, 'e');
    Write(path, earlier);
    {
        // The limit lies above the 100 bytes of the earlier file and below the size of the report,
        // so the write breaks off partway. The block lifts it again before the file is read and
        // saved anew.
        FileSizeLimit limit(1000);
        saveAs(path);
    }
    QCOMPARE(Contents(path), earlier);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"earlier.qel"});
    QCOMPARE(m_program->messages.prompts(),
             QStringList{QStringLiteral("The Case Could Not Be Saved To %1\n\n%2")
                             .arg(path, QString::fromLocal8Bit(std::strerror(EFBIG)))});

    saveAs(path);
    QCOMPARE(CrLfLines(Contents(path)), CaseTextLines(PagesOf(m_program->qel)));
}

QTEST_MAIN(TestCaseTextFile)
#include "tst_case_text_file.moc"
