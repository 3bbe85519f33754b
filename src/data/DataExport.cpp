/*
 * Writes a fixed list of exports as semicolon-separated UTF-8 CSV files in one folder, each export
 * a select run on either the draws connection or the bets connection. Columns listed as money are
 * turned from Money's raw integers into euro text, and NULL becomes an empty field. Each file goes
 * through QSaveFile and is committed only after a full write. The first failure throws and ends
 * the loop, so the files written before it stay.
 */
#include "DataExport.h"

#include "Connection.h"
#include "Csv.h"
#include "Money.h"
#include "OutputFile.h"
#include "ProgramError.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace dataExport {

namespace {

struct Table
{
    const char *file;
    // True for tables read through the draws connection (keys), false for those read through the
    // bets connection.
    bool drawsFile;
    const char *statement;
    QStringList money; // columns holding amounts
};

QList<Table> tables()
{
    QString numbers, stars;
    for (int i = 1; i <= 11; ++i)
        numbers += QStringLiteral(", AN%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        stars += QStringLiteral(", AS%1").arg(i);
    // Static so the UTF-8 bytes outlive this call, since Table keeps only a pointer into them; the
    // columns are AN1 to AN11 and AS1 to AS12.
    static const QByteArray bets = (QStringLiteral("select Boletim, Nome") + numbers + stars +
                                    QStringLiteral(" from ApostasEuro order by Boletim, Nome, ID"))
                                       .toUtf8();
    const QStringList ledger = {QStringLiteral("EuroTerca"), QStringLiteral("EuroSexta"),
                                QStringLiteral("Total")};
    return {
        {"draws.csv",
         true,
         "select Chave, Data, E1, E2, E3, E4, E5, ES1, ES2, isClosed from DrawsEuro "
         "order by Data, ID",
         {}},
        // A draw's rows in tier order, numbered 1 to 13.
        {"results.csv",
         true,
         "select R.Chave, (select count(*) from ResultsEuro X where X.Chave = R.Chave and "
         "X.ID <= R.ID) as Escalao, R.Premios, R.Acertos, R.Valor, R.N_Vencedores_Total, "
         "R.Vencedor from ResultsEuro R left join DrawsEuro D on D.Chave = R.Chave "
         "order by D.Data, R.Chave, R.ID",
         {QStringLiteral("Valor")}},
        {"slips.csv",
         false,
         "select Chave, Nome, Multiplas, Custo from BoletinsEuro order by ID",
         {QStringLiteral("Custo")}},
        {"bets.csv", false, bets.constData(), {}},
        {"prizes-ledger.csv", false,
         "select Ano, Mes, Semana, EuroTerca, EuroSexta, Total from Premios "
         "order by Ano, Semana, Mes",
         ledger},
        {"expenses-ledger.csv", false,
         "select Ano, Mes, Semana, EuroTerca, EuroSexta, Total from Gastos "
         "order by Ano, Semana, Mes",
         ledger},
    };
}

QString moneyText(const QVariant &stored)
{
    const qint64 cents = Money::fromRaw(stored.toLongLong()).roundedCents();
    // The sign is taken apart so that division and remainder work on a positive number: -1234
    // cents gives "-12.34", and -5 cents gives "-0.05" rather than a minus inside the decimals.
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) +
           QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList fileNames()
{
    QStringList names;
    for (const Table &t : tables())
        names << QString::fromLatin1(t.file);
    return names;
}

void exportData(const Connection &keys, const Connection &bets, const QString &folder)
{
    for (const Table &t : tables()) {
        QSqlQuery query = (t.drawsFile ? keys : bets).run(QString::fromUtf8(t.statement));
        const QSqlRecord record = query.record();
        QVector<bool> isMoney;
        QStringList header;
        for (int i = 0; i < record.count(); ++i) {
            header << record.fieldName(i);
            // Matched by the exact column name as the driver reports it.
            isMoney << t.money.contains(record.fieldName(i));
        }
        QString text = csv::record(header, QLatin1Char(';'));
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < record.count(); ++i) {
                const QVariant v = query.value(i);
                fields << (v.isNull() ? QString() : isMoney.at(i) ? moneyText(v) : v.toString());
            }
            text += csv::record(fields, QLatin1Char(';'));
        }
        const QString path = QDir(folder).filePath(QString::fromLatin1(t.file));
        QSaveFile file(path);
        QString error;
        if (!outputFile::open(file, &error))
            throw FileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error));
        const QByteArray bytes = text.toUtf8();
        // A short write throws before commit, and QSaveFile then drops its temporary file, so a
        // file already at the path keeps its old contents.
        if (file.write(bytes) != bytes.size() || !file.commit())
            throw FileError(
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    }
}

} // namespace dataExport
