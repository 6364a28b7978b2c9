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

#include <random>
#include <string>

using ce::CCodeEdit;
using edittest::setText;
using edittest::Snapshot;
using edittest::textOf;

namespace {

TEST(FindLineCommands, RandomRunsUndoAndRedoExactly)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](unsigned from, unsigned to) {
            return std::uniform_int_distribution<unsigned>(from, to)(random);
        };
        CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        ce::CCodeEditModel& m = *edit.getModel();
        m.setLineComment(L"--");
        const std::wstring original =
            L"entity e is\n\tport (a : in bit); -- a\nend e;\n\n  x <= y;\n    \t z";
        setText(edit, original);
        auto randomPosition = [&](unsigned& line, unsigned& column) {
            line = pick(1, m.doGetLinesCount());
            column = pick(1, static_cast<unsigned>(m.doGetLine(line).size()) + 3);
        };
        // Searched texts valid also as regular expressions; replacements
        // with a sub-match reference.
        const wchar_t* const searched[] = {L"e", L"a", L" ", L"--", L"\n", L"x|y", L"(a)", L"\\s+"};
        const wchar_t* const replacements[] = {L"", L"(", L"--", L"\n", L"a\\1a", L"ee"};
        auto what = [&] { return std::wstring(searched[pick(0, 7)]); };
        auto with = [&] { return std::wstring(replacements[pick(0, 5)]); };

        for (int step = 0; step < 100; ++step) {
            unsigned l1, c1, l2, c2;
            randomPosition(l1, c1);
            m.doMoveTextCursor(l1, c1, 0);
            if (pick(0, 2) != 0) {
                randomPosition(l2, c2);
                m.doSelectText(l1, c1, l2, c2, pick(0, 3) == 0 ? 1 : 0, 0);
            }
            switch (pick(0, 3)) {
            case 0:
                m.doSetExpandTabs(pick(0, 1) != 0);
                break;
            case 1:
                m.doSetTabsSize(pick(1, 8));
                m.doSetIndentSize(pick(1, 8));
                break;
            }
            Snapshot before = Snapshot::of(edit);
            bool modifying = true;
            const unsigned op = pick(0, 8);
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
                controler.onReplaceText(what(), with(), pick(0, 31), pick(0, 1) != 0);
                break;
            case 5: {
                const std::wstring text = what();
                edit.findAndSelect(text, pick(0, 7));
                before = Snapshot::of(edit);
                controler.onReplaceLastSearched(text, with());
                break;
            }
            case 6:
                randomPosition(l1, c1);
                randomPosition(l2, c2);
                edit.replace(ce::CTextRange(l1, c1, l2, c2), with());
                break;
            case 7:
                randomPosition(l1, c1);
                randomPosition(l2, c2);
                if (pick(0, 1))
                    edit.comment(ce::CTextRange(l1, c1, l2, c2));
                else
                    edit.uncomment(ce::CTextRange(l1, c1, l2, c2));
                break;
            default:
                edit.findAndSelect(what(), pick(0, 31) & ~8);
                modifying = false;
            }
            ASSERT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount()) << step;
            if (modifying && pick(0, 2) == 0) {
                const Snapshot after = Snapshot::of(edit);
                edit.Undo();
                ASSERT_EQ(before, Snapshot::of(edit)) << "step " << step << " op " << op;
                edit.Redo();
                ASSERT_EQ(after, Snapshot::of(edit))
                    << "step " << step << " op " << op << " before " << before;
            }
        }
        const std::wstring edited = textOf(edit);
        while (edit.UndoPossible())
            edit.Undo();
        EXPECT_EQ(original, textOf(edit));
        while (edit.RedoPossible())
            edit.Redo();
        EXPECT_EQ(edited, textOf(edit));
    }
}

} // namespace
