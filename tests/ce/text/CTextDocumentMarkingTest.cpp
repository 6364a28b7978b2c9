// The marking of lines after a changed end state: the document marks them
// lazily, and every reader must see what marking them all at once gives.
#include "ce/text/CTextDocument.h"

#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CTextDocumentInternals.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace ce;

namespace {

// End states from the text: '(' opens region 0, '[' region 1, ')' and ']'
// close whatever is open.
int bracketState(wchar_t c, int state)
{
    if (c == L'(')
        return 0;
    if (c == L'[')
        return 1;
    if (c == L')' || c == L']')
        return -1;
    return state;
}

// Full highlighting writes one run per character class, so stale runs show
// too. Every call is logged.
struct BracketHighlighter : CSyntaxHighlighter
{
    BracketHighlighter(CTextDocument* doc, CTextStyles* styles, CTextStyle* open)
        : CSyntaxHighlighter(doc, styles), document(doc), openStyle(open)
    {
    }
    int highlight(unsigned line, int state, bool stateOnly) override
    {
        calls.push_back(static_cast<int>(line) * (stateOnly ? -1 : 1));
        CRichString& rich = document->getLine(line);
        CRichString::Runs runs;
        for (wchar_t c : rich.getText()) {
            state = bracketState(c, state);
            runs.emplace_back(1u, state < 0 ? nullptr : openStyle);
        }
        if (!stateOnly)
            rich.getStyles() = runs;
        return state;
    }
    CTextDocument* document;
    CTextStyle* openStyle;
    std::vector<int> calls;
};

struct MarkedDoc
{
    CTextStyle main{L"main"};
    CTextStyle open{L"open"};
    CTextDocument doc{&main};
    CTextStyles styles{&main};
    BracketHighlighter highlighter{&doc, &styles, &open};

    explicit MarkedDoc(bool lazy) { ce::CTextDocumentInternals::setLazyMarking(doc, lazy); }
};

// Runs with the style's name in place of the document's own style object.
std::vector<std::pair<unsigned, std::wstring>> namedRuns(const CRichString& line)
{
    std::vector<std::pair<unsigned, std::wstring>> runs;
    for (const CRichString::Run& run : line.getStyles())
        runs.emplace_back(run.first, run.second ? run.second->getName() : L"-");
    return runs;
}

void expectSameLine(const CTextDocument& lazy, const CTextDocument& eager, unsigned n, int step)
{
    const CRichString& a = lazy.getLine(n);
    const CRichString& b = eager.getLine(n);
    ASSERT_EQ(a.getText(), b.getText()) << "line " << n << " step " << step;
    ASSERT_EQ(a.isDirty(), b.isDirty()) << "line " << n << " step " << step;
    ASSERT_EQ(a.getState(), b.getState()) << "line " << n << " step " << step;
    ASSERT_EQ(namedRuns(a), namedRuns(b)) << "line " << n << " step " << step;
}

std::wstring randomText(std::mt19937& rng, unsigned maxLength)
{
    static const std::wstring alphabet = L"ab([)]\n";
    std::wstring t;
    const unsigned n = rng() % (maxLength + 1);
    for (unsigned i = 0; i < n; ++i)
        t += alphabet[rng() % alphabet.size()];
    return t;
}

// One random edit, or a page shown, drawn once and applied to each document
// under test.
struct RandomEdit
{
    unsigned count, line, line2, col, col2, op;
    int columnMode;
    std::wstring text;

    RandomEdit(std::mt19937& rng, unsigned lines)
        : count(lines), line(std::uniform_int_distribution<unsigned>(1, lines)(rng)),
          line2(std::uniform_int_distribution<unsigned>(line, lines)(rng)), col(1 + rng() % 5),
          col2(1 + rng() % 5), op(0), columnMode(0), text(randomText(rng, 4))
    {
        op = rng() % 13;
        columnMode = static_cast<int>(rng() % 2);
    }

    void apply(CTextDocument& doc) const
    {
        switch (op) {
        case 0:
        case 1:
            doc.insertText(text, line, col, 0);
            break;
        case 2:
            doc.insertText(text, line, col, 1);
            break;
        case 3:
            doc.deleteText(line, col, line2, col2, 0);
            break;
        case 4:
            doc.deleteText(line, col, line2, col2, columnMode);
            break;
        case 5:
            doc.insertLine(line - 1 + col % 2, text.substr(0, text.find(L'\n')));
            break;
        case 6:
            if (count > 2)
                doc.deleteLines(line, line2 == line ? line : std::min(line2, line + 3));
            break;
        case 7:
            doc.setLine(line, text.substr(0, text.find(L'\n')));
            break;
        case 8:
        case 9:
            // A page painted from `line` on.
            for (unsigned n = line; n < line + 8 && n <= doc.getLinesCount(); ++n)
                doc.ensureHighlighted(n);
            break;
        case 10:
            doc.highlightLine(line2);
            break;
        case 11:
            doc.indent(1, line, 1, false);
            break;
        default:
            if (col == 1) {
                // A copy of a line appended, flags and all.
                const CRichString copy = doc.getLine(line);
                doc.apptoLine(copy);
            }
            break;
        }
    }
};

} // namespace

TEST(TextDocumentMarking, MarkedLinesReadDirtyAndTheMarkFollowsInsertsAndDeletes)
{
    MarkedDoc m(true);
    for (unsigned n = 1; n < 200; ++n)
        m.doc.insertLine(n, L"a");
    auto highlightAll = [&m] {
        for (unsigned n = 1; n <= m.doc.getLinesCount(); ++n)
            m.doc.highlightLine(n);
    };
    highlightAll();
    // A changed line is highlighted when shown; only then are the lines
    // after it marked.
    m.doc.setLine(3, L"(");
    EXPECT_TRUE(m.doc.getLine(3).isDirty());
    EXPECT_FALSE(m.doc.getLine(200).isDirty());
    m.doc.highlightLine(3);
    EXPECT_EQ(m.doc.getLine(3).getState(), 0);
    EXPECT_TRUE(m.doc.getLine(200).isDirty());
    EXPECT_EQ(m.doc.getLine(200).getState(), -2);
    highlightAll();
    m.doc.setLine(3, L"a");
    m.doc.highlightLine(3); // lines 4 .. 200 marked
    // A line inserted and deleted before the mark: it moves with its lines.
    m.doc.insertLine(1, L"b");
    EXPECT_FALSE(m.doc.getLine(4).isDirty());
    EXPECT_TRUE(m.doc.getLine(5).isDirty());
    m.doc.deleteLines(2, 2);
    EXPECT_FALSE(m.doc.getLine(3).isDirty());
    EXPECT_EQ(m.doc.getLine(3).getState(), -1);
    EXPECT_TRUE(m.doc.getLine(4).isDirty());
    // Highlighting past the mark walks back to it, state only.
    m.highlighter.calls.clear();
    m.doc.highlightLine(9);
    EXPECT_EQ(m.highlighter.calls, (std::vector<int>{-4, -5, -6, -7, -8, 9}));
    EXPECT_TRUE(m.doc.getLine(10).isDirty());
    EXPECT_TRUE(m.doc.getLines().back().isDirty());
    EXPECT_EQ(m.doc.getLines().back().getState(), -2);
}

// Random edits, highlighting as a painter does it and reads, applied to a
// lazily marking document and to one that marks at once: the highlighter
// sees the same calls and every line reads the same.
TEST(TextDocumentMarking, LazyMarkingMatchesMarkingAtOnce)
{
    std::mt19937 rng(20261212);
    MarkedDoc lazy(true);
    MarkedDoc eager(false);
    std::vector<MarkedDoc*> both = {&lazy, &eager};
    for (MarkedDoc* m : both)
        for (unsigned n = 1; n < 60; ++n)
            m->doc.insertLine(n, n % 7 == 0 ? L"(a" : n % 5 == 0 ? L"b]" : L"ab");

    for (int step = 0; step < 4000; ++step) {
        const RandomEdit edit(rng, eager.doc.getLinesCount());
        for (MarkedDoc* m : both)
            edit.apply(m->doc);
        ASSERT_EQ(lazy.highlighter.calls, eager.highlighter.calls) << "step " << step;
        lazy.highlighter.calls.clear();
        eager.highlighter.calls.clear();
        ASSERT_EQ(lazy.doc.getLinesCount(), eager.doc.getLinesCount());
        // Readers through the iterator see the text without touching the flags.
        ASSERT_EQ(lazy.doc.getText(lazy.doc.begin(), lazy.doc.end()),
                  eager.doc.getText(eager.doc.begin(), eager.doc.end()));
        const unsigned probe =
            std::uniform_int_distribution<unsigned>(1, eager.doc.getLinesCount())(rng);
        expectSameLine(lazy.doc, eager.doc, probe, step);
        if (step % 97 == 0) {
            const CTextDocument::Lines& a = lazy.doc.getLines();
            for (unsigned n = 1; n <= a.size(); ++n)
                expectSameLine(lazy.doc, eager.doc, n, step);
        }
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

namespace {

// What highlighting every line from the first gives: each line's end state
// and its runs, named.
struct Fresh
{
    std::vector<int> states;
    std::vector<std::vector<std::pair<unsigned, std::wstring>>> runs;
};

Fresh freshHighlight(const CTextDocument& doc)
{
    Fresh fresh;
    int state = -1;
    for (unsigned n = 1; n <= doc.getLinesCount(); ++n) {
        std::vector<std::pair<unsigned, std::wstring>> runs;
        for (wchar_t c : doc.getLine(n).getText()) {
            state = bracketState(c, state);
            runs.emplace_back(1u, state < 0 ? L"-" : L"open");
        }
        fresh.states.push_back(state);
        fresh.runs.push_back(runs);
    }
    return fresh;
}

} // namespace

// Edits leave changed and new lines to be highlighted when shown, and the
// lines after them as they were unless their start state changed: whatever
// the edits (lines deleted or appended as they are included), a line shown
// (as the view, printing and export show lines) has the runs and end state
// that highlighting the whole text from the first line gives.
TEST(TextDocumentMarking, ShownLinesMatchAFreshHighlight)
{
    std::mt19937 rng(20261213);
    MarkedDoc m(true);
    CTextDocument& doc = m.doc;
    for (unsigned n = 1; n < 40; ++n)
        doc.insertLine(n, n % 7 == 0 ? L"(a" : n % 5 == 0 ? L"b]" : L"ab");
    for (int step = 0; step < 3000; ++step) {
        RandomEdit(rng, doc.getLinesCount()).apply(doc);
        // A page shown from `line` on, top down.
        const unsigned first = std::uniform_int_distribution<unsigned>(1, doc.getLinesCount())(rng);
        const unsigned last = std::min(doc.getLinesCount(), first + 6);
        for (unsigned n = first; n <= last; ++n)
            doc.ensureHighlighted(n);
        const Fresh fresh = freshHighlight(doc);
        for (unsigned n = first; n <= last; ++n) {
            const CRichString& shown = doc.getLine(n);
            ASSERT_FALSE(shown.isDirty()) << "line " << n << " step " << step;
            ASSERT_EQ(shown.getState(), fresh.states[n - 1]) << "line " << n << " step " << step;
            ASSERT_EQ(namedRuns(shown), fresh.runs[n - 1]) << "line " << n << " step " << step;
        }
    }
}
