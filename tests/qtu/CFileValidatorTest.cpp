/*
 * Checks that the file-name validator accepts an empty field and paths with slashes, but calls any
 * text with ?, *, |, a tab or a double quote Invalid. A second test checks that a line edit using
 * it drops such a character as it is typed.
 */
#include "qtu/CFileValidator.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(FileValidator, AcceptsUsableNamesOnly)
{
    qtu::CFileValidator validator(nullptr);
    EXPECT_EQ(validator.objectName(), "FileValidator");
    const struct
    {
        const char* input;
        QValidator::State state;
    } cases[] = {
        {"", QValidator::Acceptable},
        {"notes.txt", QValidator::Acceptable},
        {"src/design/top.vhd", QValidator::Acceptable},
        {"/abs/path/", QValidator::Acceptable},
        {"a?b", QValidator::Invalid},
        {"dir/a*b", QValidator::Invalid},
        {"x|y", QValidator::Invalid},
        {"tab\there", QValidator::Invalid},
        {"quo\"te", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        QString input = QString::fromLatin1(c.input);
        int position = 0;
        EXPECT_EQ(validator.validate(input, position), c.state) << c.input;
    }
}

TEST(FileValidator, FieldRefusesForbiddenCharacter)
{
    QLineEdit edit;
    edit.setValidator(new qtu::CFileValidator(&edit));
    // The ? keystroke is refused because validate returns Invalid for the text it would make, so
    // only a, b and c reach the field.
    QTest::keyClicks(&edit, "ab?c");
    EXPECT_EQ(edit.text(), "abc");
}
