#include "program_sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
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

} // namespace

void PlayProgramSound(const QString &programFolder, const QString &fileName)
{
    const QString path = programFolder + QLatin1Char('/') + fileName;
    if (!QFileInfo(path).isReadable() || !HasSoundDevice())
        return;
    // The application keeps the effect while it plays; it goes once it has played or failed,
    // and at the latest as the program ends, while the sound system is still there.
    QCoreApplication *application = QCoreApplication::instance();
    auto effect = new QSoundEffect(application);
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    QObject::connect(application, &QCoreApplication::aboutToQuit, effect, [effect] {
        // Nothing follows but the end of the program.
        qInstallMessageHandler(Drop);
        delete effect;
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}
