// CryptFile on a 100 MB file against `openssl enc -rc4` on the same file.
#include "CryptFile.h"
#include "PassPhrases.h"
#include "Rc4.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
            g.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            f.write(chunk);
        }
    }
    const QString key = QString::fromLatin1(DeriveFileKey(DatabasePassPhrase()).toHex());
    double best[2] = {1e9, 1e9};
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        CryptFile(plain, mine, DatabasePassPhrase(), true);
        best[0] = qMin(best[0], t.nsecsElapsed() / 1e9);
        t.restart();
        QProcess p;
        p.start("openssl", {"enc", "-rc4", "-K", key, "-provider", "legacy", "-provider", "default",
                            "-in", plain, "-out", theirs});
        p.waitForFinished(-1);
        if (p.exitCode() != 0) {
            std::fprintf(stderr, "openssl failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        best[1] = qMin(best[1], t.nsecsElapsed() / 1e9);
    }
    QFile a(mine), b(theirs);
    a.open(QIODevice::ReadOnly);
    b.open(QIODevice::ReadOnly);
    const bool same = a.readAll() == b.readAll();
    const double mb = size / 1048576.0;
    std::printf("CryptFile (512-byte blocks): %.3f s, %.0f MB/s\n", best[0], mb / best[0]);
    std::printf("openssl enc -rc4:            %.3f s, %.0f MB/s\n", best[1], mb / best[1]);
    std::printf("ratio: %.2f of openssl's throughput (target >= 0.50); outputs %s\n",
                best[1] / best[0], same ? "identical" : "DIFFER");
    return same ? 0 : 1;
}
