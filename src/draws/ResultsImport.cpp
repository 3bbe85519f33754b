#include "ResultsImport.h"

#include "Csv.h"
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
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace {

// Thrown inside the transaction when the user cancels; never leaves run().
struct Cancelled
{
};

const QString KeyColumn = QStringLiteral("annee_numero_de_tirage");
const QString DateColumn = QStringLiteral("date_de_tirage");
const QString SortedNumbersColumn = QStringLiteral("boules_gagnantes_en_ordre_croissant");
const QString SortedStarsColumn = QStringLiteral("etoiles_gagnantes_en_ordre_croissant");

QString numberColumn(int i)
{
    return QStringLiteral("boule_%1").arg(i);
}
QString starColumn(int i)
{
    return QStringLiteral("etoile_%1").arg(i);
}
QString winnersColumn(int tier)
{
    return QStringLiteral("nombre_de_gagnant_au_rang%1_euro_millions_en_europe").arg(tier);
}
QString valueColumn(int tier)
{
    return QStringLiteral("rapport_du_rang%1_euro_millions").arg(tier);
}

QString decode(const QByteArray &content)
{
    QByteArray bytes = content;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Older exports were written in Latin-1.
    return QString::fromLatin1(bytes);
}

QDate readDate(const QString &text)
{
    for (const char *format : {"dd/MM/yyyy", "yyyy-MM-dd", "yyyyMMdd", "d/M/yyyy"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    const QDate shortYear = QDate::fromString(text, QStringLiteral("dd/MM/yy"));
    if (shortYear.isValid())
        return shortYear.addYears(100 * ((2000 - shortYear.year()) / 100));
    return QDate();
}

const QDate FirstDrawDate(2004, 2, 13);

// The ordinal a draw of `date` has within its year: Fridays since the first
// draw of 13 February 2004, Tuesdays too since 10 May 2011.
int expectedOrdinal(const QDate &date)
{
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
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// An amount in euros with a decimal comma or dot and at most four decimals.
std::optional<Money> readMoney(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? s : s.left(dot);
    const QString decimals = dot < 0 ? QString() : s.mid(dot + 1);
    if (!isDigits(whole) || decimals.size() > 4 || (!decimals.isEmpty() && !isDigits(decimals)) ||
        whole.size() > 14)
        return std::nullopt;
    const Money amount = Money::fromRaw(
        whole.toLongLong() * Money::Scale +
        QString(decimals + QString(4 - decimals.size(), QLatin1Char('0'))).toLongLong());
    // The register pays nothing above its largest amount.
    if (amount.raw() > registerCheck::MaxAmountRaw)
        return std::nullopt;
    return amount;
}

std::optional<int> readCount(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!isDigits(text) || !ok || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

struct Columns
{
    int key = -1, date = -1;
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
    int sortedNumbers = -1, sortedStars = -1;
    std::array<int, 13> winners{}, values{};
    int fields = 0; // fields of the header
};

// The sorted numbers as written "-6-22-26-31-37-".
QStringList sortedList(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    for (QString &p : parts)
        p = p.trimmed();
    return parts;
}

// Reads count values of 1..max from `texts`; the reason when one is wrong.
template <size_t N>
QString readBalls(const QStringList &texts, int max, bool star, std::array<int, N> *out)
{
    for (size_t i = 0; i < N; ++i) {
        const QString text = int(i) < texts.size() ? texts.at(int(i)) : QString();
        if (text.isEmpty())
            return star ? QCoreApplication::translate("ResultsImport", "falta a estrela %1")
                              .arg(i + 1)
                        : QCoreApplication::translate("ResultsImport", "falta o número %1")
                              .arg(i + 1);
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok || !isDigits(text) || v < 1 || v > max)
            return star ? QCoreApplication::translate("ResultsImport",
                                                      "a estrela %1 (\"%2\") não está entre 1 e %3")
                              .arg(QString::number(i + 1), text, QString::number(max))
                        : QCoreApplication::translate("ResultsImport",
                                                      "o número %1 (\"%2\") não está entre 1 e %3")
                              .arg(QString::number(i + 1), text, QString::number(max));
        (*out)[i] = v;
    }
    std::sort(out->begin(), out->end());
    if (std::adjacent_find(out->begin(), out->end()) != out->end())
        return star ? QCoreApplication::translate("ResultsImport", "estrelas repetidas")
                    : QCoreApplication::translate("ResultsImport", "números repetidos");
    return QString();
}

QString readRow(const QStringList &f, const Columns &c, ResultsImport::Draw *draw)
{
    // A line of more or fewer fields than the header is not read: a value
    // split at a decimal comma would shift every field after it.
    if (f.size() != c.fields)
        return QCoreApplication::translate("ResultsImport",
                                           "a linha tem %1 campos e o cabeçalho tem %2")
            .arg(f.size())
            .arg(c.fields);
    const QString dateText = f.at(c.date);
    draw->date = readDate(dateText);
    if (!draw->date.isValid())
        return QCoreApplication::translate("ResultsImport", "a data \"%1\" não se lê (dia/mês/ano)")
            .arg(dateText);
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
    const QString year = QString::number(draw->date.year());
    const int expected = expectedOrdinal(draw->date);
    if (!isDigits(keyText) || keyText.size() < 5 ||
        !(keyText.startsWith(year) || (keyText.size() == 5 && keyText.left(2) == year.right(2))) ||
        keyText.right(3).toInt() != expected)
        return QCoreApplication::translate(
                   "ResultsImport",
                   "o número do concurso \"%1\" não condiz com a data %2 (seria o concurso %3)")
            .arg(keyText, QLocale().toString(draw->date, QLocale::ShortFormat),
                 rules::FormatContestKey(expected, draw->date.year()));
    draw->key = rules::FormatContestKey(expected, draw->date.year());

    QStringList numbers, stars;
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
    if (numbers.size() > 5 || stars.size() > 2)
        return QCoreApplication::translate("ResultsImport",
                                           "a chave tem mais de 5 números ou 2 estrelas");
    QString fault = readBalls(numbers, rules::MaxNumber, false, &draw->numbers);
    if (fault.isEmpty())
        fault = readBalls(stars, rules::MaxStar, true, &draw->stars);
    if (!fault.isEmpty())
        return fault;

    for (int k = 1; k <= rules::TierCount; ++k) {
        const QString label = rules::PrizeLabel(k);
        const QString winners = f.at(c.winners[size_t(k - 1)]);
        const auto count = readCount(winners);
        if (!count)
            return QCoreApplication::translate(
                       "ResultsImport",
                       "o número de vencedores do %1 (\"%2\") não é um número inteiro")
                .arg(label, winners);
        const QString value = f.at(c.values[size_t(k - 1)]);
        const auto amount = readMoney(value);
        if (!amount)
            return QCoreApplication::translate("ResultsImport",
                                               "o valor do %1 (\"%2\") não é uma quantia em euros")
                .arg(label, value);
        draw->winners[size_t(k - 1)] = *count;
        draw->values[size_t(k - 1)] = *amount;
    }
    return QString();
}

} // namespace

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
    return parse(content, progress);
}

ResultsImport::Parsed ResultsImport::parse(const QByteArray &content, const Progress &progress)
{
    Parsed parsed;
    const QString text = decode(content);
    // The header is the first line that is not blank.
    qsizetype at = 0;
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
    const QChar separator = header.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QHash<QString, int> names;
    const QStringList headerFields = csv::split(header, separator);
    for (int i = 0; i < headerFields.size(); ++i)
        names.insert(headerFields.at(i).toLower(), i);

    Columns c;
    c.fields = headerFields.size();
    QStringList missing;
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
    for (int k = 1; k <= rules::TierCount; ++k) {
        c.winners[size_t(k - 1)] = need(winnersColumn(k));
        c.values[size_t(k - 1)] = need(valueColumn(k));
    }
    if (!missing.isEmpty()) {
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

    QHash<QString, int> seen; // contest key -> line
    csv::Reader rows(text.mid(at), separator, headerLine + 1);
    rows.setExpectedFields(c.fields);
    QStringList fields;
    int line = 0;
    for (int read = 0; rows.next(&fields, &line); ++read) {
        if (progress && read % 256 == 0 && !progress(rows.position(), rows.size())) {
            parsed.cancelled = true;
            parsed.draws.clear();
            return parsed;
        }
        Draw draw;
        draw.line = line;
        const QString fault = readRow(fields, c, &draw);
        if (!fault.isEmpty()) {
            parsed.refused.append({draw.line, fault});
            continue;
        }
        if (seen.contains(draw.key)) {
            parsed.refused.append(
                {draw.line,
                 QCoreApplication::translate("ResultsImport", "o concurso %1 já vem na linha %2")
                     .arg(draw.key)
                     .arg(seen.value(draw.key))});
            continue;
        }
        seen.insert(draw.key, draw.line);
        parsed.draws.append(draw);
    }
    return parsed;
}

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
    const int shown = maxRefusals < 0 ? refused.size() : qMin(maxRefusals, refused.size());
    for (int i = 0; i < shown; ++i)
        text += QLatin1Char('\r') + QCoreApplication::translate("ResultsImport", "Linha %1: %2")
                                        .arg(refused.at(i).line)
                                        .arg(refused.at(i).reason);
    if (shown < refused.size())
        text += QLatin1Char('\r') +
                QCoreApplication::translate("ResultsImport", "… e mais %1 linhas recusadas.")
                    .arg(refused.size() - shown);
    return text;
}

namespace {

struct Stored
{
    QDate date;
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
    bool closed = false;
    bool sound = true; // every value of the row reads
};

struct StoredResult
{
    qint64 id = 0;
    QVariant value;
    QVariant winners;
};

// What the register holds, read once for the whole file.
struct Register
{
    QHash<QString, Stored> draws;
    QHash<QDate, QString> keyOfDate;
    QHash<QString, QVector<StoredResult>> results; // by key, in row order
};

Register readRegister(TdlgDM1 &dm)
{
    Register reg;
    QSqlQuery q = dm.ConnectionKeys.run(
        QStringLiteral("select Chave, Data, E1, E2, E3, E4, E5, ES1, ES2, isClosed "
                       "from DrawsEuro"));
    while (q.next()) {
        Stored s;
        const QString key = q.value(0).toString();
        s.date = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        for (int i = 0; i < 7; ++i) {
            const QVariant v = q.value(2 + i);
            bool ok = true;
            const int n = v.isNull() ? 0 : v.toInt(&ok);
            s.sound = s.sound && ok;
            if (i < 5)
                s.numbers[size_t(i)] = n;
            else
                s.stars[size_t(i - 5)] = n;
        }
        s.closed = q.value(9).toInt() != 0;
        reg.draws.insert(key, s);
        if (s.date.isValid())
            reg.keyOfDate.insert(s.date, key);
    }
    QSqlQuery r = dm.ConnectionKeys.run(
        QStringLiteral("select Chave, ID, Valor, N_Vencedores_Total from ResultsEuro "
                       "order by Chave, ID"));
    while (r.next())
        reg.results[r.value(0).toString()].append(
            {r.value(1).toLongLong(), r.value(2), r.value(3)});
    return reg;
}

// Why a draw of the file cannot go into the register, or empty.
QString clashOf(const ResultsImport::Draw &d, const Register &reg)
{
    const auto found = reg.draws.constFind(d.key);
    if (found != reg.draws.constEnd() && found->date != d.date)
        return QCoreApplication::translate("ResultsImport",
                                           "o concurso %1 está registado com a data %2")
            .arg(d.key, QLocale().toString(found->date, QLocale::ShortFormat));
    const QString dateOwner = reg.keyOfDate.value(d.date);
    if (!dateOwner.isEmpty() && dateOwner != d.key)
        return QCoreApplication::translate("ResultsImport",
                                           "o dia %1 está registado como concurso %2")
            .arg(QLocale().toString(d.date, QLocale::ShortFormat), dateOwner);
    return QString();
}

QString keyText(const std::array<int, 5> &numbers, const std::array<int, 2> &stars)
{
    QStringList n, s;
    for (int x : numbers)
        n << QString::number(x);
    for (int x : stars)
        s << QString::number(x);
    return n.join(QLatin1Char(' ')) + QStringLiteral(" + ") + s.join(QLatin1Char(' '));
}

// What writing the file's draw `d` would change of the registered draw
// `s`: whether its row changes, which result rows change (by tier, -1 for
// a row to add), and the changes in words.
struct Change
{
    bool drawRow = false;
    QVector<int> resultRows; // tiers 0..12 whose row is written
    QStringList words;
    bool isEmpty() const { return !drawRow && resultRows.isEmpty(); }
};

Change changeOf(const ResultsImport::Draw &d, const Stored &s, const QVector<StoredResult> &rows)
{
    Change c;
    if (!s.sound || s.numbers != d.numbers || s.stars != d.stars) {
        c.drawRow = true;
        if (s.closed)
            c.words << QCoreApplication::translate("ResultsImport", "chave %1 → %2")
                           .arg(s.sound ? keyText(s.numbers, s.stars)
                                        : QCoreApplication::translate("ResultsImport", "ilegível"),
                                keyText(d.numbers, d.stars));
    } else if (!s.closed) {
        c.drawRow = true;
    }
    for (int k = 0; k < rules::TierCount; ++k) {
        const qint64 value = d.values[size_t(k)].raw();
        const int winners = d.winners[size_t(k)];
        const QString label = rules::PrizeLabel(k + 1);
        if (k >= rows.size()) {
            c.resultRows << k;
            c.words
                << QCoreApplication::translate("ResultsImport", "%1: falta no registo").arg(label);
            continue;
        }
        const StoredResult &r = rows.at(k);
        bool okValue = false, okWinners = false;
        const qint64 storedValue = r.value.isNull() ? 0 : r.value.toLongLong(&okValue);
        const qint64 storedWinners = r.winners.isNull() ? 0 : r.winners.toLongLong(&okWinners);
        const bool sameValue = okValue && storedValue == value;
        const bool sameWinners = okWinners && storedWinners == winners;
        if (sameValue && sameWinners)
            continue;
        c.resultRows << k;
        if (!sameValue)
            c.words << QCoreApplication::translate("ResultsImport", "%1: %2 → %3")
                           .arg(label,
                                okValue ? Money::fromRaw(storedValue).toDisplay()
                                        : QCoreApplication::translate("ResultsImport", "ilegível"),
                                Money::fromRaw(value).toDisplay());
        if (!sameWinners)
            c.words << QCoreApplication::translate("ResultsImport", "%1, vencedores: %2 → %3")
                           .arg(label,
                                okWinners
                                    ? QString::number(storedWinners)
                                    : QCoreApplication::translate("ResultsImport", "ilegível"),
                                QString::number(winners));
    }
    if (rows.size() > rules::TierCount && !c.isEmpty())
        c.words << QCoreApplication::translate("ResultsImport", "%1 linhas de resultados a mais")
                       .arg(rows.size() - rules::TierCount);
    return c;
}

// A statement prepared once and run for every row.
class Statement
{
public:
    Statement(const QSqlDatabase &db, const QString &text) : m_query(db)
    {
        if (!m_query.prepare(text))
            throw DataError(m_query.lastError().text());
    }
    QSqlQuery &run(const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values.at(i));
        if (!m_query.exec())
            throw DataError(m_query.lastError().text());
        return m_query;
    }

private:
    QSqlQuery m_query;
};

// The draws of the file, oldest first, so that draw numbers follow the
// calendar whatever order the file lists them in.
QVector<const ResultsImport::Draw *> oldestFirst(const QVector<ResultsImport::Draw> &draws)
{
    QVector<const ResultsImport::Draw *> order;
    order.reserve(draws.size());
    for (const ResultsImport::Draw &d : draws)
        order << &d;
    std::stable_sort(order.begin(), order.end(),
                     [](const ResultsImport::Draw *a, const ResultsImport::Draw *b) {
                         return a->date < b->date;
                     });
    return order;
}

} // namespace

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
    Register reg;
    QSet<QString> withSlips;
};

Before readBefore(TdlgDM1 &dm)
{
    Before b;
    b.reg = readRegister(dm);
    QSqlQuery q = dm.ConnectionBets.run(QStringLiteral("select distinct Chave from BoletinsEuro"));
    while (q.next())
        b.withSlips.insert(q.value(0).toString());
    return b;
}

// What became of one draw of the file.
enum class Merged
{
    Added,
    Updated,
    Unchanged,
    Kept,
    Clashed
};

// Writes the draws of a file into the register, one at a time, with its
// statements prepared once.
class DrawMerger
{
public:
    DrawMerger(TdlgDM1 &dm, const Register &reg, ResultsImport::ClosedDraws closed)
        : m_reg(reg), m_closed(closed), m_language(dm.siLangDispatcher->activeLanguage()),
          m_insertDraw(dm.ConnectionKeys.database(),
                       QStringLiteral("insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, "
                                      "Chave, Data, isClosed) values (?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, 1)")),
          m_updateDraw(dm.ConnectionKeys.database(),
                       QStringLiteral("update DrawsEuro set E1 = ?, E2 = ?, E3 = ?, E4 = ?, "
                                      "E5 = ?, ES1 = ?, ES2 = ?, isClosed = 1 where Chave = ?")),
          m_insertResult(dm.ConnectionKeys.database(),
                         QStringLiteral("insert into ResultsEuro (Chave, Premios, Acertos, Valor, "
                                        "N_Vencedores_Total, Lang) values (?, ?, ?, ?, ?, ?)")),
          m_updateResult(dm.ConnectionKeys.database(),
                         QStringLiteral("update ResultsEuro set Valor = ?, N_Vencedores_Total = ? "
                                        "where ID = ?"))
    {
        for (int k = 1; k <= rules::TierCount; ++k) {
            m_prizeLabels << rules::PrizeLabel(k);
            m_hitsLabels << rules::HitsLabel(k);
        }
    }

    // Adds or changes the draw `d` as the register and `closed` allow;
    // `clash` gets the reason a clashing draw is refused.
    Merged merge(const ResultsImport::Draw &d, QString *clash)
    {
        *clash = clashOf(d, m_reg);
        if (!clash->isEmpty())
            return Merged::Clashed;
        const auto found = m_reg.draws.constFind(d.key);
        if (found == m_reg.draws.constEnd()) {
            m_insertDraw.run(keyValues(d) << d.key << d.date.toString(Qt::ISODate));
            for (int k = 0; k < rules::TierCount; ++k)
                writeResult(d, k, {});
            return Merged::Added;
        }
        const QVector<StoredResult> rows = m_reg.results.value(d.key);
        const Change change = changeOf(d, *found, rows);
        if (change.isEmpty())
            return Merged::Unchanged;
        if (found->closed && m_closed == ResultsImport::ClosedDraws::Keep)
            return Merged::Kept;
        if (change.drawRow)
            m_updateDraw.run(keyValues(d) << d.key);
        for (int k : change.resultRows)
            writeResult(d, k, rows);
        return Merged::Updated;
    }

private:
    static QVariantList keyValues(const ResultsImport::Draw &d)
    {
        QVariantList v;
        for (int n : d.numbers)
            v << n;
        for (int s : d.stars)
            v << s;
        return v;
    }
    void writeResult(const ResultsImport::Draw &d, int k, const QVector<StoredResult> &rows)
    {
        const qint64 value = d.values[size_t(k)].raw();
        const int winners = d.winners[size_t(k)];
        if (k >= rows.size())
            m_insertResult.run(
                {d.key, m_prizeLabels.at(k), m_hitsLabels.at(k), value, winners, m_language});
        else
            m_updateResult.run({value, winners, rows.at(k).id});
    }

    const Register &m_reg;
    ResultsImport::ClosedDraws m_closed;
    int m_language;
    QStringList m_prizeLabels, m_hitsLabels;
    Statement m_insertDraw, m_updateDraw, m_insertResult, m_updateResult;
};

} // namespace

int ResultsImport::bookPrizes(const QStringList &keys, const std::function<void()> &tick)
{
    if (keys.isEmpty())
        return 0;
    // As when the draw is loaded in the draws window.
    Dataset *draws = m_dm.TblDrawsEuro;
    Dataset *results = m_dm.TblResultsEuro;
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
        if (!draws->locate(QStringLiteral("Chave"), {key}))
            continue;
        const PrizesWon::Listing listing = PrizesWon(m_dm, m_component).ActPrizes(1);
        if (listing.outcome != PrizesWon::Outcome::Listed)
            ++unbooked;
    }
    return unbooked;
}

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
    auto tick = [&](int done) {
        if (progress && !progress(done, total))
            throw Cancelled();
    };
    const Before before = readBefore(m_dm);
    const QVector<const Draw *> order = oldestFirst(parsed.draws);
    Summary counts;
    QVector<Refusal> clashes;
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
                    if (i % 64 == 0)
                        tick(i);
                    const Draw &d = *order.at(i);
                    QString clash;
                    switch (merger.merge(d, &clash)) {
                    case Merged::Clashed:
                        clashes.append({d.line, clash});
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
                    if (before.withSlips.contains(d.key))
                        toBook << d.key;
                }
                tick(total);
                counts.unbooked = bookPrizes(toBook, [&] { tick(total); });
            },
            refreshAll);
    } catch (const Cancelled &) {
        Summary cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
    refreshAll();
    counts.refused = parsed.refused + clashes;
    std::sort(counts.refused.begin(), counts.refused.end(),
              [](const Refusal &a, const Refusal &b) { return a.line < b.line; });
    return counts;
}
