/*
 * Builds the data module: two database connections, the table and query components over them, and
 * the grid models that show them. The static field-list and query-text helpers describe each
 * table's columns. The constructor builds every component from those helpers and links details to
 * masters. Only then does it call DataModuleCreate, which opens the files through openFile: each
 * file is upgraded, or falls back to read-only, with the outcome reported through the message
 * sink. Every dataset is a direct child of the module, so datasetsOf, cancelPendingEdits and
 * closeConnections find them by walking the children.
 */
#include "TdlgDM1.h"

#include "GameRules.h"
#include "Money.h"
#include "Schema.h"

#include <QFileInfo>

// Field definitions are brace-built in member order: name and type, then size and the read-only
// flag where given; word gives an unsized, writable Word column.
static FieldDef word(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Word};
}
// Each table list below except monthsFields keys on this read-only AutoInc column named ID;
// monthsFields uses a plain Integer ID instead.
static FieldDef autoInc()
{
    return {QStringLiteral("ID"), FieldType::AutoInc, 0, true};
}
static FieldDef text(const char *name, int size, bool readOnly = false)
{
    return {QString::fromLatin1(name), FieldType::Text, size, readOnly};
}
// Money columns are the only ones built here with the fifth FieldDef member set to true, alongside
// the Currency type.
static FieldDef money(const char *name, bool readOnly = false)
{
    return {QString::fromLatin1(name), FieldType::Currency, 0, readOnly, true};
}
static FieldDef typed(const char *name, FieldType type, bool readOnly = false)
{
    return {QString::fromLatin1(name), type, 0, readOnly};
}

// Seven Word columns hold a draw's five numbers and two stars; Chave is the text key that results
// and slips link on, and isClosed is set to 1 whenever the results import writes a draw.
QVector<FieldDef> TdlgDM1::drawsFields()
{
    return {word("E1"),
            word("E2"),
            word("E3"),
            word("E4"),
            word("E5"),
            word("ES1"),
            word("ES2"),
            autoInc(),
            text("Chave", 50),
            typed("Data", FieldType::DateTime),
            typed("isClosed", FieldType::Boolean)};
}

// Chave, Premios and Acertos are read-only, so a grid can change a tier's Valor, winner count and
// Vencedor but not which draw and tier a row belongs to; QryResultsEuro inserts one more column
// into this list.
QVector<FieldDef> TdlgDM1::resultsFields()
{
    return {autoInc(),
            text("Chave", 50, true),
            text("Premios", 50, true),
            text("Acertos", 50, true),
            money("Valor"),
            typed("N_Vencedores_Total", FieldType::Integer),
            text("Vencedor", 255),
            word("Lang")};
}

QVector<FieldDef> TdlgDM1::slipsFields()
{
    return {autoInc(), text("Chave", 50), text("Nome", 50), typed("Multiplas", FieldType::Smallint),
            money("Custo")};
}

// One Word column per possible number and star, named AN1 onward and AS1 onward up to the rule
// limits; qryBetsText and the QryBets field list build the same names from the same limits, so the
// three stay in step.
QVector<FieldDef> TdlgDM1::betsFields()
{
    QVector<FieldDef> fields = {autoInc(), text("Boletim", 50), text("Nome", 50)};
    for (int i = 1; i <= rules::MaxBetNumbers; ++i)
        fields << FieldDef{QStringLiteral("AN%1").arg(i), FieldType::Word};
    for (int i = 1; i <= rules::MaxBetStars; ++i)
        fields << FieldDef{QStringLiteral("AS%1").arg(i), FieldType::Word};
    return fields;
}

// Premios and Gastos share this layout, one row per week with EuroTerca, EuroSexta and Total,
// which lets the constructor build the same three queries for each table.
QVector<FieldDef> TdlgDM1::ledgerFields()
{
    return {autoInc(),
            typed("Semana", FieldType::Integer),
            typed("Mes", FieldType::Smallint),
            typed("Ano", FieldType::Smallint),
            money("EuroTerca"),
            money("EuroSexta"),
            money("Total")};
}

QVector<FieldDef> TdlgDM1::monthsFields()
{
    return {typed("ID", FieldType::Integer), text("Nome_Mes", 10)};
}

// Returns the query as lines for setSql; the ID, Chave and Nome columns of the slip, bet and draw
// get quoted aliases such as "A.ID", so same-named columns of the three tables stay apart in the
// result.
QStringList TdlgDM1::qryBetsText()
{
    QStringList numbers, stars;
    for (int i = 1; i <= rules::MaxBetNumbers; ++i)
        numbers << QStringLiteral("A.AN%1").arg(i);
    for (int i = 1; i <= rules::MaxBetStars; ++i)
        stars << QStringLiteral("A.AS%1").arg(i);
    return {
        QStringLiteral("select D.E1, D.E2, D.E3, D.E4, D.E5, D.ES1, D.ES2,"),
        QStringLiteral("A.ID as \"A.ID\", A.Boletim, A.Nome as \"A.Nome\","),
        numbers.join(QStringLiteral(", ")) + QLatin1Char(','),
        stars.join(QStringLiteral(", ")) + QLatin1Char(','),
        QStringLiteral("B.ID as \"B.ID\", B.Chave as \"B.Chave\", B.Nome as \"B.Nome\","
                       " B.Multiplas, B.Custo,"),
        QStringLiteral("D.ID as \"D.ID\", D.Chave as \"D.Chave\", D.Data, D.isClosed"),
        // The slips are found by their own key: a draw the other connection
        // has added but not yet committed (an import booking what its new
        // draws won) is not in the attached file yet.
        QStringLiteral("from BoletinsEuro as B join ApostasEuro as A on A.Boletim = B.Nome"),
        QStringLiteral("left join ") + QString::fromLatin1(DrawsSchema) +
            QStringLiteral(".DrawsEuro as D on D.Chave = B.Chave"),
        QStringLiteral("where B.Chave = :Chave"),
        QStringLiteral("order by B.Nome Asc, A.Nome Asc"),
    };
}

QStringList TdlgDM1::qryStatisticsKeysText(const QStringList &columns)
{
    // How often one number was drawn and its share of all numbers drawn.
    QStringList counted = columns;
    // An empty list counts only the five drawn numbers E1 to E5; stars are counted only when the
    // caller names ES1 and ES2.
    if (counted.isEmpty())
        for (int i = 1; i <= 5; ++i)
            counted << QStringLiteral("E%1").arg(i);
    QStringList hits, present;
    for (const QString &c : qAsConst(counted)) {
        // A comparison yields 1 or 0 and ABS keeps it a number for sum; a null cell yields null,
        // which sum skips, so it counts neither as a hit nor as present.
        hits << QStringLiteral("sum(ABS(%1 = :Numero))").arg(c);
        present << QStringLiteral("sum(ABS(%1 is not null))").arg(c);
    }
    // Multiplying by 100.0 forces a real division before rounding: with Soma 3 and
    // KeysNumbersTotal 500 (100 draws of five numbers), Expr1000 is round(300.0 / 500) =
    // round(0.6) = 1.
    return {
        QStringLiteral("select round((Soma * 100.0) / KeysNumbersTotal) as Expr1000,"),
        QStringLiteral("Soma, KeysNumbersTotal from ("),
        QStringLiteral("select (") + hits.join(QStringLiteral(" + ")) +
            QStringLiteral(") as Soma,"),
        QStringLiteral("(") + present.join(QStringLiteral(" + ")) +
            QStringLiteral(") as KeysNumbersTotal"),
        QStringLiteral("from DrawsEuro)"),
    };
}

TdlgDM1::TdlgDM1(const QString &betsPath, const QString &keysPath, MessageSink sink,
                 QObject *parent, BackupFunction backup)
    : QObject(parent), siLangDispatcher(new LanguageDispatcher(this)),
      ConnectionBets(QStringLiteral("ConnectionBets")),
      ConnectionKeys(QStringLiteral("ConnectionKeys")), m_betsPath(betsPath), m_keysPath(keysPath),
      m_sink(std::move(sink)), m_backup(std::move(backup))
{
    // Tables of the draws file go on ConnectionKeys and those of the bets file on ConnectionBets;
    // each is made a child of the module, which owns them and later finds them by that parentage.
    TblDrawsEuro = new Dataset(&ConnectionKeys, QStringLiteral("DrawsEuro"), drawsFields(), this);
    TblResultsEuro =
        new Dataset(&ConnectionKeys, QStringLiteral("ResultsEuro"), resultsFields(), this);
    TblBoletinsEuro =
        new Dataset(&ConnectionBets, QStringLiteral("BoletinsEuro"), slipsFields(), this);
    TblApostasEuro =
        new Dataset(&ConnectionBets, QStringLiteral("ApostasEuro"), betsFields(), this);
    TblMeses = new Dataset(&ConnectionBets, QStringLiteral("Meses"), monthsFields(), this);
    TblPremios = new Dataset(&ConnectionBets, QStringLiteral("Premios"), ledgerFields(), this);
    TblGastos = new Dataset(&ConnectionBets, QStringLiteral("Gastos"), ledgerFields(), this);

    // Results and slips follow the current draw through Chave; bets follow the current slip by
    // pairing its Nome with their Boletim, the same pairing qryBetsText joins on. Each sort starts
    // with the link field.
    TblResultsEuro->setMaster(TblDrawsEuro, QStringLiteral("Chave"), QStringLiteral("Chave"));
    TblResultsEuro->setSort(QStringLiteral("Chave,ID ASC"));
    TblBoletinsEuro->setMaster(TblDrawsEuro, QStringLiteral("Chave"), QStringLiteral("Chave"));
    TblBoletinsEuro->setSort(QStringLiteral("Chave,ID ASC"));
    TblApostasEuro->setMaster(TblBoletinsEuro, QStringLiteral("Nome"), QStringLiteral("Boletim"));
    TblApostasEuro->setSort(QStringLiteral("Boletim,ID ASC"));

    // Queries are children of the module like the tables, so datasetsOf and closeConnections reach
    // them too; an empty design leaves a query to be given its text later.
    auto query = [this](Connection *c, const QStringList &design) {
        auto *q = new Dataset(c, this);
        q->setSql(design);
        return q;
    };
    QryResultsEuro = query(&ConnectionKeys, {QStringLiteral("select * from ResultsEuro"),
                                             QStringLiteral("order by ID Asc")});
    {
        QVector<FieldDef> fields = resultsFields();
        // Index 5 lies right after Valor (ID, Chave, Premios, Acertos, Valor), so Valor_Libras
        // sits before N_Vencedores_Total; setUpdateTable directs this query's edits to the
        // ResultsEuro table.
        fields.insert(5, text("Valor_Libras", 255));
        QryResultsEuro->setFieldDefs(fields);
        QryResultsEuro->setUpdateTable(QStringLiteral("ResultsEuro"));
    }
    QryBets = query(&ConnectionBets, qryBetsText());
    QryBets->bindValue(QStringLiteral(":Chave"), QStringLiteral("23/2014"));
    {
        // The field list is the draw columns, then the slip's Custo and Multiplas, then only the
        // bet's AN and AS columns; betsFields' ID, Boletim and Nome are left out of it.
        QVector<FieldDef> fields;
        for (const FieldDef &f : drawsFields())
            fields << f;
        fields << money("Custo") << typed("Multiplas", FieldType::Smallint);
        for (const FieldDef &f : betsFields())
            if (f.name.startsWith(QLatin1String("AN")) || f.name.startsWith(QLatin1String("AS")))
                fields << f;
        QryBets->setFieldDefs(fields);
    }
    QryStatisticsKeys = query(&ConnectionKeys, qryStatisticsKeysText());
    QryStatisticsKeys->bindValue(QStringLiteral(":Numero"), 17);
    QryStatisticsKeys->setFieldDefs({typed("Expr1000", FieldType::Float, true),
                                     typed("Soma", FieldType::Float, true),
                                     typed("KeysNumbersTotal", FieldType::Float, true)});
    // Only results with a non-empty Vencedor, in row order.
    QryPaisVencedor = query(&ConnectionKeys, {QStringLiteral("select Vencedor from ResultsEuro"),
                                              QStringLiteral("where Vencedor <> ''"),
                                              QStringLiteral("order by ID Asc")});
    QryAmount = query(&ConnectionKeys, {});
    QryStatisticsBets = query(&ConnectionBets, {});

    const QVector<FieldDef> ledger = ledgerFields();
    // Builds the weekly, monthly and yearly queries once per ledger table and files them under
    // that table's members by its name; the weekly query keeps the ledger's fields, the other two
    // return their own summed columns with cTotal read-only.
    for (const char *table : {"Premios", "Gastos"}) {
        const QString name = QString::fromLatin1(table);
        Dataset *weekly = query(&ConnectionBets, {QStringLiteral("select * from ") + name,
                                                  QStringLiteral("where Ano = :Ano"),
                                                  QStringLiteral("and Semana between :SemanaDe "
                                                                 "and :SemanaAte")});
        weekly->bindValue(QStringLiteral(":Ano"), 2017);
        weekly->bindValue(QStringLiteral(":SemanaDe"), 40);
        weekly->bindValue(QStringLiteral(":SemanaAte"), 52);
        weekly->setFieldDefs(ledger);
        Dataset *monthly = query(
            &ConnectionBets,
            {QStringLiteral("select Mes, Ano,"), QStringLiteral("Sum(EuroTerca) as Euro_Terca,"),
             QStringLiteral("Sum(EuroSexta) as Euro_Sexta,"),
             QStringLiteral("Sum(Total) as cTotal"), QStringLiteral("from ") + name,
             QStringLiteral("where Mes = :Mes and Ano = :Ano"),
             QStringLiteral("group by Ano, Mes")});
        monthly->bindValue(QStringLiteral(":Mes"), 1);
        monthly->bindValue(QStringLiteral(":Ano"), 2017);
        monthly->setFieldDefs({typed("Mes", FieldType::Integer), typed("Ano", FieldType::Integer),
                               money("Euro_Terca"), money("Euro_Sexta"), money("cTotal", true)});
        // Returns one row per month that has rows in the year, its cTotal being the sum of both
        // columns; months without rows are absent, not zero.
        Dataset *yearly =
            query(&ConnectionBets,
                  {QStringLiteral("select Mes,"),
                   QStringLiteral("Sum(EuroTerca) + Sum(EuroSexta) as cTotal"),
                   QStringLiteral("from ") + name, QStringLiteral("where Mes between 1 and 12"),
                   QStringLiteral("and Ano = :Ano"), QStringLiteral("group by Mes")});
        yearly->bindValue(QStringLiteral(":Ano"), 2017);
        yearly->setFieldDefs({typed("Mes", FieldType::Integer), money("cTotal", true)});
        if (name == QLatin1String("Premios")) {
            QryPremios = weekly;
            QryPremiosMensal = monthly;
            QryPremiosAnual = yearly;
        } else {
            QryGastos = weekly;
            QryGastosMensal = monthly;
            QryGastosAnual = yearly;
        }
    }
    QryBoletinsEuro = query(&ConnectionBets, {QStringLiteral("select * from BoletinsEuro"),
                                              QStringLiteral("where Chave = :Chave"),
                                              QStringLiteral("order by Nome Asc")});
    QryBoletinsEuro->bindValue(QStringLiteral(":Chave"), QStringLiteral("1/2004"));
    QryBoletinsEuro->setFieldDefs(slipsFields());

    // One grid model per component listed here; the Meses, Premios and Gastos tables and
    // QryResultsEuro, QryPaisVencedor, QryPremios, QryGastos and QryBoletinsEuro get none.
    dsTblDrawsEuro = new DatasetModel(TblDrawsEuro, this);
    dsTblResultsEuro = new DatasetModel(TblResultsEuro, this);
    dsTblBoletinsEuro = new DatasetModel(TblBoletinsEuro, this);
    dsTblApostasEuro = new DatasetModel(TblApostasEuro, this);
    dsQryBets = new DatasetModel(QryBets, this);
    dsQryStatisticsBets = new DatasetModel(QryStatisticsBets, this);
    dsQryStatisticsKeys = new DatasetModel(QryStatisticsKeys, this);
    dsQryAmount = new DatasetModel(QryAmount, this);
    dsQryPremiosMensal = new DatasetModel(QryPremiosMensal, this);
    dsQryPremiosAnual = new DatasetModel(QryPremiosAnual, this);
    dsQryGastosMensal = new DatasetModel(QryGastosMensal, this);
    dsQryGastosAnual = new DatasetModel(QryGastosAnual, this);

    // Connections open only after every component and link exists, so a failure reported from here
    // still leaves every component built.
    DataModuleCreate();
}

TdlgDM1::~TdlgDM1()
{
    // The datasets hold pointers to the member connections but are deleted by the QObject base
    // only after those members are destroyed, so they are closed here while the connections still
    // exist.
    closeConnections();
}

// Returns false only when the first open or a read-only reopen fails; otherwise the file stays
// open, read-write when current or upgraded, read-only when newer or not upgradable, with a
// message when a sink is set.
bool TdlgDM1::openFile(Connection &connection, const QString &path, const QStringList &schema)
{
    QString error;
    if (!connection.open(path, &error))
        return false;
    const QString file = QFileInfo(path).fileName();
    // With no backup function the upgrade proceeds without a copy; with one, its false answer and
    // reason are passed back to upgradeDatabase. The lambda captures path by reference, so it is
    // only valid during this call.
    const schema::BackupFunction backup = [this, &path](int from, QString *why) {
        return !m_backup || m_backup(path, from, why);
    };
    // Collects any schema objects the upgrade dropped; the user hears of them only when there are
    // some.
    QVector<schema::SchemaObject> removed;
    switch (schema::upgradeDatabase(connection.database(), schema, backup, &error, &removed)) {
    case schema::UpgradeOutcome::Current:
        return true;
    case schema::UpgradeOutcome::Upgraded:
        if (!removed.isEmpty() && m_sink)
            m_sink(QStringLiteral("Attention"),
                   QStringLiteral("The file %1 held code that this program does not write, which "
                                  "could change your data behind its back: %2.\rIt was removed; "
                                  "a copy of the file as it was is kept beside the stored file.")
                       .arg(file, schema::describe(removed, false)));
        return true;
    case schema::UpgradeOutcome::Newer:
        if (m_sink)
            m_sink(QStringLiteral("Attention"),
                   QStringLiteral("The file %1 was written by a newer version of the program.\r"
                                  "It is opened for reading only: changes to it cannot be "
                                  "saved until the program is updated.")
                       .arg(file));
        // The third argument reopens the same path read-only, and that result is what the caller
        // gets.
        return connection.open(path, &error, true);
    case schema::UpgradeOutcome::Failed:
        break;
    }
    // Reached only from Failed; error carries the upgrade's reason into the message.
    if (m_sink)
        m_sink(QStringLiteral("Attention"),
               QStringLiteral("The file %1 is of an older version and could not be brought up to "
                              "date: %2\rIt is opened for reading only and left as it was.")
                   .arg(file, error));
    return connection.open(path, &error, true);
}

void TdlgDM1::DataModuleCreate()
{
    QString error;
    // The bets connection also sees the draws file, by its absolute path.
    if (!openFile(ConnectionBets, m_betsPath, schema::betsStatements()) ||
        !ConnectionBets.attach(m_keysPath, QString::fromLatin1(DrawsSchema), &error)) {
        ConnectionBets.close();
        if (m_sink)
            m_sink(QStringLiteral("Attention"),
                   QStringLiteral("There was an error connecting to your bets."));
    }
    // The draws connection is opened whatever became of the bets one, so either file can be used
    // alone.
    if (!openFile(ConnectionKeys, m_keysPath, schema::drawsStatements())) {
        if (m_sink)
            m_sink(QStringLiteral("Attention"),
                   QStringLiteral("There was an error connecting to the draws."));
    }
}

// Matches datasets to the connection by pointer; only direct children are searched, which is where
// the constructor puts every table and query.
QList<Dataset *> TdlgDM1::datasetsOf(const Connection *connection) const
{
    QList<Dataset *> result;
    for (Dataset *d : findChildren<Dataset *>(QString(), Qt::FindDirectChildrenOnly))
        if (d->connection() == connection)
            result << d;
    return result;
}

void TdlgDM1::cancelPendingEdits()
{
    // Cancels edits in progress on every dataset of either connection; nothing is posted.
    for (Dataset *d : findChildren<Dataset *>(QString(), Qt::FindDirectChildrenOnly))
        if (d->isEditing())
            d->cancel();
}

void TdlgDM1::closeConnections()
{
    // Datasets close before the connections under them; DrawVerdicts is cleared because it holds
    // what was found on the draws file now closed.
    for (const Connection *c : {&ConnectionBets, &ConnectionKeys})
        for (Dataset *d : datasetsOf(c))
            d->close();
    ConnectionBets.close();
    ConnectionKeys.close();
    DrawVerdicts.clear();
}
