// A model, a controler that records what the view asks of it, and a view in
// a window of fixed size, offscreen, with the caret blink off. The model
// draws with the suite's own font, so that pixels do not depend on the
// machine's fonts.
#pragma once

#include "TestSupport.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditNullControler.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextSelection.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/widget/CTextViewer.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace viewtest {

// Records each call as text. With `drive` set, cursor moves, selections and
// insertions also reach the model directly, so that what the view reads
// back (selection active, cursor position) follows the user's actions.
class RecordingControler : public ce::CCodeEditNullControler
{
public:
    // The model is not owned; ViewFixture::TearDown resets the controler before the model, so the
    // pointer stays valid for every recorded call.
    explicit RecordingControler(ce::CCodeEditModel* model) : m_model(model) {}

    // Each entry is the call's name and then its arguments, each after one space; bools stream as
    // 1 and 0, so onMoveTextCursor(3, 5, true, false) records "moveTo 3 5 1 0".
    std::vector<std::string> calls;
    // Off by default, so a test sees only the recorded calls, and the model changes only where the
    // test sets this.
    bool drive = false;

    // Gives an empty string when nothing was recorded, so a test can compare without checking the
    // size first.
    std::string last() const { return calls.empty() ? std::string() : calls.back(); }

    // Streams the arguments with a fold expression; a call without arguments records its name
    // alone.
    template <class... A> void record(const char* name, A... args)
    {
        std::ostringstream s;
        s << name;
        ((s << ' ' << args), ...);
        calls.push_back(s.str());
    }

    void onSetVirtualSpaces(bool on) override { record("virtualSpaces", on); }
    void onSetShowInvisible(bool on) override { record("showInvisible", on); }
    void onSetExpandTabs(bool on) override { record("expandTabs", on); }
    // When driving, the movement code goes to the model with line and column 0, and the two flags
    // are neither recorded nor passed on.
    void onMoveTextCursor(int movement, bool, bool) override
    {
        record("move", movement);
        if (drive) {
            m_model->doMoveTextCursor(0, 0, movement);
            clearSelectionUnlessDragging();
        }
    }
    // When driving, the model gets movement 0, so the given line and column decide where the
    // cursor goes.
    void onMoveTextCursor(unsigned line, unsigned column, bool shift, bool alt) override
    {
        record("moveTo", line, column, shift, alt);
        if (drive) {
            m_model->doMoveTextCursor(line, column, 0);
            clearSelectionUnlessDragging();
        }
    }
    void onInsertText(const QString& text, unsigned line, unsigned column, int mode) override
    {
        // The brackets make leading or trailing spaces and an empty insertion visible in the
        // record.
        record("insert", "[" + text.toStdString() + "]", line, column, mode);
        if (drive)
            m_model->doInsertText(ce::QString2wstring(text), line, column, mode);
    }
    void onFindText(const std::wstring& text, unsigned line, unsigned column, int flags) override
    {
        record("find", ce::wstring2string(text), line, column, flags);
    }
    void onDeleteText(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int column,
                      int code) override
    {
        // Deletions are only recorded and never reach the model, even when driving.
        record("deleteRange", l1, c1, l2, c2, column, code);
    }
    void onDeleteText(int code) override { record("delete", code); }
    void onBackspace() override { record("backspace"); }
    void onSelectText(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode,
                      int movement) override
    {
        // When driving, the model gets the same range, so the view reads back an active selection.
        record("select", l1, c1, l2, c2, mode, movement);
        if (drive)
            m_model->doSelectText(l1, c1, l2, c2, mode, movement);
    }
    void onSelectAll() override { record("selectAll"); }
    void onCopyText(unsigned, unsigned, unsigned, unsigned) override { record("copy"); }
    void onCutText(unsigned, unsigned, unsigned, unsigned) override { record("cut"); }
    void onPasteText() override { record("paste"); }
    void onSetMode(ce::CTextCursor::Mode mode) override { record("mode", int(mode)); }
    void onIndent() override { record("indent"); }
    void onUnindent() override { record("unindent"); }
    void onUndo() override { record("undo"); }
    void onRedo() override { record("redo"); }
    void onPrint() override { record("print"); }
    void onClearAllBreakpoints() override { record("clearBreakpoints"); }
    void onInsertBreakpoint(unsigned line, const std::string& toolTip,
                            ce::CBreakpointType state) override
    {
        // The tooltip is bracketed like inserted text, and the breakpoint's state is recorded by
        // its name.
        record("insertBreakpoint", line, "[" + toolTip + "]", state.getName());
        if (drive)
            m_model->doInsertBreakpoint(line, toolTip, state);
    }
    void onDeleteBreakpoint(unsigned line) override
    {
        record("deleteBreakpoint", line);
        if (drive)
            m_model->doRemoveBreakpoint(line);
    }
    void onShowExecutedLine(unsigned line) override
    {
        record("showExecutedLine", line);
        if (drive)
            m_model->doShowExecutedLine(line);
    }
    void onHideExecutedLine() override
    {
        record("hideExecutedLine");
        if (drive)
            m_model->doHideExecutedLine();
    }
    void onInvokeReplaceDialog() override { record("replaceDialog"); }
    void onMakeUppercaseText() override { record("upper"); }
    void onMakeLowercaseText() override { record("lower"); }
    void onMakeOpositeCaseText() override { record("opposite"); }
    void onMoveText(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int column, unsigned line,
                    unsigned to) override
    {
        record("moveText", l1, c1, l2, c2, column, line, to);
    }

private:
    // Called after each driven move: outside drag and drop the model's selection is deactivated,
    // so a move leaves no active selection unless a select follows; during a drag the selection
    // stays.
    void clearSelectionUnlessDragging()
    {
        if (!m_model->doIsDragAndDrop())
            m_model->doDeactivateSelection();
    }

    ce::CCodeEditModel* m_model;
};

// count lines of "line", without a line end after the last.
inline std::wstring linesOf(int count)
{
    // For count 1 or below the loop does not run and the text is "line"; count 3 gives
    // "line\nline\nline".
    std::wstring text;
    for (int i = 1; i < count; ++i)
        text += L"line\n";
    return text + L"line";
}

// Collects the regions a widget paints.
struct PaintSpy : QObject
{
    QRegion painted;
    // Returns false so each event still reaches the widget; the spy only adds paint regions to its
    // union.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The region the widget paints for a change, once the events it posts are
// handled.
template <class Change> QRegion paintedBy(QWidget* widget, Change&& change)
{
    // The filter is removed before the spy leaves scope, so the widget never keeps a filter that
    // points at a destroyed object.
    PaintSpy spy;
    widget->installEventFilter(&spy);
    change();
    // Delivers the paint events the change posted; without this the collected region would stay
    // empty.
    QApplication::processEvents();
    widget->removeEventFilter(&spy);
    return spy.painted;
}

class ViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A flash time of 0 turns caret blinking off, so no blink timer adds repaints to the
        // regions paintedBy collects.
        QApplication::setCursorFlashTime(0);
        model.reset(new ce::CCodeEditModel);
        // The suite's font is set on the main style before the view exists.
        model->getMainStyle().setFont(testsupport::suiteFont());
        controler.reset(new RecordingControler(model.get()));
        window.reset(new QWidget);
        // The layout belongs to the window and has no margins, so the view fills the whole 400 x
        // 300 window.
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The view has the window as its parent and is deleted with it; the fixture keeps only a
        // raw pointer.
        view = new ce::CCodeEditView(window.get(), controler.get(), model.get());
        layout->addWidget(view);
        window->resize(400, 300);
        window->show();
        // Handles the show and resize events, so the view has its final size before the test body
        // runs.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window and its view go first, then the controler and the model, since the view holds
        // pointers to both.
        window.reset();
        controler.reset();
        model.reset();
    }

    void setText(const std::wstring& text)
    {
        model->doInsertText(text, 1, 1, 0);
        QApplication::processEvents();
    }

    ce::CTextViewer* viewer() const { return view->getTextViewer(); }
    ce::CCoordinateConverter* converter() const { return view->getConverter(); }
    // The width is truncated to int, and cellCentre adds half of it.
    int cw() const { return static_cast<int>(converter()->getCharWidth()); }
    int lh() const { return static_cast<int>(converter()->getLineHeight()); }
    // The middle of a character's cell, in viewer coordinates.
    QPoint cellCentre(unsigned line, unsigned character) const
    {
        // With a character width of 8 and a line height of 16, a cell whose corner lies at (40,
        // 32) gives (44, 40).
        return QPoint(converter()->xFromPosition(line, character) + cw() / 2,
                      converter()->yFromPosition(line, character) + lh() / 2);
    }

    std::unique_ptr<ce::CCodeEditModel> model;
    std::unique_ptr<RecordingControler> controler;
    std::unique_ptr<QWidget> window;
    ce::CCodeEditView* view = nullptr;
};

} // namespace viewtest
