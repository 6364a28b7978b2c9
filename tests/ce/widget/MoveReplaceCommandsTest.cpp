/*
 * Checks three commands against the widget: a move of stream or column text through the default
 * controler, a replacement of the selection, and a read of text. Each move or replacement case
 * compares the text after with the table, then undoes and redoes the command and compares
 * snapshots taken before and after. The read must return the stream text of its range and leave
 * the snapshot as it was.
 */
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/GetReplaceCommands.h"
#include "ce/widget/CCodeEdit.h"

#include "EditFixture.h"

#include <gtest/gtest.h>

using ce::CCodeEdit;
using ce::CPositionInText;
using edittest::prepare;
using edittest::Selection;
using edittest::Snapshot;
using edittest::textOf;

namespace {

TEST(CCmdMoveText, DoUndoRedo)
{
    struct
    {
        const char* name;
        const wchar_t* before;
        Selection selection; // active when the move starts
        // l1, c1 to l2, c2 is the source range, a column value of 1 makes it a block, and line,
        // character is the target.
        unsigned l1, c1, l2, c2;
        int column;
        unsigned line, character;
        const wchar_t* after;
    } cases[] = {
        {"forward: inserts first", L"one two\nx\nend", {}, 1, 1, 1, 5, 0, 3, 4, L"two\nx\nendone "},
        {"backward: deletes first", L"ab\ncd\nef", {}, 3, 1, 3, 3, 0, 1, 1, L"efab\ncd\n"},
        {"lines forward", L"ab\ncd\nef", {}, 1, 2, 2, 2, 0, 3, 3, L"ad\nefb\nc"},
        {"into itself changes nothing", L"abcdef", {}, 1, 2, 1, 5, 0, 1, 3, L"abcdef"},
        {"block to its right", L"abcd\nefgh", {}, 1, 1, 2, 3, 1, 1, 5, L"cdab\nghef"},
        {"block to its left", L"abcd\nefgh", {}, 1, 3, 2, 5, 1, 1, 1, L"cdab\nghef"},
        // The target is after the block's start but left of it on its lines:
        // inserting first would shift the block.
        {"block down and left", L"abcd\nefgh", {}, 1, 3, 2, 5, 1, 2, 1, L"ab\ncdef\ngh"},
        {"block on one line", L"abcd\nxy", {}, 1, 1, 1, 3, 1, 2, 3, L"cd\nxyab"},
        {"a selection left active is not replaced",
         L"abc\ndef",
         {2, 1, 2, 3, 0},
         1,
         1,
         1,
         2,
         0,
         2,
         4,
         L"bc\ndefa"},
        // Line or column 0: a source not given moves nothing, a target not
        // given is the cursor (at 1, 1 here).
        {"block without its start", L"abcd\nefgh", {}, 0, 0, 1, 3, 1, 2, 1, L"abcd\nefgh"},
        {"stream without its end", L"abcd\nefgh", {}, 1, 2, 2, 0, 0, 2, 1, L"abcd\nefgh"},
        {"block to the cursor", L"abcd\nefgh", {}, 1, 3, 2, 5, 1, 0, 0, L"cdab\nghef"},
        {"stream to the cursor", L"ab\ncd", {}, 2, 1, 2, 2, 0, 0, 3, L"cab\nd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        prepare(edit, c.before, {1, 1}, c.selection);
        const Snapshot before = Snapshot::of(edit);
        controler.onMoveText(c.l1, c.c1, c.l2, c.c2, c.column, c.line, c.character);
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        edit.getModel()->doMoveTextCursor(1, 1, 0);
        edit.Redo();
        EXPECT_EQ(c.after, textOf(edit));
        edit.Undo();
        EXPECT_EQ(before.text, textOf(edit));
    }
}

TEST(CCmdReplaceSelection, ReplacesTheSelectionInEitherForm)
{
    struct
    {
        const char* name;
        Selection selection;
        const wchar_t* replacement;
        const wchar_t* after;
        CPositionInText cursor;
    } cases[] = {
        {"stream", {1, 2, 2, 2, 0}, L"XY", L"aXYef", {1, 4}},
        {"column", {1, 2, 2, 3, 1}, L"X", L"aXc\ndf", {1, 3}},
        {"by nothing", {1, 2, 2, 2, 0}, L"", L"aef", {1, 2}},
        {"no selection", {}, L"XY", L"abc\ndef", {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        prepare(edit, L"abc\ndef", {2, 3}, c.selection);
        const Snapshot before = Snapshot::of(edit);
        edit.Execute(new ce::CCmdReplaceSelection(&edit, c.replacement));
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        EXPECT_EQ(c.cursor, done.cursor);
        // Fails only when a selection was set up and one is still there after the replacement.
        EXPECT_FALSE(done.selected && c.selection.l1 != 0);
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        edit.Redo();
        EXPECT_EQ(done, Snapshot::of(edit));
    }
}

TEST(CCmdGetText, ReadsStreamTextAndChangesNothing)
{
    CCodeEdit edit(nullptr);
    // The selection is a column one, yet the command reads 1,2 to 2,3 as a stream.
    prepare(edit, L"abc\ndef", {1, 1}, {1, 1, 2, 3, 1});
    ce::CCmdGetText get(&edit, 1, 2, 2, 3);
    const Snapshot before = Snapshot::of(edit);
    get.Do();
    EXPECT_EQ(L"bc\nde", get.getText());
    EXPECT_FALSE(get.IsModifying());
    EXPECT_EQ(before, Snapshot::of(edit));
}

} // namespace
