/*
 * Drives the report preview widget TViewRel through its actions, keys and status panels, using
 * reports from reportOf whose page count and texts are known in advance. Dialog prompts go through
 * TViewRel's static asker callbacks (pageAsker, saveFileAsker, openFileAsker), which the tests
 * replace with lambdas. Each lambda fixes what the user "types" and records what the view
 * proposed. Data-driven tests pair a _data slot, which fills QTest columns, with a slot that
 * fetches each row. Message boxes that still open are closed by a timer that polls for the active
 * modal widget.
 */
#include "BandWriter.h"
#include "TViewRel.h"
#include <QApplication>
#include <QTimer>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A report of `pages` pages; page n holds the text "página-n" and, on every
// third page, "Terceira".
ReportDocument reportOf(int pages)
{
    BandWriter writer;
    for (int n = 1; n <= pages; ++n) {
        // The tests expect reportOf(n) to give n pages (pageCount() is 3 for reportOf(3) and 6 for
        // reportOf(6)), so these 30 bands of height 9 must fill exactly one page in BandWriter.
        for (int line = 0; line < 30; ++line) {
            ReportBand band;
            band.height = 9.0;
            band.left(10, 1,
                      line == 0 ? QStringLiteral("página-%1").arg(n)
                                : (n % 3 == 0 && line == 1 ? QStringLiteral("Terceira")
                                                           : QStringLiteral("linha")),
                      ReportFont());
            writer.add(band);
        }
    }
    return writer.prepare();
}

} // namespace

// QTest runs the private slots in declaration order, and each *_data slot feeds its rows to the
// slot of the same name without the suffix.
class TestViewRel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onePageReportDisablesMoves();
    void zoomSteps_data();
    void zoomSteps();
    void goToPage_data();
    void goToPage();
    void searchListsMatchingPagesOnce();
    void arrowsCrossPages();
    void savingAddsTheExtension();
    void openingAMissingOrDamagedFileKeepsTheReport();
    void pageNumberWholeAndPageReadAloud();
};

// A long report's page number stands whole in its panel, and the page on
// screen is in the accessibility tree with its texts.
void TestViewRel::pageNumberWholeAndPageReadAloud()
{
    // 329 pages gives a three-digit page number and a three-digit total, the widest text the page
    // panel has to hold.
    TViewRel view(reportOf(329));
    view.show();
    view.selectPage(263);
    auto *panel = view.findChild<QLabel *>(QStringLiteral("PagePanel"));
    QVERIFY(panel);
    // Lets the view handle pending events before the panel's text and width are read, so the
    // layout has settled.
    QCoreApplication::processEvents();
    QCOMPARE(panel->text(), QStringLiteral("Página 263 de 329"));
    // The text's pixel width must fit inside the panel's content box; on failure the box width is
    // printed.
    QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width(),
             qPrintable(QString::number(panel->contentsRect().width())));
    // The scroll area's inner widget is the rendered page, and its accessible description lists
    // the page's texts one per line.
    QWidget *page = view.findChild<QScrollArea *>(QStringLiteral("QRPreview"))->widget();
    QCOMPARE(page->accessibleName(), QStringLiteral("Página 263 de 329"));
    const QStringList lines = page->accessibleDescription().split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("página-263")),
             qPrintable(lines.join(QLatin1Char('|'))));
    // Only the page on screen is described, so the previous page's heading must be absent.
    QVERIFY(!lines.contains(QStringLiteral("página-262")));
}

void TestViewRel::onePageReportDisablesMoves()
{
    TViewRel view(reportOf(1));
    view.show();
    // Action states are refreshed explicitly before they are read.
    view.updateActions();
    for (QAction *a : {view.ActionFirstPage, view.ActionPriorPage, view.ActionNextPage,
                       view.ActionLastPage, view.ActionGotoPage, view.ActionSearchText})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    // With a single page every move, go-to and search action is off, but Print stays available.
    QVERIFY(view.ActionPrint->isEnabled());
    QCOMPARE(view.statusPanel(3)->text(), QStringLiteral("Página 1 de 1"));
}

void TestViewRel::zoomSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("to"); // -1: the whole page fitted
    // The rows fix the zoom steps: 60 out gives 40, 100 in gives 120, 200 in gives 220, and 220 in
    // stays at 220, which is the top; 40 out drops to the whole-page fit rather than to a fixed
    // percentage.
    QTest::newRow("out from 60") << 60 << false << 40;
    QTest::newRow("out from 40 fits") << 40 << false << -1;
    QTest::newRow("in from 200") << 200 << true << 220;
    QTest::newRow("in from 220 stays") << 220 << true << 220;
    QTest::newRow("in from 100") << 100 << true << 120;
}

void TestViewRel::zoomSteps()
{
    QFETCH(int, from);
    QFETCH(bool, in);
    QFETCH(int, to);
    TViewRel view(reportOf(2));
    // A fixed window size makes the fitted zoom the same each time it is measured within a run.
    view.resize(954, 721);
    view.show();
    view.ActionZoomToFit->trigger();
    // The fitted zoom is taken first so that the -1 rows can compare against it.
    const int fitted = view.zoom();
    view.setZoom(from);
    (in ? view.ActionMoreZoom : view.ActionLessZoom)->trigger();
    // statusPanel(1) must show the resulting zoom as a number followed by a percent sign.
    QCOMPARE(view.zoom(), to < 0 ? fitted : to);
    QCOMPARE(view.statusPanel(1)->text(), QString::number(view.zoom()) + QLatin1Char('%'));
}

void TestViewRel::goToPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("page");
    // Every row starts on page 2 of 5: an in-range number moves there, 0 and 99 fall outside 1..5
    // and go to page 1, text that is not a whole number or is empty leaves page 2, and a false
    // return from the prompt still applies the typed text.
    QTest::newRow("3") << "3" << true << 3;
    QTest::newRow("0 gives 1") << "0" << true << 1;
    QTest::newRow("99 gives 1") << "99" << true << 1;
    QTest::newRow("a letter changes nothing") << "3a" << true << 2;
    QTest::newRow("empty changes nothing") << "" << true << 2;
    QTest::newRow("cancel still takes the text") << "4" << false << 4;
}

void TestViewRel::goToPage()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(int, page);
    TViewRel view(reportOf(5));
    view.selectPage(2);
    QString caption, proposed;
    // The replacement prompt records the caption and the proposed text (the current page), writes
    // the row's text into *text and returns the row's ok flag.
    TViewRel::pageAsker = [&](QWidget *, const QString &c, const QString &, QString *text) {
        caption = c;
        proposed = *text;
        *text = typed;
        return ok;
    };
    view.updateActions();
    QVERIFY(view.ActionGotoPage->isEnabled());
    view.ActionGotoPage->trigger();
    QCOMPARE(caption, QStringLiteral("Selecção da página: de 1 até 5"));
    QCOMPARE(proposed, QStringLiteral("2"));
    QCOMPARE(view.currentPage(), page);
    // The thumbnail list follows the page with zero-based rows, so page 3 is row 2.
    QCOMPARE(view.thumbnails()->currentRow(), page - 1);
}

void TestViewRel::searchListsMatchingPagesOnce()
{
    TViewRel view(reportOf(7));
    view.searchField()->setText(QStringLiteral("Terceira"));
    view.updateActions();
    // Search lists each matching page once, in page order.
    view.ActionSearchText->trigger();
    QStringList entries;
    for (int i = 0; i < view.searchResults()->count(); ++i)
        entries << view.searchResults()->item(i)->text();
    QCOMPARE(entries, (QStringList{QStringLiteral("Página 3"), QStringLiteral("Página 6")}));
    // Letter case counts.
    view.searchField()->setText(QStringLiteral("terceira"));
    view.ActionSearchText->trigger();
    // With no match, the list holds a single no-results row and is disabled.
    QCOMPARE(view.searchResults()->count(), 1);
    QCOMPARE(view.searchResults()->item(0)->text(), QStringLiteral("Sem resultados."));
    QVERIFY(!view.searchResults()->isEnabled());
}

void TestViewRel::arrowsCrossPages()
{
    TViewRel view(reportOf(4));
    view.resize(954, 721);
    view.show();
    // At 200% zoom the page is taller than the area, so the scroll bar has a range and the arrow
    // keys can reach the page's edges.
    view.setZoom(200);
    QScrollBar *bar = view.pageArea()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    view.selectPage(3);
    bar->setValue(0);
    // Up at the top of page 3 goes to page 2 and shows its bottom (scroll bar at its maximum);
    // Down at that bottom goes back to page 3 at the top.
    QTest::keyClick(view.pageArea(), Qt::Key_Up);
    QCOMPARE(view.currentPage(), 2);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(view.pageArea(), Qt::Key_Down);
    QCOMPARE(view.currentPage(), 3);
    QCOMPARE(bar->value(), 0);
    // End goes to the last page, PageUp moves back one page, and Ctrl+PageUp goes to the first
    // page.
    QTest::keyClick(view.pageArea(), Qt::Key_End);
    QCOMPARE(view.currentPage(), 4);
    QTest::keyClick(view.pageArea(), Qt::Key_PageUp);
    QCOMPARE(view.currentPage(), 3);
    QTest::keyClick(view.pageArea(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(view.currentPage(), 1);
}

void TestViewRel::savingAddsTheExtension()
{
    QTemporaryDir dir;
    TViewRel view(reportOf(3));
    QString proposed, filter;
    // The save prompt returns a path with no extension; the view must add .qrp for the report file
    // and .pdf for the PDF export.
    TViewRel::saveFileAsker = [&](QWidget *, const QString &, const QString &f, const QString &p) {
        filter = f;
        proposed = p;
        return dir.filePath(QStringLiteral("relatorio"));
    };
    view.ActionSaveQRP->trigger();
    // The proposed path ends in the untitled default name with the .qrp extension.
    QVERIFY(proposed.endsWith(QStringLiteral("/Sem título.qrp")));
    QCOMPARE(filter, QStringLiteral("Ficheiros QuickRep (*.qrp)"));
    ReportDocument back;
    // The saved file loads back with all 3 pages.
    QVERIFY(ReportDocument::load(dir.filePath(QStringLiteral("relatorio.qrp")), &back));
    QCOMPARE(back.pageCount(), 3);
    view.ActionSavePDF->trigger();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("relatorio.pdf"))));
}

void TestViewRel::openingAMissingOrDamagedFileKeepsTheReport()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.qrp"));
    // One valid 6-page file and one file of plain text that is not a report.
    QVERIFY(reportOf(6).save(good));
    const QString bad = dir.filePath(QStringLiteral("bad.qrp"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a report");
    f.close();
    TViewRel view(reportOf(2));
    QString chosen;
    // The prompt returns whatever chosen holds at the moment the action is triggered.
    TViewRel::openFileAsker = [&](QWidget *, const QString &, const QString &) { return chosen; };
    // The message boxes are answered by closing them as they come.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    closer.start(50);
    // A missing file and a damaged one must each leave the current 2-page report in place.
    for (const QString &name : {dir.filePath(QStringLiteral("missing.qrp")), bad}) {
        chosen = name;
        view.ActionLoadReport->trigger();
        QCOMPARE(view.report().pageCount(), 2);
    }
    chosen = good;
    // A good load replaces the report, returns to page 1 and rebuilds one thumbnail per page.
    view.ActionLoadReport->trigger();
    QCOMPARE(view.report().pageCount(), 6);
    QCOMPARE(view.currentPage(), 1);
    QCOMPARE(view.thumbnails()->count(), 6);
}

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(TestViewRel)
#include "tst_viewrel.moc"
