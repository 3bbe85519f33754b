#include "ResultsImport.h"

#include "GameRules.h"
#include "PrizeTiers.h"
#include "PrizesWon.h"
#include "ProgramError.h"
#include "TdlgDM1.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QFile>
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

// One line split at the separator; a field in double quotes may hold the
// separator, and a doubled quote inside it stands for one.
QStringList splitLine(const QString &line, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    return fields;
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

// The ordinal a draw of `date` has within its year: Fridays since the first
// draw of 13 February 2004, Tuesdays too since 10 May 2011.
int expectedOrdinal(const QDate &date)
{
    const QDate firstDraw(2004, 2, 13);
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

bool isDigits(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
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
    return Money::fromRaw(
        whole.toLongLong() * Money::Scale +
        QString(decimals + QString(4 - decimals.size(), QLatin1Char('0'))).toLongLong());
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
    int needed = 0; // fields a line must have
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
    if (f.size() < c.needed)
        return QCoreApplication::translate("ResultsImport",
                                           "a linha tem %1 campos e devia ter pelo menos %2")
            .arg(f.size())
            .arg(c.needed);
    const QString dateText = f.at(c.date);
    draw->date = readDate(dateText);
    if (!draw->date.isValid())
        return QCoreApplication::translate("ResultsImport", "a data \"%1\" não se lê (dia/mês/ano)")
            .arg(dateText);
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

ResultsImport::Parsed ResultsImport::parseFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Parsed parsed;
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport", "O ficheiro %1 não pôde ser aberto: %2")
                .arg(path, file.errorString());
        return parsed;
    }
    return parse(file.readAll());
}

ResultsImport::Parsed ResultsImport::parse(const QByteArray &content)
{
    Parsed parsed;
    const QStringList lines = decode(content).split(QLatin1Char('\n'));
    int headerLine = 0;
    while (headerLine < lines.size() && lines.at(headerLine).trimmed().isEmpty())
        ++headerLine;
    if (headerLine >= lines.size()) {
        parsed.notResultsReason =
            QCoreApplication::translate("ResultsImport", "O ficheiro está vazio.");
        return parsed;
    }
    const QString header = lines.at(headerLine).trimmed();
    const QChar separator = header.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QHash<QString, int> names;
    const QStringList headerFields = splitLine(header, separator);
    for (int i = 0; i < headerFields.size(); ++i)
        names.insert(headerFields.at(i).toLower(), i);

    Columns c;
    QStringList missing;
    auto need = [&](const QString &name) {
        const int index = names.value(name, -1);
        if (index < 0)
            missing << name;
        c.needed = qMax(c.needed, index + 1);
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
    } else {
        for (int col : c.numbers)
            c.needed = qMax(c.needed, col + 1);
    }
    if (std::find(c.stars.begin(), c.stars.end(), -1) != c.stars.end()) {
        c.stars.fill(-1);
        c.sortedStars = need(SortedStarsColumn);
    } else {
        for (int col : c.stars)
            c.needed = qMax(c.needed, col + 1);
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
    for (int i = headerLine + 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        Draw draw;
        draw.line = i + 1;
        const QString fault = readRow(splitLine(line, separator), c, &draw);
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

} // namespace

ResultsImport::Summary ResultsImport::run(const Parsed &parsed, const Progress &progress)
{
    Dataset *draws = m_dm.TblDrawsEuro;
    Dataset *results = m_dm.TblResultsEuro;
    if (draws->isEditing() || results->isEditing())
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

    // What the register holds, read once.
    QHash<QString, Stored> stored;
    QHash<QDate, QString> keyOfDate;
    {
        QSqlQuery q = m_dm.ConnectionKeys.run(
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
            stored.insert(key, s);
            if (s.date.isValid())
                keyOfDate.insert(s.date, key);
        }
    }
    QHash<QString, QVector<StoredResult>> storedResults;
    {
        QSqlQuery q = m_dm.ConnectionKeys.run(
            QStringLiteral("select Chave, ID, Valor, N_Vencedores_Total from ResultsEuro "
                           "order by Chave, ID"));
        while (q.next())
            storedResults[q.value(0).toString()].append(
                {q.value(1).toLongLong(), q.value(2), q.value(3)});
    }
    QSet<QString> withSlips;
    {
        QSqlQuery q =
            m_dm.ConnectionBets.run(QStringLiteral("select distinct Chave from BoletinsEuro"));
        while (q.next())
            withSlips.insert(q.value(0).toString());
    }

    const int language = m_dm.siLangDispatcher->activeLanguage();
    QStringList prizeLabels, hitsLabels;
    for (int k = 1; k <= rules::TierCount; ++k) {
        prizeLabels << rules::PrizeLabel(k);
        hitsLabels << rules::HitsLabel(k);
    }

    auto keyValues = [](const Draw &d) {
        QVariantList v;
        for (int n : d.numbers)
            v << n;
        for (int s : d.stars)
            v << s;
        return v;
    };

    QStringList toBook;
    Summary counts;
    QVector<Refusal> clashes;
    auto refreshAll = [&] {
        for (Dataset *d : {draws, results, m_dm.TblPremios})
            d->refreshIfOpen();
    };
    try {
        RunInTransaction(
            m_dm.ConnectionKeys,
            [&] {
                const QSqlDatabase db = m_dm.ConnectionKeys.database();
                Statement insertDraw(
                    db, QStringLiteral("insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, "
                                       "Chave, Data, isClosed) values (?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, 1)"));
                Statement updateDraw(
                    db, QStringLiteral("update DrawsEuro set E1 = ?, E2 = ?, E3 = ?, E4 = ?, "
                                       "E5 = ?, ES1 = ?, ES2 = ?, isClosed = 1 where Chave = ?"));
                Statement insertResult(
                    db, QStringLiteral("insert into ResultsEuro (Chave, Premios, Acertos, Valor, "
                                       "N_Vencedores_Total, Lang) values (?, ?, ?, ?, ?, ?)"));
                Statement updateResult(
                    db, QStringLiteral("update ResultsEuro set Valor = ?, N_Vencedores_Total = ? "
                                       "where ID = ?"));
                for (int i = 0; i < total; ++i) {
                    if (i % 64 == 0)
                        tick(i);
                    const Draw &d = parsed.draws.at(i);
                    const auto found = stored.constFind(d.key);
                    const QString dateOwner = keyOfDate.value(d.date);
                    if (found != stored.constEnd() && found->date != d.date) {
                        clashes.append(
                            {d.line,
                             QCoreApplication::translate(
                                 "ResultsImport", "o concurso %1 está registado com a data %2")
                                 .arg(d.key,
                                      QLocale().toString(found->date, QLocale::ShortFormat))});
                        continue;
                    }
                    if (!dateOwner.isEmpty() && dateOwner != d.key) {
                        clashes.append(
                            {d.line,
                             QCoreApplication::translate("ResultsImport",
                                                         "o dia %1 está registado como concurso %2")
                                 .arg(QLocale().toString(d.date, QLocale::ShortFormat),
                                      dateOwner)});
                        continue;
                    }
                    if (found == stored.constEnd()) {
                        insertDraw.run(keyValues(d) << d.key << d.date.toString(Qt::ISODate));
                        for (int k = 0; k < rules::TierCount; ++k)
                            insertResult.run({d.key, prizeLabels.at(k), hitsLabels.at(k),
                                              d.values[size_t(k)].raw(), d.winners[size_t(k)],
                                              language});
                        ++counts.added;
                        if (withSlips.contains(d.key))
                            toBook << d.key;
                        continue;
                    }
                    bool changed = false;
                    if (!found->sound || !found->closed || found->numbers != d.numbers ||
                        found->stars != d.stars) {
                        updateDraw.run(keyValues(d) << d.key);
                        changed = true;
                    }
                    const QVector<StoredResult> rows = storedResults.value(d.key);
                    for (int k = 0; k < rules::TierCount; ++k) {
                        const qint64 value = d.values[size_t(k)].raw();
                        const int winners = d.winners[size_t(k)];
                        if (k >= rows.size()) {
                            insertResult.run({d.key, prizeLabels.at(k), hitsLabels.at(k), value,
                                              winners, language});
                            changed = true;
                            continue;
                        }
                        const StoredResult &r = rows.at(k);
                        bool okValue = false, okWinners = false;
                        const bool same = !r.value.isNull() && !r.winners.isNull() &&
                                          r.value.toLongLong(&okValue) == value &&
                                          r.winners.toLongLong(&okWinners) == winners && okValue &&
                                          okWinners;
                        if (!same) {
                            updateResult.run({value, winners, r.id});
                            changed = true;
                        }
                    }
                    if (changed) {
                        ++counts.updated;
                        if (withSlips.contains(d.key))
                            toBook << d.key;
                    } else {
                        ++counts.unchanged;
                    }
                }
                tick(total);
                if (toBook.isEmpty())
                    return;
                // The slips' prizes of every draw closed or changed, booked as
                // when the draw is loaded in the draws window.
                RunInTransaction(
                    m_dm.ConnectionBets,
                    [&] {
                        const bool wasOpen = draws->isActive();
                        if (!wasOpen)
                            draws->open();
                        else
                            draws->refresh();
                        if (!results->isActive())
                            results->open();
                        else
                            results->refresh();
                        for (const QString &key : qAsConst(toBook)) {
                            tick(total);
                            if (!draws->locate(QStringLiteral("Chave"), {key}))
                                continue;
                            const PrizesWon::Listing listing =
                                PrizesWon(m_dm, m_component).ActPrizes(1);
                            if (listing.outcome != PrizesWon::Outcome::Listed)
                                ++counts.unbooked;
                        }
                    },
                    [] {});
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
