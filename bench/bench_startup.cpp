// Start-up to the main window with a 20 MB draws database, splash wait set to
// zero: the time from starting the program until it reports its main window.
#include "CryptFile.h"
#include "PassPhrases.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

static void fillDraws(const QString &path, qint64 targetBytes)
{
    QString error;
    schema::createDatabase(path, schema::drawsStatements(), &error);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        int n = 0;
        while (QFileInfo(path).size() < targetBytes) {
            db.transaction();
            for (int i = 0; i < 1000; ++i, ++n) {
                q.prepare("insert into DrawsEuro (E1,E2,E3,E4,E5,ES1,ES2,Chave,Data,isClosed) "
                          "values (1,2,3,4,5,6,7,?,?,1)");
                q.addBindValue(QString("%1/%2").arg(n % 104 + 1).arg(2004 + n / 104));
                q.addBindValue(QDate(2004, 2, 13).addDays(n * 3).toString(Qt::ISODate));
                q.exec();
                for (int k = 1; k <= 13; ++k) {
                    q.prepare("insert into ResultsEuro (Chave,Premios,Acertos,Valor,"
                              "N_Vencedores_Total,Vencedor,Lang) values (?,?,?,?,?,?,1)");
                    q.addBindValue(QString("%1/%2").arg(n % 104 + 1).arg(2004 + n / 104));
                    q.addBindValue(QString("%1. prémio").arg(k));
                    q.addBindValue(QString("Acertos 5 e 2 Estrelas"));
                    q.addBindValue(qlonglong(k) * 123456789);
                    q.addBindValue(k * 1000);
                    q.addBindValue(k == 1 ? QString("Portugal") : QString());
                    q.exec();
                }
            }
            db.commit();
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("fill");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString bin = SORTEIRA_BIN_DIR;
    QTemporaryDir home;
    QProcess::execute(bin + "/sorteira-datafile", {"init", home.path()});
    const QString plain = home.filePath("draws.plain");
    fillDraws(plain, 20LL * 1024 * 1024);
    QFile::remove(home.filePath("eurok.dll"));
    CryptFile(plain, home.filePath("eurok.dll"), DatabasePassPhrase(), true);
    std::printf("draws database: %.1f MB\n", QFileInfo(plain).size() / 1048576.0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SORTEIRA_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SORTEIRA_SPLASH_MS", "0");
    env.insert("SORTEIRA_MESSAGES", "stderr");
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        QProcess p;
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(bin + "/sorteira");
        QByteArray err;
        while (!err.contains("ready") && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(50);
            err += p.readAllStandardError();
        }
        const double s = t.nsecsElapsed() / 1e9;
        ::kill(pid_t(p.processId()), SIGTERM);
        p.waitForFinished(-1);
        best = qMin(best, s);
        std::printf("round %d: %.0f ms to the main window\n", round + 1, s * 1000);
    }
    std::printf("best: %.0f ms (target < 300 ms, splash wait excluded)\n", best * 1000);
    return 0;
}
