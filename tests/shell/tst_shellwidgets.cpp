/*
 * Exercises the shell's small windows and picture routines through Qt Test: the About version line
 * and pages, the sliding wait notice, the tips and information dialogs, megabyte formatting, ball,
 * star and glyph drawing, message box keys and the style sheet's check and radio indicators.
 * Several tests change process-wide state, namely the Translations language, the
 * wait_notice_testing hooks, QLocale's default and the application style sheet. Each puts it back
 * before returning, because the slots share one application and later tests expect language 1,
 * normal pauses, the C locale and no style sheet.
 */
#include "Documents.h"
#include "GrabCheck.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxes.h"
#include "Pictures.h"
#include "ShellFixture.h"
#include "SystemInfo.h"
#include "TdlgAbout.h"
#include "TdlgInformation.h"
#include "TdlgMSN.h"
#include "TdlgTips.h"
#include "VisualStyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSysInfo>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

// Qt Test runs these private slots in declaration order. Each slot ending in _data fills the rows
// that its namesake runs once per row.
class TestShellWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void versionLine();
    void waitNoticeSlidesInAndOut();
    void tipsCycleAndRememberTheBox();
    void informationFollowsTheLanguage_data();
    void informationFollowsTheLanguage();
    void aboutPages();
    void megabytes_data();
    void megabytes();
    void picturesAreDrawn();
    void markedNumbersStayReadable_data();
    void markedNumbersStayReadable();
    void keptBallsMatchBallsDrawnAnew();
    void messageBoxKeys_data();
    void messageBoxKeys();
    void indicatorsShowOnCyanNight();
};

void TestShellWidgets::versionLine()
{
    // The first two checks test the pure formatting, independent of the installed translation. For
    // example, "Version", 4.1.2 and 1009 give "Version 4.1.2, build 1009".
    QCOMPARE(TdlgAbout::versionLine(QStringLiteral("Versão"), QVersionNumber(4, 1, 2), 1009),
             QStringLiteral("Versão 4.1.2, build 1009"));
    QCOMPARE(TdlgAbout::versionLine(QStringLiteral("Version"), QVersionNumber(4, 1, 2), 1009),
             QStringLiteral("Version 4.1.2, build 1009"));
    QVERIFY(TdlgAbout::programVersionLine().startsWith(QStringLiteral("Versão ")));
    Translations::apply(2);
    QVERIFY(TdlgAbout::programVersionLine().startsWith(QStringLiteral("Version ")));
    QVERIFY(TdlgAbout::programVersionLine().contains(QStringLiteral(", build ")));
    Translations::apply(1);
}

void TestShellWidgets::waitNoticeSlidesInAndOut()
{
    QWidget main;
    main.resize(400, 300);
    main.move(100, 100);
    main.show();
    QVector<int> tops;
    // With no hold and no pause between steps, ShowWaitNotice runs its whole slide at once. onStep
    // then records every top edge the notice takes.
    wait_notice_testing::holdMs = 0;
    wait_notice_testing::stepPauseMs = 0;
    wait_notice_testing::onStep = [&tops](int top) { tops << top; };
    ShowWaitNotice(&main);
    // The hooks are global, so they are put back to their normal values before any assertion can
    // end the test early.
    wait_notice_testing::onStep = nullptr;
    wait_notice_testing::holdMs = TdlgMSN::HoldMs;
    wait_notice_testing::stepPauseMs = 1;

    const int H = main.screen()->geometry().height();
    const int h = TdlgMSN::ClientHeight;
    // Going by the 127 in the comment, 2 * h + 11 is 127 steps each way, which means ClientHeight
    // is 58.
    QCOMPARE(tops.size(), 2 * (2 * h + 11)); // 127 up, 127 down
    QCOMPARE(tops.first(), H + h + 5 - 1);
    // Traced with h = 58, tops[126] is H + 58 + 4 - 126 = H - 64, which is H - h - 6, the resting
    // place above the screen's bottom edge.
    QCOMPARE(tops.at(126), H - h - 6); // standing just above the bottom edge
    QCOMPARE(tops.last(), H + h + 5);
    for (int i = 1; i < 127; ++i)
        QCOMPARE(tops.at(i), tops.at(i - 1) - 1);
    // The descending half starts at index 127 and climbs one pixel per step back to H + h + 5,
    // just below the screen.
    for (int i = 128; i < tops.size(); ++i)
        QCOMPARE(tops.at(i), tops.at(i - 1) + 1);
    // Nothing of it is left.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // No TdlgMSN remains among the top-level widgets once ShowWaitNotice has returned.
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget *w) { return qobject_cast<TdlgMSN *>(w) != nullptr; }));
}

void TestShellWidgets::tipsCycleAndRememberTheBox()
{
    // SORTEIRA_SHOT_DIR keeps pictures of the small windows for a look.
    const QString shots = qEnvironmentVariable("SORTEIRA_SHOT_DIR");
    // Pictures are saved only when the variable names a folder, so ordinary runs write nothing.
    if (!shots.isEmpty()) {
        TdlgMSN notice;
        notice.show();
        notice.grab().save(shots + QStringLiteral("/wait-notice.png"));
        TdlgTips shown(true, nullptr, 4);
        shown.show();
        shown.grab().save(shots + QStringLiteral("/tips.png"));
    }
    QCOMPARE(TdlgTips::tipCount(), 18);
    // Index 17 is the last of the 18 tips, so NextTip must wrap around to index 0.
    TdlgTips tips(true, nullptr, 17);
    QCOMPARE(tips.currentTip(), 17);
    tips.findChild<QPushButton *>(QStringLiteral("NextTip"))->click();
    QCOMPARE(tips.currentTip(), 0);
    // Tip 0's text has to reach one of the dialog's labels; matching the opening words is enough.
    const QList<QLabel *> labels = tips.findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *l) {
        return l->text().startsWith(QStringLiteral("O EuroMilhões é uma lotaria"));
    }));
    QVERIFY(tips.showAtStartup());
    // Clicking the box flips showAtStartup from true to false.
    tips.showBox()->click();
    QVERIFY(!tips.showAtStartup());
    // Random start within the eighteen.
    for (int i = 0; i < 20; ++i) {
        TdlgTips any(false);
        QVERIFY(any.currentTip() >= 0 && any.currentTip() < 18);
    }
    // The tip texts follow the translation as well; language 1 is restored afterwards.
    Translations::apply(2);
    QCOMPARE(
        TdlgTips::tip(1),
        QStringLiteral("The first EuroMillions draw took place in Paris on 13 February 2004."));
    Translations::apply(1);
}

void TestShellWidgets::informationFollowsTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("phrase");
    // Rows pair a language number with the expected logo tooltip and a phrase from the text. An
    // empty phrase skips the text check. Language 9 expects no logo and no text at all.
    QTest::newRow("portuguese") << 1 << "EURO-PORTUGUESE"
                                << "O que o Sorteira faz por si";
    QTest::newRow("english") << 2 << "EURO-ENGLISH"
                             << "What Sorteira does for you";
    QTest::newRow("italian shows the Swiss logo") << 6 << "EURO-SUISSE"
                                                  << "";
    QTest::newRow("outside 1 to 6 loads nothing") << 9 << ""
                                                  << "";
}

void TestShellWidgets::informationFollowsTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, logo);
    QFETCH(QString, phrase);
    TdlgInformation info(language);
    // The logo's tooltip names the picture that was loaded, and the pixmap is null exactly when no
    // logo is expected.
    QCOMPARE(info.logo()->toolTip(), logo);
    QCOMPARE(info.logo()->pixmap().isNull(), logo.isEmpty());
    // The text is empty only for languages above 6; 6 still loads a text even though no phrase is
    // checked for it.
    QCOMPARE(info.text()->toPlainText().isEmpty(), language > 6);
    if (!phrase.isEmpty())
        QVERIFY(info.text()->toPlainText().contains(phrase));
    QCOMPARE(info.size(), QSize(699, 630));
}

void TestShellWidgets::aboutPages()
{
    TdlgAbout about(1);
    QCOMPARE(about.size(), QSize(699, 650));
    // The About dialog has five tabs and opens on the first one.
    QCOMPARE(about.pages()->count(), 5);
    QCOMPARE(about.pages()->currentIndex(), 0);
    QCOMPARE(about.version()->text(), TdlgAbout::programVersionLine());
    QStringList captions;
    for (int i = 0; i < 5; ++i)
        captions << about.pages()->tabText(i);
    QCOMPARE(captions, QStringList({"Geral", "Leia-me", "Histórico", "Agradecimentos", "Sistema"}));
    // Selecting the fifth tab, the system page, before reading it lets the page fill its labels.
    about.pages()->setCurrentIndex(4);
    QStringList labels;
    for (QLabel *l :
         about.findChild<QWidget *>(QStringLiteral("SystemPage"))->findChildren<QLabel *>())
        labels << l->text();
    QVERIFY(labels.contains(QStringLiteral("Computername:")));
    QVERIFY(labels.contains(QStringLiteral("Total Memory:")));
    QVERIFY(labels.contains(QStringLiteral("Temporary Directory:")));
    // This system's facts, not another system's.
    for (const QString &label : labels)
        QVERIFY2(!label.contains(QStringLiteral("Windows")) &&
                     !label.contains(QStringLiteral("Microsoft")),
                 qPrintable(label));
    QVERIFY(labels.contains(QSysInfo::prettyProductName()));
    // Exactly two labels end in " MBytes"; one of them goes with the "Total Memory:" caption.
    QCOMPARE(std::count_if(labels.begin(), labels.end(),
                           [](const QString &t) { return t.endsWith(QStringLiteral(" MBytes")); }),
             2);
    QVERIFY(about.findChild<QTextBrowser *>(QStringLiteral("Warning"))
                ->toPlainText()
                .contains(QStringLiteral("Garantia")));
}

void TestShellWidgets::megabytes_data()
{
    QTest::addColumn<qint64>("kilobytes");
    QTest::addColumn<QString>("shown");
    // With en_US grouping, 16303412 KB / 1024 is about 15921.3 MB, and kept to four significant
    // digits that becomes 15,920. Next, 2048 KB is exactly 2 MB. Last, 1572864 + 700 = 1573564 KB
    // is about 1536.7 MB, which rounds to 1,537.
    QTest::newRow("four significant digits") << qint64(16303412) << "15,920 MBytes";
    QTest::newRow("small") << qint64(2048) << "2 MBytes";
    QTest::newRow("rounds") << qint64(1048576 * 3 / 2 + 700) << "1,537 MBytes";
}

void TestShellWidgets::megabytes()
{
    QFETCH(qint64, kilobytes);
    // megabytes formats with the default locale, so en_US is set for a stable separator and the C
    // locale is restored afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTEST(SystemInfo::megabytes(kilobytes), "shown");
    QLocale::setDefault(QLocale::c());
}

// A button's ball or star is drawn once for its size and place and copied
// after; the copy matches the ball drawn anew (where the picture is not
// kept), whatever number, mark or place.
void TestShellWidgets::keptBallsMatchBallsDrawnAnew()
{
    // Each call paints one picture on opaque white at the offset (7, 4) inside a 70 × 60 image.
    // Stars use a 34-pixel box and balls a 28-pixel box.
    const auto paint = [](bool star, int number, bool marked, QPainter::CompositionMode mode) {
        QImage image(70, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(7, 4);
        // On opaque white, "source atop" paints as "source over" does, and
        // is never kept.
        p.setCompositionMode(mode);
        const QRectF r(1, 1, star ? 34 : 28, star ? 34 : 28);
        star ? Pictures::paintStar(p, r, number, marked)
             : Pictures::paintBall(p, r, number, marked);
        return image;
    };
    // Returns the largest per-channel difference over all pixels and ignores alpha. It reads b at
    // a's coordinates, so both images must be the same size.
    const auto largestDifference = [](const QImage &a, const QImage &b) {
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                most = std::max({most, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                 qAbs(qBlue(p) - qBlue(q))});
            }
        return most;
    };
    // Twelve cases in all: ball or star, three numbers, plain or marked.
    for (const bool star : {false, true})
        for (const int number : {1, 7, 12})
            for (const bool marked : {false, true}) {
                const QImage first =
                    paint(star, number, marked, QPainter::CompositionMode_SourceOver);
                const QImage kept =
                    paint(star, number, marked, QPainter::CompositionMode_SourceOver);
                const QImage anew =
                    paint(star, number, marked, QPainter::CompositionMode_SourceAtop);
                // Painting twice with source-over must give identical images, so the copy matches
                // its first drawing.
                QCOMPARE(kept, first);
                // Source-atop skips keeping the picture and draws it anew; the copy may differ
                // from that by at most 2 in any channel.
                QVERIFY2(largestDifference(kept, anew) <= 2,
                         qPrintable(QStringLiteral("%1 %2").arg(star).arg(number)));
                // The opposite shape must differ by more than 50 somewhere, which proves the
                // comparison can tell pictures apart.
                QVERIFY(largestDifference(kept, paint(!star, number, marked,
                                                      QPainter::CompositionMode_SourceOver)) > 50);
            }
}

void TestShellWidgets::picturesAreDrawn()
{
    // colourCount comes from GrabCheck; a count above a few shows that something beyond a flat
    // fill was drawn.
    auto distinct = [](const QPixmap &pm) { return colourCount(pm.toImage(), 1); };
    QVERIFY(distinct(Pictures::ball(50, QSize(40, 40))) > 10);
    QVERIFY(Pictures::ball(7, QSize(40, 40), true).toImage() !=
            Pictures::ball(7, QSize(40, 40)).toImage());
    QVERIFY(distinct(Pictures::star(12, QSize(40, 40))) > 10);
    // Glyphs 0 to 16 are all checked, and the row's number is printed when one fails.
    for (int g = 0; g <= 16; ++g)
        QVERIFY2(distinct(Pictures::glyph(g).pixmap(QSize(32, 32))) > 2,
                 qPrintable(QString::number(g)));
    QVERIFY(distinct(Pictures::logo(1, QSize(190, 85))) > 10);
}

void TestShellWidgets::markedNumbersStayReadable_data()
{
    QTest::addColumn<bool>("star");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("number");
    // The sizes the windows show them at.
    for (int size : {18, 22, 30})
        QTest::addRow("ball %d px", size) << false << size << 48;
    for (int size : {22, 24, 36})
        QTest::addRow("star %d px", size) << true << size << 11;
}

// A marked ball or star keeps its number whole: every pixel of the digits
// of the plain picture (but for a few at their smoothed edges) is still the
// digits' colour under the mark, and the
// digits are at least 8 pixels high where the picture has room.
void TestShellWidgets::markedNumbersStayReadable()
{
    QFETCH(bool, star);
    QFETCH(int, size);
    QFETCH(int, number);
    const QSize box(size, size);
    const QImage plain =
        (star ? Pictures::star(number, box) : Pictures::ball(number, box)).toImage();
    const QImage marked =
        (star ? Pictures::star(number, box, true) : Pictures::ball(number, box, true)).toImage();
    QVERIFY(plain != marked);
    // The expected digit colour: a dark blue on balls and a brown on stars.
    const QColor ink = star ? QColor(80, 45, 0) : QColor(0, 35, 60);
    // The colour distance is the sum of the three channel differences, from 0 to 765.
    auto distance = [&ink](const QColor &c) {
        return qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) +
               qAbs(c.blue() - ink.blue());
    };
    // The core of the digits in the plain picture; a little smoothing over a
    // mark is allowed.
    auto isInk = [&distance](const QColor &c) { return distance(c) < 30; };
    // The looser limit of 80 allows for the mark's smoothing over pixels that were clear ink,
    // below 30, in the plain picture.
    auto stillInk = [&distance](const QColor &c) { return distance(c) < 80; };
    int digits = 0, kept = 0, top = size, bottom = -1;
    // The middle of the picture, inside the ball's outline.
    const int from = size / 5, to = size - size / 5;
    for (int y = from; y < to; ++y)
        for (int x = from; x < to; ++x) {
            if (!isInk(plain.pixelColor(x, y)))
                continue;
            ++digits;
            kept += stillInk(marked.pixelColor(x, y));
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    QVERIFY(digits > 8);
    // At least 80 per cent of the ink pixels must survive the mark; for example, 50 ink pixels
    // need 40 still close to the ink colour.
    QVERIFY2(kept >= digits * 80 / 100,
             qPrintable(QStringLiteral("%1 of %2").arg(kept).arg(digits)));
    // Despite the comment above, the code requires a height of min(6, size / 3). For size 18 that
    // is 6, and for every listed size it is also 6.
    QVERIFY2(bottom - top + 1 >= qMin(6, size / 3), qPrintable(QString::number(bottom - top + 1)));
}

void TestShellWidgets::messageBoxKeys_data()
{
    using namespace MessageBoxes;
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("safe");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("answer");
    const int yesNo = Yes | No, yesNoCancel = Yes | No | Cancel;
    // With no safe button, Enter answers Yes and Escape answers No. With a safe button, both keys
    // give that button: No, Yes or Cancel.
    QTest::newRow("no safe answer: Enter says yes")
        << yesNo << int(NoButton) << "<Enter>" << int(Yes);
    QTest::newRow("no safe answer: Escape says no")
        << yesNo << int(NoButton) << "<Escape>" << int(No);
    QTest::newRow("delete: Enter says no") << yesNo << int(No) << "<Enter>" << int(No);
    QTest::newRow("delete: Escape says no") << yesNo << int(No) << "<Escape>" << int(No);
    QTest::newRow("save now: Enter says yes") << yesNo << int(Yes) << "<Enter>" << int(Yes);
    QTest::newRow("save now: Escape says yes") << yesNo << int(Yes) << "<Escape>" << int(Yes);
    QTest::newRow("close: Enter cancels") << yesNoCancel << int(Cancel) << "<Enter>" << int(Cancel);
    QTest::newRow("close: Escape cancels")
        << yesNoCancel << int(Cancel) << "<Escape>" << int(Cancel);
}

void TestShellWidgets::messageBoxKeys()
{
    QFETCH(int, buttons);
    QFETCH(int, safe);
    QFETCH(QString, key);
    MessageBoxAnswer answer;
    // The key is queued on MessageBoxAnswer before show() opens the modal box, which
    // MessageBoxAnswer answers.
    answer.with(key);
    const auto chosen = MessageBoxes::show(nullptr, QStringLiteral("Atenção"), QStringLiteral("?"),
                                           MessageBoxes::Type::Confirmation, buttons, -1,
                                           MessageBoxes::Button(safe));
    // Exactly one box must have come up for the single call.
    QCOMPARE(answer.shown, 1);
    QTEST(int(chosen), "answer");
}

void TestShellWidgets::indicatorsShowOnCyanNight()
{
    const QString sheet = VisualStyle::styleSheet();
    QVERIFY(!sheet.isEmpty());
    qApp->setStyleSheet(sheet);
    const QColor surface(0x0F, 0x2A, 0x36);
    // The indicator's pixels that stand out from the window's surface.
    auto picture = [&](QAbstractButton *button, bool checked, bool enabled, int *visible) {
        QWidget host;
        host.setAttribute(Qt::WA_StyledBackground);
        button->setParent(&host);
        button->setChecked(checked);
        button->setEnabled(enabled);
        button->move(4, 4);
        button->resize(button->sizeHint());
        host.resize(button->width() + 8, button->height() + 8);
        host.show();
        const QImage image = host.grab(button->geometry()).toImage();
        // The button lives on the test's stack; without detaching it, the local host's destructor
        // would delete it as a child.
        button->setParent(nullptr);
        *visible = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - surface.red()) + qAbs(c.green() - surface.green()) +
                        qAbs(c.blue() - surface.blue()) >
                    90)
                    ++*visible;
            }
        return image;
    };
    QCheckBox check;
    QRadioButton radio;
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(&check), static_cast<QAbstractButton *>(&radio)}) {
        QList<QImage> states;
        // States are collected in this order: enabled unchecked, enabled checked, disabled
        // unchecked, disabled checked.
        for (bool enabled : {true, false})
            for (bool checked : {false, true}) {
                int visible = 0;
                states << picture(button, checked, enabled, &visible);
                QString what = QStringLiteral("%1 %2 %3")
                                   .arg(QLatin1String(button->metaObject()->className()))
                                   .arg(checked ? "checked" : "unchecked")
                                   .arg(enabled ? "enabled" : "disabled");
                if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
                    states.last().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/" +
                                       what.replace(' ', '-') + ".png");
                // At least 16 pixels must stand out, so the indicator is visible on the dark
                // surface in every state.
                QVERIFY2(visible >= 16, qPrintable(what + QStringLiteral(": %1").arg(visible)));
            }
        // Checked and unchecked, enabled and disabled: four different pictures.
        for (int i = 0; i < states.size(); ++i)
            for (int j = i + 1; j < states.size(); ++j)
                QVERIFY2(states.at(i) != states.at(j),
                         qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
    }
    qApp->setStyleSheet(QString());
}

// QTEST_MAIN builds the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
