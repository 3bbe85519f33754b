#include "BandWriter.h"
#include "ReportDocument.h"
#include "ReportExport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

// Thousands of report files changed at random from a small valid one, each
// loaded, painted as the preview paints it (page and thumbnail), searched
// and exported (PDF, XLS, HTML, text): none may crash, hang or abort. The
// files follow from a seed, so a failure is reproduced by its seed and file
// number.
//
//   SORTEIRA_FUZZ_FILES   files to try (3 000 unless told)
//   SORTEIRA_FUZZ_SECONDS stop earlier after this long, once 300 files were tried
//                         (8 unless told; 0: no limit)
//   SORTEIRA_FUZZ_SEED    the seed (a fixed one unless told)
//   SORTEIRA_FUZZ_FIRST   the number of the first file (0 unless told)
//   SORTEIRA_FUZZ_KEEP    a folder to write the file being tried to, before it is
//                         tried (the last one written is the one that failed)

namespace {

std::atomic<qint64> currentFile{-1};
std::atomic<qint64> filesDone{0};
quint64 currentSeed = 0;

// Says which file was under way when the process dies; only what a signal
// handler may call.
void sayWhere(int signal)
{
    char text[160];
    const int n = std::snprintf(
        text, sizeof text, "\nreport fuzz: signal %d on file %lld of seed %llu\n", signal,
        static_cast<long long>(currentFile.load()), static_cast<unsigned long long>(currentSeed));
    if (n > 0)
        (void)!::write(2, text, size_t(n));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

ReportDocument smallReport()
{
    const ReportFont plain{ReportFamily::Arial, 9, false};
    const ReportFont title{ReportFamily::Tahoma, 14, true};
    BandWriter writer;
    writer.setTitle(QStringLiteral("Relatório de ensaio"));
    ReportBand header;
    header.height = 16;
    header.background = QColor(0xdd, 0xdd, 0xdd);
    header.ruleBelow = true;
    ReportCell emblem;
    emblem.box = QRectF(0, 1, 12, 12);
    emblem.special = ReportCell::Special::Emblem;
    header.cells << emblem;
    header.centred(20, 150, 3, QStringLiteral("Chaves e prémios"), title);
    writer.setPageHeader({header});
    ReportBand footer;
    footer.height = 6;
    footer.ruleAbove = true;
    footer.left(0, 1, QStringLiteral("Página"), plain, 20);
    ReportCell &page = footer.left(20, 1, QString(), plain, 10);
    page.special = ReportCell::Special::PageNumber;
    ReportCell &count = footer.right(190, 1, QString(), plain, 10);
    count.special = ReportCell::Special::PageCount;
    writer.setPageFooter(footer);
    for (int i = 0; i < 3; ++i) {
        ReportBand band;
        band.height = 110;
        band.ruleAbove = i % 2;
        band.left(0, 0, QStringLiteral("%1/2026").arg(i + 1), plain, 30);
        ReportCell &wrapped =
            band.left(40, 0, QStringLiteral("Portugal, Espanha, França e Irlanda"), plain, 25);
        wrapped.wrap = true;
        ReportCell &money = band.right(190, 0, QString(), plain, 40);
        money.kind = ReportText::Kind::Money;
        money.value = 123456789 * (i + 1);
        band.number(band.right(150, 5, QString(), plain, 20), i * 7);
        writer.add(band);
    }
    return writer.prepare();
}

QByteArray saved(const ReportDocument &doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!doc.save(&buffer))
        return QByteArray();
    return buffer.data();
}

// `file` changed in one to eight places.
QByteArray mutated(const QByteArray &file, QRandomGenerator &random)
{
    static const quint64 Interesting[] = {0,
                                          1,
                                          0x7f,
                                          0xff,
                                          0x7fff,
                                          0xffff,
                                          0x7fffffff,
                                          0x80000000,
                                          0xffffffff,
                                          0x7ff0000000000000ULL,  // infinity
                                          0x7ff8000000000000ULL,  // NaN
                                          0x7fefffffffffffffULL,  // largest double
                                          0xc0c3880000000000ULL,  // -10000.0
                                          0x40e86a0000000000ULL,  // 50000.0
                                          0x0000000000000001ULL}; // smallest subnormal
    QByteArray data = file;
    const int changes = 1 + int(random.bounded(8));
    for (int c = 0; c < changes && !data.isEmpty(); ++c) {
        // Most changes fall after the header, where the pages are.
        const qsizetype from = random.bounded(4) == 0 ? 0 : qMin<qsizetype>(40, data.size() - 1);
        const qsizetype at = from + qsizetype(random.bounded(quint32(data.size() - from)));
        switch (random.bounded(7)) {
        case 0:
            data[at] = char(data.at(at) ^ (1 << random.bounded(8)));
            break;
        case 1:
            data[at] = char(random.bounded(256));
            break;
        case 2:
        case 3: {
            const quint64 v = Interesting[random.bounded(int(std::size(Interesting)))];
            const int width = random.bounded(2) ? 4 : 8;
            for (int b = 0; b < width && at + b < data.size(); ++b)
                data[at + b] = char(v >> (8 * (width - 1 - b)));
            break;
        }
        case 4:
            data.truncate(at);
            break;
        case 5: {
            const qsizetype length = 1 + random.bounded(quint32(qMin<qsizetype>(64, data.size())));
            data.insert(at, data.mid(qsizetype(random.bounded(quint32(data.size()))), length));
            break;
        }
        case 6:
            data.remove(at, 1 + qsizetype(random.bounded(16)));
            break;
        }
    }
    return data;
}

// Everything the program does with a report it opened: the preview's page
// and thumbnails, the search, every export.
void useReport(const ReportDocument &doc, const QString &folder)
{
    for (int page = 0; page < doc.pageCount(); ++page) {
        for (const qreal pixelsPerMm : {0.6, 2.5}) {
            const QSizeF paper = doc.paperSize() * pixelsPerMm;
            QImage image(qCeil(paper.width()), qCeil(paper.height()), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            doc.paintPage(painter, page, pixelsPerMm);
        }
    }
    doc.pagesContaining(QStringLiteral("2026"));
    ReportExport::toPdf(doc, folder + QStringLiteral("/r.pdf"));
    ReportExport::toXls(doc, folder + QStringLiteral("/r.xls"));
    ReportExport::toHtml(doc, folder + QStringLiteral("/r.html"));
    ReportExport::toText(doc, folder + QStringLiteral("/r.txt"));
}

} // namespace

class TestReportFuzz : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changedFilesNeitherCrashNorHang();
};

void TestReportFuzz::changedFilesNeitherCrashNorHang()
{
    const QByteArray good = saved(smallReport());
    QVERIFY(good.size() > 200);
    ReportDocument check;
    QString error;
    {
        QBuffer buffer;
        buffer.setData(good);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY2(ReportDocument::load(&buffer, &check, &error), qPrintable(error));
    }
    QCOMPARE(check.pageCount(), 2);

    const qint64 files = qEnvironmentVariableIsSet("SORTEIRA_FUZZ_FILES")
                             ? qEnvironmentVariable("SORTEIRA_FUZZ_FILES").toLongLong()
                             : 3000;
    const int seconds = qEnvironmentVariableIsSet("SORTEIRA_FUZZ_SECONDS")
                            ? qEnvironmentVariableIntValue("SORTEIRA_FUZZ_SECONDS")
                            : 8;
    currentSeed = qEnvironmentVariableIsSet("SORTEIRA_FUZZ_SEED")
                      ? qEnvironmentVariable("SORTEIRA_FUZZ_SEED").toULongLong()
                      : 20261213;
    const QString keep = qEnvironmentVariable("SORTEIRA_FUZZ_KEEP");
    for (const int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, sayWhere);

    // A file that takes longer than this is a hang.
    static constexpr int HangSeconds = 20;
    std::atomic<bool> finished{false};
    std::thread watchdog([&finished] {
        qint64 seenDone = -1;
        auto since = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const qint64 done = filesDone.load();
            if (done != seenDone) {
                seenDone = done;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since >
                       std::chrono::seconds(HangSeconds)) {
                std::fprintf(stderr, "report fuzz: file %lld of seed %llu hangs\n",
                             static_cast<long long>(currentFile.load()),
                             static_cast<unsigned long long>(currentSeed));
                std::abort();
            }
        }
    });

    QTemporaryDir dir;
    QElapsedTimer clock;
    clock.start();
    qint64 tried = 0, loaded = 0;
    qint64 slowest = 0;
    const qint64 first = qEnvironmentVariable("SORTEIRA_FUZZ_FIRST").toLongLong();
    for (qint64 n = first; n < first + files; ++n) {
        // A slow machine (or a sanitizer build) still tries a few hundred.
        if (seconds > 0 && clock.elapsed() > seconds * 1000 && n - first >= 300)
            break;
        currentFile = n;
        const quint32 seeds[] = {quint32(currentSeed), quint32(currentSeed >> 32), quint32(n),
                                 quint32(n >> 32)};
        QRandomGenerator random(seeds);
        const QByteArray data = mutated(good, random);
        if (!keep.isEmpty()) {
            QFile f(keep + QStringLiteral("/current.qrp"));
            if (f.open(QIODevice::WriteOnly))
                f.write(data);
        }
        QElapsedTimer one;
        one.start();
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        ReportDocument doc;
        if (ReportDocument::load(&buffer, &doc, &error)) {
            ++loaded;
            useReport(doc, dir.path());
        } else {
            QVERIFY(!error.isEmpty());
        }
        slowest = qMax(slowest, one.elapsed());
        ++tried;
        ++filesDone;
    }
    finished = true;
    watchdog.join();
    qInfo("report fuzz: %lld files (seed %llu), %lld loaded and used, in %.1f s; slowest %lld ms",
          static_cast<long long>(tried), static_cast<unsigned long long>(currentSeed),
          static_cast<long long>(loaded), clock.elapsed() / 1000.0,
          static_cast<long long>(slowest));
    // The changes reach past the header: some files still load and are used.
    QVERIFY(loaded > 0);
}

int main(int argc, char **argv)
{
    // A long run by hand takes longer than Qt Test gives a test function;
    // the watchdog above stands for it, file by file.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    QGuiApplication app(argc, argv);
    TestReportFuzz test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_reportfuzz.moc"
