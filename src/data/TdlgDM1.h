#pragma once

#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "LanguageDispatcher.h"
#include "RegisterCheck.h"

#include <QObject>

#include <functional>

// The data module: the two connections, one table component per table, the
// shared queries and the data sources (grid models) every window works on.
// Windows receive it by reference; there is no global instance.
class TdlgDM1 : public QObject
{
    Q_OBJECT
public:
    // Shows one of the module's own messages (caption, text) to the user.
    using MessageSink = std::function<void(const QString &caption, const QString &text)>;

    // Schema name under which the bets connection sees the draws file.
    static constexpr const char *DrawsSchema = "eurok";

    // Keeps a copy of the stored file behind the working copy `path` before
    // it is upgraded from schema version `fromVersion`; false with the reason.
    using BackupFunction =
        std::function<bool(const QString &path, int fromVersion, QString *error)>;

    // Creates the components and opens both connections (bets first). A
    // connection that fails is reported through `sink` and stays closed. An
    // older file is upgraded after `backup` kept a copy of it; a file of a
    // newer program is opened read-only.
    TdlgDM1(const QString &betsPath, const QString &keysPath, MessageSink sink,
            QObject *parent = nullptr, BackupFunction backup = {});
    ~TdlgDM1() override;

    // Opens the bets connection, then the draws connection.
    void DataModuleCreate();
    // Closes every component, then the bets connection, then the draws one.
    void closeConnections();
    // Drops edits and insertions that were not posted.
    void cancelPendingEdits();

    QString betsPath() const { return m_betsPath; }
    QString keysPath() const { return m_keysPath; }

    LanguageDispatcher *siLangDispatcher;

    Connection ConnectionBets;
    Connection ConnectionKeys;
    // What the register check found on the draws read so far, kept until the
    // draws file changes.
    registerCheck::DrawVerdicts DrawVerdicts;

    // Draws file
    Dataset *TblDrawsEuro;
    Dataset *TblResultsEuro;
    // Bets file
    Dataset *TblBoletinsEuro;
    Dataset *TblApostasEuro;
    Dataset *TblMeses;
    Dataset *TblPremios;
    Dataset *TblGastos;

    // Shared queries
    Dataset *QryResultsEuro;
    Dataset *QryBets;
    Dataset *QryStatisticsKeys;
    Dataset *QryPaisVencedor;
    Dataset *QryAmount;
    Dataset *QryStatisticsBets;
    Dataset *QryPremios;
    Dataset *QryGastos;
    Dataset *QryPremiosMensal;
    Dataset *QryGastosMensal;
    Dataset *QryPremiosAnual;
    Dataset *QryGastosAnual;
    Dataset *QryBoletinsEuro;

    // Data sources
    DatasetModel *dsTblDrawsEuro;
    DatasetModel *dsTblResultsEuro;
    DatasetModel *dsTblBoletinsEuro;
    DatasetModel *dsTblApostasEuro;
    DatasetModel *dsQryBets;
    DatasetModel *dsQryStatisticsBets;
    DatasetModel *dsQryStatisticsKeys;
    DatasetModel *dsQryAmount;
    DatasetModel *dsQryPremiosMensal;
    DatasetModel *dsQryPremiosAnual;
    DatasetModel *dsQryGastosMensal;
    DatasetModel *dsQryGastosAnual;

    // Field lists of the tables, in the order the components hold them.
    static QVector<FieldDef> drawsFields();
    static QVector<FieldDef> resultsFields();
    static QVector<FieldDef> slipsFields();
    static QVector<FieldDef> betsFields();
    static QVector<FieldDef> ledgerFields();
    static QVector<FieldDef> monthsFields();

    // The design text of the shared queries.
    static QStringList qryBetsText();
    // How often :Numero stands in the draws' `columns` (E1 to E5 without
    // any) and its share of all values in them.
    static QStringList qryStatisticsKeysText(const QStringList &columns = {});

private:
    QList<Dataset *> datasetsOf(const Connection *connection) const;

    QString m_betsPath;
    bool openFile(Connection &connection, const QString &path, const QStringList &schema);

    QString m_keysPath;
    MessageSink m_sink;
    BackupFunction m_backup;
};
