/*
 * Reads an official results export and merges its draws into the register. parseFile checks the
 * path, reads the bytes in blocks and hands them to parse, which decodes the text, finds the
 * header, maps column names to indexes in a Columns, then turns each row into a Draw through
 * readRow. Rows that fail, and repeats of a contest already read, become refusals with their line
 * numbers. differences compares the parsed draws with closed draws already in the register. run
 * merges the draws oldest first inside paired transactions on the keys and bets connections, books
 * prizes for changed draws that have slips, and returns a Summary whose text and wonText join
 * their lines with '\r'. A Progress callback that returns false cancels parsing or the run.
 */
#include "ResultsImport.h"

#include "Csv.h"
#include "DrawMerge.h"
#include "GameRules.h"
#include "PrizeTiers.h"
#include "PrizesWon.h"
#include "ProgramError.h"
#include "RegisterCheck.h"
#include "TdlgDM1.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace {

// Thrown inside the transaction when the user cancels; never leaves run().
struct Cancelled
{
};

// The header is matched after each of its fields is lowercased, so every column name here and in
// the helpers below must be all lowercase to be found.
const QString KeyColumn = QStringLiteral("annee_numero_de_tirage");
const QString DateColumn = QStringLiteral("date_de_tirage");
const QString SortedNumbersColumn = QStringLiteral("boules_gagnantes_en_ordre_croissant");
const QString SortedStarsColumn = QStringLiteral("etoiles_gagnantes_en_ordre_croissant");

// numberColumn(1) gives "boule_1"; parse uses these per-ball columns only when all five are
// present.
QString numberColumn(int i)
{
    return QStringLiteral("boule_%1").arg(i);
}
QString starColumn(int i)
{
    return QStringLiteral("etoile_%1").arg(i);
}
// The names of the tier columns: since September 2016 "..._rangK_Euro_Millions...",
// before it "..._rangK..." alone.
enum class Naming
{
    Current,
    Older
};
// For example winnersColumn(3, Naming::Older) gives "nombre_de_gagnant_au_rang3_en_europe", and
// valueColumn(3, Naming::Current) gives "rapport_du_rang3_euro_millions".
QString winnersColumn(int rank, Naming naming)
{
    return (naming == Naming::Current
                ? QStringLiteral("nombre_de_gagnant_au_rang%1_euro_millions_en_europe")
                : QStringLiteral("nombre_de_gagnant_au_rang%1_en_europe"))
        .arg(rank);
}
QString valueColumn(int rank, Naming naming)
{
    return (naming == Naming::Current ? QStringLiteral("rapport_du_rang%1_euro_millions")
                                      : QStringLiteral("rapport_du_rang%1"))
        .arg(rank);
}

// The text of the file: UTF-8 when its bytes are valid UTF-8, else Latin-1
// (the operator's older exports). A header that reads as neither (control
// characters where Latin-1 has none) is no results file.
std::optional<QString> decode(const QByteArray &content)
{
    // A copy, so that the UTF-8 byte order mark can be dropped without touching the caller's
    // bytes.
    QByteArray bytes = content;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The decoder reports an error for an invalid sequence anywhere in the file, so one stray
    // Latin-1 accented byte in any row sends the whole file to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    const QString latin1 = QString::fromLatin1(bytes);
    // Only the header line is checked: every byte has a Latin-1 character, so the body always
    // decodes.
    const qsizetype lineEnd = latin1.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    const QString header = latin1.left(lineEnd < 0 ? latin1.size() : lineEnd);
    const bool plain = std::all_of(header.begin(), header.end(), [](QChar c) {
        const ushort u = c.unicode();
        // Accepts tab, printable ASCII and U+00A0 upwards; any other control character, DEL or a
        // byte from 0x80 to 0x9F in the header rejects the file.
        return u == '\t' || (u >= 0x20 && u < 0x7f) || u >= 0xa0;
    });
    if (!plain)
        return std::nullopt;
    return latin1;
}

// A date as the operator's files write it: dd/mm/yyyy, dd/mm/yy (of this
// century), yyyymmdd or yyyy-mm-dd. An invalid date for anything else.
QDate readDate(const QString &text)
{
    // Two-digit years are put in 2000 to 2099: "7/3/24" reads as day 7, month 3, year 2024. QDate
    // turns impossible values such as 31/02 into an invalid date, which readRow reports.
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{2}|[0-9]{4})$"));
    const QRegularExpressionMatch m = dayFirst.match(text);
    if (m.hasMatch()) {
        const int year = m.captured(3).toInt();
        return QDate(m.captured(3).size() == 2 ? 2000 + year : year, m.captured(2).toInt(),
                     m.captured(1).toInt());
    }
    static const QRegularExpression yearFirst(
        QStringLiteral("^([0-9]{4})-?([0-9]{2})-?([0-9]{2})$"));
    const QRegularExpressionMatch y = yearFirst.match(text);
    // The pattern allows each dash on its own; refusing exactly one dash keeps "20240315" and
    // "2024-03-15" and turns away "2024-0315".
    if (y.hasMatch() && text.count(QLatin1Char('-')) != 1)
        return QDate(y.captured(1).toInt(), y.captured(2).toInt(), y.captured(3).toInt());
    return QDate();
}

// The lower bound for dates in readRow and the start of the count in expectedOrdinal.
const QDate FirstDrawDate(2004, 2, 13);

// The ordinal a draw of `date` has within its year: Fridays since the first
// draw of 13 February 2004, Tuesdays too since 10 May 2011.
int expectedOrdinal(const QDate &date)
{
    // Walks the year day by day up to and including `date`, so a date that is itself a draw day is
    // counted: the first draw date gives 1, since the days of that year before it are skipped. Up
    // to 366 steps per row read.
    const QDate firstDraw = FirstDrawDate;
    const QDate firstTuesday(2011, 5, 10);
    int count = 0;
    for (QDate d(date.year(), 1, 1); d <= date; d = d.addDays(1)) {
        if (d < firstDraw)
            continue;
        const int day = rules::DayOfWeek(d);
        if (day == rules::Friday || (day == rules::Tuesday && d >= firstTuesday))
            ++count;
    }
    return count;
}

// Western digits only: other scripts' digits do not read as numbers here.
bool isDigits(const QString &text)
{
    // False on empty text, so every reader built on it refuses an empty field.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// A decimal written with an exponent ("1,5E+07") as plain digits
// ("15000000"); the text as it is when it has no exponent, and an empty text
// when the exponent is not one.
QString withoutExponent(const QString &text)
{
    // Trace for "1.5E+07": the exponent is 7, whole "1", decimals "5"; the decimals are padded to
    // "5000000", all seven move to whole, giving "15000000". For "2.5e-2": whole becomes "002",
    // decimals "025", whole is chopped to "0", giving "0.025". A sign on the mantissa, or an
    // exponent without digits or of three digits, gives the empty text.
    const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e < 0)
        return text;
    QString exponentText = text.mid(e + 1);
    const bool negative = exponentText.startsWith(QLatin1Char('-'));
    if (negative || exponentText.startsWith(QLatin1Char('+')))
        exponentText.remove(0, 1);
    if (!isDigits(exponentText) || exponentText.size() > 2)
        return QString();
    const int exponent = exponentText.toInt() * (negative ? -1 : 1);
    const QString mantissa = text.left(e);
    const qsizetype dot = mantissa.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? mantissa : mantissa.left(dot);
    QString decimals = dot < 0 ? QString() : mantissa.mid(dot + 1);
    if (!isDigits(whole) || (!decimals.isEmpty() && !isDigits(decimals)))
        return QString();
    // Move the point: digits pass from one side to the other.
    if (exponent > 0) {
        // Pads with zeros so that left(exponent) always has as many digits as the exponent moves.
        decimals += QString(qMax(0, exponent - int(decimals.size())), QLatin1Char('0'));
        whole += decimals.left(exponent);
        decimals = decimals.mid(exponent);
    } else if (exponent < 0) {
        // Leading zeros keep at least one digit before the point once the moved digits are chopped
        // off.
        whole = QString(qMax(0, -exponent - int(whole.size()) + 1), QLatin1Char('0')) + whole;
        decimals = whole.right(-exponent) + decimals;
        whole.chop(-exponent);
    }
    // Trailing zeros are dropped only on this path; a text without an exponent left through the
    // early return as it was.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return decimals.isEmpty() ? whole : whole + QLatin1Char('.') + decimals;
}

// An amount in euros with a decimal comma or dot and at most four decimals,
// perhaps with an exponent.
std::optional<Money> readMoney(const QString &text)
{
    // The comma becomes a dot before the exponent is expanded, so "1,5E+07" reads like "1.5E+07".
    QString s = text;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    s = withoutExponent(s);
    // A thousands separator gives a second dot ("1.234,56" becomes "1.234.56") and is refused.
    if (s.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? s : s.left(dot);
    const QString decimals = dot < 0 ? QString() : s.mid(dot + 1);
    // The whole part must be digits, at most 14 of them; signs, spaces and an empty whole ("0,5"
    // is fine, ",5" is not) are refused.
    if (!isDigits(whole) || decimals.size() > 4 || (!decimals.isEmpty() && !isDigits(decimals)) ||
        whole.size() > 14)
        return std::nullopt;
    // The decimals are padded to four digits and added to the whole part times Money::Scale:
    // "12,5" gives 12 times Scale plus 5000.
    const Money amount = Money::fromRaw(
        whole.toLongLong() * Money::Scale +
        QString(decimals + QString(4 - decimals.size(), QLatin1Char('0'))).toLongLong());
    // The register pays nothing above its largest amount.
    if (amount.raw() > registerCheck::MaxAmountRaw)
        return std::nullopt;
    return amount;
}

// A count of winners: plain Western digits, at most the largest int. toLongLong's ok catches
// values too long for a long long, isDigits refuses signs and spaces, and an empty text is
// refused.
std::optional<int> readCount(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!isDigits(text) || !ok || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

// The header index of each column parse needs, -1 where a column is absent.
struct Columns
{
    int key = -1, date = -1;
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
    int sortedNumbers = -1, sortedStars = -1;
    // The columns of the operator's ranks 1 to `ranks`, in rank order.
    std::array<int, 13> winners{}, values{};
    // How many ranks, counted from rank 1 without a gap, the file has columns for.
    int ranks = 0;
    // Every row must have exactly this many fields after the trailing-separator trim in parse.
    int fields = 0; // fields of the header
};

// The sorted numbers as written "-6-22-26-31-37-".
QStringList sortedList(const QString &text)
{
    // SkipEmptyParts drops the empty parts before the first dash, after the last one and between
    // doubled dashes, leaving "6", "22", "26", "31" and "37".
    QStringList parts = text.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    for (QString &p : parts)
        p = p.trimmed();
    return parts;
}

// Reads count values of 1..max from `texts`; the reason when one is wrong.
template <size_t N>
QString readBalls(const QStringList &texts, int max, bool star, std::array<int, N> *out)
{
    // A list shorter than N reports the first missing ball; a list longer than N is left to
    // readRow, which refuses it before calling here.
    for (size_t i = 0; i < N; ++i) {
        const QString text = int(i) < texts.size() ? texts.at(int(i)) : QString();
        if (text.isEmpty())
            return star ? QCoreApplication::translate("ResultsImport", "falta a estrela %1")
                              .arg(i + 1)
                        : QCoreApplication::translate("ResultsImport", "falta o número %1")
                              .arg(i + 1);
        bool ok = false;
        const int v = text.toInt(&ok);
        // isDigits refuses signs, spaces and other characters that toInt can accept.
        if (!ok || !isDigits(text) || v < 1 || v > max)
            return star ? QCoreApplication::translate("ResultsImport",
                                                      "a estrela %1 (\"%2\") não está entre 1 e %3")
                              .arg(QString::number(i + 1), text, QString::number(max))
                        : QCoreApplication::translate("ResultsImport",
                                                      "o número %1 (\"%2\") não está entre 1 e %3")
                              .arg(QString::number(i + 1), text, QString::number(max));
        (*out)[i] = v;
    }
    // Sorted so that equal values sit side by side for adjacent_find, and so that readRow can take
    // the last star as the largest.
    std::sort(out->begin(), out->end());
    if (std::adjacent_find(out->begin(), out->end()) != out->end())
        return star ? QCoreApplication::translate("ResultsImport", "estrelas repetidas")
                    : QCoreApplication::translate("ResultsImport", "números repetidos");
    return QString();
}

// Fills `draw` and returns an empty text, or returns the first reason the row is refused, leaving
// `draw` partly filled. Checks run in order: field count, date, weekday, contest key, balls, star
// pool, ranks.
QString readRow(const QStringList &f, const Columns &c, ResultsImport::Draw *draw)
{
    // A line of more or fewer fields than the header is not read: a value
    // split at a decimal comma would shift every field after it.
    if (f.size() != c.fields)
        return QCoreApplication::translate("ResultsImport",
                                           "a linha tem %1 campos e o cabeçalho tem %2")
            .arg(f.size())
            .arg(c.fields);
    // Every index in `c` is a header index, and the field count was checked just above, so at()
    // stays inside the row.
    const QString dateText = f.at(c.date);
    draw->date = readDate(dateText);
    if (!draw->date.isValid())
        return QCoreApplication::translate("ResultsImport", "a data \"%1\" não se lê (dia/mês/ano)")
            .arg(dateText);
    // The upper bound is today's date by the system clock, so a row for a draw still to come is
    // refused.
    if (draw->date < FirstDrawDate || draw->date > QDate::currentDate())
        return QCoreApplication::translate(
                   "ResultsImport",
                   "a data %1 não é de um concurso já sorteado (o primeiro foi a %2)")
            .arg(QLocale().toString(draw->date, QLocale::ShortFormat),
                 QLocale().toString(FirstDrawDate, QLocale::ShortFormat));
    const int day = rules::DayOfWeek(draw->date);
    if (day != rules::Tuesday && day != rules::Friday)
        return QCoreApplication::translate("ResultsImport",
                                           "o dia %1 não é terça-feira nem sexta-feira")
            .arg(QLocale().toString(draw->date, QLocale::ShortFormat));

    // The year and the draw's ordinal, written "26041" or "20260041": the
    // last three digits are the ordinal, the first ones the year.
    const QString keyText = f.at(c.key);
    // Trace for a key "200401" whose draw is ordinal 1: it starts with its year, right(3) gives
    // 401, not 1, but the rest after the year, "01", gives 1, so it matches. "26041" passes
    // through its first two digits and its last three, 041.
    const QString year = QString::number(draw->date.year());
    const int expected = expectedOrdinal(draw->date);
    // Older files write the ordinal after the year in as many digits as it
    // needs ("200401").
    const bool yearFirst =
        keyText.startsWith(year) || (keyText.size() == 5 && keyText.left(2) == year.right(2));
    const bool ordinalMatches =
        keyText.right(3).toInt() == expected ||
        (keyText.startsWith(year) && keyText.mid(year.size()).toInt() == expected);
    // A key under five digits is refused whatever the date.
    if (!isDigits(keyText) || keyText.size() < 5 || !yearFirst || !ordinalMatches)
        return QCoreApplication::translate(
                   "ResultsImport",
                   "o número do concurso \"%1\" não condiz com a data %2 (seria o concurso %3)")
            .arg(keyText, QLocale().toString(draw->date, QLocale::ShortFormat),
                 rules::FormatContestKey(expected, draw->date.year()));
    // The key is rebuilt from the ordinal and year, so every accepted form of the same contest
    // gives one key, which the duplicate check in parse relies on.
    draw->key = rules::FormatContestKey(expected, draw->date.year());

    QStringList numbers, stars;
    // parse sets all five per-ball indexes to -1 when any one is absent, so the first of them
    // tells which layout is in use.
    if (c.numbers[0] >= 0) {
        for (int col : c.numbers)
            numbers << f.at(col);
    } else {
        numbers = sortedList(f.at(c.sortedNumbers));
    }
    if (c.stars[0] >= 0) {
        for (int col : c.stars)
            stars << f.at(col);
    } else {
        stars = sortedList(f.at(c.sortedStars));
    }
    // readBalls reads only the first five numbers and two stars, so longer lists are refused here.
    if (numbers.size() > 5 || stars.size() > 2)
        return QCoreApplication::translate("ResultsImport",
                                           "a chave tem mais de 5 números ou 2 estrelas");
    // A star error is reported only once the numbers have read.
    QString fault = readBalls(numbers, rules::MaxNumber, false, &draw->numbers);
    if (fault.isEmpty())
        fault = readBalls(stars, rules::MaxStar, true, &draw->stars);
    if (!fault.isEmpty())
        return fault;
    // Stars above the pool of the draw's day were never drawn.
    const int pool = rules::StarPool(draw->date);
    // stars[1] is the larger star, since readBalls sorts them.
    if (draw->stars[1] > pool)
        return QCoreApplication::translate(
                   "ResultsImport",
                   "a estrela %1 não existia a %2: as estrelas eram então de 1 a %3")
            .arg(QString::number(draw->stars[1]),
                 QLocale().toString(draw->date, QLocale::ShortFormat), QString::number(pool));

    // The ranks of the draw's period, each onto the tier of its hit pattern.
    const int ranks = rules::PublishedRanks(draw->date);
    // For example, a twelve-rank file refuses a draw whose period publishes thirteen ranks.
    if (c.ranks < ranks)
        return QCoreApplication::translate(
                   "ResultsImport",
                   "o ficheiro não tem as colunas do %1.º prémio, que os concursos desde %2 têm")
            .arg(ranks)
            .arg(QLocale().toString(rules::ElevenStarsFrom, QLocale::ShortFormat));
    // Every rank the file has is read, also ranks the draw's period lacked, which TierOfRank gives
    // as tier 0.
    for (int rank = 1; rank <= c.ranks; ++rank) {
        const int tier = rules::TierOfRank(rank, draw->date);
        const QString winners = f.at(c.winners[size_t(rank - 1)]);
        const QString value = f.at(c.values[size_t(rank - 1)]);
        if (tier == 0) {
            // A rank the period had not: nothing, or nothing paid.
            const auto count = winners.isEmpty() ? std::optional<int>(0) : readCount(winners);
            const auto amount = value.isEmpty() ? std::optional<Money>(Money()) : readMoney(value);
            if (!count || !amount || *count != 0 || amount->raw() != 0)
                return QCoreApplication::translate(
                           "ResultsImport",
                           "o %1 (\"%2\" vencedores, valor \"%3\") não existia a %4: só há "
                           "prémio para 2 números desde %5")
                    .arg(rules::PrizeLabel(rules::TierCount), winners, value,
                         QLocale().toString(draw->date, QLocale::ShortFormat),
                         QLocale().toString(rules::ElevenStarsFrom, QLocale::ShortFormat));
            continue;
        }
        const QString label = rules::PrizeLabel(tier);
        // Unlike a tier-0 rank, an empty field here is refused, since readCount and readMoney
        // refuse empty text.
        const auto count = readCount(winners);
        if (!count)
            return QCoreApplication::translate(
                       "ResultsImport",
                       "o número de vencedores do %1 (\"%2\") não é um número inteiro")
                .arg(label, winners);
        const auto amount = readMoney(value);
        if (!amount)
            return QCoreApplication::translate("ResultsImport",
                                               "o valor do %1 (\"%2\") não é uma quantia em euros")
                .arg(label, value);
        // Ranks are stored by tier, not by rank, so the same Draw layout holds draws from every
        // period.
        draw->winners[size_t(tier - 1)] = *count;
        draw->values[size_t(tier - 1)] = *amount;
    }
    return QString();
}

} // namespace

// Checks in order that the path exists, is a regular file, is within MaxFileSize and opens; then
// reads it and hands the bytes to parse. Each failure returns at once with the reason in
// notResultsReason.
ResultsImport::Parsed ResultsImport::parseFile(const QString &path, const Progress &progress)
{
    Parsed parsed;
    const QFileInfo info(path);
    // Devices and pipes would be read for ever; a file of the size of the
    // whole memory is no results file either.
    if (!info.exists()) {
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport", "O ficheiro %1 não existe.").arg(path);
        return parsed;
    }
    if (!info.isFile()) {
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport",
                                        "%1 não é um ficheiro comum e não pode ser importado.")
                .arg(path);
        return parsed;
    }
    if (info.size() > MaxFileSize) {
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport",
                                        "O ficheiro %1 tem %2 MB e um ficheiro de resultados tem "
                                        "no máximo %3 MB.")
                .arg(path)
                .arg((info.size() + (1 << 20) - 1) >> 20)
                .arg(MaxFileSize >> 20);
        return parsed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport", "O ficheiro %1 não pôde ser aberto: %2")
                .arg(path, file.errorString());
        return parsed;
    }
    // Read a block at a time up to the limit, whatever the size said: the
    // file may grow while it is read.
    QByteArray content;
    const qint64 total = info.size();
    constexpr qint64 Block = 1 << 20;
    while (true) {
        // read() gives an empty block both at the end and on a read error; file.error() below
        // tells them apart.
        const QByteArray block = file.read(Block);
        if (block.isEmpty())
            break;
        content += block;
        if (content.size() > MaxFileSize) {
            parsed.notResultsReason =
                QCoreApplication::translate(
                    "ResultsImport", "O ficheiro %1 tem mais de %2 MB e não pode ser importado.")
                    .arg(path)
                    .arg(MaxFileSize >> 20);
            return parsed;
        }
        // The total is at least what has been read, so the progress never passes its total when
        // the file grew.
        if (progress && !progress(content.size(), qMax(total, qint64(content.size())))) {
            parsed.cancelled = true;
            return parsed;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport", "O ficheiro %1 não pôde ser lido: %2")
                .arg(path, file.errorString());
        return parsed;
    }
    // The same progress callback goes to parse, so the user can cancel while reading or while
    // parsing.
    return parse(content, progress);
}

// Reads a whole export from bytes: decodes it, finds the header, maps columns, then reads every
// row. isResultsFile turns true only once all needed columns were found, even if every row is then
// refused.
ResultsImport::Parsed ResultsImport::parse(const QByteArray &content, const Progress &progress)
{
    Parsed parsed;
    const std::optional<QString> decoded = decode(content);
    if (!decoded) {
        parsed.notResultsReason = QCoreApplication::translate(
            "ResultsImport",
            "O ficheiro não é um ficheiro de resultados oficiais: o cabeçalho não é texto "
            "UTF-8 nem Latin-1.");
        return parsed;
    }
    QString text = *decoded;
    // A line ends at LF, CR LF or a lone CR (files saved by older Mac
    // programs): every form is read as LF.
    if (text.contains(QLatin1Char('\r'))) {
        // CR LF must be replaced before lone CRs, or each CR LF would become two line ends and add
        // a blank line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    // The header is the first line that is not blank.
    qsizetype at = 0;
    // 1-based and counting the blank lines skipped, so refusal line numbers match the lines of the
    // file.
    int headerLine = 1;
    QString header;
    while (at < text.size()) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        header = text.mid(at, end < 0 ? -1 : end - at).trimmed();
        at = end < 0 ? text.size() : end + 1;
        if (!header.isEmpty())
            break;
        ++headerLine;
    }
    if (header.isEmpty()) {
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport", "O ficheiro está vazio.");
        return parsed;
    }
    // ';' wherever the header has one, else ','. In a comma file a decimal comma splits a value,
    // which the field-count check in readRow catches.
    const QChar separator = header.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QHash<QString, int> names;
    const QStringList headerFields = csv::split(header, separator);
    // Names are lowercased; where two header fields share a name, QHash::insert keeps the later
    // index.
    for (int i = 0; i < headerFields.size(); ++i)
        names.insert(headerFields.at(i).toLower(), i);

    Columns c;
    c.fields = headerFields.size();
    QStringList missing;
    // need records a missing name for the message; optional only gives -1.
    auto need = [&](const QString &name) {
        const int index = names.value(name, -1);
        if (index < 0)
            missing << name;
        return index;
    };
    auto optional = [&](const QString &name) { return names.value(name, -1); };
    c.key = need(KeyColumn);
    c.date = need(DateColumn);
    for (int i = 0; i < 5; ++i)
        c.numbers[size_t(i)] = optional(numberColumn(i + 1));
    for (int i = 0; i < 2; ++i)
        c.stars[size_t(i)] = optional(starColumn(i + 1));
    // Drawn numbers in draw order, or else the sorted list.
    if (std::find(c.numbers.begin(), c.numbers.end(), -1) != c.numbers.end()) {
        c.numbers.fill(-1);
        c.sortedNumbers = need(SortedNumbersColumn);
    }
    if (std::find(c.stars.begin(), c.stars.end(), -1) != c.stars.end()) {
        c.stars.fill(-1);
        c.sortedStars = need(SortedStarsColumn);
    }
    // The tier columns by the names of one of the operator's layouts: today's
    // thirteen ranks, or the older names with twelve ranks (until May 2011)
    // or thirteen. The layout lacking fewer columns is the one named.
    const auto tierColumns = [&](Naming naming, Columns *into) {
        QStringList lacking;
        into->ranks = 0;
        for (int rank = 1; rank <= rules::TierCount; ++rank) {
            const int winners = names.value(winnersColumn(rank, naming), -1);
            const int value = names.value(valueColumn(rank, naming), -1);
            // Both the winners and the value column of a rank are needed for it to count.
            if (winners >= 0 && value >= 0 && into->ranks == rank - 1) {
                into->winners[size_t(rank - 1)] = winners;
                into->values[size_t(rank - 1)] = value;
                into->ranks = rank;
                continue;
            }
            // Rank 13 is only in files from May 2011 on.
            if (naming == Naming::Older && rank == rules::TierCount && into->ranks == rank - 1 &&
                winners < 0 && value < 0)
                break;
            if (winners < 0)
                lacking << winnersColumn(rank, naming);
            if (value < 0)
                lacking << valueColumn(rank, naming);
        }
        return lacking;
    };
    // Copied before tierColumns writes into `c`, so both layouts start from the same key, date and
    // ball columns.
    Columns older = c;
    const QStringList lackingCurrent = tierColumns(Naming::Current, &c);
    const QStringList lackingOlder = tierColumns(Naming::Older, &older);
    // Today's names win when both layouts are complete.
    if (lackingCurrent.isEmpty()) {
        // today's names
    } else if (lackingOlder.isEmpty()) {
        c.winners = older.winners;
        c.values = older.values;
        c.ranks = older.ranks;
    } else {
        // On a tie in the count of lacking names, today's names are the ones reported.
        missing << (lackingOlder.size() < lackingCurrent.size() ? lackingOlder : lackingCurrent);
    }
    if (!missing.isEmpty()) {
        // At most four names are listed, then an ellipsis: seven missing names give four and "…".
        const int named = qMin(int(missing.size()), 4);
        parsed.notResultsReason =
            QCoreApplication::translate(
                "ResultsImport",
                "O ficheiro não é um ficheiro de resultados oficiais: faltam as colunas %1.")
                .arg(missing.mid(0, named).join(QStringLiteral(", ")) +
                     (named < missing.size() ? QStringLiteral(", …") : QString()));
        return parsed;
    }
    parsed.isResultsFile = true;

    // The line on which each contest key was first read, for the duplicate message.
    QHash<QString, int> seen; // contest key -> line
    // Reads the text after the header, numbering its lines from the line after the header.
    csv::Reader rows(text.mid(at), separator, headerLine + 1);
    rows.setExpectedFields(c.fields);
    QStringList fields;
    int line = 0;
    for (int read = 0; rows.next(&fields, &line); ++read) {
        // Progress every 256 rows, from the reader's own position and size; on cancel the draws
        // are dropped so a cancelled result carries none.
        if (progress && read % 256 == 0 && !progress(rows.position(), rows.size())) {
            parsed.cancelled = true;
            parsed.draws.clear();
            return parsed;
        }
        // Some exports end every row with the separator but not the header:
        // that one empty field more is no field of the row. Where the header
        // ends with the separator too, a field more is a value split in two.
        if (fields.size() == c.fields + 1 && fields.constLast().isEmpty() &&
            !headerFields.constLast().isEmpty())
            fields.removeLast();
        Draw draw;
        draw.line = line;
        const QString fault = readRow(fields, c, &draw);
        if (!fault.isEmpty()) {
            // The file member is left empty, so Summary::text shows these refusals as "Linha N"
            // without a file name.
            parsed.refused.append({draw.line, fault, QString()});
            continue;
        }
        // A later row for the same contest is refused and the first one kept.
        if (seen.contains(draw.key)) {
            parsed.refused.append(
                {draw.line,
                 QCoreApplication::translate("ResultsImport", "o concurso %1 já vem na linha %2")
                     .arg(draw.key)
                     .arg(seen.value(draw.key)),
                 QString()});
            continue;
        }
        seen.insert(draw.key, draw.line);
        parsed.draws.append(draw);
    }
    return parsed;
}

// Builds the report shown after an import, its lines joined with '\r'. A cancelled import gives
// only the cancel message; otherwise the counts, then the kept and unbooked counts when nonzero,
// then refusals.
QString ResultsImport::Summary::text(int maxRefusals) const
{
    if (cancelled)
        return QCoreApplication::translate("ResultsImport",
                                           "A importação foi cancelada; nada foi alterado.");
    QString text = QCoreApplication::translate(
                       "ResultsImport",
                       "Concursos novos: %1\rConcursos actualizados: %2\rConcursos sem alterações: "
                       "%3\rLinhas recusadas: %4")
                       .arg(added)
                       .arg(updated)
                       .arg(unchanged)
                       .arg(refused.size());
    if (kept > 0)
        text += QLatin1Char('\r') +
                QCoreApplication::translate(
                    "ResultsImport",
                    "Concursos fechados mantidos como estavam, com valores diferentes no ficheiro: "
                    "%1")
                    .arg(kept);
    if (unbooked > 0)
        text += QLatin1Char('\r') +
                QCoreApplication::translate(
                    "ResultsImport", "Os prémios das apostas de %1 concursos não foram calculados.")
                    .arg(unbooked);
    // A negative maxRefusals shows every refusal; ten refusals with maxRefusals 3 show three
    // lines, then "… e mais 7 linhas recusadas."
    const int shown = maxRefusals < 0 ? refused.size() : qMin(maxRefusals, refused.size());
    for (int i = 0; i < shown; ++i)
        text += QLatin1Char('\r') +
                (refused.at(i).file.isEmpty()
                     ? QCoreApplication::translate("ResultsImport", "Linha %1: %2")
                           .arg(refused.at(i).line)
                           .arg(refused.at(i).reason)
                     : QCoreApplication::translate("ResultsImport", "%1, linha %2: %3")
                           .arg(refused.at(i).file)
                           .arg(refused.at(i).line)
                           .arg(refused.at(i).reason));
    if (shown < refused.size())
        text += QLatin1Char('\r') +
                QCoreApplication::translate("ResultsImport", "… e mais %1 linhas recusadas.")
                    .arg(refused.size() - shown);
    return text;
}

// One line per draw booked in run, "nada ganho" when its total is zero; the empty text when no
// draw was booked.
QString ResultsImport::Summary::wonText() const
{
    QStringList lines;
    for (const Won &w : won)
        lines << (w.total.raw() > 0
                      ? QCoreApplication::translate("ResultsImport", "Concurso %1 (%2): %3 ganhos")
                            .arg(w.key, rules::DateText(w.date), w.total.toDisplay())
                      : QCoreApplication::translate("ResultsImport", "Concurso %1 (%2): nada ganho")
                            .arg(w.key, rules::DateText(w.date)));
    if (lines.isEmpty())
        return QString();
    return QCoreApplication::translate("ResultsImport", "Prémios das suas apostas:") +
           QLatin1Char('\r') + lines.join(QLatin1Char('\r'));
}

namespace {

// The draws of the file, oldest first, so that draw numbers follow the
// calendar whatever order the file lists them in.
QVector<const ResultsImport::Draw *> oldestFirst(const QVector<ResultsImport::Draw> &draws)
{
    // Pointers into `draws`: the vector given must outlive the order and must not be changed while
    // the order is used.
    QVector<const ResultsImport::Draw *> order;
    order.reserve(draws.size());
    for (const ResultsImport::Draw &d : draws)
        order << &d;
    // stable_sort keeps file order among draws of the same date.
    std::stable_sort(order.begin(), order.end(),
                     [](const ResultsImport::Draw *a, const ResultsImport::Draw *b) {
                         return a->date < b->date;
                     });
    return order;
}

} // namespace

using namespace drawMerge;

// Lists, without writing anything, what the file would change in draws the register already holds
// as closed. Draws not in the register, still open, or clashing with it are skipped.
QVector<ResultsImport::Difference> ResultsImport::differences(const Parsed &parsed)
{
    const Register reg = readRegister(m_dm);
    QVector<Difference> out;
    for (const Draw &d : parsed.draws) {
        const auto found = reg.draws.constFind(d.key);
        if (found == reg.draws.constEnd() || !found->closed || !clashOf(d, reg).isEmpty())
            continue;
        const Change change = changeOf(d, *found, reg.results.value(d.key));
        if (!change.isEmpty())
            out.append({d.line, d.key, change.words});
    }
    return out;
}

// One line per contest with its changes joined by "; "; a negative max shows them all, otherwise
// the rest are counted in a closing line.
QString ResultsImport::differencesText(const QVector<Difference> &differences, int max)
{
    QStringList lines;
    const int shown = max < 0 ? differences.size() : qMin(max, int(differences.size()));
    for (int i = 0; i < shown; ++i)
        lines << QStringLiteral("%1: %2").arg(differences.at(i).key,
                                              differences.at(i).changes.join(QStringLiteral("; ")));
    if (shown < differences.size())
        lines << QCoreApplication::translate("ResultsImport", "… e mais %1 concursos.")
                     .arg(differences.size() - shown);
    return lines.join(QLatin1Char('\r'));
}

namespace {

// What the import reads before it writes: the register, and the draws that
// have slips.
struct Before
{
    // Read before any write, so the merger and the slip check both see the register as it was
    // before the import.
    Register reg;
    QSet<QString> withSlips;
};

Before readBefore(TdlgDM1 &dm)
{
    Before b;
    b.reg = readRegister(dm);
    // Every contest key that has at least one slip in BoletinsEuro.
    QSqlQuery q = dm.ConnectionBets.run(QStringLiteral("select distinct Chave from BoletinsEuro"));
    while (q.next())
        b.withSlips.insert(q.value(0).toString());
    return b;
}

} // namespace

// Books the prizes of each key's slips and appends what was won to `won`; returns how many keys
// were not booked. tick is called once per key so the caller can cancel between them.
int ResultsImport::bookPrizes(const QStringList &keys, const std::function<void()> &tick,
                              QVector<Summary::Won> *won)
{
    if (keys.isEmpty())
        return 0;
    // As when the draw is loaded in the draws window.
    Dataset *draws = m_dm.TblDrawsEuro;
    Dataset *results = m_dm.TblResultsEuro;
    // Open datasets are refreshed so that locate finds draws written earlier in the same
    // transaction.
    if (!draws->isActive())
        draws->open();
    else
        draws->refresh();
    if (!results->isActive())
        results->open();
    else
        results->refresh();
    int unbooked = 0;
    for (const QString &key : keys) {
        tick();
        // A draw that cannot be found is not booked, and said so.
        if (!draws->locate(QStringLiteral("Chave"), {key})) {
            ++unbooked;
            continue;
        }
        // Runs with the draws dataset positioned by locate on the key just found.
        const PrizesWon::Listing listing = PrizesWon(m_dm, m_component).ActPrizes(1);
        if (listing.outcome != PrizesWon::Outcome::Listed)
            ++unbooked;
        else
            won->append({key, draws->field(QStringLiteral("Data")).asDate(), listing.total});
    }
    return unbooked;
}

// Merges the parsed draws into the register and books prizes, all in one pair of transactions. It
// refuses to start while a draw or result row is being edited, and a cancel at any tick gives a
// Summary with only `cancelled` set.
ResultsImport::Summary ResultsImport::run(const Parsed &parsed, const Progress &progress,
                                          ClosedDraws closed)
{
    if (m_dm.TblDrawsEuro->isEditing() || m_dm.TblResultsEuro->isEditing())
        throw DataError(QCoreApplication::translate(
                            "ResultsImport",
                            "Guarde ou cancele primeiro a alteração em curso no registo de "
                            "chaves."),
                        true);
    const int total = parsed.draws.size();
    // Throws Cancelled out of the transaction body; the catch below turns it into the cancelled
    // Summary.
    auto tick = [&](int done) {
        if (progress && !progress(done, total))
            throw Cancelled();
    };
    const Before before = readBefore(m_dm);
    const QVector<const Draw *> order = oldestFirst(parsed.draws);
    Summary counts;
    QVector<Refusal> clashes;
    // Handed to RunInPairedTransactions as well, and called again after a successful run so open
    // views show the merged rows.
    auto refreshAll = [this] {
        for (Dataset *d : {m_dm.TblDrawsEuro, m_dm.TblResultsEuro, m_dm.TblPremios})
            d->refreshIfOpen();
    };
    try {
        RunInPairedTransactions(
            m_dm.ConnectionKeys, m_dm.ConnectionBets,
            [&] {
                DrawMerger merger(m_dm, before.reg, closed);
                QStringList toBook;
                for (int i = 0; i < total; ++i) {
                    // Progress every 64 draws.
                    if (i % 64 == 0)
                        tick(i);
                    const Draw &d = *order.at(i);
                    QString clash;
                    // Clashed, Unchanged and Kept continue to the next draw; Added and Updated
                    // break out of the switch to the slip check below.
                    switch (merger.merge(d, &clash)) {
                    case Merged::Clashed:
                        clashes.append({d.line, clash, d.file});
                        continue;
                    case Merged::Unchanged:
                        ++counts.unchanged;
                        continue;
                    case Merged::Kept:
                        ++counts.kept;
                        continue;
                    case Merged::Added:
                        ++counts.added;
                        break;
                    case Merged::Updated:
                        ++counts.updated;
                        break;
                    }
                    // Only draws added or changed by this import, and with slips, have their
                    // prizes booked.
                    if (before.withSlips.contains(d.key))
                        toBook << d.key;
                }
                // Reports the merge complete and lets the user cancel before booking starts; each
                // booking tick repeats the full count.
                tick(total);
                // The won list starts empty before bookPrizes appends to it.
                counts.won.clear();
                counts.unbooked = bookPrizes(
                    toBook, [&] { tick(total); }, &counts.won);
            },
            refreshAll);
    } catch (const Cancelled &) {
        Summary cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
    refreshAll();
    // Parse refusals and merge clashes in one list, sorted by file and then line; parse refusals
    // have an empty file name and so come first.
    counts.refused = parsed.refused + clashes;
    std::sort(counts.refused.begin(), counts.refused.end(), [](const Refusal &a, const Refusal &b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return counts;
}
