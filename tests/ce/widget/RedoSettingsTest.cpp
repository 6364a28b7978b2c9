// Undo and redo give back exactly the texts of the first run, whatever the
// editing settings (tab and indent size, expand tabs, virtual space,
// auto-indent) have become since: a redo removes the characters the first
// run removed and puts back the ones it inserted, never what the same
// request would touch under today's settings.
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/EditCodes.h"
#include "ce/widget/CCodeEdit.h"

#include "EditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using ce::CCodeEdit;
using ce::CCodeEditDefaultControler;
using edittest::qs;
using edittest::setText;
using edittest::textOf;

namespace {

struct Settings
{
    unsigned tabSize, indentSize;
    bool expandTabs, virtualSpaces;
    ce::AutoIndentMode autoIndent;

    // Straight to the model: a setting command run between the undos and
    // the redos would drop the undone commands.
    void apply(ce::CCodeEditModel& m) const
    {
        m.doSetTabsSize(tabSize);
        m.doSetIndentSize(indentSize);
        m.doSetExpandTabs(expandTabs);
        m.doSetVirtualSpaces(virtualSpaces);
        m.doSetAutoIndentMode(autoIndent);
    }
};

// The first run, then the undos, then the redos: each under other settings.
const Settings firstRun{4, 4, false, true, ce::AutoIndentKeep};
const Settings undoing{6, 3, true, false, ce::AutoIndentNone};
const Settings redoing{3, 8, true, true, ce::AutoIndentNone};

struct EditCase
{
    const char* name;
    const wchar_t* text;
    unsigned line, column; // the cursor
    std::function<void(CCodeEditDefaultControler&)> edit;
    const wchar_t* edited;
};

TEST(EditCommands, RedoRepeatsTheFirstRunWhateverTheSettingsAreNow)
{
    using C = CCodeEditDefaultControler;
    const EditCase cases[] = {
        {"a column block deleted through a tab", L"\tabcdefgh\nabcdefghijkl", 1, 1,
         [](C& c) { c.onDeleteText(1, 3, 2, 9, ce::ColumnText, 0); }, L"\taefgh\nabcdeijkl"},
        {"a column selection deleted", L"(  (\n\tb\n\t", 3, 2,
         [](C& c) {
             c.onSelectText(1, 3, 3, 4, 1, 0);
             c.onDeleteText(ce::DeleteRight);
         },
         L"( \n\n"},
        {"a column block cut", L"\tab\ncd\tef\nghij", 1, 1,
         [](C& c) { c.onCutText(1, 2, 2, 5); }, nullptr},
        {"column text inserted beside tabs", L"\tabc\nab\tcd", 1, 1,
         [](C& c) { c.onInsertText(qs(L"xy\nzw\n"), 1, 3, ce::ColumnText); },
         L"\taxybc\nab\tczwd"},
        {"a column block moved", L"\tab\ncd\tef\nghij", 1, 1,
         [](C& c) { c.onMoveText(1, 2, 2, 4, ce::ColumnText, 3, 3); }, nullptr},
        {"case changed in a column block", L"\tab\ncdefgh", 1, 1,
         [](C& c) { c.onMakeOpositeCaseText(1, 2, 2, 7, ce::ColumnText); }, L"\tAB\ncdefGH"},
        {"a line end that copied the blanks", L"    ab", 1, 7,
         [](C& c) { c.onInsertText(qs(L"\n")); }, L"    ab\n    "},
        {"indented with a tab", L"ab\ncd", 1, 1, [](C& c) { c.onIndent(); }, L"\tab\ncd"},
        {"unindented", L"\t  ab", 1, 4, [](C& c) { c.onUnindent(); }, L"\tab"},
        {"typed in virtual space", L"ab", 1, 1,
         [](C& c) { c.onInsertText(qs(L"x"), 1, 6, 0); }, L"ab   x"},
        {"deleted from beyond a line end", L"ab\ncd", 1, 1,
         [](C& c) { c.onDeleteText(1, 5, 2, 2, 0, 0); }, L"ab  d"},
        {"a line end deleted with the column flag", L"ab\ncd", 1, 3,
         [](C& c) { c.onDeleteText(0, 0, 0, 0, ce::ColumnText, ce::DeleteRight); }, L"abcd"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        CCodeEditDefaultControler controler(&edit);
        ce::CCodeEditModel& m = *edit.getModel();
        setText(edit, c.text);
        firstRun.apply(m);
        m.doMoveTextCursor(c.line, c.column, 0);
        c.edit(controler);
        const std::wstring edited = textOf(edit);
        if (c.edited) {
            EXPECT_EQ(c.edited, edited);
        }
        EXPECT_NE(c.text, edited);

        undoing.apply(m);
        while (edit.UndoPossible())
            edit.Undo();
        EXPECT_EQ(c.text, textOf(edit));
        redoing.apply(m);
        while (edit.RedoPossible())
            edit.Redo();
        EXPECT_EQ(edited, textOf(edit));
    }
}

} // namespace
