#include "program_sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Qt Multimedia speaks on the console when it finds no sound server, and while a sound still
// loading goes down with the program; a program sound fails in silence.
void Drop(QtMsgType, const QMessageLogContext &, const QString &) {}

bool HasSoundDevice()
{
    const QtMessageHandler previous = qInstallMessageHandler(Drop);
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(previous);
    return found;
}

// The application keeps each effect while it plays; it goes once it has played or failed.
QList<QSoundEffect *> Sounds()
{
    return QCoreApplication::instance()->findChildren<QSoundEffect *>(QString(),
                                                                      Qt::FindDirectChildrenOnly);
}

} // namespace

void PlayProgramSound(const QString &programFolder, const QString &fileName)
{
    const QString path = programFolder + QLatin1Char('/') + fileName;
    if (!QFileInfo(path).isReadable() || !HasSoundDevice())
        return;
    auto effect = new QSoundEffect(QCoreApplication::instance());
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

void PlayOutProgramSounds(std::chrono::milliseconds longest)
{
    QEventLoop loop;
    const auto quitWhenSilent = [&loop] {
        if (Sounds().isEmpty())
            loop.quit();
    };
    // An effect goes once it has played; what is left is counted after it has gone.
    for (QSoundEffect *effect : Sounds())
        QObject::connect(effect, &QObject::destroyed, &loop, quitWhenSilent, Qt::QueuedConnection);
    if (!Sounds().isEmpty()) {
        QTimer::singleShot(longest, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Nothing follows but the end of the program.
    qInstallMessageHandler(Drop);
    qDeleteAll(Sounds());
}
