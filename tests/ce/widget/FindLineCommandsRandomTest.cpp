// Find, replace, comment and indentation commands driven at random over
// random selections and settings: each undo gives back the text, cursor and
// selection from before its command, each redo those from after it, and
// undoing everything gives back the original text.
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCodeEdit.h"

#include "EditFixture.h"

#include <gtest/gtest.h>

#include <string>

using ce::CCodeEdit;
using edittest::RandomRun;
using edittest::Snapshot;

namespace {

// Forty seeds run one after another, and SCOPED_TRACE names the seed in any failure.
TEST(FindLineCommands, RandomRunsUndoAndRedoExactly)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomRun run(seed,
                      L"entity e is\n\tport (a : in bit); -- a\nend e;\n\n  x <= y;\n    \t z");
        CCodeEdit& edit = run.edit;
        ce::CCodeEditModel& m = run.m;
        // The marker "--" is the same one the second line of the starting text already carries, so
        // uncomment meets lines that hold it as well as lines that do not.
        m.setLineComment(L"--");
        // Searched texts valid also as regular expressions; replacements
        // with a sub-match reference.
        const wchar_t* const searched[] = {L"e", L"a", L" ", L"--", L"\n", L"x|y", L"(a)", L"\\s+"};
        const wchar_t* const replacements[] = {L"", L"(", L"--", L"\n", L"a\\1a", L"ee"};
        // The upper bounds 7 and 5 are the last indexes of the two arrays, as the eight and six
        // entries show, so adding an entry means raising the bound as well.
        auto what = [&] { return std::wstring(searched[run.pick(0, 7)]); };
        auto with = [&] { return std::wstring(replacements[run.pick(0, 5)]); };

        for (int step = 0; step < 100; ++step) {
            unsigned l1, c1, l2, c2;
            run.randomPosition(l1, c1);
            m.doMoveTextCursor(l1, c1, 0);
            // Two steps in three turn the move into a selection from the same start, and one
            // selection in four passes 1 as the fifth argument.
            if (run.pick(0, 2) != 0) {
                run.randomPosition(l2, c2);
                m.doSelectText(l1, c1, l2, c2, run.pick(0, 3) == 0 ? 1 : 0, 0);
            }
            // Picks 2 and 3 match no case, so half of the steps keep the tab and indent settings
            // they had.
            switch (run.pick(0, 3)) {
            case 0:
                m.doSetExpandTabs(run.pick(0, 1) != 0);
                break;
            case 1:
                m.doSetTabsSize(run.pick(1, 8));
                m.doSetIndentSize(run.pick(1, 8));
                break;
            }
            // The snapshot is taken only after cursor, selection and settings are set, so Undo is
            // expected to restore exactly what the command itself changed.
            Snapshot before = Snapshot::of(edit);
            bool modifying = true;
            const unsigned op = run.pick(0, 8);
            switch (op) {
            case 0:
                edit.comment();
                break;
            case 1:
                edit.uncomment();
                break;
            case 2:
                edit.increaseIndent();
                break;
            case 3:
                edit.decreaseIndent();
                break;
            case 4:
                // Flags range over 0 to 31, which covers every combination of the five low bits.
                run.controler.onReplaceText(what(), with(), run.pick(0, 31), run.pick(0, 1) != 0);
                break;
            case 5: {
                const std::wstring text = what();
                edit.findAndSelect(text, run.pick(0, 7));
                // The search moves the cursor and the selection without touching the text, so the
                // snapshot is taken again and only the replacement is checked by Undo.
                before = Snapshot::of(edit);
                run.controler.onReplaceLastSearched(text, with());
                break;
            }
            case 6:
                run.randomPosition(l1, c1);
                run.randomPosition(l2, c2);
                edit.replace(ce::CTextRange(l1, c1, l2, c2), with());
                break;
            case 7:
                run.randomPosition(l1, c1);
                run.randomPosition(l2, c2);
                if (run.pick(0, 1))
                    edit.comment(ce::CTextRange(l1, c1, l2, c2));
                else
                    edit.uncomment(ce::CTextRange(l1, c1, l2, c2));
                break;
            default:
                // Clearing bit 8, the replace-all bit, keeps this a pure search, so the step skips
                // the undo check.
                edit.findAndSelect(what(), run.pick(0, 31) & ~8);
                modifying = false;
            }
            // Every step checks that the model's line count still agrees with its row store.
            ASSERT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount()) << step;
            // One modifying step in three is undone and redone on the spot; the others stay in the
            // history for the final undo-all and redo-all.
            if (modifying && run.pick(0, 2) == 0) {
                const Snapshot after = Snapshot::of(edit);
                edit.Undo();
                ASSERT_EQ(before, Snapshot::of(edit)) << "step " << step << " op " << op;
                edit.Redo();
                ASSERT_EQ(after, Snapshot::of(edit))
                    << "step " << step << " op " << op << " before " << before;
            }
        }
        run.expectUndoAllRedoAll();
    }
}

} // namespace
