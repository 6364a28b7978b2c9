// The byte forms of text in clipboard and drag payloads. Our own payloads
// carry one byte a character (0 for a character above U+00FF) and a
// terminating 0; other Qt applications put UTF-8 text without one.
#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;

namespace ce {

// One byte a character, then a terminating 0.
QByteArray textBytes(const QString& text);
// The bytes up to the first 0, read as Latin-1.
QString textFromBytes(const QByteArray& bytes);
// The source's "text/plain": our own one-byte form (it ends with a 0) as
// Latin-1, any other as the UTF-8 text Qt applications exchange. Empty when
// the source has no plain text.
QString plainTextOf(const QMimeData* source);

} // namespace ce
