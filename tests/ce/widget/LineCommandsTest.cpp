// Comment, uncomment, indent and unindent through the editor widget: the
// lines they change, where they leave cursor and selection, and undo and
// redo restoring all three.
#include "ce/model/commands/LineCommands.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCodeEdit.h"

#include "EditFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using ce::CCodeEdit;
using ce::CPositionInText;
using ce::CTextRange;
using edittest::setText;
using edittest::Snapshot;
using edittest::textOf;

namespace {

// Which of the four widget commands a case runs; run turns each value into its call.
enum Op { Comment, Uncomment, Indent, Unindent };

// One row of the table: the text, cursor and optional selection set up before the command, and the
// text, cursor and selection expected after it; positions are line then column, both counting from
// 1.
struct LineCase
{
    const char* name;
    Op op;
    const wchar_t* text;
    CPositionInText cursor;
    CTextRange selection; // start line 0: none
    bool block;           // a column selection
    const wchar_t* after;
    CPositionInText cursorAfter;
    CTextRange selectionAfter; // start line 0: none
};

// Tab size 4, indent size 4, expand tabs on, comment string "--".
const LineCase lineCases[] = {
    {"comment the cursor's line", Comment, L"a\nb", {1, 2}, {}, false, L"--a\nb", {1, 4}, {}},
    {"comment at the leftmost indentation",
     Comment,
     L"    a\n  b\n        c",
     {1, 1},
     {1, 1, 3, 2},
     false,
     L"  --  a\n  --b\n  --      c",
     {1, 1},
     {1, 1, 3, 2}},
    {"comment leaves out a line the selection ends at column 1",
     Comment,
     L"a\nb\nc",
     {3, 1},
     {1, 1, 3, 1},
     false,
     L"--a\n--b\nc",
     {3, 1},
     {1, 1, 3, 1}},
    {"comment over an empty line goes to column 1",
     Comment,
     L"  a\n\n  b",
     {1, 1},
     {1, 1, 3, 3},
     false,
     L"--  a\n--\n--  b",
     {1, 1},
     {1, 1, 3, 5}},
    {"comment over tabs and spaces keeps one display column",
     Comment,
     L"\tx\n    y",
     {1, 1},
     {1, 1, 2, 6},
     false,
     L"\t--x\n    --y",
     {1, 1},
     {1, 1, 2, 8}},
    {"comment by display column; a tab is not split",
     Comment,
     L"\t\tx\n  y",
     {1, 1},
     {1, 1, 2, 4},
     false,
     L"--\t\tx\n  --y",
     {1, 1},
     {1, 1, 2, 6}},
    {"uncomment where the string first stands",
     Uncomment,
     L"--a\n  --b\nc -- d--\ne",
     {1, 1},
     {1, 1, 4, 2},
     false,
     L"a\n  b\nc  d--\ne",
     {1, 1},
     {1, 1, 4, 2}},
    {"uncomment the cursor's line",
     Uncomment,
     L"x--\n--y",
     {1, 1},
     {},
     false,
     L"x\n--y",
     {1, 1},
     {}},
    {"indent at the cursor", Indent, L"ab", {1, 2}, {}, false, L"a   b", {1, 5}, {}},
    {"indent the lines a selection starts at column 1",
     Indent,
     L"1\n2\n3\n4\n5\n6\n7",
     {3, 1},
     {3, 1, 6, 1},
     false,
     L"1\n2\n    3\n    4\n    5\n6\n7",
     {3, 1},
     {3, 1, 6, 1}},
    {"indent lines keeps the selected text selected",
     Indent,
     L"abc\ndef",
     {2, 3},
     {1, 2, 2, 3},
     false,
     L"    abc\n    def",
     {1, 6},
     {1, 6, 2, 7}},
    {"indent a block at its column",
     Indent,
     L"abcd\nefgh",
     {1, 2},
     {1, 2, 2, 3},
     true,
     L"a   bcd\ne   fgh",
     {1, 5},
     {1, 5, 2, 6}},
    {"unindent before the cursor", Unindent, L"        x", {1, 9}, {}, false, L"    x", {1, 5}, {}},
    {"unindent lines each by their own blanks",
     Unindent,
     L"        a\n    b\n  c\nd",
     {1, 1},
     {1, 1, 4, 2},
     false,
     L"    a\nb\nc\nd",
     {1, 1},
     {1, 1, 4, 2}},
    {"unindent moves each corner with its own line",
     Unindent,
     L"    ab\n  cd",
     {2, 4},
     {1, 6, 2, 4},
     false,
     L"ab\ncd",
     {1, 2},
     {1, 2, 2, 2}},
    {"unindent a block back to the indent stop before it",
     Unindent,
     L"a    bc\nd    ef",
     {1, 6},
     {1, 6, 2, 7},
     true,
     L"a   bc\nd   ef",
     {1, 5},
     {1, 5, 2, 6}},
};

// Runs one command with no range argument, so it acts on the cursor's line or on the selection the
// case set up.
void run(CCodeEdit& edit, Op op)
{
    switch (op) {
    case Comment:
        edit.comment();
        break;
    case Uncomment:
        edit.uncomment();
        break;
    case Indent:
        edit.increaseIndent();
        break;
    case Unindent:
        edit.decreaseIndent();
        break;
    }
}

TEST(LineCommands, ChangeTheLinesAndUndoRedoRestoreTextCursorAndSelection)
{
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditModel& m = *edit.getModel();
        // The comment string every case expects; with none set, comment and uncomment leave the
        // text as it is.
        m.setLineComment(L"--");
        edit.setIndentSize(4);
        setText(edit, c.text);
        m.doMoveTextCursor(c.cursor.line, c.cursor.column, 0);
        // A zero start line in the table means no selection; the fifth argument asks for a column
        // selection when the case is a block.
        if (!c.selection.isNone())
            m.doSelectText(c.selection.start.line, c.selection.start.column, c.selection.end.line,
                           c.selection.end.column, c.block ? 1 : 0, 0);
        // Text, cursor and selection before the command: what both undos must give back.
        const Snapshot before = Snapshot::of(edit);

        run(edit, c.op);
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text) << done;
        EXPECT_EQ(c.cursorAfter, done.cursor) << done;
        // A selection must be present exactly when the case expects one.
        EXPECT_EQ(!c.selectionAfter.isNone(), done.selected) << done;
        if (!c.selectionAfter.isNone()) {
            EXPECT_EQ(c.selectionAfter, done.selection) << done;
            EXPECT_EQ(c.block, done.column);
        }

        // Undo, redo, undo: the redo must reproduce the very state the command left, and undoing
        // it again must still return the starting state.
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        edit.Redo();
        EXPECT_EQ(done, Snapshot::of(edit));
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        // After the last undo the model's line count must agree with its row store, so the undos
        // leave no row behind and none missing.
        EXPECT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount());
    }
}

TEST(LineCommands, ARedoChangesTheLinesOfTheFirstRun)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    m.setLineComment(L"--");
    setText(edit, L"a\nb\nc");
    m.doMoveTextCursor(2, 1, 0);
    edit.comment(); // the cursor's line
    edit.Undo();
    m.doMoveTextCursor(3, 1, 0);
    m.setLineComment(L"#"); // another language meanwhile
    edit.Redo();
    EXPECT_EQ(L"a\n--b\nc", textOf(edit));
    edit.Undo();
    EXPECT_EQ(L"a\nb\nc", textOf(edit));

    edit.comment(CTextRange(1, 1, 3, 1)); // a range given: lines 1 and 2
    edit.uncomment(CTextRange(2, 1, 2, 2));
    EXPECT_EQ(L"#a\nb\nc", textOf(edit));
    edit.Undo(); // the string taken out comes back, whatever the language says
    m.setLineComment(L"//");
    // Undoes the range comment; the two redos then give "#a\nb\nc" again, so neither the "//" now
    // set nor the earlier "--" is used.
    edit.Undo();
    edit.Redo();
    edit.Redo();
    EXPECT_EQ(L"#a\nb\nc", textOf(edit));
}

TEST(LineCommands, NothingWithoutACommentStringOrInReadOnlyMode)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    setText(edit, L"  a");
    edit.comment();
    edit.uncomment();
    EXPECT_EQ(L"  a", textOf(edit));
    m.setLineComment(L"--");
    edit.setReadOnly(true);
    edit.comment();
    edit.increaseIndent();
    edit.decreaseIndent();
    EXPECT_EQ(L"  a", textOf(edit));
    edit.setReadOnly(false);
    EXPECT_THROW(edit.comment(CTextRange(5, 1, 6, 1)), std::runtime_error);
    EXPECT_EQ(L"  a", textOf(edit));
}

// Only the descriptions are compared; the commands are built but never run.
TEST(LineCommands, Descriptions)
{
    CCodeEdit edit(nullptr);
    EXPECT_EQ("Comment", ce::CCmdComment(&edit, 0, 0, 0, 0).Description());
    EXPECT_EQ("Uncomment", ce::CCmdUncomment(&edit, 0, 0, 0, 0).Description());
    EXPECT_EQ("Indent", ce::CCmdIndent(&edit, 1, 0, 0).Description());
    EXPECT_EQ("Unindent", ce::CCmdUnindent(&edit, 1, 0, 0).Description());
}

} // namespace
