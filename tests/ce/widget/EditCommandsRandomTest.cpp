// The clipboard, move, replace and case commands driven at random among
// insertions and deletions: undoing everything gives back the original
// text, redoing everything the edited one, and the rows follow the lines.
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/GetReplaceCommands.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCodeEdit.h"

#include "EditFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>

using ce::CCodeEdit;
using edittest::qs;
using edittest::RandomRun;

namespace {

// Forty seeds give forty reproducible runs of 120 random steps each, and SCOPED_TRACE names the
// seed of any failure.
TEST(EditCommands, RandomEditsUndoneGiveBackTheOriginalText)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomRun run(seed, L"Entity E is\n\tPort (a : in bit);\nend e;\n\n  x <= Y;");
        CCodeEdit& edit = run.edit;
        ce::CCodeEditModel& m = run.m;
        // Even seeds run with text encryption on and odd seeds with it off, so both settings see
        // the same mix of commands.
        m.setTextEncryption(seed % 2 == 0);
        auto randomSelection = [&]() {
            unsigned l1, c1, l2, c2;
            run.randomPosition(l1, c1);
            run.randomPosition(l2, c2);
            // The two ends are kept in the order they were picked, so a selection may run
            // backwards; the fifth argument, 0 or 1, is the mode, where 1 is column mode in the
            // fixture's Selection.
            m.doSelectText(l1, c1, l2, c2, run.pick(0, 1), 0);
        };

        for (int step = 0; step < 120; ++step) {
            unsigned l1, c1, l2, c2, line, column;
            // Cases 5 and 6 share the move, so moves come about twice as often as any other single
            // command.
            switch (run.pick(0, 12)) {
            case 0:
                run.randomPosition(line, column);
                // The inserted text holds a line break and a tab, so every insertion adds a line
                // and shifts columns that depend on the tab size.
                edit.insertText(qs(L"aB\t(\nc"), line, column, 0);
                break;
            case 1:
                run.randomPosition(l1, c1);
                run.randomPosition(l2, c2);
                edit.deleteText(l1, c1, l2, c2);
                break;
            case 2:
                randomSelection();
                edit.cut();
                break;
            case 3:
                randomSelection();
                edit.copy();
                // The copied selection is dropped first, so no selection is active when the paste
                // runs at the freshly picked position.
                m.doDeactivateSelection();
                run.randomPosition(line, column);
                run.controler.onPasteText(line, column);
                break;
            case 4:
                randomSelection();
                edit.paste();
                break;
            case 5:
            case 6: {
                run.randomPosition(l1, c1);
                run.randomPosition(l2, c2);
                run.randomPosition(line, column);
                // The range and the destination are picked independently, so the destination may
                // fall inside the moved text or past a line's end.
                run.controler.onMoveText(l1, c1, l2, c2, run.pick(0, 1), line, column);
                break;
            }
            case 7:
                randomSelection();
                switch (run.pick(0, 2)) {
                case 0:
                    edit.uppercase();
                    break;
                case 1:
                    edit.lowercase();
                    break;
                default:
                    edit.togglecase();
                }
                break;
            case 8:
                run.randomPosition(l1, c1);
                run.randomPosition(l2, c2);
                run.controler.onMakeOpositeCaseText(l1, c1, l2, c2, run.pick(0, 1));
                break;
            case 9:
                randomSelection();
                edit.Execute(new ce::CCmdReplaceSelection(&edit, L"r\ns"));
                break;
            case 10:
                edit.Undo();
                break;
            case 11:
                m.doSetVirtualSpaces(run.pick(0, 1) != 0);
                break;
            case 12: // blocks through tabs then cover other characters
                m.doSetTabsSize(run.pick(1, 8));
                break;
            }
            // The counts are checked after every step, so a mismatch shows at the step that caused
            // it; ASSERT returns from the whole test, and the remaining seeds are skipped.
            ASSERT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount()) << step;
        }
        // Redoing what case 10 undid makes the current text the latest edit, which
        // expectUndoAllRedoAll records as the edited text before undoing everything.
        while (edit.RedoPossible()) // past the steps' own undos
            edit.Redo();
        run.expectUndoAllRedoAll();
    }
}

} // namespace
