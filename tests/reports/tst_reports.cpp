/*
 * Checks the report layouts and their files and exports under Qt Test. Each test function gets a
 * fresh ReportsFixture from init(), which holds the draws and slips it adds. It prepares
 * ReportDocuments with the TPrint* layouts or a BandWriter and compares the printed lines, joined
 * by " | ", with the expected texts. Pages are also painted into images and compared pixel by
 * pixel with Qt's own drawing, saved files are reloaded, damaged or out of bounds, and the exports
 * are read back by pdftotext or python3. Tests whose external readers are missing are skipped.
 */
#include "BandWriter.h"
#include "GameRules.h"
#include "PrizeTiers.h"
#include "ReportDocument.h"
#include "ReportExport.h"
#include "ReportLayouts.h"
#include "ReportsFixture.h"
#include "Translations.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Lets ReportItem, and so QVector<ReportItem>, be a QTest data column, as
// itemsBeyondBoundsAreRefused_data needs.
Q_DECLARE_METATYPE(ReportItem)

namespace {

QStringList lineTexts(const ReportLine &line)
{
    // Only each piece's text field is kept, in the line's order; boxes, kinds and values are left
    // out, so two lines compare equal when they read the same.
    QStringList texts;
    for (const ReportText &t : line)
        texts << t.text;
    return texts;
}

// Every printed line of the report, its texts joined by " | ".
QStringList allLines(const ReportDocument &doc)
{
    // Pages in order, then lines in page order, so an index into the result follows the printed
    // order; tests rely on this when they look a fixed number of lines after a match.
    QStringList lines;
    for (const ReportPage &page : doc.pages())
        for (const ReportLine &line : page.lines)
            lines << lineTexts(line).join(QLatin1String(" | "));
    return lines;
}

// Runs `program` with `arguments`, failing the test unless it ends with 0;
// returns its standard output.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    // The external tool inherits nothing but the arguments given; it reads its input from the file
    // named in them.
    p.start(program, arguments);
    // Sixty seconds at most; a timeout, an abnormal end or a non-zero code logs the tool's
    // standard error, so the cause shows next to the failing comparison.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    // A non-zero exit code gives the marker "<failed>" in place of the output, so the caller's
    // comparisons fail instead of reading partial text.
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray("<failed>");
}

// A number as Python's repr writes a float.
QString pythonFloat(double v)
{
    // Seventeen significant digits with 'g' drop the decimal point for integral values, which
    // Python's repr keeps: raw 50000 / 10000.0 = 5.0 gives "5" here and "5.0" after the suffix.
    const QString text = QString::number(v, 'g', 17);
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

// Debian's Python, which has the readers of the packages installed.
QString python3()
{
    // The fixed path is tried first, then whatever python3 the PATH finds.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

QString euros(qint64 raw)
{
    // Formats with the default locale, which initTestCase sets to Portuguese (Portugal), so the
    // expected amounts match those of layouts given no locale.
    return Money::fromRaw(raw).toDisplay(QLocale());
}

// Page `index` of `doc` on white, `pixelsPerMm` pixels to the millimetre.
QImage pageImage(const ReportDocument &doc, int index, qreal pixelsPerMm)
{
    // The image is the paper size times pixelsPerMm, rounded up: A4's 297 mm at 2.5 pixels to the
    // millimetre gives 742.5, so 743 rows.
    const QSizeF paper = doc.paperSize() * pixelsPerMm;
    QImage image(qCeil(paper.width()), qCeil(paper.height()), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; filling it white first means inkedPixels counts only
    // what paintPage draws.
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.paintPage(painter, index, pixelsPerMm);
    return image;
}

// Pixels of `a` and `b` whose grey levels differ by more than a quarter.
int differingPixels(const QImage &a, const QImage &b)
{
    // Precondition: `b` is at least as large as `a`, since only `a`'s size bounds the loops; the
    // two page images compared below always share a size.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return n;
}

// Pixels darker than light grey.
int inkedPixels(const QImage &image, const QRect &area)
{
    // Both edges of `area` are included, as QRect's bottom() and right() are the last row and
    // column, not one past them.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 192;
    return n;
}

} // namespace

// Slots run in declaration order; the _data slot of a pair feeds one row at a time to its test,
// and init and cleanup run around each row.
class TestReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Set once for the whole run; the Portuguese texts, the decimal commas and the amounts from
    // euros() depend on it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    // Each row of each test starts from an empty fixture, so draws and slips added by one never
    // reach another.
    void init() { m_f = std::make_unique<ReportsFixture>(); }
    // Dropping the fixture after each row removes its data before the next row's init creates a
    // new one.
    void cleanup() { m_f.reset(); }

    void everyPageShowsItsNumberAndTheCount();
    void allKeysWithAndWithoutResults_data();
    void allKeysWithAndWithoutResults();
    void oneKeyRepeatsTheDrawOnEveryPage();
    void oneSlipPrintsEveryBetRow();
    void allSlipsLeaveOutBetsWithoutNumbers();
    void noSlipOrNoBetShowsNothing();
    void betLineFillsItsBoxes();
    void reportFileRoundTrip();
    void pagesPaintedInAnyOrderAreTheSame();
    void paintedStraightAsRecorded();
    void textSitsInItsBoxAsTextLayoutPlacesIt_data();
    void textSitsInItsBoxAsTextLayoutPlacesIt();
    void figuresSitWhereTheirMeasuredWidthPutsThem_data();
    void figuresSitWhereTheirMeasuredWidthPutsThem();
    void amountsInTheReportsLocale_data();
    void amountsInTheReportsLocale();
    void damagedReportFile_data();
    void damagedReportFile();
    void otherVersionsAreRefused_data();
    void otherVersionsAreRefused();
    void itemsBeyondBoundsAreRefused_data();
    void itemsBeyondBoundsAreRefused();
    void pageAtTheBoundsPaintsInTime();
    void pdfHoldsTheText();
    void xlsReadBackAsNumbers();
    void xlsLongerThanOneSheet();
    void htmlReadBack();
    void textIsOneCsvLinePerPrintedLine();
    void extensionIsAddedOnlyWhenMissing_data();
    void extensionIsAddedOnlyWhenMissing();
    void everyTextFitsItsBoxInEveryLanguage_data();
    void everyTextFitsItsBoxInEveryLanguage();
    void statisticsPrintsTheFiguresAndExportsTheMachineText();

private:
    // The fixture's connection to the draws and their results, which TPrintAllKeys, TPrintKeys and
    // TPrintStatistics read.
    const Connection &keys() const { return m_f->dm->ConnectionKeys; }
    // The fixture's connection to the slips, which TPrintBet and TPrintAllBets read.
    const Connection &bets() const { return m_f->dm->ConnectionBets; }
    void twoSlips()
    {
        // Slip 1 costs raw 50000 and holds the dearest bet, eleven numbers and twelve stars,
        // beside a bet with no numbers; slip 2 costs raw 25000 with two bets of five numbers and
        // two stars.
        m_f->addSlip(QStringLiteral("Boletim 1 (1/2020)"), 50000,
                     {{QStringLiteral("Aposta 1"),
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                      {QStringLiteral("Aposta 2"), {}, {}}});
        m_f->addSlip(QStringLiteral("Boletim 2 (1/2020)"), 25000,
                     {{QStringLiteral("Aposta 1"), {7, 14, 21, 28, 35}, {3, 9}},
                      {QStringLiteral("Aposta 2"), {8, 16, 24, 32, 40}, {5, 6}}});
    }
    std::unique_ptr<ReportsFixture> m_f;
};

void TestReports::everyPageShowsItsNumberAndTheCount()
{
    // Forty draws are enough to fill at least ten pages, so the footer is checked on many pages,
    // not only the last.
    m_f->addDraws(40);
    const ReportDocument doc = TPrintAllKeys(keys()).prepare(true);
    // 40 blocks of 19.1 + 6.9 + 13 × 7.4 mm do not fit on a few pages.
    QVERIFY2(doc.pageCount() >= 10, qPrintable(QString::number(doc.pageCount())));
    for (int p = 0; p < doc.pageCount(); ++p) {
        // The footer is each page's last line and reads "Página n de N", with n counted from 1.
        const QStringList footer = lineTexts(doc.pages().at(p).lines.last());
        QCOMPARE(footer, (QStringList{QStringLiteral("Página"), QString::number(p + 1),
                                      QStringLiteral("de"), QString::number(doc.pageCount())}));
        // Nothing is printed over the footer.
        for (const ReportLine &line :
             doc.pages().at(p).lines.mid(0, doc.pages().at(p).lines.size() - 1))
            QVERIFY(line.first().box.bottom() <= doc.pages().at(p).lines.last().first().box.top());
    }
    // Every draw and every result row is printed once, in the order stored.
    const QStringList lines = allLines(doc);
    // Starts at -1 so the first head may sit at any index; a head not found gives -1 from indexOf
    // and fails the same check as a head out of order.
    int lastIndex = -1;
    for (int i = 0; i < 40; ++i) {
        const QString head = QStringLiteral("Sorteio n. | ") + ReportsFixture::keyOf(i);
        // Anchored and escaped, so "1/2020" cannot match inside "11/2020", and the head must be
        // followed by more texts on the same line.
        const int at = int(lines.indexOf(QRegularExpression(
            QLatin1Char('^') + QRegularExpression::escape(head) + QStringLiteral(" \\|.*"))));
        QVERIFY2(at > lastIndex, qPrintable(head));
        lastIndex = at;
        // The block's first result row is four printed lines after its head; the winners and the
        // amount come from the fixture's own figures for draw i, tier 1.
        QCOMPARE(lines.at(at + 4), QStringLiteral("1.º Prémio | acerto 1 | %1 | %2")
                                       .arg(ReportsFixture::winnersOf(i, 1))
                                       .arg(euros(ReportsFixture::valueOf(i, 1))));
    }
    // The draws' texts in Portuguese regional formats.
    QVERIFY(
        lines.contains(QStringLiteral("Data do sorteio: | ") + rules::DateText(QDate(2020, 1, 7))));
    // Numbers and stars share one printed line, with "-" pieces between the figures.
    QVERIFY(lines.contains(QStringLiteral("Números da chave: | 1 | - | 2 | - | 3 | - | 4 | - | 5 | "
                                          "Estrelas da chave: | 1 | - | 2")));
}

void TestReports::allKeysWithAndWithoutResults_data()
{
    QTest::addColumn<bool>("withResults");
    QTest::newRow("with results") << true;
    QTest::newRow("without results") << false;
}

void TestReports::allKeysWithAndWithoutResults()
{
    QFETCH(bool, withResults);
    m_f->addDraws(3);
    // Three draws, laid out with or without their result tables.
    const QStringList lines = allLines(TPrintAllKeys(keys()).prepare(withResults));
    const int titles =
        int(lines.filter(QStringLiteral("Prémio | Acertos | N. de Vencedores")).size());
    const int results =
        int(lines.filter(QRegularExpression(QStringLiteral("º Prémio \\| acerto"))).size());
    // One table title for each draw when results are asked for, none otherwise.
    QCOMPARE(titles, withResults ? 3 : 0);
    // Thirty-nine result rows: three draws of thirteen tiers each.
    QCOMPARE(results, withResults ? 39 : 0);
    QCOMPARE(lines.filter(QStringLiteral("Sorteio n. |")).size(), 3);
    // The block names the winning country of the draw's first result row.
    QVERIFY(lines.contains(QStringLiteral("Sorteio n. | 2/2020 | País vencedor: | Portugal")));
}

void TestReports::oneKeyRepeatsTheDrawOnEveryPage()
{
    m_f->addDraws(2);
    // Lays out only the draw whose key is "2/2020".
    const ReportDocument doc = TPrintKeys(keys()).prepare(QStringLiteral("2/2020"));
    QCOMPARE(doc.pageCount(), 1);
    const QStringList lines = allLines(doc);
    QCOMPARE(lines.first(), QStringLiteral("Chaves do Euromilhões"));
    QCOMPARE(lines.at(1), QStringLiteral("Sorteio n. | 2/2020 | País vencedor: | Portugal"));
    QCOMPARE(lines.filter(QStringLiteral("º Prémio")).size(), 13);
    QCOMPARE(
        lines.at(5),
        QStringLiteral("1.º Prémio | acerto 1 | 1 | %1").arg(euros(ReportsFixture::valueOf(1, 1))));
    QCOMPARE(lines.at(17), QStringLiteral("13.º Prémio | acerto 13 | 13 | %1")
                               .arg(euros(ReportsFixture::valueOf(1, 13))));
    // A key that is not there prints an empty report of one page.
    QCOMPARE(TPrintKeys(keys()).prepare(QStringLiteral("9/1999")).pageCount(), 1);
}

void TestReports::oneSlipPrintsEveryBetRow()
{
    twoSlips();
    // prepare gives an empty result when there is nothing to print, so it is checked before use.
    const auto doc = TPrintBet(bets()).prepare(QStringLiteral("Boletim 1 (1/2020)"));
    QVERIFY(doc);
    const QStringList lines = allLines(*doc);
    QCOMPARE(lines.at(1), QStringLiteral("Boletim | Aposta | Valor(€) | Números | Estrelas"));
    // The slip line carries its name and cost; raw 50000 is shown in the locale's money format.
    QCOMPARE(lines.at(2), QStringLiteral("Boletim 1 (1/2020) | %1").arg(euros(50000)));
    // The bet without numbers prints its name alone, blanks for the rest.
    QCOMPARE(lines.at(4), QStringLiteral("Aposta 2 | +"));
    // Six lines: title, column titles, the slip, its two bets and the footer.
    QCOMPARE(lines.size(), 6);
}

void TestReports::allSlipsLeaveOutBetsWithoutNumbers()
{
    twoSlips();
    // The slip lines repeat before each bet printed.
    const auto doc = TPrintAllBets(bets()).prepare();
    QVERIFY(doc);
    const QStringList lines = allLines(*doc);
    // Title, column titles, then each bet under its slip's name and cost.
    QCOMPARE(lines.at(1), QStringLiteral("Boletim | Aposta | Valor(€) | Números | Estrelas"));
    const QStringList expected = {
        QStringLiteral("Boletim 1 (1/2020) | %1").arg(euros(50000)),
        QStringLiteral("Aposta 1 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | + | 1 | 2 | 3 | 4 "
                       "| 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12"),
        QStringLiteral("Boletim 2 (1/2020) | %1").arg(euros(25000)),
        QStringLiteral("Aposta 1 | 7 | 14 | 21 | 28 | 35 | + | 3 | 9"),
        QStringLiteral("Boletim 2 (1/2020) | %1").arg(euros(25000)),
        QStringLiteral("Aposta 2 | 8 | 16 | 24 | 32 | 40 | + | 5 | 6"),
        QStringLiteral("Página | 1 | de | 1"),
    };
    // Slip 1's bet with no numbers is missing, and slip 2's line is printed again before its
    // second bet.
    QCOMPARE(lines.mid(2), expected);
}

void TestReports::noSlipOrNoBetShowsNothing()
{
    // With no slips at all, neither layout gives a document.
    QVERIFY(!TPrintAllBets(bets()).prepare());
    QVERIFY(!TPrintBet(bets()).prepare(QStringLiteral("Boletim 1 (1/2020)")));
    m_f->addSlip(QStringLiteral("Boletim 1 (1/2020)"), 0, {{QStringLiteral("Aposta 1"), {}, {}}});
    // A slip whose only bet has no numbers leaves the list of all slips empty, while the slip
    // printed alone still gives a document.
    QVERIFY(!TPrintAllBets(bets()).prepare());
    QVERIFY(TPrintBet(bets()).prepare(QStringLiteral("Boletim 1 (1/2020)")));
}

void TestReports::betLineFillsItsBoxes()
{
    twoSlips();
    const auto doc = TPrintBet(bets()).prepare(QStringLiteral("Boletim 1 (1/2020)"));
    const ReportLine &line = doc->pages().first().lines.at(3);
    // The bet's name, eleven number boxes, the "+" and twelve star boxes.
    QCOMPARE(line.size(), 1 + 11 + 1 + 12);
    // Number boxes: 5.3 wide at 51.1, then 5.8 wide every 5.3 mm, then two of
    // 7.4 at 98.7 and 104.0; star boxes 5.3 wide every 5.3 mm from 123.0.
    const qreal margin = 10;
    QCOMPARE(line.at(1).box.left() - margin, 51.1);
    QCOMPARE(line.at(1).box.width(), 5.3);
    // Box 1 starts at 51.1 and box 2 at 56.4, so box 3 starts one step of 5.3 later, at 61.7.
    QCOMPARE(line.at(3).box.left() - margin, 56.4 + 5.3);
    QCOMPARE(line.at(3).box.width(), 5.8);
    // The eleventh number is box 11, one step of 5.3 after the tenth at 98.7.
    QCOMPARE(line.at(11).box.left() - margin, 104.0);
    QCOMPARE(line.at(11).box.width(), 7.4);
    // Box 12 is the "+", so the first star is box 13.
    QCOMPARE(line.at(13).box.left() - margin, 123.0);
    // Box 24 is the twelfth star, 11 steps of 5.3 after 123.0, at 181.3; the sum of those steps is
    // compared with a tolerance rather than with an exact value.
    QVERIFY(qAbs(line.at(24).box.left() - margin - (123.0 + 5.3 * 11)) < 1e-9);
    QCOMPARE(line.at(24).kind, ReportText::Kind::Number);
}

void TestReports::reportFileRoundTrip()
{
    m_f->addDraws(12);
    // Twelve draws with results, enough for several pages to save and read back.
    const ReportDocument doc = TPrintAllKeys(keys()).prepare(true);
    const QString file = m_f->dir.filePath(QStringLiteral("r.qrp"));
    // Saved to a file path here; the other tests save to a QBuffer.
    QVERIFY(doc.save(file));
    ReportDocument back;
    QString error;
    QVERIFY2(ReportDocument::load(file, &back, &error), qPrintable(error));
    QCOMPARE(back.pageCount(), doc.pageCount());
    QCOMPARE(back.title, doc.title);
    QCOMPARE(back.pageSize.id(), QPageSize::A4);
    QCOMPARE(allLines(back), allLines(doc));
    QCOMPARE(back.pages().last().lines.last().last().kind, ReportText::Kind::Number);
    // The items come back as they were laid out.
    for (int p = 0; p < doc.pageCount(); ++p)
        QVERIFY(back.pages().at(p).items == doc.pages().at(p).items);
    // The search gives the same pages on the loaded document as on the one laid out.
    QCOMPARE(back.pagesContaining(QStringLiteral("5/2020")),
             doc.pagesContaining(QStringLiteral("5/2020")));

    // A file of the version before, which ends after the pages, still opens.
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QByteArray older = saved.readAll();
    // The saved file ends in four zero bytes, the length of an empty machine text; a file of
    // version 2 stops before them.
    QCOMPARE(older.right(4), QByteArray(4, '\0')); // no machine text
    older.chop(4);
    // Bytes 6 and 7 hold the version as a 16-bit big-endian number, 3 in files saved now (see
    // otherVersionsAreRefused); writing 0 and 2 makes this a version 2 file.
    older[6] = 0;
    older[7] = 2;
    QBuffer buffer(&older);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Loads over `back`, which already holds the document read above; the lines compared next come
    // from this second load.
    QVERIFY2(ReportDocument::load(&buffer, &back, &error), qPrintable(error));
    QCOMPARE(allLines(back), allLines(doc));
}

void TestReports::pagesPaintedInAnyOrderAreTheSame()
{
    m_f->addDraws(12);
    const ReportDocument fresh = TPrintAllKeys(keys()).prepare(true);
    // `fresh` is read only through pages(); `poked` has single pages asked for in an odd order.
    const ReportDocument poked = TPrintAllKeys(keys()).prepare(true);
    const int last = poked.pageCount() - 1;
    QVERIFY(last >= 3);
    // Single pages asked for out of order, and a copy taken half-painted.
    QCOMPARE(poked.lines(last).last().at(1).text, QString::number(last + 1));
    poked.items(2);
    // Copied after page 2's items were asked for and before page 1's lines were.
    const ReportDocument copy = poked;
    poked.lines(1);
    // Neither the order of the requests nor the copy taken between them may change a line or an
    // item.
    for (const ReportDocument *doc : {&poked, &copy}) {
        QCOMPARE(allLines(*doc), allLines(fresh));
        for (int p = 0; p <= last; ++p)
            QVERIFY(doc->items(p) == fresh.pages().at(p).items);
    }
}

void TestReports::paintedStraightAsRecorded()
{
    m_f->addDraws(3);
    const ReportDocument doc = TPrintAllKeys(keys()).prepare(true);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(doc.save(&buffer));
    // Closed and opened again so the load reads from the first byte of what was written.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    ReportDocument recorded;
    // `recorded` is painted from the loaded items alone, not from the layout that made them.
    QVERIFY(ReportDocument::load(&buffer, &recorded));
    // Straight from the layout and replayed from the file: the same page,
    // texts, rules, grey bands and emblem, at two zooms.
    for (qreal pixelsPerMm : {2.0, 5.0}) {
        const QImage straight = pageImage(doc, 0, pixelsPerMm);
        const QImage replayed = pageImage(recorded, 0, pixelsPerMm);
        // SORTEIRA_SHOT_DIR keeps both pages for a look.
        if (qEnvironmentVariableIsSet("SORTEIRA_SHOT_DIR") && pixelsPerMm == 5.0) {
            const QString shots = qEnvironmentVariable("SORTEIRA_SHOT_DIR");
            straight.save(shots + QStringLiteral("/report-laid-out.png"));
            replayed.save(shots + QStringLiteral("/report-from-file.png"));
        }
        const int inked = inkedPixels(straight, straight.rect());
        // More than a thousand inked pixels shows the page was painted, so the comparisons below
        // are not made on two blank images.
        QVERIFY(inked > 1000);
        // The ink counts must agree to the hundred: 12345 and 12399 both give 123.
        QCOMPARE(inkedPixels(replayed, replayed.rect()) / 100, inked / 100);
        // Fewer than one in fifty of the inked pixels may differ, so antialiasing shades may
        // change but not a moved text or a missing rule.
        QVERIFY2(differingPixels(straight, replayed) < inked / 50,
                 qPrintable(QStringLiteral("%1 of %2 inked pixels differ")
                                .arg(differingPixels(straight, replayed))
                                .arg(inked)));
    }
}

void TestReports::textSitsInItsBoxAsTextLayoutPlacesIt_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("underline");
    const QString fits = QStringLiteral("Prémio 12");
    // Too long for a box 30 mm wide at 9 points, unlike `fits`.
    const QString tooLong = QStringLiteral("Acertos 5 e 2 Estrelas, e mais");
    QTest::newRow("left") << int(Qt::AlignLeft) << fits << false;
    QTest::newRow("right") << int(Qt::AlignRight) << fits << false;
    QTest::newRow("centred, underlined") << int(Qt::AlignHCenter) << fits << true;
    QTest::newRow("left, squeezed") << int(Qt::AlignLeft) << tooLong << false;
    QTest::newRow("right, squeezed") << int(Qt::AlignRight) << tooLong << false;
    QTest::newRow("centred, squeezed") << int(Qt::AlignHCenter) << tooLong << false;
}

void TestReports::textSitsInItsBoxAsTextLayoutPlacesIt()
{
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(bool, underline);
    // The third field sets underlining, so the underlined row also checks that the line stays in
    // the box.
    const ReportFont font{ReportFamily::Tahoma, 9, underline};
    BandWriter writer;
    ReportBand band;
    band.height = 8;
    // A box 30 mm wide at 40 mm into the band, one millimetre below its top.
    ReportCell &cell = band.left(40, 1, text, font, 30);
    cell.alignment = Qt::Alignment(alignment);
    writer.add(band);
    const ReportDocument doc = writer.prepare();
    constexpr qreal pixelsPerMm = 6;
    const QImage page = pageImage(doc, 0, pixelsPerMm);
    // Cell boxes are relative to the margins; the page image includes them.
    const QRectF box = cell.box.translated(BandWriter::Margin, BandWriter::Margin);
    // Rounded outwards to whole pixels: a right edge at 80.05 mm becomes 480.3 pixels, and so 481.
    const QRect boxPixels(
        QPoint(qFloor(box.left() * pixelsPerMm), qFloor(box.top() * pixelsPerMm)),
        QPoint(qCeil(box.right() * pixelsPerMm), qCeil(box.bottom() * pixelsPerMm)));
    // Nothing outside the box, give or take a pixel of antialiasing.
    QCOMPARE(inkedPixels(page, page.rect()), inkedPixels(page, boxPixels.adjusted(-1, -1, 1, 1)));
    // Only the rows given the long text are expected to overflow, and the check below makes sure
    // of it.
    if (doc.overflowingTexts().size() == 1) {
        // A text too long is squeezed across its box, whatever its
        // alignment: inked from one edge to the other, every letter kept.
        QCOMPARE(text, QStringLiteral("Acertos 5 e 2 Estrelas, e mais"));
        int first = page.width(), last = -1;
        // Scans one column beyond each side of the box for the first and last column with ink.
        for (int x = boxPixels.left() - 1; x <= boxPixels.right() + 1; ++x)
            if (inkedPixels(page, QRect(x, boxPixels.top(), 1, boxPixels.height())) > 0) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        // The squeezed text reaches within two pixels of both edges, whatever alignment the row
        // asks for.
        QVERIFY2(first <= boxPixels.left() + 2 && last >= boxPixels.right() - 2,
                 qPrintable(QStringLiteral("inked %1 to %2 of %3 to %4")
                                .arg(first)
                                .arg(last)
                                .arg(boxPixels.left())
                                .arg(boxPixels.right())));
        // The overflow report quotes the text at its start.
        QVERIFY(doc.overflowingTexts().first().startsWith(QLatin1Char('"') + text));
        return;
    }
    QVERIFY(doc.overflowingTexts().isEmpty());

    // The same text in the same box, laid out by Qt's text layout.
    QImage expected(page.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The expected page is drawn with a plain QPainter in the same units and the same box as
        // the report's.
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawing in BandWriter units, so one unit maps to pixelsPerMm / UnitsPerMm pixels.
        painter.scale(pixelsPerMm / BandWriter::UnitsPerMm, pixelsPerMm / BandWriter::UnitsPerMm);
        QFont f(ReportFonts::familyName(font.family));
        // Points to millimetres (25.4 / 72), then to units, rounded to whole pixels of the scaled
        // painter: 9 points is 3.175 mm.
        f.setPixelSize(qRound(font.points * 25.4 / 72.0 * BandWriter::UnitsPerMm));
        f.setUnderline(underline);
        // Outlines without hinting or kerning, so glyph shapes and advances do not move with the
        // pixel grid or with letter pairs; otherwise the comparison would count shifted letters.
        f.setStyleStrategy(QFont::PreferOutline);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        painter.setFont(f);
        const qreal u = BandWriter::UnitsPerMm;
        // Alignment is taken from the row, with the text set at the top of the box.
        painter.drawText(QRectF(box.x() * u, box.y() * u, box.width() * u, box.height() * u),
                         alignment | Qt::AlignTop, text);
    }
    const int inked = inkedPixels(expected, expected.rect());
    QVERIFY(inked > 100);
    // At most one in fifty of the expected inked pixels may differ.
    QVERIFY2(differingPixels(page, expected) <= inked / 50,
             qPrintable(QStringLiteral("%1 of %2 inked pixels differ")
                            .arg(differingPixels(page, expected))
                            .arg(inked)));
}

// Figures (amounts, dates, keys, counts) are measured from their
// characters' advances: right-aligned or centred, each lands on the very
// pixels of the same text drawn at the point its shaped width gives.
void TestReports::figuresSitWhereTheirMeasuredWidthPutsThem_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    const QStringList texts = {
        Money::fromRaw(1234567890).toDisplay(QLocale(QLocale::Portuguese, QLocale::Portugal)),
        Money::fromRaw(-98765400).toDisplay(QLocale(QLocale::French, QLocale::France)),
        Money::fromRaw(1234567890).toDisplay(QLocale(QLocale::English, QLocale::UnitedKingdom)),
        QStringLiteral("2004-02-10"),
        QStringLiteral("104/2024"),
        QStringLiteral("(12) 37,5 % + 1.5"),
        QStringLiteral("11:45"),
    };
    // Twenty-eight rows: two families, two alignments and seven texts.
    for (int family : {int(ReportFamily::Arial), int(ReportFamily::Tahoma)})
        for (int alignment : {int(Qt::AlignRight), int(Qt::AlignHCenter)})
            for (const QString &text : texts)
                QTest::addRow("%s, %s, %s", family ? "Tahoma" : "Arial",
                              alignment == Qt::AlignRight ? "right" : "centred", qPrintable(text))
                    << family << alignment << text;
}

void TestReports::figuresSitWhereTheirMeasuredWidthPutsThem()
{
    QFETCH(int, family);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    const ReportFont font{ReportFamily(family), 9, false};
    BandWriter writer;
    ReportBand band;
    band.height = 8;
    // Sixty millimetres is wider than any of the texts, which the overflow check below confirms,
    // so no text is squeezed.
    ReportCell &cell = band.left(40, 1, text, font, 60);
    cell.alignment = Qt::Alignment(alignment);
    writer.add(band);
    const ReportDocument doc = writer.prepare();
    QVERIFY(doc.overflowingTexts().isEmpty());
    constexpr qreal pixelsPerMm = 8;
    const QImage page = pageImage(doc, 0, pixelsPerMm);

    QImage expected(page.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixelsPerMm / BandWriter::UnitsPerMm, pixelsPerMm / BandWriter::UnitsPerMm);
        const QFont f = ReportFonts::fontFor(font);
        const QFontMetricsF metrics(f);
        const qreal u = BandWriter::UnitsPerMm;
        const QRectF box = cell.box.translated(BandWriter::Margin, BandWriter::Margin);
        // The width used is the sum of the advances at the report's own font.
        const qreal w = metrics.horizontalAdvance(text);
        // For a box from 500 to 1100 units and w = 240, right alignment starts at 1100 - 240 =
        // 860, and centring at 500 + (600 - 240) / 2 = 680.
        const qreal x = alignment == Qt::AlignRight ? box.right() * u - w
                                                    : box.left() * u + (box.width() * u - w) / 2;
        painter.setPen(Qt::black);
        painter.setFont(f);
        // The baseline lies one ascent below the box's top.
        painter.drawText(QPointF(x, box.top() * u + metrics.ascent()), text);
    }
    QVERIFY(inkedPixels(expected, expected.rect()) > 100);
    // Not a single pixel may differ, so a figure that is off by a fraction of a pixel already
    // fails.
    QCOMPARE(differingPixels(page, expected), 0);
}

void TestReports::amountsInTheReportsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Portugal") << QLocale(QLocale::Portuguese, QLocale::Portugal);
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestReports::amountsInTheReportsLocale()
{
    QFETCH(QLocale, locale);
    m_f->addDraws(1);
    // Amounts of tiers 1 and 13 of draw 0, formatted in the row's locale.
    const QString first = Money::fromRaw(ReportsFixture::valueOf(0, 1)).toDisplay(locale);
    const QString last = Money::fromRaw(ReportsFixture::valueOf(0, 13)).toDisplay(locale);
    // Both the full key list and the single key report take the locale passed to them, not the
    // default set in initTestCase.
    for (const ReportDocument &doc :
         {TPrintAllKeys(keys(), locale).prepare(true),
          TPrintKeys(keys(), locale).prepare(ReportsFixture::keyOf(0))}) {
        const QStringList lines = allLines(doc);
        QVERIFY2(lines.contains(QStringLiteral("1.º Prémio | acerto 1 | 0 | %1").arg(first)),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.contains(QStringLiteral("13.º Prémio | acerto 13 | 12 | %1").arg(last)));
    }
}

void TestReports::damagedReportFile_data()
{
    // -2 drops only the last byte.
    QTest::addColumn<int>("cut");          // bytes kept; -1 keeps all
    QTest::addColumn<int>("flipAt");       // byte inverted; -1 none
    QTest::addColumn<QByteArray>("other"); // a file that is not a report at all
    QTest::newRow("empty") << 0 << -1 << QByteArray();
    QTest::newRow("header only") << 12 << -1 << QByteArray();
    QTest::newRow("cut in the first page") << 200 << -1 << QByteArray();
    QTest::newRow("last byte missing") << -2 << -1 << QByteArray();
    QTest::newRow("wrong magic") << -1 << 0 << QByteArray();
    // Byte 30 lies in the page count, according to the row's name.
    QTest::newRow("page count damaged") << -1 << 30 << QByteArray();
    QTest::newRow("text file") << -1 << -1 << QByteArray("Isto não é um relatório\n");
}

void TestReports::damagedReportFile()
{
    QFETCH(int, cut);
    QFETCH(int, flipAt);
    QFETCH(QByteArray, other);
    m_f->addDraws(3);
    QBuffer good;
    good.open(QIODevice::WriteOnly);
    QVERIFY(TPrintAllKeys(keys()).prepare(true).save(&good));
    // A non-empty `other` replaces the good file entirely.
    QByteArray data = other.isEmpty() ? good.data() : other;
    if (cut >= 0)
        data.truncate(cut);
    else if (cut == -2)
        data.chop(1);
    if (flipAt >= 0)
        data[flipAt] = char(~data.at(flipAt));
    QBuffer damaged(&data);
    damaged.open(QIODevice::ReadOnly);
    ReportDocument kept;
    kept.title = QStringLiteral("kept");
    QString error;
    // Any damage is refused with an error text.
    QVERIFY(!ReportDocument::load(&damaged, &kept, &error));
    QVERIFY(!error.isEmpty());
    // A load that fails leaves the destination untouched, so its title is still the one set
    // before.
    QCOMPARE(kept.title, QStringLiteral("kept"));
}

void TestReports::otherVersionsAreRefused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("error");
    QTest::newRow("drawings to replay")
        << 1
        << "O relatório foi guardado por uma versão anterior do programa e já não pode ser "
           "aberto. Prepare-o de novo a partir dos dados.";
    QTest::newRow("newer") << 4
                           << "O relatório foi guardado por uma versão mais recente do programa.";
}

void TestReports::otherVersionsAreRefused()
{
    QFETCH(int, version);
    m_f->addDraws(1);
    QBuffer good;
    good.open(QIODevice::WriteOnly);
    QVERIFY(TPrintAllKeys(keys()).prepare(true).save(&good));
    QByteArray data = good.data();
    // Six bytes of magic, then the version as a big-endian 16-bit number, 3 in files saved now.
    QCOMPARE(data.left(8), QByteArray("SRTQRP\0\x03", 8));
    // Only the low byte changes, so a version of 1 or 4 is read.
    data[7] = char(version);
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    ReportDocument kept;
    QString error;
    QVERIFY(!ReportDocument::load(&file, &kept, &error));
    // The error text must match the row's text exactly, and it differs for older and newer files.
    QTEST(error, "error");
}

namespace {

// A report of one page holding `items` and one text, saved and read back.
bool savedAndLoaded(const QVector<ReportItem> &items, ReportDocument *back,
                    const QString &text = QStringLiteral("1/2026"))
{
    // One page with the given items and a single line of one text, so each check can break exactly
    // one bound.
    ReportDocument doc;
    ReportPage page;
    page.items = items;
    ReportText t;
    t.box = QRectF(10, 10, 30, 5);
    t.text = text;
    page.lines = {{t}};
    doc.appendPage(page);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A document that cannot be saved counts as not loaded.
    if (!doc.save(&buffer))
        return false;
    buffer.close();
    // Reopened for reading from the first byte of what was written.
    buffer.open(QIODevice::ReadOnly);
    return ReportDocument::load(&buffer, back);
}

ReportItem textItem(const QString &text, qreal points = 9)
{
    ReportItem item;
    item.kind = ReportItem::Kind::Text;
    // The box and the font size are fixed, so a row changes only the text or the point size.
    item.box = QRectF(100, 100, 800, 50);
    item.font = ReportFont{ReportFamily::Arial, points, false};
    item.text = text;
    return item;
}

} // namespace

void TestReports::itemsBeyondBoundsAreRefused_data()
{
    QTest::addColumn<QVector<ReportItem>>("items");
    QTest::addColumn<QString>("text"); // of the page's line
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal infinity = std::numeric_limits<qreal>::infinity();
    auto fill = [](const QRectF &box) {
        ReportItem item;
        item.kind = ReportItem::Kind::Fill;
        item.box = box;
        return QVector<ReportItem>{item};
    };
    auto line = [](qreal width) {
        ReportItem item;
        item.kind = ReportItem::Kind::Line;
        // A horizontal rule from x 100 to 2000, so only its width is tested.
        item.box = QRectF(QPointF(100, 100), QPointF(2000, 100));
        item.width = width;
        return QVector<ReportItem>{item};
    };
    const QString text = QStringLiteral("1/2026");
    QTest::newRow("place not a number") << fill(QRectF(nan, 0, 10, 10)) << text;
    QTest::newRow("infinite size") << fill(QRectF(0, 0, infinity, 10)) << text;
    // Finite but a million units away.
    QTest::newRow("far off the page") << fill(QRectF(1e6, 0, 10, 10)) << text;
    QTest::newRow("negative size") << fill(QRectF(0, 0, -10, 10)) << text;
    // A rule 10000 units thick.
    QTest::newRow("line a metre thick") << line(10000) << text;
    QTest::newRow("font of no size") << QVector<ReportItem>{textItem(text, 0)} << text;
    QTest::newRow("font of 500 points") << QVector<ReportItem>{textItem(text, 500)} << text;
    // 2049 characters, one more than the 2048 that load below.
    QTest::newRow("one text too long")
        << QVector<ReportItem>{textItem(QString(2049, QLatin1Char('x')))} << text;
    // 5001 items, one more than pageAtTheBoundsPaintsInTime loads.
    QTest::newRow("too many items") << QVector<ReportItem>(5001, textItem(text)) << text;
    // 40 texts of 2000 characters, 80000 in all; the 32 of 2000 in pageAtTheBoundsPaintsInTime
    // load.
    QTest::newRow("too much text on the page")
        << QVector<ReportItem>(40, textItem(QString(2000, QLatin1Char('x')))) << text;
    // No items, so only the line's own text of 2049 characters breaks the bound.
    QTest::newRow("the line's text too long")
        << QVector<ReportItem>() << QString(2049, QLatin1Char('x'));
}

void TestReports::itemsBeyondBoundsAreRefused()
{
    QFETCH(QVector<ReportItem>, items);
    QFETCH(QString, text);
    ReportDocument back;
    // The row's page is refused on load, or, failing that, on save.
    QVERIFY(!savedAndLoaded(items, &back, text));
    // Just within the bounds, the same page loads.
    QVERIFY(savedAndLoaded({textItem(QString(2048, QLatin1Char('x')), 96)}, &back));
}

void TestReports::pageAtTheBoundsPaintsInTime()
{
    // As much text as a page may hold, wrapped in the largest font, and as
    // many rules: painted by the preview and exported in bounded time.
    QVector<ReportItem> items;
    // 32 texts of 2000 W characters at 96 points, 64000 characters in all, boxes 24000 units
    // square shifted 300 units further each time, half of them wrapped.
    for (int i = 0; i < 32; ++i) {
        ReportItem item = textItem(QString(2000, QLatin1Char('W')), 96);
        item.wrap = i % 2;
        item.box = QRectF(-4000 + i * 300, -4000 + i * 300, 24000, 24000);
        items << item;
    }
    ReportItem rule;
    rule.kind = ReportItem::Kind::Line;
    // A diagonal rule right across the page, far beyond its edges, 100 units thick.
    rule.box = QRectF(QPointF(-12000, -12000), QPointF(12000, 12000));
    rule.width = 100;
    // Filled up with rules to exactly 5000 items: 4968 rules after the 32 texts.
    items += QVector<ReportItem>(5000 - items.size(), rule);
    ReportDocument back;
    QVERIFY(savedAndLoaded(items, &back));
    QElapsedTimer clock;
    clock.start();
    const QImage page = pageImage(back, 0, 2.5);
    // Painting the page in preview size must take under five seconds.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(inkedPixels(page, page.rect()) > 1000);
    clock.restart();
    // The PDF export of the same page gets the same five seconds.
    QVERIFY(ReportExport::toPdf(back, m_f->dir.filePath(QStringLiteral("bounds.pdf"))));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestReports::pdfHoldsTheText()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    m_f->addDraws(30);
    const ReportDocument doc = TPrintAllKeys(keys()).prepare(true);
    // With KEEP_PDF set, the PDF is written to /tmp and outlives the fixture's folder.
    const QString pdf = qEnvironmentVariableIsSet("KEEP_PDF")
                            ? QStringLiteral("/tmp/r.pdf")
                            : m_f->dir.filePath(QStringLiteral("r.pdf"));
    QVERIFY(ReportExport::toPdf(doc, pdf));
    const QString text = QString::fromUtf8(runTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    // pdftotext ends each page with a form feed, so one form feed for each page.
    QCOMPARE(text.count(QLatin1Char('\f')), doc.pageCount());
    // Split at the form feeds, page p of the text is part p.
    const QStringList pages = text.split(QLatin1Char('\f'));
    for (int p = 0; p < doc.pageCount(); ++p)
        QVERIFY2(pages.at(p).simplified().contains(
                     QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.pageCount())),
                 qPrintable(pages.at(p)));
    for (int i = 0; i < 30; ++i) {
        QVERIFY(text.contains(ReportsFixture::keyOf(i)));
        // The PDF's text reads the locale's no-break spaces as spaces.
        QString value = euros(ReportsFixture::valueOf(i, 13));
        // U+00A0 and U+202F are the no-break spaces a locale may put in amounts.
        value.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
        QVERIFY2(text.contains(value), qPrintable(value));
    }
    QVERIFY(text.contains(QStringLiteral("Chaves do Euromilhões")));

    // The text stands where the layout put it: "Página" ends at 169.9 mm from
    // the left margin, its line 1.6 mm below the top of the footer.
    const QString box = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")}));
    // -bbox gives each word with its box in points from the top left corner of the page.
    const QRegularExpressionMatch m =
        QRegularExpression(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                           "yMax=\"([0-9.]+)\">Página<"))
            .match(box);
    QVERIFY2(m.hasMatch(), qPrintable(box.left(2000)));
    // One point is 25.4 / 72 mm, about 0.353.
    const double mmPerPoint = 25.4 / 72;
    // The word ends at the ten millimetre margin plus 169.9, 179.9 mm, give or take one.
    QVERIFY2(qAbs(m.captured(3).toDouble() * mmPerPoint - (10 + 169.9)) < 1.0,
             qPrintable(m.captured(3)));
    // The word's top sits at 297 - 10 - 7.9 + 1.6 = 280.7 mm: paper height, bottom margin and
    // footer height, then 1.6 into the footer; 1.5 mm of slack.
    QVERIFY2(qAbs(m.captured(2).toDouble() * mmPerPoint - (297 - 10 - 7.9 + 1.6)) < 1.5,
             qPrintable(m.captured(2)));
}

void TestReports::xlsReadBackAsNumbers()
{
    // python3 is run once to see whether xlrd imports; a non-zero exit skips the test.
    if (QProcess::execute(python3(), {QStringLiteral("-c"), QStringLiteral("import xlrd")}) != 0)
        QSKIP("python3-xlrd is not installed");
    m_f->addDraws(25);
    twoSlips();
    struct Case
    {
        ReportDocument doc;
        QString name;
    };
    const QVector<Case> cases = {{TPrintAllKeys(keys()).prepare(true), QStringLiteral("keys.xls")},
                                 {*TPrintAllBets(bets()).prepare(), QStringLiteral("bets.xls")}};
    for (const Case &c : cases) {
        const QString xls = m_f->dir.filePath(c.name);
        QVERIFY(ReportExport::toXls(c.doc, xls));
        // Each row: its cells as "type:value" (1 text, 2 number), and the
        // number format of money cells.
        const QString script = QStringLiteral(
            "import sys, xlrd\n"
            "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
            "assert b.nsheets == 1\n"
            "s = b.sheet_by_index(0)\n"
            "for r in range(s.nrows):\n"
            "    out = []\n"
            "    for c in range(s.ncols):\n"
            "        cell = s.cell(r, c)\n"
            "        if cell.ctype == 0: continue\n"
            "        fmt = b.format_map[b.xf_list[cell.xf_index].format_key].format_str\n"
            "        v = cell.value if cell.ctype == 1 else repr(cell.value)\n"
            "        out.append('%d:%s%s' % (cell.ctype, v, '@' + fmt if '\\u20ac' in fmt else "
            "''))\n"
            "    print(' | '.join(out))\n");
        const QStringList rows =
            QString::fromUtf8(runTool(python3(), {QStringLiteral("-c"), script, xls}))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList expected;
        for (const ReportPage &page : c.doc.pages()) {
            for (const ReportLine &line : page.lines) {
                QStringList cells;
                for (const ReportText &t : line) {
                    // The same row read from the document: texts as "1:text", counts as "2:n.0",
                    // anything else as money in euros with its number format.
                    if (t.kind == ReportText::Kind::Text)
                        cells << QStringLiteral("1:") + t.text;
                    else if (t.kind == ReportText::Kind::Number)
                        cells << QStringLiteral("2:%1.0").arg(t.value);
                    else
                        cells << QStringLiteral("2:%1@#,##0.00\\ \"€\"")
                                     .arg(pythonFloat(double(t.value) / 10000.0));
                }
                expected << cells.join(QLatin1String(" | "));
            }
        }
        // Row for row, sheet rows equal printed lines, with no blank rows between pages.
        QCOMPARE(rows, expected);
    }
}

// A report longer than a sheet goes on over further sheets, each but the
// last full, named after the first with their number; every line of the
// report is there once, in order.
void TestReports::xlsLongerThanOneSheet()
{
    if (QProcess::execute(python3(), {QStringLiteral("-c"), QStringLiteral("import xlrd")}) != 0)
        QSKIP("python3-xlrd is not installed");
    // 20000 draws give more than two sheets of 65536 rows.
    m_f->addDraws(20000);
    const ReportDocument doc = TPrintAllKeys(keys()).prepare(true);
    const QString xls = m_f->dir.filePath(QStringLiteral("long.xls"));
    QString error;
    QVERIFY2(ReportExport::toXls(doc, xls, &error), qPrintable(error));
    const QString script = QStringLiteral("import sys, xlrd\n"
                                          "b = xlrd.open_workbook(sys.argv[1])\n"
                                          "for s in b.sheets():\n"
                                          "    print('#%s|%d' % (s.name, s.nrows))\n"
                                          "    for r in range(s.nrows):\n"
                                          "        out = []\n"
                                          "        for cell in s.row(r):\n"
                                          "            if cell.ctype == 0: continue\n"
                                          "            out.append(cell.value if cell.ctype == 1 "
                                          "else repr(cell.value))\n"
                                          "        print(' | '.join(out))\n");
    const QStringList read =
        QString::fromUtf8(runTool(python3(), {QStringLiteral("-c"), script, xls}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList sheets, rows;
    for (const QString &line : read)
        (line.startsWith(QLatin1Char('#')) ? sheets : rows) << line;
    QStringList expected;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const ReportLine &line : doc.lines(p)) {
            QStringList cells;
            for (const ReportText &t : line)
                cells << (t.kind == ReportText::Kind::Text ? t.text
                          : t.kind == ReportText::Kind::Number
                              ? QStringLiteral("%1.0").arg(t.value)
                              : pythonFloat(double(t.value) / 10000.0));
            expected << cells.join(QLatin1String(" | "));
        }
    // More than two full sheets, so there is a sheet between first and last.
    QVERIFY2(expected.size() > 2 * 65536, qPrintable(QString::number(expected.size())));
    // Rounded up: 200001 lines give (200001 + 65535) / 65536 = 4 sheets.
    const int sheetCount = int((expected.size() + 65535) / 65536);
    QCOMPARE(sheets.size(), sheetCount);
    // The first sheet's name is the title cut to 31 characters.
    const QString name = doc.title.left(31);
    for (int i = 0; i < sheetCount; ++i) {
        // Later sheets end in " (n)": for n = 2 that is 4 characters, so the title is cut to 27.
        const QString number = QStringLiteral(" (%1)").arg(i + 1);
        // Every sheet but the last has 65536 rows; the last has the rest.
        QCOMPARE(sheets.at(i),
                 QStringLiteral("#%1|%2")
                     .arg(i == 0 ? name : doc.title.left(31 - int(number.size())) + number)
                     .arg(i + 1 < sheetCount ? 65536 : expected.size() - 65536 * i));
    }
    QCOMPARE(rows.size(), expected.size());
    // Row by row with QFAIL, so a mismatch names its row instead of dumping two lists of over a
    // hundred thousand lines.
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i) != expected.at(i))
            QFAIL(qPrintable(
                QStringLiteral("row %1: %2 / %3").arg(i).arg(rows.at(i), expected.at(i))));
}

void TestReports::htmlReadBack()
{
    m_f->addDraws(8);
    // Without results, so fewer lines per draw.
    const ReportDocument doc = TPrintAllKeys(keys()).prepare(false);
    const QString html = m_f->dir.filePath(QStringLiteral("r.html"));
    QVERIFY(ReportExport::toHtml(doc, html));
    // Counts the tables and keeps each row's non-empty cells; empty cells are dropped, which makes
    // the rows match allLines.
    const QString script =
        QStringLiteral("import sys\n"
                       "from html.parser import HTMLParser\n"
                       "class P(HTMLParser):\n"
                       "    def __init__(s):\n"
                       "        super().__init__(); s.rows = []; s.tables = 0; s.cell = None\n"
                       "    def handle_starttag(s, tag, a):\n"
                       "        if tag == 'table': s.tables += 1\n"
                       "        if tag == 'tr': s.rows.append([])\n"
                       "        if tag == 'td': s.cell = ''\n"
                       "    def handle_endtag(s, tag):\n"
                       "        if tag == 'td':\n"
                       "            if s.cell: s.rows[-1].append(s.cell)\n"
                       "            s.cell = None\n"
                       "    def handle_data(s, d):\n"
                       "        if s.cell is not None: s.cell += d\n"
                       "p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
                       "print(p.tables)\n"
                       "for r in p.rows: print(' | '.join(r))\n");
    const QStringList out =
        QString::fromUtf8(runTool(python3(), {QStringLiteral("-c"), script, html}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One table for each page.
    QCOMPARE(out.first(), QString::number(doc.pageCount()));
    // After the count, each row of the HTML equals its printed line.
    QCOMPARE(out.mid(1), allLines(doc));
}

void TestReports::textIsOneCsvLinePerPrintedLine()
{
    twoSlips();
    const auto doc = TPrintAllBets(bets()).prepare();
    const QString txt = m_f->dir.filePath(QStringLiteral("r.txt"));
    QVERIFY(ReportExport::toText(*doc, txt));
    QFile f(txt);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line in the file for each printed line, footers included.
    QCOMPARE(lines.size(), allLines(*doc).size());
    // The cost holds a decimal comma: it is quoted.
    QCOMPARE(lines.at(2), QStringLiteral("Boletim 1 (1/2020),\"%1\"").arg(euros(50000)));
    // The bet row's figures and "+" go unquoted.
    QCOMPARE(lines.at(5), QStringLiteral("Aposta 1,7,14,21,28,35,+,3,9"));
}

void TestReports::extensionIsAddedOnlyWhenMissing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << "relatorio"
                           << "relatorio.pdf";
    QTest::newRow("has it") << "relatorio.pdf"
                            << "relatorio.pdf";
    QTest::newRow("has it inside") << "a.pdf.old"
                                   << "a.pdf.old";
    // The test is case-sensitive: ".PDF" does not count as the extension, so ".pdf" is added.
    QTest::newRow("other case") << "relatorio.PDF"
                                << "relatorio.PDF.pdf";
}

void TestReports::extensionIsAddedOnlyWhenMissing()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    // Only a suffix counts: "a.pdf.old" keeps its name.
    QCOMPARE(ReportExport::withExtension(typed, QStringLiteral(".pdf")), saved);
}

void TestReports::everyTextFitsItsBoxInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = 1; language <= 6; ++language)
        QTest::addRow("language %d", language) << language;
}

// Each layout, laid out in each language with the labels the program stores
// in that language and amounts as wide as they come, has no text wider than
// its box.
void TestReports::everyTextFitsItsBoxInEveryLanguage()
{
    QFETCH(int, language);
    // Sets the program's language for the labels and layouts prepared below; restored to 1 before
    // the check.
    Translations::apply(language);
    const QLocale locale = Translations::localeFor(language);
    m_f->addDraws(120);
    // Every tier is given its label in this language and the widest amount, 999 999 999 euros and
    // 99 cents, with 9999999 winners.
    ReportsFixture::withDatabase(m_f->keys, [](QSqlQuery &q) {
        for (int k = 1; k <= rules::TierCount; ++k) {
            q.prepare(QStringLiteral("update ResultsEuro set Premios = ?, Acertos = ?,"
                                     " Valor = ?, N_Vencedores_Total = 9999999 where Acertos = ?"));
            q.addBindValue(rules::PrizeLabel(k));
            q.addBindValue(rules::HitsLabel(k));
            q.addBindValue((Money::fromEuros(999999999) + Money::fromCents(99)).raw());
            q.addBindValue(QStringLiteral("acerto %1").arg(k));
            ReportsFixture::exec(q);
        }
        // The longest country names, as a player writes the winners.
        q.prepare(QStringLiteral("update ResultsEuro set Vencedor = ? where Vencedor is not null"));
        // A long country name stands in every filled Vencedor field.
        q.addBindValue(QStringLiteral("Vereinigtes Königreich, Liechtenstein"));
        ReportsFixture::exec(q);
    });
    // The dearest slip: eleven numbers and twelve stars.
    m_f->addSlip(QStringLiteral("Boletim 10 (100/2020)"), Money::fromEuros(76230).raw(),
                 {{QStringLiteral("Aposta 1"),
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}});
    // Every layout once, each with this language's locale.
    const ReportDocument docs[] = {
        TPrintKeys(keys(), locale).prepare(ReportsFixture::keyOf(0)),
        TPrintAllKeys(keys(), locale).prepare(true),
        *TPrintBet(bets(), locale).prepare(QStringLiteral("Boletim 10 (100/2020)")),
        *TPrintAllBets(bets(), locale).prepare(),
        TPrintStatistics(keys(), locale).prepare(NumberOverview::Range{}),
    };
    // Each overflowing text is listed with its report's title, so one failure shows all of them.
    QStringList faults;
    for (const ReportDocument &doc : docs)
        for (const QString &fault : doc.overflowingTexts())
            faults << doc.title + QStringLiteral(": ") + fault;
    // Restored before the check, since a failing QVERIFY returns at once and would leave the next
    // tests in this language.
    Translations::apply(1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Draws 1 to 4 of the fixture: numbers 1-5, 2-6, 3-7 and 4-8, stars 1 with
// 2, 3, 4 and 5, all with twelve stars to draw from.
void TestReports::statisticsPrintsTheFiguresAndExportsTheMachineText()
{
    m_f->addDraws(4);
    NumberOverview overview(keys());
    // An empty range: all four draws.
    const NumberOverview::Figures figures = overview.compute({});
    const ReportDocument doc = TPrintStatistics(keys()).prepare(figures);
    const QStringList lines = allLines(doc);
    // The report names the number of draws and the first and last draw dates.
    QVERIFY2(lines.contains(QStringLiteral("4 sorteios, de 07/01/2020 a 28/01/2020")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    // Number 4 in every draw: expected 4 x 5/50; star 1 too: 4 x 2/12.
    QVERIFY(lines.contains(QStringLiteral("4 | 4 | 100,0 % | 0,40 | 3,60 | 0 | 0,0 | 0")));
    // Star 1 also comes up four times; expected 4 × 2/12 = 0.67, a difference of 3.33.
    QVERIFY(lines.contains(QStringLiteral("1 | 4 | 100,0 % | 0,67 | 3,33 | 0 | 0,0 | 0")));
    // Number 50 never came up: 0 hits, 0.40 expected, a difference of -0.40.
    QVERIFY(lines.contains(QStringLiteral("50 | 0 | 0,0 % | 0,40 | -0,40 | 4 | - | 4")));
    QVERIFY(lines.contains(QStringLiteral("4 - 5 | 4 | 0,0327 | 1 - 6 | 0 | 0,0327")));
    // Four draws are too few for a test, and the report says why.
    QVERIFY(lines.contains(QStringLiteral("Números: intervalo curto demais para um teste. Cada "
                                          "um é esperado 0,40 vezes; o teste precisa de pelo "
                                          "menos 5.")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("statistics.txt"));
    // The text export writes the machine text, not the printed lines.
    QVERIFY(ReportExport::toText(doc, file));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), NumberOverview::machineText(figures).toUtf8());
    // A report saved in the program's own format and opened again exports
    // the same text.
    const QString own = dir.filePath(QStringLiteral("statistics.qrp"));
    QVERIFY(doc.save(own));
    ReportDocument back;
    QVERIFY(ReportDocument::load(own, &back));
    // The machine text comes back from the program's own format intact.
    QCOMPARE(back.machineText, NumberOverview::machineText(figures));
    // The other exports print the pages.
    const QString html = dir.filePath(QStringLiteral("statistics.html"));
    QVERIFY(ReportExport::toHtml(doc, html));
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The HTML holds the page texts, such as the "Maior intervalo" heading.
    QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("Maior intervalo")));
}

// QTEST_MAIN supplies main(), which creates the application object and runs every slot above in
// order.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
