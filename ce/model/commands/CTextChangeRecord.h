// What a text-changing command changed, kept so that the command can revert
// it (undo) and repeat it exactly (redo): the cursor and selection before and
// after, and every insertion and deletion in the order they happened, each
// with its range, text, column flag and the fill characters the deletion
// added. Commands choose their ranges; they all change text through here.
#pragma once

#include "ce/model/EditCodes.h"
#include "ce/text/CPositionInText.h"
#include "ce/text/CTextRange.h"

#include <string>
#include <utility>
#include <vector>

namespace ce {

class CCodeEditModel;

class CTextChangeRecord
{
public:
    // Forgets every step and both states.
    void clear();
    bool isEmpty() const { return m_steps.empty(); }

    // Notes the cursor and the selection as they stand before the change.
    void noteBefore(CCodeEditModel& model);
    // Notes the cursor and the selection as the change leaves them.
    void noteAfter(CCodeEditModel& model);

    // Inserts text (doInsertText) and records it; returns the inserted range.
    CTextRange insert(CCodeEditModel& model, const std::wstring& text, unsigned line,
                      unsigned column, int columnFlag);
    // Inserts the named template (doInsertTemplate) and records the text it
    // put there, blanks filled before it included; returns that range.
    CTextRange insertTemplate(CCodeEditModel& model, const std::wstring& name, unsigned line,
                              unsigned column);
    // Appends text as a new last line (doApptoLine) and records it.
    CTextRange appendLine(CCodeEditModel& model, const std::wstring& text);
    // Deletes (doDeleteText) and records the range the model resolved, so
    // that a redo deletes the same text; returns that range. With a range
    // not given, an active column selection deletes a block.
    CTextRange remove(CCodeEditModel& model, unsigned l1, unsigned c1, unsigned l2, unsigned c2,
                      int columnFlag, int deleteCode);
    // Indents (doIndent) and records the blanks, and any fill, it inserted;
    // returns their range. Line 0 takes the cursor position.
    CTextRange indent(CCodeEditModel& model, unsigned levels, unsigned line, unsigned column,
                      bool flag);
    // Unindents (doUnindent) and records the blanks it removed; returns
    // their range, empty when nothing went. Line 0 takes the cursor
    // position, column 0 the line's first non-blank character.
    CTextRange unindent(CCodeEditModel& model, unsigned levels, unsigned line, unsigned column,
                        bool flag, unsigned minimum);

    // The first call notes the state before, runs `change` (which chooses
    // its ranges and changes the text through this record) and notes the
    // state after; every later call replays exactly that first run.
    template <class Change> void run(CCodeEditModel& model, Change&& change)
    {
        if (m_ran) {
            replay(model);
            return;
        }
        m_ran = true;
        held(model, [&] {
            noteBefore(model);
            change();
            noteAfter(model);
        });
    }

    // Undo: every step backwards, newest first, then the state before.
    void revert(CCodeEditModel& model);
    // Redo: every step again as it first ran, then the state after.
    void replay(CCodeEditModel& model);

    // While it lives, text goes in exactly as given: a line end gains no
    // blanks from auto-indent.
    class AutoIndentOff
    {
    public:
        explicit AutoIndentOff(CCodeEditModel& model);
        ~AutoIndentOff();
        AutoIndentOff(const AutoIndentOff&) = delete;
        AutoIndentOff& operator=(const AutoIndentOff&) = delete;

    private:
        CCodeEditModel& m_model;
        AutoIndentMode m_mode;
    };

private:
    // Runs `f` with the model's notifications held: the view hears of the
    // whole change once.
    template <class F> static void held(CCodeEditModel& model, F&& f)
    {
        holdNotifications(model);
        try {
            f();
        } catch (...) {
            releaseNotifications(model);
            throw;
        }
        releaseNotifications(model);
    }
    static void holdNotifications(CCodeEditModel& model);
    static void releaseNotifications(CCodeEditModel& model);

    struct State
    {
        CPositionInText cursor;
        bool selected = false;
        CTextRange selection{1, 1, 1, 1};
        int selectionFlag = 0;
    };
    struct Step
    {
        bool inserted;      // else deleted
        CPositionInText at; // inserted: the position asked for
        CTextRange range;   // where the text (with any fill) stands, or stood
        std::wstring text;  // the text inserted or deleted
        int columnFlag;
        CTextRange fill; // deleted: fill characters added before the start
        // A deleted column block, row by row: where each row's piece stood.
        // A tab that straddles the block's edge goes with its piece, so a
        // piece goes back at its own character, not at the block's column.
        std::vector<std::pair<CPositionInText, std::wstring>> pieces;
    };

    void keepDeletion(std::pair<std::pair<CTextRange, CTextRange>, std::wstring>&& result,
                      int columnFlag);
    static State stateOf(CCodeEditModel& model);
    static void restore(CCodeEditModel& model, const State& state);

    std::vector<Step> m_steps;
    State m_before;
    State m_after;
    bool m_ran = false;
    bool m_noted = false; // a run noted its states before and after
};

} // namespace ce
