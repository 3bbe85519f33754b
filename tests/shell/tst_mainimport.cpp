#include "PrizeEvaluation.h"
#include "ShellFixture.h"
#include "TdlgKeys.h"
#include "TdlgMain.h"
#include "TestDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>

// The main menu's import command runs in the draws window it hosts.
class TestMainImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void menuImportHostsTheDrawsWindow();
};

void TestMainImport::menuImportHostsTheDrawsWindow()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    ShellFixture f;
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    TdlgMain::setWindowFactory(
        TdlgMain::Keys, [&](QWidget *parent) { return new TdlgKeys(*f.dm, component, parent); });
    TdlgMain main(*f.dm, f.paths);
    main.show();
    const auto asker = TdlgKeys::importFileAsker;
    TdlgKeys::importFileAsker = [](QWidget *) {
        return QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv");
    };
    // The command is in the File menu.
    QVERIFY(main.menuBar()->actions().at(0)->menu()->actions().contains(main.ActionImportResults));
    MessageBoxAnswer summary;
    summary.with("Ok");
    main.ActionImportResults->trigger();
    TdlgKeys::importFileAsker = asker;
    QVERIFY2(summary.text.contains(QStringLiteral("Concursos novos: 6")), qPrintable(summary.text));
    auto *keys = qobject_cast<TdlgKeys *>(main.hostedWindow());
    QVERIFY(keys);
    QCOMPARE(keys->keyList()->currentText(), QStringLiteral("41/2026"));
    QCOMPARE(runSql(f.paths.eurokMdb, QStringLiteral("select count(*) from DrawsEuro")).toInt(), 6);
}

QTEST_MAIN(TestMainImport)
#include "tst_mainimport.moc"
