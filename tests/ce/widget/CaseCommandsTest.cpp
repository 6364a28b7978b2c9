/*
 * Tests the lower, upper and opposite case commands, reached through the default controller's
 * three entry points or through the widget's own operations. Each case builds a fresh editor,
 * applies one change, then checks the text, the cursor and the selection, the undo and redo round
 * trip, that markers stay on their lines, and that a start outside the text throws without
 * touching the text.
 */
#include "ce/model/commands/CaseCommands.h"
#include "ce/markers/CMarkerType.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

#include "EditFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using ce::CCodeEdit;
using ce::CPositionInText;
using edittest::prepare;
using edittest::Selection;
using edittest::Snapshot;
using edittest::textOf;

namespace {

// Which of the controller's three case commands change() calls.
enum Kind { Lower, Upper, Opposite };

// Sends the range and mode unchanged to the matching controller entry point, so one table can
// drive all three commands.
void change(ce::CCodeEditDefaultControler& controler, Kind kind, unsigned l1, unsigned c1,
            unsigned l2, unsigned c2, int mode)
{
    if (kind == Lower)
        controler.onMakeLowercaseText(l1, c1, l2, c2, mode);
    else if (kind == Upper)
        controler.onMakeUppercaseText(l1, c1, l2, c2, mode);
    else
        controler.onMakeOpositeCaseText(l1, c1, l2, c2, mode);
}

TEST(CaseCommands, DoUndoRedoUndo)
{
    // A sign-extended Latin-1 a with diaeresis, a Cyrillic capital, a tab.
    const std::wstring mixed = L"x\xFFE4\x0416y\tZ";
    // One row per scenario. An all-zero range makes the command take the prepared selection
    // instead. End columns are exclusive: "Hello, World 42" has 15 characters, so 1,1 to 1,16
    // covers all of them.
    struct
    {
        const char* name;
        Kind kind;
        const wchar_t* before;
        // Its last field is the mode: 0 for a stream, 1 for a block, in line with the mode
        // argument.
        Selection selection; // used when no range is given
        unsigned l1, c1, l2, c2;
        // With mode 1 and the range 1,2 to 2,4, columns 2 and 3 of both lines change, giving
        // "aBCd\neFGh".
        int mode;
        const wchar_t* after;
        // Expected cursor afterwards: the prepared (1, 3) in stream cases, and the block's
        // top-left column in block cases.
        CPositionInText cursor;
    } cases[] = {
        {"upper", Upper, L"Hello, World 42", {}, 1, 1, 1, 16, 0, L"HELLO, WORLD 42", {1, 3}},
        {"lower", Lower, L"Hello, World 42", {}, 1, 1, 1, 16, 0, L"hello, world 42", {1, 3}},
        {"opposite", Opposite, L"Hello, World 42", {}, 1, 1, 1, 16, 0, L"hELLO, wORLD 42", {1, 3}},
        {"only ASCII letters",
         Opposite,
         mixed.c_str(),
         {},
         1,
         1,
         1,
         8,
         0,
         L"X\xFFE4\x0416Y\tz",
         {1, 3}},
        {"a stream selection",
         Upper,
         L"abcd\nefgh",
         {1, 3, 2, 3, 0},
         0,
         0,
         0,
         0,
         0,
         L"abCD\nEFgh",
         {1, 3}},
        // Line 1's tab spans display columns 3 and 4: the block's columns 2
        // to 5 take "b", the tab and "c" there.
        {"a block through a tab",
         Upper,
         L"ab\tcd\nabcdefgh",
         {1, 2, 2, 6, 1},
         0,
         0,
         0,
         0,
         0,
         L"aB\tCd\naBCDEfgh",
         {1, 2}},
        {"a given block", Upper, L"abcd\nefgh", {}, 1, 2, 2, 4, 1, L"aBCd\neFGh", {1, 2}},
    };
    // Every case gets a new editor and controller, so no undo history or selection carries over
    // from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        prepare(edit, c.before, {1, 3}, c.selection);
        const Snapshot before = Snapshot::of(edit);
        change(controler, c.kind, c.l1, c.c1, c.l2, c.c2, c.mode);
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        EXPECT_EQ(c.cursor, done.cursor);
        // Only the selected flag is compared, because the text has changed and the cursor may have
        // moved to the block's corner.
        EXPECT_EQ(before.selected, done.selected); // the selection stays
        // Undo, Redo, Undo: the second undo shows that redo leaves the command in a state it can
        // undo again.
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        edit.Redo();
        EXPECT_EQ(done, Snapshot::of(edit));
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
    }
}

TEST(CaseCommands, WidgetOperationsUseTheSelectionAndNothingWithout)
{
    CCodeEdit edit(nullptr);
    prepare(edit, L"one Two", {1, 1});
    // No selection yet, so both calls must leave the text unchanged.
    edit.uppercase();
    edit.togglecase();
    EXPECT_EQ(L"one Two", textOf(edit));

    // Selects 1,1 to 1,8, which is one past the seventh and last character.
    edit.getModel()->doSelectText(1, 1, 1, 8, 8, 0); // select all
    edit.uppercase();
    EXPECT_EQ(L"ONE TWO", textOf(edit));
    edit.lowercase();
    EXPECT_EQ(L"one two", textOf(edit));
    edit.togglecase();
    EXPECT_EQ(L"ONE TWO", textOf(edit));
    // One undo for each of the three changes made with the selection brings the text back.
    edit.Undo();
    edit.Undo();
    edit.Undo();
    EXPECT_EQ(L"one Two", textOf(edit));
}

// The lines stay: a bookmark on a line inside a changed stream range keeps
// its line (a deletion and reinsertion of the range would remove it).
TEST(CaseCommands, MarkersStayOnTheirLines)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    prepare(edit, L"ab\ncd\nef", {1, 1}, {1, 2, 3, 2, 0});
    m.doInsertBookmark(2, "two");
    edit.uppercase();
    EXPECT_EQ(L"aB\nCD\nEf", textOf(edit));
    EXPECT_NE(nullptr, m.getMarkers().find(ce::MARKER_BOOKMARK, 2));
    edit.Undo();
    EXPECT_EQ(L"ab\ncd\nef", textOf(edit));
    EXPECT_NE(nullptr, m.getMarkers().find(ce::MARKER_BOOKMARK, 2));
}

TEST(CaseCommands, AStartBeyondTheTextIsRefused)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    prepare(edit, L"abc", {1, 1});
    EXPECT_THROW(controler.onMakeUppercaseText(3, 1, 3, 2, 0), std::runtime_error);
    EXPECT_EQ(L"abc", textOf(edit));
}

} // namespace
