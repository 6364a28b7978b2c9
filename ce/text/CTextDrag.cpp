/*
 * Builds a drag payload whose plain text is set at construction and which carries an extra
 * "text/column" copy only while setSubtype("column") is in effect; the static readers prefer that
 * copy, so a drop can tell a column block from plain text.
 */
#include "ce/text/CTextDrag.h"

#include "ce/text/MimeText.h"

#include <QByteArray>
#include <QString>

namespace ce {

namespace {

const QString columnType = QStringLiteral("text/column");

} // namespace

CTextDrag::CTextDrag(const QString& text)
{
    setText(text);
}

CTextDrag::~CTextDrag() = default;

void CTextDrag::setSubtype(const QString& subtype)
{
    if (subtype == QLatin1String("column"))
        setData(columnType, textBytes(text()));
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
    // Column data is checked first, so a source carrying both types decodes as column text.
    if (source->hasFormat(columnType)) {
        text = textFromBytes(source->data(columnType));
        return true;
    }
    if (source->hasText()) {
        text = plainTextOf(source);
        return true;
    }
    return false;
}

bool CTextDrag::isColumn(const QMimeData* source)
{
    return source && source->hasFormat(columnType);
}

} // namespace ce
