// A user let loose on the editor widget: random keys, mouse presses, drags,
// double clicks, wheel turns and resizes on a loaded VHDL, Tcl or XML file,
// with virtual space and read-only mode switched on and off. After every step the text,
// rows, cursor and selection must agree and no handler may have reported an
// exception; at the end undoing everything gives the loaded file back.
// CE_RANDOM_USE_SEEDS sets how many seeds run (more by hand than in the
// suite), CE_RANDOM_USE_FIRST the first one, CE_RANDOM_USE_STEPS the steps
// of each; CE_RANDOM_USE_TRACE adds the state after each step to a
// failure's list of steps.
#include "TestSupport.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/EditCodes.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextSelection.h"
#include "ce/widget/CCodeAssistDialog.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/widget/CLinesViewer.h"
#include "ce/widget/CMarkersViewer.h"
#include "ce/widget/CTextViewer.h"
#include "tests/qtu/WarningCatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Owns one editor widget and drives it from one seeded generator, so a seed always replays the
// same actions. The constructor loads a file and records its text. The test then alternates
// step(), which performs one action, and check(), which reads the model for broken agreements.
// Finally undoAll() rewinds the history. The fields virtualBefore and virtualLeft carry state from
// one check() to the next, so checks must run in step order.
class RandomUse
{
public:
    // The file follows from seed % 3: seed 4 gives 4 % 3 = 1, which is sample.tcl. The first
    // processEvents lets the shown widget handle its pending events before findChild looks up its
    // view.
    explicit RandomUse(unsigned seed) : random(seed)
    {
        // Each seed starts from the same state, whatever the one before copied.
        QApplication::clipboard()->clear();
        edit.reset(new ce::CCodeEdit(nullptr));
        edit->resize(420, 260);
        edit->show();
        QApplication::processEvents();
        // The view and viewer are non-owning pointers to children of the widget, and all mouse,
        // wheel and key events are sent to the viewer.
        view = edit->findChild<ce::CCodeEditView*>();
        viewer = view->getTextViewer();
        static const char* const files[] = {"sample.vhd", "sample.tcl", "sample.xml"};
        edit->load(testsupport::dataPath(std::string("ce/syntax/data/golden/") + files[seed % 3]));
        // Captured right after loading and before any step; the test compares the text after
        // undoAll() with it.
        original = model().doGetAllText();
        edit->setFocus();
        QApplication::processEvents();
    }

    ce::CCodeEditModel& model() { return *edit->getModel(); }

    // One random user action; returns what it was, for the failure message.
    std::string step()
    {
        std::ostringstream what;
        // Weighted choice out of 100: 0–54 keys (55%), 55–79 mouse (25%), 80–85 wheel, 86–91
        // resize (6% each), 92–95 read-only toggle (4%), 96–97 tab and indent sizes, 98–99 virtual
        // space (2% each).
        const int kind = pick(100);
        if (kind < 55)
            key(what);
        else if (kind < 80)
            mouse(what);
        else if (kind < 86) {
            // pick(241) gives 0..240, so each wheel delta lies in -120..120, in both directions.
            const int dx = pick(241) - 120, dy = pick(241) - 120;
            // Sent at a point within 400x240 with an empty pixel delta, so only the angle delta
            // moves the view.
            QWheelEvent wheel(QPointF(pick(400), pick(240)), QPointF(), QPoint(), QPoint(dx, dy),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewer, &wheel);
            what << "wheel " << dx << ' ' << dy;
        } else if (kind < 92) {
            // Sizes may be zero in either direction, which tests layout with no visible text.
            const int w = pick(660), h = pick(440);
            edit->resize(w, h);
            what << "resize " << w << 'x' << h;
        } else if (kind < 96) {
            edit->setReadOnly(!edit->isReadOnly());
            what << "readOnly " << edit->isReadOnly();
        } else if (kind < 98) {
            // Both sizes lie in 1..8, so a zero size never occurs.
            const unsigned tab = 1 + unsigned(pick(8)), indent = 1 + unsigned(pick(8));
            edit->setTabSize(tab);
            edit->setIndentSize(indent);
            what << "tab size " << tab << " indent size " << indent;
        } else {
            // Reads the model's current flag, so every such step flips it.
            edit->setVirtualSpaces(!model().doIsVirtualSpaces());
            what << "virtualSpaces " << model().doIsVirtualSpaces();
        }
        // Runs the updates queued by the action before check() inspects the model.
        QApplication::processEvents();
        return what.str();
    }

    // The first broken agreement, empty when all hold.
    std::string check()
    {
        // Collects every broken rule into one message rather than stopping at the first, so a
        // failure shows all of them. An empty result means the step passed.
        ce::CCodeEditModel& m = model();
        const unsigned lines = m.doGetLinesCount();
        std::ostringstream fault;
        if (m.getRows().getRowsCount() != lines)
            fault << "rows " << m.getRows().getRowsCount() << " for " << lines << " lines; ";
        const ce::CTextCursor& cursor = m.getCursor();
        // A column selection lets the cursor past line ends until it next
        // moves. Once virtual space was on, positions past line ends stay
        // possible: switching it off moves nothing, and undo restores
        // selections made before.
        if (m.doIsVirtualSpaces() != virtualBefore)
            virtualLeft = true;
        // virtualLeft, once set by any change of the setting, stays true for the rest of the seed.
        // From then on positions past line ends are accepted even with virtual space off.
        virtualBefore = m.doIsVirtualSpaces();
        const bool virtualSpaces = m.doIsVirtualSpaces() || virtualLeft;
        // The cursor's own virtual-space flag also permits a position past the line end.
        if (!inside(cursor.getLine(), cursor.getColumn(),
                    virtualSpaces || cursor.getVirtualSpaces()))
            fault << "cursor at " << cursor.getLine() << ',' << cursor.getColumn()
                  << " in a line of " << length(cursor.getLine()) << "; ";
        const ce::CTextSelection& selection = m.getSelection();
        if (selection.isActive()) {
            // A column block may reach beyond short lines; a stream never
            // beyond a line end without virtual space.
            const bool loose = virtualSpaces || selection.isColumnMode();
            // Both ends are checked, since either end may be the one past a short line.
            if (!inside(selection.getStartLine(), selection.getStartColumn(), loose) ||
                !inside(selection.getEndLine(), selection.getEndColumn(), loose))
                fault << "selection " << selection.getStartLine() << ','
                      << selection.getStartColumn() << '-' << selection.getEndLine() << ','
                      << selection.getEndColumn() << (selection.isColumnMode() ? " column" : "")
                      << " in lines of " << length(selection.getStartLine()) << " and "
                      << length(selection.getEndLine()) << "; ";
        }
        // What the widget's handlers caught and reported (the offscreen
        // platform's own complaints about pop-ups are no faults).
        for (const QString& warning : WarningCatcher::warnings())
            if (!warning.startsWith(QLatin1String("This plugin")))
                fault << "reported: " << warning.toStdString() << "; ";
        // Cleared so that each report fails only the step that produced it.
        WarningCatcher::warnings().clear();
        return fault.str();
    }

    // Undoes every step; the text must then be the loaded file.
    void undoAll()
    {
        // Leaves the widget writable whatever state the last step left it in.
        edit->setReadOnly(false);
        int guard = 0;
        // The guard ends the loop after 100000 undos should UndoPossible never turn false.
        while (edit->UndoPossible() && guard++ < 100000)
            edit->Undo();
        QApplication::processEvents();
    }

    // Cursor, selection and settings, for tracing a failing seed.
    std::string state()
    {
        ce::CCodeEditModel& m = model();
        const ce::CTextSelection& selection = m.getSelection();
        std::ostringstream s;
        s << "cursor " << m.getCursor().getLine() << ',' << m.getCursor().getColumn();
        if (selection.isActive())
            s << " selection " << selection.getStartLine() << ',' << selection.getStartColumn()
              << '-' << selection.getEndLine() << ',' << selection.getEndColumn()
              << (selection.isColumnMode() ? " column" : "");
        s << " lines " << m.doGetLinesCount() << (edit->isReadOnly() ? " read-only" : "")
          << (m.doIsVirtualSpaces() ? " virtual" : "");
        return s.str();
    }

    std::wstring original;
    std::unique_ptr<ce::CCodeEdit> edit;

private:
    // Uniform over 0..n-1 inclusive, so n must be at least 1, and pick(1) is always 0.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // Lines and columns count from 1. Without virtual space the column just after the last
    // character is allowed: in "abc", columns 1..4 pass and 5 fails.
    bool inside(unsigned line, unsigned column, bool virtualSpaces)
    {
        ce::CCodeEditModel& m = model();
        if (line < 1 || line > m.doGetLinesCount() || column < 1)
            return false;
        return virtualSpaces || column <= length(line) + 1;
    }

    // Returns the character count of the line, not its display width. Out-of-range lines give 0,
    // so fault messages never read a line that is not there.
    size_t length(unsigned line)
    {
        return line >= 1 && line <= model().doGetLinesCount()
                   ? model().getDocument().getLine(line).getText().size()
                   : 0;
    }

    // Shift with chance 1/3 and Alt with chance 1/4, drawn independently, so both together come up
    // 1 time in 12.
    Qt::KeyboardModifiers modifiers()
    {
        Qt::KeyboardModifiers result = Qt::NoModifier;
        if (pick(3) == 0)
            result |= Qt::ShiftModifier;
        if (pick(4) == 0)
            result |= Qt::AltModifier;
        return result;
    }

    void key(std::ostringstream& what)
    {
        static const Qt::Key moves[] = {Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Up,
                                        Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,
                                        Qt::Key_PageUp, Qt::Key_PageDown};
        // With breakpoint (F9) and executed line (Pause) toggles.
        static const Qt::Key edits[] = {Qt::Key_Return,    Qt::Key_Tab,    Qt::Key_Backtab,
                                        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert,
                                        Qt::Key_F9,        Qt::Key_Pause};
        // Undo, redo, copy, cut, paste, select all, word moves, case, virtual
        // space, bracket, clear breakpoints, expand tabs, invisible characters,
        // code assist.
        static const Qt::Key controls[] = {
            Qt::Key_Z,    Qt::Key_Z,     Qt::Key_C,    Qt::Key_X,   Qt::Key_V,    Qt::Key_A,
            Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_U,    Qt::Key_W,
            Qt::Key_B,    Qt::Key_F9,    Qt::Key_T,    Qt::Key_M,   Qt::Key_Space};
        // May be null; only a visible list takes the key, and then only half the time.
        ce::CCodeAssistDialog* assist = view->findChild<ce::CCodeAssistDialog*>();
        if (assist && assist->isVisible() && pick(2) == 0) {
            // The code assist list is open: choose, move or close.
            static const Qt::Key listKeys[] = {Qt::Key_Return, Qt::Key_Down, Qt::Key_Up,
                                               Qt::Key_Escape};
            const Qt::Key k = listKeys[pick(int(std::size(listKeys)))];
            QTest::keyClick(assist, k);
            what << "list key " << k;
            return;
        }
        // 0–2 typing (30%), 3–5 cursor moves (30%), 6–7 edit keys (20%), 8–9 control chords (20%).
        const int kind = pick(10);
        if (kind < 3) {
            // The string has 18 characters, with the tab at index 17, so pick(18) never reaches
            // the terminating null.
            const char c = "abcdefgh (;):=<_0\t"[pick(18)];
            QTest::keyClicks(viewer, QString(QChar::fromLatin1(c)));
            what << "type '" << c << '\'';
        } else if (kind < 6) {
            const Qt::Key k = moves[pick(int(std::size(moves)))];
            const Qt::KeyboardModifiers mods = modifiers();
            QTest::keyClick(viewer, k, mods);
            what << "move key " << k << " mods " << mods;
        } else if (kind < 8) {
            const Qt::Key k = edits[pick(int(std::size(edits)))];
            // Edit keys carry Shift one time in four, with no other modifier.
            const Qt::KeyboardModifiers mods = pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(viewer, k, mods);
            what << "edit key " << k << " mods " << mods;
        } else {
            const Qt::Key k = controls[pick(int(std::size(controls)))];
            // Control is always held and Shift one time in three. Key_Z appears twice in the
            // table, so it comes up 2 times in 17.
            const Qt::KeyboardModifiers mods =
                Qt::ControlModifier | (pick(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            QTest::keyClick(viewer, k, mods);
            what << "ctrl key " << k << " mods " << mods;
        }
    }

    // x runs from -40 to width+159 and y from -40 to height+79, so some points miss the text area.
    QPoint anyPoint()
    {
        // Also left of, above, below and far right of the text.
        return QPoint(pick(viewer->width() + 200) - 40, pick(viewer->height() + 120) - 40);
    }

    // A press inside the selection starts a drag, which runs its own event
    // loop: such presses are left out.
    bool inSelection(const QPoint& p)
    {
        // Converts the point even when it lies outside the text; the result only counts when a
        // selection is active and covers that cell.
        ce::CCoordinateConverter* converter = view->getConverter();
        const unsigned line = converter->lineFromY(p.y());
        const unsigned character = converter->characterFromPoint(p.x(), p.y());
        return model().doIsSelection() && model().getSelection().isSelected(line, character);
    }

    void send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods)
    {
        // Sent directly with explicit button and buttons values. That lets a move carry no button
        // while the left one is held, as a real drag does.
        QMouseEvent event(type, QPointF(at), viewer->mapToGlobal(QPointF(at)), button, buttons,
                          mods);
        QApplication::sendEvent(viewer, &event);
    }

    void mouse(std::ostringstream& what)
    {
        const QPoint p = anyPoint();
        if (inSelection(p)) {
            what << "no press in the selection";
            return;
        }
        const Qt::KeyboardModifiers mods = modifiers();
        // Each kind has chance 1/5: 0 click, 1 double click, 2–3 drag, 4 gutter.
        const int kind = pick(5);
        if (kind == 4) {
            // A press on the markers or the numbers gutter, maybe below the last line.
            QWidget* gutter = pick(2) == 0 ? static_cast<QWidget*>(view->getMarkersViewer())
                                           : static_cast<QWidget*>(view->getLinesViewer());
            // pick(width + 1) gives 0..width inclusive, so the pixel just past the gutter's edge
            // can be hit.
            const QPoint at(pick(gutter->width() + 1), pick(gutter->height() + 1));
            QTest::mouseClick(gutter, Qt::LeftButton, mods, at);
            what << "gutter click " << at.x() << ',' << at.y();
            return;
        }
        if (kind == 0) {
            send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, mods);
            send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, mods);
            what << "click " << p.x() << ',' << p.y() << " mods " << mods;
        } else if (kind == 1) {
            send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, mods);
            send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, mods);
            // Follows the sequence a platform delivers for a double click: press, release, double
            // click, release.
            send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, mods);
            send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, mods);
            what << "double click " << p.x() << ',' << p.y();
        } else {
            send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, mods);
            what << "drag " << p.x() << ',' << p.y();
            // One to four moves; the release comes at the last point reached.
            const int moves = 1 + pick(4);
            QPoint to = p;
            for (int i = 0; i < moves; ++i) {
                to = anyPoint();
                send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, mods);
                what << " -> " << to.x() << ',' << to.y();
            }
            send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, mods);
            what << " mods " << mods;
        }
    }

    // Seeded per instance, so each seed's sequence does not depend on the seeds run before it.
    std::mt19937 random;
    bool virtualLeft = false;
    bool virtualBefore = false;
    ce::CCodeEditView* view = nullptr;
    ce::CTextViewer* viewer = nullptr;
};

// Defaults to 20 seeds. A value that is not a number reads as 0 through atoi, and then no seed
// runs.
int seedCount()
{
    const char* count = std::getenv("CE_RANDOM_USE_SEEDS");
    return count ? std::atoi(count) : 20;
}

TEST(CCodeEditRandomUse, KeepsItsTextRowsCursorAndHistoryConsistent)
{
    QApplication::setCursorFlashTime(0);
    // Any value turns tracing on; only the variable's presence is tested.
    const bool trace = std::getenv("CE_RANDOM_USE_TRACE") != nullptr;
    const char* steps = std::getenv("CE_RANDOM_USE_STEPS");
    const int stepCount = steps ? std::atoi(steps) : 150;
    const char* first = std::getenv("CE_RANDOM_USE_FIRST");
    const int from = first ? std::atoi(first) : 1;
    const int seeds = seedCount();
    // Seeds run from the first one given for the count given; the loop stops at the first failing
    // seed.
    for (int seed = from; seed < from + seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomUse use{unsigned(seed)};
        WarningCatcher catcher;
        std::vector<std::string> steps;
        std::string fault;
        // Stops at the first step whose check fails, so the listed history ends at the failing
        // action.
        for (int i = 0; i < stepCount && fault.empty(); ++i) {
            steps.push_back(use.step());
            if (trace)
                steps.back() += " => " + use.state();
            fault = use.check();
        }
        // Undo is only tried on a run with no fault, since a broken state could hide where the
        // history went wrong.
        if (fault.empty()) {
            use.undoAll();
            if (use.edit->getModel()->doGetAllText() != use.original)
                fault = "undo of everything did not give the loaded text back";
            else
                fault = use.check();
        }
        if (!fault.empty()) {
            std::string history;
            for (const std::string& s : steps)
                history += "  " + s + "\n";
            ADD_FAILURE() << fault << "\nafter:\n" << history;
            break;
        }
    }
}

} // namespace

namespace {

// A view on an editor's model whose drag loop drops the payload on its own
// text at a chosen point, as the platform would.
class SelfDroppingView : public ce::CCodeEditView
{
public:
    using ce::CCodeEditView::CCodeEditView;
    // The drop point, in the text viewer's coordinates.
    QPoint at;
    Qt::DropAction action = Qt::MoveAction;

protected:
    // Replaces the platform's drag loop with a synchronous enter and drop sent to the text viewer.
    // An accepted drop returns its action; otherwise IgnoreAction is returned, as if the drop had
    // been refused.
    Qt::DropAction execDrag(QDrag* drag) override
    {
        QDragEnterEvent enter(at, action, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(getTextViewer(), &enter);
        QDropEvent drop(at, action, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(getTextViewer(), &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
};

// Builds its own view with a default controler over the editor's model, inside a shown window, so
// presses on the selection run the drop through SelfDroppingView. The editor widget itself is
// never shown.
TEST(CCodeEditRandomUse, DraggingTextWithinTheEditorKeepsItConsistent)
{
    QApplication::setCursorFlashTime(0);
    const int seeds = seedCount();
    int changed = 0; // drops that changed the text
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(static_cast<unsigned>(seed));
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        ce::CCodeEdit edit(nullptr);
        edit.load(testsupport::dataPath("ce/syntax/data/golden/sample.vhd"));
        ce::CCodeEditModel& m = *edit.getModel();
        const std::wstring original = m.doGetAllText();
        ce::CCodeEditDefaultControler controler(&edit);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* view = new SelfDroppingView(&window, &controler, &m);
        layout->addWidget(view);
        window.resize(500, 400);
        window.show();
        QApplication::processEvents();
        ce::CTextViewer* viewer = view->getTextViewer();
        ce::CCoordinateConverter* converter = view->getConverter();

        std::string steps;
        for (int step = 0; step < 60 && !HasFailure(); ++step) {
            const unsigned lines = m.doGetLinesCount();
            // Columns go up to 40 whatever the line length, so ends past the line end occur.
            const unsigned l1 = 1 + unsigned(pick(int(lines))), l2 = 1 + unsigned(pick(int(lines)));
            const unsigned c1 = 1 + unsigned(pick(40)), c2 = 1 + unsigned(pick(40));
            // One selection in three is a column block, virtual space is on one step in four, and
            // one drop in four is a copy.
            const bool column = pick(3) == 0;
            m.doSetVirtualSpaces(pick(4) == 0);
            // Cleared first so that doSelectText starts a new selection instead of extending the
            // previous one.
            m.doDeactivateSelection();
            m.doSelectText(l1, c1, l2, c2, column ? ce::SelectColumn : 0, 0);
            view->at = QPoint(pick(viewer->width() + 40) - 20, pick(viewer->height() + 40) - 20);
            view->action = pick(4) == 0 ? Qt::CopyAction : Qt::MoveAction;
            std::ostringstream what;
            what << "select " << l1 << ',' << c1 << '-' << l2 << ',' << c2
                 << (column ? " column" : "") << " drop at " << view->at.x() << ',' << view->at.y()
                 << (view->action == Qt::CopyAction ? " copy" : " move") << '\n';
            steps += what.str();
            // Skipped when selecting left nothing selected.
            if (!m.doIsSelection())
                continue;
            // Press on the selection's first selected character.
            const ce::CTextRange s = m.doGetSelection();
            // A column block's start cell may not count as selected, for example beyond a short
            // line; such steps are skipped.
            unsigned line = s.start.line, character = s.start.column;
            if (!m.getSelection().isSelected(line, character))
                continue;
            // One pixel inside the character's cell, so the press lands on it and not on its left
            // boundary.
            const QPoint press(converter->xFromPosition(line, character) + 1,
                               converter->yFromPosition(line, character) + 1);
            if (!viewer->rect().contains(press))
                continue;
            QMouseEvent event(QEvent::MouseButtonPress, QPointF(press),
                              viewer->mapToGlobal(QPointF(press)), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            const std::wstring before = m.doGetAllText();
            // The press starts the drag, and execDrag sends the drop, all within this call.
            QApplication::sendEvent(viewer, &event);
            QApplication::processEvents();
            // Counts the steps whose drop changed the text; a drop that leaves it unchanged adds
            // nothing.
            if (m.doGetAllText() != before)
                ++changed;
            ASSERT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount()) << steps;
            const ce::CPositionInText at = m.doGetTextCursorPosition();
            ASSERT_TRUE(at.line >= 1 && at.line <= m.doGetLinesCount()) << steps;
        }
        // Up to 1000 undos; every step's change must be undone for the original text to come back.
        for (int i = 0; i < 1000 && edit.UndoPossible(); ++i)
            edit.Undo();
        EXPECT_EQ(original, m.doGetAllText()) << steps;
        if (HasFailure())
            break;
    }
    // More text-changing drops than seeds: with 20 seeds, at least 21.
    EXPECT_GT(changed, seeds);
}

} // namespace
