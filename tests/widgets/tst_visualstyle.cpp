/*
 * Checks the program's style sheet for readable contrast and for file-dialog buttons that still
 * show their pictures. Two helpers read the sheet as plain text: one finds the declarations of a
 * rule, and the other takes the six-digit hex colours of one property from them. The tests compare
 * those colours, or pixels grabbed from shown widgets, with Readability::contrast against 4.5 to
 * 1. The data function gives one row per widget state, naming the rule and property of the text
 * and those of the surface under it. Tests that set the application style sheet rely on cleanup to
 * clear it after each test function.
 */
#include "DateField.h"
#include "ReadabilityCheck.h"
#include "VisualStyle.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

// The declarations of the rule whose selector list holds `selector`, read
// from the style sheet's text; the last such rule wins, as in the sheet.
QString declarations(const QString &sheet, const QString &selector)
{
    // Stays empty when no rule lists the selector, so colours() then finds no property and returns
    // an empty list.
    QString found;
    QString text = sheet;
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // No nesting is understood: a block ends at its first closing brace. Whitespace between rules
    // falls into the next selector list, and simplified() trims it away.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (auto it = rule.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // "QWidget, QDialog" splits into "QWidget" and " QDialog"; the comparison below ignores
        // the extra whitespace.
        const QStringList selectors = m.captured(1).split(QLatin1Char(','));
        for (const QString &s : selectors)
            if (s.simplified() == selector)
                found = m.captured(2);
    }
    return found;
}

// The colours a property of a rule paints with: one colour, or every stop
// of a gradient.
QList<QColor> colours(const QString &sheet, const QString &selector, const QString &property)
{
    const QString block = declarations(sheet, selector);
    // The property must open the block or follow ';' or whitespace, so "color" is not found inside
    // "background-color" or "selection-color". Its value runs to the next ';' or to the end of the
    // block.
    const QRegularExpression value(QStringLiteral("(?:^|[;\\s])") +
                                   QRegularExpression::escape(property) +
                                   QStringLiteral("\\s*:\\s*([^;]+)"));
    // Only the first declaration of the property in the block is read.
    const QRegularExpressionMatch m = value.match(block);
    QList<QColor> list;
    if (!m.hasMatch())
        return list;
    // Only six-digit hex colours are taken. A gradient written with "stop:0 #ffffff, stop:1
    // #e0e0e0" gives two colours, but a named or rgb() colour gives none, so the test's size
    // checks fail on it.
    static const QRegularExpression hex(QStringLiteral("#[0-9A-Fa-f]{6}"));
    for (auto it = hex.globalMatch(m.captured(1)); it.hasNext();)
        list << QColor(it.next().captured(0));
    return list;
}

} // namespace

class TestVisualStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function, so a sheet set by one test does not change how the next one
    // paints.
    void cleanup() { qApp->setStyleSheet(QString()); }
    void textStandsOutInEveryState_data();
    void textStandsOutInEveryState();
    void placeholderStandsOut();
    void calendarWeekendsStandOut();
    void fileDialogButtonsShowTheirPictures();
};

void TestVisualStyle::textStandsOutInEveryState_data()
{
    QTest::addColumn<QString>("textRule");
    QTest::addColumn<QString>("textProperty");
    QTest::addColumn<QString>("surfaceRule");
    QTest::addColumn<QString>("surfaceProperty");
    // Columns are the row name, the text rule, the text property, the surface rule and the surface
    // property. State rows pair the text colour of a base rule with the background of a state
    // rule, so hover, pressed and selected backgrounds are each checked against the text that lies
    // on them.
    const char *const rows[][5] = {
        {"window", "QWidget", "color", "QWidget", "background-color"},
        {"selected text", "QWidget", "selection-color", "QWidget", "selection-background-color"},
        {"selected row", "QTableView", "selection-color", "QTableView",
         "selection-background-color"},
        {"field", "QLineEdit", "color", "QLineEdit", "background-color"},
        {"tab", "QTabBar::tab", "color", "QTabBar::tab", "background"},
        {"selected tab", "QTabBar::tab:selected", "color", "QTabBar::tab:selected", "background"},
        {"menu bar", "QMenuBar", "color", "QMenuBar", "background-color"},
        {"open menu title", "QMenuBar", "color", "QMenuBar::item:selected", "background-color"},
        {"menu item", "QWidget", "color", "QMenu", "background-color"},
        {"chosen menu item", "QWidget", "color", "QMenu::item:selected", "background-color"},
        {"button", "QPushButton", "color", "QPushButton", "background"},
        {"button under the pointer", "QPushButton", "color", "QPushButton:hover", "background"},
        {"button pressed", "QPushButton", "color", "QPushButton:pressed", "background"},
        {"navigation heading", "QToolButton[navigationHeader=\"true\"]", "color",
         "QToolButton[navigationHeader=\"true\"]", "background"},
        {"navigation item", "QWidget[objectName^=\"NavigationBody_\"] QToolButton", "color",
         "QWidget[objectName^=\"NavigationBody_\"]", "background-color"},
        {"navigation item under the pointer",
         "QWidget[objectName^=\"NavigationBody_\"] QToolButton:hover", "color",
         "QWidget[objectName^=\"NavigationBody_\"]", "background-color"},
        {"column title", "QHeaderView::section", "color", "QHeaderView::section",
         "background-color"},
        {"hint", "QToolTip", "color", "QToolTip", "background-color"},
        {"group title", "QGroupBox::title", "color", "QWidget", "background-color"},
    };
    // Each row is named by its first column, which QTest shows when it fails.
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2])
                            << QString::fromUtf8(r[3]) << QString::fromUtf8(r[4]);
}

// Every text colour of the style sheet against every colour its surface
// paints with (each stop of a gradient): WCAG AA, 4.5 to 1.
void TestVisualStyle::textStandsOutInEveryState()
{
    QFETCH(QString, textRule);
    QFETCH(QString, textProperty);
    QFETCH(QString, surfaceRule);
    QFETCH(QString, surfaceProperty);
    const QString sheet = VisualStyle::styleSheet();
    // With an empty sheet every colour list would be empty and the failures below would say less.
    QVERIFY(!sheet.isEmpty());
    const QList<QColor> text = colours(sheet, textRule, textProperty);
    const QList<QColor> surface = colours(sheet, surfaceRule, surfaceProperty);
    // Exactly one text colour is required; a missing colour or a gradient as text fails here
    // instead of being measured.
    QCOMPARE(text.size(), 1);
    QVERIFY(!surface.isEmpty());
    // Every stop is checked, so text stays readable across the whole gradient and not only at its
    // ends.
    for (const QColor &s : surface) {
        const double ratio = Readability::contrast(text.first(), s);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                              .arg(text.first().name(), s.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

// "[seleccione o ano]" in an empty year selector, as the program's look
// paints it, before and after the style sheet polishes the selector again.
void TestVisualStyle::placeholderStandsOut()
{
    // Set for the whole application so that the box below is polished by it.
    qApp->setStyleSheet(VisualStyle::styleSheet());
    QComboBox box;
    // Hooked onto the box before its placeholder and items are set and before it is shown.
    VisualStyle::keepPlaceholderReadable(&box);
    box.setPlaceholderText(QStringLiteral("[seleccione o ano]"));
    box.addItems({QStringLiteral("2024"), QStringLiteral("2025")});
    // With no current item the box paints its placeholder text.
    box.setCurrentIndex(-1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // value(0) gives an invalid QColor when the sheet has no such colour.
    const QColor surface = colours(VisualStyle::styleSheet(), QStringLiteral("QComboBox"),
                                   QStringLiteral("background-color"))
                               .value(0);
    // The darkest pixel of the text, left of the arrow: the placeholder's
    // colour where a stroke covers whole pixels.
    const QImage image = box.grab().toImage();
    // Starting from the surface, only pixels darker than it replace the colour. When no pixel is
    // darker, placeholder equals surface, the ratio is 1 to 1 and the check fails.
    QColor placeholder = surface;
    // A margin of 3 pixels at the top and bottom and 4 on the left keeps the frame out, and the
    // right third keeps the arrow out; a box 120 pixels wide is scanned from x 4 to 79.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 4; x < image.width() * 2 / 3; ++x)
            if (image.pixelColor(x, y).lightness() < placeholder.lightness())
                placeholder = image.pixelColor(x, y);
    const double ratio = Readability::contrast(placeholder, surface);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(placeholder.name(), surface.name())
                                          .arg(ratio, 0, 'f', 2)));
    // The sheet set anew polishes every widget again.
    qApp->setStyleSheet(VisualStyle::styleSheet() + QStringLiteral(" "));
    // A pixel-for-pixel match shows that the placeholder's colour survives a repolish.
    QCOMPARE(box.grab().toImage(), image);
}

// Saturdays and Sundays of a drop-down calendar, on its light days.
void TestVisualStyle::calendarWeekendsStandOut()
{
    QDateEdit edit;
    // The calendar and its day formats are configured by DateField, as the program does, before
    // the test reads them.
    DateField::prepareCalendarPopup(&edit);
    QCalendarWidget *calendar = edit.calendarWidget();
    // Fails if the editor was left without a calendar widget.
    QVERIFY(calendar);
    // The day cells are painted with the QTableView background of the sheet.
    const QColor days = colours(VisualStyle::styleSheet(), QStringLiteral("QTableView"),
                                QStringLiteral("background-color"))
                            .value(0);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        const QColor weekend = calendar->weekdayTextFormat(day).foreground().color();
        QVERIFY(Readability::contrast(weekend, days) >= 4.5);
        // White is checked too, so the weekend colour also reads on cells painted plain white.
        QVERIFY(Readability::contrast(weekend, Qt::white) >= 4.5);
        // #c00000 passes, while #ff8000 fails because 255 is not more than 2 × 128 = 256.
        QVERIFY(weekend.red() > 2 * weekend.green()); // still red
    }
}

// The picture buttons of Qt's own file dialog (back, up, new folder, the
// two views) keep room for their pictures under the program's look.
void TestVisualStyle::fileDialogButtonsShowTheirPictures()
{
    // Set before the dialog is built, so the dialog is created under the program's look.
    qApp->setStyleSheet(VisualStyle::styleSheet());
    QFileDialog dialog(nullptr, QStringLiteral("Abrir"), QDir::tempPath());
    // Qt's own widget dialog, not the platform's, so its buttons are QToolButton children that can
    // be grabbed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QToolButton *> buttons = dialog.findChildren<QToolButton *>();
    QVERIFY(buttons.size() >= 4);
    for (QToolButton *button : buttons) {
        // Hidden buttons and buttons without an icon have no picture to lose.
        if (!button->isVisible() || button->icon().isNull())
            continue;
        // Grabs with and without the icon: identical images mean the icon is not painted at all,
        // for example when the sheet's padding leaves it no room.
        const QImage shown = button->grab().toImage();
        const QIcon icon = button->icon();
        button->setIcon(QIcon());
        const QImage bare = button->grab().toImage();
        // The icon is put back so that later grabs and the dialog stay as they were.
        button->setIcon(icon);
        // The tooltip names the failing button in the report.
        QVERIFY2(shown != bare, qPrintable(button->toolTip()));
    }
}

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestVisualStyle)
#include "tst_visualstyle.moc"
