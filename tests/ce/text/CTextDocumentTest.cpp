#include "ce/text/CTextDocument.h"

#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using namespace ce;

namespace ce {
void PrintTo(const CPositionInText& p, std::ostream* os)
{
    *os << "(" << p.line << ", " << p.column << ")";
}
void PrintTo(const CTextRange& r, std::ostream* os)
{
    PrintTo(r.start, os);
    *os << "-";
    PrintTo(r.end, os);
}
} // namespace ce

namespace {

// Fills a document with the lines of `text` (split at '\n').
void setText(CTextDocument& doc, const std::wstring& text)
{
    doc.clear();
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = text.find(L'\n', from);
        doc.apptoLine(CRichString(text.substr(from, to - from)));
        if (to == std::wstring::npos)
            break;
        from = to + 1;
    }
}

std::wstring allText(const CTextDocument& doc)
{
    std::wstring s;
    for (unsigned n = 1; n <= doc.getLinesCount(); ++n) {
        if (n > 1)
            s += L'\n';
        s += doc.getLine(n).getText();
    }
    return s;
}

struct Doc
{
    CTextStyle style{L"main"};
    CTextDocument doc{&style};
    explicit Doc(const std::wstring& text = std::wstring()) { setText(doc, text); }
};

// A scripted highlighter: each line's end state comes from a table (default
// -1); it records which lines it saw and how.
struct ScriptedHighlighter : CSyntaxHighlighter
{
    ScriptedHighlighter(CTextDocument* doc, CTextStyles* styles) : CSyntaxHighlighter(doc, styles)
    {
    }
    int highlight(unsigned line, int, bool stateOnly) override
    {
        calls.push_back({line, stateOnly});
        auto it = endStates.find(line);
        return it == endStates.end() ? -1 : it->second;
    }
    struct Call
    {
        unsigned line;
        bool stateOnly;
        bool operator==(const Call& o) const { return line == o.line && stateOnly == o.stateOnly; }
    };
    std::map<unsigned, int> endStates;
    std::vector<Call> calls;
};

} // namespace

static_assert(!std::is_copy_constructible<CTextDocument>::value &&
                  !std::is_copy_assignable<CTextDocument>::value,
              "a document is never copied");

TEST(TextDocument, NewDocumentAndLineOperations)
{
    Doc t;
    CTextDocument doc(&t.style);
    EXPECT_EQ(doc.getLinesCount(), 1u);
    EXPECT_EQ(doc.getTextEndPosition(), CPositionInText(1, 1));
    EXPECT_TRUE(doc.getLine(1).isDirty());
    EXPECT_EQ(doc.getLine(1).getState(), -2);
    EXPECT_EQ(doc.getLine(1).getStyles().at(0).second, &t.style);
    EXPECT_EQ(doc.getTabSize(), 4u);
    EXPECT_EQ(doc.getIndentSize(), 8u);
    EXPECT_FALSE(doc.isExpandTabs());
    doc.clear();
    EXPECT_EQ(doc.getLinesCount(), 0u);

    Doc d(L"a\nb\nc");
    d.doc.insertLine(5, L"x"); // beyond the end: after the last line
    EXPECT_EQ(allText(d.doc), L"a\nb\nc\nx");
    d.doc.insertLine(0, L"first");
    EXPECT_EQ(allText(d.doc), L"first\na\nb\nc\nx");
    d.doc.deleteLines(2, 2);
    EXPECT_EQ(allText(d.doc), L"first\nb\nc\nx");
    d.doc.deleteLines(2, 4); // lines 2 and 3
    EXPECT_EQ(allText(d.doc), L"first\nx");
    d.doc.setLine(2, L"yz");
    EXPECT_EQ(d.doc.getTextEndPosition(), CPositionInText(2, 3));
}

TEST(TextDocument, RefusesBadLinesAndSizes)
{
    Doc d(L"ab\ncd");
    EXPECT_THROW(d.doc.getLine(0), std::out_of_range);
    EXPECT_THROW(d.doc.getLine(3), std::out_of_range);
    EXPECT_THROW(d.doc.setLine(3, L"x"), std::out_of_range);
    EXPECT_THROW(d.doc.deleteLines(3, 3), std::out_of_range);
    EXPECT_THROW(d.doc.deleteLines(2, 5), std::out_of_range);
    EXPECT_THROW(d.doc.getText(1, 1, 3, 1, 0), std::out_of_range);
    EXPECT_THROW(d.doc.deleteText(0, 1, 1, 1, 0), std::out_of_range);
    EXPECT_THROW(d.doc.setTabSize(0), std::invalid_argument);
    EXPECT_THROW(d.doc.setIndentSize(0), std::invalid_argument);
    EXPECT_EQ(d.doc.getTabSize(), 4u);
    EXPECT_EQ(allText(d.doc), L"ab\ncd");
}

struct InsertCase
{
    const wchar_t* before;
    unsigned line, col;
    const wchar_t* text;
    int mode;
    const wchar_t* after;
    CTextRange range;
};

TEST(TextDocument, InsertText)
{
    const InsertCase cases[] = {
        {L"abc", 1, 2, L"X", 0, L"aXbc", {1, 2, 1, 3}},
        {L"ab", 1, 6, L"x", 0, L"ab   x", {1, 3, 1, 7}}, // virtual space fills with blanks
        {L"abcd", 1, 3, L"x\ny", 0, L"abx\nycd", {1, 3, 2, 2}},
        {L"ab", 1, 5, L"x\ny", 0, L"ab  x\ny", {1, 3, 2, 2}},
        {L"ab\ncd", 2, 1, L"1\n2", 0, L"ab\n1\n2cd", {2, 1, 3, 2}},
        {L"ab\ncd", 1, 2, L"\n", 0, L"a\nb\ncd", {1, 2, 2, 1}},
        {L"ab", 1, 3, L"1\n2\n3\n", 0, L"ab1\n2\n3\n", {1, 3, 4, 1}},
        // empty insertion: the empty range where it was asked for
        {L"abc", 1, 2, L"", 0, L"abc", {1, 2, 1, 2}},
        {L"abc", 1, 2, L"", 1, L"abc", {1, 2, 1, 2}},
        // column mode: every row at the same display column
        {L"abc\n", 1, 2, L"12\n345\n", 1, L"a12bc\n 345", {1, 2, 2, 5}},
        {L"abc", 1, 2, L"12\n345\n", 1, L"a12bc\n 345", {1, 2, 2, 5}},
        {L"\tx\nabcdef", 1, 2, L"1\n2\n", 1, L"\t1x\nabcd2ef", {1, 2, 2, 6}},
        // a last row without a line end is kept
        {L"abc\nabc", 1, 2, L"1\n2", 1, L"a1bc\na2bc", {1, 2, 2, 3}},
        // only empty rows: nothing inserted
        {L"abc\nabc", 1, 2, L"\n\n", 1, L"abc\nabc", {1, 2, 1, 2}},
        // a line beyond the end: lines are appended until it exists
        {L"a", 3, 1, L"x", 0, L"a\n\nx", {3, 1, 3, 2}},
        {L"a", 3, 2, L"x\ny", 0, L"a\n\n x\ny", {3, 1, 4, 2}},
    };
    for (const InsertCase& c : cases) {
        Doc d(c.before);
        const CTextRange r = d.doc.insertText(c.text, c.line, c.col, c.mode);
        EXPECT_EQ(allText(d.doc), c.after) << c.before << " + " << c.text;
        EXPECT_EQ(r, c.range) << c.before << " + " << c.text << ": (" << r.start.line << ","
                              << r.start.column << ")-(" << r.end.line << "," << r.end.column
                              << ")";
    }
}

// A host's wchar_t may hold a character beyond 16 bits; the text holds
// 16-bit code units, so each way in makes it '?' (U+10022 would otherwise
// compare as '"' wherever the code unit is taken).
TEST(TextDocument, CharactersBeyondSixteenBitsBecomeQuestionMarks)
{
    const std::wstring wide = L"x\U00010022y";
    const std::wstring odd(1, static_cast<wchar_t>(-34)); // a negative wchar_t
    const InsertCase cases[] = {
        {L"ab", 1, 2, wide.c_str(), 0, L"ax?yb", {1, 2, 1, 5}},
        {L"ab", 1, 2, L"\U00010022\n\U00010041\n\U0001FFFFc", 0, L"a?\n?\n?cb", {1, 2, 3, 3}},
        {L"ab\ncd", 1, 2, L"\U00010022\n\U00010041\n", 1, L"a?b\nc?d", {1, 2, 2, 3}},
        {L"ab", 1, 1, odd.c_str(), 0, L"?ab", {1, 1, 1, 2}},
    };
    for (const InsertCase& c : cases) {
        Doc d(c.before);
        EXPECT_EQ(d.doc.insertText(c.text, c.line, c.col, c.mode), c.range) << c.before;
        EXPECT_EQ(allText(d.doc), c.after) << c.before;
    }

    Doc d(L"a");
    d.doc.setLine(1, wide);
    d.doc.insertLine(1, wide + odd);
    d.doc.apptoLine(CRichString(L"\U00010022"));
    EXPECT_EQ(allText(d.doc), L"x?y\nx?y?\n?");
    CRichString line;
    line.setText(wide);
    EXPECT_EQ(line.getText(), L"x?y");
    // Characters of 16 bits stay as they are, Latin-1 bytes held sign-extended too.
    d.doc.setLine(1, L"\x00E9\xFFE9\xFFFF\x0100");
    EXPECT_EQ(d.doc.getLine(1).getText(), L"\x00E9\xFFE9\xFFFF\x0100");
}

struct DeleteCase
{
    const wchar_t* before;
    unsigned l1, c1, l2, c2;
    int mode;
    const wchar_t* after;
    CTextRange fill;
};

TEST(TextDocument, DeleteText)
{
    const DeleteCase cases[] = {
        {L"abcd", 1, 2, 1, 4, 0, L"ad", {1, 2, 1, 2}},
        {L"abcd", 1, 2, 1, 9, 0, L"a", {1, 2, 1, 2}},
        {L"abcd", 1, 6, 1, 9, 0, L"abcd", {1, 6, 1, 6}}, // beyond the end: nothing
        {L"ab\nxyz", 1, 5, 2, 2, 0, L"ab  yz", {1, 3, 1, 5}},
        {L"ab\nxyz", 1, 2, 2, 9, 0, L"a", {1, 2, 1, 2}},
        {L"abc\ndef\nghi\njkl", 1, 2, 3, 3, 0, L"ai\njkl", {1, 2, 1, 2}},
        // reversed ranges are normalised, never wrapped
        {L"abcd", 1, 4, 1, 2, 0, L"ad", {1, 2, 1, 2}},
        {L"abc\ndef\nghi", 3, 2, 1, 3, 0, L"abhi", {1, 3, 1, 3}},
        // column mode
        {L"abcd\nefgh\nijkl", 1, 2, 3, 4, 1, L"ad\neh\nil", {1, 2, 1, 2}},
        {L"abcd\ne\nijkl", 1, 2, 3, 4, 1, L"ad\ne\nil", {1, 2, 1, 2}},
        {L"\tab\nabcdefg", 1, 2, 2, 7, 1, L"\t\nabcdg", {1, 2, 1, 2}},
        {L"abcd\nefgh", 1, 4, 2, 2, 1, L"ad\neh", {1, 4, 1, 4}},
    };
    for (const DeleteCase& c : cases) {
        Doc d(c.before);
        const CTextRange r = d.doc.deleteText(c.l1, c.c1, c.l2, c.c2, c.mode);
        EXPECT_EQ(allText(d.doc), c.after) << c.before;
        EXPECT_EQ(r, c.fill) << c.before;
    }
}

struct GetTextCase
{
    unsigned l1, c1, l2, c2;
    int mode;
    const wchar_t* text;
};

TEST(TextDocument, GetText)
{
    Doc d(L"abc\nde\nfgh");
    const GetTextCase cases[] = {
        {1, 2, 3, 2, 0, L"bc\nde\nf"}, {1, 2, 3, 3, 1, L"b\ne\ng\n"}, {1, 2, 3, 2, 1, L"\n\n\n"},
        {1, 2, 1, 3, 0, L"b"},         {1, 2, 1, 9, 0, L"bc"},        {1, 5, 1, 9, 0, L""},
        {1, 9, 2, 9, 0, L"\nde"},      {3, 2, 1, 2, 0, L"bc\nde\nf"}, // reversed
        {1, 3, 1, 1, 0, L"ab"},        {1, 3, 3, 4, 1, L"c\n\nh\n"},
    };
    for (const GetTextCase& c : cases)
        EXPECT_EQ(d.doc.getText(c.l1, c.c1, c.l2, c.c2, c.mode), c.text)
            << c.l1 << "," << c.c1 << " " << c.l2 << "," << c.c2 << " mode " << c.mode;
}

TEST(TextDocument, DisplayColumns)
{
    Doc d(L"\tab\nabcdefgh\nx\ty");
    CTextDocument& doc = d.doc;
    const std::wstring s = L"\tab";
    EXPECT_EQ(doc.character2column(s, 1), 1u);
    EXPECT_EQ(doc.character2column(s, 2), 5u);
    EXPECT_EQ(doc.character2column(s, 4), 7u);
    EXPECT_EQ(doc.character2column(s, 6), 9u);                     // past the end: one column each
    EXPECT_EQ(doc.column2character(s, 3), std::make_pair(1u, 0u)); // inside the tab
    EXPECT_EQ(doc.column2character(s, 5), std::make_pair(2u, 0u));
    EXPECT_EQ(doc.column2character(s, 9), std::make_pair(6u, 0u));
    EXPECT_EQ(doc.character2column(3, 3), 5u);
    EXPECT_EQ(doc.character2column(9, 7), 7u); // no such line
    EXPECT_EQ(doc.column2character(9, 7), std::make_pair(7u, 0u));
    EXPECT_EQ(doc.character2character(1, 2, 2), 5u);
    EXPECT_EQ(doc.character2character(2, 3, 1), 1u);
    EXPECT_EQ(doc.columnsCount(L""), 1u);
    EXPECT_EQ(doc.columnsCount(L"ab\t"), 3u); // a trailing tab counts one column
    EXPECT_EQ(doc.getColumnCount(1), 6u);
    doc.setTabSize(8);
    EXPECT_EQ(doc.character2column(s, 2), 9u);
    EXPECT_EQ(doc.column2character(s, 8), std::make_pair(1u, 0u));
}

TEST(TextDocument, HighlightingHookWithoutHighlighter)
{
    Doc d(L"a\nb");
    d.doc.setLine(1, L"x");
    d.doc.highlightLine(2);
    EXPECT_TRUE(d.doc.getLine(1).isDirty());
    EXPECT_EQ(d.doc.getLine(1).getState(), -2);
}

TEST(TextDocument, HighlightLineComputesUnknownStatesBefore)
{
    Doc d(L"a\nb\nc\nd");
    CTextStyles styles(&d.style);
    ScriptedHighlighter h(&d.doc, &styles);
    h.endStates = {{1, 0}, {2, 0}, {3, -1}};
    d.doc.highlightLine(3);
    using C = ScriptedHighlighter::Call;
    EXPECT_EQ(h.calls, (std::vector<C>{{1, true}, {2, true}, {3, false}}));
    EXPECT_TRUE(d.doc.getLine(1).isDirty());
    EXPECT_EQ(d.doc.getLine(1).getState(), 0);
    EXPECT_FALSE(d.doc.getLine(3).isDirty());
    EXPECT_EQ(d.doc.getLine(3).getState(), -1);
    EXPECT_TRUE(d.doc.getLine(4).isDirty());
}

struct PropagationCase
{
    int oldState, newState;
    bool nextHighlighted;
    bool marks;
};

TEST(TextDocument, ChangedEndStateMarksFollowingLines)
{
    const PropagationCase cases[] = {
        {-1, -1, true, false}, {-1, 0, true, true}, {0, -1, true, true},
        {0, 1, true, true}, // one region to another: stale colours otherwise
        {2, 2, true, false},   {-2, 0, true, true}, {-2, -1, true, true},
        {-2, 0, false, false}, // the next line will start from the new state anyway
    };
    for (const PropagationCase& c : cases) {
        Doc d(L"a\nb\nc\nd");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        for (unsigned n = 1; n <= 4; ++n) {
            d.doc.getLine(n).setDirty(false);
            d.doc.getLine(n).setState(-1);
        }
        d.doc.getLine(2).setState(c.oldState);
        if (!c.nextHighlighted)
            d.doc.getLine(3).setDirty(true);
        h.endStates = {{2, c.newState}};
        d.doc.highlightLine(2);
        EXPECT_EQ(d.doc.getLine(2).getState(), c.newState);
        EXPECT_EQ(d.doc.getLine(4).isDirty(), c.marks) << c.oldState << " -> " << c.newState;
        EXPECT_EQ(d.doc.getLine(3).isDirty(), c.marks || !c.nextHighlighted);
        EXPECT_FALSE(d.doc.getLine(1).isDirty());
    }
}

TEST(TextDocument, InsertLineHighlightsTheLineBefore)
{
    Doc d(L"a\nb\nc");
    CTextStyles styles(&d.style);
    ScriptedHighlighter h(&d.doc, &styles);
    d.doc.insertLine(5, L"x");
    EXPECT_EQ(d.doc.getLinesCount(), 4u);
    EXPECT_FALSE(d.doc.getLine(3).isDirty());
    EXPECT_TRUE(d.doc.getLine(4).isDirty());
    d.doc.insertLine(0, L"y");
    EXPECT_FALSE(d.doc.getLine(1).isDirty());
    EXPECT_EQ(d.doc.getLine(1).getText(), L"y");
}

// Changed and new lines are highlighted when shown, not while the text
// changes; the lines after them keep their highlighting unless the end state
// they were highlighted from turns out to differ.
TEST(TextDocument, MultiLineEditsMarkFollowingLinesOnlyWhenTheirStartChanged)
{
    using C = ScriptedHighlighter::Call;
    // Lines: a, b, c, d, each highlighted as shown.
    auto show = [](Doc& d) {
        for (unsigned n = 1; n <= d.doc.getLinesCount(); ++n)
            d.doc.highlightLine(n);
    };
    {
        Doc d(L"a\nb\nc\nd");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        show(d);
        h.calls.clear();
        d.doc.insertText(L"1\n2\n3", 2, 1, 0); // lines a, 1, 2, 3b, c, d
        EXPECT_EQ(allText(d.doc), L"a\n1\n2\n3b\nc\nd");
        EXPECT_TRUE(h.calls.empty());
        for (unsigned n = 2; n <= 4; ++n)
            EXPECT_TRUE(d.doc.getLine(n).isDirty()) << n;
        d.doc.highlightLine(4); // shown: the new lines before it, state only
        EXPECT_EQ(h.calls, (std::vector<C>{{2, true}, {3, true}, {4, false}}));
        EXPECT_EQ(d.doc.getLine(4).getState(), -1);
        EXPECT_FALSE(d.doc.getLine(5).isDirty()); // unchanged start state
        EXPECT_FALSE(d.doc.getLine(6).isDirty());
    }
    {
        Doc d(L"a\nb\nc\nd");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        show(d);
        h.endStates = {{4, 3}}; // the last new line opens a region
        d.doc.insertText(L"1\n2\n3", 2, 1, 0);
        EXPECT_FALSE(d.doc.getLine(5).isDirty()); // not known yet
        d.doc.highlightLine(4);
        EXPECT_EQ(d.doc.getLine(4).getState(), 3);
        EXPECT_TRUE(d.doc.getLine(5).isDirty());
        EXPECT_TRUE(d.doc.getLine(6).isDirty());
    }
    {
        // Joining lines 1 and 3: line 4 was highlighted from line 3's end
        // state (0), the joined line ends in -1.
        Doc d(L"a\nb\nc\nd");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        h.endStates = {{3, 0}};
        show(d);
        h.endStates.clear();
        d.doc.deleteText(1, 2, 3, 1, 0);
        EXPECT_EQ(allText(d.doc), L"ac\nd");
        EXPECT_TRUE(d.doc.getLine(1).isDirty());
        EXPECT_FALSE(d.doc.getLine(2).isDirty());
        d.doc.highlightLine(1);
        EXPECT_FALSE(d.doc.getLine(1).isDirty());
        EXPECT_TRUE(d.doc.getLine(2).isDirty());
    }
    {
        // A line changed twice is highlighted once, and a change that
        // leaves its end state as it was marks nothing after it.
        Doc d(L"a\nb\nc");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        show(d);
        h.calls.clear();
        d.doc.deleteText(2, 1, 2, 2, 0);
        d.doc.insertText(L"x", 2, 1, 0);
        EXPECT_TRUE(h.calls.empty());
        d.doc.highlightLine(2);
        EXPECT_EQ(h.calls, (std::vector<C>{{2, false}}));
        EXPECT_FALSE(d.doc.getLine(3).isDirty());
    }
}

// Closing a region is seen by the lines after it whatever the region rule's
// index, however large the rule list: a line computed from an end state too
// large to record is computed again, never trusted.
TEST(TextDocument, ClosingARegionReachesTheLinesAfterItWhateverItsIndex)
{
    using C = ScriptedHighlighter::Call;
    for (int region : {0, 32767, 32768, 1 << 20}) {
        Doc d(L"/*\nx\ny");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        h.endStates = {{1, region}, {2, region}};
        for (unsigned n = 1; n <= 3; ++n)
            d.doc.highlightLine(n);
        h.endStates.clear(); // the region closes on line 1 from now on
        d.doc.insertText(L"*/", 1, 3, 0);
        h.calls.clear();
        d.doc.highlightLine(3);
        EXPECT_EQ(h.calls, (std::vector<C>{{1, true}, {2, true}, {3, false}})) << region;
        EXPECT_TRUE(d.doc.getLine(2).isDirty()) << region;
    }
}

// Random inserts and deletes in stream mode against a plain string model.
TEST(TextDocument, RandomEditsMatchAStringModel)
{
    std::mt19937 rng(12345);
    const std::wstring alphabet = L"ab\n\t ";
    Doc d(L"");
    std::wstring model;
    auto offsetOf = [&](unsigned line, unsigned col) {
        std::size_t off = 0;
        for (unsigned n = 1; n < line; ++n)
            off = model.find(L'\n', off) + 1;
        return off + col - 1;
    };
    for (int step = 0; step < 2000; ++step) {
        const unsigned lines = d.doc.getLinesCount();
        const unsigned line = std::uniform_int_distribution<unsigned>(1, lines)(rng);
        const unsigned len = static_cast<unsigned>(d.doc.getLine(line).getText().size());
        const unsigned col = std::uniform_int_distribution<unsigned>(1, len + 1)(rng);
        if (rng() % 2 == 0 || model.size() < 5) {
            std::wstring t;
            const unsigned n = rng() % 6;
            for (unsigned i = 0; i < n; ++i)
                t += alphabet[rng() % alphabet.size()];
            const CTextRange r = d.doc.insertText(t, line, col, 0);
            model.insert(offsetOf(line, col), t);
            ASSERT_EQ(d.doc.getText(r.start.line, r.start.column, r.end.line, r.end.column, 0), t);
        } else {
            const unsigned line2 = std::uniform_int_distribution<unsigned>(line, lines)(rng);
            const unsigned len2 = static_cast<unsigned>(d.doc.getLine(line2).getText().size());
            unsigned col2 = std::uniform_int_distribution<unsigned>(1, len2 + 1)(rng);
            if (line2 == line && col2 < col)
                col2 = col;
            const std::size_t a = offsetOf(line, col), b = offsetOf(line2, col2);
            ASSERT_EQ(d.doc.getText(line, col, line2, col2, 0), model.substr(a, b - a));
            d.doc.deleteText(line, col, line2, col2, 0);
            model.erase(a, b - a);
        }
        ASSERT_EQ(allText(d.doc), model) << "step " << step;
    }
}

// ---------------------------------------------------------------------------
// Iteration, search, brackets, indentation

TEST(TextDocument, IteratorWalksLinesWithLineEnds)
{
    Doc d(L"ab\n\nz");
    std::wstring read;
    CTextDocument::const_iterator it = d.doc.begin();
    for (; it != d.doc.end(); ++it)
        read += *it;
    EXPECT_EQ(read, L"ab\n\nz");
    EXPECT_EQ(d.doc.end() - d.doc.begin(), 5);
    EXPECT_EQ(d.doc.begin() - d.doc.end(), -5);
    EXPECT_EQ(d.doc.end().getPosition(), CPositionInText(0, 0));
    ++it; // stays at the end
    EXPECT_EQ(it, d.doc.end());
    EXPECT_EQ((--d.doc.getIterator(2, 1)).getPosition(), CPositionInText(1, 3));
    CTextDocument::const_iterator b = d.doc.begin();
    --b; // stays at (1, 1)
    EXPECT_EQ(b.getPosition(), CPositionInText(1, 1));
    b += 4;
    EXPECT_EQ(b.getPosition(), CPositionInText(3, 1));
    EXPECT_EQ((b - 2).getPosition(), CPositionInText(1, 3));
    EXPECT_EQ(*(b - 2), L'\n');
    EXPECT_EQ(d.doc.getText(d.doc.getIterator(1, 2), d.doc.end()), L"b\n\nz");
    EXPECT_EQ(d.doc.getIterator(1, 99).getPosition(), CPositionInText(1, 3)); // kept on the line
    EXPECT_TRUE(d.doc.getIterator(1, 2) < d.doc.getIterator(2, 1));
    EXPECT_TRUE(d.doc.getIterator(2, 1) >= d.doc.getIterator(1, 3));
}

struct FindCase
{
    const wchar_t* text;
    int flags;
    CTextRange from; // search range
    CTextRange found;
};

TEST(TextDocument, FindText)
{
    Doc d(L"xab AB\nab\nfoo(bar)\nend");
    const CPositionInText e = d.doc.getTextEndPosition();
    const CTextRange all(CPositionInText(1, 1), e);
    const CTextRange none;
    const FindCase cases[] = {
        {L"ab", 0, all, {1, 2, 1, 4}},
        {L"ab", 2, all, {2, 1, 2, 3}},
        {L"AB", 0, all, {1, 5, 1, 7}},
        {L"AB", 1, all, {1, 2, 1, 4}},
        {L"ab", 3, all, {2, 1, 2, 3}},
        {L"ab", 2, {1, 1, 2, 2}, {1, 2, 1, 4}}, // the match must lie wholly inside
        {L"Ab", 2, {1, 1, 2, 2}, none},
        {L"ab\nf", 0, all, {2, 1, 3, 2}}, // over a line end: the true end
        {L"zz", 0, all, none},
        {L"", 0, all, none},
        {L"a.", 4, all, {1, 2, 1, 4}},
        {L"a.", 6, all, {3, 6, 3, 8}},
        {L"A.", 4, all, {1, 5, 1, 7}},
        {L"A.", 5, all, {1, 2, 1, 4}},
        {L"A.", 7, all, {3, 6, 3, 8}},
        {L"\\(\\w+\\)", 4, all, {3, 4, 3, 9}},
        {L"b\\nf", 4, all, {2, 2, 3, 2}},
        {L"q+", 4, {1, 1, 2, 1}, none}, // not found with a `to` before the end
        {L"^ab", 4, all, {2, 1, 2, 3}},
        {L"^ab", 6, all, {2, 1, 2, 3}},
        {L"^ab", 4, {1, 2, 3, 1}, {1, 2, 1, 4}}, // the range start counts as a text start
        {L"\\<ab", 6, all, {2, 1, 2, 3}},
        {L"x*", 4, all, {1, 1, 1, 2}}, // empty matches never count
        {L"b*", 6, all, {3, 5, 3, 6}},
        {L"^", 6, all, none},          // only empty matches: ends, not found
        {L"d$", 6, all, {4, 3, 4, 4}}, // a match ending at the text's end
    };
    for (const FindCase& c : cases) {
        const CTextRange r = d.doc.findText(c.from.start, c.from.end, c.text, c.flags);
        EXPECT_EQ(r, c.found) << "'" << c.text << "' flags " << c.flags << ": (" << r.start.line
                              << "," << r.start.column << ")-(" << r.end.line << "," << r.end.column
                              << ")";
    }
}

TEST(TextDocument, FindTextKeepsLastMatches)
{
    Doc d(L"key = value");
    d.doc.findText({1, 1}, d.doc.getTextEndPosition(), L"(\\w+) = (\\w+)(;)?", 4);
    const std::vector<std::wstring> expected = {L"key = value", L"key", L"value", L""};
    EXPECT_EQ(*d.doc.getLastMatches(), expected);
    d.doc.findText({1, 1}, d.doc.getTextEndPosition(), L"key", 0);
    EXPECT_TRUE(d.doc.getLastMatches()->empty());
    d.doc.findText({1, 1}, d.doc.getTextEndPosition(), L"(v)(a)", 6);
    EXPECT_EQ(d.doc.getLastMatches()->size(), 3u);
    d.doc.findText({1, 1}, d.doc.getTextEndPosition(), L"(zz)", 4);
    EXPECT_TRUE(d.doc.getLastMatches()->empty());
}

TEST(TextDocument, FindTextIgnoreCaseFoldsOnlyAToZ)
{
    // 0xFFE9 is a Latin-1 e-acute read from a file, 0xFFC9 its capital.
    Doc d(std::wstring(L"x") + wchar_t(0xFFE9) + L"y");
    const CPositionInText e = d.doc.getTextEndPosition();
    EXPECT_TRUE(d.doc.findText({1, 1}, e, std::wstring(1, wchar_t(0xFFC9)), 1).isNone());
    EXPECT_EQ(d.doc.findText({1, 1}, e, L"XY", 1), CTextRange(0, 0, 0, 0));
    EXPECT_EQ(d.doc.findText({1, 1}, e, L"Y", 1), CTextRange(1, 3, 1, 4));
}

TEST(TextDocument, FindTextReportsRegularExpressionErrors)
{
    Doc d(L"abc");
    EXPECT_THROW(d.doc.findText({1, 1}, d.doc.getTextEndPosition(), L"(a", 4), std::runtime_error);

    // Too complex for the text, as it is for the same text in one string:
    // the search gives up with an error instead of running on.
    Doc lines(L"entity E is\nYYYYYYYYYYYYYYYYYYYYht; y : out bit);\nend entity E;");
    const std::wstring pattern = L"(\\w+)*\\:";
    const std::wstring flat = L"entity E is\nYYYYYYYYYYYYYYYYYYYYht; y : out bit);\nend entity E;";
    boost::wsmatch match;
    EXPECT_THROW(boost::regex_search(flat, match, boost::wregex(pattern)), std::runtime_error);
    EXPECT_THROW(lines.doc.findText({1, 1}, lines.doc.getTextEndPosition(), pattern, 4),
                 std::runtime_error);
}

TEST(TextDocument, TooComplexSearchEndsAtOneBoundWhateverTheRange)
{
    // Searching (\w+)*\: in a word of n letters, the matcher tries every
    // way of cutting the word before it finds no colon: some 2^n steps of
    // work. The search bounds that work by one figure whatever its range:
    // 17 letters stay within it on the word's own line as over 12,000
    // characters, 21 letters pass it over the 12,000 characters too.
    struct Case
    {
        unsigned letters;
        bool wholeText;
        int flags;
        bool tooComplex;
    };
    const Case cases[] = {
        {17, false, 4, false},
        {17, true, 6, false},
        {21, true, 6, true},
    };
    std::wstring filler;
    for (int i = 0; i < 200; ++i)
        filler += L"\n" + std::wstring(60, L'-');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.letters) +
                     (c.wholeText ? " letters, whole text" : " letters"));
        Doc d(std::wstring(c.letters, L'a') + filler);
        const CPositionInText to = c.wholeText ? d.doc.getTextEndPosition() : CPositionInText(2, 1);
        bool threw = false;
        try {
            EXPECT_TRUE(d.doc.findText({1, 1}, to, L"(\\w+)*\\:", c.flags).isNone());
        } catch (const std::runtime_error&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.tooComplex);
    }
}

TEST(TextDocument, RegularExpressionSearchesAgreeOnShortAndLongRanges)
{
    // 400 lines of 40 characters: the same hits from the start as from
    // line 390, with the same sub-matches.
    std::wstring text;
    for (int i = 1; i <= 400; ++i) {
        std::wstring line = L"line " + std::to_wstring(i) + L" ";
        text += line + std::wstring(40 - line.size(), L'x') + L"\n";
    }
    text += L"end";
    Doc d(text);
    const CPositionInText e = d.doc.getTextEndPosition();
    const std::vector<std::wstring> matches = {L"x\nline 399", L"399"};
    for (const CPositionInText from : {CPositionInText(1, 1), CPositionInText(390, 3)}) {
        SCOPED_TRACE(from.line);
        EXPECT_EQ(d.doc.findText(from, e, L"x\\nline (399)", 4), CTextRange(398, 40, 399, 9));
        EXPECT_EQ(*d.doc.getLastMatches(), matches);
        EXPECT_EQ(d.doc.findText(from, e, L"^LINE (\\d+) X", 7), CTextRange(400, 1, 400, 11));
        EXPECT_EQ(d.doc.findText(from, e, L"x$", 4), CTextRange(from.line, 40, from.line, 41));
        EXPECT_EQ(d.doc.findText(from, e, L"d$", 6), CTextRange(401, 3, 401, 4));
    }
}

TEST(TextDocument, WordSelectionSearchesSeeTheRealText)
{
    // The selection's word search: forwards from inside a word finds its
    // rest, backwards up to the position finds its beginning.
    Doc d(L"one hello two");
    EXPECT_EQ(d.doc.findText({1, 7}, d.doc.getTextEndPosition(), L"\\<\\w*\\>", 5),
              CTextRange(1, 7, 1, 10));
    EXPECT_EQ(d.doc.findText({1, 1}, {1, 7}, L"\\<\\w*\\>", 7), CTextRange(1, 5, 1, 7));
}

struct BracketCase
{
    const wchar_t* text;
    CPositionInText at;
    CPositionInText partner;
};

TEST(TextDocument, FindBracket)
{
    const BracketCase cases[] = {
        {L"(a(b)z)", {1, 1}, {1, 7}},     {L"(a(b)z)", {1, 7}, {1, 1}},
        {L"(a(b)z)", {1, 3}, {1, 5}},     {L"a<b", {1, 2}, {0, 0}},
        {L"abc", {1, 2}, {0, 0}},         {L"(a))", {1, 3}, {1, 1}},
        {L"(a))", {1, 4}, {0, 0}},        {L"{\n  [x]\n}", {1, 1}, {3, 1}},
        {L"{\n  [x]\n}", {3, 1}, {1, 1}}, {L"x)", {1, 2}, {0, 0}},
        {L")", {1, 1}, {0, 0}},           {L"ab", {1, 3}, {0, 0}},
    };
    for (const BracketCase& c : cases) {
        Doc d(c.text);
        EXPECT_EQ(d.doc.findBracket(c.at), c.partner) << c.text << " at " << c.at.column;
    }
}

TEST(TextDocument, BlankColumnsAndPrefix)
{
    Doc d(L"\t  x\n   \nab cde\n    yy  \n\tz");
    EXPECT_EQ(d.doc.findFirstNotBlankColumn(1), 4u);
    EXPECT_EQ(d.doc.findFirstNotBlankColumn(2), 4u);
    EXPECT_EQ(d.doc.findFirstNotBlankColumn(3), 1u);
    EXPECT_EQ(d.doc.getPrefix({3, 7}), L"cde");
    EXPECT_EQ(d.doc.getPrefix({3, 3}), L"ab");
    EXPECT_EQ(d.doc.getPrefix({3, 4}), L"");
    EXPECT_EQ(d.doc.getPrefix({3, 1}), L"");
    EXPECT_THROW(d.doc.getPrefix({3, 9}), std::out_of_range);

    // Inside the text q walks left over blanks; at or past the end it stops
    // at the end.
    EXPECT_EQ(d.doc.findLastNotBlankColumn(4, 4, 8), std::make_pair(4u, 6u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(4, 4, 20), std::make_pair(4u, 9u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(3, 4, 7), std::make_pair(3u, 7u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(3, 3, 4), std::make_pair(3u, 4u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(3, 3, 3), std::make_pair(3u, 2u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(4, 3, 1), std::make_pair(0u, 0u));
    // The line with the largest display column wins; ties keep the first.
    EXPECT_EQ(d.doc.findLastNotBlankColumn(4, 5, 3), std::make_pair(4u, 1u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(4, 5, 6), std::make_pair(4u, 6u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(5, 4, 2), std::make_pair(0u, 0u));
    EXPECT_EQ(d.doc.findLastNotBlankColumn(2, 3, 9), std::make_pair(3u, 7u));
}

TEST(TextDocument, InsertExpandTab)
{
    Doc d;
    std::wstring s = L"ab";
    EXPECT_EQ(d.doc.insertExpandTab(&s, 2, 4), 2u);
    EXPECT_EQ(s, L"ab  ");
    EXPECT_EQ(d.doc.insertExpandTab(&s, 4, 4), 4u); // a full width on a stop
    s = L"\tx";
    EXPECT_EQ(d.doc.insertExpandTab(&s, 1, 8), 4u);
    EXPECT_EQ(s, L"\t    x");
}

struct IndentCase
{
    unsigned tab, indent;
    bool expand;
    const wchar_t* before;
    unsigned levels, col;
    const wchar_t* after;
    CTextRange range;
};

TEST(TextDocument, Indent)
{
    const IndentCase cases[] = {
        {4, 8, false, L"x", 1, 1, L"\t\tx", {1, 1, 1, 3}},
        {4, 8, false, L"abcx", 1, 4, L"abc\t\tx", {1, 4, 1, 6}},
        {4, 8, false, L"x", 2, 1, L"\t\t\t\tx", {1, 1, 1, 5}},
        {4, 8, false, L"abcdex", 1, 6, L"abcde\tx", {1, 6, 1, 7}},
        {8, 4, false, L"x", 1, 1, L"    x", {1, 1, 1, 5}}, // a tab would pass the stop
        {8, 4, false, L"x", 2, 1, L"    \tx", {1, 1, 1, 6}},
        {8, 4, false, L"ab", 1, 3, L"ab  ", {1, 3, 1, 5}},
        {8, 4, false, L"ab", 1, 5, L"ab  \t", {1, 3, 1, 6}}, // fill characters first
        {4, 8, true, L"x", 1, 1, L"        x", {1, 1, 1, 9}},
        {4, 8, true, L"abx", 2, 3, L"ab              x", {1, 3, 1, 17}},
        {8, 4, true, L"ab", 1, 4, L"ab  ", {1, 3, 1, 5}},
    };
    for (const IndentCase& c : cases) {
        Doc d(c.before);
        d.doc.setTabSize(c.tab);
        d.doc.setIndentSize(c.indent);
        d.doc.setExpandTabs(c.expand);
        const CTextRange r = d.doc.indent(c.levels, 1, c.col, false);
        EXPECT_EQ(d.doc.getLine(1).getText(), c.after) << c.before << " tab " << c.tab;
        EXPECT_EQ(r, c.range) << c.before << " tab " << c.tab << ": (" << r.start.column << ")-("
                              << r.end.column << ")";
    }
}

struct UnindentCase
{
    unsigned tab, indent;
    const wchar_t* before;
    unsigned levels, col, minimum;
    const wchar_t* removed;
    const wchar_t* after;
};

TEST(TextDocument, Unindent)
{
    const UnindentCase cases[] = {
        {4, 4, L"        x", 1, 0, 1, L"    ", L"    x"},
        {4, 4, L"        x", 2, 0, 1, L"        ", L"x"}, // each level removes one more
        {4, 4, L"        x", 3, 0, 1, L"        ", L"x"},
        {4, 4, L"      x", 1, 0, 1, L"  ", L"    x"},
        {4, 4, L"x", 1, 0, 1, L"", L"x"},
        {4, 4, L"  x", 1, 1, 1, L"", L"  x"},
        {4, 4, L"        x", 1, 0, 7, L" ", L"       x"}, // not below the minimum
        {4, 8, L"\t\tx", 1, 0, 1, L"\t\t", L"x"},
        {4, 8, L"\t\t\t\tx", 1, 0, 1, L"\t\t", L"\t\tx"},
        {4, 8, L"\t\t\t\tx", 2, 0, 1, L"\t\t\t\t", L"x"},
        {8, 4, L"\tx", 1, 0, 1, L"\t", L"x"},
        {8, 4, L"\t    x", 1, 0, 1, L"    ", L"\tx"},
        {8, 4, L"\t    x", 2, 0, 1, L"\t    ", L"x"},
        {4, 4, L"ab    ", 1, 9, 1, L"  ", L"ab  "}, // a start in virtual space
        {4, 4, L"a    b", 1, 6, 1, L" ", L"a   b"},
    };
    for (const UnindentCase& c : cases) {
        Doc d(c.before);
        d.doc.setTabSize(c.tab);
        d.doc.setIndentSize(c.indent);
        EXPECT_EQ(d.doc.unindent(c.levels, 1, c.col, false, c.minimum), c.removed)
            << c.before << " levels " << c.levels << " tab " << c.tab;
        EXPECT_EQ(d.doc.getLine(1).getText(), c.after) << c.before << " levels " << c.levels;
    }
}

TEST(TextDocument, UnindentUndoesIndentLevelByLevel)
{
    const unsigned sizes[][2] = {{4, 8}, {8, 4}, {4, 4}, {8, 8}};
    for (const auto& size : sizes) {
        for (bool expand : {false, true}) {
            Doc d(L"x");
            d.doc.setTabSize(size[0]);
            d.doc.setIndentSize(size[1]);
            d.doc.setExpandTabs(expand);
            d.doc.indent(3, 1, 1, false);
            for (unsigned level = 3; level > 0; --level) {
                EXPECT_EQ(d.doc.findFirstNotBlankColumn(1),
                          d.doc.column2character(1, level * size[1] + 1).first)
                    << size[0] << "/" << size[1] << " level " << level;
                d.doc.unindent(1, 1, 0, false, 1);
            }
            EXPECT_EQ(d.doc.getLine(1).getText(), L"x") << size[0] << "/" << size[1];
            d.doc.indent(3, 1, 1, false);
            d.doc.unindent(3, 1, 0, false, 1);
            EXPECT_EQ(d.doc.getLine(1).getText(), L"x") << size[0] << "/" << size[1];
        }
    }
}
