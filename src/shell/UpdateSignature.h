#pragma once

#include <QByteArray>
#include <QString>

// Ed25519 signatures and SHA-256 digests of release files, through OpenSSL.
// Public keys are the raw 32 bytes; private keys are PKCS#8 PEM text, as the
// signing tool writes them.
namespace UpdateSignature {

// The key releases are checked with unless the settings name another. Its
// private half is kept by the maker and is never part of the program.
QByteArray builtInPublicKey();

// The raw 32-byte SHA-256 digest of `data`.
QByteArray sha256(const QByteArray &data);
// The digest of a file, read in chunks; empty when it cannot be read.
QByteArray sha256OfFile(const QString &path);

// True only when `signature` is a valid signature of `data` by `publicKey`.
bool verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature);
// The whole file checked as one message; false when it cannot be read.
bool verifyFile(const QByteArray &publicKey, const QString &path, const QByteArray &signature);

struct KeyPair
{
    QByteArray privatePem;
    QByteArray publicKey;
};
// A fresh key pair; both empty on failure.
KeyPair generateKeyPair();
// The public half of a PEM private key; empty when it is not an Ed25519 key.
QByteArray publicKeyOf(const QByteArray &privatePem);
// The 64-byte signature of `data`; empty when the key cannot be used.
QByteArray sign(const QByteArray &privatePem, const QByteArray &data);

} // namespace UpdateSignature
