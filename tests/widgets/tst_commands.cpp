/*
 * Checks that Commands stops an exception thrown by a window's command at that command: it reaches
 * a reporter as a message and a detail, the wait cursor is restored, and the window keeps working.
 * FailingWindow's save command throws one of four kinds chosen by its failure field, and is
 * reached through an action trigger, a keyboard shortcut or a button wired with Commands::connect.
 * The tests install a recording reporter with Commands::setReporter, and cleanup sets it back to
 * the default, which shows a message box.
 */
#include "Actions.h"
#include "Commands.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxes.h"
#include "ProgramError.h"
#include "WaitCursor.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

// A window whose commands fail in the ways a file or the database can make
// them fail, and one command that works.
class FailingWindow : public QWidget
{
public:
    // Four kinds of throw: an error worded for the user, a technical data error, a standard
    // exception and a value that is no exception at all.
    enum class Failure
    {
        ForUser,
        Technical,
        Standard,
        Unknown
    };
    Failure failure = Failure::ForUser;
    int worked = 0;
    // Counts entries into saveExecute past the wait cursor, so a value of 1 shows the handler ran
    // once and threw after the cursor was set.
    int failedAfterCursor = 0;

    // Member initialisers run before the constructor body, so save, count and button already exist
    // when it adds them to the window and its layout.
    QAction *save = Actions::create(this, "ActSave", QStringLiteral("&Guardar"), QIcon(),
                                    &FailingWindow::saveExecute);
    QAction *count = Actions::create(this, "ActCount", QStringLiteral("Contar"), QIcon(),
                                     &FailingWindow::countExecute);
    QPushButton *button = new QPushButton(QStringLiteral("Importar"), this);

    FailingWindow()
    {
        Actions::setShortcut(save, QKeySequence(Qt::CTRL | Qt::Key_S));
        // The action must be on the window for Ctrl+S to reach it while the window is active.
        addAction(save);
        addAction(count);
        (new QVBoxLayout(this))->addWidget(button);
        Commands::connect(button, &QPushButton::clicked, this, &FailingWindow::saveExecute);
    }

    void saveExecute()
    {
        // The cursor object lives on the stack, so any throw unwinds it; the test then checks that
        // no override cursor is left.
        WaitCursor waiting;
        ++failedAfterCursor;
        switch (failure) {
        case Failure::ForUser:
            throw FileError(QStringLiteral("O ficheiro eurok.dll está protegido contra escrita."),
                            true);
        case Failure::Technical:
            throw DataError(QStringLiteral("disk I/O error"));
        case Failure::Standard:
            throw std::runtime_error("bad_alloc of the test");
        case Failure::Unknown:
            // An int, so only a catch-all handler can stop it; the details then read unknown
            // error.
            throw 42;
        }
    }
    void countExecute() { ++worked; }
};

class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    // An empty reporter brings back the default, so each test starts without the previous test's
    // recorder.
    void cleanup() { Commands::setReporter({}); }
    void failureEndsAtTheCommand_data();
    void failureEndsAtTheCommand();
    void defaultReporterShowsTheBoxWithDetails();
    void handlerArgumentsFollowTheSignal();
};

void TestCommands::failureEndsAtTheCommand_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    // Only the user's error keeps its own words; each other kind becomes the failed-command
    // sentence, naming the command by its text without the ampersand (&Guardar gives "Guardar",
    // the button "Importar"), with the exception's message moved to the details.
    const QString saveFailed = QStringLiteral("Não foi possível concluir \"Guardar\".");
    const QString importFailed = QStringLiteral("Não foi possível concluir \"Importar\".");
    const QString forUser = QStringLiteral("O ficheiro eurok.dll está protegido contra escrita.");
    QTest::newRow("words, action") << int(FailingWindow::Failure::ForUser)
                                   << QStringLiteral("trigger") << forUser << QString();
    QTest::newRow("words, shortcut") << int(FailingWindow::Failure::ForUser)
                                     << QStringLiteral("shortcut") << forUser << QString();
    QTest::newRow("technical, action")
        << int(FailingWindow::Failure::Technical) << QStringLiteral("trigger") << saveFailed
        << QStringLiteral("disk I/O error");
    QTest::newRow("technical, button")
        << int(FailingWindow::Failure::Technical) << QStringLiteral("button") << importFailed
        << QStringLiteral("disk I/O error");
    QTest::newRow("standard, shortcut")
        << int(FailingWindow::Failure::Standard) << QStringLiteral("shortcut") << saveFailed
        << QStringLiteral("bad_alloc of the test");
    QTest::newRow("unknown, button")
        << int(FailingWindow::Failure::Unknown) << QStringLiteral("button") << importFailed
        << QStringLiteral("unknown error");
}

// The error stops at the command: the user is told in words, the wait cursor
// is gone, and the window's other commands still run.
void TestCommands::failureEndsAtTheCommand()
{
    QFETCH(int, failure);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, details);
    QStringList told, technical;
    // Captures by reference, so each report lands in the lists this test reads afterwards.
    Commands::setReporter([&](const QString &t, const QString &d) {
        told << t;
        technical << d;
    });
    FailingWindow window;
    window.failure = FailingWindow::Failure(failure);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (how == QLatin1String("trigger"))
        window.save->trigger();
    else if (how == QLatin1String("shortcut"))
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    else
        QTest::mouseClick(window.button, Qt::LeftButton);
    QCOMPARE(window.failedAfterCursor, 1);
    QCOMPARE(told.size(), 1);
    // startsWith lets the reported text go on past the expected words.
    QVERIFY2(told.first().startsWith(text), qPrintable(told.first()));
    QCOMPARE(technical.first(), details);
    QVERIFY(!QApplication::overrideCursor());
    window.count->trigger();
    QCOMPARE(window.worked, 1);
    // And the failing command can be given again.
    window.save->trigger();
    QCOMPARE(told.size(), 2);
}

void TestCommands::defaultReporterShowsTheBoxWithDetails()
{
    FailingWindow window;
    window.failure = FailingWindow::Failure::Technical;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Enter is set as the answer before the trigger; shown, text and answered are read back from
    // this object afterwards.
    MessageBoxAnswer answer;
    answer.with(QStringLiteral("<Enter>"));
    window.save->trigger();
    QCOMPARE(answer.shown, 1);
    QVERIFY2(answer.text.startsWith(QStringLiteral("Não foi possível concluir \"Guardar\".")),
             qPrintable(answer.text));
    QCOMPARE(answer.answered, QStringLiteral("Ok"));
    // No modal box may be left open once the answer is given.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestCommands::handlerArgumentsFollowTheSignal()
{
    // A handler takes as many of the signal's arguments as it wants.
    QPushButton button;
    button.setCheckable(true);
    int clicks = 0;
    bool lastChecked = false;
    Commands::connect(&button, &QPushButton::clicked, &button, [&] { ++clicks; });
    Commands::connect(&button, &QPushButton::clicked, &button,
                      [&](bool checked) { lastChecked = checked; });
    // The button is checkable, so the click makes it checked: the second handler receives true
    // while the first takes no argument.
    button.click();
    QCOMPARE(clicks, 1);
    QVERIFY(lastChecked);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
