#include "KeySearch.h"

#include "DataError.h"
#include "TdlgDM1.h"

#include <QSqlError>
#include <QSqlQuery>

QVector<SearchHit> SearchKey(TdlgDM1 &dm, const rules::DrawKey &combination)
{
    QVector<SearchHit> hits;
    Dataset *draws = dm.TblDrawsEuro;
    if (!draws->isActive())
        draws->open();
    const int idAt = draws->fieldIndex(QStringLiteral("ID"));
    const int keyAt = draws->fieldIndex(QStringLiteral("Chave"));
    const int dateAt = draws->fieldIndex(QStringLiteral("Data"));

    // The k-th result row of a draw holds tier k; read only the rows needed.
    QSqlQuery value(dm.ConnectionKeys.database());
    value.setForwardOnly(true);
    if (!value.prepare(QStringLiteral("select Valor from ResultsEuro where Chave = ? "
                                      "order by ID limit 1 offset ?")))
        throw DataError(value.lastError().text());

    rules::NumberPositions numbers{};
    rules::StarPositions stars{};
    for (int i = 0; i < 5; ++i)
        numbers[size_t(i)] = combination.numbers[size_t(i)];
    for (int i = 0; i < 2; ++i)
        stars[size_t(i)] = combination.stars[size_t(i)];

    for (int row = 0; row < draws->recordCount(); ++row) {
        rules::DrawKey drawn;
        for (int i = 0; i < 5; ++i)
            drawn.numbers[size_t(i)] = draws->rowValue(row, i).toInt();
        for (int i = 0; i < 2; ++i)
            drawn.stars[size_t(i)] = draws->rowValue(row, 5 + i).toInt();
        const int tier = rules::TierForHits(rules::CountHits(drawn, numbers, stars));
        if (tier == 0)
            continue;
        SearchHit hit;
        hit.drawId = draws->rowValue(row, idAt).toLongLong();
        hit.contestKey = draws->rowValue(row, keyAt).toString();
        hit.date = draws->rowValue(row, dateAt).toDate();
        hit.tier = tier;
        value.addBindValue(hit.contestKey);
        value.addBindValue(tier - 1);
        if (!value.exec())
            throw DataError(value.lastError().text());
        if (value.next())
            hit.value = Money::fromRaw(value.value(0).toLongLong());
        value.finish();
        hits << hit;
    }
    return hits;
}
