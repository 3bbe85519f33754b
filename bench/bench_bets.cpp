// Saving a slip with its ledger when 100 000 slips are stored, and one click
// on a number of the bets window (evaluation, panel and the paint it causes
// included) next to a full repaint of the window. Run it on a display
// (bench/run.sh uses Xvfb); without one it falls back to the offscreen
// platform, which paints into memory once the window is exposed.
#include "BenchFigures.h"
#include "PickButton.h"
#include "Schema.h"
#include "SlipStorage.h"
#include "TdlgBets.h"
#include "TdlgDM1.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    QString error;
    schema::createDatabase(keys, schema::drawsStatements(), &error);
    schema::createDatabase(bets, schema::betsStatements(), &error);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(bets);
        db.open();
        db.transaction();
        QSqlQuery s(db), a(db);
        s.prepare("insert into BoletinsEuro (Chave,Nome,Multiplas,Custo) values (?,?,0,25000)");
        a.prepare("insert into ApostasEuro (Boletim,Nome,AN1,AN2,AN3,AN4,AN5,AS1,AS2) "
                  "values (?,'Aposta 1',1,2,3,4,5,1,2)");
        for (int i = 0; i < 100000; ++i) {
            const QString key = QString("%1/%2").arg(i / 10 % 104 + 1).arg(1000 + i / 1040);
            const QString name = QString("Boletim %1 (%2)").arg(i % 10 + 1).arg(key);
            s.addBindValue(key);
            s.addBindValue(name);
            s.exec();
            a.addBindValue(name);
            a.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("fill");

    TdlgDM1 dm(bets, keys, nullptr);
    Dataset *draws = dm.TblDrawsEuro;
    draws->open();
    draws->append();
    draws->field("Chave").setString("5/2026");
    draws->field("Data").setDate(QDate(2026, 1, 16));
    draws->post();
    dm.TblBoletinsEuro->open();
    dm.TblApostasEuro->open();
    SlipStorage storage(dm);
    storage.ActNewBol("5/2026");
    SlipModel slip;
    Samples saving;
    for (int round = 0; round < 10; ++round) {
        slip.clear();
        for (int c = 1; c <= 5; ++c)
            slip.setColumn(c, {c, c + 10, c + 20, c + 30, c + 40 - round % 3}, {1, 2 + c});
        QElapsedTimer t;
        t.start();
        storage.ActSaveBet(slip, QDate(2026, 1, 16));
        saving.add(t.nsecsElapsed() / 1e6);
    }
    std::printf("| Saving a slip of 5 columns with the ledger, 100 000 slips stored | %.2f ms "
                "(%.2f) | - | - | < 50 ms |\n",
                saving.median(), saving.min());

    TdlgBets window(dm);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the bets window was never exposed\n");
        return 1;
    }
    QTest::qWait(200);
    // Counts the widgets painted, to show that a click paints what it changes.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    app.installEventFilter(&counter);
    Samples click, repaint;
    int painted = 0;
    for (int round = 0; round < 40; ++round) {
        QElapsedTimer t;
        t.start();
        window.numberButton(1, 17 + round % 2)->click();
        // The updates a click asks for are painted when the posted requests run.
        const int before = counter.paints;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        click.add(t.nsecsElapsed() / 1e6);
        painted += counter.paints - before;
        t.restart();
        window.repaint();
        repaint.add(t.nsecsElapsed() / 1e6);
    }
    app.removeEventFilter(&counter);
    std::printf("%.1f widgets painted per click; slip chosen: %s, marked: %d\n", painted / 40.0,
                qPrintable(window.slipSelector()->currentText()),
                int(window.slip().numbers(1).size()));
    std::printf("| Click on a bets-window number, with its paint (%s) | %.2f ms (%.2f) | "
                "full repaint: %.2f ms (%.2f) | - | < 5 ms |\n",
                qPrintable(QGuiApplication::platformName()), click.median(), click.min(),
                repaint.median(), repaint.min());
    return painted > 0 ? 0 : 1;
}
