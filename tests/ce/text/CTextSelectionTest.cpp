#include "ce/text/CTextSelection.h"

#include "DocumentFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace ce;

namespace {

typedef testsupport::DocumentFixture Doc;

typedef std::pair<unsigned, unsigned> Span;

} // namespace

TEST(TextSelection, StreamSpansAreTheSameInBothDirections)
{
    Doc d(L"abcdef\nghij\nklmnopq\nrs");
    for (bool backwards : {true, false}) {
        SCOPED_TRACE(backwards ? "from (3, 5) back to (1, 2)" : "from (1, 2) to (3, 5)");
        CTextSelection sel(&d.doc);
        if (backwards)
            sel.setSelection(3, 5, 1, 2, 0);
        else
            sel.setSelection(1, 2, 3, 5, 0);
        EXPECT_TRUE(sel.isActive());
        EXPECT_FALSE(sel.isColumnMode());
        EXPECT_EQ(sel.getRange(), CTextRange(1, 2, 3, 5));
        EXPECT_EQ(sel.getStartLine(), 1u);
        EXPECT_EQ(sel.getStartColumn(), 2u);
        EXPECT_EQ(sel.getEndLine(), 3u);
        EXPECT_EQ(sel.getEndColumn(), 5u);

        EXPECT_EQ(sel.getLineSpan(1, 1), Span(2, 6)); // b..f and the line end
        EXPECT_EQ(sel.getLineSpan(2, 1), Span(1, 5)); // the whole line and its end
        EXPECT_EQ(sel.getLineSpan(3, 1), Span(1, 4));
        EXPECT_EQ(sel.getLineSpan(4, 1), Span(0, 0));

        EXPECT_FALSE(sel.isSelected(1, 1));
        EXPECT_TRUE(sel.isSelected(1, 2));
        EXPECT_TRUE(sel.isSelected(2, 5));
        EXPECT_TRUE(sel.isSelected(3, 4));
        EXPECT_TRUE(sel.isSelected(3, 5)); // the end is counted in
        EXPECT_FALSE(sel.isSelected(3, 6));
        EXPECT_FALSE(sel.isSelected(4, 1));
    }
}

TEST(TextSelection, StreamSpansAtTheEdges)
{
    Doc d(L"ab\ncdef");
    CTextSelection sel(&d.doc);
    EXPECT_EQ(sel.getLineSpan(1, 1), Span(0, 0)); // inactive
    EXPECT_FALSE(sel.isSelected(1, 1));

    sel.setSelection(1, 4, 1, 2, 0); // one line, backwards
    EXPECT_EQ(sel.getLineSpan(1, 1), Span(2, 2));

    // A start in virtual space beyond the line end selects nothing of it.
    sel.setSelection(1, 6, 2, 3, 0);
    EXPECT_EQ(sel.getLineSpan(1, 1), Span(6, 0));
    EXPECT_EQ(sel.getLineSpan(2, 1), Span(1, 2));
    // On the last line the span runs from the character asked about.
    EXPECT_EQ(sel.getLineSpan(2, 2), Span(2, 1));
    EXPECT_EQ(sel.getLineSpan(2, 4), Span(0, 0));
    EXPECT_FALSE(sel.isSelected(2, 4));
}

TEST(TextSelection, ColumnSpansAreTheSameInAllDirections)
{
    Doc d(L"abcdef\nghij\nklmnopq");
    const std::pair<CPositionInText, CPositionInText> corners[] = {
        {{1, 2}, {3, 4}}, {{3, 4}, {1, 2}}, {{1, 4}, {3, 2}}, {{3, 2}, {1, 4}}};
    for (const auto& c : corners) {
        SCOPED_TRACE(testing::Message()
                     << "anchor (" << c.first.line << ", " << c.first.column << ") to ("
                     << c.second.line << ", " << c.second.column << ")");
        CTextSelection sel(&d.doc);
        sel.setSelection(c.first.line, c.first.column, c.second.line, c.second.column, 1);
        EXPECT_TRUE(sel.isColumnMode());
        EXPECT_EQ(sel.getRange(), CTextRange(1, 2, 3, 4));
        for (unsigned line = 1; line <= 3; ++line)
            EXPECT_EQ(sel.getLineSpan(line, 1), Span(2, 2)) << "line " << line;
        EXPECT_TRUE(sel.isSelected(2, 3));
        EXPECT_FALSE(sel.isSelected(2, 1));
        EXPECT_EQ(d.doc.getText(1, 2, 3, 4, 1), L"bc\nhi\nlm\n");
    }
}

TEST(TextSelection, ColumnSelectionOverTabsTakesTheSameDisplayColumns)
{
    // Tab size 4: on line 1 'a' starts at display column 5 and 'c' at 7.
    Doc d(L"\tabc\nxxxxxxxx\n\tabc");
    const std::pair<CPositionInText, CPositionInText> corners[] = {
        {{2, 5}, {1, 4}}, {{1, 4}, {2, 5}}, {{2, 7}, {1, 2}},
        {{1, 2}, {2, 7}}, {{2, 5}, {3, 4}}, {{3, 4}, {2, 5}}};
    for (const auto& c : corners) {
        SCOPED_TRACE(testing::Message()
                     << "anchor (" << c.first.line << ", " << c.first.column << ") to ("
                     << c.second.line << ", " << c.second.column << ")");
        CTextSelection sel(&d.doc);
        sel.setSelection(c.first.line, c.first.column, c.second.line, c.second.column, 1);
        const CTextRange r = sel.getRange();
        const bool fromTop = r.start.line == 1;
        // Display columns 5 and 6 of every line: "ab" on the tab lines, "xx" between.
        EXPECT_EQ(sel.getLineSpan(2, 1), Span(5, 2));
        EXPECT_EQ(sel.getLineSpan(fromTop ? 1 : 3, 1), Span(2, 2));
        EXPECT_EQ(r, fromTop ? CTextRange(1, 2, 2, 7) : CTextRange(2, 5, 3, 4));
        EXPECT_EQ(d.doc.getText(r.start.line, r.start.column, r.end.line, r.end.column, 1),
                  fromTop ? L"ab\nxx\n" : L"xx\nab\n");
    }
}

TEST(TextSelection, SetAndClear)
{
    Doc d(L"abc\ndef");
    CTextSelection sel(&d.doc);
    EXPECT_FALSE(sel.isActive());
    EXPECT_EQ(sel.getRange(), CTextRange(1, 1, 1, 1));

    sel.setSelection(1, 2, 2, 3, 1);
    sel.setSelection(2, 3, 2, 3, 0); // an empty selection changes nothing
    EXPECT_TRUE(sel.isActive());
    EXPECT_TRUE(sel.isColumnMode());
    EXPECT_EQ(sel.getRange(), CTextRange(1, 2, 2, 3));

    sel.clearSelection();
    EXPECT_FALSE(sel.isActive());
    EXPECT_TRUE(sel.isColumnMode()); // the mode is kept
    EXPECT_EQ(sel.getRange(), CTextRange(1, 1, 1, 1));

    // Starting keeps the old cursor end until the selection is extended.
    sel.startSelection(2, 2, 0);
    EXPECT_EQ(sel.getRange(), CTextRange(1, 1, 2, 2));
    sel.extendSelection(2, 4);
    EXPECT_EQ(sel.getRange(), CTextRange(2, 2, 2, 4));
}

TEST(TextSelection, SelectWord)
{
    struct Case
    {
        const wchar_t* text;
        unsigned line, character;
        CTextRange expected; // (0, 0)-(0, 0): nothing
    };
    const Case cases[] = {
        {L"foo bar", 1, 6, {1, 5, 1, 8}}, // mid-word
        {L"foo bar", 1, 5, {1, 5, 1, 8}}, // at a word's first character: not from foo
        {L"foo bar", 1, 1, {1, 1, 1, 4}}, // at the line's first character
        {L"foo bar", 1, 8, {1, 5, 1, 8}}, // just after the last word
        {L"foo  bar", 1, 5, {}},          // on a blank between blanks
        {L"  \nfoo", 1, 2, {}},           // never a word of a later line
        {L"foo\n\nbar", 2, 1, {}},        // nor of an earlier one
        {L"a_1(b2)", 1, 2, {1, 1, 1, 4}}, // '_' and digits are word characters
        {L"a_1(b2)", 1, 5, {1, 5, 1, 7}},
        {L"foo", 1, 9, {}}, // virtual space
        {L"foo", 3, 1, {}}, // no such line
    };
    for (const Case& c : cases) {
        Doc d(c.text);
        CTextSelection sel(&d.doc);
        sel.setSelection(1, 1, 1, 2, 1); // whatever stood before
        const CTextRange r = sel.selectWord(c.line, c.character);
        EXPECT_EQ(r, c.expected) << "at (" << c.line << ", " << c.character << ")";
        if (c.expected.isNone()) {
            EXPECT_EQ(sel.getRange(), CTextRange(1, 1, 1, 2)); // untouched
            EXPECT_TRUE(sel.isColumnMode());
        } else {
            EXPECT_EQ(sel.getRange(), c.expected);
            EXPECT_FALSE(sel.isColumnMode());
        }
    }
}
