#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Enciphers or deciphers `source` into `destination` with the key of
// `passPhrase`: one RC4 keystream over the whole file, processed in blocks of
// 512 bytes, output as long as input. The destination is written to a
// temporary file in its folder, flushed to disk and renamed over it, so it is
// either untouched or complete, and readable and writable by the user alone
// (0600), whatever the umask. Throws FileError naming the file at fault;
// when the source cannot be opened the destination is not touched.
// RC4 is symmetric: both directions are the same operation.
// With `flushToDisk` false the data is not forced to the disk before the
// rename (for working copies, which can always be made again). With
// `sourceDigest`, also gives the SHA-256 of the source's bytes as they were
// read.
void CryptFile(const QString &source, const QString &destination, const QString &passPhrase,
               bool encrypt, bool flushToDisk = true, QByteArray *sourceDigest = nullptr);

namespace cryptfile_testing {
// Called after each block with the count of bytes done; a test may throw
// from it to simulate a failure half-way through.
extern std::function<void(qint64)> blockHook;
} // namespace cryptfile_testing
