/*
 * Checks that a CEncTextDrag built from a string and one format name offers exactly that format
 * and that decode reads the string back. The "text/..." formats carry the bytes followed by a 0.
 * The "enctext/..." formats carry the bytes passed once through cpp::scrambleBytes, with neither a
 * 0 nor a length. Further cases check that decode prefers the column format, stops at the first 0,
 * appends to the text it is given, reads other applications' text, and leaves the text as it was
 * when nothing can be decoded.
 */
#include "ce/text/CEncTextDrag.h"

#include "cpp/EncryptedFile.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the bytes by value and scrambles that copy in place, giving the payload an "enctext/..."
// format is expected to hold.
QByteArray scrambled(QByteArray bytes)
{
    cpp::scrambleBytes(bytes.begin(), bytes.end());
    return bytes;
}

// Both calls must succeed. Decoding starts from the given text, so a caller can see that decode
// appends rather than replaces.
QString decoded(const QMimeData& source, QString text = QString())
{
    EXPECT_TRUE(ce::CEncTextDrag::canDecode(&source));
    EXPECT_TRUE(ce::CEncTextDrag::decode(&source, text));
    return text;
}

TEST(CEncTextDrag, PayloadBytesOfTheFourTypes)
{
    struct
    {
        const char* format;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"text/plain", QStringLiteral("ab"), QByteArray("ab", 3)}, // with its 0
        {"text/column", QStringLiteral("a\nb\n"), QByteArray("a\nb\n", 5)},
        {"text/plain", QString(), QByteArray("", 1)},
        {"enctext/plain", QStringLiteral("ab"), scrambled("ab")}, // no 0, no length
        {"enctext/column", QStringLiteral("a\nb\n"), scrambled("a\nb\n")},
        {"enctext/plain", QString(), QByteArray()},
        {"text/plain", QString::fromLatin1("caf\xe9"), QByteArray("caf\xe9", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const ce::CEncTextDrag payload(c.text, QLatin1String(c.format));
        EXPECT_EQ(QStringList{QLatin1String(c.format)}, payload.formats());
        EXPECT_EQ(c.bytes, payload.data(QLatin1String(c.format)));
        EXPECT_EQ(c.text, decoded(payload));
        EXPECT_EQ(QString(c.format).endsWith("column"), ce::CEncTextDrag::isColumn(&payload));
    }
    // The "enctext/plain" payload of "ab" is exactly its 2 scrambled bytes: no terminator and no
    // length prefix.
    EXPECT_EQ(2, ce::CEncTextDrag(QStringLiteral("ab"), QStringLiteral("enctext/plain"))
                     .data(QStringLiteral("enctext/plain"))
                     .size());
}

TEST(CEncTextDrag, DecodesByPreference)
{
    QMimeData both;
    both.setData(QStringLiteral("enctext/plain"), scrambled("plain"));
    both.setData(QStringLiteral("enctext/column"), scrambled("column\n"));
    // With both formats offered, the column payload wins over the plain one.
    EXPECT_EQ(QStringLiteral("column\n"), decoded(both));

    QMimeData twice; // scrambled twice: decoding gives the scrambled bytes
    twice.setData(QStringLiteral("enctext/plain"), scrambled(scrambled("ab")));
    EXPECT_EQ(QString::fromLatin1(scrambled("ab")), decoded(twice));

    QMimeData column;
    // The 0 ends the payload, so "junk" is dropped; decode appends "x\n" to "before ".
    column.setData(QStringLiteral("text/column"), QByteArray("x\n\0junk", 7));
    EXPECT_EQ(QStringLiteral("before x\n"), decoded(column, QStringLiteral("before ")));

    QMimeData foreign; // another Qt application's text: UTF-8, no 0
    foreign.setText(QString::fromLatin1("caf\xe9"));
    EXPECT_EQ(QString::fromLatin1("caf\xe9"), decoded(foreign));

    QMimeData image;
    image.setData(QStringLiteral("image/png"), QByteArray("png"));
    EXPECT_FALSE(ce::CEncTextDrag::canDecode(&image));
    QString text = QStringLiteral("kept");
    // decode still reports success when no format fits, and the text passed in comes back
    // unchanged.
    EXPECT_TRUE(ce::CEncTextDrag::decode(&image, text));
    EXPECT_EQ(QStringLiteral("kept"), text);
}

} // namespace
