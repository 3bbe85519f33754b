// Encrypting a 100 MB file with `sorteira-datafile encrypt` against
// `openssl enc -rc4` with the same key, each a whole process, run in turns.
#include "BenchFigures.h"
#include "PassPhrases.h"
#include "Rc4.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

// Returns the SHA-1 of the file's whole contents; the two encrypted outputs are compared through
// it rather than byte by byte in memory.
static QByteArray digest(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(&f);
    return h.result();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // 100 MiB, that is 104 857 600 bytes, written below as 100 chunks of 1 MiB.
    const qint64 size = 100LL * 1024 * 1024;
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain"), mine = dir.filePath("mine"),
                  theirs = dir.filePath("theirs");
    {
        QFile f(plain);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        QRandomGenerator g(1);
        for (qint64 done = 0; done < size; done += chunk.size()) {
            // 1 MiB divided by 4 gives 262 144 words, filling the whole chunk; seed 1 makes the
            // plaintext the same on every run.
            g.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            f.write(chunk);
        }
    }
    const QString tool = QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-datafile");
    // openssl gets the key the tool derives itself, as hex, so both outputs must come out equal.
    const QString key = QString::fromLatin1(DeriveFileKey(DatabasePassPhrase()).toHex());
    Samples ours, openssl;
    const int rounds = roundsFromEnvironment(7);
    // The two programs alternate within each round, so a change in machine load falls on both.
    for (int round = 0; round < rounds; ++round) {
        ours.add(timeProcess(tool, {"encrypt", "--force", plain, mine}));
        // RC4 is only offered by openssl's legacy provider; the default one is loaded next to it.
        openssl.add(timeProcess("openssl", {"enc", "-rc4", "-K", key, "-provider", "legacy",
                                            "-provider", "default", "-in", plain, "-out", theirs}));
    }
    const bool same = digest(mine) == digest(theirs);
    std::printf("%d rounds in turns; outputs %s\n", rounds, same ? "identical" : "DIFFER");
    // The target of 1.25 means our median may be at most 1.25 times openssl's.
    printComparison("`sorteira-datafile encrypt`, 100 MB, whole process", ours,
                    "`openssl enc -rc4`", openssl, 1.25);
    return same ? 0 : 1;
}
