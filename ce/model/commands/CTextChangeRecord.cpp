#include "ce/model/commands/CTextChangeRecord.h"

#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditModelInternals.h"
#include "ce/model/CFirstError.h"
#include "ce/model/LineNumbers.h"
#include "ce/text/TextConversions.h"
#include "qtu/EventGuard.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace ce {

namespace {

CCodeEditModel::DeleteResult deleteRange(CCodeEditModel& model, const CTextRange& range,
                                         int columnFlag)
{
    return model.doDeleteText(range.start.line, range.start.column, range.end.line,
                              range.end.column, columnFlag, 0);
}

// How an error of a take-back goes to the warning output (it never replaces
// the error that began the take-back).
const char* const notTakenBack = "CTextChangeRecord: a failed change was not wholly taken back";

// The hook of setStepHook; empty outside tests.
std::function<void()>& stepHook()
{
    static std::function<void()> hook;
    return hook;
}

// A stream selection that, after a change of text beside or under it, has an
// end beyond the last line or (without virtual space) beyond its line's end:
// it would cover text that is not there. A block may reach past line ends.
bool selectionOffText(CCodeEditModel& model)
{
    if (!model.doIsSelection())
        return false;
    const CTextRange s = model.doGetSelection();
    const unsigned count = model.doGetLinesCount();
    if (s.start.line > count || s.end.line > count)
        return true;
    if (model.doIsColumnMode() || model.doIsVirtualSpaces())
        return false;
    return s.start.column > model.doGetLine(s.start.line).size() + 1 ||
           s.end.column > model.doGetLine(s.end.line).size() + 1;
}

// A marker given back onto a text that has one of its kind again where only
// one may stand: the executed or the trace line that the host showed (or hid)
// since it went, a bookmark or a breakpoint on a line that has one again.
bool clashes(CCodeEditModel& model, const CMarker& marker, unsigned shownLineChanges)
{
    const CMarkerType type = marker.getType();
    const CMarkers& markers = model.getMarkers();
    if (type == MARKER_EXECUTED_LINE || type == MARKER_TRACE_LINE)
        return CCodeEditModelInternals::shownLineChanges(model, type) != shownLineChanges ||
               !markers.getMarkers(type).empty();
    if (type == MARKER_BOOKMARK || type == MARKER_BREAKPOINT)
        return markers.find(type, marker.getUnsigned(PROPERTY_LINE_NUMBER, 0)) != nullptr;
    return false;
}

// Whether a text in the document is the one an insertion recorded, as the
// document keeps it: a character beyond 16 bits there is '?'
// (keepCodeUnits).
bool sameText(const wchar_t* stored, const wchar_t* recorded, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (stored[i] != (beyondCodeUnits(recorded[i]) ? L'?' : recorded[i]))
            return false;
    return true;
}

} // namespace

// While it lives, the record hears the model's changes in the given mode;
// the listener and mode before come back after.
class CTextChangeRecord::Listening
{
public:
    Listening(CCodeEditModel& model, CTextChangeRecord& record, Mode mode)
        : m_model(model), m_record(record),
          m_listener(CCodeEditModelInternals::changeListener(model)), m_mode(record.m_mode)
    {
        record.m_mode = mode;
        CCodeEditModelInternals::setChangeListener(model, &record);
    }
    ~Listening()
    {
        CCodeEditModelInternals::setChangeListener(m_model, m_listener);
        m_record.m_mode = m_mode;
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    CCodeEditModel& m_model;
    CTextChangeRecord& m_record;
    CTextChangeListener* m_listener;
    Mode m_mode;
};

// Reverting and replaying put back exactly the recorded text: a recorded
// line end must not gain the blanks that auto-indent would add to it now.
CTextChangeRecord::AutoIndentOff::AutoIndentOff(CCodeEditModel& model)
    : m_model(model), m_mode(model.getAutoIndentMode())
{
    m_model.doSetAutoIndentMode(AutoIndentNone);
}

CTextChangeRecord::AutoIndentOff::~AutoIndentOff()
{
    m_model.doSetAutoIndentMode(m_mode);
}

CTextChangeRecord::CTextChangeRecord() = default;

CTextChangeRecord::~CTextChangeRecord() = default;

void CTextChangeRecord::clear()
{
    m_taken.clear();
    m_takenByUndo.clear();
    m_ran = false;
    m_noted = false;
    m_steps.clear();
    m_done = 0;
    m_before = State();
    m_after = State();
}

void CTextChangeRecord::setStepHook(std::function<void()> hook)
{
    stepHook() = std::move(hook);
}

CTextChangeRecord::State CTextChangeRecord::stateOf(CCodeEditModel& model)
{
    State state;
    state.cursor = model.doGetTextCursorPosition();
    state.selected = model.doIsSelection();
    if (state.selected) {
        state.selection = model.doGetSelection();
        state.selectionFlag = model.doIsColumnMode() ? ColumnText : StreamText;
    }
    return state;
}

void CTextChangeRecord::restore(CCodeEditModel& model, const State& state)
{
    if (state.selected) {
        const CTextRange& s = state.selection;
        model.doSelectText(s.start.line, s.start.column, s.end.line, s.end.column,
                           state.selectionFlag, 0);
    } else {
        model.doDeactivateSelection();
    }
    model.doMoveTextCursor(state.cursor.line, state.cursor.column, MoveToPosition);
}

void CTextChangeRecord::noteAfter(CCodeEditModel& model)
{
    // A change that left the selection off the text ends it; undo brings it
    // back with the text.
    if (selectionOffText(model))
        model.doDeactivateSelection();
    m_after = stateOf(model);
    // A run that changed nothing leaves nothing for undo to restore.
    m_noted = !m_steps.empty() || !(m_after == m_before);
}

// ---- what the model reports -----------------------------------------------

void CTextChangeRecord::textInserted(const CPositionInText& at, const CTextRange& range,
                                     const std::wstring& text, int mode)
{
    if (m_mode == Mode::Learn) {
        m_steps.push_back(Step{true, at, range, text, mode, CTextRange()});
        m_done = m_steps.size();
        return;
    }
    heard();
}

void CTextChangeRecord::textDeleted(const CTextRange& fill, const CTextRange& range,
                                    std::wstring& text, int mode)
{
    if (m_mode == Mode::Learn) {
        m_steps.push_back(Step{false, range.start, range, std::move(text), mode, fill});
        m_done = m_steps.size();
        return;
    }
    // A deleted text is held once: by the record while the deletion is
    // done, by the document while it is undone.
    if (m_mode == Mode::Apply && !m_heard && m_done < m_steps.size())
        m_steps[m_done].text = std::move(text);
    heard();
}

void CTextChangeRecord::heard()
{
    if (m_heard)
        return;
    m_heard = true;
    if (m_mode == Mode::Apply)
        ++m_done;
    else if (m_done > 0)
        --m_done;
}

void CTextChangeRecord::markerTaken(const CMarker& marker, unsigned shown)
{
    switch (m_mode) {
    case Mode::Learn:
        m_taken.push_back(
            TakenMarker{m_steps.empty() ? 0 : m_steps.size() - 1, marker.clone(), shown});
        break;
    case Mode::Apply:
        m_taken.push_back(TakenMarker{m_done > 0 ? m_done - 1 : 0, marker.clone(), shown});
        break;
    case Mode::Unapply:
        m_takenByUndo.push_back(TakenMarker{m_done, marker.clone(), shown});
        break;
    }
}

// ---- the changes a command makes ------------------------------------------

// The record that learns the changes now (this one, or one that encloses its
// run); only records listen to the model.
const CTextChangeRecord* CTextChangeRecord::learner(CCodeEditModel& model)
{
    const CTextChangeListener* listener = CCodeEditModelInternals::changeListener(model);
    return listener && listener->learning() ? static_cast<const CTextChangeRecord*>(listener)
                                            : nullptr;
}

// A change that no run learns could not be undone: it is refused before it
// is made.
std::size_t CTextChangeRecord::stepsLearnt(CCodeEditModel& model)
{
    const CTextChangeRecord* record = learner(model);
    if (!record)
        throw std::logic_error("text change outside a command's run");
    return record->m_steps.size();
}

// The step hook follows each change that adds a step.
template <class Change> auto CTextChangeRecord::learnt(CCodeEditModel& model, Change&& change)
{
    const std::size_t before = stepsLearnt(model);
    auto result = change();
    if (stepHook() && stepsLearnt(model) != before)
        stepHook()();
    return result;
}

CTextRange CTextChangeRecord::insert(CCodeEditModel& model, const std::wstring& text, unsigned line,
                                     unsigned column, int columnFlag)
{
    return learnt(model, [&] { return model.doInsertText(text, line, column, columnFlag); });
}

CTextRange CTextChangeRecord::insertTemplate(CCodeEditModel& model, const std::wstring& name,
                                             unsigned line, unsigned column)
{
    return learnt(model, [&] { return model.doInsertTemplate(line, column, name); });
}

CTextRange CTextChangeRecord::appendLine(CCodeEditModel& model, const std::wstring& text)
{
    const CPositionInText end(
        model.doGetLinesCount(),
        static_cast<unsigned>(model.doGetLine(model.doGetLinesCount()).size()) + 1);
    return insert(model, L"\n" + text, end.line, end.column, StreamText);
}

CTextRange CTextChangeRecord::remove(CCodeEditModel& model, unsigned l1, unsigned c1, unsigned l2,
                                     unsigned c2, int columnFlag, int deleteCode)
{
    stepsLearnt(model); // refused outside a run, before the selection ends
    const bool given = l1 != 0 && c1 != 0 && l2 != 0 && c2 != 0;
    if (!given && model.doIsSelection()) {
        // The selection, as the model would take it.
        const CTextRange s = model.doGetSelection();
        l1 = s.start.line, c1 = s.start.column, l2 = s.end.line, c2 = s.end.column;
        if (model.doIsColumnMode())
            columnFlag |= ColumnText;
        model.doDeactivateSelection();
    } else if (!given) {
        // The model chooses the range by the delete code: a character or a
        // line around the cursor, which is stream text whatever the flag.
        return learnt(model, [&] {
            return model.doDeleteText(l1, c1, l2, c2, columnFlag & ~ColumnText, deleteCode)
                .first.second;
        });
    }
    checkRangeStart(l1, l2, model.doGetLinesCount());

    if (!(columnFlag & ColumnText)) {
        return learnt(
            model, [&] { return model.doDeleteText(l1, c1, l2, c2, columnFlag, 0).first.second; });
    }

    // A column block goes row by row, each row's piece a step of its own
    // that goes back at its own character: a tab that straddles the block's
    // edge goes with its piece, and a redo takes the same characters again
    // once the tab size has changed. Every piece is found before any goes.
    const CTextRange block = model.getOrderedRange(l1, c1, l2, c2, columnFlag);
    std::vector<CTextRange> pieces;
    for (unsigned line = block.start.line; line <= block.end.line; ++line) {
        const unsigned from =
            model.doCharacter2character(block.start.line, block.start.column, line);
        const unsigned to = model.doCharacter2character(block.end.line, block.end.column, line);
        const unsigned length = static_cast<unsigned>(model.doGetLine(line).size());
        const unsigned end = std::min(to, length + 1);
        if (from < end)
            pieces.emplace_back(line, from, line, end);
    }
    for (const CTextRange& piece : pieces)
        learnt(model, [&] { return deleteRange(model, piece, StreamText); });
    return block;
}

CTextRange CTextChangeRecord::indent(CCodeEditModel& model, unsigned levels, unsigned line,
                                     unsigned column, bool flag)
{
    if (line == 0) {
        const CPositionInText at = model.doGetTextCursorPosition();
        line = at.line, column = at.column;
    }
    const CTextRange range =
        learnt(model, [&] { return model.doIndent(levels, line, column, flag); });
    model.doUpdate();
    return range;
}

CTextRange CTextChangeRecord::unindent(CCodeEditModel& model, unsigned levels, unsigned line,
                                       unsigned column, bool flag, unsigned minimum)
{
    if (line == 0) {
        const CPositionInText at = model.doGetTextCursorPosition();
        line = at.line, column = at.column;
    }
    const std::wstring removed =
        learnt(model, [&] { return model.doUnindent(levels, line, column, flag, minimum); });
    model.doUpdate();
    if (removed.empty())
        return CTextRange(line, std::max(column, 1u), line, std::max(column, 1u));
    // The model reported the blanks' range with the deletion, the last step
    // of the run that learnt it.
    return learner(model)->m_steps.back().range;
}

// ---- running, undoing and redoing -----------------------------------------

void CTextChangeRecord::learn(CCodeEditModel& model, const std::function<void()>& change,
                              bool first)
{
    const std::size_t from = m_steps.size();
    const State start = first ? m_before : stateOf(model);
    const State after = m_after;
    const bool noted = m_noted;
    guarded(
        model, Mode::Learn,
        [&] {
            change();
            noteAfter(model);
        },
        [&] {
            moveTo(model, from, true);
            qtu::guarded(notTakenBack, [&] { restore(model, start); });
            if (first) {
                clear();
                return;
            }
            m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
            forgetTaken(m_done);
            m_after = after;
            m_noted = noted;
        });
}

void CTextChangeRecord::guarded(CCodeEditModel& model, Mode mode,
                                const std::function<void()>& forward,
                                const std::function<void()>& back)
{
    const auto takeBack = [&] {
        qtu::guarded(notTakenBack, [&] {
            Listening listening(model, *this, mode == Mode::Unapply ? Mode::Apply : Mode::Unapply);
            back();
        });
        qtu::guarded(notTakenBack, [&] { CCodeEditModelInternals::releaseNotifications(model); });
    };

    CCodeEditModelInternals::holdNotifications(model);
    try {
        Listening listening(model, *this, mode);
        forward();
    } catch (...) {
        const std::exception_ptr failed = std::current_exception();
        takeBack();
        std::rethrow_exception(failed);
    }
    // The observers hear of the change now; one that fails then makes it
    // fail as a whole.
    try {
        CCodeEditModelInternals::releaseNotifications(model);
    } catch (...) {
        const std::exception_ptr failed = std::current_exception();
        CCodeEditModelInternals::holdNotifications(model);
        takeBack();
        std::rethrow_exception(failed);
    }
}

void CTextChangeRecord::revert(CCodeEditModel& model)
{
    travel(model, false);
}

void CTextChangeRecord::replay(CCodeEditModel& model)
{
    travel(model, true);
}

void CTextChangeRecord::travel(CCodeEditModel& model, bool forward)
{
    if (m_steps.empty() && !m_noted)
        return;
    const State start = stateOf(model);
    const std::size_t from = m_done;
    (forward ? m_taken : m_takenByUndo).clear();
    guarded(
        model, forward ? Mode::Apply : Mode::Unapply,
        [&] {
            moveTo(model, forward ? m_steps.size() : 0, false);
            restore(model, forward ? m_after : m_before);
        },
        [&] {
            moveTo(model, from, true);
            qtu::guarded(notTakenBack, [&] { restore(model, start); });
        });
    // The markers an undo took went with lines that its redo brings back
    // new (as the ones a run took come back with an undo).
    if (!forward)
        m_takenByUndo.clear();
}

void CTextChangeRecord::moveTo(CCodeEditModel& model, std::size_t target, bool quietly)
{
    AutoIndentOff plain(model);
    while (m_done != target) {
        const bool forward = m_done < target;
        const std::size_t step = forward ? m_done : m_done - 1;
        const std::size_t through = forward ? step + 1 : step; // m_done once the step is done
        CFirstError failed;
        m_heard = false;
        failed.run([&] {
            if (forward)
                apply(model, m_steps[step]);
            else
                unapply(model, m_steps[step]);
        });
        if (!m_heard && !failed)
            m_done = through; // it changed nothing: done all the same
        m_heard = true;
        // A marker that went with its line comes back once the step that
        // took the line is reverted (its line number is right from then
        // on), or applied again when an undo took it.
        if (m_done == through)
            failed.run([&] { giveBack(model, forward ? m_takenByUndo : m_taken, step); });
        if (failed) {
            if (!quietly)
                failed.rethrow();
            qtu::guarded(notTakenBack, [&] { failed.rethrow(); });
            if (m_done != through)
                return;
        }
    }
}

void CTextChangeRecord::apply(CCodeEditModel& model, Step& step)
{
    if (step.inserted)
        model.doInsertText(step.text, step.at.line, step.at.column, step.columnFlag);
    else
        deleteRange(model, step.range, step.columnFlag); // its text comes back to the step
}

void CTextChangeRecord::unapply(CCodeEditModel& model, Step& step)
{
    if (step.inserted) {
        // Text the history does not know (left by a take-back that stopped
        // part way) may stand there now: it must not go in its place.
        if (!insertionStands(model, step))
            throw std::runtime_error("Undo does not fit the text");
        deleteRange(model, step.range, step.columnFlag);
        model.doUpdate();
        return;
    }
    // Refused before anything changes.
    checkLine(step.range.start.line, model.doGetLinesCount());
    if (stepHook())
        stepHook()();
    // Once the text is back, the step ends whatever an observer did. Until
    // then the record keeps it: an insertion that fails before the text is
    // in leaves the step done, with its text.
    CFirstError failed;
    failed.run([&] {
        CCodeEditModelInternals::insertText(model, step.text, step.range.start.line,
                                            step.range.start.column, step.columnFlag);
    });
    if (!m_heard)
        failed.rethrow();
    std::wstring().swap(step.text); // the document holds it now
    if (!step.fill.isEmpty())
        deleteRange(model, step.fill, StreamText);
    failed.rethrow();
}

bool CTextChangeRecord::insertionStands(CCodeEditModel& model, const Step& step)
{
    const CTextRange& r = step.range;
    const CPositionInText& at = step.at;
    const unsigned count = model.doGetLinesCount();
    if (r.start.line > count || r.end.line > count)
        return false;
    // The blanks that filled the line up to where the text went.
    const unsigned filled = at.column > r.start.column ? at.column - r.start.column : 0;
    if (filled > 0 && model.doGetText(at.line, r.start.column, at.line, at.column, StreamText) !=
                          std::wstring(filled, L' '))
        return false;
    if (!(step.columnFlag & ColumnText) || step.text.find(L'\n') == std::wstring::npos) {
        const std::wstring text =
            model.doGetText(at.line, at.column, r.end.line, r.end.column, StreamText);
        return text.size() == step.text.size() &&
               sameText(text.data(), step.text.data(), text.size());
    }
    // A block: each row at the block's first column on its line, as the
    // insertion put it there.
    unsigned line = at.line;
    for (std::size_t from = 0; from <= step.text.size(); ++line) {
        const std::size_t end = std::min(step.text.find(L'\n', from), step.text.size());
        const std::size_t length = end - from;
        if (length > 0) {
            if (line > count)
                return false;
            const std::wstring text = model.doGetLine(line);
            const std::size_t column = model.doCharacter2character(at.line, at.column, line) - 1;
            if (column > text.size() || text.size() - column < length ||
                !sameText(text.data() + column, step.text.data() + from, length))
                return false;
        }
        from = end + 1;
    }
    return true;
}

void CTextChangeRecord::giveBack(CCodeEditModel& model, std::vector<TakenMarker>& taken,
                                 std::size_t step)
{
    // Every marker goes back, even when an observer throws for one.
    CFirstError failed;
    for (TakenMarker& entry : taken) {
        if (entry.step != step || !entry.marker)
            continue;
        std::unique_ptr<CMarker> marker = std::move(entry.marker);
        if (!clashes(model, *marker, entry.shownLineChanges))
            failed.run([&] { model.getMarkers().add(marker.release()); });
    }
    taken.erase(std::remove_if(taken.begin(), taken.end(),
                               [](const TakenMarker& entry) { return !entry.marker; }),
                taken.end());
    failed.rethrow();
}

void CTextChangeRecord::forgetTaken(std::size_t fromStep)
{
    m_taken.erase(
        std::remove_if(m_taken.begin(), m_taken.end(),
                       [fromStep](const TakenMarker& entry) { return entry.step >= fromStep; }),
        m_taken.end());
}

} // namespace ce
