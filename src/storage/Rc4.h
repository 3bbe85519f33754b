#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The RC4 stream cipher. One object is one keystream: successive calls go on
// where the previous one stopped.
class Rc4
{
public:
    explicit Rc4(const QByteArray &key);
    void apply(std::uint8_t *data, std::size_t length);

private:
    std::uint8_t m_s[256];
    std::uint8_t m_i = 0;
    std::uint8_t m_j = 0;
};

// The key of a pass phrase: SHA-1 over the first N bytes of its UTF-16LE form,
// N its length in characters, of which the first 16 bytes are the RC4 key.
QByteArray DeriveFileKey(const QString &passPhrase);
