/*
 * Checks that a CTextDrag built from text reads as plain text until its subtype is set to
 * "column", that the column form adds a "text/column" payload and switches back when the subtype
 * changes, and that the static decode helpers accept foreign column payloads but refuse non-text
 * data and a null pointer.
 */
#include "ce/text/CTextDrag.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(CTextDrag, PlainTextCarriesNoColumnType)
{
    ce::CTextDrag drag(QStringLiteral("ab"));
    EXPECT_TRUE(drag.hasText());
    EXPECT_FALSE(ce::CTextDrag::isColumn(&drag));
    QString text;
    ASSERT_TRUE(ce::CTextDrag::decode(&drag, text));
    EXPECT_EQ(text, QStringLiteral("ab"));
}

TEST(CTextDrag, ColumnSubtypeAddsOneBytePerCharacterAndATerminator)
{
    ce::CTextDrag drag(QStringLiteral("ab\ncd\n"));
    drag.setSubtype(QStringLiteral("column"));
    ASSERT_TRUE(ce::CTextDrag::isColumn(&drag));
    // The column payload is the text's bytes plus a trailing 0: "ab\ncd\n" has 6 characters, so 7
    // bytes.
    EXPECT_EQ(drag.data(QStringLiteral("text/column")), QByteArray("ab\ncd\n", 7));
    QString text;
    ASSERT_TRUE(ce::CTextDrag::decode(&drag, text));
    EXPECT_EQ(text, QStringLiteral("ab\ncd\n"));
    drag.setSubtype(QStringLiteral("plain"));
    EXPECT_FALSE(ce::CTextDrag::isColumn(&drag));
}

TEST(CTextDrag, DecodesForeignPayloads)
{
    QMimeData column;
    // The length 7 keeps the 0 byte and "junk" inside the payload, so decode itself has to stop at
    // the 0.
    column.setData(QStringLiteral("text/column"), QByteArray("x\xe9\0junk", 7));
    QString text;
    ASSERT_TRUE(ce::CTextDrag::canDecode(&column));
    ASSERT_TRUE(ce::CTextDrag::decode(&column, text));
    EXPECT_EQ(text, QString::fromLatin1("x\xe9")); // Latin-1, up to the first 0

    QMimeData image;
    image.setData(QStringLiteral("image/png"), QByteArray("png"));
    // Data with only a non-text format can't be decoded, and a null pointer gets the same answer
    // as no text.
    EXPECT_FALSE(ce::CTextDrag::canDecode(&image));
    EXPECT_FALSE(ce::CTextDrag::decode(&image, text));
    EXPECT_FALSE(ce::CTextDrag::canDecode(nullptr));
}

} // namespace
