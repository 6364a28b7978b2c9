#include "ce/text/CRichString.h"

#include "ce/text/CTextStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ce;

namespace {

typedef CRichString::Runs Runs;

// The runs as the painter reads them, one by one, without a list.
Runs runsOneByOne(const CRichString& line)
{
    Runs runs;
    for (std::size_t i = 0; i < line.getRunsCount(); ++i)
        runs.push_back(line.getRun(i));
    return runs;
}

} // namespace

// What a line costs beside its text's characters, a million times over in a
// large file: the text object, one word for its runs, state and flags.
static_assert(sizeof(void*) != 8 || sizeof(CRichString) <= 56, "a line grew");

// A line that was never highlighted holds its one run without a list; every
// way of reading the runs must still see (text length, style).
TEST(RichString, OneRunReadsAsAListWhateverTheAccess)
{
    CTextStyle main(L"main");
    const CRichString constLine(L"abc", &main);
    EXPECT_EQ(constLine.getStyles(), (Runs{{3, &main}}));

    CRichString line(L"abc", &main);
    line.setText(L"hello"); // before the list exists
    const CRichString copy = line;
    EXPECT_EQ(copy.getStyles(), (Runs{{5, &main}}));
    EXPECT_EQ(line.getStyles(), (Runs{{5, &main}}));
    line.setText(L"xy"); // after it exists
    EXPECT_EQ(line.getStyles(), (Runs{{2, &main}}));
    EXPECT_EQ(line.getStyles().capacity(), 1u);
}

struct SetStylesCase
{
    const wchar_t* text;
    Runs runs;
    const wchar_t* textAfter; // then set with setText
    Runs runsAfter;
};

TEST(RichString, SetStylesKeepsExactlyTheRuns)
{
    CTextStyle main(L"main");
    CTextStyle keyword(L"keyword");
    const SetStylesCase cases[] = {
        {L"end if", {{3, &keyword}, {1, &main}, {2, &keyword}}, L"x", {{1, &keyword}}},
        {L"end", {{3, &keyword}}, L"ends", {{4, &keyword}}}, // one run over the whole text
        {L"", {{0, &main}}, L"a", {{1, &main}}},             // an empty line's run
        {L"abc", {{2, &keyword}}, L"abcd", {{4, &keyword}}}, // short of the text: a list
    };
    for (const SetStylesCase& c : cases) {
        CRichString line(c.text, &main);
        Runs built = c.runs;
        built.reserve(16);
        line.setStyles(built);
        const CRichString& read = line;
        // Read one by one (packed), then as a list, then set again and
        // changed before any list exists.
        EXPECT_EQ(runsOneByOne(read), c.runs) << c.text;
        EXPECT_EQ(read.getStyles(), c.runs) << c.text;
        EXPECT_EQ(read.getStyles().capacity(), c.runs.size()) << c.text;
        EXPECT_EQ(runsOneByOne(read), c.runs) << c.text;
        CRichString packed(c.text, &main);
        packed.setStyles(built);
        line.setText(c.textAfter);
        packed.setText(c.textAfter);
        EXPECT_EQ(line.getStyles(), c.runsAfter) << c.text;
        EXPECT_EQ(runsOneByOne(packed), c.runsAfter) << c.text;
        EXPECT_EQ(packed.getStyles(), c.runsAfter) << c.text;
        EXPECT_TRUE(line.isDirty());
    }
}

// Runs go in 16-bit fields when they can; a run longer than that keeps its
// length in the wide form, through copies and a text change.
TEST(RichString, RunsLongerThanSixteenBitsKeepTheirLength)
{
    CTextStyle main(L"main");
    CTextStyle keyword(L"keyword");
    const std::wstring text(70000, L'x');
    const Runs runs = {{65536, &keyword}, {4463, &main}, {1, nullptr}};
    CRichString line(text, &main);
    line.setStyles(runs);
    const CRichString copy = line;
    EXPECT_EQ(runsOneByOne(line), runs);
    EXPECT_EQ(runsOneByOne(copy), runs);
    EXPECT_EQ(copy.getStyles(), runs);
    line.setText(L"ab");
    EXPECT_EQ(runsOneByOne(line), (Runs{{2, &keyword}}));
}

// Reading the runs through a const reference leaves the line as it was,
// packed runs included (reading every line for an export must not turn each
// into a list, nor may two threads reading one line write to it).
TEST(RichString, AConstReadLeavesTheRunsAsTheyAre)
{
    CTextStyle main(L"main");
    CTextStyle keyword(L"keyword");
    const Runs cases[] = {
        {{3, &keyword}, {1, &main}, {2, &keyword}},
        {{65536, &keyword}, {4464, &main}}, // the wide form
    };
    for (const Runs& runs : cases) {
        unsigned length = 0;
        for (const CRichString::Run& run : runs)
            length += run.first;
        CRichString line(std::wstring(length, L'x'), &main);
        line.setStyles(runs);
        const std::size_t bytes = line.getRunsBytes();
        const CRichString& read = line;
        EXPECT_EQ(read.getStyles(), runs);
        EXPECT_EQ(line.getRunsBytes(), bytes);
        EXPECT_EQ(runsOneByOne(line), runs);
    }
}

// Copies own their runs and moves hand them over, whichever form the runs
// have: one run, packed by setStyles, or a list once asked for (the
// sanitizers see a block freed twice or never).
TEST(RichString, CopiesAndMovesKeepTheRuns)
{
    CTextStyle main(L"main");
    CTextStyle keyword(L"keyword");
    const Runs list = {{2, &keyword}, {1, &main}};
    CRichString oneRun(L"abc", &main);
    CRichString withList(L"abc", &main);
    withList.setStyles(list);
    withList.setState(0);
    withList.setDirty(false);
    for (bool asList : {false, true}) {
        CRichString line = withList;
        if (asList)
            line.getStyles();
        std::vector<CRichString> copies{line, CRichString(line)};
        copies.push_back(std::move(line));
        copies.reserve(copies.capacity() + 1); // moves every line
        copies[0] = copies[1];
        copies[1] = std::move(copies[2]);
        for (const CRichString& copy : {copies[0], copies[1]})
            EXPECT_EQ(runsOneByOne(copy), list) << asList;
        EXPECT_EQ(runsOneByOne(line), (Runs{{0, nullptr}})) << asList; // moved from
    }

    std::vector<CRichString> lines(4);
    lines[0] = oneRun;
    lines[1] = withList;
    lines[2] = lines[1];
    lines[2] = lines[2];
    lines[3] = CRichString(withList);
    CRichString moved(std::move(lines[3]));
    lines.push_back(std::move(moved));
    lines[3] = std::move(lines[0]);
    lines.reserve(lines.capacity() + 1); // moves every line
    EXPECT_EQ(lines[1].getStyles(), list);
    EXPECT_EQ(lines[2].getStyles(), list);
    EXPECT_EQ(lines[4].getStyles(), list);
    EXPECT_EQ(lines[3].getStyles(), (Runs{{3, &main}}));
    EXPECT_EQ(lines[4].getState(), 0);
    EXPECT_FALSE(lines[4].isDirty());
    lines[1].getStyles().emplace_back(4, nullptr); // copies are independent
    EXPECT_EQ(lines[2].getStyles(), list);
    EXPECT_EQ(withList.getStyles(), list);
    lines[2] = oneRun; // a list replaced by one run
    EXPECT_EQ(lines[2].getStyles(), (Runs{{3, &main}}));
}
