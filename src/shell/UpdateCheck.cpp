/*
 * Checks for and downloads newer releases. check() fetches a manifest and then the same address
 * with ".sig" added, verifies the signature over the raw manifest bytes, parses it and compares
 * versions, reporting through the checked signal. download() needs the manifest kept from a
 * NewerVersion result. It streams the file into a ".part" file in the work folder, then checks
 * size, SHA-256, file signature and package name before moving it into the program folder,
 * reporting through the downloaded signal. m_reply doubles as the busy flag for both operations.
 * Every outcome is written to a log file, and describe() turns the last one into text.
 */
#include "UpdateCheck.h"

#include "DebianPackage.h"
#include "UpdateSignature.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// A manifest or its signature is a few hundred bytes; anything far larger is
// not one.
constexpr qint64 MaxManifestSize = 64 * 1024;

// Owner read and write only, applied to the log and the partial download.
const QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

QByteArray updatecheck_testing::publicKey;

QString UpdateCheck::packageName()
{
    return QStringLiteral("sorteira");
}

UpdateCheck::Setup UpdateCheck::programSetup(const QString &manifestSetting,
                                             const QString &programFolder,
                                             const QString &workFolder)
{
    Setup s;
    // A setting that is empty or only whitespace falls back to the address built into the program.
    const QString manifest = manifestSetting.trimmed().isEmpty()
                                 ? QStringLiteral(SORTEIRA_UPDATE_MANIFEST)
                                 : manifestSetting.trimmed();
    s.manifest = QUrl(manifest);
    // Trust comes from the build alone: no setting names the key.
    s.publicKey = updatecheck_testing::publicKey.size() == 32 ? updatecheck_testing::publicKey
                                                              : UpdateSignature::builtInPublicKey();
    s.programFolder = programFolder;
    s.workFolder = workFolder;
    s.version = QStringLiteral(SORTEIRA_VERSION);
    s.build = SORTEIRA_BUILD;
    return s;
}

UpdateCheck::UpdateCheck(const Setup &setup, QObject *parent)
    : QObject(parent), m_setup(setup), m_network(new QNetworkAccessManager(this)),
      m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    // 3 seconds mean 3 seconds, not the 5 % leeway of a coarse timer.
    m_deadline->setTimerType(Qt::PreciseTimer);
    // The deadline marks the timeout before aborting, because an abort surfaces as
    // OperationCanceledError, and failureOf needs m_timedOut to report it as NoAnswer.
    connect(m_deadline, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
}

UpdateCheck::~UpdateCheck()
{
    if (m_reply) {
        // Disconnected first, so the finished handler cannot run on an object being destroyed when
        // abort() emits finished.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    // An unfinished .part file is deleted with the object.
    if (m_part) {
        m_part->close();
        m_part->remove();
    }
}

QString UpdateCheck::logPath() const
{
    return m_setup.programFolder + QStringLiteral("/WUPDATE.LOG");
}

// Appends one timestamped line. If the file cannot be opened, the entry is dropped without any
// error.
void UpdateCheck::log(const QString &what, const QString &text) const
{
    QFile file(logPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.setPermissions(Private);
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) +
                         QLatin1Char(' ') + what + QStringLiteral(": ") + text + QLatin1Char('\n');
    file.write(line.toUtf8());
}

// Issues one GET and calls `done` with the reply once it finishes. Both the manifest and its
// signature go through here.
void UpdateCheck::fetch(const QUrl &url, void (UpdateCheck::*done)(QNetworkReply *))
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QString(QStringLiteral("Sorteira/") + m_setup.version));
    // The check's own deadline bounds it, so no silence limit of its own.
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    // A reply growing past 64 KiB is aborted, and the flag lets the handler report it as too large
    // rather than as a network failure.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received) {
        if (received > MaxManifestSize) {
            m_tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        // m_reply is cleared before `done` runs, because manifestArrived calls fetch() again for
        // the signature, and that sets a new m_reply.
        reply->deleteLater();
        m_reply = nullptr;
        (this->*done)(reply);
    });
}

void UpdateCheck::check()
{
    // A check or download already under way makes the call do nothing; no signal is emitted for
    // it.
    if (m_reply)
        return;
    if (!isConfigured()) {
        m_detail.clear();
        // Emitted synchronously, before check() returns, with no log entry and no deadline.
        Q_EMIT checked(Outcome::NotConfigured);
        return;
    }
    m_timedOut = false;
    m_tooLarge = false;
    m_manifestText.clear();
    // The whole check has one deadline, whatever the server does.
    m_deadline->start(m_setup.timeoutMs);
    fetch(m_setup.manifest, &UpdateCheck::manifestArrived);
}

// Sorts a failed reply into an outcome and fills `detail`. HTTP statuses come first: 404 gives
// ServerError with "HTTP 404".
UpdateCheck::Outcome UpdateCheck::failureOf(QNetworkReply *reply, QString *detail) const
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 400) {
        *detail = QStringLiteral("HTTP %1").arg(status.toInt());
        return Outcome::ServerError;
    }
    *detail = reply->errorString();
    // A deadline abort or cancel() shows up as OperationCanceledError, so both count as no answer
    // here. A too-large reply is handled before this is ever called.
    if (m_timedOut || reply->error() == QNetworkReply::OperationCanceledError ||
        reply->error() == QNetworkReply::TimeoutError)
        return Outcome::NoAnswer;
    const int code = reply->error();
    // Qt numbers the failures to reach a host below 100, the answers that
    // reached it from 200 on.
    if (code >= 200)
        return Outcome::ServerError;
    return Outcome::NoNetwork;
}

void UpdateCheck::manifestArrived(QNetworkReply *reply)
{
    QString detail;
    // Checked before the error code, because this abort also reports OperationCanceledError.
    if (m_tooLarge)
        return finishCheck(Outcome::BadManifest, QStringLiteral("too large"));
    if (reply->error() != QNetworkReply::NoError)
        return finishCheck(failureOf(reply, &detail), detail);
    // Kept as raw bytes: the signature is verified against exactly what the server sent, before
    // any parsing.
    m_manifestText = reply->readAll();
    QUrl signatureUrl = reply->url();
    // Built from the reply's final address, so after a redirect the signature comes from the same
    // place as the manifest: a path ending in /manifest becomes /manifest.sig.
    signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".sig"));
    fetch(signatureUrl, &UpdateCheck::signatureArrived);
}

void UpdateCheck::signatureArrived(QNetworkReply *reply)
{
    QString detail;
    if (m_tooLarge)
        return finishCheck(Outcome::BadSignature, QStringLiteral("signature too large"));
    if (reply->error() != QNetworkReply::NoError) {
        const Outcome o = failureOf(reply, &detail);
        // A manifest served without its signature is not to be believed.
        if (o == Outcome::ServerError && reply->error() == QNetworkReply::ContentNotFoundError)
            return finishCheck(Outcome::BadSignature, QStringLiteral("no signature file"));
        return finishCheck(o, detail);
    }
    // Strict decoding: any character outside base64 makes the result false, and the check fails as
    // a bad signature.
    const auto signature = QByteArray::fromBase64Encoding(reply->readAll().trimmed(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    if (!signature ||
        !UpdateSignature::verify(m_setup.publicKey, m_manifestText, signature.decoded))
        return finishCheck(Outcome::BadSignature, QStringLiteral("manifest"));
    QString why;
    // Parsed only after the signature has passed, so the parser never sees unsigned text.
    const auto manifest = UpdateManifest::parse(m_manifestText, m_setup.manifest, &why);
    if (!manifest)
        return finishCheck(Outcome::BadManifest, why);
    if (!manifest->isNewerThan(m_setup.version, m_setup.build)) {
        // Clears any earlier newer manifest, so download() will refuse to start.
        m_manifest = UpdateManifest();
        return finishCheck(
            Outcome::UpToDate,
            QStringLiteral("%1 build %2 offered").arg(manifest->version).arg(manifest->build));
    }
    m_manifest = *manifest;
    finishCheck(Outcome::NewerVersion, QStringLiteral("%1 build %2 of %3")
                                           .arg(m_manifest.version)
                                           .arg(m_manifest.build)
                                           .arg(m_manifest.date.toString(Qt::ISODate)));
}

// Ends every check that got past the configuration test: it stops the deadline, keeps the detail
// for describe(), logs the outcome and emits checked.
void UpdateCheck::finishCheck(Outcome outcome, const QString &detail)
{
    m_deadline->stop();
    m_detail = detail;
    static const QMap<Outcome, QString> words = {
        {Outcome::UpToDate, QStringLiteral("up to date")},
        {Outcome::NewerVersion, QStringLiteral("newer version")},
        {Outcome::NoNetwork, QStringLiteral("no network")},
        {Outcome::NoAnswer, QStringLiteral("no answer")},
        {Outcome::ServerError, QStringLiteral("server error")},
        {Outcome::BadSignature, QStringLiteral("bad signature")},
        {Outcome::BadManifest, QStringLiteral("bad manifest")}};
    // Only a NewerVersion result keeps the manifest that download() and isVerified() rely on.
    if (outcome != Outcome::NewerVersion)
        m_manifest = UpdateManifest();
    log(QStringLiteral("check ") + m_setup.manifest.toString(),
        words.value(outcome) +
            (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')')));
    Q_EMIT checked(outcome);
}

// Does nothing, and emits nothing, while a request runs or when no newer manifest is kept.
void UpdateCheck::download()
{
    if (m_reply || m_manifest.version.isEmpty())
        return;
    m_cancelled = false;
    m_timedOut = false;
    m_received = 0;
    m_downloadedFile.clear();
    QDir().mkpath(m_setup.workFolder);
    // The partial file sits in the work folder under the release's file name plus ".part", and it
    // is truncated if a previous attempt left one behind.
    m_part = std::make_unique<QFile>(m_setup.workFolder + QLatin1Char('/') + m_manifest.fileName() +
                                     QStringLiteral(".part"));
    if (!m_part->open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !m_part->setPermissions(Private)) {
        const QString why = m_part->errorString();
        m_part->remove();
        m_part.reset();
        // Emitted before download() returns, which is why TdlgUpdate::run sets its flag before
        // calling this.
        return finishDownload(Outcome::CannotWrite, why);
    }
    QNetworkRequest request(m_manifest.url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QString(QStringLiteral("Sorteira/") + m_setup.version));
    // A download may take long; it gives up only when the server falls silent.
    request.setTransferTimeout(m_setup.timeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateCheck::downloadReadable);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::downloadFinished);
    // Lets a progress display start at 0 of the announced size before the first bytes arrive.
    Q_EMIT progress(0, m_manifest.size);
}

void UpdateCheck::cancel()
{
    if (!m_reply)
        return;
    // Marked before aborting, so downloadFinished reports Cancelled instead of the error that the
    // abort produces.
    m_cancelled = true;
    m_reply->abort();
}

void UpdateCheck::downloadReadable()
{
    if (!m_reply || !m_part)
        return;
    const QByteArray chunk = m_reply->readAll();
    // Never writes more than the manifest announced. One extra byte aborts the transfer, which
    // ends as WrongSize.
    if (m_received + chunk.size() > m_manifest.size) {
        m_tooLarge = true;
        m_reply->abort();
        return;
    }
    // A short write records the reason and aborts. downloadFinished then sees the file's error
    // state and reports CannotWrite.
    if (m_part->write(chunk) != chunk.size()) {
        m_detail = m_part->errorString();
        m_reply->abort();
        return;
    }
    m_received += chunk.size();
    Q_EMIT progress(m_received, m_manifest.size);
}

void UpdateCheck::downloadFinished()
{
    QNetworkReply *reply = m_reply;
    // Data still buffered when the reply finishes is written here, because no further readyRead
    // follows.
    if (reply->error() == QNetworkReply::NoError)
        downloadReadable();
    m_reply = nullptr;
    reply->deleteLater();
    const bool writeFailed = m_part->error() != QFileDevice::NoError;
    m_part->close();
    QString detail;
    // The order matters: cancel, write failure, oversize, network failure, a short transfer, size,
    // hash, signature, package. Each case reaches only the first check that applies.
    if (m_cancelled)
        return finishDownload(Outcome::Cancelled, QString());
    if (writeFailed)
        return finishDownload(Outcome::CannotWrite, m_part->errorString());
    if (m_tooLarge)
        return finishDownload(Outcome::WrongSize,
                              QStringLiteral("more than %1 bytes sent").arg(m_manifest.size));
    if (reply->error() != QNetworkReply::NoError) {
        const Outcome o = failureOf(reply, &detail);
        // Some bytes received and then a lost connection or timeout counts as Interrupted. HTTP
        // errors keep their own outcome.
        if (m_received > 0 && o != Outcome::ServerError)
            return finishDownload(Outcome::Interrupted, QStringLiteral("%1 of %2 bytes, %3")
                                                            .arg(m_received)
                                                            .arg(m_manifest.size)
                                                            .arg(detail));
        return finishDownload(o, detail);
    }
    // A connection closed before the length the server announced is a cut
    // transfer, whether or not the network layer calls it an error.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // If the server announced 1000 bytes and 600 arrived, the outcome is Interrupted, even with no
    // error reported.
    if (announced.isValid() && m_received < announced.toLongLong())
        return finishDownload(Outcome::Interrupted,
                              QStringLiteral("%1 of %2 bytes, the connection closed early")
                                  .arg(m_received)
                                  .arg(m_manifest.size));
    if (m_received != m_manifest.size)
        return finishDownload(
            Outcome::WrongSize,
            QStringLiteral("%1 of %2 bytes").arg(m_received).arg(m_manifest.size));
    if (UpdateSignature::sha256OfFile(m_part->fileName()) != m_manifest.sha256)
        return finishDownload(Outcome::WrongHash, QString());
    if (!UpdateSignature::verifyFile(m_setup.publicKey, m_part->fileName(), m_manifest.signature))
        return finishDownload(Outcome::BadFileSignature, QString());
    // Only ever handed to the package installer, and only as this program.
    QString why;
    // The package's control data must read correctly and name this program, so a correctly signed
    // file for another package is still refused.
    const auto control = DebianPackage::read(m_part->fileName(), &why);
    if (!control)
        return finishDownload(Outcome::NotThisProgram, why);
    if (control->package != packageName())
        return finishDownload(Outcome::NotThisProgram,
                              QStringLiteral("package %1").arg(control->package.left(100)));

    const QString target = m_setup.programFolder + QLatin1Char('/') + m_manifest.fileName();
    // QFile::rename does not overwrite an existing file, so an earlier copy is removed first.
    if (QFileInfo::exists(target) && !QFile::remove(target))
        return finishDownload(Outcome::CannotWrite, target);
    if (!m_part->rename(target))
        return finishDownload(Outcome::CannotWrite, m_part->errorString());
    // Released after the rename, so finishDownload does not delete the file that was kept.
    m_part.reset();
    m_downloadedFile = target;
    finishDownload(Outcome::Downloaded, target);
}

// Ends every download: it deletes any partial file that is still held, resets the oversize flag,
// logs the outcome and emits downloaded.
void UpdateCheck::finishDownload(Outcome outcome, const QString &detail)
{
    // Whatever did not check out is not kept.
    if (m_part) {
        m_part->close();
        m_part->remove();
        m_part.reset();
    }
    m_tooLarge = false;
    m_detail = detail;
    static const QMap<Outcome, QString> words = {
        {Outcome::Downloaded, QStringLiteral("verified and kept")},
        {Outcome::Cancelled, QStringLiteral("cancelled")},
        {Outcome::Interrupted, QStringLiteral("interrupted")},
        {Outcome::NoNetwork, QStringLiteral("no network")},
        {Outcome::NoAnswer, QStringLiteral("no answer")},
        {Outcome::ServerError, QStringLiteral("server error")},
        {Outcome::WrongSize, QStringLiteral("wrong size")},
        {Outcome::WrongHash, QStringLiteral("wrong SHA-256")},
        {Outcome::BadFileSignature, QStringLiteral("bad signature")},
        {Outcome::NotThisProgram, QStringLiteral("not a package of this program")},
        {Outcome::CannotWrite, QStringLiteral("cannot write")}};
    log(QStringLiteral("download ") + m_manifest.url.toString(),
        words.value(outcome) +
            (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')')));
    Q_EMIT downloaded(outcome);
}

// Repeats the size, hash, signature and package checks on a file already on disk, against the
// manifest now held. With no newer manifest, the answer is false.
bool UpdateCheck::isVerified(const QString &path) const
{
    if (m_manifest.version.isEmpty() || QFileInfo(path).size() != m_manifest.size ||
        UpdateSignature::sha256OfFile(path) != m_manifest.sha256 ||
        !UpdateSignature::verifyFile(m_setup.publicKey, path, m_manifest.signature))
        return false;
    const auto control = DebianPackage::read(path);
    return control && control->package == packageName();
}

// The text for an outcome, using the detail, manifest and file kept from the most recent run.
QString UpdateCheck::describe(Outcome outcome) const
{
    switch (outcome) {
    case Outcome::NotConfigured:
        return tr("As actualizações não estão configuradas: as definições não indicam o "
                  "endereço do servidor.");
    case Outcome::UpToDate:
        return tr("O programa está actualizado.");
    case Outcome::NewerVersion:
        return tr("Versão %1, build %2, de %3.")
            .arg(m_manifest.version)
            .arg(m_manifest.build)
            .arg(m_manifest.date.toString(QStringLiteral("dd/MM/yyyy")));
    case Outcome::NoNetwork:
        return tr("Não foi possível contactar o servidor de actualizações. Verifique a ligação "
                  "à Internet.");
    case Outcome::NoAnswer:
        return tr("O servidor de actualizações não respondeu a tempo.");
    case Outcome::ServerError:
        return tr("O servidor de actualizações respondeu com um erro (%1).").arg(m_detail);
    case Outcome::BadSignature:
        return tr("A descrição da nova versão não tem uma assinatura válida e foi ignorada.");
    case Outcome::BadManifest:
        return tr("A descrição da nova versão está incompleta ou danificada.");
    case Outcome::Downloaded:
        // A carriage return puts the file's path on its own line.
        return tr("A nova versão foi transferida e verificada:") + QLatin1Char('\r') +
               m_downloadedFile;
    case Outcome::Cancelled:
        return tr("A transferência foi cancelada. O ficheiro incompleto foi apagado.");
    case Outcome::Interrupted:
        return tr("A transferência foi interrompida antes do fim. O ficheiro incompleto foi "
                  "apagado.");
    case Outcome::WrongSize:
        return tr("O ficheiro transferido não tem o tamanho anunciado e foi apagado.");
    case Outcome::WrongHash:
        return tr("O ficheiro transferido não corresponde ao anunciado (SHA-256) e foi apagado.");
    case Outcome::BadFileSignature:
        return tr("O ficheiro transferido não tem uma assinatura válida e foi apagado.");
    case Outcome::NotThisProgram:
        return tr("O ficheiro transferido não é um pacote de instalação deste programa e foi "
                  "apagado.");
    case Outcome::CannotWrite:
        return tr("Não foi possível guardar o ficheiro transferido: %1").arg(m_detail);
    }
    return QString();
}
