/*
 * Both directions go through Latin-1 with explicit lengths; an empty or null QString returns early
 * with an empty string.
 */
#include "qtu/QtStrings.h"

#include <QByteArray>

namespace qtu {

std::string toStdString(const QString& text)
{
    if (text.isEmpty())
        return std::string();
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString toQString(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace qtu
