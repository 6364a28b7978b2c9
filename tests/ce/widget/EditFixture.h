// Helpers for tests of editing commands through the editor widget: put text
// in without the history, read it back, and compare text, cursor and
// selection before and after.
#pragma once

#include "bsc/CCommand.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/ICodeEditObserver.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace edittest {

// Puts text into a fresh editor without going through the history.
inline void setText(ce::CCodeEdit& edit, const std::wstring& text)
{
    ce::CCodeEditModel& model = *edit.getModel();
    const ce::AutoIndentMode mode = model.getAutoIndentMode();
    model.doSetAutoIndentMode(ce::AutoIndentNone);
    model.doInsertText(text, 1, 1, 0);
    model.doSetAutoIndentMode(mode);
    model.doMoveTextCursor(1, 1, 0);
}

inline std::wstring textOf(ce::CCodeEdit& edit)
{
    return edit.getModel()->doGetAllText();
}

inline QString qs(const std::wstring& text)
{
    return ce::wstring2QString(text);
}

// What a test compares before and after: text, cursor and selection.
struct Snapshot
{
    std::wstring text;
    ce::CPositionInText cursor;
    bool selected;
    ce::CTextRange selection;
    bool column;

    static Snapshot of(ce::CCodeEdit& edit)
    {
        ce::CCodeEditModel& m = *edit.getModel();
        return Snapshot{m.doGetAllText(), m.doGetTextCursorPosition(), m.doIsSelection(),
                        m.doGetSelection(), m.doIsSelection() && m.doIsColumnMode()};
    }
    bool operator==(const Snapshot& o) const
    {
        return text == o.text && cursor == o.cursor && selected == o.selected &&
               selection == o.selection && column == o.column;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Snapshot& s)
{
    return out << "text \"" << ce::wstring2string(s.text) << "\" cursor " << s.cursor.line << ","
               << s.cursor.column << (s.selected ? " selected " : " ") << s.selection.start.line
               << "," << s.selection.start.column << "-" << s.selection.end.line << ","
               << s.selection.end.column << (s.column ? " column" : "");
}

struct Selection
{
    unsigned l1, c1, l2, c2;
    int mode; // 1: column
};

// Places the cursor, then selects when the selection's first line is not 0.
inline void prepare(ce::CCodeEdit& edit, const std::wstring& text, ce::CPositionInText cursor,
                    Selection selection = {})
{
    setText(edit, text);
    ce::CCodeEditModel& m = *edit.getModel();
    m.doMoveTextCursor(cursor.line, cursor.column, 0);
    if (selection.l1 != 0)
        m.doSelectText(selection.l1, selection.c1, selection.l2, selection.c2, selection.mode, 0);
}

// Counts the commands an editor announces.
struct CountingObserver : ce::ICodeEditObserver
{
    int before = 0;
    int after = 0;
    void notifyBeforeCommandExecute(ce::CCodeEdit*, bsc::CCommand*) override { ++before; }
    void notifyAfterCommandExecute(ce::CCodeEdit*, bsc::CCommand*) override { ++after; }
};

// One seeded run of random edits: an editor with the default controler
// holding the original text, and picks from one generator.
struct RandomRun
{
    RandomRun(unsigned seed, const std::wstring& text)
        : random(seed), controler(&edit), m(*edit.getModel()), original(text)
    {
        setText(edit, text);
    }

    unsigned pick(unsigned from, unsigned to)
    {
        return std::uniform_int_distribution<unsigned>(from, to)(random);
    }

    // A place on one of the lines, up to three columns past its end.
    void randomPosition(unsigned& line, unsigned& column)
    {
        line = pick(1, m.doGetLinesCount());
        column = pick(1, static_cast<unsigned>(m.doGetLine(line).size()) + 3);
    }

    // Undoing everything gives back the original text, redoing everything
    // the text as it is now.
    void expectUndoAllRedoAll()
    {
        const std::wstring edited = textOf(edit);
        while (edit.UndoPossible())
            edit.Undo();
        EXPECT_EQ(original, textOf(edit));
        while (edit.RedoPossible())
            edit.Redo();
        EXPECT_EQ(edited, textOf(edit));
    }

    std::mt19937 random;
    ce::CCodeEdit edit{nullptr};
    ce::CCodeEditDefaultControler controler;
    ce::CCodeEditModel& m;
    const std::wstring original;
};

} // namespace edittest
