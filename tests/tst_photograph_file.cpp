#include "bound_tables.h"
#include "lock_probe.h"
#include "page3.h"
#include "program.h"
#include "record_commands.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString InvalidPicture = QStringLiteral("Invalid Picture Format For Defendant Photograph");

quint32 Crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(Crc32(type + data), crc.data());
    return length + type + data + crc;
}

// A grey PNG of 60000 x 60000 pixels: a few hundred bytes on disk, 14 GB once decoded. Its
// compressed rows stop after the first few, as any reader would learn only while decoding.
QString WriteHugePng(const TestFolder &folder)
{
    constexpr quint32 side = 60000;
    QByteArray header(13, '\0');
    qToBigEndian(side, header.data());
    qToBigEndian(side, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 0; // grey
    const QByteArray rows = qCompress(QByteArray(4 * (side + 1), '\0')).mid(4);
    const QString path = folder.file(QStringLiteral("huge.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("\x89PNG\r\n\x1a\n");
    file.write(Chunk("IHDR", header));
    file.write(Chunk("IDAT", rows));
    file.write(Chunk("IEND", {}));
    return path;
}

QString MakeFifo(const TestFolder &folder)
{
    const QString path = folder.file(QStringLiteral("face.bmp"));
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

QString WritePicture(const TestFolder &folder, const QString &name, const char *format)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = folder.file(name);
    return picture.save(path, format) ? path : QString();
}

bool ShowsPicture(Qel &qel)
{
    return !qel.page3()->ui.Image1->pixmap().isNull();
}

} // namespace

// Whatever the photograph's path names, the window goes on: a picture, or the message.
class TestPhotographFile : public QObject {
    Q_OBJECT
private slots:
    void pathThatIsNoPictureFileGivesTheMessage_data();
    void pathThatIsNoPictureFileGivesTheMessage();
    void pictureFilesShow_data();
    void pictureFilesShow();
    void storedFifoAtStartGivesTheMessage();
    void caseFileIsNeverOpenedAsAPicture_data();
    void caseFileIsNeverOpenedAsAPicture();
};

void TestPhotographFile::pathThatIsNoPictureFileGivesTheMessage_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("/dev/zero") << "zero";
    QTest::newRow("60000 x 60000 PNG") << "huge";
    QTest::newRow("folder") << "folder";
    QTest::newRow("missing file") << "missing";
}

void TestPhotographFile::pathThatIsNoPictureFileGivesTheMessage()
{
    QFETCH(QString, kind);

    Program program;
    QVERIFY(program.start());
    program.qel.records().NewCase();
    QString path;
    if (kind == "fifo")
        path = MakeFifo(program.folder);
    else if (kind == "zero")
        path = QStringLiteral("/dev/zero");
    else if (kind == "huge")
        path = WriteHugePng(program.folder);
    else if (kind == "folder")
        path = program.folder.path();
    else
        path = program.folder.file(QStringLiteral("gone.bmp"));
    QVERIFY(!path.isEmpty());

    Page3 *page = program.qel.page3();
    page->ui.lblPhoto->setText(path);
    QCOMPARE(program.messages.prompts(), QStringList{InvalidPicture});
    QVERIFY(!ShowsPicture(program.qel));
    QCOMPARE(page->ui.lblPhoto->text(), path);
}

void TestPhotographFile::pictureFilesShow_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("throughLink");

    QTest::newRow("bitmap") << "BMP" << false;
    QTest::newRow("PNG") << "PNG" << false;
    QTest::newRow("bitmap through a link") << "BMP" << true;
}

void TestPhotographFile::pictureFilesShow()
{
    QFETCH(QString, format);
    QFETCH(bool, throughLink);

    Program program;
    QVERIFY(program.start());
    program.qel.records().NewCase();
    // A name without its format's ending: the picture is known by what it holds.
    QString path =
        WritePicture(program.folder, QStringLiteral("face.picture"), format.toLatin1().constData());
    QVERIFY(!path.isEmpty());
    if (throughLink) {
        const QString link = program.folder.file(QStringLiteral("link.bmp"));
        QVERIFY(QFile::link(path, link));
        path = link;
    }

    program.qel.page3()->ui.lblPhoto->setText(path);
    QVERIFY(program.messages.messages().empty());
    QVERIFY(ShowsPicture(program.qel));
    QCOMPARE(program.qel.page3()->ui.Image1->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TestPhotographFile::storedFifoAtStartGivesTheMessage()
{
    Program program;
    const QString fifo = MakeFifo(program.folder);
    QVERIFY(!fifo.isEmpty());
    StoreCases(program.folder, {"Lee"},
               {QStringLiteral("UPDATE \"Appearance\" SET \"PhotoPath\" = '%1'").arg(fifo)});

    QVERIFY(program.start());
    // The poller's ticks bring page 3 into being, and with it the stored path.
    QVERIFY(NextTick(program.qel));
    QVERIFY(NextTick(program.qel));
    QCOMPARE(program.qel.page3()->ui.lblPhoto->text(), fifo);
    QCOMPARE(program.messages.prompts(), QStringList{InvalidPicture});
    QVERIFY(!ShowsPicture(program.qel));
}

void TestPhotographFile::caseFileIsNeverOpenedAsAPicture_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("its shared memory") << "-shm";
    QTest::newRow("its shared memory by another name") << "link";
}

// Closing any descriptor of a file drops the process's POSIX locks on it: a photograph path
// naming one of the store's files must leave SQLite's locks in place. The shared memory file is
// the one SQLite keeps a lock on for as long as the store is open.
void TestPhotographFile::caseFileIsNeverOpenedAsAPicture()
{
    QFETCH(QString, suffix);

    Program program;
    QVERIFY(program.start());
    program.qel.records().NewCase();
    const QString store = program.folder.storePath();
    const QString sharedMemory = store + "-shm";
    QVERIFY(LockHeld(sharedMemory));
    QString path = store + suffix;
    if (suffix == "link") {
        path = program.folder.file(QStringLiteral("face.bmp"));
        QVERIFY(QFile::link(sharedMemory, path));
    }

    program.qel.page3()->ui.lblPhoto->setText(path);
    QCOMPARE(program.messages.prompts(), QStringList{InvalidPicture});
    QVERIFY(!ShowsPicture(program.qel));
    QVERIFY(LockHeld(sharedMemory));
}

QTEST_MAIN(TestPhotographFile)
#include "tst_photograph_file.moc"
