/*
 * Runs CTextCursor's position queries on small documents from testsupport::DocumentFixture and
 * compares each answer with an expected 1-based (line, column). The move helper maps an enum value
 * to one const query, so a table of cases can run through a single loop. Each case sets virtual
 * spaces, page size and position before it asks. Further tests cover placing with clamping and the
 * kept desired column, queries after the cursor's line was deleted, mode and bracket settings,
 * bracket matching, and a randomized check of word moves against the document's regular-expression
 * search.
 */
#include "ce/text/CTextCursor.h"

#include "DocumentFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace ce;

namespace {

typedef testsupport::DocumentFixture Doc;

// One value per cursor query. The NoVirtual and NoClamp variants pass false to the query's flag
// where the plain variant passes true.
enum Move {
    Right,
    RightNoVirtual,
    Left,
    Up,
    UpNoClamp,
    Down,
    DownNoClamp,
    FirstLine,
    LastLine,
    LastLineNoClamp,
    LineStart,
    LineEnd,
    TextEnd,
    PageUp,
    PageDown,
    WordLeft,
    WordRight,
};

// Only asks the cursor where a move would land; every query is const, so the cursor itself stays
// where it was. The final return is reached only for a value outside the enum.
CPositionInText move(const CTextCursor& c, Move m)
{
    switch (m) {
    case Right:
        return c.getRightPosition(true);
    case RightNoVirtual:
        return c.getRightPosition(false);
    case Left:
        return c.getLeftPosition();
    case Up:
        return c.getUpPosition(true);
    case UpNoClamp:
        return c.getUpPosition(false);
    case Down:
        return c.getDownPosition(true);
    case DownNoClamp:
        return c.getDownPosition(false);
    case FirstLine:
        return c.getFirstLinePosition(true);
    case LastLine:
        return c.getLastLinePosition(true);
    case LastLineNoClamp:
        return c.getLastLinePosition(false);
    case LineStart:
        return c.getLineStartPosition();
    case LineEnd:
        return c.getLineEndPosition();
    case TextEnd:
        return c.getTextEndPosition();
    case PageUp:
        return c.getPageUpPosition();
    case PageDown:
        return c.getPageDownPosition();
    case WordLeft:
        return c.getWordLeftPosition();
    case WordRight:
        return c.getWordRightPosition();
    }
    return {};
}

// Builds count lines where line n holds n % 7 'x' characters, so every seventh line is empty;
// lines(3) is "x\nxx\nxxx". The separator goes before every line but the first, so there is no
// trailing empty line.
std::wstring lines(unsigned count)
{
    std::wstring text;
    for (unsigned n = 1; n <= count; ++n)
        text += (n > 1 ? L"\n" : L"") + std::wstring(n % 7, L'x');
    return text;
}

struct MoveCase
{
    const wchar_t* text;
    bool virtualSpaces;
    // Placed with setPosition, so the start itself is clamped the same way a real placement would
    // be.
    unsigned line, column; // where the cursor is placed (setPosition)
    Move move;
    unsigned expectedLine, expectedColumn;
    // Lines per page; only the PageUp and PageDown cases use a value other than 1.
    unsigned pageSize;
};

// Defined before moveCases because the table takes thirty.c_str() during its own initialization,
// and definitions in one file are initialized in order.
const std::wstring thirty = lines(30);

const MoveCase moveCases[] = {
    // Text end: Right stays put, unless virtual spaces are on and allowed.
    {L"a\nb\nabc", false, 3, 4, Right, 3, 4, 1},
    {L"a\nb\nabc", true, 3, 4, Right, 3, 5, 1},
    {L"a\nb\nabc", true, 3, 4, RightNoVirtual, 3, 4, 1},
    {L"ab\ncd", false, 1, 3, Right, 2, 1, 1}, // the line end wraps
    {L"ab\ncd", true, 1, 3, RightNoVirtual, 2, 1, 1},
    {L"ab\ncd", false, 1, 2, Right, 1, 3, 1},
    // Left at column 1 wraps to the line above only without virtual spaces.
    {L"abc\nd", false, 2, 1, Left, 1, 4, 1},
    {L"abc\nd", true, 2, 1, Left, 2, 1, 1},
    {L"abc\nd", false, 1, 1, Left, 1, 1, 1},
    {L"abc\nd", false, 2, 2, Left, 2, 1, 1},
    // Vertical moves keep the display column through tabs (tab size 4).
    {L"\tx\nabcdefgh", false, 1, 2, Down, 2, 5, 1},
    {L"abcdefgh\n\tx", false, 1, 5, Down, 2, 2, 1},
    {L"abcdefgh\n\tx", false, 1, 3, Down, 2, 1, 1}, // inside the tab's span
    {L"\tx\nabcdefgh", false, 2, 5, Up, 1, 2, 1},
    {L"abc\nd", false, 1, 2, Up, 1, 2, 1},   // first line: unchanged
    {L"abc\nd", false, 2, 1, Down, 2, 1, 1}, // last line: unchanged
    // The desired column survives clamping: (1, 10) stands at (1, 4).
    {L"abc\nabcdef\nabcdefghijkl", false, 1, 10, Down, 2, 7, 1},
    {L"abc\nabcdef\nabcdefghijkl", false, 1, 10, DownNoClamp, 2, 10, 1},
    {L"abcdefghijkl\nabcdef\nabc", false, 3, 10, Up, 2, 7, 1},
    {L"abcdefghijkl\nabcdef\nabc", false, 3, 10, UpNoClamp, 2, 10, 1},
    {L"abc\nabcdef", true, 1, 10, Down, 2, 10, 1}, // virtual spaces: no clamp
    {L"abc\nd", false, 1, 10, Up, 1, 4, 1},        // at line 1 the real column, not 10
    // First and last line take the desired column as a character index.
    {L"abcdef\nab\nabcd", false, 2, 7, FirstLine, 1, 7, 1},
    {L"abcdef\nab\nabcd", false, 2, 7, LastLine, 3, 5, 1},
    {L"abcdef\nab\nabcd", false, 2, 7, LastLineNoClamp, 3, 7, 1},
    {L"\tb\nab", false, 2, 2, FirstLine, 1, 2, 1}, // no display-column conversion
    {L"abc\nde", false, 1, 2, LineStart, 1, 1, 1},
    {L"abc\nde", false, 1, 2, LineEnd, 1, 4, 1},
    {L"abc\nde", false, 1, 2, TextEnd, 2, 3, 1},
    // Pages stop at the first and the last line; the column stays.
    {thirty.c_str(), false, 15, 1, PageUp, 1, 1, 20},
    {thirty.c_str(), false, 15, 1, PageDown, 30, 1, 20},
    {thirty.c_str(), false, 15, 2, PageUp, 12, 2, 3},
    {thirty.c_str(), false, 15, 2, PageDown, 18, 2, 3},
    {thirty.c_str(), false, 20, 1, PageUp, 1, 1, 20},
    {thirty.c_str(), false, 10, 1, PageDown, 30, 1, 20},
    // Words.
    {L"foo bar", false, 1, 3, WordRight, 1, 5, 1},
    {L"foo bar", false, 1, 1, WordRight, 1, 5, 1}, // a word at the cursor does not count
    {L"foo bar", false, 1, 4, WordRight, 1, 5, 1},
    {L"foo bar", false, 1, 5, WordRight, 1, 5, 1}, // no later word: unchanged
    {L"foo bar", false, 1, 6, WordLeft, 1, 5, 1},  // the part before the cursor counts
    {L"foo bar", false, 1, 5, WordLeft, 1, 1, 1},
    {L"foo bar", false, 1, 8, WordLeft, 1, 5, 1},
    {L"foo bar", false, 1, 1, WordLeft, 1, 1, 1},
    {L"foo bar", true, 1, 12, WordLeft, 1, 5, 1}, // from virtual space
    {L"foo bar\n\n  baz_1 (x)", false, 1, 6, WordRight, 3, 3, 1},
    {L"foo bar\n\n  baz_1 (x)", false, 3, 4, WordRight, 3, 10, 1},
    {L"foo bar\n\n  baz_1 (x)", false, 3, 3, WordLeft, 1, 5, 1},
    {L"foo bar\n\n  baz_1 (x)", false, 3, 9, WordLeft, 3, 3, 1},
    {L"foo.bar", false, 1, 4, WordRight, 1, 5, 1},
};

} // namespace

TEST(TextCursor, MovementTable)
{
    // Each case gets a fresh document and cursor, so no desired column or setting leaks from one
    // case into the next.
    for (const MoveCase& c : moveCases) {
        Doc d(c.text);
        CTextCursor cursor(&d.doc);
        cursor.setVirtualSpaces(c.virtualSpaces);
        cursor.setPageSize(c.pageSize);
        // Virtual spaces are switched on first because placement clamps the column to the line end
        // only while they are off.
        cursor.setPosition(c.line, c.column);
        const CPositionInText p = move(cursor, c.move);
        // The message prints the move as its enum number, counting from Right as 0.
        EXPECT_EQ(p, CPositionInText(c.expectedLine, c.expectedColumn))
            << "move " << c.move << " from (" << c.line << ", " << c.column << ")"
            << (c.virtualSpaces ? " with virtual spaces" : "") << " got (" << p.line << ", "
            << p.column << ")";
    }
}

TEST(TextCursor, PlacingClampsToTheLineAndKeepsTheDesiredColumn)
{
    Doc d(L"abc\nde\nfghij");
    CTextCursor cursor(&d.doc);
    EXPECT_EQ(cursor.getPosition(), CPositionInText(1, 1));
    EXPECT_EQ(cursor.getDesiredColumn(), 1u);

    // "abc" ends at column 4, so column 10 is clamped there. The desired column still keeps 10 for
    // later vertical moves.
    cursor.setPosition(1, 10);
    EXPECT_EQ(cursor.getPosition(), CPositionInText(1, 4));
    EXPECT_EQ(cursor.getDesiredColumn(), 10u);
    EXPECT_FALSE(cursor.isBeyondLineEnd());

    cursor.setVirtualSpaces(true);
    // With virtual spaces on, (2, 6) stands past the end of "de" (column 3) and is kept as it is.
    cursor.setPosition(2, 6);
    EXPECT_EQ(cursor.getPosition(), CPositionInText(2, 6));
    EXPECT_TRUE(cursor.isBeyondLineEnd());

    // A line past the end of the document is the last line; line 0 is line 1.
    cursor.setVirtualSpaces(false);
    cursor.setPosition(9, 2);
    EXPECT_EQ(cursor.getPosition(), CPositionInText(3, 2));
    cursor.setPosition(0, 0);
    EXPECT_EQ(cursor.getPosition(), CPositionInText(1, 1));

    cursor.setPosition(CPositionInText(2, 2));
    // setLine keeps the current column 2 on the new line.
    cursor.setLine(3);
    EXPECT_EQ(cursor.getPosition(), CPositionInText(3, 2));
    // "fghij" ends at column 6, so 40 is clamped there while the desired column becomes 40.
    cursor.setColumn(40);
    EXPECT_EQ(cursor.getPosition(), CPositionInText(3, 6));
    EXPECT_EQ(cursor.getDesiredColumn(), 40u);
}

TEST(TextCursor, MovesFromALineThatWentAwayStayInTheDocument)
{
    Doc d(L"abc\nde\nfghij");
    CTextCursor cursor(&d.doc);
    cursor.setPosition(3, 4);
    // Only "abc" remains, yet the cursor still holds (3, 4). The queries treat the missing line as
    // the last line, and column 4 is already that line's end.
    d.doc.deleteLines(2, 4); // the cursor's line is gone; nobody moved it yet
    EXPECT_EQ(cursor.getRightPosition(true), CPositionInText(1, 4));
    EXPECT_EQ(cursor.getDownPosition(true), CPositionInText(1, 4));
    EXPECT_EQ(cursor.getLineEndPosition(), CPositionInText(1, 4));
    EXPECT_EQ(cursor.getWordLeftPosition(), CPositionInText(1, 1));
}

TEST(TextCursor, SettingsAreKept)
{
    Doc d(L"x");
    CTextCursor cursor(&d.doc);
    // A new cursor starts in Insert mode; each toggleMode switches between Insert and Overwrite.
    EXPECT_EQ(cursor.getMode(), CTextCursor::Insert);
    cursor.toggleMode();
    EXPECT_EQ(cursor.getMode(), CTextCursor::Overwrite);
    cursor.toggleMode();
    EXPECT_EQ(cursor.getMode(), CTextCursor::Insert);
    // Defaults: bracket position (0, 0), row 1, page size 1, virtual spaces off.
    EXPECT_EQ(cursor.getBracketPosition(), CPositionInText(0, 0));
    EXPECT_EQ(cursor.getRow(), 1u);
    EXPECT_EQ(cursor.getPageSize(), 1u);
    EXPECT_FALSE(cursor.getVirtualSpaces());
    cursor.setRow(7);
    cursor.setBracketPosition(CPositionInText(2, 3));
    EXPECT_EQ(cursor.getRow(), 7u);
    EXPECT_EQ(cursor.getBracketPosition(), CPositionInText(2, 3));
}

TEST(TextCursor, MatchingBracketOrTheCursorItself)
{
    Doc d(L"a(b)z\n((x)");
    CTextCursor cursor(&d.doc);
    cursor.setPosition(1, 2);
    // On the '(' at column 2 the partner is the ')' at column 4, and the reverse holds at column
    // 4.
    EXPECT_EQ(cursor.getMatchingBracketPosition(), CPositionInText(1, 4));
    cursor.setPosition(1, 4);
    EXPECT_EQ(cursor.getMatchingBracketPosition(), CPositionInText(1, 2));
    cursor.setPosition(1, 3); // a letter
    EXPECT_EQ(cursor.getMatchingBracketPosition(), CPositionInText(1, 3));
    // The first '(' of "((x)" has no partner because the only ')' closes the second '('. With no
    // partner, the cursor's own position comes back.
    cursor.setPosition(2, 1); // no partner
    EXPECT_EQ(cursor.getMatchingBracketPosition(), CPositionInText(2, 1));
    cursor.setVirtualSpaces(true);
    // Column 9 lies beyond "a(b)z" in virtual space, where there is no character to match.
    cursor.setPosition(1, 9); // nothing stands there
    EXPECT_EQ(cursor.getMatchingBracketPosition(), CPositionInText(1, 9));
}

// Word movements look only near the cursor; they must land where a regular
// expression search for words over the whole text before (or after) the
// cursor lands.
TEST(TextCursor, WordMovesAgreeWithAWholeTextSearch)
{
    // A fixed seed makes every run draw the same 40 texts.
    std::mt19937 random(7);
    const wchar_t alphabet[] = L"ab_9 \t.(";
    for (int round = 0; round < 40; ++round) {
        std::wstring text;
        const int length = std::uniform_int_distribution<int>(0, 40)(random);
        for (int k = 0; k < length; ++k) {
            // Draws 0 to 7 pick a character from the alphabet, and draws 8 and 9 give a newline,
            // so about one character in five breaks the line.
            const int i = std::uniform_int_distribution<int>(0, 9)(random);
            text += i < 8 ? alphabet[i] : L'\n';
        }
        Doc d(text);
        CTextCursor cursor(&d.doc);
        // The regular expression matches a run of word characters between word boundaries.
        const std::wstring word = L"\\<\\w*\\>";
        const CPositionInText end = d.doc.getTextEndPosition();
        for (unsigned line = 1; line <= d.doc.getLinesCount(); ++line) {
            const unsigned length = unsigned(d.doc.getLine(line).getText().size());
            // Runs up to length + 1 so the position at the line end is tested too.
            for (unsigned column = 1; column <= length + 1; ++column) {
                cursor.setPosition(line, column);
                const CPositionInText here(line, column);

                // The expected word-left position is the start of the hit findText returns between
                // the text start and the cursor, or the cursor itself when there is none.
                const CTextRange left = d.doc.findText(CPositionInText(1, 1), here, word, 7);
                EXPECT_EQ(cursor.getWordLeftPosition(), left.isNone() ? here : left.start)
                    << "word left at (" << line << ", " << column << ")";

                // Searches forward from the start of the cursor's line and skips every hit that
                // starts at or before the cursor. The first hit starting after it is the expected
                // word-right position; if there is none, the cursor stays.
                CPositionInText right = here, from(line, 1);
                for (;;) {
                    const CTextRange hit = d.doc.findText(from, end, word, 5);
                    if (hit.isNone())
                        break;
                    if (hit.start > here) {
                        right = hit.start;
                        break;
                    }
                    from = hit.end;
                }
                EXPECT_EQ(cursor.getWordRightPosition(), right)
                    << "word right at (" << line << ", " << column << ")";
            }
        }
    }
}
