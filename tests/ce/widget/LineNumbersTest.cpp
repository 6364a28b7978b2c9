// A line beyond the text, given to any operation of the widget or the model
// that takes a line: a std::runtime_error "Bad line number" (what a host
// catches), thrown before anything changes: text, cursor, selection,
// markers and history stay, and the host's observers hear of no command.
// Removing a marker is the exception: where there is none, it does nothing.
#include "ce/widget/CCodeEdit.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/widget/ICodeEditObserver.h"

#include "EditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using ce::CCodeEdit;
using ce::CCodeEditModel;
using ce::CTextRange;

namespace {

// Counts the commands the widget announces to its observers before running them; a refused call
// must announce none.
struct CommandCounter : ce::ICodeEditObserver
{
    int commands = 0;
    void notifyBeforeCommandExecute(CCodeEdit*, bsc::CCommand*) override { ++commands; }
};

// Every marker of the text's lines as (line, kind).
std::vector<std::pair<unsigned, std::string>> markersOf(CCodeEdit& edit)
{
    std::vector<std::pair<unsigned, std::string>> markers;
    CCodeEditModel& model = *edit.getModel();
    for (unsigned line = 1; line <= model.doGetLinesCount(); ++line)
        for (const ce::CMarker* m : model.getMarkers().getMarkersAt(line))
            markers.emplace_back(line, m->getType().getName());
    return markers;
}

// A named call that takes the line to try, so one table drives every operation.
struct LineCase
{
    const char* name;
    std::function<void(CCodeEdit&, unsigned line)> call;
};

TEST(LineNumbers, ALineBeyondTheTextIsRefusedWithTheDocumentedErrorBeforeAnythingChanges)
{
    // Held by reference so the breakpoint lambdas, which capture by reference, can pass it; they
    // run only inside this test.
    const ce::CBreakpointType& enabled = ce::BREAKPOINT_ENABLED;
    const std::vector<LineCase> cases = {
        // The widget's operations.
        {"find", [](CCodeEdit& e, unsigned n) { e.find(L"a", CTextRange(n, 1, n, 2), 0); }},
        {"replace range",
         [](CCodeEdit& e, unsigned n) { e.replace(CTextRange(n, 1, n, 2), L"x"); }},
        {"deleteText", [](CCodeEdit& e, unsigned n) { e.deleteText(n, 1, n, 2); }},
        {"insertText",
         [](CCodeEdit& e, unsigned n) { e.insertText(QStringLiteral("x"), n, 1, 0); }},
        {"insertText column",
         [](CCodeEdit& e, unsigned n) { e.insertText(QStringLiteral("x\ny\n"), n, 1, 1); }},
        {"select", [](CCodeEdit& e, unsigned n) { e.select(CTextRange(n, 1, n, 2)); }},
        {"moveTextCursor", [](CCodeEdit& e, unsigned n) { e.moveTextCursor(n, 1); }},
        {"setCurrentLine", [](CCodeEdit& e, unsigned n) { e.setCurrentLine(n); }},
        {"insertBreakpoint",
         [&](CCodeEdit& e, unsigned n) { e.insertBreakpoint(n, "b", enabled); }},
        {"insertBookmark", [](CCodeEdit& e, unsigned n) { e.insertBookmark(n, "m"); }},
        {"toggleBookmark", [](CCodeEdit& e, unsigned n) { e.toggleBookmark(n); }},
        {"showExecutedLine", [](CCodeEdit& e, unsigned n) { e.showExecutedLine(n); }},
        {"showTraceLine", [](CCodeEdit& e, unsigned n) { e.showTraceLine(n); }},
        {"insertTemplate", [](CCodeEdit& e, unsigned n) { e.insertTemplate(n, 1, L"x"); }},
        {"comment", [](CCodeEdit& e, unsigned n) { e.comment(CTextRange(n, 1, n, 2)); }},
        {"uncomment", [](CCodeEdit& e, unsigned n) { e.uncomment(CTextRange(n, 1, n, 2)); }},
        // The model's operations.
        {"doMoveTextCursor",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doMoveTextCursor(n, 1, 0); }},
        {"doInsertText",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doInsertText(L"x", n, 1, 0); }},
        {"doDeleteText",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doDeleteText(n, 1, n, 2, 0, 0); }},
        {"doSelectText",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doSelectText(n, 1, n, 2, 0, 0); }},
        {"doSelectText from a line",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doSelectText(n, 1, 0, 0, 0, 0); }},
        {"doGetText", [](CCodeEdit& e, unsigned n) { e.getModel()->doGetText(n, 1, n, 2, 0); }},
        {"doGetLine", [](CCodeEdit& e, unsigned n) { e.getModel()->doGetLine(n); }},
        {"doFindText",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doFindText(L"a", n, 1, 0, 0, 0); }},
        {"doIndent", [](CCodeEdit& e, unsigned n) { e.getModel()->doIndent(1, n, 1, false); }},
        {"doUnindent",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doUnindent(1, n, 1, false, 0); }},
        {"doFindFirstNotBlankColumn",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doFindFirstNotBlankColumn(n); }},
        {"doFindFirstNotBlankColumn of lines",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doFindFirstNotBlankColumn(1, n); }},
        {"doFindLastNotBlankColumn",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doFindLastNotBlankColumn(1, n, 1); }},
        {"doCharacter2character",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doCharacter2character(n, 1, 1); }},
        {"doCharacter2character to a line",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doCharacter2character(1, 1, n); }},
        {"doInsertTemplate",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doInsertTemplate(n, 1, L"x"); }},
        {"doInsertBreakpoint",
         [&](CCodeEdit& e, unsigned n) { e.getModel()->doInsertBreakpoint(n, "b", enabled); }},
        {"doInsertBookmark",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doInsertBookmark(n, "m"); }},
        {"doShowExecutedLine",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doShowExecutedLine(n); }},
        {"doShowTraceLine", [](CCodeEdit& e, unsigned n) { e.getModel()->doShowTraceLine(n); }},
        {"getOrderedRange",
         [](CCodeEdit& e, unsigned n) { e.getModel()->getOrderedRange(n, 1, n, 2, 0); }},
    };

    for (const LineCase& c : cases)
        for (unsigned line : {4u, 10000u}) {
            SCOPED_TRACE(std::string(c.name) + " at line " + std::to_string(line));
            // A fresh widget per try, so a call that did change something cannot leak into the
            // next one.
            CCodeEdit edit(nullptr);
            // Three lines, the second starting with a tab; the breakpoint, bookmark, executed line
            // and selection below give the refused call state it could disturb.
            edit.insertText(QStringLiteral("abc\n\tdef\nghi"), 1, 1, 0);
            edit.insertBreakpoint(3, "b", enabled);
            edit.insertBookmark(2, "m");
            edit.showExecutedLine(1);
            edit.select(CTextRange(1, 2, 2, 3));
            // Registered after the setup, so only commands started by the call under test are
            // counted.
            CommandCounter counter;
            edit.registerObserver(&counter);
            const edittest::Snapshot before = edittest::Snapshot::of(edit);
            const auto markers = markersOf(edit);
            // The call must throw; returning normally is a failure of its own.
            try {
                c.call(edit, line);
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ("Bad line number", e.what());
            } catch (const std::exception& e) {
                ADD_FAILURE() << "threw another type: " << e.what();
            }
            // Text, cursor, selection, markers, announced commands and redo must all be as after
            // the setup; redo was impossible then, since no undo had run.
            EXPECT_EQ(before, edittest::Snapshot::of(edit));
            EXPECT_EQ(markers, markersOf(edit));
            EXPECT_EQ(0, counter.commands);
            EXPECT_FALSE(edit.RedoPossible());
            // The counter is declared after the widget and so is destroyed first; unregistering
            // keeps the widget from holding a pointer to it.
            edit.uregisterObserver(&counter);
        }
}

TEST(LineNumbers, RemovingAMarkerWhereThereIsNoneIsNoErrorWhereverTheLineIs)
{
    const std::vector<LineCase> cases = {
        {"removeBreakpoint", [](CCodeEdit& e, unsigned n) { e.removeBreakpoint(n); }},
        {"removeBookmark", [](CCodeEdit& e, unsigned n) { e.removeBookmark(n); }},
        {"doRemoveBreakpoint",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doRemoveBreakpoint(n); }},
        {"doRemoveBookmark", [](CCodeEdit& e, unsigned n) { e.getModel()->doRemoveBookmark(n); }},
    };
    for (const LineCase& c : cases)
        for (unsigned line : {2u, 4u, 10000u}) {
            SCOPED_TRACE(std::string(c.name) + " at line " + std::to_string(line));
            CCodeEdit edit(nullptr);
            edit.insertText(QStringLiteral("abc\n\tdef\nghi"), 1, 1, 0);
            edit.insertBreakpoint(3, "b", ce::BREAKPOINT_ENABLED);
            edit.insertBookmark(1, "m");
            const edittest::Snapshot before = edittest::Snapshot::of(edit);
            const auto markers = markersOf(edit);
            // EXPECT_NO_THROW fails on an exception of any type, not only std::runtime_error.
            EXPECT_NO_THROW(c.call(edit, line));
            EXPECT_EQ(before, edittest::Snapshot::of(edit));
            EXPECT_EQ(markers, markersOf(edit));
        }
}

TEST(LineNumbers, AQueryOfALineRefusesLine0)
{
    // Elsewhere 0 stands for the cursor's line; a query needs a line.
    const std::vector<LineCase> cases = {
        {"doGetLine", [](CCodeEdit& e, unsigned n) { e.getModel()->doGetLine(n); }},
        {"doFindFirstNotBlankColumn",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doFindFirstNotBlankColumn(n); }},
        {"doFindFirstNotBlankColumn of lines",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doFindFirstNotBlankColumn(n, 2); }},
        {"doFindLastNotBlankColumn",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doFindLastNotBlankColumn(n, 2, 1); }},
        {"doCharacter2character",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doCharacter2character(n, 1, 1); }},
        {"doCharacter2character to a line",
         [](CCodeEdit& e, unsigned n) { e.getModel()->doCharacter2character(1, 1, n); }},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        edit.insertText(QStringLiteral("abc\n\tdef"), 1, 1, 0);
        EXPECT_THROW(c.call(edit, 0), std::runtime_error);
    }
}

TEST(LineNumbers, TheLastLineAndARangeEndingBeyondTheTextAreAccepted)
{
    CCodeEdit edit(nullptr);
    edit.insertText(QStringLiteral("abc\ndef\nghi"), 1, 1, 0);
    edit.insertBreakpoint(3, "b", ce::BREAKPOINT_ENABLED);
    edit.setCurrentLine(3);
    EXPECT_EQ(3u, edit.getCurrentLine());
    edit.select(CTextRange(2, 2, 99, 9)); // the end becomes the text's end
    EXPECT_EQ(CTextRange(2, 2, 3, 4), edit.getModel()->doGetSelection());
    edit.deleteText(3, 1, 99, 1);
    EXPECT_EQ(L"abc\ndef\n", edittest::textOf(edit));

    // A search from the cursor to a line beyond the text searches to its
    // end, as one from a given start does.
    edit.insertText(QStringLiteral("xyz"), 3, 1, 0);
    // The cursor goes to 1,1 so that the 0,0 start of the first and last searches, which stands
    // for the cursor, lies above the match.
    edit.moveTextCursor(1, 1);
    CCodeEditModel& model = *edit.getModel();
    EXPECT_EQ(CTextRange(3, 1, 3, 4), model.doFindText(L"xyz", 0, 0, 255, 1, 0));
    EXPECT_EQ(CTextRange(3, 1, 3, 4), model.doFindText(L"xyz", 1, 1, 255, 1, 0));
    EXPECT_EQ(CTextRange(3, 1, 3, 4), edit.find(L"xyz", CTextRange(0, 0, 255, 1), 0));
}

} // namespace
