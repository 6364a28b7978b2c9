/*
 * Converts between QString and the one-byte-a-character clipboard form, and decides which form a
 * MIME payload carries by whether its "text/plain" bytes hold a 0.
 */
#include "ce/text/MimeText.h"

#include <QMimeData>

namespace ce {

QByteArray textBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() + 1);
    for (const QChar c : text)
        bytes.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0');
    bytes.append('\0');
    return bytes;
}

QString textFromBytes(const QByteArray& bytes)
{
    // The first 0 ends the text, so our own terminating 0 is dropped. Without any 0, the whole
    // array is read.
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.constData(), end < 0 ? bytes.size() : end);
}

QString plainTextOf(const QMimeData* source)
{
    if (!source || !source->hasText())
        return QString();
    const QByteArray bytes = source->data(QStringLiteral("text/plain"));
    if (bytes.contains('\0'))
        return textFromBytes(bytes);
    return source->text();
}

} // namespace ce
