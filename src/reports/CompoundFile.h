#pragma once

#include <QByteArray>
#include <QString>

// A compound file (the OLE2 structured storage of office documents), version 3
// with 512-byte sectors, holding one stream under the root. Streams shorter
// than 4096 bytes are padded to that length, so no mini stream is needed.
namespace CompoundFile {
QByteArray withSingleStream(const QString &streamName, QByteArray stream);
} // namespace CompoundFile
