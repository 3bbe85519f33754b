#include "ResultsDownload.h"

#include "ProgramError.h"
#include "ResultsImport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

const QString ResultsDownload::DefaultSource =
    QStringLiteral("https://media.fdj.fr/static-draws/csv/euromillions/euromillions_202002.zip");

namespace {

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

ResultsDownload::Setup ResultsDownload::programSetup(const QString &sourceSetting,
                                                     const QString &programFolder)
{
    Setup setup;
    setup.source =
        QUrl(sourceSetting.trimmed().isEmpty() ? DefaultSource : sourceSetting.trimmed());
    setup.logPath = QDir(programFolder).filePath(QStringLiteral("WUPDATE.LOG"));
    return setup;
}

ResultsDownload::ResultsDownload(const Setup &setup, QObject *parent)
    : QObject(parent), m_setup(setup), m_network(new QNetworkAccessManager(this)),
      m_silence(new QTimer(this))
{
    m_silence->setSingleShot(true);
    connect(m_silence, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
}

ResultsDownload::~ResultsDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString ResultsDownload::sourceRefusal(const QUrl &source)
{
    if (!source.isValid() || source.host().isEmpty())
        return tr("O endereço dos resultados \"%1\" não é um endereço válido.")
            .arg(source.toDisplayString());
    const QString scheme = source.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme == QLatin1String("http") && isLoopback(source.host()))
        return QString();
    return tr("O endereço dos resultados \"%1\" não é seguro: só são aceites endereços https.")
        .arg(source.toDisplayString());
}

std::optional<QByteArray> ResultsDownload::extractResults(const QByteArray &zip, QString *why)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    QByteArray bytes = zip;
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    if (!zip.startsWith("PK\x03\x04") || !archive.open(QuaZip::mdUnzip))
        return refuse(tr("o ficheiro recebido não é um arquivo ZIP"));
    const QList<QuaZipFileInfo64> entries = archive.getFileInfoList64();
    if (archive.getZipError() != UNZ_OK)
        return refuse(tr("o arquivo ZIP está danificado"));
    if (entries.size() != 1)
        return refuse(tr("o arquivo tem %1 ficheiros em vez de um só ficheiro de resultados")
                          .arg(entries.size()));
    const QuaZipFileInfo64 &entry = entries.first();
    // A plain name at the archive's top: nothing that could lead elsewhere.
    static const QRegularExpression plainName(
        QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*\\.csv$"),
        QRegularExpression::CaseInsensitiveOption);
    if (!plainName.match(entry.name).hasMatch() || entry.name.contains(QLatin1String("..")))
        return refuse(tr("o arquivo tem um ficheiro de nome inesperado (\"%1\")").arg(entry.name));
    if (entry.uncompressedSize > quint64(ResultsImport::MaxFileSize))
        return refuse(tr("o ficheiro %1 do arquivo diz ter %2 MB, mais do que um ficheiro de "
                         "resultados pode ter")
                          .arg(entry.name)
                          .arg(entry.uncompressedSize >> 20));
    if (!archive.setCurrentFile(entry.name))
        return refuse(tr("o arquivo ZIP está danificado"));
    QuaZipFile file(&archive);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(tr("o ficheiro %1 do arquivo não pôde ser aberto").arg(entry.name));
    // Never more than a results file can hold, whatever the entry says.
    const QByteArray content = file.read(ResultsImport::MaxFileSize + 1);
    const bool whole = file.atEnd();
    file.close();
    if (content.size() > ResultsImport::MaxFileSize || !whole)
        return refuse(tr("o ficheiro %1 do arquivo é maior do que diz ser").arg(entry.name));
    if (file.getZipError() != UNZ_OK || content.size() != qint64(entry.uncompressedSize))
        return refuse(tr("o ficheiro %1 do arquivo está danificado").arg(entry.name));
    return content;
}

void ResultsDownload::start()
{
    if (m_reply)
        return;
    m_archive.clear();
    m_results.clear();
    m_detail.clear();
    m_timedOut = m_cancelled = m_tooLarge = m_done = false;
    const QString refusal = sourceRefusal(m_setup.source);
    if (!refusal.isEmpty()) {
        // Said after start() returns, as every other ending.
        QTimer::singleShot(0, this, [this, refusal] { finish(Outcome::BadSource, refusal); });
        return;
    }
    QNetworkRequest request(m_setup.source);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &ResultsDownload::readable);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 got, qint64 total) {
        m_silence->start(m_setup.timeoutMs);
        if (total > MaxArchiveSize && !m_tooLarge) {
            m_tooLarge = true;
            m_reply->abort();
            return;
        }
        Q_EMIT progress(got, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &ResultsDownload::replyFinished);
    m_silence->start(m_setup.timeoutMs);
}

ResultsDownload::Outcome ResultsDownload::run()
{
    QEventLoop loop;
    connect(this, &ResultsDownload::finished, &loop, &QEventLoop::quit);
    start();
    if (!m_done)
        loop.exec();
    return m_outcome;
}

void ResultsDownload::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void ResultsDownload::readable()
{
    if (!m_reply)
        return;
    m_silence->start(m_setup.timeoutMs);
    m_archive += m_reply->readAll();
    if (m_archive.size() > MaxArchiveSize && !m_tooLarge) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void ResultsDownload::replyFinished()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_silence->stop();
    reply->deleteLater();
    if (m_cancelled) {
        finish(Outcome::Cancelled, QString());
        return;
    }
    if (m_tooLarge) {
        finish(Outcome::TooLarge, tr("o arquivo tem mais de %1 MB").arg(MaxArchiveSize >> 20));
        return;
    }
    if (m_timedOut) {
        finish(Outcome::NoAnswer, tr("o servidor não respondeu em %1 segundos")
                                      .arg(m_setup.timeoutMs / 1000.0, 0, 'f', 0));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        if (status >= 400) {
            finish(
                Outcome::ServerError,
                tr("o servidor respondeu com o erro %1 (%2)")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        } else if (reply->error() == QNetworkReply::RemoteHostClosedError ||
                   reply->error() == QNetworkReply::UnknownNetworkError) {
            finish(Outcome::Interrupted, tr("a ligação caiu antes de o arquivo chegar inteiro"));
        } else {
            finish(Outcome::NoNetwork,
                   tr("o servidor não pôde ser contactado (%1)").arg(reply->errorString()));
        }
        return;
    }
    m_archive += reply->readAll();
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > 0 && m_archive.size() < announced) {
        finish(Outcome::Interrupted, tr("a ligação caiu antes de o arquivo chegar inteiro"));
        return;
    }
    QString why;
    const std::optional<QByteArray> results = extractResults(m_archive, &why);
    m_archive.clear();
    if (!results) {
        finish(Outcome::BadArchive, why);
        return;
    }
    m_results = *results;
    finish(Outcome::Fetched, QString());
}

void ResultsDownload::finish(Outcome outcome, const QString &detail)
{
    m_outcome = outcome;
    m_detail = detail;
    m_done = true;
    log(QStringLiteral("results %1 %2%3")
            .arg(m_setup.source.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                 QString::fromLatin1(QMetaEnum::fromType<Outcome>().valueToKey(int(outcome))),
                 detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
    Q_EMIT finished(outcome);
}

QString ResultsDownload::describe(Outcome outcome) const
{
    switch (outcome) {
    case Outcome::Fetched:
        return tr("Os resultados oficiais foram transferidos.");
    case Outcome::Cancelled:
        return tr("A transferência dos resultados foi cancelada; nada foi alterado.");
    case Outcome::BadSource:
        return m_detail;
    case Outcome::BadArchive:
        return tr("O arquivo de resultados não pôde ser aberto: %1. Nada foi alterado.")
            .arg(m_detail);
    default:
        break;
    }
    return tr("Os resultados não puderam ser transferidos: %1. Nada foi alterado.").arg(m_detail);
}

ResultsDownload::Registered
ResultsDownload::registerResults(TdlgDM1 &dm, PrizeComponent &component, const QByteArray &results,
                                 const ResultsImport::Progress &progress)
{
    Registered out;
    const ResultsImport::Parsed parsed = ResultsImport::parse(results);
    if (!parsed.isResultsFile) {
        out.message = tr("Os resultados transferidos não puderam ser lidos: %1 Nada foi alterado.")
                          .arg(parsed.notResultsReason);
        return out;
    }
    try {
        out.summary = ResultsImport(dm, component).run(parsed, progress);
    } catch (const ProgramError &e) {
        out.message =
            tr("Os resultados transferidos não puderam ser registados: %1\rNada foi alterado.")
                .arg(e.message());
        return out;
    }
    const ResultsImport::Summary &s = out.summary;
    if (s.cancelled) {
        out.message = s.text();
        return out;
    }
    out.ok = true;
    QStringList lines;
    if (s.added + s.updated == 0)
        lines << tr("Não há resultados novos: o registo já tem todos os concursos do ficheiro "
                    "oficial.");
    else
        lines << tr("Resultados actualizados: %1 concursos novos registados e %2 concursos "
                    "fechados.")
                     .arg(s.added)
                     .arg(s.updated);
    if (s.kept > 0)
        lines
            << tr("%1 concursos fechados têm no ficheiro oficial valores diferentes dos "
                  "registados e ficaram como estavam; \"Importar resultados oficiais\" mostra-os.")
                   .arg(s.kept);
    if (s.unbooked > 0)
        lines << tr("Os prémios das apostas de %1 concursos não foram calculados.").arg(s.unbooked);
    if (!s.refused.isEmpty())
        lines << tr("%1 linhas do ficheiro oficial não puderam ser lidas.").arg(s.refused.size());
    out.message = lines.join(QLatin1Char('\r'));
    return out;
}

void ResultsDownload::log(const QString &text) const
{
    if (m_setup.logPath.isEmpty())
        return;
    QFile file(m_setup.logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write((QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + QLatin1Char(' ') + text +
                QLatin1Char('\n'))
                   .toUtf8());
}
