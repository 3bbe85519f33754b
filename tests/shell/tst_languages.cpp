/*
 * Checks that the program's translation files, windows, stored labels, composed questions, locale
 * formats and Qt's own texts follow the chosen interface language. The numbers 1 to 6 stand for
 * Portuguese, English, French, Spanish, German and Italian, as the question rows name them.
 * translatedSources reads a language's .ts file into the set of Portuguese sources it really
 * changes. visibleTexts gathers what a built window shows, so windowsShowNoPortuguese can list any
 * source left untranslated. cleanup sets language 1 again after each test, so the next row starts
 * from Portuguese.
 */
#include "DateField.h"
#include "DrawStorage.h"
#include "DrawsFixture.h"
#include "MessageBoxAnswer.h"
#include "PrizeEvaluation.h"
#include "TdlgAbout.h"
#include "TdlgBets.h"
#include "TdlgKeys.h"
#include "TdlgMSN.h"
#include "TdlgMain.h"
#include "TdlgSearch.h"
#include "TdlgTips.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// The Portuguese sources that the language's file gives another text.
QSet<QString> translatedSources(const QString &code)
{
    // The result stays empty if the file cannot be opened. windowsShowNoPortuguese guards against
    // that case with its size check, so a missing file cannot pass unnoticed.
    QSet<QString> out;
    // The path comes from the SORTEIRA_SOURCE_DIR build definition. The check therefore reads the
    // editable .ts source, not the compiled .qm in the resources.
    QFile file(QStringLiteral(SORTEIRA_SOURCE_DIR "/translations/sorteira_") + code +
               QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    // Holds the most recent <source> text. Each <translation> is compared with it, which relies on
    // a message's source coming before its translation in the file.
    QString source;
    while (!xml.atEnd()) {
        // Only start elements are handled. readElementText moves the reader past the matching end
        // element, so the loop never sees the element's body again.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")) {
            // An unfinished translation reads as an empty string here.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Empty or unchanged translations are skipped. Spanish "[seleccionar]" equals its
            // source, so it is not counted: a window showing it is not a Portuguese leftover.
            if (!text.isEmpty() && text != source)
                out << source;
        }
    }
    // Being a set, the result holds each source only once, even when it appears in several
    // contexts.
    return out;
}

// Every text a person reads in `window`: titles, labels, buttons, commands,
// tabs, group titles, list items and column headers.
QStringList visibleTexts(QWidget *window)
{
    // The window title is the first text collected. The rest follow in widget order.
    QStringList texts = {window->windowTitle()};
    for (QLabel *l : window->findChildren<QLabel *>())
        texts << l->text();
    // Tooltips are collected too. An empty tooltip is dropped at the end.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        texts << b->text() << b->toolTip();
    // The main menu's headings keep their Portuguese captions in every language.
    for (QAction *a : window->findChildren<QAction *>())
        if (!a->menu())
            texts << a->text() << a->toolTip();
    // Group box titles are collected here.
    for (QGroupBox *g : window->findChildren<QGroupBox *>())
        texts << g->title();
    // Each tab of every tab widget is collected, including tabs that are not the current one.
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    // The current text is added as well as every item. An editable combo can show a text that is
    // not an item.
    for (QComboBox *c : window->findChildren<QComboBox *>()) {
        texts << c->currentText();
        // Each item is collected whether or not it is selected.
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    }
    // Only horizontal header texts are read, through the view's model. A view without a model is
    // skipped, and cell contents are not read.
    for (QAbstractItemView *v : window->findChildren<QAbstractItemView *>())
        if (QAbstractItemModel *m = v->model())
            for (int c = 0; c < m->columnCount(); ++c)
                texts << m->headerData(c, Qt::Horizontal).toString();
    // Removes empty strings, since an empty QString equals a null one. An unset label or tooltip
    // therefore cannot match anything.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Each slot builds its own fixture or translator. The component and the locale set in initTestCase
// are shared by all of them.
class TestLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before any test.
    void initTestCase()
    {
        // The default locale starts as Portuguese (Portugal), so formats begin in the program's
        // base language.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // The draws window takes this component. Loading must succeed before any row builds one.
        QVERIFY(m_component.load());
        // Zero hold and step pause, so switches that show the wait notice do not slow the run.
        wait_notice_testing::holdMs = 0;
        wait_notice_testing::stepPauseMs = 0;
    }
    // Restores language 1 after every test, including data rows that applied another language.
    void cleanup() { Translations::apply(1); }
    void filesTranslateEachWindow_data();
    void filesTranslateEachWindow();
    void windowsShowNoPortuguese_data();
    void windowsShowNoPortuguese();
    void switchWithTheDrawsWindowOpen();
    void questionsTakeTheirLanguagesPunctuation_data();
    void questionsTakeTheirLanguagesPunctuation();
    void localeFollowsTheLanguage_data();
    void localeFollowsTheLanguage();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();

private:
    // Built from the binary folder path and loaded once in initTestCase. Every TdlgKeys these
    // tests create shares it.
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

// Each language's file loads and holds a text of each window.
void TestLanguages::filesTranslateEachWindow_data()
{
    // The code is the suffix of the translation file, such as "fr" or "es".
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // This column is checked through QTEST, so it is never fetched.
    QTest::addColumn<QString>("text");
    // Each sample gives a context, a Portuguese source, and its French and Spanish texts. It
    // yields one row per language.
    const struct
    {
        const char *context, *source, *fr, *es;
    } samples[] = {
        {"TdlgMain", "Registo de Apostas", "Registre des grilles", "Registro de apuestas"},
        {"TdlgMain", "Acertos 5 e 2 Estrelas", "5 bons numéros + 2 étoiles",
         "5 Aciertos y 2 Estrellas"},
        {"TdlgMain", "Mudar agora?", "Changer maintenant\u202f?", "¿Cambiar ahora?"},
        {"TdlgKeys", "Registar o concurso", "Enregistrer le tirage", "Registrar el sorteo"},
        {"TdlgKeys", "Acertos 4 e 1 Estrela", "4 bons numéros + 1 étoile",
         "4 Aciertos y 1 Estrella"},
        {"TdlgBets", "1 APOSTA", "1 GRILLE", "1 APUESTA"},
        {"TdlgBets", "[seleccionar]", "[choisir]", "[seleccionar]"},
        {"TdlgSearch", "Pesquisa de chave", "Recherche de combinaison", "Búsqueda de combinación"},
        {"TdlgAbout", "Versão", "Version", "Versión"},
        {"TdlgTips", "Sabia que...", "Le saviez-vous…", "¿Sabía que…?"},
        {"TdlgMSN", "Actualização", "Veuillez patienter", "Espere, por favor"},
        {"TdlgSplash", "A iniciar, por favor aguarde ...",
         "Démarrage en cours, veuillez patienter…", "Iniciando, espere, por favor…"},
        {"MessageBoxes", "&Sim", "&Oui", "&Sí"},
        {"MessageBoxes", "Ok", "OK", "Aceptar"},
        {"FirstDrawDialog", "Primeiro concurso", "Premier tirage", "Primer sorteo"},
    };
    for (const auto &s : samples) {
        // The row name carries the context and the source, so a failure names the message that
        // went wrong.
        QTest::addRow("fr %s %s", s.context, s.source)
            << "fr" << s.context << QString::fromUtf8(s.source) << QString::fromUtf8(s.fr);
        QTest::addRow("es %s %s", s.context, s.source)
            << "es" << s.context << QString::fromUtf8(s.source) << QString::fromUtf8(s.es);
    }
    // German and Italian: the stored labels at least.
    QTest::newRow("de") << "de"
                        << "TdlgMain"
                        << "Acertos 2"
                        << "2 Zahlen";
    // German and Italian each check a single stored label.
    QTest::newRow("it") << "it"
                        << "TdlgMain"
                        << "Suíça"
                        << "Svizzera";
}

void TestLanguages::filesTranslateEachWindow()
{
    QFETCH(QString, code);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QTranslator translator;
    // Loads the compiled translation from the resources under ":/i18n/sorteira_" plus the code.
    QVERIFY(translator.load(QStringLiteral(":/i18n/sorteira_") + code));
    // translate takes UTF-8 bytes for the context and the source. An unknown message returns an
    // empty string, which fails the comparison.
    QTEST(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), "text");
}

void TestLanguages::windowsShowNoPortuguese_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("window");
    // Languages 3 and 4 (French and Spanish) times seven windows give fourteen rows.
    for (int language : {3, 4})
        for (const char *w : {"main", "draws", "bets", "search", "about", "tips", "notice"})
            QTest::addRow("%s in %d", w, language) << language << QString::fromLatin1(w);
}

// Built in French or Spanish, a window shows no Portuguese text that the
// language's file translates.
void TestLanguages::windowsShowNoPortuguese()
{
    QFETCH(int, language);
    QFETCH(QString, window);
    // One draw has numbers and stars, the other only a key and a date.
    DrawsFixture f;
    f.addDraw("10/2026", QDate(2026, 2, 3), {1, 2, 3, 4, 5}, {1, 2});
    f.addDraw("11/2026", QDate(2026, 2, 6));
    const ProgramPaths paths = ProgramPaths::forFolder(f.dir.path());
    // The work folder must exist before the settings file can be written in it.
    QDir().mkpath(paths.workFolder);
    QFile settings(paths.setsDat);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The settings are written before any window is built. TipDay=0 turns the startup tip off, and
    // Lang holds the row's language.
    settings.write(QStringLiteral("[General]\nTipDay=0\nLang=%1\n").arg(language).toUtf8());
    settings.close();
    // The data module's dispatcher and the translators are both set, so stored labels and
    // interface texts agree.
    f.dm->siLangDispatcher->setActiveLanguage(language);
    Translations::apply(language);

    // The window is chosen by the row's name. Any name not matched is the notice window.
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("main"))
        w = std::make_unique<TdlgMain>(*f.dm, paths);
    else if (window == QLatin1String("draws"))
        w = std::make_unique<TdlgKeys>(*f.dm, m_component);
    else if (window == QLatin1String("bets"))
        w = std::make_unique<TdlgBets>(*f.dm);
    else if (window == QLatin1String("search"))
        w = std::make_unique<TdlgSearch>(*f.dm, nullptr);
    else if (window == QLatin1String("about"))
        w = std::make_unique<TdlgAbout>(language);
    else if (window == QLatin1String("tips"))
        w = std::make_unique<TdlgTips>(true);
    else
        w = std::make_unique<TdlgMSN>();
    // Showing the window and then running pending events lets texts set once the window appears be
    // in place before they are read.
    w->show();
    QCoreApplication::processEvents();

    // The number is turned into the code that names the .ts file.
    const QSet<QString> portuguese = translatedSources(LanguageDispatcher::languageCode(language));
    // Requiring more than 200 sources stops an empty or unreadable file from passing without a
    // check. The message prints the count.
    QVERIFY2(portuguese.size() > 200, qPrintable(QString::number(portuguese.size())));
    QStringList left;
    for (const QString &text : visibleTexts(w.get()))
        if (portuguese.contains(text))
            left << text;
    // On failure, every leftover text is shown, joined by " | ".
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

// The draws window holds the results and draws tables while the player
// switches: the stored labels follow, and the window's tables show them.
void TestLanguages::switchWithTheDrawsWindowOpen()
{
    // One draw has results and the other is still open, as in the window test.
    DrawsFixture f;
    f.addDraw("10/2026", QDate(2026, 2, 3), {1, 2, 3, 4, 5}, {1, 2});
    f.addDraw("11/2026", QDate(2026, 2, 6));
    // Gives row 1 a winner text to translate. Country names change, but the joining word stays:
    // "Irlanda e França" becomes "Irlande e France".
    f.dm->ConnectionKeys.run(
        QStringLiteral("update ResultsEuro set Lang = 1, Vencedor = 'Irlanda e França' "
                       "where ID = 1"));
    // Marks every result row as Portuguese (language 1), so all of them must be re-labelled.
    f.dm->ConnectionKeys.run(QStringLiteral("update ResultsEuro set Lang = 1"));
    const ProgramPaths paths = ProgramPaths::forFolder(f.dir.path());
    QDir().mkpath(paths.workFolder);
    QFile settings(paths.setsDat);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nTipDay=0\n");
    settings.close();
    // The draws command then builds a real TdlgKeys over this fixture's data and component. The
    // factory is cleared again at 264.
    TdlgMain::setWindowFactory(
        TdlgMain::Keys, [&](QWidget *parent) { return new TdlgKeys(*f.dm, m_component, parent); });
    TdlgMain main(*f.dm, paths);
    int restarts = 0;
    // Counts restarts instead of starting a new instance. Returning true reports that the restart
    // took place.
    main.setRestartFunction([&restarts] {
        ++restarts;
        return true;
    });
    main.show();
    // Opens the draws window before switching, so its results and draws tables are open while the
    // labels are rewritten.
    main.ActionEuroKeys->trigger();
    QVERIFY(qobject_cast<TdlgKeys *>(main.hostedWindow()));
    // The confirmation question gets "Sim".
    MessageBoxAnswer confirm;
    confirm.with(QStringLiteral("Sim"));
    main.ActionFrench->trigger();
    TdlgMain::setWindowFactory(TdlgMain::Keys, {});
    // The switch ran through to its single restart.
    QCOMPARE(restarts, 1);

    // Reads the file directly to check what was written to the database.
    QSqlQuery q = f.dm->ConnectionKeys.run(
        QStringLiteral("select Premios, Acertos, Vencedor, Lang from ResultsEuro order by ID"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Rang 1"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("5 bons numéros + 2 étoiles"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("Irlande e France"));
    // The language column now holds 3, French.
    QCOMPARE(q.value(3).toInt(), 3);
    // The in-memory dataset is checked too, not only the file. Every row's Premios must now start
    // with "Rang ".
    Dataset *results = f.dm->TblResultsEuro;
    QVERIFY(results->recordCount() > 0);
    for (int row = 0; row < results->recordCount(); ++row)
        QVERIFY(results->storedValue(row, results->fieldIndex(QStringLiteral("Premios")))
                    .toString()
                    .startsWith(QStringLiteral("Rang ")));
    // The month names live in the bets database. August, ID 8, becomes "Aoû".
    QSqlQuery months =
        f.dm->ConnectionBets.run(QStringLiteral("select Nome_Mes from Meses where ID = 8"));
    QVERIFY(months.next());
    QCOMPARE(months.value(0).toString(), QStringLiteral("Aoû"));
}

void TestLanguages::questionsTakeTheirLanguagesPunctuation_data()
{
    // Language number, then the two questions expected in that language.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("deleteQuestion");
    QTest::addColumn<QString>("registerQuestion");
    // Portuguese, English, Italian and German end with a plain "?". Spanish also opens with "¿".
    QTest::newRow("pt") << 1 << "Quer eliminar 24/2021 e o seu boletim?"
                        << "Registar o concurso 42/2026?";
    QTest::newRow("en") << 2 << "Do you want to delete 24/2021 and its slip?"
                        << "Register draw 42/2026?";
    // French alone puts a (narrow, no-break) space before the mark.
    QTest::newRow("fr") << 3 << "Voulez-vous supprimer 24/2021 et son bulletin\u202f?"
                        << "Enregistrer le tirage 42/2026\u202f?";
    // The Spanish question opens with "¿" even though the key is added after the translated text.
    QTest::newRow("es") << 4 << "¿Quiere eliminar 24/2021 y su boleto?"
                        << "¿Registrar el sorteo 42/2026?";
    QTest::newRow("de") << 5 << "Wirklich löschen: 24/2021 und ihren Spielschein?"
                        << "Neue Ziehung erfassen: 42/2026?";
    QTest::newRow("it") << 6 << "Vuoi eliminare 24/2021 e la sua schedina?"
                        << "Registrare l'estrazione 42/2026?";
}

// Questions the program composes from a message and a name end as each
// language punctuates them.
void TestLanguages::questionsTakeTheirLanguagesPunctuation()
{
    QFETCH(int, language);
    Translations::apply(language);
    // The key "24/2021" is placed inside the translated sentence.
    QTEST(DrawStorage::deleteQuestion(QStringLiteral("24/2021"), 1), "deleteQuestion");
    // question takes a sentence built from a translated command and a key, and adds the language's
    // punctuation. For Spanish, "Registrar el sorteo 42/2026" becomes "¿Registrar el sorteo
    // 42/2026?".
    QTEST(LanguageDispatcher::question(
              QCoreApplication::translate("TdlgKeys", "Registar o concurso") +
              QStringLiteral(" 42/2026")),
          "registerQuestion");
}

void TestLanguages::localeFollowsTheLanguage_data()
{
    // The system column stands in for the computer's locale, which may differ from the interface
    // language.
    QTest::addColumn<int>("language");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    // The UK and Swiss German system locales are used by the rows below.
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    QTest::newRow("pt under a British system") << 1 << gb << "pt_PT"
                                               << "157 970,00 €"
                                               << "08/01/2027";
    // English keeps en_GB under a British system, but the Swiss row below gets en_IE. Both show
    // the euro first.
    QTest::newRow("en under a British system") << 2 << gb << "en_GB"
                                               << "€157,970.00"
                                               << "08/01/2027";
    QTest::newRow("en under a Swiss system") << 2 << swiss << "en_IE"
                                             << "€157,970.00"
                                             << "08/01/2027";
    // German under a Swiss system gets de_CH, grouped with "’" and with dotted dates.
    QTest::newRow("de under a Swiss system") << 5 << swiss << "de_CH"
                                             << "157’970.00 €"
                                             << "08.01.2027";
    QTest::newRow("fr under a British system") << 3 << gb << "fr_FR"
                                               << "157 970,00 €"
                                               << "08/01/2027";
    QTest::newRow("es under a British system") << 4 << gb << "es_ES"
                                               << "157.970,00 €"
                                               << "08/01/2027";
    QTest::newRow("it under a Swiss system") << 6 << swiss << "it_IT"
                                             << "157.970,00 €"
                                             << "08/01/2027";
    // Language 0 falls back to pt_PT.
    QTest::newRow("no language") << 0 << gb << "pt_PT"
                                 << "157 970,00 €"
                                 << "08/01/2027";
}

// Amounts are euros in the number format of the interface language, never
// in the system's currency.
void TestLanguages::localeFollowsTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QLocale, system);
    QFETCH(QString, amount);
    // The locale is chosen from both the interface language and the system locale.
    const QLocale locale = Translations::localeFor(language, system);
    QTEST(locale.name(), "locale");
    // Group separators differ only in their kind of space.
    QString shown = Money::fromEuros(157970).toDisplay(locale);
    // Narrow no-break spaces (U+202F) and no-break spaces (U+00A0) become plain spaces, so the
    // rows do not depend on which kind the locale uses.
    shown.replace(QChar(0x202f), QLatin1Char(' ')).replace(QChar(0xa0), QLatin1Char(' '));
    QCOMPARE(shown, amount);
    // 8 January 2027 shown with a four-digit year in the locale's day-month order: "08/01/2027",
    // or "08.01.2027" for de_CH.
    QTEST(locale.toString(QDate(2027, 1, 8), DateField::fourDigitYearFormat(locale)), "date");
}

void TestLanguages::qtsOwnTextsFollowTheLanguage_data()
{
    // The expected text of Qt's Cancel button in each language.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("pt") << 1 << "Cancelar";
    QTest::newRow("en") << 2 << "Cancel";
    QTest::newRow("fr") << 3 << "Annuler";
    QTest::newRow("es") << 4 << "Cancelar";
    QTest::newRow("de") << 5 << "Abbrechen";
    QTest::newRow("it") << 6 << "Annulla";
}

// The buttons and dialogs Qt makes itself (file and print dialogs, its
// standard buttons) speak the program's language, and follow a switch.
void TestLanguages::qtsOwnTextsFollowTheLanguage()
{
    QFETCH(int, language);
    // Applying a different language first (3 when the target is 2, otherwise 2) shows that Qt's
    // translator is replaced, not merely left loaded.
    Translations::apply(language == 2 ? 3 : 2); // another language first
    Translations::apply(language);
    // Qt's standard button texts are translated under the QPlatformTheme context.
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "cancel");
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    // The '&' shortcut marker is removed, since translations may place one.
    QTEST(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), "cancel");
}

// Builds the application object and runs every slot of TestLanguages.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
