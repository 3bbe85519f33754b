#include "OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace outputFile {

namespace {

QMutex protectedMutex;
QStringList protectedFolders; // as given; resolved when judged

QString tr(const char *text)
{
    return QCoreApplication::translate("outputFile", text);
}

// Where `path` leads: every link on the way followed, ".." taken away; the
// part that does not exist yet kept as written. Empty when a link on the
// way leads nowhere.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        if (info.isSymLink() || info.fileName().isEmpty())
            return QString(); // a link to nothing: where it leads is not known
        rest.prepend(info.fileName());
        existing = info.absolutePath();
    }
    QString out = QFileInfo(existing).canonicalFilePath();
    if (out.isEmpty())
        return QString();
    for (const QString &part : qAsConst(rest))
        out += (out.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return out;
}

// The folders no output may go into, each as it is reached on disk.
QStringList guardedFolders()
{
    QStringList folders;
    {
        QMutexLocker lock(&protectedMutex);
        folders = protectedFolders;
    }
    // The program's own folder, as the program finds it, without making it.
    folders << ProgramPaths::programFolderFor(qEnvironmentVariable("SORTEIRA_HOME"),
                                              QCoreApplication::applicationDirPath());
    QStringList out;
    for (const QString &f : qAsConst(folders)) {
        const QString absolute = QDir::cleanPath(QFileInfo(f).absoluteFilePath());
        const QString canonical = QFileInfo(absolute).canonicalFilePath();
        for (const QString &form : {absolute, canonical})
            if (!form.isEmpty() && !out.contains(form))
                out << form;
    }
    return out;
}

bool inside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/')) ||
           folder == QLatin1String("/");
}

QString judge(const QString &path, bool wantFolder)
{
    const QString where = QDir::toNativeSeparators(path);
    if (path.trimmed().isEmpty())
        return tr("Não foi indicado nenhum ficheiro.");
    const QString target = resolved(path);
    if (target.isEmpty())
        return tr("\"%1\" é uma ligação que não leva a nenhum ficheiro.").arg(where);
    for (const QString &folder : guardedFolders())
        if (inside(target, folder))
            return tr("\"%1\" fica na pasta dos dados do programa (%2), onde nada pode ser "
                      "gravado por cima dos seus ficheiros. Escolha outra pasta.")
                .arg(where, QDir::toNativeSeparators(folder));
    const QFileInfo info(target);
    if (info.exists()) {
        if (wantFolder && !info.isDir())
            return tr("\"%1\" não é uma pasta.").arg(where);
        if (!wantFolder && !info.isFile())
            return tr("\"%1\" não é um ficheiro comum e não pode ser substituído.").arg(where);
    } else if (!wantFolder && !QFileInfo(info.absolutePath()).isDir()) {
        return tr("A pasta de \"%1\" não existe.").arg(where);
    }
    return QString();
}

} // namespace

void protect(const ProgramPaths &paths)
{
    QMutexLocker lock(&protectedMutex);
    for (const QString &f : {paths.programFolder, paths.workFolder})
        if (!f.isEmpty() && !protectedFolders.contains(f))
            protectedFolders << f;
}

QString refusal(const QString &path)
{
    return judge(path, false);
}

QString folderRefusal(const QString &folder)
{
    return judge(folder, true);
}

bool open(QSaveFile &file, QString *error)
{
    const QString why = refusal(file.fileName());
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    // The target's own place, links followed, so a link is not replaced by
    // a file and the checks above hold for what is written.
    file.setFileName(resolved(file.fileName()));
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool makeFolder(const QString &folder, QString *error)
{
    const QString why = folderRefusal(folder);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    const QString target = resolved(folder);
    if (!QFileInfo(target).isDir()) {
        if (!QDir().mkpath(target) ||
            !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner)) {
            if (error)
                *error = tr("A pasta \"%1\" não pôde ser criada: %2")
                             .arg(QDir::toNativeSeparators(folder),
                                  QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    return true;
}

} // namespace outputFile
