/*
 * Tests the marker set held by a code-edit model: how a line's markers are ordered by priority,
 * how removal works, next and previous search, markers following their lines through edits, and
 * observer notices. Markers built by marker() use their tooltip as a name and are handed to the
 * set, which owns them. Checker, registered as an observer, logs each notice and checks on each
 * one that the marker is, or is no longer, in both its kind's list and its line's list. Its
 * onRemove and onMove hooks let a test change the set from inside a notice. placesAfter runs one
 * edit on a twenty-line text and reports where each bookmark ended up.
 */
#include "ce/markers/CMarkers.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkersObserver.h"
#include "ce/model/CCodeEditModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using ce::CMarker;
using ce::CMarkers;
using ce::CMarkerType;

namespace {

const CMarkerType& BOOKMARK = ce::MARKER_BOOKMARK;
const CMarkerType& BREAKPOINT = ce::MARKER_BREAKPOINT;

// The new marker belongs to whichever set it is added to. A priority of -100 stores no priority
// property, so the set's default applies. A negative priority such as -1 is stored as the largest
// unsigned value, which the priority test expects to sort lowest.
CMarker* marker(const CMarkerType& type, unsigned line, const std::string& name,
                int priority = -100)
{
    CMarker* m = new CMarker(type);
    m->setUnsigned(ce::PROPERTY_LINE_NUMBER, line);
    m->setString(ce::PROPERTY_TOOLTIP, name);
    if (priority != -100)
        m->setUnsigned(ce::PROPERTY_PRIORITY, static_cast<unsigned>(priority));
    return m;
}

std::string nameOf(const CMarker* m)
{
    // Gives "null" for a null pointer and "?" for a marker without a tooltip, so failures print
    // readable names.
    return m ? m->getString(ce::PROPERTY_TOOLTIP, "?") : "null";
}

std::string names(const CMarkers::MarkerList& list)
{
    std::string all;
    for (const CMarker* m : list)
        all += (all.empty() ? "" : " ") + nameOf(m);
    return all;
}

// Writes what it hears, and checks on every call that the marker stands in
// the set's lists exactly as it should by then.
class Checker : public ce::CMarkersObserver
{
public:
    explicit Checker(CMarkers& markers) : m_markers(markers) {}

    void notifyAddMarker(CMarker* m) override
    {
        log.push_back("add " + nameOf(m));
        // An add notice must come only after the marker is in both lists.
        EXPECT_TRUE(held(m)) << nameOf(m);
    }
    void notifyBeforeRemoveMarker(CMarker* m) override
    {
        log.push_back("remove " + nameOf(m));
        // At the removal notice the marker must already be out of both lists, yet still readable,
        // since its name is logged.
        EXPECT_FALSE(held(m)) << nameOf(m);
        if (onRemove)
            onRemove(m);
    }
    void notifyMoveMarker(CMarker* m) override
    {
        log.push_back("move " + nameOf(m) + " " +
                      std::to_string(m->getUnsigned(ce::PROPERTY_LINE_NUMBER, 0)));
        EXPECT_TRUE(held(m)) << nameOf(m);
        if (onMove)
            onMove(m);
    }

    std::string joined() const
    {
        std::string all;
        for (const std::string& line : log)
            all += (all.empty() ? "" : "; ") + line;
        return all;
    }

    // One entry per notice, in the order heard.
    std::vector<std::string> log;
    std::function<void(CMarker*)> onRemove;
    std::function<void(CMarker*)> onMove;

private:
    // In its kind's list, and in the list of the line it says it is on.
    bool held(const CMarker* m) const
    {
        const CMarkers::MarkerList& byType = m_markers.getMarkers(m->getType());
        const CMarkers::MarkerList& byLine =
            m_markers.getMarkersAt(m->getUnsigned(ce::PROPERTY_LINE_NUMBER, 0));
        // Requiring a count of exactly 1 also fails a marker that is listed twice.
        const bool inType = std::count(byType.begin(), byType.end(), m) == 1;
        const bool inLine = std::count(byLine.begin(), byLine.end(), m) == 1;
        // A marker found in one list but not the other fails here, even when held() then returns
        // false.
        EXPECT_EQ(inType, inLine) << nameOf(m);
        return inType && inLine;
    }
    CMarkers& m_markers;
};

TEST(CMarkerNames, AreEqualExactlyWhenTheirTextsAre)
{
    EXPECT_EQ("BREAKPOINT", ce::MARKER_BREAKPOINT.getName());
    EXPECT_EQ("EXECUTED_LINE", ce::MARKER_EXECUTED_LINE.getName());
    EXPECT_EQ("TODO", ce::MARKER_TODO.getName());
    EXPECT_EQ("LINE_NUMBER", ce::PROPERTY_LINE_NUMBER.getName());
    EXPECT_EQ("TOOLTIP", ce::PROPERTY_TOOLTIP.getName());
    EXPECT_EQ("INVALID", ce::BREAKPOINT_INVALID.getName());
    // Breakpoint types compare by text, so a newly built "DISABLED" equals the library constant.
    EXPECT_EQ(ce::BREAKPOINT_DISABLED, ce::CBreakpointType("DISABLED"));
    EXPECT_NE(ce::BREAKPOINT_DISABLED, ce::CBreakpointType("disabled")); // case counts
    // The priority test relies on this value for markers that have no priority.
    EXPECT_EQ(5u, ce::DEFAULT_MARKER_PRIORITY);
}

TEST(CMarker, KeepsThreeIndependentMapsAndGettersAddNothing)
{
    CMarker m(BOOKMARK);
    EXPECT_EQ(BOOKMARK, m.getType());
    // A getter returns the given default when nothing is stored and stores nothing itself, so the
    // next call with the other default returns that default.
    EXPECT_TRUE(m.getBool(ce::PROPERTY_DISABLED, true)); // the default, nothing stored
    EXPECT_FALSE(m.getBool(ce::PROPERTY_DISABLED, false));
    // One property under the unsigned, string and bool setters fills three separate maps, and each
    // reads back on its own.
    m.setUnsigned(ce::PROPERTY_DISABLED, 7);
    m.setString(ce::PROPERTY_DISABLED, "seven");
    m.setBool(ce::PROPERTY_DISABLED, true);
    m.setBool(ce::PROPERTY_DISABLED, false); // replaces
    EXPECT_EQ(7u, m.getUnsigned(ce::PROPERTY_DISABLED, 0));
    EXPECT_EQ("seven", m.getString(ce::PROPERTY_DISABLED, ""));
    EXPECT_FALSE(m.getBool(ce::PROPERTY_DISABLED, true));

    m.shiftLine(3); // no line: stays without one
    EXPECT_EQ(0u, m.getUnsigned(ce::PROPERTY_LINE_NUMBER, 0));
    m.setUnsigned(ce::PROPERTY_LINE_NUMBER, 10);
    m.shiftLine(-4);
    EXPECT_EQ(6u, m.getUnsigned(ce::PROPERTY_LINE_NUMBER, 0));
}

TEST(CMarkers, MarkersOfOneLineStandInFallingPriority)
{
    struct Case
    {
        std::vector<int> priorities; // -100: none, read as 5
        const char* order;
    };
    // Second case traced: priorities 9 (marker 2), 5 (marker 1, which has none), 2 (marker 0) and
    // 2 (marker 3) sort falling, and the two 2s keep their adding order, giving "2 1 0 3".
    const Case cases[] = {
        {{5, 2, 5}, "0 2 1"},         // equal priorities keep the order of adding
        {{2, -100, 9, 2}, "2 1 0 3"}, // no priority is 5
        {{0, -1, 3}, "2 0 1"},        // priorities compare signed: -1 is the lowest
    };
    for (const Case& c : cases) {
        // A fresh model for each case keeps one case's markers out of the next.
        ce::CCodeEditModel model;
        CMarkers& markers = model.getMarkers();
        for (std::size_t i = 0; i < c.priorities.size(); ++i)
            markers.add(
                marker(i % 2 ? BOOKMARK : BREAKPOINT, 4, std::to_string(i), c.priorities[i]));
        EXPECT_EQ(c.order, names(markers.getMarkersAt(4)));
    }
}

TEST(CMarkers, RemovingTakesTheFrontMarkerOfTheKindAndRemoveAllGoesNewestFirst)
{
    ce::CCodeEditModel model;
    CMarkers& markers = model.getMarkers();
    Checker checker(markers);
    markers.registerObserver(&checker);
    markers.add(marker(BOOKMARK, 3, "b3a"));
    markers.add(marker(BREAKPOINT, 3, "p3", 2));
    markers.add(marker(BOOKMARK, 3, "b3b"));
    markers.add(marker(BOOKMARK, 9, "b9"));
    markers.add(marker(BOOKMARK, 1, "b1"));
    // b3a and b3b have the default priority 5 and come before p3 at 2, in their adding order.
    EXPECT_EQ("b3a b3b p3", names(markers.getMarkersAt(3)));

    markers.remove(BOOKMARK, 3);
    markers.remove(BOOKMARK, 4);   // nothing there
    markers.remove(BREAKPOINT, 9); // not of that kind
    EXPECT_EQ("b3b p3", names(markers.getMarkersAt(3)));
    EXPECT_EQ("b3b b9 b1", names(markers.getMarkers(BOOKMARK)));

    checker.log.clear();
    // Kind-wide removal goes from newest to oldest: b1, then b9, then b3b.
    markers.removeAll(BOOKMARK);
    EXPECT_EQ("remove b1; remove b9; remove b3b", checker.joined());
    EXPECT_EQ("", names(markers.getMarkers(BOOKMARK)));
    EXPECT_EQ("p3", names(markers.getMarkersAt(3)));
    EXPECT_EQ("", names(markers.getMarkersAt(9)));
    EXPECT_EQ(nullptr, markers.find(BOOKMARK, 9));
    EXPECT_EQ("p3", nameOf(markers.find(BREAKPOINT, 3)));

    EXPECT_THROW(markers.add(nullptr), std::invalid_argument);
    CMarker* p3 = markers.find(BREAKPOINT, 3);
    EXPECT_THROW(markers.add(p3), std::invalid_argument); // would be owned twice
}

TEST(CMarkers, NextAndPreviousDoNotWrap)
{
    ce::CCodeEditModel model;
    CMarkers& markers = model.getMarkers();
    markers.add(marker(BOOKMARK, 3, "b3"));
    markers.add(marker(BREAKPOINT, 5, "p5", 2));
    markers.add(marker(BOOKMARK, 7, "b7a"));
    markers.add(marker(BOOKMARK, 7, "b7b"));
    markers.add(marker(BREAKPOINT, 7, "p7", 2));
    markers.add(marker(BREAKPOINT, 9, "p9", 2));

    struct Case
    {
        unsigned line;
        const char* next;
        const char* previous;
    };
    const Case cases[] = {
        {1, "b3", "null"},    {3, "b7a", "null"}, {4, "b7a", "b3"},
        {7, "null", "b3"},    {8, "null", "b7b"}, // the last of the line's bookmarks
        {100, "null", "b7b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.next, nameOf(markers.findNext(BOOKMARK, c.line))) << c.line;
        EXPECT_EQ(c.previous, nameOf(markers.findPrevious(BOOKMARK, c.line))) << c.line;
    }
    EXPECT_EQ("p9", nameOf(markers.findNext(BREAKPOINT, 7)));
    EXPECT_EQ("p5", nameOf(markers.findPrevious(BREAKPOINT, 7)));
}

// Twenty lines "l1" .. "l20" with bookmarks named after the lines they mark.
struct FollowCase
{
    const char* what;
    std::function<void(ce::CCodeEditModel&)> edit;
    const char* expected; // name:line of every marker left, in name order
};

std::string placesAfter(const FollowCase& c, const std::vector<unsigned>& marked)
{
    ce::CCodeEditModel model;
    model.doSetAutoIndentMode(ce::AutoIndentNone);
    std::wstring text;
    for (int i = 1; i <= 20; ++i)
        text += (i > 1 ? L"\n" : L"") + std::wstring(L"l") + std::to_wstring(i);
    model.doInsertText(text, 1, 1, 0);
    CMarkers& markers = model.getMarkers();
    for (unsigned line : marked)
        markers.add(marker(BOOKMARK, line, "m" + std::to_string(line)));
    // The checker is registered after the markers are added, so the edit's moves and removals are
    // logged and checked, but not the adds.
    Checker checker(markers);
    markers.registerObserver(&checker);

    c.edit(model);

    std::map<unsigned, unsigned> places; // original line -> line now
    for (const CMarker* m : markers.getMarkers(BOOKMARK)) {
        const unsigned line = m->getUnsigned(ce::PROPERTY_LINE_NUMBER, 0);
        EXPECT_EQ(
            1, std::count(markers.getMarkersAt(line).begin(), markers.getMarkersAt(line).end(), m));
        // The original line is read back from the name, so "m13" gives 13. The map then orders by
        // that number, so m4 comes before m13.
        places[std::stoul(nameOf(m).substr(1))] = line;
    }
    std::ostringstream out;
    for (const auto& p : places)
        out << (p.first == places.begin()->first ? "" : " ") << "m" << p.first << ":" << p.second;
    return out.str();
}

TEST(CMarkers, MarkersFollowTheTextOfTheirLines)
{
    using M = ce::CCodeEditModel;
    // A line break at column 1 pushes the marked line down (m5 to 6); at column 2 or 3 the marker
    // stays on the line's first part. When a deletion joins lines, the joined line keeps the
    // marker of the range's first line if the range starts after column 1 (4,3 to 5,1 keeps m4 and
    // drops m5). Otherwise it keeps its last line's marker (5,1 to 6,1 drops m5 and moves m6 to
    // 5). Markers of lines in between are dropped.
    const FollowCase cases[] = {
        {"typing on a marked line", [](M& m) { m.doInsertText(L"xyz", 5, 2, 0); },
         "m4:4 m5:5 m6:6 m13:13 m20:20"},
        {"return at a line's start", [](M& m) { m.doInsertText(L"\n", 5, 1, 0); },
         "m4:4 m5:6 m6:7 m13:14 m20:21"},
        {"return at a line's end", [](M& m) { m.doInsertText(L"\n", 5, 3, 0); },
         "m4:4 m5:5 m6:7 m13:14 m20:21"},
        {"return inside a line", [](M& m) { m.doInsertText(L"\n", 5, 2, 0); },
         "m4:4 m5:5 m6:7 m13:14 m20:21"},
        {"two lines at line 5", [](M& m) { m.doInsertText(L"\n\n", 5, 1, 0); },
         "m4:4 m5:7 m6:8 m13:15 m20:22"},
        {"and removed again",
         [](M& m) {
             m.doInsertText(L"\n\n", 5, 1, 0);
             m.doDeleteText(5, 1, 7, 1, 0, 0);
         },
         "m4:4 m5:5 m6:6 m13:13 m20:20"},
        {"a return at a line's end and its undoing",
         [](M& m) {
             m.doInsertText(L"\n", 5, 3, 0);
             m.doDeleteText(5, 3, 6, 1, 0, 0);
         },
         "m4:4 m5:5 m6:6 m13:13 m20:20"},
        {"multi-line paste at a line's start", [](M& m) { m.doInsertText(L"a\nb\nc\n", 5, 1, 0); },
         "m4:4 m5:8 m6:9 m13:16 m20:23"},
        {"multi-line paste inside a line", [](M& m) { m.doInsertText(L"a\nb\nc", 5, 2, 0); },
         "m4:4 m5:5 m6:8 m13:15 m20:22"},
        {"deleting a whole line", [](M& m) { m.doDeleteText(5, 1, 6, 1, 0, 0); },
         "m4:4 m6:5 m13:12 m20:19"},
        {"deleting the cursor line",
         [](M& m) {
             m.doMoveTextCursor(6, 2, 0);
             m.doDeleteText(0, 0, 0, 0, 0, ce::DeleteLine);
         },
         "m4:4 m5:5 m13:12 m20:19"},
        {"delete at a line's end joins the next line",
         [](M& m) { m.doDeleteText(4, 3, 5, 1, 0, 0); }, "m4:4 m6:5 m13:12 m20:19"},
        {"backspace at a line's start joins it to the line above",
         [](M& m) {
             m.doMoveTextCursor(6, 1, 0);
             m.doDeleteText(0, 0, 0, 0, 0, ce::DeleteLeft);
         },
         "m4:4 m5:5 m13:12 m20:19"},
        {"delete from a line's start across marked lines",
         [](M& m) { m.doDeleteText(4, 1, 6, 1, 0, 0); }, "m6:4 m13:11 m20:18"},
        {"delete from inside a line across marked lines",
         [](M& m) { m.doDeleteText(4, 2, 6, 2, 0, 0); }, "m4:4 m13:11 m20:18"},
        {"three lines at line 10 go", [](M& m) { m.doDeleteText(10, 1, 13, 1, 0, 0); },
         "m4:4 m5:5 m6:6 m13:10 m20:17"},
        {"reversed range", [](M& m) { m.doDeleteText(6, 1, 4, 1, 0, 0); }, "m6:4 m13:11 m20:18"},
        {"delete to beyond the text", [](M& m) { m.doDeleteText(5, 3, 99, 1, 0, 0); }, "m4:4 m5:5"},
        {"column delete across lines", [](M& m) { m.doDeleteText(4, 1, 6, 2, 1, 0); },
         "m4:4 m5:5 m6:6 m13:13 m20:20"},
        {"column insert within the text", [](M& m) { m.doInsertText(L"x\ny\n", 4, 1, 1); },
         "m4:4 m5:5 m6:6 m13:13 m20:20"},
        {"column insert appending lines", [](M& m) { m.doInsertText(L"x\ny\nz\n", 20, 1, 1); },
         "m4:4 m5:5 m6:6 m13:13 m20:20"},
        {"a line appended", [](M& m) { m.doApptoLine(L"new"); }, "m4:4 m5:5 m6:6 m13:13 m20:20"},
    };
    for (const FollowCase& c : cases)
        EXPECT_EQ(c.expected, placesAfter(c, {4, 5, 6, 13, 20})) << c.what;
}

TEST(CMarkers, ObserversMayUnregisterAndRemoveMarkersWhileTheyAreTold)
{
    ce::CCodeEditModel model;
    model.doInsertText(L"1\n2\n3\n4\n5\n6\n7\n8\n9", 1, 1, 0);
    CMarkers& markers = model.getMarkers();
    for (unsigned line : {5u, 6u, 7u})
        markers.add(marker(BOOKMARK, line, "m" + std::to_string(line)));
    Checker a(markers), b(markers);
    markers.registerObserver(&a);
    markers.registerObserver(&b);

    model.doInsertText(L"typed", 5, 1, 0); // no line added: nobody hears a thing
    EXPECT_EQ("", a.joined());

    // The first move makes a drop b and remove a marker still to be told.
    bool first = true;
    a.onMove = [&](CMarker*) {
        if (!std::exchange(first, false))
            return;
        markers.uregisterObserver(&b);
        markers.remove(BOOKMARK, 8);
    };
    model.doInsertText(L"\n", 1, 1, 0);
    EXPECT_EQ("move m5 6; remove m7; move m6 7", a.joined());
    EXPECT_EQ("", b.joined());

    // Removing a marker from a removal notice, while lines go.
    a.log.clear();
    markers.add(marker(BOOKMARK, 9, "m9"));
    first = true;
    a.onRemove = [&](CMarker*) {
        if (std::exchange(first, false))
            markers.remove(BOOKMARK, 8); // m9, moved up by then
    };
    model.doDeleteText(6, 1, 7, 1, 0, 0);
    EXPECT_EQ("add m9; remove m5; remove m9; move m6 6", a.joined());
    EXPECT_EQ("m6", names(markers.getMarkers(BOOKMARK)));
}

TEST(CMarkers, ClearDeletesEveryMarkerAndTellsOfEach)
{
    ce::CCodeEditModel model;
    CMarkers& markers = model.getMarkers();
    markers.add(marker(BOOKMARK, 2, "b2"));
    markers.add(marker(BREAKPOINT, 2, "p2", 2));
    Checker checker(markers);
    markers.registerObserver(&checker);
    markers.clear();
    EXPECT_EQ("remove b2; remove p2", checker.joined()); // kind by kind
    EXPECT_EQ("", names(markers.getMarkersAt(2)));
}

} // namespace
