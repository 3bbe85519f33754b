/*
 * Builds printable report documents for Euromilhões draws, bets and statistics. Each T-class's
 * prepare runs SQL through its Connection and turns every result row into ReportBands of
 * positioned cells using the helpers in the anonymous namespaces. It feeds those bands in order to
 * a BandWriter that has already been given a locale, a title, a page header and a footer, and
 * returns writer.prepare(). Title and slip bands are flagged keepWithNext so they stay with the
 * band after them. The two bet reports return nullopt when the query yields no rows.
 * TPrintStatistics lays out precomputed NumberOverview figures as tables of items, pairs, tests
 * and patterns.
 */
#include "ReportLayouts.h"

#include "Connection.h"
#include "GameRules.h"
#include "Money.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace {

// Background for column-title bands, and for every slip line in the all-bets report.
const QColor Grey(240, 240, 240);
// Family, size and an underline flag; the U variants set the flag and are used for column titles.
constexpr ReportFont Arial8{ReportFamily::Arial, 8, false};
constexpr ReportFont Arial9{ReportFamily::Arial, 9, false};
constexpr ReportFont Arial9U{ReportFamily::Arial, 9, true};
constexpr ReportFont Arial14{ReportFamily::Arial, 14, false};
constexpr ReportFont Tahoma8{ReportFamily::Tahoma, 8, false};
constexpr ReportFont Tahoma8U{ReportFamily::Tahoma, 8, true};
constexpr ReportFont Tahoma9{ReportFamily::Tahoma, 9, false};
constexpr ReportFont Tahoma9U{ReportFamily::Tahoma, 9, true};

// The emblem and the title, `emblemTop` and `titleTop` from the band's top.
void addTitle(ReportBand &band, const QString &title, qreal emblemTop = 0, qreal titleTop = 2)
{
    // The emblem is a square at x 60.9, so its right edge is 69.6; the title starts at 73.3,
    // leaving a 3.7 gap between them.
    constexpr qreal emblemMm = 8.7;
    ReportCell emblem;
    emblem.box = QRectF(60.9, emblemTop, emblemMm, emblemMm);
    emblem.special = ReportCell::Special::Emblem;
    band.cells << emblem;
    band.left(73.3, titleTop, title, Arial14, 110);
}

ReportBand pageHeader(const QString &title)
{
    ReportBand band;
    // Tall enough for the emblem and for a title set 2 below the band's top.
    band.height = 10.6;
    addTitle(band, title);
    return band;
}

// A box of at least `width` that holds `text`, grown about the same centre.
qreal roomFor(const QString &text, ReportFont font, qreal width, qreal padding = 0.6)
{
    // Adds `padding` to the measured text and keeps the larger value: text measuring 12 in a box
    // of 10 gives 12.6, while text measuring 5 keeps the box at 10.
    return qMax(width, BandWriter::textWidth(font, text) + padding);
}

// A title centred where the design centres it, in a box wide enough for it.
ReportCell &centredTitle(ReportBand &band, qreal x, qreal width, qreal y, const QString &text,
                         ReportFont font)
{
    const qreal room = roomFor(text, font, width);
    // Moves x left by half the growth so the centre stays at x + width/2. For example, x 36.5,
    // width 10.1 and room 14 give x 34.55, and the centre stays at 41.55.
    return band.centred(x - (room - width) / 2, room, y, text, font);
}

// "Página X de Y" at the foot of every page, ending where the design ends
// it; the word between the numbers takes the room its language needs.
ReportBand pageFooter(const QString &page, const QString &of, qreal height)
{
    ReportBand band;
    band.height = height;
    // Built from the right edge inward: the count box starts at 181.5; the "of" word ends at
    // 180.9; the number box ends 0.5 before "of"; the page word ends 0.5 before the number box.
    // With an "of" width of 3.4, ofX is 177.5, numberX is 170.4 and the page word ends at 169.9.
    const qreal ofWidth = roomFor(of, Arial8, 3.4);
    const qreal ofX = 180.9 - ofWidth;
    const qreal numberX = ofX - 0.5 - 6.6;
    band.right(numberX - 0.5, 1.6, page, Arial8, roomFor(page, Arial8, 30));
    // Text is left empty; the cell is tagged PageNumber instead. The count cell below is tagged
    // PageCount in the same way.
    band.centred(numberX, 6.6, 1.6, QString(), Arial8).special = ReportCell::Special::PageNumber;
    band.centred(ofX, ofWidth, 1.6, of, Arial8);
    band.centred(181.5, 6.6, 1.6, QString(), Arial8).special = ReportCell::Special::PageCount;
    return band;
}

// An amount: its text is written when the page is painted, in the writer's
// regional format (formatting is the dearest part of laying out a long
// report, and most pages may never be painted).
void moneyCell(ReportCell &cell, const QVariant &value)
{
    bool ok = false;
    // For a null value, toLongLong is never called, so ok stays false and the cell gets empty
    // text. A numeric value such as qint64 1250 becomes a Money cell holding 1250. A string such
    // as "1250" takes the else branch and is shown as written, with no money formatting.
    const qint64 raw = value.isNull() ? 0 : value.toLongLong(&ok);
    if (ok && value.typeId() != QMetaType::QString) {
        cell.text.clear();
        cell.kind = ReportText::Kind::Money;
        cell.value = raw;
    } else {
        cell.text = value.isNull() ? QString() : value.toString();
    }
}

QString dateText(const QVariant &value, const QLocale &locale)
{
    if (value.isNull())
        return QString();
    // Only ISO text is reformatted by rules::DateText; any text that does not parse as ISO is
    // shown unchanged.
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    return date.isValid() ? rules::DateText(date, locale) : value.toString();
}

// The fields of a draw and of a result row, read once by name.
struct DrawRow
{
    // Raw column values, converted only when a band is laid out; a default DrawRow holds only null
    // values.
    QVariant chave, data, numbers[5], stars[2];
};
struct ResultRow
{
    QVariant premios, acertos, winners, valor, vencedor;
};

// `keyField` names the key column; every other column is looked up by its fixed name.
DrawRow readDraw(const QSqlQuery &q, const QString &keyField)
{
    DrawRow d;
    d.chave = q.value(keyField);
    d.data = q.value(QStringLiteral("Data"));
    for (int i = 0; i < 5; ++i)
        d.numbers[i] = q.value(QStringLiteral("E%1").arg(i + 1));
    for (int i = 0; i < 2; ++i)
        d.stars[i] = q.value(QStringLiteral("ES%1").arg(i + 1));
    return d;
}

// A draw from the columns Chave, Data, E1 to E5, ES1 and ES2 in this order,
// from `first` on: read by position, as a long report reads thousands.
DrawRow readDrawAt(const QSqlQuery &q, int first)
{
    // With first 0: Chave is read from column 0, Data from 1, E1 to E5 from 2 to 6, and ES1 and
    // ES2 from 7 and 8. The query's select list must match this order.
    DrawRow d;
    d.chave = q.value(first);
    d.data = q.value(first + 1);
    for (int i = 0; i < 5; ++i)
        d.numbers[i] = q.value(first + 2 + i);
    for (int i = 0; i < 2; ++i)
        d.stars[i] = q.value(first + 7 + i);
    return d;
}

// Looks each column up by name on every call; the by-position variant below is used where many
// rows are read.
ResultRow readResult(const QSqlQuery &q)
{
    ResultRow r;
    r.premios = q.value(QStringLiteral("Premios"));
    r.acertos = q.value(QStringLiteral("Acertos"));
    r.winners = q.value(QStringLiteral("N_Vencedores_Total"));
    r.valor = q.value(QStringLiteral("Valor"));
    r.vencedor = q.value(QStringLiteral("Vencedor"));
    return r;
}

// A result row from the columns Premios, Acertos, N_Vencedores_Total, Valor
// and Vencedor in this order, from `first` on.
ResultRow readResultAt(const QSqlQuery &q, int first)
{
    // TPrintAllKeys passes 1, because column 0 of its query is Chave.
    ResultRow r;
    r.premios = q.value(first);
    r.acertos = q.value(first + 1);
    r.winners = q.value(first + 2);
    r.valor = q.value(first + 3);
    r.vencedor = q.value(first + 4);
    return r;
}

struct DrawLabels
{
    // Translated captions that drawBlock prints beside the values.
    QString drawNo, drawDate, keyNumbers, keyStars, country;
};

// The three lines of a draw: its contest key and winning country, its date,
// its numbers and stars. `starsX` are the two star boxes and the dash between.
ReportBand drawBlock(const DrawRow &d, const QString &winner, const DrawLabels &labels,
                     const QLocale &locale, qreal height, qreal keyWidth, qreal winnerX,
                     qreal winnerWidth, const qreal (&starsX)[3], ReportFont plain,
                     ReportFont accent)
{
    ReportBand band;
    // The three lines sit at tops 1.1, 7.1 and 13.2. Captions are right-aligned to end at 33.6,
    // and values start at 35.5.
    band.height = height;
    band.ruleAbove = band.ruleBelow = true;
    band.right(33.6, 1.1, labels.drawNo, Tahoma9, 33);
    band.left(35.5, 1.1, d.chave.toString(), Tahoma9, keyWidth);
    band.right(104.3, 1.1, labels.country, accent, 40);
    // Flagged to wrap, so a winner text longer than `winnerWidth` is not confined to a single
    // line.
    ReportCell &w = band.left(winnerX, 1.1, winner, accent, winnerWidth);
    w.wrap = true;
    band.right(33.6, 7.1, labels.drawDate, Tahoma9, 33);
    band.left(35.5, 7.1, dateText(d.data, locale), Tahoma9, 30);
    band.right(33.6, 13.2, labels.keyNumbers, Tahoma9, 33);
    // Each number box is 4 wide, and a dash follows 0.7 after it: the first box covers 35.5 to
    // 39.5, its dash sits at 40.2, and the next box starts at 42.3.
    const qreal numberX[5] = {35.5, 42.3, 49.2, 56.1, 63.0};
    const qreal dashX[4] = {40.2, 47.1, 54.0, 60.9};
    for (int i = 0; i < 5; ++i) {
        band.number(band.centred(numberX[i], 4.0, 13.2, QString(), plain), d.numbers[i]);
        if (i < 4)
            band.left(dashX[i], 13.2, QStringLiteral("-"), accent, 2);
    }
    band.right(104.3, 13.2, labels.keyStars, Tahoma9, 40);
    // starsX[0] and starsX[2] are 5.8-wide star boxes, and starsX[1] is the dash between them.
    band.number(band.centred(starsX[0], 5.8, 13.2, QString(), plain), d.stars[0]);
    band.left(starsX[1], 13.2, QStringLiteral("-"), accent, 2);
    band.number(band.centred(starsX[2], 5.8, 13.2, QString(), plain), d.stars[1]);
    return band;
}

struct ResultLabels
{
    QString prize, hits, winners, value;
};

ReportBand resultTitles(const ResultLabels &labels, qreal height)
{
    ReportBand band;
    band.height = height;
    // Each title is centred over the column that resultLine fills. The value title spans 150.8 to
    // 163.8, ending exactly where the amounts end.
    centredTitle(band, 36.5, 10.1, 1.6, labels.prize, Tahoma9U);
    centredTitle(band, 63.0, 11.4, 1.6, labels.hits, Tahoma9U);
    centredTitle(band, 105.3, 26.5, 1.6, labels.winners, Tahoma9U);
    centredTitle(band, 150.8, 13.0, 1.6, labels.value, Tahoma9U);
    return band;
}

ReportBand resultLine(const ResultRow &r)
{
    ReportBand band;
    band.height = 7.4;
    // Prize and hits are left-aligned at 36.5 and 63.0, under their titles' left edges.
    band.left(36.5, 1.6, r.premios.toString(), Tahoma9, 25);
    // The hits run up to the winners' column: "Acertos 5 e 2 Estrelas" and
    // its translations are long.
    band.left(63.0, 1.6, r.acertos.toString(), Tahoma9, 44);
    // Winners end at 132.6 and amounts end at 163.8, both right-aligned.
    band.number(band.right(132.6, 1.6, QString(), Tahoma9, 25), r.winners);
    moneyCell(band.right(163.8, 1.6, QString(), Tahoma9, 30), r.valor);
    return band;
}

struct BetLabels
{
    QString slip, bet, value, numbers, stars;
};

void addBetTitles(ReportBand &band, const BetLabels &labels, qreal top)
{
    // `top` lets the same titles sit at 1.6 in a band of their own, or at 12.4 under the title in
    // a page header.
    band.left(4.2, top, labels.slip, Tahoma8U, 17);
    band.left(22.0, top, labels.bet, Tahoma8U, 15);
    // The value's title ends where its amounts end, as wide as its language
    // needs ("Montant (€)").
    band.right(50.0, top, labels.value, Tahoma8U, roomFor(labels.value, Tahoma8U, 13));
    band.left(51.1, top, labels.numbers, Tahoma8U, 30);
    band.left(123.0, top, labels.stars, Tahoma8U, 30);
}

ReportBand slipLine(const QSqlQuery &q, qreal height, bool grey)
{
    // Reads the SlipName and Custo aliases defined by betColumns from the query's current row.
    ReportBand band;
    band.height = height;
    if (grey)
        band.background = Grey;
    band.left(4.2, 1.6, q.value(QStringLiteral("SlipName")).toString(), Tahoma8, 33);
    // Room for the dearest slip, "76 230,00 €", before the numbers' column.
    moneyCell(band.right(50.0, 1.6, QString(), Tahoma8, 18), q.value(QStringLiteral("Custo")));
    return band;
}

// A bet's name, its numbers (up to eleven) and its stars (up to twelve);
// empty positions print as blanks.
ReportBand betLine(const QSqlQuery &q)
{
    ReportBand band;
    band.height = 7.4;
    band.left(22.0, 1.6, q.value(QStringLiteral("BetName")).toString(), Arial8, 28);
    // Number k = 1 sits at 51.1 with width 5.3. Numbers 2 to 9 step 5.3 from 56.4 with width 5.8,
    // so k = 5 sits at 72.3. Numbers 10 and 11 sit at 98.7 and 104.0 with width 7.4.
    for (int k = 1; k <= 11; ++k) {
        qreal x = 51.1, w = 5.3;
        if (k >= 2 && k <= 9) {
            x = 56.4 + 5.3 * (k - 2);
            w = 5.8;
        } else if (k >= 10) {
            x = k == 10 ? 98.7 : 104.0;
            w = 7.4;
        }
        band.number(band.centred(x, w, 1.6, QString(), Arial8),
                    q.value(QStringLiteral("AN%1").arg(k)));
    }
    band.left(115.9, 1.6, QStringLiteral("+"), Tahoma9, 4);
    // Star k sits at 123.0 + 5.3(k − 1), so star 12 sits at 181.3 and ends at 186.6.
    for (int k = 1; k <= 12; ++k)
        band.number(band.centred(123.0 + 5.3 * (k - 1), 5.3, 1.6, QString(), Arial8),
                    q.value(QStringLiteral("AS%1").arg(k)));
    return band;
}

QString betColumns()
{
    // Gives 26 columns: slip name, cost, bet name, AN1 to AN11 and AS1 to AS12. QString::arg fills
    // both %1 markers, so k 3 adds ", A.AN3 as AN3".
    QString columns = QStringLiteral("B.Nome as SlipName, B.Custo as Custo, A.Nome as BetName");
    for (int k = 1; k <= 11; ++k)
        columns += QStringLiteral(", A.AN%1 as AN%1").arg(k);
    for (int k = 1; k <= 12; ++k)
        columns += QStringLiteral(", A.AS%1 as AS%1").arg(k);
    return columns;
}

} // namespace

TPrintKeys::TPrintKeys(const Connection &keys, const QLocale &locale)
    : m_keys(keys), m_locale(locale)
{
}

// Needs a draw key; prints the draw's result rows in ID order, with the draw itself repeated in
// each page's header.
ReportDocument TPrintKeys::prepare(const QString &chave) const
{
    // The join yields one row per result, and the draw's columns repeat on every row; `chave` is
    // bound to the placeholder.
    QSqlQuery q = m_keys.run(
        QStringLiteral("select D.Chave as Chave, D.Data as Data, D.E1 as E1, D.E2 as E2,"
                       " D.E3 as E3, D.E4 as E4, D.E5 as E5, D.ES1 as ES1, D.ES2 as ES2,"
                       " R.Vencedor as Vencedor, R.Premios as Premios, R.Acertos as Acertos,"
                       " R.N_Vencedores_Total as N_Vencedores_Total, R.Valor as Valor"
                       " from DrawsEuro D, ResultsEuro R"
                       " where R.Chave = D.Chave and D.Chave = ? order by R.ID asc"),
        {chave});
    const DrawLabels labels{tr("Sorteio n."), tr("Data do sorteio:"), tr("Números da chave:"),
                            tr("Estrelas da chave:"), tr("País vencedor:")};
    const ResultLabels titles{tr("Prémio"), tr("Acertos"), tr("N. de Vencedores"), tr("Valor (€)")};
    BandWriter writer;
    writer.setLocale(m_locale);
    writer.setTitle(tr("Chaves do Euromilhões"));
    ReportBand titlesBand = resultTitles(titles, 7.4);
    titlesBand.background = Grey;
    titlesBand.ruleBelow = true;
    // The draw and its winner are taken from the first row only. If no rows match, no titles band
    // is added and the header block shows the default DrawRow's empty values.
    bool first = true;
    DrawRow draw;
    QString winner;
    while (q.next()) {
        if (first) {
            draw = readDraw(q, QStringLiteral("Chave"));
            winner = q.value(QStringLiteral("Vencedor")).toString();
            titlesBand.keepWithNext = true;
            writer.add(titlesBand);
            first = false;
        }
        writer.add(resultLine(readResult(q)));
    }
    // The draw heads every page, under the title.
    const qreal starsX[3] = {106.6, 112.7, 114.6};
    // Set after the loop because the draw block needs the values read from the first row.
    writer.setPageHeader({pageHeader(tr("Chaves do Euromilhões")),
                          drawBlock(draw, winner, labels, m_locale, 19.6, 60, 106.6, 57.2, starsX,
                                    Tahoma9, Arial9)});
    writer.setPageFooter(pageFooter(tr("Página"), tr("de"), 7.9));
    return writer.prepare();
}

TPrintAllKeys::TPrintAllKeys(const Connection &keys, const QLocale &locale)
    : m_keys(keys), m_locale(locale)
{
}

// `withResults` decides whether each draw's result rows are printed under it.
ReportDocument TPrintAllKeys::prepare(bool withResults) const
{
    // Every result row, grouped by draw in the order they were stored: one
    // read for the whole register, in the table's own order, which needs no
    // sort.
    QHash<QString, QVector<ResultRow>> results;
    {
        // Each vector keeps the ID order of the rows. Draws with no result rows get an empty
        // vector from value().
        QSqlQuery r = m_keys.run(
            QStringLiteral("select Chave, Premios, Acertos, N_Vencedores_Total, Valor, Vencedor"
                           " from ResultsEuro order by ID"));
        while (r.next())
            results[r.value(0).toString()] << readResultAt(r, 1);
    }
    const DrawLabels labels{tr("Sorteio n."), tr("Data do sorteio:"), tr("Números da chave:"),
                            tr("Estrelas da chave:"), tr("País vencedor:")};
    const ResultLabels titleTexts{tr("Prémio"), tr("Acertos"), tr("N. de Vencedores"),
                                  tr("Valor (€)")};
    // A single titles band is copied under every draw that has results; its rule above separates
    // it from the draw block.
    ReportBand titles = resultTitles(titleTexts, 6.9);
    titles.ruleAbove = true;
    titles.keepWithNext = true;
    const qreal starsX[3] = {105.6, 112.2, 113.8};

    BandWriter writer;
    writer.setLocale(m_locale);
    writer.setTitle(tr("Chaves do Euromilhões"));
    writer.setPageHeader({pageHeader(tr("Chaves do Euromilhões"))});
    writer.setPageFooter(pageFooter(tr("Página"), tr("de"), 7.9));
    QSqlQuery q = m_keys.run(QStringLiteral(
        "select Chave, Data, E1, E2, E3, E4, E5, ES1, ES2 from DrawsEuro order by ID"));
    while (q.next()) {
        const DrawRow draw = readDrawAt(q, 0);
        const QVector<ResultRow> rows = results.value(draw.chave.toString());
        // The winner comes from the first stored result's Vencedor, and is empty when the draw has
        // no results.
        const QString winner = rows.isEmpty() ? QString() : rows.first().vencedor.toString();
        // Here both fonts are Tahoma9, and the key box is 15 wide, compared with Arial9 accents
        // and a 60-wide key in the single-key report.
        ReportBand block = drawBlock(draw, winner, labels, m_locale, 19.1, 15.0, 105.6, 58.2,
                                     starsX, Tahoma9, Tahoma9);
        // Set only when result lines follow; otherwise the block stands on its own.
        block.keepWithNext = withResults && !rows.isEmpty();
        writer.add(block);
        if (!withResults)
            continue;
        for (int i = 0; i < rows.size(); ++i) {
            // Added only before a draw's first result line, so draws without results get no column
            // titles.
            if (i == 0)
                writer.add(titles);
            writer.add(resultLine(rows.at(i)));
        }
    }
    return writer.prepare();
}

TPrintBet::TPrintBet(const Connection &bets, const QLocale &locale) : m_bets(bets), m_locale(locale)
{
}

std::optional<ReportDocument> TPrintBet::prepare(const QString &slipName) const
{
    // Selects the bets of one slip, sorted by bet name; `slipName` is bound to the placeholder.
    QSqlQuery q = m_bets.run(QStringLiteral("select ") + betColumns() +
                                 QStringLiteral(" from BoletinsEuro B, ApostasEuro A"
                                                " where A.Boletim = B.Nome and B.Nome = ?"
                                                " order by A.Nome asc"),
                             {slipName});
    const BetLabels labels{tr("Boletim"), tr("Aposta"), tr("Valor(€)"), tr("Números"),
                           tr("Estrelas")};
    BandWriter writer;
    writer.setLocale(m_locale);
    writer.setTitle(tr("Apostas do Euromilhões"));
    writer.setPageHeader({pageHeader(tr("Apostas do Euromilhões"))});
    writer.setPageFooter(pageFooter(tr("Página"), tr("de"), 7.9));
    // The titles and the slip's line, not grey, are added once, before the first bet. The slip's
    // cost therefore appears once however many bets it has.
    bool first = true;
    while (q.next()) {
        if (first) {
            ReportBand titles;
            titles.height = 7.9;
            titles.background = Grey;
            titles.ruleBelow = true;
            titles.keepWithNext = true;
            addBetTitles(titles, labels, 1.6);
            writer.add(titles);
            ReportBand slip = slipLine(q, 7.9, false);
            slip.keepWithNext = true;
            writer.add(slip);
            first = false;
        }
        writer.add(betLine(q));
    }
    // `first` still being set means the query returned no rows, so there is nothing to print.
    if (first)
        return std::nullopt;
    return writer.prepare();
}

TPrintAllBets::TPrintAllBets(const Connection &bets, const QLocale &locale)
    : m_bets(bets), m_locale(locale)
{
}

std::optional<ReportDocument> TPrintAllBets::prepare() const
{
    // Skips bets whose AN1 is null, and orders the rest by slip ID, then by bet name within each
    // slip.
    QSqlQuery q = m_bets.run(QStringLiteral("select ") + betColumns() +
                             QStringLiteral(" from BoletinsEuro B, ApostasEuro A"
                                            " where A.AN1 is not null and A.Boletim = B.Nome"
                                            " order by B.ID asc, A.Nome asc"));
    const BetLabels labels{tr("Boletim"), tr("Aposta"), tr("Valor(€)"), tr("Números"),
                           tr("Estrelas")};
    // The column titles stand in the page header, so they repeat on every page.
    ReportBand header;
    // Holds the title at the top and the column titles at 12.4, which is why this report has no
    // separate titles band.
    header.height = 17.7;
    header.ruleBelow = true;
    addTitle(header, tr("Apostas do Euromilhões"), 0.8, 1.9);
    addBetTitles(header, labels, 12.4);
    BandWriter writer;
    writer.setLocale(m_locale);
    writer.setTitle(tr("Apostas do Euromilhões"));
    writer.setPageHeader({header});
    writer.setPageFooter(pageFooter(tr("Página"), tr("de"), 7.7));
    bool any = false;
    while (q.next()) {
        // Each row adds its slip's grey line and then its bet. A slip with several bets therefore
        // repeats its line above each one.
        ReportBand slip = slipLine(q, 7.4, true);
        slip.keepWithNext = true;
        writer.add(slip);
        writer.add(betLine(q));
        any = true;
    }
    if (!any)
        return std::nullopt;
    return writer.prepare();
}

namespace {

using OT = NumberOverview::Text;

// An underlined section title across 190, flagged keepWithNext.
ReportBand heading(const QString &text)
{
    ReportBand band;
    band.height = 7.4;
    band.keepWithNext = true;
    band.left(0, 1.6, text, Arial9U, 190);
    return band;
}

// A line of text across the page, on two lines when it needs them.
ReportBand plainLine(const QString &text, qreal height = 5.6)
{
    // Default height 5.6 for one line; callers pass 10.4 for text that may wrap onto a second
    // line.
    ReportBand band;
    band.height = height;
    band.left(0, 1.0, text, Tahoma8, 190).wrap = true;
    return band;
}

// The columns of the numbers' and the stars' table: where each ends.
constexpr qreal ItemColumns[] = {14, 36, 58, 80, 102, 128, 154, 180};

ReportBand itemTitles(const QString &first)
{
    ReportBand band;
    band.height = 6.4;
    band.background = Grey;
    band.ruleBelow = true;
    band.keepWithNext = true;
    const QString titles[] = {first,
                              NumberOverview::text(OT::Count),
                              NumberOverview::text(OT::Share),
                              NumberOverview::text(OT::Expected),
                              NumberOverview::text(OT::Deviation),
                              NumberOverview::text(OT::Gap),
                              NumberOverview::text(OT::AverageGap),
                              NumberOverview::text(OT::LongestGap)};
    // The first column gets at least 14 and the others at least 22, widened to fit the title's
    // text.
    for (int c = 0; c < 8; ++c)
        band.right(ItemColumns[c], 1.4, titles[c], Tahoma8U,
                   roomFor(titles[c], Tahoma8U, c == 0 ? 14 : 22));
    return band;
}

ReportBand itemLine(const NumberOverview::Item &item, const QLocale &locale)
{
    ReportBand band;
    band.height = 4.6;
    const auto share = item.share();
    // The value is printed, and the other seven columns show a dash.
    if (!item.drawable()) {
        // A star its pool did not have in the range: nothing to count.
        band.right(ItemColumns[0], 0.6, QString::number(item.value), Tahoma8, 20);
        for (int c = 1; c < 8; ++c)
            band.right(ItemColumns[c], 0.6, QStringLiteral("-"), Tahoma8, 20);
        return band;
    }
    // The share is printed as a percentage with one decimal, so 0.1234 becomes "12.3 %" in the
    // locale's format. Expected and deviation use two decimals and the average gap one; an absent
    // share or average gap prints as a dash.
    const QString cells[] = {
        QString::number(item.value),
        QString::number(item.count),
        share ? NumberOverview::decimal(*share * 100, 1, locale) + QStringLiteral(" %")
              : QStringLiteral("-"),
        NumberOverview::decimal(item.expected, 2, locale),
        NumberOverview::decimal(item.deviation(), 2, locale),
        QString::number(item.gap),
        item.avgGap ? NumberOverview::decimal(*item.avgGap, 1, locale) : QStringLiteral("-"),
        QString::number(item.maxGap)};
    for (int c = 0; c < 8; ++c)
        band.right(ItemColumns[c], 0.6, cells[c], Tahoma8, 20);
    return band;
}

// Two lists of pairs side by side: the most frequent left, the least right.
void addPairs(BandWriter &writer, const QString &mostTitle, const QString &leastTitle,
              const QVector<NumberOverview::Pair> &most, const QVector<NumberOverview::Pair> &least,
              const QLocale &locale)
{
    ReportBand titles;
    // Section titles sit at 1.6 and column titles at 7.0, with each half's columns ending at 20,
    // 44 and 70 from its start at 0 or 96.
    titles.height = 12.4;
    titles.keepWithNext = true;
    titles.left(0, 1.6, mostTitle, Arial9U, 94);
    titles.left(96, 1.6, leastTitle, Arial9U, 94);
    const QString columns[] = {NumberOverview::text(OT::Pair), NumberOverview::text(OT::Count),
                               NumberOverview::text(OT::Expected)};
    const qreal ends[] = {20, 44, 70};
    for (const qreal x : {0.0, 96.0})
        for (int c = 0; c < 3; ++c)
            titles.right(x + ends[c], 7.0, columns[c], Tahoma8U,
                         roomFor(columns[c], Tahoma8U, c == 0 ? 18 : 22));
    titles.ruleBelow = true;
    writer.add(titles);
    // Runs to the longer list. With 10 most and 8 least pairs, rows 9 and 10 fill only the left
    // side.
    const int rows = int(std::max(most.size(), least.size()));
    for (int i = 0; i < rows; ++i) {
        ReportBand band;
        band.height = 4.6;
        const QVector<NumberOverview::Pair> *lists[] = {&most, &least};
        for (int side = 0; side < 2; ++side) {
            if (i >= lists[side]->size())
                continue;
            const NumberOverview::Pair &p = lists[side]->at(i);
            const qreal x = side * 96.0;
            band.right(x + ends[0], 0.6, QStringLiteral("%1 - %2").arg(p.a).arg(p.b), Tahoma8, 18);
            band.right(x + ends[1], 0.6, QString::number(p.count), Tahoma8, 20);
            // The expected count is printed with four decimals.
            band.right(x + ends[2], 0.6, NumberOverview::decimal(p.expected, 4, locale), Tahoma8,
                       20);
        }
        writer.add(band);
    }
}

ReportBand testLine(const NumberOverview::Test &test, OT what, const QLocale &locale)
{
    ReportBand band;
    band.height = 5.6;
    band.left(0, 1.0, NumberOverview::text(what), Tahoma8, 30);
    // Statistic, degrees of freedom and p end at 60, 88 and 116, under the titles that
    // TPrintStatistics writes. An unavailable test shows a dash in each column.
    if (test.available) {
        band.right(60, 1.0, NumberOverview::decimal(test.statistic, 4, locale), Tahoma8, 28);
        band.right(88, 1.0, QString::number(test.degrees), Tahoma8, 26);
        band.right(116, 1.0, NumberOverview::decimal(test.p, 4, locale), Tahoma8, 26);
    } else {
        for (const qreal x : {60.0, 88.0, 116.0})
            band.right(x, 1.0, QStringLiteral("-"), Tahoma8, 26);
    }
    return band;
}

using PT = NumberPatterns::Text;

// A table of the patterns: its title, its column titles on grey, one band
// per row; the first column from the left, the others ending at `ends`.
void patternTable(BandWriter &writer, const QString &title, const QStringList &columns,
                  const QVector<QStringList> &rows, const QVector<qreal> &ends)
{
    // The first column is left-aligned with width ends[0] − 2, and column c is right-aligned with
    // width ends[c] − ends[c−1] − 1. With ends {70, 100, 130, 160}, that gives widths 68, 29, 29
    // and 29. Titles may grow to fit their text, but row cells do not.
    ReportBand heading;
    heading.height = 7.0;
    heading.keepWithNext = true;
    heading.left(0, 1.6, title, Arial9U, 190);
    writer.add(heading);
    ReportBand titles;
    titles.height = 6.4;
    titles.background = Grey;
    titles.ruleBelow = true;
    titles.keepWithNext = true;
    titles.left(0, 1.4, columns.value(0), Tahoma8U, ends.value(0) - 2);
    for (int c = 1; c < columns.size(); ++c) {
        const qreal width = ends.value(c) - ends.value(c - 1) - 1;
        titles.right(ends.value(c), 1.4, columns.at(c), Tahoma8U,
                     roomFor(columns.at(c), Tahoma8U, width));
    }
    writer.add(titles);
    for (const QStringList &row : rows) {
        ReportBand band;
        band.height = 4.6;
        band.left(0, 0.6, row.value(0), Tahoma8, ends.value(0) - 2);
        for (int c = 1; c < row.size(); ++c)
            band.right(ends.value(c), 0.6, row.at(c), Tahoma8,
                       ends.value(c) - ends.value(c - 1) - 1);
        writer.add(band);
    }
}

void addPatterns(BandWriter &writer, const NumberPatterns::Figures &p, const QLocale &locale)
{
    writer.add(heading(NumberPatterns::text(PT::Title)));
    // With no draws, every share prints as a dash.
    const bool any = p.draws > 0;
    const auto percent = [&locale](double share) -> QString {
        return NumberOverview::decimal(share * 100, 1, locale) + QStringLiteral(" %");
    };
    const QString draws = NumberPatterns::text(PT::Draws);
    const QStringList shareTitles = {NumberPatterns::text(PT::Share),
                                     NumberPatterns::text(PT::ExpectedShare)};
    const QVector<qreal> fourEnds = {70, 100, 130, 160};
    // Each row holds a label, a count, the share and the expected share. The first column title is
    // empty and the second names what is counted.
    const auto shares = [&](PT title, const QString &counted,
                            const QVector<NumberPatterns::Row> &rows,
                            const std::function<QString(const NumberPatterns::Row &)> &label) {
        QVector<QStringList> lines;
        for (const NumberPatterns::Row &r : rows)
            lines << QStringList{label(r), QString::number(r.count),
                                 any ? percent(r.share) : QStringLiteral("-"),
                                 r.expectedShare ? percent(*r.expectedShare) : QStringLiteral("-")};
        patternTable(writer, NumberPatterns::text(title),
                     QStringList{QString(), counted} + shareTitles, lines, fourEnds);
    };
    shares(PT::OddEven, draws, p.oddEven, [](const NumberPatterns::Row &r) {
        // Fills the text with r.from and 5 − r.from, the two counts summing to five: a from of 3
        // gives 3 and 2.
        return NumberPatterns::text(PT::Odd).arg(r.from).arg(5 - r.from);
    });
    shares(PT::LowHigh, draws, p.lowHigh, [](const NumberPatterns::Row &r) {
        return NumberPatterns::text(PT::Low).arg(r.from).arg(5 - r.from);
    });
    const auto span = [](const NumberPatterns::Row &r) {
        return QStringLiteral("%1-%2").arg(r.from).arg(r.to);
    };
    shares(PT::Decades, NumberPatterns::text(PT::Numbers), p.decades, span);
    shares(PT::Sums, draws, p.sums, span);
    // Each arg fills the lowest remaining placeholder, so the observed quartiles (or a dash) go in
    // first and the expected ones after them.
    QString quartiles = NumberPatterns::text(PT::Quartiles);
    for (const auto &q : p.sumQuartiles)
        quartiles = quartiles.arg(q ? QString::number(*q) : QStringLiteral("-"));
    for (const int q : p.expectedSumQuartiles)
        quartiles = quartiles.arg(q);
    writer.add(plainLine(quartiles, 10.4));
    shares(PT::Consecutive, draws, p.consecutive,
           [](const NumberPatterns::Row &r) { return QString::number(r.from); });

    QVector<QStringList> repeated;
    // Repeated number sets are listed before repeated draws; each row holds the combination, its
    // date count and its joined dates.
    for (const QVector<NumberPatterns::Repeat> *list : {&p.repeatedNumbers, &p.repeatedDraws})
        for (const NumberPatterns::Repeat &r : *list) {
            const QString key = r.combination();
            QStringList dates;
            for (const QDate &d : r.dates)
                dates << rules::DateText(d, locale);
            repeated << QStringList{key, QString::number(r.dates.size()),
                                    dates.join(QStringLiteral(", "))};
        }
    if (!repeated.isEmpty()) {
        // The dates of a combination may be many: their own lines.
        patternTable(writer, NumberPatterns::text(PT::Repeats),
                     {NumberPatterns::text(PT::Combination), NumberPatterns::text(PT::Count)}, {},
                     {50, 70});
        for (const QStringList &r : std::as_const(repeated)) {
            ReportBand band;
            band.height = 4.6;
            band.left(0, 0.6, r.at(0), Tahoma8, 48);
            band.right(70, 0.6, r.at(1), Tahoma8, 19);
            writer.add(band);
            writer.add(plainLine(r.at(2), 10.4));
        }
    } else {
        writer.add(plainLine(NumberPatterns::text(PT::NoRepeat)));
    }
    writer.add(plainLine(NumberPatterns::text(PT::NumberRepeats)
                             .arg(p.numberRepeatPairs)
                             .arg(NumberOverview::decimal(p.expectedNumberRepeatPairs, 4, locale)),
                         10.4));
    writer.add(plainLine(NumberPatterns::text(PT::DrawRepeats)
                             .arg(p.drawRepeatPairs)
                             .arg(NumberOverview::decimal(p.expectedDrawRepeatPairs, 4, locale)),
                         10.4));

    // The most frequent number-star pairs come first, then the least frequent, each table with
    // edges 40, 70 and 100.
    for (const bool most : {true, false}) {
        QVector<QStringList> rows;
        for (const NumberPatterns::NumberStar &ns : most ? p.topNumberStars : p.bottomNumberStars)
            rows << QStringList{QStringLiteral("%1 + %2").arg(ns.number).arg(ns.star),
                                QString::number(ns.count),
                                NumberOverview::decimal(ns.expected, 4, locale)};
        patternTable(writer,
                     NumberPatterns::text(most ? PT::MostNumberStars : PT::LeastNumberStars),
                     {NumberPatterns::text(PT::NumberStar), NumberPatterns::text(PT::Count),
                      NumberPatterns::text(PT::Expected)},
                     rows, {40, 70, 100});
    }
    shares(PT::Weekdays, draws, p.weekdays,
           [](const NumberPatterns::Row &r) { return rules::WeekdayName(r.from); });
    writer.add(plainLine(NumberPatterns::text(PT::NoExpected), 10.4));

    // One table of 50 numbers and one of 12 stars, each with a count column and an expected column
    // per Recent period. The seven ends cover the item column plus six more.
    for (const bool stars : {false, true}) {
        QStringList columns{NumberOverview::text(stars ? OT::Star : OT::Number)};
        for (const NumberPatterns::Recent &r : p.recent)
            columns << NumberPatterns::text(PT::Months).arg(r.months)
                    << NumberPatterns::text(PT::ExpectedMonths).arg(r.months);
        QVector<QStringList> rows;
        for (int i = 0; i < (stars ? 12 : 50); ++i) {
            QStringList row{QString::number(i + 1)};
            for (const NumberPatterns::Recent &r : p.recent) {
                // at(i) runs up to index 49 for numbers and 11 for stars, so each Recent must hold
                // at least that many entries.
                const NumberPatterns::ItemCount &item = stars ? r.stars.at(i) : r.numbers.at(i);
                row << (item.drawable ? QString::number(item.count) : QStringLiteral("-"))
                    << (item.drawable ? NumberOverview::decimal(item.expected, 2, locale)
                                      : QStringLiteral("-"));
            }
            rows << row;
        }
        patternTable(writer, NumberPatterns::text(stars ? PT::RecentStars : PT::RecentNumbers),
                     columns, rows, {20, 46, 74, 100, 130, 156, 188});
    }
}

} // namespace

TPrintStatistics::TPrintStatistics(const Connection &keys, const QLocale &locale)
    : m_keys(keys), m_locale(locale)
{
}

ReportDocument TPrintStatistics::prepare(const NumberOverview::Range &range) const
{
    // Computes the figures for the range, then lays them out through the other overload.
    NumberOverview overview(m_keys);
    return prepare(overview.compute(range));
}

ReportDocument TPrintStatistics::prepare(const NumberOverview::Figures &f) const
{
    const QString title = NumberOverview::text(OT::Title);
    BandWriter writer;
    writer.setLocale(m_locale);
    writer.setTitle(title);
    writer.setPageHeader({pageHeader(title)});
    writer.setPageFooter(pageFooter(tr("Página"), tr("de"), 7.9));

    // The summary takes the draw count, then the first and last dates. With no draws, the
    // empty-range text is printed instead.
    writer.add(plainLine(f.draws > 0 ? NumberOverview::text(OT::RangeSummary)
                                           .arg(f.draws)
                                           .arg(rules::DateText(f.first, m_locale),
                                                rules::DateText(f.last, m_locale))
                                     : NumberOverview::text(OT::EmptyRange)));
    // Printed only when some draws were counted as damaged.
    if (f.damaged > 0)
        writer.add(plainLine(NumberOverview::text(OT::Damaged).arg(f.damaged)));
    writer.add(plainLine(NumberOverview::text(OT::Independent), 10.4));

    writer.add(heading(NumberOverview::text(OT::Numbers)));
    writer.add(itemTitles(NumberOverview::text(OT::Number)));
    for (const NumberOverview::Item &item : f.numbers)
        writer.add(itemLine(item, m_locale));
    writer.add(heading(NumberOverview::text(OT::Stars)));
    writer.add(itemTitles(NumberOverview::text(OT::Star)));
    for (const NumberOverview::Item &item : f.stars)
        writer.add(itemLine(item, m_locale));

    addPairs(writer, NumberOverview::text(OT::MostNumberPairs),
             NumberOverview::text(OT::LeastNumberPairs), f.topNumberPairs, f.bottomNumberPairs,
             m_locale);
    addPairs(writer, NumberOverview::text(OT::MostStarPairs),
             NumberOverview::text(OT::LeastStarPairs), f.topStarPairs, f.bottomStarPairs, m_locale);

    writer.add(heading(NumberOverview::text(OT::Test)));
    ReportBand titles;
    titles.height = 6.4;
    titles.background = Grey;
    titles.ruleBelow = true;
    titles.keepWithNext = true;
    const QString columns[] = {NumberOverview::text(OT::Statistic),
                               NumberOverview::text(OT::Degrees), NumberOverview::text(OT::PValue)};
    const qreal ends[] = {60, 88, 116};
    // Right edges 60, 88 and 116 match those used by testLine.
    for (int c = 0; c < 3; ++c)
        titles.right(ends[c], 1.4, columns[c], Tahoma8U, roomFor(columns[c], Tahoma8U, 26));
    writer.add(titles);
    writer.add(testLine(f.numbersTest, OT::Numbers, m_locale));
    writer.add(testLine(f.starsTest, OT::Stars, m_locale));
    // A sentence with its reason may take two lines.
    writer.add(plainLine(NumberOverview::verdict(f.numbersTest, OT::Numbers, m_locale), 10.4));
    writer.add(plainLine(NumberOverview::verdict(f.starsTest, OT::Stars, m_locale), 10.4));
    // Printed only when the stars' test left some out.
    if (f.starsTest.leftOut > 0)
        writer.add(plainLine(NumberOverview::text(OT::LeftOut).arg(f.starsTest.leftOut), 10.4));
    addPatterns(writer, f.patterns, m_locale);

    ReportDocument doc = writer.prepare();
    // Added after prepare, alongside the laid-out pages.
    doc.machineText = NumberOverview::machineText(f);
    return doc;
}
