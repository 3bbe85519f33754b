/*
 * Wraps OpenSSL's EVP calls for Ed25519 signatures and SHA-256 digests. Each OpenSSL object lives
 * in a unique_ptr whose deleter calls its free function, so every early return releases what was
 * made. Verifying builds a key from the raw 32 public bytes and checks a 64-byte signature over
 * the whole message; files are mapped when possible and read whole otherwise, while file digests
 * are fed in 64 KiB chunks. Signing and key export read PEM private keys through a memory BIO, and
 * readPrivateKey accepts only Ed25519 keys. Failures come back as an empty array or false.
 */
#include "UpdateSignature.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// Lengths of a raw Ed25519 public key and signature; verifyBytes and sign refuse any other.
constexpr size_t PublicKeySize = 32;
constexpr size_t SignatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
};
struct BioFree
{
    void operator()(BIO *b) const { BIO_free(b); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

Pkey readPrivateKey(const QByteArray &pem)
{
    // The BIO reads the array's bytes in place, so `pem` must outlive it, which holds within this
    // function.
    Bio bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    Pkey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    // A key that parses but is RSA or EC is refused here as well.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return key;
}

QByteArray rawPublicKey(EVP_PKEY *key)
{
    QByteArray raw(int(PublicKeySize), '\0');
    // In and out: set to the buffer's length, and on return the length written; anything but 32
    // counts as failure.
    size_t size = PublicKeySize;
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(raw.data()), &size) !=
            1 ||
        size != PublicKeySize)
        return QByteArray();
    return raw;
}

bool verifyBytes(const QByteArray &publicKey, const unsigned char *data, size_t size,
                 const QByteArray &signature)
{
    // Wrong lengths are refused before any OpenSSL object is made.
    if (publicKey.size() != int(PublicKeySize) || signature.size() != int(SignatureSize))
        return false;
    Pkey key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(publicKey), PublicKeySize));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx)
        return false;
    // Ed25519 hashes the message itself: no digest is named.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // OpenSSL returns 0 for a bad signature and a negative value for other errors; only 1 counts
    // as valid.
    return EVP_DigestVerify(ctx.get(), bytes(signature), SignatureSize, data, size) == 1;
}

} // namespace

namespace UpdateSignature {

QByteArray builtInPublicKey()
{
    // fromBase64 reports no decoding errors, so malformed text yields some other bytes;
    // verifyBytes then refuses any key that is not exactly 32 bytes.
    return QByteArray::fromBase64(SORTEIRA_UPDATE_PUBLIC_KEY);
}

QByteArray sha256(const QByteArray &data)
{
    // Sized for the largest digest and trimmed to the length Final reports, which is 32 for
    // SHA-256.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.constData(), size_t(data.size())) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(digest.data()), &size) != 1)
        return QByteArray();
    digest.resize(int(size));
    return digest;
}

QByteArray sha256OfFile(const QString &path)
{
    QFile file(path);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!file.open(QIODevice::ReadOnly) || !ctx ||
        EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    // One 65536-byte buffer is reused: a 200000-byte file is read as 65536, 65536, 65536 and 3392
    // bytes, then a read of 0 ends the loop.
    QByteArray chunk(1 << 16, '\0');
    for (;;) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        // A read error partway through gives an empty result, the same as a file that cannot be
        // opened.
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), chunk.constData(), size_t(n)) != 1)
            return QByteArray();
    }
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(digest.data()), &size) != 1)
        return QByteArray();
    digest.resize(int(size));
    return digest;
}

bool verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature)
{
    return verifyBytes(publicKey, bytes(data), size_t(data.size()), signature);
}

bool verifyFile(const QByteArray &publicKey, const QString &path, const QByteArray &signature)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty file has nothing to map, so the empty message is checked directly.
    if (file.size() == 0)
        return verifyBytes(publicKey, bytes(QByteArray()), 0, signature);
    // The signature covers the file as one message; a map spares a copy.
    const uchar *data = file.map(0, file.size());
    // When mapping fails, the whole file is copied into memory instead.
    if (!data)
        return verify(publicKey, file.readAll(), signature);
    const bool good = verifyBytes(publicKey, data, size_t(file.size()), signature);
    file.unmap(const_cast<uchar *>(data));
    return good;
}

KeyPair generateKeyPair()
{
    PkeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    EVP_PKEY *raw = nullptr;
    // raw is filled only on success and is owned by `key` from the next line on, so later failures
    // free it.
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
        return {};
    Pkey key(raw);
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio ||
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    char *pem = nullptr;
    // `pem` points into the BIO's own buffer; the QByteArray below copies it before the BIO is
    // freed on return.
    const long size = BIO_get_mem_data(bio.get(), &pem);
    KeyPair pair;
    pair.privatePem = QByteArray(pem, int(size));
    pair.publicKey = rawPublicKey(key.get());
    // A public half that cannot be exported empties the whole pair.
    if (pair.publicKey.isEmpty())
        return {};
    return pair;
}

QByteArray publicKeyOf(const QByteArray &privatePem)
{
    const Pkey key = readPrivateKey(privatePem);
    return key ? rawPublicKey(key.get()) : QByteArray();
}

QByteArray sign(const QByteArray &privatePem, const QByteArray &data)
{
    const Pkey key = readPrivateKey(privatePem);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QByteArray();
    QByteArray signature(int(SignatureSize), '\0');
    // In and out, as in rawPublicKey: any length but 64 counts as failure.
    size_t size = SignatureSize;
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &size,
                       bytes(data), size_t(data.size())) != 1 ||
        size != SignatureSize)
        return QByteArray();
    return signature;
}

} // namespace UpdateSignature
