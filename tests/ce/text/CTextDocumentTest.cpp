#include "ce/text/CTextDocument.h"

#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ce;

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

TEST(TextDocument, MultiLineEditsMarkFollowingLinesOnlyWhenTheirStartChanged)
{
    // Lines: a, b, c, d, all highlighted with end state -1.
    auto prepare = [](Doc& d) {
        for (unsigned n = 1; n <= d.doc.getLinesCount(); ++n) {
            d.doc.getLine(n).setDirty(false);
            d.doc.getLine(n).setState(-1);
        }
    };
    {
        Doc d(L"a\nb\nc\nd");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        prepare(d);
        d.doc.insertText(L"1\n2\n3", 2, 1, 0); // lines a, 1, 2, 3b, c, d
        EXPECT_EQ(allText(d.doc), L"a\n1\n2\n3b\nc\nd");
        EXPECT_FALSE(d.doc.getLine(2).isDirty());
        EXPECT_FALSE(d.doc.getLine(3).isDirty());
        EXPECT_TRUE(d.doc.getLine(4).isDirty()); // highlighted when shown
        EXPECT_EQ(d.doc.getLine(4).getState(), -1);
        EXPECT_FALSE(d.doc.getLine(5).isDirty()); // unchanged start state
        EXPECT_FALSE(d.doc.getLine(6).isDirty());
    }
    {
        Doc d(L"a\nb\nc\nd");
        CTextStyles styles(&d.style);
        ScriptedHighlighter h(&d.doc, &styles);
        prepare(d);
        h.endStates = {{4, 3}}; // the last new line opens a region
        d.doc.insertText(L"1\n2\n3", 2, 1, 0);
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
        prepare(d);
        d.doc.getLine(3).setState(0);
        d.doc.deleteText(1, 2, 3, 1, 0);
        EXPECT_EQ(allText(d.doc), L"ac\nd");
        EXPECT_FALSE(d.doc.getLine(1).isDirty());
        EXPECT_TRUE(d.doc.getLine(2).isDirty());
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
