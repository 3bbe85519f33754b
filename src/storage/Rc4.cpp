/*
 * Implements the RC4 keystream and the key of a pass phrase: DeriveFileKey gives a 16-byte key,
 * and an Rc4 built from it is applied to the data. Encrypting and decrypting are the same call,
 * since both XOR the same keystream.
 */
#include "Rc4.h"

#include <QCryptographicHash>

#include <utility>

Rc4::Rc4(const QByteArray &key)
{
    for (int i = 0; i < 256; ++i)
        m_s[i] = std::uint8_t(i);
    const auto *k = reinterpret_cast<const std::uint8_t *>(key.constData());
    const int length = int(key.size());
    std::uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        // The cast wraps j at 256; an empty key adds 0 and avoids a modulo by zero.
        j = std::uint8_t(j + m_s[i] + (length ? k[i % length] : 0));
        std::swap(m_s[i], m_s[j]);
    }
}

void Rc4::apply(std::uint8_t *data, std::size_t length)
{
    // Storing i and j back at the end lets the next call resume the same keystream.
    std::uint8_t i = m_i, j = m_j;
    std::uint8_t *s = m_s;
    for (std::size_t n = 0; n < length; ++n) {
        i = std::uint8_t(i + 1);
        const std::uint8_t si = s[i];
        j = std::uint8_t(j + si);
        const std::uint8_t sj = s[j];
        s[i] = sj;
        s[j] = si;
        data[n] ^= s[std::uint8_t(si + sj)];
    }
    m_i = i;
    m_j = j;
}

QByteArray DeriveFileKey(const QString &passPhrase)
{
    QByteArray utf16le;
    utf16le.reserve(passPhrase.size() * 2);
    for (QChar c : passPhrase) {
        utf16le.append(char(c.unicode() & 0xFF));
        utf16le.append(char(c.unicode() >> 8));
    }
    // The stored files depend on hashing as many bytes as the text has characters.
    const QByteArray hashed = utf16le.left(passPhrase.size());
    return QCryptographicHash::hash(hashed, QCryptographicHash::Sha1).left(16);
}
