/*
 * Links a bet to its prize through an external library. EvaluateBet finds the tier from the hits,
 * and only a winning tier calls PrizeComponent::prize. That call passes the multiple code and the
 * draw's tier texts, built by TierValuesList, to the tier's own function, and reads the result as
 * ten-thousandths of a euro. load must succeed first; until then every prize is zero.
 */
#include "PrizeEvaluation.h"

#include "ComponentFolder.h"
#include "PrizeTiers.h"

#include <QLocale>

PrizeComponent &PrizeComponent::instance()
{
    static PrizeComponent component(Components::libraryPath(QStringLiteral("Tavorin")));
    return component;
}

PrizeComponent::PrizeComponent(const QString &libraryPath) : m_library(libraryPath) {}

bool PrizeComponent::load()
{
    // Only the first call tries to load; a failed load is never retried, and isPresent stays
    // false.
    if (m_loaded)
        return m_present;
    m_loaded = true;
    if (!m_library.load())
        return false;
    for (int k = 1; k <= rules::TierCount; ++k) {
        const QByteArray name = "Prize_" + QByteArray::number(k);
        m_functions[k - 1] = reinterpret_cast<PrizeFunction>(m_library.resolve(name.constData()));
        // One missing function leaves the whole component absent, even though the earlier slots
        // were filled.
        if (!m_functions[k - 1])
            return false;
    }
    m_present = true;
    return true;
}

Money PrizeComponent::prize(int tier, int code, const QByteArrayList &values) const
{
    if (!m_present || tier < 1 || tier > rules::TierCount)
        return Money();
    const char *texts[rules::TierCount] = {};
    for (int i = 0; i < rules::TierCount && i < values.size(); ++i)
        texts[i] = values.at(i).constData();
    // Missing values are read as "0", and values past the thirteenth are ignored.
    for (int i = int(values.size()); i < rules::TierCount; ++i)
        texts[i] = "0";
    // The character pointers point into `values`, which stays alive for the whole call.
    return Money::fromRaw(m_functions[tier - 1](std::int32_t(code), texts));
}

QByteArrayList TierValuesList(const QVector<Money> &values)
{
    QByteArrayList list;
    for (const Money &value : values)
        list << value.toPlainText(QLocale()).toUtf8();
    // Padding gives the list one text per tier even when fewer results are stored.
    while (list.size() < rules::TierCount)
        list << QByteArray("0");
    return list;
}

Evaluation EvaluateBet(const rules::DrawKey &key, const QByteArrayList &tierValues,
                       int multipleCode, const rules::NumberPositions &numbers,
                       const rules::StarPositions &stars, const PrizeComponent &component)
{
    Evaluation result;
    result.tier = rules::TierForHits(rules::CountHits(key, numbers, stars));
    if (result.tier != 0)
        result.amount = component.prize(result.tier, multipleCode, tierValues);
    return result;
}
