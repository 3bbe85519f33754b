/*
 * Packs the three stored data files into one backup file: a magic line, the manifest as one
 * compact JSON line, then the raw bytes. readAndCheck reverses this, checking the layout, each
 * size and SHA-256, whether each file decrypts, and its tables before it keeps a copy. stage runs
 * readAndCheck into the restore folder and writes manifest.json last as the ready marker. At the
 * next start, applyStaged acts only when the marker exists: it moves the current files aside,
 * moves the staged ones in, and reverses every move if one fails.
 */
#include "DataBackup.h"

#include "CryptFile.h"
#include "DatabaseFile.h"
#include "OutputFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "ScopeGuard.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace dataBackup {

namespace {

// The magic includes its line feed, and the reader compares exactly this many bytes.
const QByteArray Magic = "SORTEIRA-BACKUP 1\n";
const QString ReadyMarker = QStringLiteral("manifest.json");

FileError notABackup(const QString &path, const QString &why)
{
    return FileError(
        QCoreApplication::translate(
            "DataBackup", "O ficheiro %1 não é uma cópia de segurança válida deste programa: %2.")
            .arg(QDir::toNativeSeparators(path), why),
        true);
}

// Sizes go into JSON as doubles. This is exact because readAndCheck caps each size at 1 GiB, far
// below 2^53.
QJsonObject manifestJson(const Manifest &m)
{
    QJsonArray files;
    for (const Entry &e : m.entries)
        files.append(QJsonObject{{QStringLiteral("name"), e.name},
                                 {QStringLiteral("size"), double(e.size)},
                                 {QStringLiteral("sha256"), QString::fromLatin1(e.sha256)}});
    return {{QStringLiteral("program"), QStringLiteral("Sorteira")},
            {QStringLiteral("version"), m.programVersion},
            {QStringLiteral("created"), m.created.toString(Qt::ISODate)},
            {QStringLiteral("files"), files}};
}

// Any name other than eurok.dll or eurob.dll maps to the settings file. applyStaged passes only
// the three stored names.
QString storedPath(const ProgramPaths &paths, const QString &name)
{
    if (name == QLatin1String("eurok.dll"))
        return paths.eurokDll;
    if (name == QLatin1String("eurob.dll"))
        return paths.eurobDll;
    return paths.setsDll;
}

// The staged settings take the current machine's [Update] section: where
// updates come from is this machine's own, never a backup's. The staged file
// is rewritten only when the sections differ. Throws FileError.
void keepCurrentUpdateSection(const ProgramPaths &paths, const QString &stagedSettings)
{
    // Both plain files sit beside the staged settings. They are removed by cleanUp, which is held
    // by `cleaning`.
    const QString plain = stagedSettings + QStringLiteral(".plain");
    const QString currentPlain = stagedSettings + QStringLiteral(".current");
    auto readPlain = [](const QString &path) {
        QFile f(path);
        // A file that cannot be opened reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto cleanUp = [&] {
        QFile::remove(plain);
        QFile::remove(currentPlain);
    };
    const AtScopeEnd cleaning(cleanUp);
    // flushToDisk is false because this plain copy is thrown away.
    CryptFile(stagedSettings, plain, SettingsPassPhrase(), false, false);
    const QByteArray restored = readPlain(plain);
    QByteArray current;
    if (QFileInfo(paths.setsDll).isFile()) {
        CryptFile(paths.setsDll, currentPlain, SettingsPassPhrase(), false, false);
        current = readPlain(currentPlain);
        // Damaged current settings name no source of updates.
        if (!IsSettingsText(current))
            current.clear();
    }
    const QByteArray merged = WithUpdateSectionOf(restored, current);
    if (merged != restored) {
        QSaveFile out(plain);
        if (!out.open(QIODevice::WriteOnly) || out.write(merged) != merged.size() || !out.commit())
            throw FileError(
                QCoreApplication::translate("DataBackup", "O ficheiro %1 não pôde ser escrito: %2")
                    .arg(QDir::toNativeSeparators(plain), out.errorString()),
                true);
        // The merge is encrypted back over the staged file with a flush. CryptFile's rename leaves
        // that file either old or complete.
        CryptFile(plain, stagedSettings, SettingsPassPhrase(), true);
    }
}

} // namespace

// The order matters only for applyStaged's moves. readAndCheck compares the names sorted, so a
// backup may list them in any order.
QStringList storedNames()
{
    return {QStringLiteral("eurok.dll"), QStringLiteral("eurob.dll"), QStringLiteral("sets.dll")};
}

// Every source is read into memory before the target is opened, so an unreadable source throws
// with nothing written. Each size and hash comes from the bytes actually read.
Manifest write(const QString &target, const QVector<Entry> &sources)
{
    Manifest manifest;
    manifest.programVersion = QStringLiteral(SORTEIRA_VERSION);
    manifest.created = QDateTime::currentDateTimeUtc();
    QVector<QByteArray> contents;
    for (const Entry &source : sources) {
        QFile f(source.source);
        if (!f.open(QIODevice::ReadOnly))
            throw FileError(
                QCoreApplication::translate("DataBackup", "O ficheiro %1 não pôde ser lido: %2")
                    .arg(QDir::toNativeSeparators(source.source), f.errorString()),
                true);
        contents << f.readAll();
        Entry e = source;
        e.size = contents.last().size();
        e.sha256 = QCryptographicHash::hash(contents.last(), QCryptographicHash::Sha256).toHex();
        manifest.entries << e;
    }
    // The target is replaced only at commit. If the function returns without a commit, QSaveFile
    // discards the temporary file.
    QSaveFile out(target);
    QString refused;
    if (!outputFile::open(out, &refused))
        throw FileError(QCoreApplication::translate(
                            "DataBackup", "A cópia de segurança %1 não pôde ser escrita: %2")
                            .arg(QDir::toNativeSeparators(target), refused),
                        true);
    // Once one write fails, `ok` short-circuits the later writes and the commit is never called.
    bool ok = out.write(Magic) == Magic.size();
    // Compact JSON escapes line breaks inside strings, so the manifest is a single line, as
    // readAndCheck's readLine needs.
    const QByteArray json =
        QJsonDocument(manifestJson(manifest)).toJson(QJsonDocument::Compact) + '\n';
    ok = ok && out.write(json) == json.size();
    for (const QByteArray &c : contents)
        ok = ok && out.write(c) == c.size();
    if (!ok || !out.commit())
        throw FileError(QCoreApplication::translate(
                            "DataBackup", "A cópia de segurança %1 não pôde ser escrita: %2")
                            .arg(QDir::toNativeSeparators(target), out.errorString()),
                        true);
    return manifest;
}

namespace registerTables {
// The tables every register of the program holds, whatever its version.
QStringList draws()
{
    // readAndCheck requires these tables in eurok.dll; bets() gives those of eurob.dll.
    return {QStringLiteral("DrawsEuro"), QStringLiteral("ResultsEuro")};
}
QStringList bets()
{
    return {QStringLiteral("BoletinsEuro"), QStringLiteral("ApostasEuro"),
            QStringLiteral("Premios"), QStringLiteral("Gastos")};
}
} // namespace registerTables

// The whole layout is checked before anything is written into `folder`. The order is magic,
// manifest line, entries, names and program, then total length.
Manifest readAndCheck(const QString &backup, const QString &folder, const DatabaseCheck &check)
{
    QFile in(backup);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(
            QCoreApplication::translate("DataBackup", "O ficheiro %1 não pôde ser lido: %2")
                .arg(QDir::toNativeSeparators(backup), in.errorString()),
            true);
    if (in.read(Magic.size()) != Magic)
        throw notABackup(backup, QCoreApplication::translate(
                                     "DataBackup", "não começa como uma cópia de segurança"));
    // A manifest longer than the cap comes back without its line feed and is refused just below.
    const QByteArray line = in.readLine(64 * 1024);
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(line, &error).object();
    // JSON that parses but is not an object yields an empty object. With no files listed, it fails
    // the name check further down.
    if (error.error != QJsonParseError::NoError || !line.endsWith('\n'))
        throw notABackup(backup, QCoreApplication::translate(
                                     "DataBackup", "a descrição do conteúdo está danificada"));
    Manifest manifest;
    manifest.programVersion = json.value(QStringLiteral("version")).toString();
    manifest.created =
        QDateTime::fromString(json.value(QStringLiteral("created")).toString(), Qt::ISODate);
    // `expected` starts at the offset of the first file's bytes. Adding each size must land
    // exactly on the backup's length.
    qint64 expected = in.pos();
    QStringList names;
    for (const QJsonValue &v : json.value(QStringLiteral("files")).toArray()) {
        const QJsonObject o = v.toObject();
        Entry e;
        e.name = o.value(QStringLiteral("name")).toString();
        // A size is a whole number no larger than the backup itself, so that
        // neither it nor the sum of the sizes can wrap around.
        const double size = o.value(QStringLiteral("size")).toDouble(-1);
        // A missing size reads as -1. A size of -1, 12.5, or more than the backup's length is
        // refused. With each size bounded this way, three sizes cannot overflow qint64.
        const bool sizeReads = size >= 0 && size <= double(in.size()) && size == std::floor(size);
        e.size = sizeReads ? qint64(size) : -1;
        e.sha256 = o.value(QStringLiteral("sha256")).toString().toLatin1();
        // Only the hash's length (64 hex digits) is checked here; its content is compared after
        // copying. Duplicate names are refused.
        if (e.size < 0 || e.sha256.size() != 64 || names.contains(e.name))
            throw notABackup(backup, QCoreApplication::translate(
                                         "DataBackup", "a descrição do conteúdo está danificada"));
        if (e.size > MaxStoredFileSize)
            throw notABackup(
                backup, QCoreApplication::translate(
                            "DataBackup", "%1 seria maior do que qualquer registo deste programa")
                            .arg(e.name));
        names << e.name;
        expected += e.size;
        manifest.entries << e;
    }
    // After sorting, the names must be exactly the three stored names, so a missing or extra file
    // is refused.
    QStringList sortedNames = names, wanted = storedNames();
    sortedNames.sort();
    wanted.sort();
    if (json.value(QStringLiteral("program")).toString() != QLatin1String("Sorteira") ||
        sortedNames != wanted)
        throw notABackup(
            backup, QCoreApplication::translate("DataBackup",
                                                "não contém os ficheiros de dados deste programa"));
    // A short file and trailing bytes are reported differently.
    if (in.size() != expected)
        throw notABackup(
            backup, in.size() < expected
                        ? QCoreApplication::translate("DataBackup", "o ficheiro está incompleto")
                        : QCoreApplication::translate("DataBackup", "o ficheiro tem dados a mais"));

    // `written` holds only committed copies. `discard`, handed to UndoOnFailure, removes them when
    // a later step throws.
    QStringList written;
    auto discard = [&] {
        for (const QString &f : written)
            QFile::remove(f);
    };
    const UndoOnFailure discarding(discard);
    for (Entry &e : manifest.entries) {
        e.source = QDir(folder).filePath(e.name);
        // Copied and hashed a piece at a time; the copy is kept only when
        // the whole of it matches its checksum.
        QSaveFile out(e.source);
        auto cannotWrite = [&] {
            return FileError(
                QCoreApplication::translate("DataBackup", "O ficheiro %1 não pôde ser escrito: %2")
                    .arg(QDir::toNativeSeparators(e.source), out.errorString()),
                true);
        };
        if (!out.open(QIODevice::WriteOnly))
            throw cannotWrite();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 left = e.size;
        while (left > 0) {
            // Copying 1 MiB at most per read keeps a large file out of memory. An empty read ends
            // the loop early, and the remainder is caught below.
            const QByteArray piece = in.read(qMin<qint64>(left, 1 << 20));
            if (piece.isEmpty())
                break;
            hash.addData(piece);
            if (out.write(piece) != piece.size()) {
                out.cancelWriting();
                throw cannotWrite();
            }
            left -= piece.size();
        }
        // The copy is cancelled before the throw, so a file that does not match its checksum is
        // never committed.
        if (left != 0 || hash.result().toHex() != e.sha256) {
            out.cancelWriting();
            throw notABackup(backup,
                             QCoreApplication::translate(
                                 "DataBackup", "o conteúdo de %1 não confere com a sua soma de "
                                               "verificação")
                                 .arg(e.name));
        }
        if (!out.commit())
            throw cannotWrite();
        // Each committed copy is made readable and writable by the user alone.
        QFile::setPermissions(e.source, QFile::ReadOwner | QFile::WriteOwner);
        written << e.source;
        // The files must open with this program's pass phrases.
        const QString plain = e.source + QStringLiteral(".check");
        const bool settings = e.name == QLatin1String("sets.dll");
        // The trial decryption goes to a ".check" file with no flush. sets.dll takes the settings
        // pass phrase; the two databases take the database pass phrase.
        CryptFile(e.source, plain, settings ? SettingsPassPhrase() : DatabasePassPhrase(), false,
                  false);
        bool sound = false;
        if (settings) {
            QFile p(plain);
            sound = p.open(QIODevice::ReadOnly) && IsSettingsText(p.readAll());
        } else {
            sound = databaseFile::isSoundDatabase(plain);
            // A sound database of somebody else's is no register either.
            if (sound && !databaseFile::hasTables(plain, e.name == QLatin1String("eurok.dll")
                                                             ? registerTables::draws()
                                                             : registerTables::bets())) {
                QFile::remove(plain);
                throw notABackup(backup, QCoreApplication::translate(
                                             "DataBackup", "%1 não é um registo deste programa")
                                             .arg(e.name));
            }
            // `check` is applied only to databases that already opened soundly; it never sees the
            // settings.
            if (sound && check) {
                const QString fault = check(plain, e.name);
                if (!fault.isEmpty()) {
                    QFile::remove(plain);
                    throw notABackup(backup, fault);
                }
            }
        }
        // The trial copy is removed before the unsound-file throw, for both kinds of file.
        QFile::remove(plain);
        if (!sound)
            throw notABackup(backup, QCoreApplication::translate(
                                         "DataBackup", "%1 não abre com as chaves deste programa")
                                         .arg(e.name));
    }
    return manifest;
}

QString stagingFolder(const ProgramPaths &paths)
{
    return paths.programFolder + QStringLiteral("/restore");
}

void stage(const ProgramPaths &paths, const QString &backup, const DatabaseCheck &check)
{
    const QString folder = stagingFolder(paths);
    // Any earlier staging, finished or not, is removed first, so this one replaces it.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        throw FileError(QCoreApplication::translate("DataBackup", "A pasta %1 não pôde ser criada.")
                            .arg(QDir::toNativeSeparators(folder)),
                        true);
    // Owner-only rights; ExeOwner is needed to enter the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // If anything below throws, the whole staging folder goes, including copies readAndCheck kept.
    const UndoOnFailure removing([&folder] { QDir(folder).removeRecursively(); });
    const Manifest m = readAndCheck(backup, folder, check);
    // Written last: a staging folder without it is never applied.
    QSaveFile marker(QDir(folder).filePath(ReadyMarker));
    const QByteArray json = QJsonDocument(manifestJson(m)).toJson();
    if (!marker.open(QIODevice::WriteOnly) || marker.write(json) != json.size() || !marker.commit())
        throw FileError(
            QCoreApplication::translate("DataBackup", "O ficheiro %1 não pôde ser escrito: %2")
                .arg(QDir::toNativeSeparators(marker.fileName()), marker.errorString()),
            true);
}

QString applyStaged(const ProgramPaths &paths)
{
    const QDir staged(stagingFolder(paths));
    // Without the marker, the staging is unfinished: it is deleted and the empty result means
    // nothing was applied.
    if (!QFileInfo(staged.filePath(ReadyMarker)).isFile()) {
        if (staged.exists())
            QDir(staged).removeRecursively(); // an unfinished staging
        return QString();
    }
    // This runs before any move, so if it throws, the current files stay where they are and the
    // staging remains.
    keepCurrentUpdateSection(paths, staged.filePath(QStringLiteral("sets.dll")));
    // The folder name carries the local time to the second in the form yyyyMMdd-HHmmss.
    const QString aside = paths.programFolder + QStringLiteral("/before-restore-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QDir().mkpath(aside))
        throw FileError(QCoreApplication::translate("DataBackup", "A pasta %1 não pôde ser criada.")
                            .arg(QDir::toNativeSeparators(aside)),
                        true);
    // Every move is a rename within the program folder; undone in reverse.
    QVector<QPair<QString, QString>> moved;
    // QFile::rename does not overwrite an existing file, so the target is removed first.
    auto move = [&](const QString &from, const QString &to) {
        QFile::remove(to);
        if (!QFile::rename(from, to))
            throw FileError(QCoreApplication::translate(
                                "DataBackup", "O ficheiro %1 não pôde ser movido para %2.")
                                .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)),
                            true);
        // A move is recorded only after it succeeds, so undoing it reverses just the moves that
        // were made.
        moved.append({from, to});
    };
    {
        // Newest first: if moving a staged file in fails, the staged files already moved go back
        // to staging, then the current files come back from the aside folder.
        const UndoOnFailure movingBack([&moved] {
            for (int i = moved.size() - 1; i >= 0; --i)
                QFile::rename(moved.at(i).second, moved.at(i).first);
        });
        // Working copies go aside too. Otherwise prepareDatabases would reuse a sound old .mdb and
        // decryptSettings would prefer an old sets.dat over the restored files.
        for (const QString &current : {paths.eurokDll, paths.eurobDll, paths.setsDll,
                                       paths.eurokMdb, paths.eurobMdb, paths.setsDat})
            if (QFileInfo(current).isFile())
                move(current, QDir(aside).filePath(QFileInfo(current).fileName()));
        for (const QString &name : storedNames())
            move(staged.filePath(name), storedPath(paths, name));
    }
    // The staging folder and its marker are removed only after every move succeeds. The aside
    // folder is kept, and its path is returned.
    QDir(staged).removeRecursively();
    return aside;
}

} // namespace dataBackup
