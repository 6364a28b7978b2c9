// What a text-changing command changed, kept so that the command can revert
// it (undo) and repeat it exactly (redo): the cursor and selection before and
// after, and every insertion and deletion in the order they happened, each
// with its range, text, column flag and the fill characters the deletion
// added. Commands choose their ranges; they all change text through here.
//
// The record listens to the model while it runs, replays or reverts: it
// learns each change, and each marker that goes with its line, before anyone
// else hears of it. So a run, an undo or a redo that fails at any point (an
// observer that throws, a line that is no longer there) is taken back
// wholly before its error goes on; an error of the take-back itself goes to
// the warning output and never replaces it.
#pragma once

#include "ce/markers/CMarker.h"
#include "ce/model/CCodeEditModelInternals.h"
#include "ce/model/EditCodes.h"
#include "ce/text/CPositionInText.h"
#include "ce/text/CTextRange.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ce {

class CCodeEditModel;

class CTextChangeRecord : private CTextChangeListener
{
public:
    CTextChangeRecord();
    ~CTextChangeRecord() override;
    CTextChangeRecord(const CTextChangeRecord&) = delete;
    CTextChangeRecord& operator=(const CTextChangeRecord&) = delete;

    // Forgets every step and both states.
    void clear();
    bool isEmpty() const { return m_steps.empty(); }

    // The changes below are learnt by the run (or append) going on, this
    // record's or one that encloses it; outside a run they are refused
    // (std::logic_error) before anything changes.

    // Inserts text (doInsertText); returns the inserted range.
    CTextRange insert(CCodeEditModel& model, const std::wstring& text, unsigned line,
                      unsigned column, int columnFlag);
    // Inserts the named template (doInsertTemplate); returns the range it
    // took, blanks filled before it included.
    CTextRange insertTemplate(CCodeEditModel& model, const std::wstring& name, unsigned line,
                              unsigned column);
    // Appends text as a new last line.
    CTextRange appendLine(CCodeEditModel& model, const std::wstring& text);
    // Deletes (doDeleteText); returns the range the model resolved, so that
    // a redo deletes the same text. With a range not given, an active
    // column selection deletes a block, row by row.
    CTextRange remove(CCodeEditModel& model, unsigned l1, unsigned c1, unsigned l2, unsigned c2,
                      int columnFlag, int deleteCode);
    // Indents (doIndent); returns the range of the blanks, and any fill, it
    // inserted. Line 0 takes the cursor position.
    CTextRange indent(CCodeEditModel& model, unsigned levels, unsigned line, unsigned column,
                      bool flag);
    // Unindents (doUnindent); returns the range of the blanks it removed,
    // empty when nothing went. Line 0 takes the cursor position, column 0
    // the line's first non-blank character.
    CTextRange unindent(CCodeEditModel& model, unsigned levels, unsigned line, unsigned column,
                        bool flag, unsigned minimum);

    // The first call notes the state before, runs `change` (which chooses
    // its ranges and changes the text through this record) and notes the
    // state after; every later call replays exactly that first run. A run
    // inside another one's change (a command built of commands) adds its
    // changes to the enclosing record.
    // A change that fails leaves the record empty, as if it never ran.
    template <class Change> void run(CCodeEditModel& model, Change&& change)
    {
        if (m_ran) {
            replay(model);
            return;
        }
        if (learner(model)) { // the run of an enclosing record
            change();
            return;
        }
        m_ran = true;
        m_before = stateOf(model);
        learn(model, std::function<void()>(change), true);
    }
    // Adds what `change` does to what the record holds (a keystroke merged
    // into the command); a failing one is taken back alone.
    template <class Change> void append(CCodeEditModel& model, Change&& change)
    {
        learn(model, std::function<void()>(change), false);
    }

    // Undo: every step backwards, newest first, then the state before.
    void revert(CCodeEditModel& model);
    // Redo: every step again as it first ran, then the state after.
    void replay(CCodeEditModel& model);

    // For tests: called after each change a run learns, and as an undo puts
    // a deleted text back (its line checked, the text not yet in), so that a
    // hook that throws makes the change fail there. Null removes it.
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
        std::wstring text;  // inserted: the text; deleted: while undone, empty
        int columnFlag;
        CTextRange fill; // deleted: fill characters added before the start
    };
    // A marker that went with its line, with the step whose change took it.
    struct TakenMarker
    {
        std::size_t step;
        std::unique_ptr<CMarker> marker;
        unsigned shownLineChanges; // of its kind, when it went
    };
    // What the changes the model reports are: new steps, steps applied
    // again, or steps reverted.
    enum class Mode { Learn, Apply, Unapply };

    // CTextChangeListener
    void textInserted(const CPositionInText& at, const CTextRange& range, const std::wstring& text,
                      int mode) override;
    void textDeleted(const CTextRange& fill, const CTextRange& range, std::wstring& text,
                     int mode) override;
    void markerTaken(const CMarker& marker, unsigned shownLineChanges) override;
    bool learning() const override { return m_mode == Mode::Learn; }
    // A change reported while applying or reverting step by step.
    void heard();

    void learn(CCodeEditModel& model, const std::function<void()>& change, bool first);
    // Runs `forward` with the notifications held and this record listening
    // in `mode`. If it fails, or the release of the notifications does,
    // `back` runs (listening the other way) and the first error goes on.
    void guarded(CCodeEditModel& model, Mode mode, const std::function<void()>& forward,
                 const std::function<void()>& back);

    // Undo (forward false) or redo: the steps and then the state; one that
    // fails part way goes back to where it started.
    void travel(CCodeEditModel& model, bool forward);
    // Applies the steps in order, or reverts them newest first, until
    // `target` are done, giving back the markers that went with each.
    // Quietly, it goes on past an error once its step is done, reports it,
    // and stops only at a step that cannot be done.
    void moveTo(CCodeEditModel& model, std::size_t target, bool quietly);
    void apply(CCodeEditModel& model, Step& step);
    void unapply(CCodeEditModel& model, Step& step);
    // The text an insertion put in still stands in its range.
    static bool insertionStands(CCodeEditModel& model, const Step& step);
    void giveBack(CCodeEditModel& model, std::vector<TakenMarker>& taken, std::size_t step);
    void forgetTaken(std::size_t fromStep);

    void noteAfter(CCodeEditModel& model);
    static const CTextChangeRecord* learner(CCodeEditModel& model);
    static std::size_t stepsLearnt(CCodeEditModel& model);
    // Runs `change`, one change of the model's text, and returns its result.
    template <class Change> static auto learnt(CCodeEditModel& model, Change&& change);
    static State stateOf(CCodeEditModel& model);
    static void restore(CCodeEditModel& model, const State& state);

    class Listening;

    std::vector<Step> m_steps;
    // Steps 0 .. m_done - 1 are in the text: a run or redo applies them in
    // order and an undo reverts them newest first.
    std::size_t m_done = 0;
    // Markers taken by applying steps, given back when they are reverted;
    // and taken by reverting them, given back if that undo is taken back.
    std::vector<TakenMarker> m_taken;
    std::vector<TakenMarker> m_takenByUndo;
    Mode m_mode = Mode::Learn;
    // The step being applied or reverted changed the text (true between
    // steps, so that a change that is no step is not taken for one).
    bool m_heard = true;
    State m_before;
    State m_after;
    bool m_ran = false;
    // A run noted its states before and after, and they differ or the
    // text changed.
    bool m_noted = false;
};

} // namespace ce
