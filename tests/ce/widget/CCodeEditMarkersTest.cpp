#include "ce/widget/CCodeEdit.h"

#include "bsc/CCommand.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/commands/MarkerCommands.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/ICodeEditObserver.h"
#include "tests/cpp/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using ce::CCodeEdit;
using ce::CMarker;

namespace {

// Writes the commands and the marker events that the host hears.
class HostLog : public ce::ICodeEditObserver
{
public:
    void notifyAddMarker(CCodeEdit*, CMarker* m) override { add("add", m); }
    void notifyBeforeRemoveMarker(CCodeEdit*, CMarker* m) override { add("remove", m); }
    void notifyMoveMarker(CCodeEdit*, CMarker* m) override { add("move", m); }
    void notifyBeforeCommandExecute(CCodeEdit*, bsc::CCommand*) override { ++commands; }

    std::vector<std::string> log;
    int commands = 0;

private:
    void add(const char* what, const CMarker* m)
    {
        log.push_back(std::string(what) + " " + m->getType().getName() + " " +
                      std::to_string(m->getUnsigned(ce::PROPERTY_LINE_NUMBER, 0)));
    }
};

struct MarkerEdit : public ::testing::Test
{
    MarkerEdit()
    {
        edit.getModel()->doInsertText(L"one\ntwo\nthree\nfour\nfive\nsix", 1, 1, 0);
        edit.getModel()->doMoveTextCursor(2, 2, 0);
        edit.registerObserver(&host);
    }
    ce::CMarkers& markers() { return edit.getModel()->getMarkers(); }
    std::wstring text() { return edit.getModel()->doGetAllText(); }

    CCodeEdit edit{nullptr};
    HostLog host;
};

TEST_F(MarkerEdit, EveryMarkerOperationRunsAsACommandAndTheHostHearsTheMarkers)
{
    edit.insertBookmark(5, "tip");
    edit.insertBreakpoint(3, "", ce::BREAKPOINT_INVALID);
    edit.showExecutedLine(4);
    edit.showTraceLine(0);
    edit.showExecutedLine(6);
    edit.getModel()->doInsertText(L"\n", 1, 1, 0); // every marker moves with its line
    edit.removeBookmark(6);
    edit.removeBreakpoint(4);
    edit.hideExecutedLine();
    edit.hideTraceLine();
    edit.insertBookmark(1, "");
    edit.clearAllBookmarks();
    edit.insertBreakpoint(2, "", ce::BREAKPOINT_ENABLED);
    edit.clearAllBreakpoints();
    const std::vector<std::string> expected = {
        "add BOOKMARK 5",      "add BREAKPOINT 3",     "add EXECUTED_LINE 4",
        "add TRACE_LINE 2",    "move EXECUTED_LINE 6", "move TRACE_LINE 3",
        "move BREAKPOINT 4",   "move BOOKMARK 6",      "move EXECUTED_LINE 7",
        "remove BOOKMARK 6",   "remove BREAKPOINT 4",  "remove EXECUTED_LINE 7",
        "remove TRACE_LINE 3", "add BOOKMARK 1",       "remove BOOKMARK 1",
        "add BREAKPOINT 2",    "remove BREAKPOINT 2"};
    EXPECT_EQ(expected, host.log);
    EXPECT_EQ(13, host.commands); // the direct text insertion is no command
}

TEST_F(MarkerEdit, MarkerCommandsRunInReadOnlyModeAndUndoPassesOverThem)
{
    edit.insertText(ce::wstring2QString(L"X"), 1, 1, 0);
    edit.insertBookmark(4, "");
    edit.setReadOnly(true);
    edit.insertBreakpoint(4, "", ce::BREAKPOINT_ENABLED);
    edit.toggleBookmark(5);
    edit.insertText(ce::wstring2QString(L"refused"), 1, 1, 0);
    EXPECT_EQ(3u, markers().getMarkersAt(4).size() + markers().getMarkersAt(5).size());

    edit.setReadOnly(false);
    edit.Undo(); // the text insertion, not a marker
    EXPECT_EQ(L"one\ntwo\nthree\nfour\nfive\nsix", text());
    EXPECT_NE(nullptr, markers().find(ce::MARKER_BOOKMARK, 4));
    EXPECT_NE(nullptr, markers().find(ce::MARKER_BREAKPOINT, 4));
}

// A deletion takes the markers of the lines it removes; its undo gives them
// back on their lines with their properties, and a redo takes them again.
TEST_F(MarkerEdit, UndoGivesBackTheMarkersOfDeletedLines)
{
    edit.insertBookmark(3, "tip");
    edit.insertBreakpoint(3, "", ce::BREAKPOINT_DISABLED);
    edit.insertBookmark(6, "");
    const auto lines = [&] {
        std::vector<std::string> found;
        for (unsigned line = 1; line <= edit.getModel()->doGetLinesCount(); ++line)
            for (const CMarker* m : markers().getMarkersAt(line))
                found.push_back(m->getType().getName() + " " + std::to_string(line) + " " +
                                m->getString(ce::PROPERTY_TOOLTIP, "") +
                                (m->getBool(ce::PROPERTY_DISABLED, false) ? " disabled" : ""));
        return found;
    };
    const std::vector<std::string> before = lines();

    edit.deleteText(2, 2, 4, 2); // lines 3 and 4 go
    EXPECT_EQ((std::vector<std::string>{"BOOKMARK 4 "}), lines());
    edit.Undo();
    EXPECT_EQ(before, lines());
    edit.Redo();
    EXPECT_EQ((std::vector<std::string>{"BOOKMARK 4 "}), lines());
    edit.Undo();
    EXPECT_EQ(before, lines());
}

// The executed and the trace line stand once in a text: an undo does not
// give one back beside the one the debugger showed since its line went (the
// stale arrow would stay), nor after the debugger hid it.
TEST_F(MarkerEdit, UndoGivesBackNoExecutedOrTraceLineTheDebuggerMovedOnFrom)
{
    edit.showExecutedLine(3);
    edit.showTraceLine(3);
    edit.deleteText(3, 1, 4, 1); // line 3 goes, and both markers with it
    edit.showExecutedLine(2);
    edit.hideTraceLine();
    edit.Undo();
    EXPECT_EQ(L"one\ntwo\nthree\nfour\nfive\nsix", text());
    edit.showExecutedLine(5);
    ASSERT_EQ(1u, markers().getMarkers(ce::MARKER_EXECUTED_LINE).size());
    EXPECT_NE(nullptr, markers().find(ce::MARKER_EXECUTED_LINE, 5));
    EXPECT_TRUE(markers().getMarkers(ce::MARKER_TRACE_LINE).empty());

    // Untouched since, they come back.
    edit.showTraceLine(4);
    edit.deleteText(4, 1, 6, 1);
    EXPECT_TRUE(markers().getMarkers(ce::MARKER_TRACE_LINE).empty());
    edit.Undo();
    EXPECT_NE(nullptr, markers().find(ce::MARKER_TRACE_LINE, 4));
    EXPECT_NE(nullptr, markers().find(ce::MARKER_EXECUTED_LINE, 5));
    EXPECT_EQ(1u, markers().getMarkers(ce::MARKER_EXECUTED_LINE).size());
}

// A line holds one bookmark and one breakpoint: those given back by an undo
// onto a line that has one of the kind again (a host marked the line as it
// came back) give way to it.
TEST_F(MarkerEdit, UndoGivesBackNoBookmarkOrBreakpointOntoALineThatHasOneAgain)
{
    struct MarkingHost : ce::CCodeEditModelObserver
    {
        ce::CCodeEditModel* model = nullptr;
        void notifyNewLines(unsigned, unsigned) override
        {
            model->doInsertBookmark(3, "new");
            model->doInsertBreakpoint(3, "new", ce::BREAKPOINT_ENABLED);
        }
    } marking;
    marking.model = edit.getModel();
    edit.insertBookmark(3, "old");
    edit.insertBreakpoint(3, "old", ce::BREAKPOINT_DISABLED);
    edit.deleteText(3, 1, 4, 1);
    edit.getModel()->registerObserver(&marking);
    edit.Undo();
    edit.getModel()->uregisterObserver(&marking);
    std::vector<std::string> onLine3;
    for (const CMarker* m : markers().getMarkersAt(3))
        onLine3.push_back(m->getType().getName() + " " + m->getString(ce::PROPERTY_TOOLTIP, ""));
    EXPECT_EQ((std::vector<std::string>{"BOOKMARK new", "BREAKPOINT new"}), onLine3);
    EXPECT_EQ(1u, markers().getMarkers(ce::MARKER_BOOKMARK).size());
    EXPECT_EQ(1u, markers().getMarkers(ce::MARKER_BREAKPOINT).size());
}

TEST_F(MarkerEdit, ToggleBookmarkOnTheCursorLineOrAGivenLine)
{
    edit.toggleBookmark(0);
    const CMarker* mark = markers().find(ce::MARKER_BOOKMARK, 2);
    ASSERT_NE(nullptr, mark);
    EXPECT_EQ("<none>", mark->getString(ce::PROPERTY_TOOLTIP, "<none>"));
    edit.toggleBookmark(5);
    edit.toggleBookmark(0);
    EXPECT_EQ(nullptr, markers().find(ce::MARKER_BOOKMARK, 2));
    EXPECT_NE(nullptr, markers().find(ce::MARKER_BOOKMARK, 5));

    edit.goToNextBookmark();
    EXPECT_EQ(5u, edit.getCurrentLine());
    edit.goToNextBookmark(); // none after: to the text's start
    EXPECT_EQ(1u, edit.getCurrentLine());
}

// The file grew shorter outside the editor and is loaded again: markers on
// lines it no longer has would be invisible, catch "next bookmark" and be
// removable only all at once.
TEST_F(MarkerEdit, ALoadRemovesTheMarkersOfLinesTheNewTextLacks)
{
    std::string longText, shortText;
    for (int n = 1; n <= 80; ++n)
        longText += "line " + std::to_string(n) + "\n";
    for (int n = 1; n <= 10; ++n)
        shortText += "line " + std::to_string(n) + (n < 10 ? "\n" : "");
    testsupport::TempFolder folder;
    const std::string file = folder.write("a.tcl", longText);
    edit.load(file);
    edit.insertBreakpoint(79, "", ce::BREAKPOINT_ENABLED);
    edit.insertBookmark(78, "");
    edit.insertBookmark(10, "kept");
    edit.showExecutedLine(80);
    host.log.clear();

    folder.write("a.tcl", shortText);
    edit.load(file);
    EXPECT_EQ((std::vector<std::string>{"remove BOOKMARK 78", "remove BREAKPOINT 79",
                                        "remove EXECUTED_LINE 80"}),
              host.log);
    EXPECT_TRUE(markers().getMarkers(ce::MARKER_BREAKPOINT).empty());
    EXPECT_TRUE(markers().getMarkers(ce::MARKER_EXECUTED_LINE).empty());
    ASSERT_EQ(1u, markers().getMarkers(ce::MARKER_BOOKMARK).size());
    EXPECT_NE(nullptr, markers().find(ce::MARKER_BOOKMARK, 10));

    edit.moveTextCursor(10, 2);
    edit.goToNextBookmark(); // none after line 10
    EXPECT_EQ(1u, edit.getCurrentLine());
    // Removing where there is none is no error; adding there is refused.
    edit.removeBreakpoint(79);
    edit.removeBookmark(78);
    EXPECT_THROW(edit.toggleBookmark(78), std::runtime_error);
    edit.toggleBookmark(10);
    EXPECT_TRUE(markers().getMarkers(ce::MARKER_BOOKMARK).empty());
}

// A host that fails as a load removes a marker still gets the whole load
// (the old text is gone by then): the new text with its name, the cursor at
// its start, a history that no longer holds the old text's commands, no
// marker beyond it, and editing that works; the host gets its own error.
TEST_F(MarkerEdit, AHostThatFailsAsALoadRemovesAMarkerStillGetsTheWholeLoad)
{
    struct ThrowingHost : ce::ICodeEditObserver
    {
        void notifyBeforeRemoveMarker(CCodeEdit*, CMarker*) override
        {
            throw std::runtime_error("host failure");
        }
    } throwing;
    testsupport::TempFolder folder;
    const std::string file = folder.write("b.txt", "x\ny");
    edit.insertText(QStringLiteral("ZZ"), 5, 1, 0);
    edit.moveTextCursor(6, 3);
    edit.insertBookmark(6, "");
    edit.registerObserver(&throwing);
    try {
        edit.load(file);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("host failure", e.what());
    }
    edit.uregisterObserver(&throwing);
    ce::CCodeEditModel& m = *edit.getModel();
    EXPECT_EQ(L"x\ny", text());
    EXPECT_EQ(file, m.getFileName());
    EXPECT_EQ(ce::CPositionInText(1, 1), m.doGetTextCursorPosition());
    EXPECT_FALSE(edit.isModified());
    EXPECT_TRUE(markers().getMarkers(ce::MARKER_BOOKMARK).empty());
    edit.Undo(); // nothing of the old text to undo
    EXPECT_EQ(L"x\ny", text());
    edit.insertText(QStringLiteral("q"), 0, 0, 0);
    EXPECT_EQ(L"qx\ny", text());
}

TEST(MarkerCommands, ABreakpointCommandKeepsItsOwnCopyOfTheState)
{
    CCodeEdit edit(nullptr);
    auto state = std::make_unique<ce::CBreakpointType>("DISABLED");
    ce::CCmdInsertBreakpoint command(&edit, 1, "t", *state);
    state.reset();
    EXPECT_FALSE(command.IsModifying());
    command.Do();
    command.Undo(); // a marker change is never undone
    const CMarker* breakpoint = edit.getModel()->getMarkers().find(ce::MARKER_BREAKPOINT, 1);
    ASSERT_NE(nullptr, breakpoint);
    EXPECT_TRUE(breakpoint->getBool(ce::PROPERTY_DISABLED, false));
}

} // namespace

namespace {

// A host controler written to the interface's signature, without `override`
// (as a host's code may be): its handler must still be the one called.
class BreakpointFilter : public ce::CCodeEditDefaultControler
{
public:
    using CCodeEditDefaultControler::CCodeEditDefaultControler;
    virtual void onInsertBreakpoint(unsigned int line, const std::string& toolTip,
                                    ce::CBreakpointType state)
    {
        heard.push_back(std::to_string(line) + " " + state.getName());
        CCodeEditDefaultControler::onInsertBreakpoint(line, toolTip, state);
    }
    std::vector<std::string> heard;
};

TEST(MarkerCommands, AHostControlerHearsBreakpointsWithTheStateByValue)
{
    BreakpointFilter controler(nullptr);
    CCodeEdit edit(nullptr, &controler);
    controler.setCodeEdit(&edit);
    edit.insertBreakpoint(1, "tip", ce::BREAKPOINT_DISABLED);
    EXPECT_EQ(std::vector<std::string>{"1 DISABLED"}, controler.heard);
    EXPECT_NE(nullptr, edit.getModel()->getMarkers().find(ce::MARKER_BREAKPOINT, 1));
}

} // namespace
