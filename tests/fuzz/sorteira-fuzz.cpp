// Feeds what the program reads from outside, changed at random, to the code
// that reads it, in this process and in a loop: a small mutation fuzzer, no
// coverage feedback, run from seed files of the program's own making and
// the reproducers of faults found before.
//
//   sorteira-fuzz TARGET SECONDS [--corpus DIR] [--findings DIR] [--seed N]
//                [--runs N]
//       changes the files of DIR (tests/fuzz/corpus/TARGET) for SECONDS (or
//       until N changed files were tried) and runs TARGET on each; a crash, an abort or a case that
//       runs longer than 20 seconds leaves its input in the findings folder and ends the run.
//   sorteira-fuzz --replay ROOT
//       runs every file of ROOT/TARGET through TARGET, for every target
//       (CI runs it under the sanitizers).
//   sorteira-fuzz --make-seeds ROOT
//       writes the seed files the program's own code makes.
//   sorteira-fuzz --list
//
// Targets: results-csv, results-zip, backup, report, settings, manifest,
// database. A manifest input is the manifest, a line "--signature--", then
// the signature's bytes. A database input is one byte, 'k' for the draws
// file or 'b' for the bets file, then the stored (encrypted) file.

#include "BandWriter.h"
#include "CryptFile.h"
#include "DataBackup.h"
#include "DatabaseFile.h"
#include "NewDataFiles.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "RegisterCheck.h"
#include "ReportDocument.h"
#include "ResultsDownload.h"
#include "ResultsImport.h"
#include "SessionBackup.h"
#include "Settings.h"
#include "TdlgDM1.h"
#include "UpdateManifest.h"
#include "UpdateSignature.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

// Splits a manifest input at its first occurrence in manifest(), and joins manifest and signature
// in the seed that makeSeeds() writes.
const QByteArray SignatureLine = "\n--signature--\n";

// A scratch folder for the targets that read files.
QTemporaryDir &scratch()
{
    // Made on first use and kept for the whole process, so every target and the seed making share
    // one folder, which is removed when the static is destroyed at a normal exit.
    static QTemporaryDir dir;
    return dir;
}

QString scratchFile(const QString &name)
{
    return scratch().filePath(name);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when every byte was written; the callers here ignore the result.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, which corpusOf keeps as an empty seed and
    // mutate can still grow.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ----------------------------------------------------------------- targets

void backupAsItIs(const QByteArray &data);

void resultsCsv(const QByteArray &data)
{
    const ResultsImport::Parsed parsed = ResultsImport::parse(data);
    // Every draw the parser keeps must have a key and a valid date; abort turns a breach into a
    // SIGABRT, which keepFinding records like any crash.
    for (const ResultsImport::Draw &d : parsed.draws)
        if (d.key.isEmpty() || !d.date.isValid())
            std::abort(); // a kept draw always has both
}

void resultsZip(const QByteArray &data)
{
    QString why;
    // A zip that yields no results is only a refusal here; a CSV that comes out goes on to the CSV
    // checks.
    if (const std::optional<QByteArray> csv = ResultsDownload::extractResults(data, &why))
        resultsCsv(*csv);
}

// The backup with each file's size and SHA-256 in its manifest made to fit
// the bytes that follow it, so that a change inside a file reaches the
// checks behind the checksum; the input itself when it has no manifest.
QByteArray withFittingManifest(const QByteArray &data)
{
    // The first line is kept unchanged, the second is read as the JSON manifest, and the files'
    // bytes follow the second newline one after another in manifest order.
    const qsizetype firstLine = data.indexOf('\n');
    const qsizetype secondLine = firstLine < 0 ? -1 : data.indexOf('\n', firstLine + 1);
    if (secondLine < 0)
        return data;
    QJsonObject json =
        QJsonDocument::fromJson(data.mid(firstLine + 1, secondLine - firstLine - 1)).object();
    QJsonArray files = json.value(QStringLiteral("files")).toArray();
    // Without a manifest object or a files list there is nothing to fit, so the input comes back
    // unchanged and backup() skips its second read.
    if (files.isEmpty())
        return data;
    qsizetype at = secondLine + 1;
    for (int i = 0; i < files.size(); ++i) {
        QJsonObject file = files.at(i).toObject();
        // Each size is clamped to the bytes still left: with 100 bytes after the manifest and
        // sizes 60 and 80, the first file takes 60 and the second only 40; a negative or missing
        // size becomes 0.
        const qsizetype size = qBound<qsizetype>(
            0, qsizetype(file.value(QStringLiteral("size")).toDouble()), data.size() - at);
        const QByteArray bytes = data.mid(at, size);
        at += size;
        file.insert(QStringLiteral("size"), double(size));
        // The digest is taken over exactly the bytes that size now covers, so the checksum check
        // passes and the checks after it see the changed content.
        file.insert(QStringLiteral("sha256"),
                    QString::fromLatin1(
                        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        files.replace(i, file);
    }
    json.insert(QStringLiteral("files"), files);
    // Written back compact, on one line, so the line layout the reader splits on stays as it was.
    return data.left(firstLine + 1) + QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n' +
           data.mid(secondLine + 1);
}

void backup(const QByteArray &data)
{
    backupAsItIs(data);
    // Opening the databases is the dear part: a quarter of the inputs,
    // chosen by their bytes so a replay does the same, go that far.
    if (qHash(data) % 4 != 0)
        return;
    // When the manifest already fits, fitted equals data and a second read would only repeat the
    // first.
    const QByteArray fitted = withFittingManifest(data);
    if (fitted != data)
        backupAsItIs(fitted);
}

void backupAsItIs(const QByteArray &data)
{
    const QString file = scratchFile(QStringLiteral("input.sorteira-backup"));
    const QString folder = scratchFile(QStringLiteral("backup"));
    // The folder is emptied on each call, so no file from an earlier input is read with this one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    writeFile(file, data);
    try {
        // ProgramError is the refusal a damaged backup should get; any other exception is left
        // uncaught, which ends in std::terminate and an abort that keepFinding records.
        dataBackup::readAndCheck(file, folder, sessionBackup::ownSchemaOnly);
    } catch (const ProgramError &) {
        // refused: what a damaged backup should get
    }
}

void report(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    ReportDocument doc;
    QString error;
    if (!ReportDocument::load(&buffer, &doc, &error))
        return;
    // Only the first three pages are painted, each into an image 0.4 times the paper size; qMax(1,
    // ...) keeps a zero or negative paper size from giving an image with no pixels.
    for (int page = 0; page < qMin(doc.pageCount(), 3); ++page) {
        const QSizeF paper = doc.paperSize() * 0.4;
        QImage image(qMax(1, qCeil(paper.width())), qMax(1, qCeil(paper.height())),
                     QImage::Format_RGB32);
        QPainter painter(&image);
        doc.paintPage(painter, page, 0.4);
    }
    // The search result is not used; only the search over the loaded pages is run.
    doc.pagesContaining(QStringLiteral("Sorteira"));
}

void settings(const QByteArray &data)
{
    // Inputs that IsSettingsText refuses end here, before any file is written.
    if (!IsSettingsText(data))
        return;
    const QString file = scratchFile(QStringLiteral("sets.dat"));
    writeFile(file, data);
    SettingsRecord record;
    try {
        // A throw from LoadSettings counts as a refusal; the two other readers still run on the
        // same file.
        LoadSettings(file, record);
    } catch (const ProgramError &) {
    }
    ReadUpdateSettings(file);
    ReadResultsSettings(file);
}

void manifest(const QByteArray &data)
{
    const qsizetype at = data.indexOf(SignatureLine);
    // Without the separator line the whole input is the manifest and the signature is empty.
    const QByteArray json = at < 0 ? data : data.left(at);
    const QByteArray signature = at < 0 ? QByteArray() : data.mid(at + SignatureLine.size());
    // The verdict is not used; only the verifier's handling of whatever manifest and signature
    // bytes arrive is run.
    UpdateSignature::verify(UpdateSignature::builtInPublicKey(), json, signature);
    QString error;
    if (const auto m =
            UpdateManifest::parse(json, QUrl(QStringLiteral("https://example.invalid/")), &error)) {
        m->fileName();
        m->isNewerThan(QStringLiteral("1.0"), 1);
        // A manifest the parser accepted is written back with toJson and parsed again, so the
        // writer is fed every manifest that gets this far.
        UpdateManifest::parse(m->toJson(), QUrl(QStringLiteral("https://example.invalid/")));
    }
}

// A sound register of each kind, to pair with the file under test.
QString emptyStored(const QString &name)
{
    // Built once per process: the first call writes a new register into scratch/empty, and later
    // calls only join a name to that folder.
    static const QString folder = [] {
        const QString f = scratchFile(QStringLiteral("empty"));
        QDir().mkpath(f);
        WriteNewDataFiles(f);
        return f;
    }();
    return QDir(folder).filePath(name);
}

void database(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    // Any first byte other than 'k' makes the input a bets file.
    const bool draws = data.at(0) == 'k';
    const QString folder = scratchFile(QStringLiteral("db"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The input, without its first byte, is the stored file of one side; the other side comes from
    // the new register, so the pair opened together differs from a sound pair only in the input.
    const QString stored = QDir(folder).filePath(QStringLiteral("input.dll"));
    writeFile(stored, data.mid(1));
    const QString keys = QDir(folder).filePath(QStringLiteral("eurok.mdb"));
    const QString bets = QDir(folder).filePath(QStringLiteral("eurob.mdb"));
    try {
        // Both stored files are turned into the plain databases eurok.mdb and eurob.mdb that the
        // data module opens below.
        CryptFile(stored, draws ? keys : bets, DatabasePassPhrase(), false, false);
        CryptFile(emptyStored(draws ? QStringLiteral("eurob.dll") : QStringLiteral("eurok.dll")),
                  draws ? bets : keys, DatabasePassPhrase(), false, false);
        // What start-up asks of a fresh copy before anything opens it.
        if (!databaseFile::isSoundDatabase(draws ? keys : bets, false))
            return;
        // The empty callback drops any message the data module would show.
        TdlgDM1 dm(bets, keys, [](const QString &, const QString &) {});
        // A data module whose connections did not open has nothing more to check.
        if (!dm.ConnectionBets.isOpen() || !dm.ConnectionKeys.isOpen())
            return;
        registerCheck::CheckRegister(dm);
        // Each table is opened and moved to its last row, which reads it through to the end.
        for (Dataset *table : {dm.TblDrawsEuro, dm.TblResultsEuro, dm.TblBoletinsEuro,
                               dm.TblApostasEuro, dm.TblPremios, dm.TblGastos, dm.TblMeses}) {
            table->open();
            table->last();
        }
    } catch (const ProgramError &) {
        // a file it cannot read is said, not a crash
    }
}

// The name is both the command-line name and the folder name under the corpus root; run reads one
// input.
struct Target
{
    const char *name;
    std::function<void(const QByteArray &)> run;
};

const QVector<Target> &targets()
{
    static const QVector<Target> all = {
        {"results-csv", resultsCsv}, {"results-zip", resultsZip}, {"backup", backup},
        {"report", report},          {"settings", settings},      {"manifest", manifest},
        {"database", database},
    };
    return all;
}

const Target *targetNamed(const QString &name)
{
    // A linear search over the targets; nullptr for an unknown name, which main answers with the
    // usage text.
    for (const Target &t : targets())
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

// ---------------------------------------------------------------- mutation

QByteArray mutate(const QByteArray &input, const QVector<QByteArray> &pool,
                  QRandomGenerator &random)
{
    static const char *const Tokens[] = {
        ";",  "\n",   "\r\n",       "\"",    ",",           "0",          "-1",  "13", "51",
        "99", "1e9",  "2147483648", "1,005", "99999",       "29/02/2026", "{",   "}",  "[",
        "]",  "null", "\"\"",       "=",     "[General]\n", "\xc3\xa9",   "\xff"};
    static const quint32 Numbers[] = {0,      1,      0x7f,       0x80,       0xff,
                                      0x7fff, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
    QByteArray data = input;
    // Between one and six changes are stacked on each input.
    const int changes = 1 + int(random.bounded(6));
    for (int c = 0; c < changes; ++c) {
        // at is drawn from [0, size); on empty data it is 0, and only the inserting changes do
        // anything there.
        const qsizetype at = data.isEmpty() ? 0 : qsizetype(random.bounded(quint32(data.size())));
        switch (random.bounded(9)) {
        case 0:
            if (!data.isEmpty())
                data[at] = char(data.at(at) ^ (1 << random.bounded(8)));
            break;
        case 1:
            if (!data.isEmpty())
                data[at] = char(random.bounded(256));
            break;
        case 2: {
            const quint32 v = Numbers[random.bounded(int(std::size(Numbers)))];
            // The width is 1, 2 or 4 bytes.
            const int width = 1 << random.bounded(3);
            for (int b = 0; b < width && at + b < data.size(); ++b)
                data[at + b] = char(v >> (8 * (width - 1 - b)));
            break;
        }
        case 3:
            // Inserts one of the token strings at at.
            data.insert(at, Tokens[random.bounded(int(std::size(Tokens)))]);
            break;
        case 4:
            // QByteArray::remove clamps the count to the end, so a removal past the end only
            // shortens the data.
            data.remove(at, 1 + qsizetype(random.bounded(32)));
            break;
        case 5:
            if (!data.isEmpty())
                data.insert(at, data.mid(qsizetype(random.bounded(quint32(data.size()))),
                                         1 + qsizetype(random.bounded(64))));
            break;
        case 6:
            // Truncation happens only one time in eight that this case is drawn, so inputs are
            // seldom cut short.
            if (random.bounded(8) == 0)
                data.truncate(at);
            break;
        case 7: {
            // Another file's tail after this one's head.
            const QByteArray &other = pool.at(random.bounded(int(pool.size())));
            if (!other.isEmpty())
                data = data.left(at) + other.mid(qsizetype(random.bounded(quint32(other.size()))));
            break;
        }
        case 8: {
            // A run of one digit: long numbers.
            data.insert(at, QByteArray(1 + random.bounded(24), char('0' + random.bounded(10))));
            break;
        }
        }
    }
    // Capped at 4 MiB, so repeated insertions cannot grow an input without bound.
    return data.left(4 * 1024 * 1024);
}

// ------------------------------------------------------- findings on a crash

char findingPath[4096];
// Set only while a target runs, so a signal outside a run writes no finding; it points at a local
// of the loop in fuzz().
const QByteArray *currentInput = nullptr;

void keepFinding(int signal)
{
    // findingPath is filled once, before the handlers are set, so the handler does no allocation.
    if (currentInput && findingPath[0]) {
        // Opened anew and truncated each time, so the latest finding for a target and seed
        // replaces an older one.
        const int fd = ::open(findingPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            (void)!::write(fd, currentInput->constData(), size_t(currentInput->size()));
            ::close(fd);
        }
        char text[4200];
        // The message goes to stderr through write() and a stack buffer; n is clamped to the
        // buffer in case snprintf had to cut the text.
        const int n = std::snprintf(text, sizeof text, "\nfuzz: signal %d; input kept in %s\n",
                                    signal, findingPath);
        if (n > 0)
            (void)!::write(2, text, size_t(qMin<int>(n, int(sizeof text))));
    }
    // Restoring the default action and raising again ends the process by the same signal, so the
    // caller sees a crash or a timeout, not a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QVector<QByteArray> corpusOf(const QString &folder)
{
    QVector<QByteArray> files;
    const QDir dir(folder);
    // Files are read in name order, so a given corpus gives the same pool, and with it the same
    // seeded run, each time.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files << readFile(dir.filePath(name));
    return files;
}

int fuzz(const Target &target, int seconds, const QString &corpus, const QString &findings,
         quint64 seed, qint64 maxRuns)
{
    QVector<QByteArray> pool = corpusOf(corpus);
    if (pool.isEmpty()) {
        std::fprintf(stderr, "fuzz: no seed files in %s\n", qPrintable(corpus));
        // Exit code 2, as for a usage error.
        return 2;
    }
    // The first seeds entries of the pool are the corpus files; only indexes from seeds on are
    // ever replaced.
    const int seeds = pool.size();
    QDir().mkpath(findings);
    const QByteArray path = QFile::encodeName(QDir(findings).filePath(
        QStringLiteral("%1-seed%2.bin").arg(QLatin1String(target.name)).arg(seed)));
    // strncpy stops one short of the buffer, whose last byte stays zero as a zero-initialised
    // global, so the path is always terminated.
    std::strncpy(findingPath, path.constData(), sizeof findingPath - 1);
    // SIGALRM is among them: the 20-second alarm set around each run ends in keepFinding like a
    // crash.
    for (const int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGALRM})
        std::signal(s, keepFinding);
    // QRandomGenerator takes the low 32 bits of the seed; every choice of parent and change comes
    // from this one generator.
    QRandomGenerator random{quint32(seed)};
    QElapsedTimer clock;
    clock.start();
    qint64 runs = 0;
    // A maxRuns of 0 or less puts no limit on runs; the clock still does.
    while (clock.elapsed() < qint64(seconds) * 1000 && (maxRuns <= 0 || runs < maxRuns)) {
        const QByteArray &parent = pool.at(random.bounded(int(pool.size())));
        const QByteArray input = mutate(parent, pool, random);
        currentInput = &input;
        ::alarm(20);
        // Runs in this process; a crash ends the whole fuzzer through keepFinding, with the input
        // kept.
        target.run(input);
        ::alarm(0);
        currentInput = nullptr;
        ++runs;
        // Some changed files join the pool, so changes can build on changes;
        // the seeds always stay.
        if (random.bounded(32) == 0) {
            // One input in 32 is kept: the pool grows by up to 256 extra entries, and after that a
            // random one of them is overwritten.
            if (pool.size() < seeds + 256)
                pool << input;
            else
                pool[seeds + int(random.bounded(256))] = input;
        }
    }
    std::printf("%s: %lld executions in %lld s, 0 findings (seed %llu)\n", target.name,
                static_cast<long long>(runs), static_cast<long long>(clock.elapsed() / 1000),
                static_cast<unsigned long long>(seed));
    return 0;
}

int replay(const QString &root)
{
    int files = 0;
    for (const Target &t : targets()) {
        const QDir dir(QDir(root).filePath(QLatin1String(t.name)));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            const QByteArray input = readFile(dir.filePath(name));
            std::fprintf(stderr, "%s/%s\n", t.name, qPrintable(name));
            // No signal handlers are set for a replay, so a fault ends the process with the
            // signal's default action, and the name printed just before tells which file did it.
            t.run(input);
            ++files;
        }
    }
    std::printf("replayed %d files\n", files);
    // No file replayed counts as a failure, so a wrong ROOT cannot pass.
    return files > 0 ? 0 : 1;
}

// ------------------------------------------------------------------ seeds

QByteArray zipOf(const QString &name, const QByteArray &content)
{
    QByteArray bytes;
    {
        // QuaZip and its file live in this block so that both are closed, and the archive written
        // into bytes, before bytes is returned.
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        zip.open(QuaZip::mdCreate);
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        file.write(content);
        file.close();
        zip.close();
    }
    return bytes;
}

QByteArray smallReport()
{
    const ReportFont plain{ReportFamily::Arial, 9, false};
    BandWriter writer;
    writer.setTitle(QStringLiteral("Sorteira"));
    ReportBand footer;
    footer.height = 6;
    // The footer carries a single page-number cell.
    ReportCell &page = footer.left(20, 1, QString(), plain, 10);
    page.special = ReportCell::Special::PageNumber;
    writer.setPageFooter(footer);
    for (int i = 0; i < 3; ++i) {
        ReportBand band;
        band.height = 110;
        band.left(0, 0, QStringLiteral("%1/2026").arg(i + 1), plain, 30);
        ReportCell &money = band.right(190, 0, QString(), plain, 40);
        money.kind = ReportText::Kind::Money;
        // Amounts of 123456789, 246913578 and 370370367, one per band.
        money.value = 123456789 * (i + 1);
        writer.add(band);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // prepare() lays the bands out and the result is saved into the buffer as the report file.
    writer.prepare().save(&buffer);
    return buffer.data();
}

// Runs statements on a plain database file.
void runOn(const QString &file, const QStringList &statements)
{
    {
        // The connection is named "seed" and removed after each call; the inner block ends the
        // database and query handles first, as removeDatabase wants no handle still open on the
        // connection.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        for (const QString &s : statements)
            q.exec(s);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
}

// The stored file `name` of a new register changed by `statements` (or by
// `bytes` on its plain form), encrypted again.
QByteArray storedWith(const QString &name, const QStringList &statements,
                      const std::function<void(QByteArray &)> &bytes = {})
{
    const QString plain = scratchFile(QStringLiteral("seed.mdb"));
    // Removed first, so the decryption writes into no leftover from the previous seed.
    QFile::remove(plain);
    CryptFile(emptyStored(name), plain, DatabasePassPhrase(), false, false);
    runOn(plain, statements);
    // When given, bytes edits the plain database file after the statements, for damage SQL cannot
    // make.
    if (bytes) {
        QByteArray content = readFile(plain);
        bytes(content);
        writeFile(plain, content);
    }
    const QString stored = scratchFile(QStringLiteral("seed.dll"));
    CryptFile(plain, stored, DatabasePassPhrase(), true, false);
    return readFile(stored);
}

// Writes each seed under root/<target>/, reading the two CSV samples from the source tree; it
// returns 0 whether or not every file could be written.
int makeSeeds(const QString &root, const QString &sourceDir)
{
    auto put = [&](const char *target, const QString &name, const QByteArray &bytes) {
        const QString dir = QDir(root).filePath(QLatin1String(target));
        QDir().mkpath(dir);
        writeFile(QDir(dir).filePath(name), bytes);
    };
    const QByteArray sample =
        readFile(QDir(sourceDir).filePath(QStringLiteral("tests/draws/data/results-sample.csv")));
    const QByteArray aprilMay = readFile(
        QDir(sourceDir).filePath(QStringLiteral("tests/draws/data/results-april-may-2026.csv")));
    put("results-csv", QStringLiteral("sample.csv"), sample);
    put("results-csv", QStringLiteral("april-may-2026.csv"), aprilMay);
    put("results-zip", QStringLiteral("sample.zip"),
        zipOf(QStringLiteral("euromillions.csv"), sample));
    put("report", QStringLiteral("small.qrp"), smallReport());
    put("settings", QStringLiteral("defaults.dat"),
        "[General]\nLang=1\nLeft=100\nTop=100\nTipDay=1\n");
    put("settings", QStringLiteral("sections.dat"),
        "[General]\nLang=2\nLeft=-20\nTop=40000\nTipDay=0\n[Checked]\neurob.dll=00ff\n"
        "[Results]\nSource=https://example.invalid/results.zip\nCheckAtStart=1\n"
        "[Update]\nManifest=https://example.invalid/manifest.json\n");

    // A key pair made for this run signs the manifest, so the seed carries a signature of the
    // right form after the separator line.
    const UpdateSignature::KeyPair pair = UpdateSignature::generateKeyPair();
    UpdateManifest m;
    m.version = QStringLiteral("1.2.0");
    m.build = 7;
    m.date = QDate(2026, 5, 22);
    m.url = QUrl(QStringLiteral("https://example.invalid/sorteira-1.2.0.deb"));
    m.size = 123456;
    m.sha256 = QByteArray(32, '\x11');
    m.signature = QByteArray(64, '\x22');
    const QByteArray json = m.toJson();
    put("manifest", QStringLiteral("signed.txt"),
        json + SignatureLine + UpdateSignature::sign(pair.privatePem, json));

    const QString k = QStringLiteral("eurok.dll"), b = QStringLiteral("eurob.dll");
    // Each database seed begins with the byte database() reads to pick the side: 'k' for draws,
    // 'b' for bets.
    put("database", QStringLiteral("draws-empty"), "k" + readFile(emptyStored(k)));
    put("database", QStringLiteral("bets-empty"), "b" + readFile(emptyStored(b)));
    put("database", QStringLiteral("draws-two"),
        "k" + storedWith(k, {QStringLiteral("insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, "
                                            "ES2, Chave, Data, isClosed) values (1, 2, 3, 4, 5, "
                                            "1, 2, '40/2026', '2026-05-19', 1)"),
                             QStringLiteral("insert into DrawsEuro (Chave, Data) values "
                                            "('41/2026', '2026-05-22')"),
                             QStringLiteral("insert into ResultsEuro (Chave, Premios, Acertos, "
                                            "Valor, N_Vencedores_Total) values ('40/2026', "
                                            "'1. Prémio', 'Acertos 5 e 2 Estrelas', 100000, 1)")}));
    put("database", QStringLiteral("bets-slip"),
        "b" + storedWith(b, {QStringLiteral("insert into BoletinsEuro (Chave, Nome, Multiplas, "
                                            "Custo) values ('41/2026', 'Boletim 1 (41/2026)', 0, "
                                            "25000)"),
                             QStringLiteral("insert into ApostasEuro (Boletim, Nome, AN1, AN2, "
                                            "AN3, AN4, AN5, AS1, AS2) values ('Boletim 1 "
                                            "(41/2026)', 'Aposta 1', 1, 2, 3, 4, 5, 1, 2)"),
                             QStringLiteral("insert into Premios (Semana, Mes, Ano, EuroSexta, "
                                            "Total) values (21, 5, 2026, 25000, 25000)")}));
    // Reproducers: code that deletes the bets, a damaged page, a version -1.
    const QStringList wipe = {QStringLiteral(
        "create trigger Limpa after insert on Premios begin delete from ApostasEuro; delete "
        "from BoletinsEuro; end")};
    put("database", QStringLiteral("bets-foreign-trigger"), "b" + storedWith(b, wipe));
    put("database", QStringLiteral("draws-damaged-page"),
        "k" + storedWith(k, {}, [](QByteArray &db) {
            // Bytes 16 and 17 of an SQLite file header hold the page size, big-endian: 0x10 0x00
            // gives 4096.
            const int pageSize = (uchar(db.at(16)) << 8) | uchar(db.at(17));
            // Bytes 1 and 2 of the second page, which on a b-tree page hold the first freeblock
            // offset, are set to pageSize - 2: 4094, written 0x0F 0xFE.
            db[pageSize + 1] = char((pageSize - 2) >> 8);
            db[pageSize + 2] = char((pageSize - 2) & 0xff);
        }));
    put("database", QStringLiteral("draws-version-minus-one"),
        "k" + storedWith(k, {QStringLiteral("pragma user_version = -1")}));

    // Backups of a new register, and of one whose bets file carries the trigger.
    auto backupOf = [&](const QByteArray &betsStored) {
        const QString bets = scratchFile(QStringLiteral("backup-eurob.dll"));
        writeFile(bets, betsStored);
        const QString target = scratchFile(QStringLiteral("seed.sorteira-backup"));
        QFile::remove(target);
        // The draws and settings files come from the new register; the bets file is the one passed
        // in.
        dataBackup::write(
            target, {{k, emptyStored(k), 0, {}},
                     {b, bets, 0, {}},
                     {QStringLiteral("sets.dll"), emptyStored(QStringLiteral("sets.dll")), 0, {}}});
        return readFile(target);
    };
    put("backup", QStringLiteral("new-register.sorteira-backup"),
        backupOf(readFile(emptyStored(b))));
    put("backup", QStringLiteral("foreign-trigger.sorteira-backup"), backupOf(storedWith(b, wipe)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is made, so painting report pages needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Takes a flag and its value out of args; a flag given without a value stays in args, which
    // later makes the count wrong and shows the usage.
    auto option = [&args](const QString &name, const QString &fallback) {
        const int at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size())
            return fallback;
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    const QString sourceDir = QStringLiteral(SORTEIRA_SOURCE_DIR);
    if (args.value(0) == QLatin1String("--list")) {
        for (const Target &t : targets())
            std::printf("%s\n", t.name);
        return 0;
    }
    // --replay and --make-seeds need exactly one more argument; with any other count they fall
    // through to the fuzz parsing and end in the usage text.
    if (args.value(0) == QLatin1String("--replay") && args.size() == 2)
        return replay(args.at(1));
    if (args.value(0) == QLatin1String("--make-seeds") && args.size() == 2)
        return makeSeeds(args.at(1), sourceDir);
    const QString corpusRoot = QDir(sourceDir).filePath(QStringLiteral("tests/fuzz/corpus"));
    const QString name = args.value(0);
    // The default corpus is tests/fuzz/corpus/TARGET in the source tree; a relative findings
    // folder is taken from the working directory.
    const QString corpus = option(QStringLiteral("--corpus"), QDir(corpusRoot).filePath(name));
    const QString findings = option(QStringLiteral("--findings"), QStringLiteral("fuzz-findings"));
    const quint64 seed = option(QStringLiteral("--seed"), QStringLiteral("20261213")).toULongLong();
    const qint64 maxRuns = option(QStringLiteral("--runs"), QStringLiteral("0")).toLongLong();
    const Target *target = targetNamed(name);
    bool ok = false;
    const int seconds = args.value(1).toInt(&ok);
    // With the options taken out, exactly TARGET and a positive SECONDS must be left.
    if (!target || !ok || seconds <= 0 || args.size() != 2) {
        std::fprintf(stderr, "usage: sorteira-fuzz TARGET SECONDS [--corpus DIR] [--findings DIR] "
                             "[--seed N]\n       sorteira-fuzz --replay ROOT | --make-seeds ROOT | "
                             "--list\n");
        return 2;
    }
    return fuzz(*target, seconds, corpus, findings, seed, maxRuns);
}
