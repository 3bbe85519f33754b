/*
 * Maps each sound position to a ".wav" under ":/sounds/" and plays it through a QSoundEffect,
 * created the first time that position is asked for and then reused.
 */
#include "Sounds.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace Sounds {

QString resourcePath(int position)
{
    static const char *files[] = {"applause", "oh-no", "okay", "oooh", "uh-oh", "yes", "ding-dong"};
    if (position < 0 || position >= Count)
        return QString();
    return QStringLiteral(":/sounds/") + QString::fromLatin1(files[position]) +
           QStringLiteral(".wav");
}

void play(int position)
{
    if (position < 0 || position >= Count || QMediaDevices::audioOutputs().isEmpty())
        return;
    // One effect per position, parented to the application so each lasts until it ends; its source
    // URL is "qrc" plus the resource path, e.g. "qrc:/sounds/okay.wav".
    static QSoundEffect *effects[Count] = {};
    if (!effects[position]) {
        effects[position] = new QSoundEffect(qApp);
        effects[position]->setSource(QUrl(QStringLiteral("qrc") + resourcePath(position)));
    }
    effects[position]->play();
}

} // namespace Sounds
