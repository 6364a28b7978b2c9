/*
 * Builds clipboard data for text, scrambling the bytes of the enctext formats, and reads it back,
 * preferring the scrambled formats, then column text, then any text. The same scrambleBytes call
 * both encodes and decodes, so the code relies on it undoing itself when applied twice.
 */
#include "ce/text/CEncTextDrag.h"

#include "ce/text/MimeText.h"
#include "cpp/EncryptedFile.h"
#include "qtu/QtStrings.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace ce {

namespace {

const QString textColumn = QStringLiteral("text/column");
const QString encPlain = QStringLiteral("enctext/plain");
const QString encColumn = QStringLiteral("enctext/column");

} // namespace

CEncTextDrag::CEncTextDrag(const QString& text, const QString& format)
{
    // Any format starting with enctext is scrambled; every other format goes through textBytes.
    if (format.startsWith(QLatin1String("enctext"))) {
        std::string bytes = qtu::toStdString(text);
        cpp::scrambleBytes(bytes.begin(), bytes.end());
        setData(format, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } else {
        setData(format, textBytes(text));
    }
}

CEncTextDrag::~CEncTextDrag() = default;

bool CEncTextDrag::canDecode(const QMimeData* source)
{
    return source && (source->hasFormat(encColumn) || source->hasFormat(encPlain) ||
                      source->hasFormat(textColumn) || source->hasText());
}

bool CEncTextDrag::decode(const QMimeData* source, QString& text)
{
    // A null source leaves text untouched and still reports success.
    if (!source)
        return true;
    if (source->hasFormat(encColumn) || source->hasFormat(encPlain)) {
        const QByteArray data = source->data(source->hasFormat(encColumn) ? encColumn : encPlain);
        std::string bytes(data.constData(), static_cast<std::size_t>(data.size()));
        cpp::scrambleBytes(bytes.begin(), bytes.end());
        text = qtu::toQString(bytes);
    } else if (source->hasFormat(textColumn)) {
        // Only this branch appends; the others replace text, so a caller passing non-empty text
        // gets different results depending on the format.
        text.append(textFromBytes(source->data(textColumn)));
    } else if (source->hasText()) {
        text = plainTextOf(source);
    }
    return true;
}

bool CEncTextDrag::isColumn(const QMimeData* source)
{
    return source && (source->hasFormat(textColumn) || source->hasFormat(encColumn));
}

} // namespace ce
