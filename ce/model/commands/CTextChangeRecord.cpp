#include "ce/model/commands/CTextChangeRecord.h"

#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditModelInternals.h"
#include "ce/model/LineNumbers.h"

#include <algorithm>

namespace ce {

namespace {

CCodeEditModel::DeleteResult deleteRange(CCodeEditModel& model, const CTextRange& range,
                                         int columnFlag)
{
    return model.doDeleteText(range.start.line, range.start.column, range.end.line,
                              range.end.column, columnFlag, 0);
}

// The hook of setStepHook; empty outside tests.
std::function<void()>& stepHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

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

void CTextChangeRecord::holdNotifications(CCodeEditModel& model)
{
    CCodeEditModelInternals::holdNotifications(model);
}

void CTextChangeRecord::releaseNotifications(CCodeEditModel& model)
{
    CCodeEditModelInternals::releaseNotifications(model);
}

void CTextChangeRecord::clear()
{
    m_removedMarkers.clear();
    m_stepAt = 0;
    m_ran = false;
    m_noted = false;
    m_steps.clear();
    m_before = State();
    m_after = State();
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

void CTextChangeRecord::noteBefore(CCodeEditModel& model)
{
    m_before = stateOf(model);
}

namespace {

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

} // namespace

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

CTextRange CTextChangeRecord::insert(CCodeEditModel& model, const std::wstring& text, unsigned line,
                                     unsigned column, int columnFlag)
{
    const CTextRange range = model.doInsertText(text, line, column, columnFlag);
    if (text.empty())
        return range;
    Step step{true, CPositionInText(line, column), range, text, columnFlag, CTextRange(), {}};
    // A line end may have been given the blanks that start the line it
    // split: keep the text as it went in.
    if (text == L"\n" && !(columnFlag & ColumnText) && range.end.column > 1)
        step.text +=
            model.doGetText(range.end.line, 1, range.end.line, range.end.column, StreamText);
    keep(std::move(step));
    return range;
}

CTextRange CTextChangeRecord::insertTemplate(CCodeEditModel& model, const std::wstring& name,
                                             unsigned line, unsigned column)
{
    const CTextRange range = model.doInsertTemplate(line, column, name);
    if (range.isNone() || range.isEmpty())
        return range;
    // The range starts where any fill into virtual space began, so its text
    // put back at its start repeats the insertion exactly.
    std::wstring text = model.doGetText(range.start.line, range.start.column, range.end.line,
                                        range.end.column, StreamText);
    keep(Step{true, range.start, range, std::move(text), StreamText, CTextRange(), {}});
    return range;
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
        columnFlag &= ~ColumnText;
        CCodeEditModel::DeleteResult result =
            model.doDeleteText(l1, c1, l2, c2, columnFlag, deleteCode);
        const CTextRange range = result.first.second;
        keepDeletion(std::move(result), columnFlag);
        return range;
    }
    checkRangeStart(l1, l2, model.doGetLinesCount());

    if (!(columnFlag & ColumnText)) {
        CCodeEditModel::DeleteResult result = model.doDeleteText(l1, c1, l2, c2, columnFlag, 0);
        const CTextRange range = result.first.second;
        keepDeletion(std::move(result), columnFlag);
        return range;
    }

    // A column block: note every row's piece where it stands before it goes.
    const CTextRange block = model.getOrderedRange(l1, c1, l2, c2, columnFlag);
    Step step{false, block.start, block, std::wstring(), columnFlag, CTextRange(), {}};
    for (unsigned line = block.start.line; line <= block.end.line; ++line) {
        const unsigned from =
            model.doCharacter2character(block.start.line, block.start.column, line);
        const unsigned to = model.doCharacter2character(block.end.line, block.end.column, line);
        std::wstring piece = model.doGetText(line, from, line, to, StreamText);
        if (!piece.empty())
            step.pieces.emplace_back(CPositionInText(line, from), std::move(piece));
    }
    model.doDeleteText(block.start.line, block.start.column, block.end.line, block.end.column,
                       columnFlag, 0);
    if (!step.pieces.empty())
        keep(std::move(step));
    return block;
}

CTextRange CTextChangeRecord::indent(CCodeEditModel& model, unsigned levels, unsigned line,
                                     unsigned column, bool flag)
{
    if (line == 0) {
        const CPositionInText at = model.doGetTextCursorPosition();
        line = at.line, column = at.column;
    }
    const CTextRange range = model.doIndent(levels, line, column, flag);
    if (!range.isEmpty()) {
        // Kept as text, so a redo inserts the same blanks whatever the
        // settings are then.
        const std::wstring text = model.doGetText(range.start.line, range.start.column,
                                                  range.end.line, range.end.column, StreamText);
        keep(Step{true, range.start, range, text, StreamText, CTextRange(), {}});
    }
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
    // Where the removed blanks end: the start asked for, never past the line.
    unsigned end = column == 0 ? model.doFindFirstNotBlankColumn(line) : column;
    end = std::min(end, static_cast<unsigned>(model.doGetLine(line).size()) + 1);
    const std::wstring removed = model.doUnindent(levels, line, column, flag, minimum);
    const unsigned start = end - static_cast<unsigned>(removed.size());
    const CTextRange range(line, start, line, end);
    if (!removed.empty())
        keep(Step{false, range.start, range, removed, StreamText, CTextRange(), {}});
    model.doUpdate();
    return range;
}

void CTextChangeRecord::keepDeletion(CCodeEditModel::DeleteResult&& result, int columnFlag)
{
    const CTextRange& fill = result.first.first;
    if (!result.second.empty() || !fill.isEmpty())
        keep(Step{false,
                  result.first.second.start,
                  result.first.second,
                  std::move(result.second),
                  columnFlag,
                  fill,
                  {}});
}

void CTextChangeRecord::keep(Step&& step)
{
    m_steps.push_back(std::move(step));
    m_stepAt = m_steps.size();
    if (stepHook())
        stepHook()();
}

void CTextChangeRecord::setStepHook(std::function<void()> hook)
{
    stepHook() = std::move(hook);
}

void CTextChangeRecord::takeBack(CCodeEditModel& model)
{
    revertSteps(model);
    restore(model, m_before);
    clear();
}

// A deleted stream text is held once: by the record while the deletion is
// done, by the document while it is undone. Undo hands the record's text to
// the document and redo takes the text it deletes again (a deletion of a
// whole file would otherwise hold it twice, or three times while it goes
// back).
void CTextChangeRecord::revert(CCodeEditModel& model)
{
    held(model, [&] {
        if (m_steps.empty()) {
            // A run that changed no text may still have moved the cursor or
            // the selection.
            if (m_noted)
                restore(model, m_before);
            return;
        }
        revertSteps(model);
        restore(model, m_before);
    });
}

CTextChangeRecord::MarkersKept::MarkersKept(CCodeEditModel& model, CTextChangeRecord& record)
    : m_model(model), m_record(record)
{
    m_model.getMarkers().registerObserver(this);
}

CTextChangeRecord::MarkersKept::~MarkersKept()
{
    m_model.getMarkers().uregisterObserver(this);
}

void CTextChangeRecord::MarkersKept::notifyBeforeRemoveMarker(CMarker* marker)
{
    m_record.m_removedMarkers.emplace_back(m_record.m_stepAt, marker->clone());
}

void CTextChangeRecord::giveBackMarkers(CCodeEditModel& model, std::size_t step)
{
    for (auto& removed : m_removedMarkers)
        if (removed.first == step && removed.second)
            model.getMarkers().add(removed.second.release());
}

void CTextChangeRecord::revertSteps(CCodeEditModel& model)
{
    AutoIndentOff plain(model);
    // A marker that went with its line comes back once the step that took
    // the line is reverted: its line number is right from then on. (One
    // that went during a step that failed comes back first.)
    giveBackMarkers(model, m_steps.size());
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        if (step->inserted) {
            deleteRange(model, step->range, step->columnFlag);
            model.doUpdate();
        } else if (step->columnFlag & ColumnText) {
            for (const auto& piece : step->pieces)
                model.doInsertText(piece.second, piece.first.line, piece.first.column, StreamText);
        } else {
            // Refused before the text leaves the record.
            checkLine(step->range.start.line, model.doGetLinesCount());
            model.doInsertText(std::move(step->text), step->range.start.line,
                               step->range.start.column, step->columnFlag);
            step->text.clear();
            if (!step->fill.isEmpty())
                deleteRange(model, step->fill, StreamText);
        }
        giveBackMarkers(model, static_cast<std::size_t>(m_steps.rend() - step) - 1);
    }
    m_removedMarkers.clear();
}

void CTextChangeRecord::replay(CCodeEditModel& model)
{
    held(model, [&] {
        if (m_steps.empty()) {
            if (m_noted)
                restore(model, m_after);
            return;
        }
        AutoIndentOff plain(model);
        m_removedMarkers.clear();
        MarkersKept kept(model, *this);
        for (m_stepAt = 0; m_stepAt < m_steps.size(); ++m_stepAt) {
            Step& step = m_steps[m_stepAt];
            if (step.inserted) {
                model.doInsertText(step.text, step.at.line, step.at.column, step.columnFlag);
            } else if (step.columnFlag & ColumnText) {
                // Row by row, the characters that went: the block's display
                // columns would name others once the tab size has changed.
                for (const auto& piece : step.pieces)
                    deleteRange(
                        model,
                        CTextRange(piece.first.line, piece.first.column, piece.first.line,
                                   piece.first.column + static_cast<unsigned>(piece.second.size())),
                        StreamText);
            } else {
                CCodeEditModel::DeleteResult result =
                    deleteRange(model, step.range, step.columnFlag);
                step.text = std::move(result.second);
                step.fill = result.first.first;
            }
        }
        restore(model, m_after);
    });
}

} // namespace ce
