// Helpers for tests of editing commands through the editor widget: put text
// in without the history, read it back, and compare text, cursor and
// selection before and after.
#pragma once

#include "ce/model/CCodeEditModel.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"

#include <QString>

#include <ostream>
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

} // namespace edittest
