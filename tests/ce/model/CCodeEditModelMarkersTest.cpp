#include "ce/model/CCodeEditModel.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkers.h"
#include "ce/markers/CMarkersObserver.h"
#include "ce/model/CCodeEditModelObserver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using ce::CCodeEditModel;
using ce::CMarker;
using ce::CPositionInText;

namespace {

struct MarkerModel : public ::testing::Test
{
    MarkerModel()
    {
        // Auto-indent is switched off so the inserted line breaks add no blanks to the new lines.
        model.doSetAutoIndentMode(ce::AutoIndentNone);
        std::wstring text;
        // The separator goes before every line but the first, so the text has exactly 30 lines and
        // no trailing line break.
        for (int i = 1; i <= 30; ++i)
            text += (i > 1 ? L"\n" : L"") + std::wstring(L"line ") + std::to_wstring(i);
        model.doInsertText(text, 1, 1, 0);
        model.doMoveTextCursor(12, 3, 0);
    }
    ce::CMarkers& markers() { return model.getMarkers(); }
    unsigned lineOf(const CMarker* m) { return m->getUnsigned(ce::PROPERTY_LINE_NUMBER, 0); }

    CCodeEditModel model;
};

// Writes what the marker set tells.
class Log : public ce::CMarkersObserver
{
public:
    void notifyAddMarker(CMarker* m) override { add("add", m); }
    void notifyBeforeRemoveMarker(CMarker* m) override { add("remove", m); }
    void notifyMoveMarker(CMarker* m) override { add("move", m); }
    std::vector<std::string> log;

private:
    // An entry reads like "add EXECUTED_LINE 10": the event, the marker type's name and its line.
    void add(const char* what, const CMarker* m)
    {
        log.push_back(std::string(what) + " " + m->getType().getName() + " " +
                      std::to_string(m->getUnsigned(ce::PROPERTY_LINE_NUMBER, 0)));
    }
};

// The breakpoint type decides the flags. Enabled sets neither flag, disabled sets DISABLED,
// invalid sets INVALID, and a type with any other name sets none. An empty tool tip leaves the
// property unset, and every breakpoint gets priority 2. The type list keeps insertion order here.
TEST_F(MarkerModel, BreakpointsCarryTheirStateAsFlags)
{
    model.doInsertBreakpoint(0, "", ce::BREAKPOINT_ENABLED); // the cursor line, no tool tip
    model.doInsertBreakpoint(3, "off", ce::BREAKPOINT_DISABLED);
    model.doInsertBreakpoint(4, "bad", ce::BREAKPOINT_INVALID);
    model.doInsertBreakpoint(5, "", ce::CBreakpointType("something else"));

    struct Expected
    {
        unsigned line;
        const char* flags; // D disabled, I invalid, - unset
        const char* toolTip;
    };
    const Expected expected[] = {
        {12, "--", "<none>"}, {3, "D-", "off"}, {4, "-I", "bad"}, {5, "--", "<none>"}};
    const ce::CMarkers::MarkerList& all = markers().getMarkers(ce::MARKER_BREAKPOINT);
    ASSERT_EQ(4u, all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CMarker* m = all[i];
        // Unset reads as either default; a stored false would show as "0".
        const auto flag = [m](const ce::CMarkerProperty& p, const char* set) {
            // A stored true gives the letter. An unset property returns each default in turn, so
            // the second call yields true and "-". Only a stored false fails both calls and gives
            // "0".
            return std::string(m->getBool(p, false) ? set : m->getBool(p, true) ? "-" : "0");
        };
        const std::string flags =
            flag(ce::PROPERTY_DISABLED, "D") + flag(ce::PROPERTY_INVALID, "I");
        EXPECT_EQ(expected[i].line, lineOf(m));
        EXPECT_EQ(expected[i].flags, flags) << i;
        EXPECT_EQ(expected[i].toolTip, m->getString(ce::PROPERTY_TOOLTIP, "<none>"));
        EXPECT_EQ(2u, m->getUnsigned(ce::PROPERTY_PRIORITY, 0));
    }
}

// A line's list puts higher priority first, then breakpoints in insertion order. Removing a
// breakpoint by line takes the first one, the enabled one, so the disabled one stays second.
TEST_F(MarkerModel, BreakpointsAndBookmarksOnOneLine)
{
    model.doInsertBreakpoint(7, "", ce::BREAKPOINT_ENABLED);
    model.doInsertBreakpoint(7, "", ce::BREAKPOINT_DISABLED);
    model.doInsertBookmark(7, "note");
    const ce::CMarkers::MarkerList& line7 = markers().getMarkersAt(7);
    ASSERT_EQ(3u, line7.size());
    EXPECT_EQ(ce::MARKER_BOOKMARK, line7[0]->getType()); // priority 5 before 2
    EXPECT_EQ("note", line7[0]->getString(ce::PROPERTY_TOOLTIP, ""));
    EXPECT_FALSE(line7[1]->getBool(ce::PROPERTY_DISABLED, false));

    model.doRemoveBreakpoint(7); // the first of the two
    ASSERT_EQ(2u, markers().getMarkersAt(7).size());
    EXPECT_TRUE(markers().getMarkersAt(7)[1]->getBool(ce::PROPERTY_DISABLED, false));

    model.doInsertBookmark(0, ""); // the cursor line
    EXPECT_NE(nullptr, markers().find(ce::MARKER_BOOKMARK, 12));
    model.doRemoveBookmark(0);
    EXPECT_EQ(nullptr, markers().find(ce::MARKER_BOOKMARK, 12));

    model.doClearAllBookmarks();
    model.doClearAllBreakpoints();
    EXPECT_TRUE(markers().getMarkersAt(7).empty());
}

TEST_F(MarkerModel, TheExecutedAndTraceLinesAreOneMarkerEachThatMoves)
{
    Log log;
    markers().registerObserver(&log);
    model.doShowExecutedLine(10);
    model.doShowExecutedLine(20);
    model.doShowExecutedLine(20); // already there: nothing to tell
    model.doShowTraceLine(0);     // the cursor line
    model.doShowTraceLine(5);
    EXPECT_EQ(1u, markers().getMarkers(ce::MARKER_EXECUTED_LINE).size());
    EXPECT_TRUE(markers().getMarkersAt(10).empty());
    EXPECT_NE(nullptr, markers().find(ce::MARKER_EXECUTED_LINE, 20));
    EXPECT_NE(nullptr, markers().find(ce::MARKER_TRACE_LINE, 5));
    EXPECT_TRUE(markers().getMarkersAt(12).empty());

    model.doHideExecutedLine();
    model.doHideExecutedLine(); // none left: nothing happens
    model.doHideTraceLine();
    const std::vector<std::string> expected = {"add EXECUTED_LINE 10",    "move EXECUTED_LINE 20",
                                               "add TRACE_LINE 12",       "move TRACE_LINE 5",
                                               "remove EXECUTED_LINE 20", "remove TRACE_LINE 5"};
    EXPECT_EQ(expected, log.log);
}

TEST_F(MarkerModel, NextAndPreviousBookmarkMovements)
{
    model.doInsertBookmark(8, "");
    model.doInsertBookmark(20, "");
    model.doInsertBreakpoint(15, "", ce::BREAKPOINT_ENABLED); // not a bookmark
    struct Case
    {
        unsigned line, column;
        int movement;
        CPositionInText expected;
    };
    const Case cases[] = {
        {1, 4, ce::MoveNextBookmark, {8, 1}},       {8, 4, ce::MoveNextBookmark, {20, 1}},
        {20, 4, ce::MoveNextBookmark, {1, 1}}, // none after: no wrap, (1, 1)
        {25, 2, ce::MovePreviousBookmark, {20, 1}}, {20, 2, ce::MovePreviousBookmark, {8, 1}},
        {8, 2, ce::MovePreviousBookmark, {1, 1}}, // none before
    };
    for (const Case& c : cases) {
        model.doMoveTextCursor(c.line, c.column, 0);
        // Line and column 0 with a movement code moves from the current cursor position.
        model.doMoveTextCursor(0, 0, c.movement);
        EXPECT_EQ(c.expected, model.doGetTextCursorPosition()) << c.line << " " << c.movement;
    }
}

TEST_F(MarkerModel, AMarkerWithoutALineMovesTheCursorNowhere)
{
    CMarker* lineless = new CMarker(ce::MARKER_BOOKMARK);
    markers().add(lineless);
    model.doMoveTextCursor(0, 0, ce::MovePreviousBookmark);
    EXPECT_EQ(CPositionInText(12, 1), model.doGetTextCursorPosition());
    model.doInsertText(L"\n\n", 1, 1, 0); // and it never moves
    EXPECT_EQ(0u, lineOf(lineless));
}

// Reads where the bookmark stands when it hears of new lines.
class LineWatcher : public ce::CCodeEditModelObserver
{
public:
    explicit LineWatcher(CCodeEditModel& model) : m_model(model) {}
    void notifyNewLines(unsigned, unsigned) override
    {
        const ce::CMarkers::MarkerList& all = m_model.getMarkers().getMarkers(ce::MARKER_BOOKMARK);
        seen = all.empty() ? 0 : all[0]->getUnsigned(ce::PROPERTY_LINE_NUMBER, 0);
    }
    unsigned seen = 0;

private:
    CCodeEditModel& m_model;
};

TEST_F(MarkerModel, MarkersHaveMovedBeforeOtherObserversHearOfNewLines)
{
    LineWatcher watcher(model);
    model.registerObserver(&watcher);
    model.doInsertBookmark(3, "");
    model.doInsertText(L"\n\n", 2, 1, 0);
    EXPECT_EQ(5u, watcher.seen);
}

// Those of lines the new text lacks go.
TEST_F(MarkerModel, MarkersKeepTheirLinesThroughALoadWhereTheNewTextHasThem)
{
    model.doInsertBookmark(3, "");
    model.doShowExecutedLine(9);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("new.txt")).toStdString();
    // Binary mode writes each "\n" unchanged, and the temporary stream is flushed and closed at
    // the end of the statement, before the load.
    std::ofstream(path, std::ios::binary) << "a\nb\nc\nd\ne\n";
    model.doLoadFromFile(path);
    EXPECT_NE(nullptr, markers().find(ce::MARKER_BOOKMARK, 3));
    EXPECT_TRUE(markers().getMarkers(ce::MARKER_EXECUTED_LINE).empty());
}

} // namespace
