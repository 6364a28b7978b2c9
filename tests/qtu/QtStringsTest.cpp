/*
 * Checks the conversions between std::string and QString, which map each byte to the character of
 * the same value and back. Every conversion keeps the full length, NULs included; only characters
 * above 0xFF are lost. The main widget registry is checked here too.
 */
#include "qtu/QtStrings.h"
#include "qtu/MainWidget.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

TEST(QtStrings, NullAndEmptyGiveEmpty)
{
    EXPECT_EQ(qtu::toStdString(QString()), "");
    EXPECT_EQ(qtu::toStdString(QString("")), "");
    EXPECT_TRUE(qtu::toQString("").isEmpty());
}

TEST(QtStrings, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString q = qtu::toQString(all);
    ASSERT_EQ(q.size(), 256); // the NUL at 0 does not end the text
    EXPECT_EQ(q.at(0xE9), QChar(0xE9));
    EXPECT_EQ(qtu::toStdString(q), all);
}

TEST(QtStrings, EmbeddedNulIsKeptBothWays)
{
    const std::string withNul("ab\0cd", 5);
    const QString q = qtu::toQString(withNul);
    EXPECT_EQ(q.size(), 5);
    EXPECT_EQ(qtu::toStdString(q), withNul);
}

TEST(QtStrings, CharacterAboveLatin1BecomesQuestionMark)
{
    // A character above 0xFF has no byte of its own and becomes '?'.
    EXPECT_EQ(qtu::toStdString(QString(QChar(0x20AC))), "?");
}

TEST(MainWidget, SetAndForgetAndDestroyed)
{
    EXPECT_FALSE(qtu::hasMainWidget());
    {
        auto widget = std::make_unique<QWidget>();
        qtu::setMainWidget(widget.get());
        EXPECT_TRUE(qtu::hasMainWidget());
        EXPECT_EQ(qtu::mainWidget(), widget.get());
        qtu::setMainWidget(nullptr);
        EXPECT_FALSE(qtu::hasMainWidget());
        // The widget is registered again so that its destruction at the end of the block must
        // clear the registration.
        qtu::setMainWidget(widget.get());
    }
    // The widget died while registered: no dangling main widget.
    EXPECT_FALSE(qtu::hasMainWidget());
    EXPECT_EQ(qtu::mainWidget(), nullptr);
}
