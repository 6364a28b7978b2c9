/*
 * Turns key events into requests to the controler. handle folds Shift+Tab into Backtab, then
 * splits on Control: each branch maps a key to one controler call or to one of the two callbacks.
 * move turns a movement code into either a cursor move or, with Shift, a selection. The model is
 * only read, for the cursor, the selection, the markers and the settings that decide what to ask
 * for. Every change is requested through m_controler, which setControler can replace between
 * events.
 */
#include "ce/widget/CCodeEditKeys.h"

#include "ce/markers/CMarkerType.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/EditCodes.h"
#include "ce/model/ICodeEditControler.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CGoToDialog.h"
#include "ce/widget/CMarkersViewer.h"

#include <QKeyEvent>

#include <utility>

namespace ce {

CCodeEditKeys::CCodeEditKeys(CCodeEditModel* model, ICodeEditControler* controler,
                             QWidget* dialogParent, std::function<void()> offerCodeAssist,
                             std::function<void()> showFindDialog)
    : m_model(model), m_controler(controler), m_dialogParent(dialogParent),
      m_offerCodeAssist(std::move(offerCodeAssist)), m_showFindDialog(std::move(showFindDialog))
{
}

void CCodeEditKeys::handle(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    int key = event->key();
    // Shift+Tab may arrive as Key_Tab with Shift set; renaming it Backtab sends it to the unindent
    // case instead of the indent one.
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    // Any combination that includes Control goes to the control table, even with Shift or Alt, so
    // handlePlainKey never sees Control.
    if (modifiers & Qt::ControlModifier)
        handleControlKey(key, modifiers);
    else
        handlePlainKey(key, modifiers, event->text());
}

void CCodeEditKeys::move(int code, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier) {
        // The mode is 4 when a selection already exists and 2 when none does. Alt adds
        // SelectColumn, so Shift+Alt+Right over a selection passes 4 | SelectColumn together with
        // MoveRight.
        int mode = m_model->doIsSelection() ? 4 : 2;
        if (modifiers & Qt::AltModifier)
            mode |= SelectColumn;
        m_controler->onSelectText(0, 0, 0, 0, mode, code);
    } else {
        m_controler->onMoveTextCursor(code, false, false);
    }
}

void CCodeEditKeys::handleControlKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    switch (key) {
    case Qt::Key_Home:
        move(MoveFirstLine, modifiers);
        break;
    case Qt::Key_End:
        move(MoveLastLine, modifiers);
        break;
    case Qt::Key_Left:
        move(MoveWordLeft, modifiers);
        break;
    case Qt::Key_Right:
        move(MoveWordRight, modifiers);
        break;
    case Qt::Key_B:
        move(MoveMatchingBracket, modifiers);
        break;
    case Qt::Key_Space:
        m_offerCodeAssist();
        break;
    case Qt::Key_A:
        m_controler->onSelectAll();
        break;
    case Qt::Key_C:
        // Ctrl+C and Ctrl+X reach the controler only while a selection exists; otherwise the key
        // is swallowed.
        if (m_model->doIsSelection())
            m_controler->onCopyText(0, 0, 0, 0);
        break;
    case Qt::Key_X:
        if (m_model->doIsSelection())
            m_controler->onCutText(0, 0, 0, 0);
        break;
    case Qt::Key_V:
        m_controler->onPasteText();
        break;
    case Qt::Key_Z:
        if (shift)
            m_controler->onRedo();
        else
            m_controler->onUndo();
        break;
    case Qt::Key_U:
        // Ctrl+U uppercases, and Ctrl+Shift+U lowercases just as Ctrl+L does.
        if (shift)
            m_controler->onMakeLowercaseText();
        else
            m_controler->onMakeUppercaseText();
        break;
    case Qt::Key_L:
        m_controler->onMakeLowercaseText();
        break;
    case Qt::Key_I:
        m_controler->onMakeOpositeCaseText();
        break;
    // Ctrl+F opens the find dialog through the callback, while Ctrl+H asks the controler. A host
    // controler can therefore take over replace, but not find.
    case Qt::Key_F:
        m_showFindDialog();
        break;
    case Qt::Key_H:
        m_controler->onInvokeReplaceDialog();
        break;
    case Qt::Key_G: {
        // Cancel leaves the cursor where it is.
        unsigned int line = 0;
        if (CGoToDialog::askLine(*m_model, m_dialogParent, line))
            m_controler->onGoToLine(line);
        break;
    }
    case Qt::Key_P:
        m_controler->onPrint();
        break;
    // Each of these toggles reads the current setting from the model and asks for its opposite, so
    // pressing the key twice restores the setting.
    case Qt::Key_M:
        m_controler->onSetShowInvisible(!m_model->isShowInvisible());
        break;
    case Qt::Key_T:
        m_controler->onSetExpandTabs(!m_model->getDocument().isExpandTabs());
        break;
    case Qt::Key_W:
        // Switches from the model's current setting, so the key works both ways.
        m_controler->onSetVirtualSpaces(!m_model->doIsVirtualSpaces());
        break;
    case Qt::Key_F9:
        // Only Ctrl+Shift+F9 acts, clearing every breakpoint. Ctrl+F9 alone is ignored, and plain
        // F9 toggles a single breakpoint in handlePlainKey.
        if (shift)
            m_controler->onClearAllBreakpoints();
        break;
    // Control combinations not listed here are dropped, so Ctrl with a letter never inserts text.
    default:
        break;
    }
}

void CCodeEditKeys::handlePlainKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    switch (key) {
    // Escape is taken here so that it never reaches the default case, which inserts the event's
    // text.
    case Qt::Key_Escape:
        break;
    case Qt::Key_Tab:
        m_controler->onIndent();
        break;
    case Qt::Key_Backtab:
        m_controler->onUnindent();
        break;
    case Qt::Key_Backspace:
        m_controler->onBackspace();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Return and Enter both insert a newline as stream text at the model's cursor, read at the
        // moment of the key.
        const CPositionInText p = m_model->doGetTextCursorPosition();
        m_controler->onInsertText(QStringLiteral("\n"), p.line, p.column, StreamText);
        break;
    }
    case Qt::Key_Insert:
        m_controler->onSetMode(m_model->doGetMode() == CTextCursor::Insert ? CTextCursor::Overwrite
                                                                           : CTextCursor::Insert);
        break;
    case Qt::Key_Delete:
        m_controler->onDeleteText(shift ? DeleteLine : DeleteRight);
        break;
    case Qt::Key_Home:
        move(MoveLineStart, modifiers);
        break;
    case Qt::Key_End:
        move(MoveLineEnd, modifiers);
        break;
    case Qt::Key_Left:
        move(MoveLeft, modifiers);
        break;
    case Qt::Key_Right:
        move(MoveRight, modifiers);
        break;
    case Qt::Key_Up:
        move(MoveUp, modifiers);
        break;
    case Qt::Key_Down:
        move(MoveDown, modifiers);
        break;
    case Qt::Key_PageUp:
        move(MovePageUp, modifiers);
        break;
    case Qt::Key_PageDown:
        move(MovePageDown, modifiers);
        break;
    case Qt::Key_Pause:
        // Pause toggles the executed-line marker. With no MARKER_EXECUTED_LINE marker it shows one
        // on the cursor line; otherwise it hides the existing one, wherever that is.
        if (m_model->getMarkers().getMarkers(MARKER_EXECUTED_LINE).empty())
            m_controler->onShowExecutedLine(m_model->getCursor().getLine());
        else
            m_controler->onHideExecutedLine();
        break;
    case Qt::Key_F9:
        // CMarkersViewer::toggleBreakpoint receives the controler, so the change on the cursor
        // line is still requested from the controler.
        CMarkersViewer::toggleBreakpoint(*m_controler, *m_model, m_model->getCursor().getLine());
        break;
    case Qt::Key_F3:
        // F3 repeats the last search, using the text and flags the model remembers.
        m_controler->onFindText(m_model->doGetLastSearchedText(), 0, 0,
                                m_model->doGetLastSearchedFlags());
        break;
    default:
        // Keys that carry no text, such as bare modifiers, do nothing. Any other key carrying text
        // is typed.
        if (!text.isEmpty())
            insertTyped(text);
        break;
    }
}

void CCodeEditKeys::insertTyped(const QString& text)
{
    // Typed text takes the document's character set: what it cannot hold
    // arrives as the document would store it.
    const QString typed = wstring2QString(QString2wstring(text));
    // The position is read from the model's cursor at insertion time, so input-method commits and
    // key presses land in the same place.
    const CPositionInText p = m_model->doGetTextCursorPosition();
    m_controler->onInsertText(typed, p.line, p.column, StreamText);
    // While the model's auto-complete setting is on, code assist is offered after every typed
    // insertion.
    if (m_model->isAutoComplete())
        m_offerCodeAssist();
}

} // namespace ce
