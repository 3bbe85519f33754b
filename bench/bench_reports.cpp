// The report of every draw with its results over 2 000 draws (about 700
// pages): prepared with every page painted, exported to PDF and XLS, and
// previewed the way the printing command opens it: the time until its first
// page is on screen, and the peak memory of that process once every page is
// painted, searched and the thumbnails were scrolled through. The first page is also
// timed on a register of 20 draws, as its time should not grow with the
// report. Last, the PDF export at 2 000 and at 20 000 draws next to the same
// page items drawn on `QPdfWriter` pages with plain `drawText` calls, in
// turns, the texts of both files compared (`pdftotext`).
#include "BandWriter.h"
#include "BenchFigures.h"
#include "Emblem.h"
#include "PrizeTiers.h"
#include "ReportExport.h"
#include "ReportLayouts.h"
#include "ReportPrinting.h"
#include "Schema.h"
#include "TViewRel.h"
#include "TdlgDM1.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

// Draws on real draw days, Tuesdays and Fridays, each with its thirteen
// result rows; the first row of each names a winning country.
void fill(const QString &keys, const QString &bets, int draws)
{
    QString error;
    schema::createDatabase(keys, schema::drawsStatements(), &error);
    schema::createDatabase(bets, schema::betsStatements(), &error);
    QRandomGenerator g(7);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(keys);
        db.open();
        db.transaction();
        QSqlQuery d(db), r(db);
        d.prepare("insert into DrawsEuro (E1,E2,E3,E4,E5,ES1,ES2,Chave,Data,isClosed) "
                  "values (?,?,?,?,?,?,?,?,?,1)");
        r.prepare("insert into ResultsEuro (Chave,Premios,Acertos,Valor,N_Vencedores_Total,"
                  "Vencedor,Lang) values (?,?,?,?,?,?,1)");
        const QDate firstTuesday(2004, 2, 10);
        for (int n = 0; n < draws; ++n) {
            QList<int> numbers;
            while (numbers.size() < 5) {
                const int v = int(g.bounded(50)) + 1;
                if (!numbers.contains(v))
                    numbers << v;
            }
            std::sort(numbers.begin(), numbers.end());
            const int s1 = int(g.bounded(11)) + 1;
            for (int v : numbers)
                d.addBindValue(v);
            d.addBindValue(s1);
            d.addBindValue(s1 + 1);
            const QDate date = firstTuesday.addDays(7 * (n / 2) + 3 * (n % 2));
            const QString key = QString("%1/%2").arg(n % 104 + 1).arg(date.year());
            d.addBindValue(key);
            d.addBindValue(date.toString(Qt::ISODate));
            d.exec();
            for (const rules::TierInfo &t : rules::Tiers()) {
                r.addBindValue(key);
                r.addBindValue(QString::fromUtf8(t.prizeLabel));
                r.addBindValue(QString::fromUtf8(t.hitsLabel));
                r.addBindValue(qlonglong(g.bounded(100000000)) * 100);
                r.addBindValue(int(g.bounded(t.tier * t.tier * 1000)));
                r.addBindValue(t.tier == 1 ? QVariant(QStringLiteral("Portugal")) : QVariant());
                r.exec();
            }
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("fill");
}

// Peak resident memory of this process in MB, from the kernel's VmHWM.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').at(0).toDouble() / 1024;
    return 0;
}

// In a fresh process, as the printing command does: the report prepared and
// its preview opened, until the page view has painted. Prints that time in
// ms, then the page count and the peak memory in MB once every thumbnail was
// drawn, every page searched and every page's drawing recorded.
int previewInFreshProcess(const QString &keys, const QString &bets)
{
    TdlgDM1 dm(bets, keys, nullptr);
    QElapsedTimer t;
    t.start();
    TViewRel *view = ReportPrinting::preview(nullptr, dm, ReportHook::Report::AllKeysWithResults);
    // The page view paints in the event after its paint event is seen.
    QWidget *page = view->pageArea()->widget();
    struct PaintSeen : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    page->installEventFilter(&paint);
    while (!paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    const double firstPage = t.nsecsElapsed() / 1e6;
    page->removeEventFilter(&paint);

    // The thumbnails scrolled from top to bottom, a search through every
    // page, and every page's drawing recorded, as saving the report file does.
    QScrollBar *bar = view->thumbnails()->verticalScrollBar();
    for (int v = 0; v <= bar->maximum(); v += qMax(1, bar->pageStep())) {
        bar->setValue(v);
        view->thumbnails()->viewport()->repaint();
    }
    view->searchField()->setText(QStringLiteral("Portugal"));
    view->ActionSearchText->trigger();
    view->report().pages();
    std::printf("%.3f %d %.1f\n", firstPage, view->report().pageCount(), peakMegabytes());
    return 0;
}

// The baseline of the PDF export: the same page items drawn on QPdfWriter
// pages of the same paper and resolution, each text at a point (its box's
// left edge, the font's ascent below its top) with QPainter::drawText,
// nothing measured, aligned, squeezed or wrapped.
bool plainPdf(const ReportDocument &doc, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter pdf(&file);
    pdf.setTitle(doc.title);
    pdf.setCreator(QStringLiteral("Sorteira"));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF()));
    QPainter painter(&pdf);
    const qreal scale = pdf.logicalDpiX() / 25.4 / BandWriter::UnitsPerMm;
    struct Face
    {
        QFont font;
        qreal ascent;
    };
    std::map<quint32, Face> faces;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (p > 0)
            pdf.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ReportItem &item : doc.items(p)) {
            switch (item.kind) {
            case ReportItem::Kind::Fill:
                painter.fillRect(item.box, QColor::fromRgba(item.colour));
                break;
            case ReportItem::Kind::Line:
                painter.setPen(QPen(QColor::fromRgba(item.colour), item.width));
                painter.drawLine(item.box.topLeft(), item.box.bottomRight());
                painter.setPen(Qt::black);
                break;
            case ReportItem::Kind::Emblem:
                Emblem::paint(painter, item.box);
                break;
            case ReportItem::Kind::Text: {
                const quint32 key = quint32(item.font.family) << 24 |
                                    quint32(item.font.underline) << 20 |
                                    (quint32(qRound(item.font.points * 100)) & 0xfffff);
                auto it = faces.find(key);
                if (it == faces.end()) {
                    const QFont font = ReportFonts::fontFor(item.font);
                    it = faces.emplace(key, Face{font, QFontMetricsF(font).ascent()}).first;
                }
                painter.setFont(it->second.font);
                painter.drawText(QPointF(item.box.left(), item.box.top() + it->second.ascent),
                                 item.text);
                break;
            }
            }
        }
        painter.restore();
    }
    return painter.end();
}

// The letters of a PDF in the order they are drawn, as `pdftotext -raw`
// reads them, without the spaces it puts between texts (which follow from
// where each text is placed): what both PDF exports must agree on.
QByteArray pdfLetters(const QString &fileName)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), fileName, QStringLiteral("-")});
    p.waitForFinished(-1);
    QByteArray text = p.readAllStandardOutput();
    text.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\f', QByteArray());
    return text;
}

// The PDF export of the all-draws report of `draws` draws, prepared with
// every page laid out, next to plainPdf, in turns; the texts of both files
// are compared and the benchmark stops when they differ.
bool comparePdf(const QString &folder, int draws, int rounds)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        std::fprintf(stderr, "bench_reports: pdftotext (Debian package poppler-utils) is needed\n");
        return false;
    }
    const QString keys = folder + "/eurok.mdb", bets = folder + "/eurob.mdb";
    fill(keys, bets, draws);
    TdlgDM1 dm(bets, keys, nullptr);
    const ReportDocument doc = TPrintAllKeys(dm.ConnectionKeys).prepare(true);
    doc.pages();
    const QString ours = folder + "/ours.pdf", theirs = folder + "/plain.pdf";
    Samples exported, plain;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        if (!ReportExport::toPdf(doc, ours))
            return false;
        exported.add(t.nsecsElapsed() / 1e6);
        t.restart();
        if (!plainPdf(doc, theirs))
            return false;
        plain.add(t.nsecsElapsed() / 1e6);
    }
    const QByteArray a = pdfLetters(ours), b = pdfLetters(theirs);
    if (a != b || a.size() < 100 * draws) {
        std::fprintf(stderr,
                     "bench_reports: the texts of the two PDF files DIFFER (%lld, %lld letters)\n",
                     qint64(a.size()), qint64(b.size()));
        return false;
    }
    const auto spaced = [](int n) {
        return QLocale(QLocale::English).toString(n).replace(QLatin1Char(','), QLatin1Char(' '));
    };
    const QByteArray work =
        QStringLiteral("PDF export of the all-draws report, %1 draws (%2 pages), every page laid "
                       "out; texts of both files compared")
            .arg(spaced(draws), spaced(doc.pageCount()))
            .toUtf8();
    printComparison(work.constData(), exported,
                    "the same page items drawn on `QPdfWriter` pages, each text with `drawText` "
                    "at a point",
                    plain, 1.2);
    return true;
}

void printRow(const char *work, const Samples &s, const char *target)
{
    std::printf("| %s | %.1f ms (%.1f) | - | - | %s |\n", work, s.median(), s.min(), target);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    if (argc == 4 && QByteArray(argv[1]) == "--preview")
        return previewInFreshProcess(QString::fromLocal8Bit(argv[2]),
                                     QString::fromLocal8Bit(argv[3]));
    // `bench_reports --make DIR [DRAWS]`: only writes the two files, of
    // 2 000 draws unless told, into DIR, for a profiler run of `--preview` or
    // `--prepare` on them.
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--make") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        fill(folder + "/eurok.mdb", folder + "/eurob.mdb", argc == 4 ? atoi(argv[3]) : 2000);
        return 0;
    }
    // `bench_reports --pdf DIR DRAWS`: only the PDF rows, at DRAWS draws.
    if (argc == 4 && QByteArray(argv[1]) == "--pdf")
        return comparePdf(QString::fromLocal8Bit(argv[2]), atoi(argv[3]), roundsFromEnvironment(5))
                   ? 0
                   : 1;
    // `bench_reports --prepare DIR`: prepares the report once with every page
    // painted, then writes it as PDF and as XLS into DIR.
    if (argc == 3 && QByteArray(argv[1]) == "--prepare") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        TdlgDM1 dm(folder + "/eurob.mdb", folder + "/eurok.mdb", nullptr);
        const ReportDocument doc = TPrintAllKeys(dm.ConnectionKeys).prepare(true);
        doc.pages();
        ReportExport::toPdf(doc, folder + "/report.pdf");
        ReportExport::toXls(doc, folder + "/report.xls");
        return 0;
    }

    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    const QString shortKeys = dir.filePath("short-k.mdb"), shortBets = dir.filePath("short-b.mdb");
    std::printf("creating 2 000 draws ...\n");
    fill(keys, bets, 2000);
    fill(shortKeys, shortBets, 20);
    const int rounds = roundsFromEnvironment(5);

    Samples prepared, pdf, xls;
    int pages = 0;
    {
        TdlgDM1 dm(bets, keys, nullptr);
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer t;
            t.start();
            const ReportDocument doc = TPrintAllKeys(dm.ConnectionKeys).prepare(true);
            doc.pages();
            prepared.add(t.nsecsElapsed() / 1e6);
            pages = doc.pageCount();
            const QString pdfFile = dir.filePath("report.pdf"),
                          xlsFile = dir.filePath("report.xls");
            t.restart();
            if (!ReportExport::toPdf(doc, pdfFile))
                return 1;
            pdf.add(t.nsecsElapsed() / 1e6);
            t.restart();
            if (!ReportExport::toXls(doc, xlsFile))
                return 1;
            xls.add(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("%d rounds; %d pages\n", rounds, pages);

    Samples firstPage, shortFirstPage, memory;
    for (int round = 0; round < rounds; ++round) {
        QByteArray out;
        timeProcess(QCoreApplication::applicationFilePath(), {"--preview", keys, bets}, &out);
        const QList<QByteArray> figures = out.trimmed().split(' ');
        firstPage.add(figures.at(0).toDouble());
        memory.add(figures.at(2).toDouble());
        timeProcess(QCoreApplication::applicationFilePath(), {"--preview", shortKeys, shortBets},
                    &out);
        shortFirstPage.add(out.trimmed().split(' ').at(0).toDouble());
    }
    printRow("All draws with results, 2 000 draws: prepared, every page painted", prepared,
             "< 2000 ms");
    printRow("The same report exported to PDF", pdf, "< 3000 ms");
    printRow("The same report exported to XLS", xls, "< 1000 ms");
    printRow("Its preview in a fresh process: first page on screen", firstPage, "< 300 ms");
    printRow("The same preview of 20 draws: first page on screen", shortFirstPage, "< 300 ms");
    std::printf("| Peak memory of that process, every thumbnail drawn and every page painted | "
                "%.1f MB (%.1f) | - | - | < 300 MB |\n",
                memory.median(), memory.min());
    QTemporaryDir two, twenty;
    if (!comparePdf(two.path(), 2000, rounds) || !comparePdf(twenty.path(), 20000, qMin(rounds, 3)))
        return 1;
    return 0;
}
