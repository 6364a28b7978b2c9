// What a text-changing command changed, kept so that the command can revert
// it (undo) and repeat it exactly (redo): the cursor and selection before and
// after, and every insertion and deletion in the order they happened, each
// with its range, text, column flag and the fill characters the deletion
// added. Commands choose their ranges; they all change text through here.
// A change that fails part way is taken back here too, and an undo gives
// back the markers that went with deleted lines.
#pragma once

#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkersObserver.h"
#include "ce/model/EditCodes.h"
#include "ce/text/CPositionInText.h"
#include "ce/text/CTextRange.h"

#include <functional>
#include <memory>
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

    // Notes the cursor and the selection as a step added after the run
    // (a merged keystroke) leaves them.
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
    // A change that fails part way is taken back before the error goes on:
    // its steps reverted, the cursor and the selection as before, the
    // record empty again.
    template <class Change> void run(CCodeEditModel& model, Change&& change)
    {
        if (m_ran) {
            replay(model);
            return;
        }
        m_ran = true;
        held(model, [&] {
            noteBefore(model);
            try {
                MarkersKept kept(model, *this);
                change();
            } catch (...) {
                takeBack(model);
                throw;
            }
            noteAfter(model);
        });
    }

    // Undo: every step backwards, newest first, then the state before.
    void revert(CCodeEditModel& model);
    // Redo: every step again as it first ran, then the state after.
    void replay(CCodeEditModel& model);

    // For tests: called after every step a change keeps, so that a hook
    // that throws makes the change fail there. Null removes it.
    static void setStepHook(std::function<void()> hook);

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

    // While it lives, keeps a copy of every marker that the text changes
    // take with their lines, with the step that took it.
    class MarkersKept : public CMarkersObserver
    {
    public:
        MarkersKept(CCodeEditModel& model, CTextChangeRecord& record);
        ~MarkersKept() override;
        MarkersKept(const MarkersKept&) = delete;
        MarkersKept& operator=(const MarkersKept&) = delete;
        void notifyBeforeRemoveMarker(CMarker* marker) override;

    private:
        CCodeEditModel& m_model;
        CTextChangeRecord& m_record;
    };

    struct State
    {
        CPositionInText cursor;
        bool selected = false;
        CTextRange selection{1, 1, 1, 1};
        int selectionFlag = 0;

        bool operator==(const State& o) const
        {
            return cursor == o.cursor && selected == o.selected && selection == o.selection &&
                   selectionFlag == o.selectionFlag;
        }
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

    void noteBefore(CCodeEditModel& model);
    // Reverts the steps of a run that failed and forgets them.
    void takeBack(CCodeEditModel& model);
    void revertSteps(CCodeEditModel& model);
    // Puts back the markers that the step took.
    void giveBackMarkers(CCodeEditModel& model, std::size_t step);
    void keep(Step&& step);
    void keepDeletion(std::pair<std::pair<CTextRange, CTextRange>, std::wstring>&& result,
                      int columnFlag);
    static State stateOf(CCodeEditModel& model);
    static void restore(CCodeEditModel& model, const State& state);

    std::vector<Step> m_steps;
    // The markers that the last run or replay took with their lines, each
    // with the step that took it; an undo gives them back.
    std::vector<std::pair<std::size_t, std::unique_ptr<CMarker>>> m_removedMarkers;
    std::size_t m_stepAt = 0; // the step that a run or replay is taking
    State m_before;
    State m_after;
    bool m_ran = false;
    // A run noted its states before and after, and they differ or the
    // text changed.
    bool m_noted = false;
};

} // namespace ce
