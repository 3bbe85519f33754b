/*
 * Enciphers or deciphers one file into another with RC4 keyed from a pass phrase. CryptFile reads
 * the source in chunks, adds each chunk to an optional SHA-256 of the source bytes, ciphers it in
 * place in 512-byte blocks and appends it to a TemporaryOutput, a hidden file beside the
 * destination. Only commit renames that file over the destination; if anything throws first, the
 * temporary file is removed and the destination is left as it was. Every failure is reported as a
 * FileError.
 */
#include "CryptFile.h"

#include "ProgramError.h"
#include "Rc4.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cryptfile_testing {
// When set, called after each block with the number of source bytes processed so far.
std::function<void(qint64)> blockHook;
}

namespace {

constexpr qint64 BlockSize = 512;
// Blocks are read and written a chunk at a time, through one buffer kept for
// the whole file.
constexpr qint64 ChunkSize = 256 * BlockSize;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A file descriptor that closes itself and, unless released, removes its file.
class TemporaryOutput
{
public:
    explicit TemporaryOutput(const QString &destination)
    {
        const QFileInfo info(destination);
        // The name is ".<name>.tmp-" plus a random base-36 number; O_EXCL makes an existing file a
        // collision, which is retried up to 100 times, while any other error stops at once.
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_path = info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName() +
                     QStringLiteral(".tmp-") +
                     QString::number(QRandomGenerator::global()->generate(), 36);
            m_fd = ::open(QFile::encodeName(m_path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            throw FileError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(destination), systemError()));
        // Readable by the user alone, whatever the umask: a working copy is
        // the data in the clear, and the stored files are nobody else's.
        if (::fchmod(m_fd, 0600) != 0)
            throw FileError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(destination), systemError()));
    }
    // A descriptor still open means commit was not reached or failed before its close.
    ~TemporaryOutput()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept)
            ::unlink(QFile::encodeName(m_path).constData());
    }
    void write(const char *data, qint64 length, const QString &destination)
    {
        while (length > 0) {
            // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
            // interrupted call is retried, and a zero result is an error.
            const ssize_t n = ::write(m_fd, data, size_t(length));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw FileError(QStringLiteral("Cannot write file \"%1\". %2")
                                    .arg(QDir::toNativeSeparators(destination), systemError()));
            data += n;
            length -= n;
        }
    }
    void commit(const QString &destination, bool flushToDisk)
    {
        const QString where = QDir::toNativeSeparators(destination);
        if (flushToDisk && ::fsync(m_fd) != 0)
            throw FileError(
                QStringLiteral("Cannot write file \"%1\". %2").arg(where, systemError()));
        const int fd = m_fd;
        // Cleared before close, so the destructor never closes the descriptor a second time even
        // when close fails.
        m_fd = -1;
        if (::close(fd) != 0)
            throw FileError(
                QStringLiteral("Cannot write file \"%1\". %2").arg(where, systemError()));
        // The temporary file lives in the destination's folder, so the rename replaces the
        // destination in one step rather than copying.
        if (::rename(QFile::encodeName(m_path).constData(),
                     QFile::encodeName(destination).constData()) != 0)
            throw FileError(
                QStringLiteral("Cannot replace file \"%1\". %2").arg(where, systemError()));
        // Set only after a successful rename; a failure before it still lets the destructor unlink
        // the temporary file.
        m_kept = true;
        if (!flushToDisk)
            return;
        // Make the rename itself durable.
        const int dir = ::open(QFile::encodeName(QFileInfo(destination).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that cannot be opened or synced is not reported, since the data is already in
        // place.
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }

private:
    QString m_path;
    int m_fd = -1;
    bool m_kept = false;
};

// The SHA-256 of what passes through, when asked for.
class Sha256
{
public:
    explicit Sha256(bool wanted)
    {
        // With no context, add does nothing and result throws.
        if (!wanted)
            return;
        m_context = EVP_MD_CTX_new();
        if (!m_context || EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) != 1)
            throw FileError(QStringLiteral("The digest of a data file cannot be worked out."));
    }
    ~Sha256() { EVP_MD_CTX_free(m_context); }
    // The context pointer is owned, so copies are not allowed.
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void add(const char *data, qint64 length)
    {
        if (m_context && EVP_DigestUpdate(m_context, data, size_t(length)) != 1)
            throw FileError(QStringLiteral("The digest of a data file cannot be worked out."));
    }
    QByteArray result()
    {
        unsigned char out[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_context || EVP_DigestFinal_ex(m_context, out, &length) != 1)
            throw FileError(QStringLiteral("The digest of a data file cannot be worked out."));
        return QByteArray(reinterpret_cast<const char *>(out), int(length));
    }

private:
    EVP_MD_CTX *m_context = nullptr;
};

} // namespace

void CryptFile(const QString &source, const QString &destination, const QString &passPhrase,
               bool encrypt, bool flushToDisk, QByteArray *sourceDigest)
{
    Q_UNUSED(encrypt); // RC4: enciphering and deciphering are the same operation
    QFile input(source);
    // Unbuffered: the chunks are large, and Qt's own buffer would only copy them.
    if (QFileInfo(source).isDir() || !input.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(source),
                                 QFileInfo(source).isDir() ? QStringLiteral("It is a folder.")
                                                           : input.errorString()));
    // The size is taken once; a file that shrinks while being read makes read return 0 and ends in
    // a FileError.
    const qint64 size = input.size();
    TemporaryOutput output(destination);
    Rc4 cipher(DeriveFileKey(passPhrase));
    Sha256 digest(sourceDigest != nullptr);

    // At least one byte, so an empty source still gets a buffer; the loop then does not run and
    // the destination becomes an empty file.
    std::vector<char> chunk(std::size_t(qMin(ChunkSize, qMax<qint64>(size, 1))));
    qint64 done = 0;
    while (done < size) {
        const qint64 n = input.read(chunk.data(), qMin(qint64(chunk.size()), size - done));
        if (n <= 0)
            throw FileError(QStringLiteral("Cannot read file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(source), input.errorString()));
        // Digested before apply changes the chunk in place, so the digest is of the source bytes.
        digest.add(chunk.data(), n);
        // For 200000 bytes the chunks are 131072 and 68928 bytes; the second gives 134 full blocks
        // and a last one of 320 bytes.
        for (qint64 at = 0; at < n; at += BlockSize) {
            const qint64 length = qMin(BlockSize, n - at);
            cipher.apply(reinterpret_cast<std::uint8_t *>(chunk.data() + at), std::size_t(length));
            if (cryptfile_testing::blockHook)
                cryptfile_testing::blockHook(done + at + length);
        }
        output.write(chunk.data(), n, destination);
        done += n;
    }
    output.commit(destination, flushToDisk);
    // Asked for only after commit, so a digest is returned just for a completed file.
    if (sourceDigest)
        *sourceDigest = digest.result();
}
