/*
 * Accessibility and translation checks for the program's windows, run on a fixture holding one
 * closed and one open draw. The free helpers each walk a shown window and return plain strings,
 * one per problem: controls with no accessible name, label text the accessibility tree does not
 * carry, controls Tab skips or gets stuck in, and every shown text keyed by a place that is stable
 * across languages. `showWindow` switches the language, rewrites the stored prize labels the same
 * way, shows the window either alone or inside a fixed-size display area, and brings the draws and
 * search windows to the closed draw. Tests that change language or style put both back before
 * their final check, so a failing row does not leak into the next.
 */
#include "DrawsFixture.h"
#include "FirstDrawDialog.h"
#include "MessageBoxAnswer.h"
#include "PickButton.h"
#include "PrizeEvaluation.h"
#include "PrizeTiers.h"
#include "ReadabilityCheck.h"
#include "ReportLayouts.h"
#include "StringCounter.h"
#include "TViewRel.h"
#include "TdlgBets.h"
#include "TdlgKeys.h"
#include "TdlgMSN.h"
#include "TdlgMain.h"
#include "TdlgPrizes.h"
#include "TdlgSearch.h"
#include "TdlgStatistics.h"
#include "Translations.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

using Answer = MessageBoxAnswer;

// Roles a person works with, as opposed to panes, labels and decorations.
bool interactive(QAccessible::Role role)
{
    // Roles that are absent here, such as labels, panes, cells, rows and menu items, count as not
    // interactive. A control is therefore judged only through the role its interface reports, not
    // through its widget class.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Link:
    case QAccessible::Slider:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// Every shown interactive control under `iface` without a name, described by
// its role and object name. Cells and items of grids and lists are their
// content, not controls of their own, so the walk stops at the grid.
void collectUnnamed(QAccessibleInterface *iface, QStringList &unnamed, int depth = 0)
{
    // The depth cap bounds the recursion. An invisible node ends its whole subtree, so controls on
    // hidden pages or collapsed panels are never reported.
    if (!iface || !iface->isValid() || depth > 40 || iface->state().invisible)
        return;
    const QAccessible::Role role = iface->role();
    // The name is trimmed first, so a name made only of blanks counts as missing.
    if (interactive(role) && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject *o = iface->object();
        // Each entry gives the class, the object name, the parent's object name and the role in
        // hex, so it can be matched against QAccessible::Role. An interface with no object prints
        // "?" and empty names.
        unnamed << QStringLiteral("%1 %2 in %3, role 0x%4")
                       .arg(o ? QLatin1String(o->metaObject()->className()) : QLatin1String("?"))
                       .arg(o ? o->objectName() : QString())
                       .arg(o && o->parent() ? o->parent()->objectName() : QString())
                       .arg(int(role), 0, 16);
    }
    // The grid itself has already been checked above; only its children are skipped.
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree)
        return;
    // Children come from the accessibility tree, not the widget tree, so controls that Qt exposes
    // only through their parent are still visited.
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed, depth + 1);
}

// Short wrapper around Qt's interface lookup, used by every check below.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every shown label whose text assistive technology cannot reach: a figure
// named after its caption alone, or a picture without a name.
QStringList hiddenValues(QWidget *root)
{
    // Only QLabel widgets are examined, found recursively under `root`.
    QStringList hidden;
    for (QLabel *l : root->findChildren<QLabel *>()) {
        // Hidden labels are skipped, because nobody meets them.
        if (!l->isVisible())
            continue;
        // The interface is used without a null check, so every visible label must have one.
        QAccessibleInterface *iface = accessible(l);
        const QString name = iface->text(QAccessible::Name);
        const QString value = iface->text(QAccessible::Value);
        // A label with text passes when its shown text, without mnemonic ampersands, is a
        // substring of name + space + value. For example, "&Prémios" passes when the name is
        // "Prémios". "12,50 €" passes when the name is "Valor" and the value is "12,50 €".
        if (!l->text().isEmpty()) {
            QString shown = l->text();
            // Only labels whose format allows rich text and whose text looks like markup are
            // skipped. A plain-text label that contains tags is still compared.
            if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(shown))
                continue; // rich text is read through its own text interface
            // The mnemonic marker is removed from both sides, so "&Guardar" and "Guardar" compare
            // equal.
            shown.remove(QLatin1Char('&'));
            QString heard = name + QLatin1Char(' ') + value;
            heard.remove(QLatin1Char('&'));
            if (!heard.contains(shown))
                hidden << QStringLiteral("label %1 \"%2\" reads \"%3\"")
                              .arg(l->objectName(), l->text(), name);
        } else if (!l->pixmap().isNull() && name.trimmed().isEmpty()) {
            hidden << QStringLiteral("picture %1 in %2 has no name")
                          .arg(l->objectName(), l->parentWidget()->objectName());
        }
    }
    return hidden;
}

// Every shown, enabled control that Tab never reaches.
QStringList outOfTabOrder(QWidget *root)
{
    // Collects controls that are shown, enabled and interactive by role, yet take no Tab focus
    // themselves and have no focus proxy.
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Indicators that take no click (the bets window's bet-type panel)
        // show a state; they are not controls.
        if (!w->isVisible() || !w->isEnabled() || qobject_cast<QScrollBar *>(w) ||
            w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        // Under a scroll area, as Readability::insideScrollArea reports for `w` and `root`, a
        // widget is kept only when its parent's parent is itself a scroll area, that is, when it
        // sits directly on a scroll area's viewport. Anything nested deeper is skipped.
        if (Readability::insideScrollArea(w, root) &&
            !qobject_cast<QAbstractScrollArea *>(w->parentWidget()->parentWidget()))
            continue; // cells and pieces of a grid or list
        // A widget with no interface, or with a role outside `interactive`, is not a control for
        // this check.
        QAccessibleInterface *iface = accessible(w);
        if (!iface || !interactive(iface->role()))
            continue;
        // A focus proxy counts as reachable, because focus set on the widget goes to its proxy.
        if (!(w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            out << Readability::describe(w) + QStringLiteral(" in ") +
                       (w->parentWidget() ? w->parentWidget()->objectName() : QString());
    }
    return out;
}

// Walks `root` with Tab alone from the control that has the focus: every
// control that takes Tab is met, and none keeps the focus past a few
// presses (a date field steps through its parts; a grid must not step
// through its cells).
QStringList tabWalk(QWidget *root)
{
    // The wanted set uses the same filters as outOfTabOrder, plus the widget must itself take Tab
    // focus.
    QList<QWidget *> wanted;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || qobject_cast<QScrollBar *>(w) ||
            w->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (Readability::insideScrollArea(w, root) &&
            !qobject_cast<QAbstractScrollArea *>(w->parentWidget()->parentWidget()))
            continue;
        QAccessibleInterface *iface = accessible(w);
        if (iface && interactive(iface->role()))
            wanted << w;
    }
    // With nothing to reach there is nothing to walk, and no problem is reported.
    if (wanted.isEmpty())
        return {};
    // Key events from QTest go to the active window's focus chain. Without activation,
    // focusWidget() can stay null and the walk would report a false exit.
    QApplication::setActiveWindow(root->window());
    // One Tab on the window gives the first control in the chain its focus when nothing has it
    // yet.
    if (!QApplication::focusWidget())
        QTest::keyClick(root->window(), Qt::Key_Tab);
    QWidget *first = QApplication::focusWidget();
    if (!first)
        return {QStringLiteral("nothing takes the focus")};
    QSet<QWidget *> met;
    QWidget *last = nullptr;
    int stay = 0;
    // The press budget is four per wanted control plus 40 spare. With 10 wanted controls that is
    // 80 presses, enough to go round the chain several times and still meet controls that take
    // several presses each.
    for (int step = 0; step < 4 * wanted.size() + 40; ++step) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return {QStringLiteral("Tab leaves the window")};
        met.insert(focus);
        // `stay` counts consecutive presses that leave the focus on the same widget. It reaches 9,
        // and the walk fails, once one widget has held the focus for ten observations in a row. A
        // date field with a few sections stays well below this.
        stay = focus == last ? stay + 1 : 0;
        if (stay > 8)
            return {QStringLiteral("Tab stays in ") + Readability::describe(focus)};
        last = focus;
        // The key goes to the focused widget, not to the window, so the widget's own Tab handling
        // (a grid or a date field) is exercised.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Tab enters a group of exclusive radio buttons at its chosen one; the
    // arrows move within it.
    auto groupMet = [&met](QWidget *w) {
        auto *radio = qobject_cast<QRadioButton *>(w);
        if (!radio || !radio->autoExclusive())
            return false;
        for (QRadioButton *other : radio->parentWidget()->findChildren<QRadioButton *>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (other->autoExclusive() && met.contains(other))
                return true;
        return false;
    };
    QStringList missed;
    // A wanted control is missed only if neither it, nor its focus proxy, nor its radio group was
    // met.
    for (QWidget *w : wanted)
        if (!met.contains(w) && !(w->focusProxy() && met.contains(w->focusProxy())) && !groupMet(w))
            missed << QStringLiteral("Tab never reaches ") + Readability::describe(w);
    return missed;
}

// Returns the first tool button for `action` across all toolbars, or nullptr when the action shows
// only in menus.
QToolButton *toolbarButton(QWidget *window, QAction *action)
{
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        if (auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            return b;
    return nullptr;
}

// One text a person sees in a window, by where it stands. Cells of grids
// and lists are data: the player's own names and numbers stand there too.
struct ShownText
{
    // Key used to pair the same text across two renderings of a window, so it must not depend on
    // the language.
    QString where;
    QString text;
    // Set for combo items and grid cells. noPortugueseLeft reports such a text only when it is one
    // of the translation sources, so stored names the player typed are never flagged.
    bool data = false;
};

// `o`'s place under `root`: its name, or its class and rank among its
// siblings of that class, from the root down.
QString placeOf(const QObject *o, const QObject *root)
{
    // The path is built from the object up to `root`. If `o` is not under `root`, the walk stops
    // at the top object instead.
    QStringList steps;
    for (; o && o != root; o = o->parent()) {
        QString step = o->objectName();
        // Objects with no name, or with a Qt-internal "qt_" name, are named by class and rank
        // instead. The rank counts earlier siblings with exactly the same meta-object, so
        // subclasses are not counted. For example, the third unnamed QLabel under a frame becomes
        // "QLabel#2".
        if (step.isEmpty() || step.startsWith(QLatin1String("qt_"))) {
            int rank = 0;
            if (const QObject *parent = o->parent())
                for (const QObject *sibling : parent->children()) {
                    if (sibling == o)
                        break;
                    if (sibling->metaObject() == o->metaObject())
                        ++rank;
                }
            step =
                QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className())).arg(rank);
        }
        // Prepending gives a path that reads from the root down, joined by '/'.
        steps.prepend(step);
    }
    return steps.join(QLatin1Char('/'));
}

QString plain(QString text)
{
    // Markup is turned into plain text first, so a translated rich label compares by its words,
    // not its tags.
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // A doubled ampersand stands for a literal '&'. It is parked as \x01 while single mnemonic
    // markers are removed, then put back. For example, "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Whitespace is collapsed, so line breaks or doubled spaces do not make two renderings differ.
    return text.simplified();
}

// Adds each shown menu entry, and recursively each submenu, under `where` extended by the action's
// index.
void menuTexts(const QMenu *menu, const QString &where, QVector<ShownText> &out)
{
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QAction *a = actions.at(i);
        if (a->isSeparator() || !a->isVisible())
            continue;
        // The index counts separators and hidden actions as well, so an entry keeps the same place
        // in both languages as long as the same actions exist.
        const QString place = where + QStringLiteral("/%1").arg(i);
        out.append({place, plain(a->text())});
        if (a->menu())
            menuTexts(a->menu(), place, out);
    }
}

// Every text shown in `root`: the window title, captions, titles, tabs,
// menus, choices and placeholders, column titles and cells, texts of
// charts.
QVector<ShownText> shownTexts(QWidget *root)
{
    // The window title is stored under the fixed place "title".
    QVector<ShownText> out;
    out.append({QStringLiteral("title"), plain(root->windowTitle())});
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // The root is prepended so its own caption or contents are read along with its children.
    widgets.prepend(root);
    for (QWidget *w : qAsConst(widgets)) {
        // isVisible() is false when any ancestor is hidden, so texts on hidden pages are left out.
        if (!w->isVisible())
            continue;
        const QString where = placeOf(w, root);
        // Every text goes through `plain`, so both renderings are normalized the same way before
        // they are compared.
        auto add = [&](const QString &part, const QString &text, bool data = false) {
            out.append({where + part, plain(text), data});
        };
        // The checks run in this order and only the first matching type is read. A widget deriving
        // from more than one of these classes is read only by the earliest check.
        if (auto *l = qobject_cast<QLabel *>(w)) {
            add(QString(), l->text());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            add(QString(), b->text());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            add(QString(), g->title());
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(QStringLiteral(":%1").arg(i), t->tabText(i));
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            // The placeholder is read even when it is empty; an empty text never matches the
            // two-letter rule that noPortugueseLeft applies.
            add(QStringLiteral(":placeholder"), c->placeholderText());
            for (int i = 0; i < c->count(); ++i) // stored names among them
                add(QStringLiteral(":%1").arg(i), c->itemText(i), true);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            add(QStringLiteral(":placeholder"), e->placeholderText());
        } else if (auto *m = qobject_cast<QMenuBar *>(w)) {
            // Each top-level menu title gets its own index, and its menu's entries are nested
            // under that same index.
            const QList<QAction *> actions = m->actions();
            for (int i = 0; i < actions.size(); ++i) {
                add(QStringLiteral(":%1").arg(i), actions.at(i)->text());
                if (actions.at(i)->menu())
                    menuTexts(actions.at(i)->menu(), where + QStringLiteral(":%1").arg(i), out);
            }
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *model = v->model();
            // The `continue` moves on to the next widget, skipping a view that has no model.
            if (!model)
                continue;
            auto *table = qobject_cast<QTableView *>(v);
            for (int c = 0; c < model->columnCount(); ++c) {
                // Hidden columns are skipped, because their headers and cells are not shown.
                if (table && table->isColumnHidden(c))
                    continue;
                add(QStringLiteral(":h%1").arg(c),
                    model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
                // Only the first 60 rows are read per column. Headers are not marked as data;
                // cells are.
                for (int r = 0; r < std::min(model->rowCount(), 60); ++r)
                    add(QStringLiteral(":%1,%2").arg(r).arg(c),
                        model->index(r, c).data(Qt::DisplayRole).toString(), true);
            }
        } else if (auto *chart = qobject_cast<QChartView *>(w)) {
            // Each chart gives its title, its axis titles and its series names, each indexed.
            add(QStringLiteral(":title"), chart->chart()->title());
            const QList<QAbstractAxis *> axes = chart->chart()->axes();
            for (int i = 0; i < axes.size(); ++i)
                add(QStringLiteral(":axis%1").arg(i), axes.at(i)->titleText());
            const QList<QAbstractSeries *> series = chart->chart()->series();
            for (int i = 0; i < series.size(); ++i)
                add(QStringLiteral(":series%1").arg(i), series.at(i)->name());
        } else if (auto *edit = qobject_cast<QTextEdit *>(w)) {
            // A text edit's whole content is one text at the widget's own place.
            add(QString(), edit->toPlainText());
        }
    }
    return out;
}

// The Portuguese texts the translation files translate.
QSet<QString> portugueseSources()
{
    // Reads the English translation file from the source tree. Each <source> text is normalized
    // with `plain`, so it matches the form produced by shownTexts.
    QSet<QString> sources;
    QFile file(QStringLiteral(SORTEIRA_SOURCE_DIR "/translations/sorteira_en.ts"));
    // A missing file gives an empty set, which noPortugueseLeft treats as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("source"))
            sources.insert(plain(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
    return sources;
}

// Whether `text` is a name, an address or made of words written alike in
// Portuguese and in some other language (each language's own name among
// them), which may stand unchanged.
bool sameInBoth(const QString &text)
{
    // Compared after lowercasing; the set holds words that read the same in Portuguese and in at
    // least one other language.
    static const QSet<QString> alike = {
        // names
        QStringLiteral("sorteira"),
        QStringLiteral("deutsch"),
        QStringLiteral("english"),
        QStringLiteral("español"),
        QStringLiteral("français"),
        QStringLiteral("italiano"),
        QStringLiteral("português"),
        QStringLiteral("em"),
        QStringLiteral("en"),
        QStringLiteral("in"),
        QStringLiteral("qrp"),
        QStringLiteral("pdf"),
        QStringLiteral("xls"),
        QStringLiteral("html"),
        QStringLiteral("txt"),
        QStringLiteral("zoom"),
        // Spanish
        QStringLiteral("actualizar"),
        QStringLiteral("resultados"),
        QStringLiteral("ver"),
        QStringLiteral("idioma"),
        QStringLiteral("anterior"),
        QStringLiteral("números"),
        QStringLiteral("número"),
        QStringLiteral("como"),
        QStringLiteral("guardar"),
        QStringLiteral("cancelar"),
        QStringLiteral("imprimir"),
        QStringLiteral("abrir"),
        QStringLiteral("página"),
        QStringLiteral("última"),
        QStringLiteral("de"),
        QStringLiteral("miniaturas"),
        QStringLiteral("altura"),
        QStringLiteral("semana"),
        QStringLiteral("semanas"),
        QStringLiteral("gastos"),
        QStringLiteral("meses"),
        QStringLiteral("seleccionar"),
        // French and Spanish
        QStringLiteral("simples"),
        // Italian
        QStringLiteral("data"),
        QStringLiteral("nome"),
    };
    // Any text containing "://" counts as an address and may stay as it is.
    if (text.contains(QLatin1String("://")))
        return true;
    // Splitting on runs of non-letters drops digits and punctuation. "PDF (12)" yields only "pdf",
    // which is in the set. A text with no letters yields no words and passes.
    const QStringList words =
        text.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
    for (const QString &word : words)
        if (!alike.contains(word))
            return false;
    return true;
}

} // namespace

// Accessibility tests on real windows over a fresh fixture per test; they need a full QApplication
// with widgets and the accessibility framework.
class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The Portuguese locale is set as the default so that the expected strings and formatting
        // in the tests below hold.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        QVERIFY(m_component.load());
        // A tool button whose interface exists before any window names its
        // controls, as with a screen reader running while the program starts.
        m_early = std::make_unique<QToolButton>();
        m_early->setText(QStringLiteral("Cedo"));
        QVERIFY(accessible(m_early.get()));
    }
    void cleanupTestCase() { m_early.reset(); }
    // Every test starts from a new fixture, so slips and edits made by one test never reach the
    // next.
    void init()
    {
        m_f = std::make_unique<DrawsFixture>();
        // The tests rely on the draws window starting on the newest, open draw. Its next-record
        // command then brings up this closed draw with its key.
        m_f->addDraw("10/2026", QDate(2026, 2, 3), {1, 2, 3, 4, 5}, {1, 2}); // closed
        m_f->addDraw("11/2026", QDate(2026, 2, 6));                          // open, newest
    }
    // Dropped before the next test builds its own fixture.
    void cleanup() { m_f.reset(); }

    void everyControlHasAName_data();
    void everyControlHasAName();
    void pickButtonsExposeTheirMark();
    void pressingReturnsBeforeTheQuestion_data();
    void pressingReturnsBeforeTheQuestion();
    void buttonsMadeBeforeTheFirstWindowPressLater();
    void namesFollowTheText();
    void gridsNameTheirColumns();
    void everyWindowInEveryLanguage_data();
    void everyWindowInEveryLanguage();
    void noPortugueseLeft_data();
    void noPortugueseLeft();
    void previewCommandsHaveKeys();
    void keyboardReachesMenuAndNumbers();

private:
    // A window shown for a check, with what holds it.
    struct ShownWindow
    {
        QWidget area; // the main window's display area, for working windows
        // Holds windows shown on their own. When this is set, the area is left unused.
        std::unique_ptr<QWidget> own;
        // The window under test, whether it is hosted in the area or owned.
        QWidget *window = nullptr;
        // The widget whose whole tree the checks walk.
        QWidget *root() { return own ? own.get() : &area; }
    };
    std::unique_ptr<ShownWindow> showWindow(const QString &window, int language);

    // Recreated by init for each test.
    std::unique_ptr<DrawsFixture> m_f;
    std::unique_ptr<QToolButton> m_early;
    // Must load in initTestCase; the draws window is built with it.
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
    // Loaded by the tests that show the statistics window, which is built with it.
    StringCounter m_counter{QStringLiteral(SORTEIRA_BIN_DIR "/Brenvik")};
};

// One row per window checked for names.
void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    for (const char *w : {"main", "draws", "search", "bets", "first draw"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("main")) {
        // The main window is given paths whose settings file is written beforehand with TipDay=0.
        const ProgramPaths paths = ProgramPaths::forFolder(m_f->dir.path());
        QDir().mkpath(paths.workFolder);
        QFile settings(paths.setsDat);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nTipDay=0\n");
        settings.close();
        w = std::make_unique<TdlgMain>(*m_f->dm, paths);
    } else if (window == QLatin1String("draws")) {
        w = std::make_unique<TdlgKeys>(*m_f->dm, m_component);
    } else if (window == QLatin1String("search")) {
        w = std::make_unique<TdlgSearch>(*m_f->dm, nullptr);
    } else if (window == QLatin1String("bets")) {
        w = std::make_unique<TdlgBets>(*m_f->dm);
    } else {
        w = std::make_unique<FirstDrawDialog>(QDate(2026, 1, 14));
    }
    // The window must be shown, because collectUnnamed skips invisible nodes.
    w->show();
    QStringList unnamed;
    collectUnnamed(accessible(w.get()), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccessibility::pickButtonsExposeTheirMark()
{
    // The draws window starts on the open draw.
    TdlgKeys keys(*m_f->dm, m_component);
    keys.show();
    // The actions are refreshed first. QAction::trigger does nothing while an action is disabled,
    // so navigation needs them up to date.
    keys.updateActions();
    keys.ActNextRecord->trigger(); // the closed draw: 1 2 3 4 5, stars 1 2
    // 3 is one of the closed draw's numbers; 30 is not, and star 2 is one of its stars.
    QAccessibleInterface *marked = accessible(keys.numberButton(3));
    QCOMPARE(marked->text(QAccessible::Name), QStringLiteral("Número 3"));
    QCOMPARE(marked->role(), QAccessible::CheckBox);
    QVERIFY(marked->state().checkable);
    QVERIFY(marked->state().checked);
    QVERIFY(!accessible(keys.numberButton(30))->state().checked);
    QVERIFY(accessible(keys.starButton(2))->state().checked);

    // Toggling through the interface runs the window's own click: the number
    // joins the key and the button reads as marked.
    keys.updateActions();
    keys.ActPriorRecord->trigger(); // the open draw
    QAccessibleInterface *free = accessible(keys.numberButton(30));
    QVERIFY(!free->state().checked);
    // The toggle goes through the accessibility action interface, as a screen reader would, not
    // through a mouse click.
    free->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // QTRY_VERIFY allows the toggle to take effect only once the event loop has run.
    QTRY_VERIFY(keys.numberButton(30)->isMarked());
    QVERIFY(free->state().checked);
    QCOMPARE(keys.NumbersKey, QStringList({"30"}));
    // A click the window refuses leaves the button as it was.
    TdlgSearch search(*m_f->dm, nullptr);
    for (int n : {1, 2, 3, 4, 5})
        search.numberButton(n)->click();
    search.numberButton(6)->click();
    QVERIFY(!search.numberButton(6)->isChecked());
    QVERIFY(!accessible(search.numberButton(6))->state().checked);
    keys.updateActions();
    // Leaves the draws window through its cancel command, with the actions refreshed first so that
    // command can run.
    keys.ActCancelKey->trigger();
}

// Each row gives the command to press, the answer to give and the question text expected. The
// texts name the open draw, the next draw's key, and the slip name built from the open draw.
void TestAccessibility::pressingReturnsBeforeTheQuestion_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("delete draw") << "draws"
                                 << "ActDeleteKey"
                                 << "Não"
                                 << "Quer eliminar 11/2026?";
    QTest::newRow("new draw") << "draws"
                              << "ActNewKey"
                              << "Não"
                              << "Registar o concurso 12/2026?";
    QTest::newRow("new slip") << "bets"
                              << "ActNewBol"
                              << "Ok"
                              << "O boletim vai ter o nome: Boletim 1 (11/2026).";
}

void TestAccessibility::pressingReturnsBeforeTheQuestion()
{
    QFETCH(QString, window);
    QFETCH(QString, action);
    QFETCH(QString, answer);
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("draws"))
        w = std::make_unique<TdlgKeys>(*m_f->dm, m_component);
    else
        w = std::make_unique<TdlgBets>(*m_f->dm);
    w->show();
    // Only one of these casts succeeds. Both refresh the actions so the command is enabled before
    // the check below.
    if (auto *keys = qobject_cast<TdlgKeys *>(w.get()))
        keys->updateActions();
    if (auto *bets = qobject_cast<TdlgBets *>(w.get()))
        bets->updateActions();
    auto *command = w->findChild<QAction *>(action);
    QVERIFY(command && command->isEnabled());
    // The command must also have a tool button, because that is the control pressed through
    // accessibility.
    QToolButton *button = toolbarButton(w.get(), command);
    QVERIFY(button);
    QAccessibleInterface *iface = accessible(button);
    // Named by its caption; its hint adds the keys.
    QCOMPARE(iface->text(QAccessible::Name), command->text());
    // The hint must read as the caption, a space, and the keys in brackets. For a caption
    // "Eliminar" with the key Del, that is "Eliminar (Del)".
    QVERIFY2(command->toolTip().startsWith(command->text() + QStringLiteral(" (")) &&
                 command->toolTip().endsWith(
                     command->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')')),
             qPrintable(command->toolTip()));
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    // The box is given the answer to click. The test then reads how many questions appeared and
    // the text of the question.
    Answer box;
    box.with(answer);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The request has returned and nothing was asked yet; the question comes
    // from the event loop.
    QCOMPARE(box.shown, 0);
    QVERIFY(!QApplication::activeModalWidget());
    // The question must then appear exactly once, once the event loop runs.
    QTRY_COMPARE(box.shown, 1);
    // QTEST compares against the row's "text" column.
    QTEST(box.text, "text");
}

void TestAccessibility::buttonsMadeBeforeTheFirstWindowPressLater()
{
    // The draws window is built only so that, by then, a window exists that names its controls.
    TdlgKeys keys(*m_f->dm, m_component); // names its controls
    int clicks = 0;
    connect(m_early.get(), &QToolButton::clicked, this, [&clicks] { ++clicks; });
    QAccessibleInterface *iface = accessible(m_early.get());
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Cedo"));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // As with the toolbar commands, the press is queued: no click yet, then exactly one after the
    // event loop runs.
    QCOMPARE(clicks, 0);
    QTRY_COMPARE(clicks, 1);
}

void TestAccessibility::namesFollowTheText()
{
    // The first-draw dialog's key follows the ordinal typed.
    FirstDrawDialog dialog(QDate(2026, 1, 14));
    dialog.show();
    auto *ordinal = dialog.findChild<QSpinBox *>(QStringLiteral("Ordinal"));
    // The ordinal is set to 9, and a label showing "9/" plus the year must then exist.
    ordinal->setValue(9);
    QLabel *key = nullptr;
    for (QLabel *l : dialog.findChildren<QLabel *>())
        if (l->text() == QLatin1String("9/2026"))
            key = l;
    QVERIFY(key);
    QCOMPARE(accessible(key)->text(QAccessible::Name), QStringLiteral("9/2026"));

    // The draws window's bets caption names the draw shown; the link reads as
    // its address.
    m_f->dm->TblDrawsEuro->locate("Chave", {"10/2026"});
    m_f->addSlip("Boletim 1 (10/2026)", 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    TdlgKeys keys(*m_f->dm, m_component);
    keys.show();
    keys.updateActions();
    // On the closed draw, the bets caption names that draw. The link's name is its address, ending
    // with the draw's date written day-month-year.
    keys.ActNextRecord->trigger();
    QCOMPARE(accessible(keys.betsCaption())->text(QAccessible::Name),
             QStringLiteral("Apostas do concurso n. 10/2026"));
    const QString link = accessible(keys.resultsLink())->text(QAccessible::Name);
    QVERIFY2(link.startsWith(QStringLiteral("http")) && link.endsWith(QStringLiteral("03-02-2026")),
             qPrintable(link));
    // Going back to the open draw must update the link's address to that draw's date.
    keys.updateActions();
    keys.ActPriorRecord->trigger();
    QVERIFY(accessible(keys.resultsLink())
                ->text(QAccessible::Name)
                .endsWith(QStringLiteral("06-02-2026")));
}

void TestAccessibility::gridsNameTheirColumns()
{
    TdlgKeys keys(*m_f->dm, m_component);
    keys.show();
    QAccessibleInterface *results = accessible(keys.resultsGrid());
    // Column descriptions come through the table interface, read by column index.
    QCOMPARE(results->text(QAccessible::Name), QStringLiteral("Resultados oficiais do sorteio"));
    QCOMPARE(results->tableInterface()->columnDescription(0), QStringLiteral("Prémios"));
    QCOMPARE(results->tableInterface()->columnDescription(3), QStringLiteral("Valor"));
    QCOMPARE(accessible(keys.betsGrid())->text(QAccessible::Name), QStringLiteral("Apostas"));

    // The search grid is named and titled in capitals, as its column headers are.
    TdlgSearch search(*m_f->dm, nullptr);
    search.show();
    QAccessibleInterface *grid = accessible(search.grid());
    QCOMPARE(grid->text(QAccessible::Name),
             QStringLiteral("Lista de prémios encontrados nos sorteios"));
    QCOMPARE(grid->tableInterface()->columnDescription(0), QStringLiteral("NÚMERO"));
    QCOMPARE(grid->tableInterface()->columnDescription(5), QStringLiteral("VALOR"));
}

void TestAccessibility::everyWindowInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("window");
    // 6 languages times 9 windows gives 54 rows, named like "main in 1".
    for (int language = 1; language <= 6; ++language)
        for (const char *w : {"main", "draws", "search", "bets", "first draw", "statistics",
                              "prizes", "preview", "notice"})
            QTest::addRow("%s in %d", w, language) << language << QString::fromLatin1(w);
}

// Each window, in each language and on the program's dark style, as a
// keyboard or screen-reader user meets it: every control named and reached
// by Tab, every figure in the accessibility tree, every text whole and
// standing out from its surface.
void TestAccessibility::everyWindowInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, window);
    // The style is applied again for each row, because each row ends by clearing the style sheet.
    QVERIFY(Readability::applyProgramStyle());
    QVERIFY(m_counter.load());
    // The open draw gets a slip so the bets window has rows to show.
    m_f->addSlip("Boletim 1 (11/2026)", 0, {{{3, 17, 21, 34, 45}, {1, 2}}});
    std::unique_ptr<ShownWindow> shown = showWindow(window, language);
    QVERIFY(shown);
    QWidget *root = shown->root();
    QWidget *w = shown->window;
    // Screenshots are saved only when SORTEIRA_SHOT_DIR is set.
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        root->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") +
                          QStringLiteral("/a11y-%1-%2.png").arg(window).arg(language));

    // Problems are gathered rather than failing at the first, so one run lists everything wrong
    // with the window.
    QStringList faults;
    QStringList unnamed;
    collectUnnamed(accessible(root), unnamed);
    for (const QString &u : unnamed)
        faults << QStringLiteral("unnamed: ") + u;
    for (const QString &h : hiddenValues(root))
        faults << QStringLiteral("hidden: ") + h;
    for (const QString &t : outOfTabOrder(root))
        faults << QStringLiteral("no Tab: ") + t;
    // The walk moves the focus. The clipping check runs afterwards on purpose, seeing the window
    // with the focus wherever the walk left it.
    faults << tabWalk(root);
    // Texts whole, with the focus wherever the walk left it.
    for (const QString &c : Readability::clippedTexts(root))
        faults << QStringLiteral("cut: ") + c;
    // A hosted window must fit inside the fixed area. If it is larger, the centring layout lets it
    // spill over the area's edges.
    if (w != root && !QRect(QPoint(0, 0), root->size()).contains(w->geometry()))
        faults << QStringLiteral("cut: the window is larger than the display area");
    for (const QString &c : Readability::lowContrastLabels(root))
        faults << QStringLiteral("contrast: ") + c;
    // Language 1 and an empty style sheet are put back before the check. QVERIFY2 returns from the
    // test on failure, so restoring afterwards would leave them for the next row.
    Translations::apply(1);
    m_f->dm->siLangDispatcher->setActiveLanguage(1);
    qApp->setStyleSheet(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestAccessibility::noPortugueseLeft_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("window");
    // Language 1, Portuguese, is the reference, so the rows start at 2: 5 languages times 9
    // windows.
    for (int language = 2; language <= 6; ++language)
        for (const char *w : {"main", "draws", "search", "bets", "first draw", "statistics",
                              "prizes", "preview", "notice"})
            QTest::addRow("%s in %d", w, language) << language << QString::fromLatin1(w);
}

// Each window in each language but Portuguese: no text stays as it reads in
// Portuguese (but for names, numbers and the words both languages write
// alike), and none is cut.
void TestAccessibility::noPortugueseLeft()
{
    QFETCH(int, language);
    QFETCH(QString, window);
    QVERIFY(Readability::applyProgramStyle());
    QVERIFY(m_counter.load());
    // The static set is read once for the whole run; an empty set means the translation file was
    // not found.
    static const QSet<QString> sources = portugueseSources();
    QVERIFY(!sources.isEmpty());
    m_f->addSlip("Boletim 1 (11/2026)", 0, {{{3, 17, 21, 34, 45}, {1, 2}}});
    QHash<QString, QString> portuguese;
    {
        std::unique_ptr<ShownWindow> shown = showWindow(window, 1);
        QVERIFY(shown);
        for (const ShownText &t : shownTexts(shown->root()))
            portuguese.insert(t.where, t.text);
    }
    std::unique_ptr<ShownWindow> shown = showWindow(window, language);
    QVERIFY(shown);
    QStringList faults;
    for (const ShownText &t : shownTexts(shown->root())) {
        // A text is reported only if the same place held the same text in Portuguese, it has two
        // letters in a row, it is not in sameInBoth, and, when it is data, it is a translation
        // source. For example, an unchanged slip name in a grid cell is data but not a source, so
        // it passes.
        const auto before = portuguese.constFind(t.where);
        if (before == portuguese.constEnd() || *before != t.text ||
            !t.text.contains(QRegularExpression(QStringLiteral("\\p{L}{2}"))) ||
            sameInBoth(t.text) || (t.data && !sources.contains(t.text)))
            continue;
        faults << QStringLiteral("Portuguese: %1 \"%2\"").arg(t.where, t.text);
    }
    for (const QString &c : Readability::clippedTexts(shown->root()))
        faults << QStringLiteral("cut: ") + c;
    // The window is destroyed before the language is put back, so it does not rewrite itself a
    // second time.
    shown.reset();
    Translations::apply(1);
    m_f->dm->siLangDispatcher->setActiveLanguage(1);
    qApp->setStyleSheet(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Shows `window` in `language` as the program shows it: the stored labels
// in that language, as a switch rewrites them, working windows in the main
// window's display area, the draws window on its closed draw and the search
// window with the hits of that draw's key.
std::unique_ptr<TestAccessibility::ShownWindow> TestAccessibility::showWindow(const QString &window,
                                                                              int language)
{
    auto shown = std::make_unique<ShownWindow>();
    // The prize and hits labels of every tier are taken in the current language, before the
    // switch, so the stored rows can be found by their old text.
    QStringList before[2];
    // The comma operator appends to both lists in one statement.
    for (int k = 1; k <= rules::TierCount; ++k)
        before[0] << rules::PrizeLabel(k), before[1] << rules::HitsLabel(k);
    Translations::apply(language);
    // Stored rows whose prize label equals tier k's old label get that tier's labels in the new
    // language. This only works because the old labels were taken before Translations::apply.
    for (int k = 1; k <= rules::TierCount; ++k)
        m_f->dm->ConnectionKeys.run(
            QStringLiteral("update ResultsEuro set Premios = ?, Acertos = ? where Premios = ?"),
            {rules::PrizeLabel(k), rules::HitsLabel(k), before[0].at(k - 1)});
    m_f->dm->siLangDispatcher->setActiveLanguage(language);

    QWidget &area = shown->area;
    // Working windows are tested at this display-area size.
    area.setFixedSize(774, 686);
    // No margins and centred alignment make a hosted window keep its own size, so one larger than
    // the area shows up in the geometry check.
    auto *hold = new QHBoxLayout(&area);
    hold->setContentsMargins(0, 0, 0, 0);
    auto hosted = [&](QWidget *made) {
        hold->addWidget(made, 0, Qt::AlignCenter);
        shown->window = made;
        area.show();
    };
    std::unique_ptr<QWidget> &own = shown->own;
    if (window == QLatin1String("main")) {
        const ProgramPaths paths = ProgramPaths::forFolder(m_f->dir.path());
        QDir().mkpath(paths.workFolder);
        QFile settings(paths.setsDat);
        // A null result makes the calling test fail at QVERIFY(shown).
        if (!settings.open(QIODevice::WriteOnly))
            return nullptr;
        // Unlike everyControlHasAName, the settings also carry the language, so the main window
        // opens in it.
        settings.write(QStringLiteral("[General]\nTipDay=0\nLang=%1\n").arg(language).toUtf8());
        settings.close();
        own = std::make_unique<TdlgMain>(*m_f->dm, paths);
    } else if (window == QLatin1String("draws")) {
        hosted(new TdlgKeys(*m_f->dm, m_component, &area));
    } else if (window == QLatin1String("search")) {
        own = std::make_unique<TdlgSearch>(*m_f->dm, nullptr);
    } else if (window == QLatin1String("bets")) {
        hosted(new TdlgBets(*m_f->dm, &area));
    } else if (window == QLatin1String("first draw")) {
        own = std::make_unique<FirstDrawDialog>(QDate(2026, 1, 14));
    } else if (window == QLatin1String("statistics")) {
        hosted(new TdlgStatistics(*m_f->dm, m_counter, &area));
    } else if (window == QLatin1String("prizes")) {
        hosted(new TdlgPrizes(*m_f->dm, &area));
    } else if (window == QLatin1String("preview")) {
        // The preview shows the report prepared for the closed draw with the default locale.
        own = std::make_unique<TViewRel>(
            TPrintKeys(m_f->dm->ConnectionKeys, QLocale()).prepare(QStringLiteral("10/2026")));
    } else {
        // Any unmatched name, "notice" in the data rows, shows this window.
        own = std::make_unique<TdlgMSN>();
    }
    if (own) {
        shown->window = own.get();
        own->show();
    }
    // Checks on a window that is not yet exposed would see no geometry or visibility, so the row
    // fails instead.
    if (!QTest::qWaitForWindowExposed(shown->root()))
        return nullptr;
    if (auto *keys = qobject_cast<TdlgKeys *>(shown->window)) {
        keys->updateActions();
        // Refreshes and moves to the closed draw, as in the other tests.
        keys->ActNextRecord->trigger(); // the closed draw, with its prizes
    }
    if (auto *search = qobject_cast<TdlgSearch *>(shown->window)) {
        // The closed draw's key: the grid lists its hits under its titles.
        wait_notice_testing::holdMs = 0;
        wait_notice_testing::stepPauseMs = 0;
        // The closed draw's key is entered into the search window by clicking, as a user would.
        for (int n : {1, 2, 3, 4, 5})
            search->numberButton(n)->click();
        for (int s : {1, 2})
            search->starButton(s)->click();
        search->updateActions();
        search->ActionSearch->trigger();
        // More than one row must appear within QTest's default wait; otherwise the window is not
        // returned.
        if (!QTest::qWaitFor([search] { return search->grid()->model()->rowCount() > 1; }))
            return nullptr;
    }
    // Pending events are handled so layouts and deferred updates settle before any check runs.
    QCoreApplication::processEvents();
    return shown;
}

// Every command of the preview's toolbar has keys, shown in its hint; the
// keys save the report file without the mouse.
void TestAccessibility::previewCommandsHaveKeys()
{
    TViewRel preview(
        TPrintKeys(m_f->dm->ConnectionKeys, QLocale()).prepare(QStringLiteral("10/2026")));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const auto bars = preview.findChildren<QToolBar *>();
    QVERIFY(!bars.isEmpty());
    // Only the first toolbar is checked. Separators, commands without text and actions with no
    // widget on that bar are skipped.
    for (QAction *a : bars.first()->actions()) {
        if (a->isSeparator() || a->text().isEmpty() || !bars.first()->widgetForAction(a))
            continue;
        // NativeText is the form shown in hints, so the hint must end with exactly this text in
        // brackets.
        const QString keys = a->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(!keys.isEmpty(), qPrintable(a->objectName()));
        QVERIFY2(a->toolTip().endsWith(QStringLiteral("(") + keys + QStringLiteral(")")),
                 qPrintable(a->toolTip()));
        // Each toolbar button must take Tab, so the commands are reachable without the mouse.
        QVERIFY(bars.first()->widgetForAction(a)->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(preview.ActionPrint->shortcut(), QKeySequence(QKeySequence::Print));

    const QString file = m_f->dir.filePath(QStringLiteral("keys.qrp"));
    int asked = 0;
    // The static file asker is swapped for one that counts its calls and answers with a fixed path
    // in the fixture folder.
    const auto previous = TViewRel::saveFileAsker;
    TViewRel::saveFileAsker = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++asked;
        return file;
    };
    preview.activateWindow();
    QTest::keyClick(&preview, Qt::Key_S, Qt::ControlModifier);
    // The asker is put back before the checks, so a failing comparison cannot leave the stub in
    // place for other tests.
    TViewRel::saveFileAsker = previous;
    QCOMPARE(asked, 1);
    // The key must both ask once and actually write the file.
    QVERIFY(QFile::exists(file));
}

// F10 opens the main window's menu; a number of the statistics is chosen
// with the space bar as with a click.
void TestAccessibility::keyboardReachesMenuAndNumbers()
{
    const ProgramPaths paths = ProgramPaths::forFolder(m_f->dir.path());
    QDir().mkpath(paths.workFolder);
    QFile settings(paths.setsDat);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nTipDay=0\n");
    settings.close();
    {
        // The main window lives only in this block, so it is gone before the statistics window
        // opens.
        TdlgMain main(*m_f->dm, paths);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        QTest::keyClick(&main, Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // The popup is closed before the main window is destroyed at the end of the block.
        QApplication::activePopupWidget()->close();
    }

    QVERIFY(m_counter.load());
    TdlgStatistics stats(*m_f->dm, m_counter);
    stats.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stats));
    // The buttons are indexed from zero, so index 6 is number 7.
    QPushButton *seven = stats.keysPage().buttons.at(6);
    QVERIFY(seven->focusPolicy() & Qt::TabFocus);
    stats.pages()->setCurrentIndex(1);
    // The focus is given with TabFocusReason, as if reached by Tab, before the space key acts on
    // the button.
    seven->setFocus(Qt::TabFocusReason);
    QTest::keyClick(seven, Qt::Key_Space);
    // The space bar must select the number just as a click would, shown by the indicator and by
    // the number command becoming enabled.
    QCOMPARE(stats.keysPage().indicator->text(), QStringLiteral("7"));
    stats.updateActions();
    QVERIFY(stats.ActionKeyNumber->isEnabled());
    // The button is back in its place, as after a click.
    QCOMPARE(seven->geometry(), QRect(25 + 24, 36 + 24, 19, 19));
}

// QTEST_MAIN makes a full QApplication, which the widgets and the accessibility framework need.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
