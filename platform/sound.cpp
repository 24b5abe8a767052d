/*
 * Plays wave files named by Windows paths through one shared Qt sound effect. sndPlaySoundA
 * decodes the path, lets localPathOf turn it into a local one, and starts the effect only when a
 * file exists there.
 */
#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSoundEffect>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSound, "ambrosette.sound")

namespace {

QString dataDir()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(AMBROSETTE_DATADIR_FROM_BIN));
}

// One player for the program: a new sound replaces the one playing.
QSoundEffect *player()
{
    // Made at the first sound, as a child of the application object, so that object has to exist
    // first; sndPlaySoundA checks this before it calls.
    static QSoundEffect *effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

} // namespace

QString localPathOf(const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "H:\sound\a.wav" becomes "drives/H/sound/a.wav" under the data folder: the letter is put in
    // upper case, and mid(2) keeps the slash after the colon.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter()) {
        const QString drive = QStringLiteral("drives/") + path.at(0).toUpper();
        path = dataDir() + QLatin1Char('/') + drive + path.mid(2);
    }
    return QDir::cleanPath(path);
}

int32_t sndPlaySoundA(const char *path, uint32_t flags)
{
    Q_UNUSED(flags) // always asynchronous and silent on failure
    if (!QCoreApplication::instance() || !path)
        return 0;
    const QString file = localPathOf(QString::fromLocal8Bit(path));
    QSoundEffect *effect = player();
    // Stopping comes before the file check, so a request for a missing file still ends the earlier
    // sound.
    effect->stop();
    if (!QFileInfo(file).isFile()) {
        qCDebug(lcSound) << "no sound file at" << file;
        return 0;
    }
    const QUrl source = QUrl::fromLocalFile(file);
    // The same file again keeps its source and is only restarted, without being set anew.
    if (effect->source() != source)
        effect->setSource(source);
    effect->play();
    return 1;
}
