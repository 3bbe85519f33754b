/*
 * Runs the main window, TdlgMain, over a ShellFixture's data module and paths. It checks which
 * window is hosted and which commands are enabled, and how the navigation bar's sections open and
 * close. It also covers the close question for unsaved edits, settings saved by FormDestroy, and
 * language switching through its confirmation, database re-labelling, restart and a kill at each
 * step. Help files, accessible names, menu letters, and the backup, restore and export commands
 * are tested too. Message boxes are answered in advance with MessageBoxAnswer, file choices
 * through the static TdlgMain::fileAsker, and restarts through setRestartFunction. Tests that
 * replace a static factory, asker or reporter put it back after use.
 */
#include "Commands.h"
#include "CryptFile.h"
#include "DataBackup.h"
#include "EditingWindow.h"
#include "GrabCheck.h"
#include "IdleUpdates.h"
#include "MainMessages.h"
#include "NavigationBar.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "RelabelResults.h"
#include "ShellFixture.h"
#include "TdlgAbout.h"
#include "TdlgInformation.h"
#include "TdlgMSN.h"
#include "TdlgMain.h"
#include "TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <QTimer>
#include <QToolButton>
#include <sys/stat.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A hosted window that edits slips, standing in for the bets window.
class FakeEditor : public QWidget, public EditingWindow
{
public:
    // Keeps a reference to the data module so it can post or cancel the slip the test appended.
    FakeEditor(TdlgDM1 &dm, QWidget *parent) : QWidget(parent), m_dm(dm) {}
    // Counts each save, then posts the slips table, so a "Sim" answer leaves one stored slip.
    void saveEdits() override
    {
        ++saved;
        m_dm.TblBoletinsEuro->post();
    }
    // Counts each discard, then cancels the pending slip, so nothing is stored.
    void discardEdits() override
    {
        ++discarded;
        m_dm.TblBoletinsEuro->cancel();
    }
    // The counters are static so the test can read them after the main window has deleted the
    // editor. Tests set them back to zero before use.
    static int saved;
    static int discarded;

private:
    // The data module belongs to the fixture, which outlives the editor.
    TdlgDM1 &m_dm;
};
// Start at zero. closeQuestion and languageSwitch reset them themselves before each row.
int FakeEditor::saved = 0;
int FakeEditor::discarded = 0;

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensWithInformationHosted();
    void sectionRules_data();
    void sectionRules();
    void hostingEnableRules_data();
    void hostingEnableRules();
    void closeQuestion_data();
    void closeQuestion();
    void closeWithoutEditsAsksNothing();
    void settingsRoundTrip();
    void languageCommands();
    void languageSwitch_data();
    void languageSwitch();
    void languageSwitchFailureKeepsEverything();
    void languageSwitchWithoutRestart();
    void languageSwitchKilledAtEachStep_data();
    void languageSwitchKilledAtEachStep();
    void helpFileMissing_data();
    void helpFileMissing();
    void everyControlHasAName();
    void menusOpenByTheirLetters();
    void backupAndRestoreCommands();
    void restoreRefusesForeignCode_data();
    void restoreRefusesForeignCode();
    void exportCommandAsksBeforeReplacing();

private:
    // One flag per navigation bar section, true when expanded, in section order.
    static QVector<bool> states(TdlgMain &main)
    {
        QVector<bool> s;
        for (int i = 0; i < main.navigationBar()->count(); ++i)
            s << main.navigationBar()->isExpanded(i);
        return s;
    }
};

void TestMainWindow::opensWithInformationHosted()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    // A fresh window hosts the information window, so its own command is disabled.
    QVERIFY(qobject_cast<TdlgInformation *>(main.hostedWindow()));
    QCOMPARE(main.windowTitle(), QStringLiteral("Sorteira - O programa"));
    QVERIFY(!main.ActionInform->isEnabled());
    // No maximize button; the client area keeps its designed size.
    QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The central widget must keep exactly 959 by 686.
    QCOMPARE(main.centralWidget()->size(), QSize(959, 686));
    // Eight sections. Only sections 5 (language) and 6 (help) start collapsed.
    QCOMPARE(states(main), QVector<bool>({true, true, true, true, true, false, false, true}));
    // The picture is not blank.
    QVERIFY(colourCount(main.grab().toImage(), 7) > 20);
}

void TestMainWindow::sectionRules_data()
{
    // clicks lists the header indices pressed, in order.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QVector<bool>>("expanded");
    QTest::addColumn<bool>("informationHosted");
    using V = QVector<bool>;
    // Opening the language section collapses every other section and hosts the information window.
    QTest::newRow("language") << QList<int>{5}
                              << V{false, false, false, false, false, true, false, false} << true;
    // Opening help leaves the main sections open and does not change the hosted window.
    QTest::newRow("help") << QList<int>{6} << V{true, true, true, true, true, false, true, true}
                          << false;
    QTest::newRow("language keeps help open")
        << QList<int>{6, 5} << V{false, false, false, false, false, true, true, false} << true;
    // With 5 then 6, help closes the language section. The information window, hosted by the first
    // click, stays.
    QTest::newRow("help closes language")
        << QList<int>{5, 6} << V{true, true, true, true, true, false, true, true} << true;
    QTest::newRow("a main section closes the others")
        << QList<int>{5, 2} << V{true, true, true, true, true, false, false, true} << true;
    // Clicking open section 3 collapses only that section, and About stays hosted.
    QTest::newRow("collapsing is only a collapse")
        << QList<int>{3} << V{true, true, true, false, true, false, false, true} << false;
}

void TestMainWindow::sectionRules()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, informationHosted);
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    // Starting from About lets each row tell whether a click brought the information window back.
    main.ActionAcerca->trigger();
    for (int section : clicks)
        main.navigationBar()->header(section)->click();
    QTEST(states(main), "expanded");
    // informationHosted records whether the clicks replaced About with the information window.
    QCOMPARE(qobject_cast<TdlgInformation *>(main.hostedWindow()) != nullptr, informationHosted);
}

void TestMainWindow::hostingEnableRules_data()
{
    // The action is looked up by object name. title is the window title expected once it runs.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("bets") << "ActionBets"
                          << "Sorteira - Registo de Apostas";
    QTest::newRow("draws") << "ActionEuroKeys"
                           << "Sorteira - Registo de Chaves";
    QTest::newRow("information") << "ActionInform"
                                 << "Sorteira - O programa";
    QTest::newRow("about") << "ActionAcerca"
                           << "Sorteira - Acerca do programa";
    QTest::newRow("prizes") << "ActionPrizes"
                            << "Sorteira - Prémios ganhos";
    QTest::newRow("statistics") << "ActionStatistics"
                                << "Sorteira - Estatísticas das apostas e dos sorteios";
}

void TestMainWindow::hostingEnableRules()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    // Start from another window so every command can run.
    QAction *start = action == QLatin1String("ActionAcerca") ? main.ActionBets : main.ActionAcerca;
    start->trigger();
    QAction *own = main.findChild<QAction *>(action);
    // The row's own command is enabled before it runs, since another window is hosted.
    QVERIFY(own->isEnabled());
    own->trigger();
    QCOMPARE(main.windowTitle(), title);
    const QList<QAction *> hosting = {main.ActionInform, main.ActionBets,       main.ActionEuroKeys,
                                      main.ActionPrizes, main.ActionStatistics, main.ActionAcerca};
    // Exactly one hosting command is disabled: the one for the window now shown.
    for (QAction *a : hosting)
        QCOMPARE(a->isEnabled(), a != own);
    // One hosted window at a time: the one before is gone.
    QCOMPARE(main.hostedWindow()
                 ->parentWidget()
                 ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                 .size(),
             1);
    // Switching back re-enables the command, since its window is no longer hosted.
    start->trigger();
    QVERIFY(own->isEnabled());
}

void TestMainWindow::closeQuestion_data()
{
    // answer is given to the close question. The columns that follow are the expected outcome.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("discarded");
    QTest::addColumn<int>("slipsStored");
    QTest::newRow("yes saves") << "Sim" << true << 1 << 0 << 1;
    QTest::newRow("no discards") << "Não" << true << 0 << 1 << 0;
    // Cancelar leaves the window open, with nothing saved or discarded.
    QTest::newRow("cancel stays") << "Cancelar" << false << 0 << 0 << 0;
    // Neither key may throw the slip away.
    QTest::newRow("Enter stays") << "<Enter>" << false << 0 << 0 << 0;
    // "<Enter>" and "<Escape>" stand for keys rather than buttons. Both must leave the window
    // open.
    QTest::newRow("Escape stays") << "<Escape>" << false << 0 << 0 << 0;
}

void TestMainWindow::closeQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    ShellFixture f;
    // The bets command now hosts a FakeEditor, so saves and discards can be counted.
    TdlgMain::setWindowFactory(TdlgMain::Bets,
                               [&f](QWidget *parent) { return new FakeEditor(*f.dm, parent); });
    // Counters are reset, since an earlier row may have changed them.
    FakeEditor::saved = FakeEditor::discarded = 0;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    main.ActionBets->trigger();
    // A slip being entered and, at the same time, a draw being edited.
    f.dm->TblDrawsEuro->open();
    f.dm->TblDrawsEuro->append();
    f.dm->TblDrawsEuro->field(QStringLiteral("Chave")).setString(QStringLiteral("1/2026"));
    f.dm->TblDrawsEuro->post();
    f.dm->TblBoletinsEuro->open();
    // The slip is appended but left unposted, as the pending edit the question asks about.
    f.dm->TblBoletinsEuro->append();
    f.dm->TblBoletinsEuro->field(QStringLiteral("Nome"))
        .setString(QStringLiteral("Boletim 1 (1/2026)"));
    // The draw's edit also stays pending, but only the slip brings up the question. Its fate is
    // not checked here.
    f.dm->TblDrawsEuro->edit();
    f.dm->TblDrawsEuro->field(QStringLiteral("E1")).setInteger(9);

    MessageBoxAnswer box;
    box.with(answer);
    // close returns whether the window actually closed.
    QCOMPARE(main.close(), closes);
    QCOMPARE(box.shown, 1); // only the question about the slip
    QCOMPARE(box.caption, QStringLiteral("Atenção"));
    QCOMPARE(box.text, QStringLiteral("As alterações não foram guardadas.\n\nGuardar agora?"));
    QTEST(FakeEditor::saved, "saved");
    QTEST(FakeEditor::discarded, "discarded");
    // storedSlips is 1 only when saveEdits posted the appended slip.
    QTEST(f.storedSlips(), "slipsStored");
    // Clears the factory, so later tests host the real bets window.
    TdlgMain::setWindowFactory(TdlgMain::Bets, nullptr);
}

void TestMainWindow::closeWithoutEditsAsksNothing()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    MessageBoxAnswer box;
    box.with(QStringLiteral("Cancelar"));
    QVERIFY(main.close());
    // Lets any box posted for later appear before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(box.shown, 0);

    // A draw being edited alone is asked about, and "Sim" posts it.
    ShellFixture g;
    TdlgMain second(*g.dm, g.paths);
    second.show();
    g.dm->TblDrawsEuro->open();
    g.dm->TblDrawsEuro->append();
    // An appended draw with only its key set, and no slip editor hosted.
    g.dm->TblDrawsEuro->field(QStringLiteral("Chave")).setString(QStringLiteral("9/2026"));
    MessageBoxAnswer question;
    question.with(QStringLiteral("Sim"));
    QVERIFY(second.close());
    QCOMPARE(question.shown, 1);
    // After "Sim" the draws table is back to browsing and holds the one posted draw.
    QCOMPARE(g.dm->TblDrawsEuro->state(), Dataset::State::Browse);
    QCOMPARE(g.dm->TblDrawsEuro->recordCount(), 1);
}

void TestMainWindow::settingsRoundTrip()
{
    // Starts from settings with English (2), a position of 321,123 and the tip turned off.
    ShellFixture f("[General]\nLang=2\nLeft=321\nTop=123\nTipDay=0\n");
    {
        // The block ends this window before the file is read back.
        TdlgMain main(*f.dm, f.paths);
        QCOMPARE(main.activeLanguage(), 2);
        QCOMPARE(main.pos(), QPoint(321, 123));
        QCOMPARE(main.showTipsAtStartup(), false);
        // The interface is in English.
        QCOMPARE(main.ActionBets->text(), QStringLiteral("My bets"));
        main.move(40, 50);
        main.setShowTipsAtStartup(true);
        // Writes the current settings back to the file.
        main.FormDestroy();
    }
    // The whole file is compared. Keys keep their order, and only Left, Top and TipDay change.
    QCOMPARE(f.settingsFile(), QByteArray("[General]\nLang=2\nLeft=40\nTop=50\nTipDay=1\n"));
    // Setting the dispatcher back to Portuguese means the next window must take English from the
    // file, not from the dispatcher's earlier state.
    f.dm->siLangDispatcher->setActiveLanguage(1);
    TdlgMain again(*f.dm, f.paths);
    QCOMPARE(again.activeLanguage(), 2);
    QCOMPARE(again.pos(), QPoint(40, 50));
    QCOMPARE(again.showTipsAtStartup(), true);
}

void TestMainWindow::languageCommands()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    int restarts = 0;
    main.setRestartFunction([&restarts] {
        ++restarts;
        return true;
    });
    main.show();
    // Runs the update handlers at once, so the enabled states reflect language 1.
    IdleUpdates::runAll();
    // The active language's command is disabled. Every other language's command is enabled.
    QVERIFY(!main.ActionPortugues->isEnabled());
    for (QAction *a : {main.ActionEnglish, main.ActionFrench, main.ActionEspanol,
                       main.ActionDeutsch, main.ActionItaliano})
        QVERIFY(a->isEnabled());
    MessageBoxAnswer confirm;
    confirm.with(QStringLiteral("Sim"));
    // Italian (6), confirmed with "Sim", restarts once through the counting function.
    main.ActionItaliano->trigger();
    QCOMPARE(restarts, 1);
    QCOMPARE(main.activeLanguage(), 6);
    // The idle hook runs the update handlers by itself once the loop waits.
    QEventLoop idle;
    QTimer::singleShot(50, &idle, &QEventLoop::quit);
    idle.exec();
    // After the idle update, Italian is disabled and Portuguese enabled again.
    QVERIFY(!main.ActionItaliano->isEnabled());
    QVERIFY(main.ActionPortugues->isEnabled());
    main.FormDestroy();
    // FormDestroy saves the new language to the settings file.
    QVERIFY(f.settingsFile().contains("Lang=6"));
}

namespace {

// Thirteen Portuguese result rows of one draw, the first with a winner text.
void addPortugueseDraw(ShellFixture &f)
{
    // Bound in order: Premios, Acertos, Vencedor. The key and language 1 are fixed in the
    // statement.
    QSqlQuery q(f.dm->ConnectionKeys.database());
    q.prepare(QStringLiteral("insert into ResultsEuro (Chave, Premios, Acertos, Vencedor, Lang) "
                             "values ('1/2026', ?, ?, ?, 1)"));
    // k from 1 to 13 gives thirteen rows in ID order. Row index 4 (k = 5) is the only one with a
    // real match label.
    for (int k = 1; k <= 13; ++k) {
        // Row 1 reads "1. Prémio" and the rest "k. prémio". After the switch both forms become
        // "Tier k" or "Rang k".
        q.addBindValue(k == 1 ? QStringLiteral("1. Prémio") : QStringLiteral("%1. prémio").arg(k));
        // "x" is not a known label. The switch tests expect it to stay unchanged.
        q.addBindValue(k == 5 ? QStringLiteral("Acertos 4 e 1 Estrela") : QStringLiteral("x"));
        // Only row 1 has a winner. The others get a null value, which reads back as an empty
        // string.
        q.addBindValue(k == 1 ? QStringLiteral("Portugal, Espanha") : QString());
        QVERIFY(q.exec());
    }
}

// Each result row becomes "Premios|Acertos|Vencedor|Lang" in ID order, so two readings can be
// compared whole.
QStringList storedTexts(ShellFixture &f)
{
    QStringList out;
    QSqlQuery q = f.dm->ConnectionKeys.run(
        QStringLiteral("select Premios, Acertos, Vencedor, Lang from ResultsEuro order by ID"));
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString());
    return out;
}

} // namespace

// The switch asks first; a pending slip is settled (or keeps the program in
// its language) before anything is rewritten; then the stored results follow
// the new language and the program restarts.
void TestMainWindow::languageSwitch_data()
{
    // editing leaves a slip pending. answers are given to the questions in turn. switched is
    // whether English must take effect.
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("switched");
    // Without a pending slip, only the confirmation is asked.
    QTest::newRow("confirmed") << false << QStringList{"Sim"} << true;
    QTest::newRow("declined") << false << QStringList{"Não"} << false;
    QTest::newRow("escape declines") << false << QStringList{"<Escape>"} << false;
    // A pending slip brings a second question after the confirmation. "Sim" saves it and the
    // switch goes on.
    QTest::newRow("pending slip saved") << true << QStringList{"Sim", "Sim"} << true;
    // Cancelling the slip question stops the switch, with nothing rewritten.
    QTest::newRow("pending slip kept") << true << QStringList{"Sim", "Cancelar"} << false;
}

void TestMainWindow::languageSwitch()
{
    QFETCH(bool, editing);
    QFETCH(QStringList, answers);
    QFETCH(bool, switched);
    ShellFixture f;
    addPortugueseDraw(f);
    const QStringList before = storedTexts(f);
    TdlgMain main(*f.dm, f.paths);
    int restarts = 0;
    main.setRestartFunction([&restarts] {
        ++restarts;
        return true;
    });
    main.show();
    if (editing) {
        // Hosts a FakeEditor, so the pending slip is reported through EditingWindow and saved
        // through saveEdits.
        TdlgMain::setWindowFactory(TdlgMain::Bets,
                                   [&f](QWidget *parent) { return new FakeEditor(*f.dm, parent); });
        main.ActionBets->trigger();
        f.dm->TblBoletinsEuro->open();
        f.dm->TblBoletinsEuro->append();
        f.dm->TblBoletinsEuro->field(QStringLiteral("Nome")).setString(QStringLiteral("B"));
    }
    // Reset here, since an earlier row may have counted a save.
    FakeEditor::saved = 0;
    wait_notice_testing::holdMs = 0;
    wait_notice_testing::stepPauseMs = 0;
    // The second question (about the pending slip) follows the answer to the first.
    MessageBoxAnswer first, second;
    first.with(answers.at(0));
    QTimer next;
    // Polls every 5 ms until first has recorded an answer, then arms second. This gives each box
    // its own answer, in order.
    connect(&next, &QTimer::timeout, &next, [&] {
        if (first.answered.isEmpty())
            return;
        next.stop();
        second.with(answers.at(1));
    });
    // The timer only runs when a second question is expected.
    if (answers.size() > 1)
        next.start(5);
    // Switches to English (2).
    main.ActionEnglish->trigger();
    QCOMPARE(first.shown, 1);
    QCOMPARE(first.caption, QStringLiteral("Atenção"));
    QVERIFY(first.text.startsWith(QStringLiteral("Mudar o idioma")));
    // The second box appears only in rows that leave a slip pending.
    QCOMPARE(second.shown, answers.size() > 1 ? 1 : 0);
    if (answers.size() > 1)
        QCOMPARE(second.text,
                 QStringLiteral("As alterações não foram guardadas.\n\nGuardar agora?"));
    // Cleared before any check can end the test early.
    TdlgMain::setWindowFactory(TdlgMain::Bets, {});
    QCOMPARE(restarts, switched ? 1 : 0);
    QCOMPARE(main.activeLanguage(), switched ? 2 : 1);
    const QStringList after = storedTexts(f);
    if (!switched) {
        // A declined or kept switch rewrites nothing.
        QCOMPARE(after, before);
        return;
    }
    // Row 1: "1. Prémio" becomes "Tier 1", the winner text "Portugal, Spain", and the language 2.
    // "x" is kept.
    QCOMPARE(after.at(0), QStringLiteral("Tier 1|x|Portugal, Spain|2"));
    // Row 5's match label is translated. Its empty winner stays empty.
    QCOMPARE(after.at(4), QStringLiteral("Tier 5|Match 4 + 1 Lucky Star||2"));
    if (editing)
        QCOMPARE(FakeEditor::saved, 1);
}

// A database error while re-labelling leaves the files and the language as
// they were, and there is no restart.
void TestMainWindow::languageSwitchFailureKeepsEverything()
{
    ShellFixture f;
    addPortugueseDraw(f);
    // Updating row 7 aborts. Rows 1 to 6 may already be rewritten, so the unchanged texts show
    // that the whole re-labelling was undone.
    QSqlQuery(f.dm->ConnectionKeys.database())
        .exec(QStringLiteral("create trigger Fail before update on ResultsEuro when old.ID = 7 "
                             "begin select raise(abort, 'disk full'); end"));
    const QStringList before = storedTexts(f);
    TdlgMain main(*f.dm, f.paths);
    int restarts = 0;
    main.setRestartFunction([&restarts] {
        ++restarts;
        return true;
    });
    main.show();
    wait_notice_testing::holdMs = 0;
    wait_notice_testing::stepPauseMs = 0;
    MessageBoxAnswer confirm;
    confirm.with(QStringLiteral("Sim"));
    QStringList told;
    // Collects each error report as "text|details" instead of showing it.
    Commands::setReporter([&told](const QString &text, const QString &details) {
        told << text + QLatin1Char('|') + details;
    });
    // Restores the default reporter when the test ends, even on failure.
    const auto reporter = qScopeGuard([] { Commands::setReporter({}); });
    main.ActionFrench->trigger();
    QCOMPARE(told.size(), 1);
    // The report names the chosen language, "Français", and carries the database's message.
    QVERIFY2(told.first().startsWith(QStringLiteral("Não foi possível concluir \"Français\".")),
             qPrintable(told.first()));
    QVERIFY2(told.first().contains(QStringLiteral("disk full")), qPrintable(told.first()));
    QCOMPARE(restarts, 0);
    QCOMPARE(main.activeLanguage(), 1);
    // The interface messages are still Portuguese.
    QCOMPARE(TdlgMain::message(MainMessages::Attention), QStringLiteral("Atenção"));
    QCOMPARE(storedTexts(f), before);
    // The settings still hold language 1.
    QVERIFY(f.settingsFile().contains("Lang=1\n"));
}

// A run killed at any step of a switch comes back, at the next start, in one
// language: the one its settings hold, with every stored label in it.
void TestMainWindow::languageSwitchKilledAtEachStep_data()
{
    using Step = language_switch_testing::Step;
    // step is the switch step at which the run is killed. language is the one expected at the next
    // start.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("draws");
    for (bool draws : {true, false}) {
        const char *const on = draws ? "" : ", no draws";
        // Killed right after the confirmation, nothing has changed, so the next start is
        // Portuguese.
        QTest::addRow("confirmed, nothing written%s", on) << int(Step::Confirmed) << 1 << draws;
        // From the saved setting onward, the next start must be French, even when no label was
        // rewritten yet.
        QTest::addRow("language saved%s", on) << int(Step::SettingsSaved) << 3 << draws;
        QTest::addRow("labels rewritten, not committed%s", on)
            << int(Step::LabelsWritten) << 3 << draws;
        QTest::addRow("committed, before the restart%s", on) << int(Step::Committed) << 3 << draws;
    }
}

void TestMainWindow::languageSwitchKilledAtEachStep()
{
    QFETCH(int, step);
    QFETCH(int, language);
    QFETCH(bool, draws);
    ShellFixture f;
    if (draws)
        addPortugueseDraw(f);
    const QStringList portuguese = storedTexts(f);
    wait_notice_testing::holdMs = 0;
    wait_notice_testing::stepPauseMs = 0;
    // The killed run opens the files on its own.
    f.dm.reset();
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child process runs the switch.
    if (child == 0) {
        ::alarm(60); // a switch that hangs ends the run instead of the test
        // The child opens both database files itself.
        TdlgDM1 dm(f.paths.eurobMdb, f.paths.eurokMdb, nullptr);
        TdlgMain main(dm, f.paths);
        main.setRestartFunction([] { return true; });
        // Called as each step is reached. At the row's step the process kills itself with SIGKILL,
        // so no destructor or cleanup runs.
        language_switch_testing::reached = [step](language_switch_testing::Step s) {
            if (int(s) == step)
                ::kill(::getpid(), SIGKILL);
        };
        main.show();
        MessageBoxAnswer confirm;
        confirm.with(QStringLiteral("Sim"));
        main.ActionFrench->trigger();
        ::_exit(0); // the step was never reached
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Anything other than death by SIGKILL means the step was never reached.
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the switch ended unkilled");

    // The next start.
    f.dm = std::make_unique<TdlgDM1>(f.paths.eurobMdb, f.paths.eurokMdb, nullptr);
    TdlgMain main(*f.dm, f.paths);
    // The language that wins is the one in the settings file.
    QCOMPARE(main.activeLanguage(), language);
    QCOMPARE(TdlgMain::message(MainMessages::Attention),
             language == 1 ? QStringLiteral("Atenção") : QStringLiteral("Attention"));
    const QStringList stored = storedTexts(f);
    QSqlQuery august =
        f.dm->ConnectionBets.run(QStringLiteral("select Nome_Mes from Meses where ID = 8"));
    QVERIFY(august.next());
    // Portuguese means nothing was rewritten: labels and month names are as before.
    if (language == 1) {
        QCOMPARE(stored, portuguese);
        QCOMPARE(august.value(0).toString(), QStringLiteral("Ago"));
    } else {
        if (draws) {
            // Row 1 in French, with language 3. The unknown "x" is kept.
            QCOMPARE(stored.at(0), QStringLiteral("Rang 1|x|Portugal, Espagne|3"));
            QCOMPARE(stored.at(4), QStringLiteral("Rang 5|4 bons numéros + 1 étoile||3"));
        } else {
            // With no draws there are no rows, but the month names still change.
            QVERIFY(stored.isEmpty());
        }
        QCOMPARE(august.value(0).toString(), QStringLiteral("Aoû"));
    }
    // Once finished, a further start changes nothing.
    TdlgMain again(*f.dm, f.paths);
    QCOMPARE(storedTexts(f), stored);
}

// When no new instance can be started the program goes on in the new
// language: its commands, sections and hosted window are rebuilt.
void TestMainWindow::languageSwitchWithoutRestart()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    // Reports that no new instance started, so the window must rebuild itself in place.
    main.setRestartFunction([] { return false; });
    main.show();
    // About is hosted, so the rebuilt window can be checked against it.
    main.ActionAcerca->trigger();
    MessageBoxAnswer confirm;
    confirm.with(QStringLiteral("Sim"));
    main.ActionEspanol->trigger();
    QCOMPARE(main.activeLanguage(), 4);
    // Commands, section headers and the title are now in Spanish.
    QCOMPARE(main.ActionBets->text(), QStringLiteral("Registro de apuestas"));
    QCOMPARE(main.navigationBar()->header(TdlgMain::Fechar)->text(),
             QStringLiteral("Cerrar programa"));
    QCOMPARE(main.windowTitle(), QStringLiteral("Sorteira - Acerca del programa"));
    // The rebuilt window hosts About again, with its command still disabled.
    QVERIFY(qobject_cast<TdlgAbout *>(main.hostedWindow()));
    QVERIFY(!main.ActionAcerca->isEnabled());
}

void TestMainWindow::helpFileMissing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The caption follows the interface language, and the file name follows the video's language.
    // The Portuguese text puts doubled single quotes around the name.
    QTest::newRow("portuguese video, portuguese interface")
        << "ActionHelpPortuguese" << 1 << "Atenção"
        << "Falta o ficheiro ''video-portugues.exe'' no computador.";
    QTest::newRow("french video, english interface") << "ActionHelpFrench" << 2 << "Please note"
                                                     << "The file 'video-français.exe' is missing.";
}

void TestMainWindow::helpFileMissing()
{
    QFETCH(QString, action);
    QFETCH(int, language);
    // Settings hold the row's interface language, with the tip turned off.
    ShellFixture f(QStringLiteral("[General]\nTipDay=0\nLang=%1\n").arg(language).toUtf8());
    TdlgMain main(*f.dm, f.paths);
    main.show();
    MessageBoxAnswer box;
    box.with(QStringLiteral("Ok"));
    // The action is found by object name. The file is missing, so a message appears instead of the
    // video.
    main.findChild<QAction *>(action)->trigger();
    QCOMPARE(box.shown, 1);
    QTEST(box.caption, "caption");
    QTEST(box.text, "text");
}

void TestMainWindow::everyControlHasAName()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    // Hosting About first brings its buttons into the check.
    main.ActionAcerca->trigger();
    // Only buttons visible within the main window must carry an accessible name.
    for (QAbstractButton *b : main.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&main))
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
}

// Each menu heading has a letter of its own, opened with Alt; so has the
// submenu of the help menu.
void TestMainWindow::menusOpenByTheirLetters()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    // The window must be active for Alt shortcuts to reach its menu bar.
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // For each action with a submenu, takes the letter after the first '&' in lower case, or an
    // empty string when there is none. "&Abc" gives "a".
    auto letters = [](const QList<QAction *> &actions) {
        QStringList found;
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->menu())
                continue;
            const int amp = a->text().indexOf(QLatin1Char('&'));
            found << (amp >= 0 ? a->text().mid(amp + 1, 1).toLower() : QString());
        }
        return found;
    };
    const QStringList headings = letters(main.menuBar()->actions());
    // Four headings, each with a letter, all different.
    QCOMPARE(headings.size(), 4);
    QVERIFY2(!headings.contains(QString()), qPrintable(headings.join(QLatin1Char(','))));
    QCOMPARE(QSet<QString>(headings.begin(), headings.end()).size(), headings.size());
    // Inside each heading's menu, every submenu needs a letter. Letters need not differ from one
    // menu to another.
    for (QAction *heading : main.menuBar()->actions()) {
        const QStringList inner = letters(heading->menu()->actions());
        QVERIFY(!inner.contains(QString()));
    }
    QAction *file = main.menuBar()->actions().first();
    // Alt+F opens the first heading's menu. QTRY waits until the menu is shown.
    QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->menu()->isVisible());
    // Escape closes the menu, so it does not outlast the test.
    QTest::keyClick(file->menu(), Qt::Key_Escape);
}

void TestMainWindow::backupAndRestoreCommands()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    int restarts = 0;
    main.setRestartFunction([&restarts] {
        ++restarts;
        return true;
    });
    const QString backup = f.dir.filePath(QStringLiteral("saved.sorteira-backup"));
    const QString truncated = f.dir.filePath(QStringLiteral("cut.sorteira-backup"));
    QString answerFile;
    // Keeps the default asker, to put it back after the restore steps.
    const auto asker = TdlgMain::fileAsker;
    // Each file question returns whatever answerFile holds at that moment.
    TdlgMain::fileAsker = [&answerFile](QWidget *, TdlgMain::FileQuestion, const QString &) {
        return answerFile;
    };
    // A draw that exists only in this session, to be found later in the restored copy.
    f.dm->ConnectionKeys.run(
        QStringLiteral("insert into DrawsEuro (Chave, Data, isClosed) values (?, ?, 0)"),
        {QStringLiteral("7/2026"), QStringLiteral("2026-01-23")});

    // The backup holds this session's data, encrypted as stored. A name
    // typed without the extension gets it, so the restore lists the file,
    // and only the user may read it.
    answerFile = f.dir.filePath(QStringLiteral("saved"));
    MessageBoxAnswer saved;
    saved.with("Ok");
    // A zero umask means the owner-only permissions checked below come from the program, not from
    // the process mask.
    const mode_t mask = ::umask(0);
    main.ActionBackup->trigger();
    ::umask(mask);
    QVERIFY2(saved.text.contains(QStringLiteral("saved.sorteira-backup")), qPrintable(saved.text));
    // Only the owner's read and write bits are set.
    QCOMPARE(QFileInfo(backup).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Clears the draws, so restored data can be told apart from current data.
    f.dm->ConnectionKeys.run(QStringLiteral("delete from DrawsEuro"));

    // A truncated copy is refused before any question.
    QFile whole(backup);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QFile cut(truncated);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // The copy lacks the backup's last 50 bytes.
    cut.write(whole.readAll().chopped(50));
    cut.close();
    answerFile = truncated;
    MessageBoxAnswer refused;
    refused.with("Ok");
    main.ActionRestore->trigger();
    // A single box saying the file is incomplete, before any question.
    QVERIFY2(refused.text.contains(QStringLiteral("incompleto")), qPrintable(refused.text));
    QCOMPARE(refused.shown, 1);

    // Enter keeps the current data; "Sim" stages the backup and restarts.
    answerFile = backup;
    MessageBoxAnswer enter;
    // Enter picks "Não": nothing is staged and there is no restart.
    enter.with("<Enter>");
    main.ActionRestore->trigger();
    QCOMPARE(enter.answered, QStringLiteral("Não"));
    QVERIFY(!QDir(dataBackup::stagingFolder(f.paths)).exists());
    QCOMPARE(restarts, 0);
    MessageBoxAnswer yes;
    yes.with("Sim");
    main.ActionRestore->trigger();
    // "Sim" stages the backup and asks for one restart.
    QCOMPARE(restarts, 1);
    TdlgMain::fileAsker = asker;

    // The next start puts the backup's files in place.
    QVERIFY(!dataBackup::applyStaged(f.paths).isEmpty());
    const QString plain = f.dir.filePath(QStringLiteral("restored.mdb"));
    // Decrypts the draws file into a plain database, to read the restored draw.
    CryptFile(f.paths.eurokDll, plain, DatabasePassPhrase(), false);
    QCOMPARE(runSql(plain, QStringLiteral("select Chave from DrawsEuro")).toString(),
             QStringLiteral("7/2026"));
}

void TestMainWindow::restoreRefusesForeignCode_data()
{
    // inDraws chooses the draws connection or the bets connection. name is the object the refusal
    // must name.
    QTest::addColumn<bool>("inDraws");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("name");
    // A trigger that empties the bets and slips tables.
    QTest::newRow("a trigger that deletes every bet")
        << false
        << "create trigger Limpa after insert on Premios begin delete from ApostasEuro; "
           "delete from BoletinsEuro; end"
        << "Limpa";
    // A view added to the draws database.
    QTest::newRow("a view") << true << "create view Todos as select * from DrawsEuro"
                            << "Todos";
    // A trigger that takes the name of one of the program's own triggers.
    QTest::newRow("a trigger under the program's name")
        << false
        << "create trigger ApostasContagemUpdate after update on ApostasEuro begin delete "
           "from BoletinsEuro; end"
        << "ApostasContagemUpdate";
}

// A backup whose databases carry code the program does not write is refused
// before any question, with the object named; nothing is staged.
void TestMainWindow::restoreRefusesForeignCode()
{
    QFETCH(bool, inDraws);
    QFETCH(QString, statement);
    QFETCH(QString, name);
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    int restarts = 0;
    main.setRestartFunction([&restarts] {
        ++restarts;
        return true;
    });
    const Connection &connection = inDraws ? f.dm->ConnectionKeys : f.dm->ConnectionBets;
    // The program's own trigger is dropped first, so the foreign one can take its name.
    if (name.startsWith(QLatin1String("ApostasContagem")))
        connection.run(QStringLiteral("drop trigger ") + name);
    connection.run(statement);
    const QString backup = f.dir.filePath(QStringLiteral("carried.sorteira-backup"));
    const auto asker = TdlgMain::fileAsker;
    TdlgMain::fileAsker = [&backup](QWidget *, TdlgMain::FileQuestion, const QString &) {
        return backup;
    };
    MessageBoxAnswer saved;
    saved.with("Ok");
    // Making the backup raises no objection: one box, the confirmation.
    main.ActionBackup->trigger();
    QCOMPARE(saved.shown, 1);
    MessageBoxAnswer refused;
    refused.with("Ok");
    main.ActionRestore->trigger();
    TdlgMain::fileAsker = asker;
    QCOMPARE(refused.shown, 1);
    // The refusal names the object in «» and the file it was found in, eurok.dll or eurob.dll.
    QVERIFY2(refused.text.contains(QStringLiteral("«%1»").arg(name)) &&
                 refused.text.contains(inDraws ? QStringLiteral("eurok.dll")
                                               : QStringLiteral("eurob.dll")),
             qPrintable(refused.text));
    // The refusal leaves no staging folder and asks for no restart.
    QVERIFY(!QDir(dataBackup::stagingFolder(f.paths)).exists());
    QCOMPARE(restarts, 0);
}

void TestMainWindow::exportCommandAsksBeforeReplacing()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    const QString folder = f.dir.filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(folder));
    const auto asker = TdlgMain::fileAsker;
    // Every file question returns the export folder.
    TdlgMain::fileAsker = [folder](QWidget *, TdlgMain::FileQuestion, const QString &) {
        return folder;
    };
    MessageBoxAnswer done;
    done.with("Ok");
    main.ActionExport->trigger();
    // The first export writes draws.csv without asking, since the folder was empty.
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("draws.csv"))));
    QFile draws(QDir(folder).filePath(QStringLiteral("draws.csv")));
    QVERIFY(draws.open(QIODevice::WriteOnly));
    // Replaces the export with the text "mine", to see whether a second export overwrites it.
    draws.write("mine");
    draws.close();
    MessageBoxAnswer escape;
    // Escape answers the replace question.
    escape.with("<Escape>");
    main.ActionExport->trigger();
    TdlgMain::fileAsker = asker;
    // The question names draws.csv.
    QVERIFY2(escape.text.contains(QStringLiteral("draws.csv")), qPrintable(escape.text));
    QVERIFY(draws.open(QIODevice::ReadOnly));
    // The file still holds "mine", so nothing was replaced.
    QCOMPARE(draws.readAll(), QByteArray("mine"));
}

// Builds the application object and runs every slot of TestMainWindow.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
