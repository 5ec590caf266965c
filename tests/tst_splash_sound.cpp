/*
 * Checks the splash window's place, picture and lifetime, and that playing a program sound
 * produces neither log output nor a message. The splash tests hold the window in a QPointer, which
 * turns null once the window is deleted, so they can tell a deleted window from a hidden one. The
 * sound test puts its own Qt message handler in place while a sound plays and gathers what is
 * logged in a shared list.
 */
#include "program.h"
#include "program_sound.h"
#include "splash.h"
#include "test_folder.h"
#include "twips.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QSoundEffect>
#include <QtTest>
#include <memory>

namespace {

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList Logged;

// The severity is ignored, so even a debug line counts as output.
void Record(QtMsgType, const QMessageLogContext &, const QString &message)
{
    Logged << message;
}

// The picture inside the splash's border.
QImage Face(const QImage &image)
{
    constexpr int border = 2;
    // Both images are brought to one format without alpha, so that they are compared by colour
    // alone. Two pixels go on every side: 100 by 60 becomes 96 by 56.
    return image.convertToFormat(QImage::Format_RGB32)
        .copy(image.rect().adjusted(border, border, -border, -border));
}

} // namespace

class SplashSound : public QObject {
    Q_OBJECT
private slots:
    void splashIsAFramelessWindowAtItsPlace();
    void splashShowsItsPictureForFourSeconds();
    void splashGoesWithTheMainWindow();
    void soundsAreSilent_data();
    void soundsAreSilent();

private:
    TestFolder m_folder;
};

void SplashSound::splashIsAFramelessWindowAtItsPlace()
{
    QWidget owner;
    QPointer<frmStart> splash = new frmStart(m_folder.path(), &owner);
    splash->Load();
    QVERIFY(splash->isWindow());
    QCOMPARE(splash->parentWidget(), &owner);
    QCOMPARE(splash->windowType(), Qt::SplashScreen);
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    // The place is counted from the primary screen's corner, which need not be at 0, 0 when there
    // are several screens.
    const QPoint screen = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(splash->geometry(),
             QRect(screen + QPoint(twips(1140), twips(1515)), QSize(twips(7485), twips(4140))));
    QCOMPARE(splash->minimumSize(), splash->maximumSize());
    splash->close();
    // Closing must also delete the window; the deletion may come later through the event loop, so
    // it is polled.
    QTRY_VERIFY(splash.isNull());
}

void SplashSound::splashShowsItsPictureForFourSeconds()
{
    // Started before the splash exists, so the time measured is never shorter than the time it was
    // shown.
    QElapsedTimer shown;
    shown.start();
    QWidget owner;
    QPointer<frmStart> splash = new frmStart(m_folder.path(), &owner);
    splash->Load();
    QVERIFY(splash->isVisible());
    const QImage shownFace = Face(splash->grab().toImage());
    QCOMPARE(shownFace, Face(QImage(":/images/splash.png")));
    // Round it, the fixed border of a dialog.
    QVERIFY(splash->grab().toImage().pixel(0, 0) != QImage(":/images/splash.png").pixel(0, 0));
    // The limit leaves two seconds beyond the expected four for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 6000);
    // A coarse timer may fire up to 5% early.
    QVERIFY(shown.elapsed() >= 3800);
}

void SplashSound::splashGoesWithTheMainWindow()
{
    // Held by pointer so that the test can destroy the program halfway and look at the splash
    // afterwards.
    auto program = std::make_unique<Program>();
    QVERIFY(program->qel.Load());
    QPointer<frmStart> splash;
    // The splash is looked up by type among the top-level windows, since Load() creates it without
    // handing it out.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto shown = qobject_cast<frmStart *>(window))
            splash = shown;
    QVERIFY(splash && splash->isVisible());
    // A run that ends within the splash's four seconds.
    program.reset();
    QVERIFY(splash.isNull());
}

void SplashSound::soundsAreSilent_data()
{
    // The build puts both sounds beside the program.
    const QString programFolder = qEnvironmentVariable("VARROW_TEST_BIN");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing file") << m_folder.path() << "tech.wav" << false;
    QTest::newRow("start sound") << programFolder << "tech.wav" << true;
    QTest::newRow("closing sound") << programFolder << "tech2.wav" << true;
}

void SplashSound::soundsAreSilent()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(bool, present);
    // Confirms the row's own premise first: a sound that is absent by mistake would otherwise pass
    // as a silent one.
    QCOMPARE(QFileInfo::exists(folder + '/' + fileName), present);

    MessageLog messages;
    // The list outlives a data row, so entries from an earlier row must go.
    Logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    PlayProgramSound(folder, fileName);
    // Whatever a sound reports, it reports before its effect goes.
    QTRY_VERIFY(qApp->findChildren<QSoundEffect *>().isEmpty());
    // Put back before the checks, so that their own output is not swallowed by Record().
    qInstallMessageHandler(previous);

    QVERIFY2(Logged.isEmpty(), qPrintable(Logged.join('\n')));
    QVERIFY(messages.messages().empty());
}

QTEST_MAIN(SplashSound)
#include "tst_splash_sound.moc"
