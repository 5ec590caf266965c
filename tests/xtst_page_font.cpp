// Under a real X server (support/with_x.sh): the pages are laid out alike whatever font the
// desktop offers, since the program brings its own. Each system font is set through a
// fontconfig file of the test's own, in a program of its own, which reports Page4's sentence.
#include "page4.h"
#include "program.h"

#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const LayoutArgument = "--court-sentence";

// The court sentence's boxes as "name x width" lines, after the desktop's own font family.
int ReportCourtSentence(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Program program;
    if (!program.start())
        return 1;
    Page4 *page = program.qel.page4();
    page->showPage();
    QTextStream out(stdout);
    out << QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family() << "\n";
    out << QFontInfo(page->ui.Label1->font()).family() << '\n';
    for (const QLineEdit *box : {page->ui.txtCourt, page->ui.txtCounty, page->ui.txtState,
                                 page->ui.txtCaseNum, page->ui.txtPower})
        out << box->objectName() << ' ' << box->x() << ' ' << box->width() << '\n';
    return 0;
}

// A fontconfig set-up whose every family asks for one font first.
QString FontConfig(const QTemporaryDir &dir, const QString &family)
{
    const QString path = dir.filePath(family + QStringLiteral(".conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream(&file) << "<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                          "<fontconfig>\n"
                          "  <dir>/usr/share/fonts</dir>\n"
                          "  <cachedir>"
                       << dir.filePath(QStringLiteral("cache"))
                       << "</cachedir>\n"
                          "  <match target=\"pattern\">\n"
                          "    <edit name=\"family\" mode=\"prepend_first\" binding=\"strong\">\n"
                          "      <string>"
                       << family
                       << "</string>\n"
                          "    </edit>\n"
                          "  </match>\n"
                          "</fontconfig>\n";
    return path;
}

QStringList Report(const QString &fontConfig)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!fontConfig.isEmpty())
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(LayoutArgument)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestPageFont : public QObject {
    Q_OBJECT
private slots:
    void sameLayoutWithAnySystemFont_data();
    void sameLayoutWithAnySystemFont();
};

void TestPageFont::sameLayoutWithAnySystemFont_data()
{
    QTest::addColumn<QString>("systemFont");
    QTest::newRow("fixed pitch") << "DejaVu Sans Mono";
    QTest::newRow("narrow") << "Nimbus Sans Narrow";
    QTest::newRow("wide") << "DejaVu Sans";
}

void TestPageFont::sameLayoutWithAnySystemFont()
{
    QFETCH(QString, systemFont);
    QTemporaryDir dir;
    const QString fontConfig = FontConfig(dir, systemFont);
    QVERIFY(!fontConfig.isEmpty());
    const QStringList plain = Report(QString());
    const QStringList seen = Report(fontConfig);
    QCOMPARE(seen.size(), 7);

    // The desktop's font is the one the test set up; the page's is the program's own.
    QVERIFY2(seen[0].startsWith(systemFont), qPrintable(seen[0]));
    QCOMPARE(seen[1], QStringLiteral("Liberation Sans"));
    QCOMPARE(seen.mid(1), plain.mid(1));
    for (const QString &line : seen.mid(2)) {
        const QStringList box = line.split(u' ');
        QVERIFY2(box[2].toInt() >= 40, qPrintable(line));
    }
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], LayoutArgument) == 0)
        return ReportCourtSentence(argc, argv);
    QApplication app(argc, argv);
    TestPageFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "xtst_page_font.moc"
