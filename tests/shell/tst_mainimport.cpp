#include "PickButton.h"
#include "PrizeEvaluation.h"
#include "ShellFixture.h"
#include "TdlgKeys.h"
#include "TdlgMain.h"
#include "TdlgSearch.h"
#include "TestDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <functional>

// The main window with the draws window hosted: the main menu's import
// command runs in it, and it stays while a dialog it opened runs.
class TestMainImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void menuImportHostsTheDrawsWindow();
    void windowStaysWhileItsSearchRuns();
    void windowStaysWhileItAsksAsItGoes();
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

// With the search open from the draws window, another working window chosen
// in the main window would delete the draws window under the search's
// command, which goes on with it once the search closes. The main window
// says why and keeps it; once the search is closed the choice works.
void TestMainImport::windowStaysWhileItsSearchRuns()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    ShellFixture f;
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    TdlgMain::setWindowFactory(
        TdlgMain::Keys, [&](QWidget *parent) { return new TdlgKeys(*f.dm, component, parent); });
    TdlgMain main(*f.dm, f.paths);
    main.show();
    main.ActionEuroKeys->trigger();
    const QPointer<QWidget> keys = main.hostedWindow();
    QVERIFY(qobject_cast<TdlgKeys *>(keys));
    auto *search = keys->findChild<QAction *>(QStringLiteral("ActSearch"));
    QVERIFY(search);

    MessageBoxAnswer refused;
    bool searchWasUp = false;
    bool keptWhileSearching = false;
    QString titleWhileSearching;
    std::function<void(int)> whileSearching = [&](int attempt) {
        auto *dialog = qobject_cast<TdlgSearch *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attempt < 300)
                QTimer::singleShot(10, &main, [&, attempt] { whileSearching(attempt + 1); });
            return;
        }
        searchWasUp = true;
        refused.with("Ok");
        main.ActionBets->trigger();
        keptWhileSearching = !keys.isNull() && main.hostedWindow() == keys.data();
        titleWhileSearching = main.windowTitle();
        dialog->reject();
    };
    QTimer::singleShot(0, &main, [&] { whileSearching(0); });
    const QString title = main.windowTitle();
    search->trigger();

    QVERIFY(searchWasUp);
    QVERIFY(keptWhileSearching);
    QVERIFY(keys);
    QCOMPARE(titleWhileSearching, title);
    QCOMPARE(refused.shown, 1);
    QVERIFY2(refused.text.contains(QStringLiteral("Feche-a primeiro")), qPrintable(refused.text));
    // The draws window goes on: the bets command is still offered.
    QVERIFY(main.ActionBets->isEnabled());
    QVERIFY(!main.ActionEuroKeys->isEnabled());

    main.ActionBets->trigger();
    QVERIFY(keys.isNull());
    QVERIFY(main.hostedWindow());
}

// Leaving the draws window with a key half marked asks whether to save it.
// Another working window chosen while that question is up would delete the
// window inside its own question: the main window says why and keeps it,
// and the first choice then goes on.
void TestMainImport::windowStaysWhileItAsksAsItGoes()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    ShellFixture f;
    f.dm->ConnectionKeys.run(
        QStringLiteral("insert into DrawsEuro (Chave, Data, isClosed) values (?, ?, 0)"),
        {QStringLiteral("40/2026"), QStringLiteral("2026-05-19")});
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    TdlgMain::setWindowFactory(
        TdlgMain::Keys, [&](QWidget *parent) { return new TdlgKeys(*f.dm, component, parent); });
    TdlgMain main(*f.dm, f.paths);
    main.show();
    main.ActionEuroKeys->trigger();
    auto *keys = qobject_cast<TdlgKeys *>(main.hostedWindow());
    QVERIFY(keys);
    keys->numberButton(7)->click();
    QVERIFY(f.dm->TblDrawsEuro->isEditing());

    MessageBoxAnswer refused;
    bool questionWasUp = false;
    QString question;
    std::function<void(int)> whileAsking = [&](int attempt) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (attempt < 300)
                QTimer::singleShot(10, &main, [&, attempt] { whileAsking(attempt + 1); });
            return;
        }
        questionWasUp = true;
        question = box->text();
        refused.with("Ok");
        main.ActionPrizes->trigger();
        // The question is still there: "Não" drops the marked number.
        if (auto *still = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            for (QAbstractButton *b : still->buttons())
                if (b->objectName() == QStringLiteral("Não"))
                    b->click();
    };
    QTimer::singleShot(0, &main, [&] { whileAsking(0); });
    main.ActionBets->trigger();

    QVERIFY(questionWasUp);
    QVERIFY2(question.contains(QStringLiteral("Guardar agora?")), qPrintable(question));
    QCOMPARE(refused.shown, 1);
    QVERIFY2(refused.text.contains(QStringLiteral("Feche-a primeiro")), qPrintable(refused.text));
    QVERIFY(!f.dm->TblDrawsEuro->isEditing());
    QVERIFY(main.hostedWindow());
    QVERIFY(!qobject_cast<TdlgKeys *>(main.hostedWindow()));
    QVERIFY(!main.ActionBets->isEnabled());
}

QTEST_MAIN(TestMainImport)
#include "tst_mainimport.moc"
