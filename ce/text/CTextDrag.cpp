#include "ce/text/CTextDrag.h"

#include <QByteArray>
#include <QString>

namespace ce {

namespace {

const QString columnType = QStringLiteral("text/column");

// One byte a character (0 for those above U+00FF), then a terminating 0.
QByteArray columnBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() + 1);
    for (const QChar c : text)
        bytes.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0');
    bytes.append('\0');
    return bytes;
}

} // namespace

CTextDrag::CTextDrag(const QString& text)
{
    setText(text);
}

CTextDrag::~CTextDrag() = default;

void CTextDrag::setSubtype(const QString& subtype)
{
    if (subtype == QLatin1String("column"))
        setData(columnType, columnBytes(text()));
    else
        removeFormat(columnType);
}

bool CTextDrag::canDecode(const QMimeData* source)
{
    return source && (source->hasFormat(columnType) || source->hasText());
}

bool CTextDrag::decode(const QMimeData* source, QString& text)
{
    if (!source)
        return false;
    if (source->hasFormat(columnType)) {
        const QByteArray bytes = source->data(columnType);
        const int end = bytes.indexOf('\0');
        text = QString::fromLatin1(bytes.constData(), end < 0 ? bytes.size() : end);
        return true;
    }
    if (source->hasText()) {
        text = source->text();
        return true;
    }
    return false;
}

bool CTextDrag::isColumn(const QMimeData* source)
{
    return source && source->hasFormat(columnType);
}

} // namespace ce
