#include "bench/BenchProfile.h"

#include "bench/BenchEditor.h"
#include "bench/BenchTexts.h"

#include <QClipboard>
#include <QGuiApplication>

#include <stdexcept>

namespace bench {

namespace {

// noinline keeps the function a frame of its own, which collection by name needs.
__attribute__((noinline)) void profiledOpen(BenchEditor& editor, const std::string& path,
                                            unsigned times)
{
    for (unsigned i = 0; i < times; ++i)
        editor.openFull(path);
}

__attribute__((noinline)) void profiledShown(BenchEditor& editor, const std::string& path,
                                             unsigned times)
{
    for (unsigned i = 0; i < times; ++i)
        editor.openShown(path);
}

// A letter at line 10, with the repaint that it asks for.
__attribute__((noinline)) void profiledKey(BenchEditor& editor, unsigned times)
{
    for (unsigned i = 0; i < times; ++i) {
        editor.typeKey(Qt::Key_X, "x");
        // The paint that the key asks for is part of each round.
        flushPaint();
    }
}

__attribute__((noinline)) void profiledPage(BenchEditor& editor, unsigned times)
{
    for (unsigned i = 0; i < times; ++i) {
        editor.typeKey(Qt::Key_PageDown, "");
        flushPaint();
    }
}

// An "x" that opens the completion pop-up at line 10, taken back.
__attribute__((noinline)) void profiledAssist(BenchEditor& editor, unsigned times)
{
    for (unsigned i = 0; i < times; ++i) {
        editor.typeKey(Qt::Key_X, "x");
        // settle, not flushPaint: it runs until two turns paint nothing, so work on later turns is
        // timed too.
        settle();
        editor.typeKey(Qt::Key_Backspace, "\b");
        settle();
    }
}

__attribute__((noinline)) void profiledUndo(BenchEditor& editor, unsigned times)
{
    for (unsigned i = 0; i < times; ++i) {
        selectAllAndDelete(editor);
        // Settling between the delete and the undo keeps the paint of each in its own step.
        settle();
        undo(editor);
        settle();
    }
}

// Select all + Delete alone; the undo that brings the text back is not
// collected.
__attribute__((noinline)) void profiledDelete(BenchEditor& editor)
{
    selectAllAndDelete(editor);
    settle();
}

// Not named profiled*, so of each round only profiledDelete is collected; the undo here, outside
// it, gives the next round its text back.
void deleteAndUndo(BenchEditor& editor, unsigned times)
{
    for (unsigned i = 0; i < times; ++i) {
        profiledDelete(editor);
        undo(editor);
        settle();
    }
}

__attribute__((noinline)) void profiledReplace(BenchEditor& editor, unsigned times)
{
    for (unsigned i = 0; i < times; ++i) {
        // The undo after each replace puts "clk" back, so every round finds the same hits.
        editor.replaceAll(replaced, replacement);
        settle();
        undo(editor);
        settle();
    }
}

__attribute__((noinline)) void profiledPaste(BenchEditor& editor, unsigned times)
{
    // Set once, before the loop: pastedLines (10,000) whole lines of the VHDL corpus.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(pastedText(pastedLines).c_str()));
    const unsigned middle = editor.linesCount() / 2;
    for (unsigned i = 0; i < times; ++i) {
        editor.moveCursor(middle, 1);
        paste(editor);
        settle();
        undo(editor);
        settle();
    }
}

} // namespace

int profile(const std::string& what, const std::string& editorName, const std::string& path,
            unsigned times)
{
    std::unique_ptr<BenchEditor> editor = makeEditor(editorName);
    if (what == "open") {
        profiledOpen(*editor, path, times);
        return 0;
    }
    if (what == "shown") {
        profiledShown(*editor, path, times);
        return 0;
    }
    // Every action from here on starts from the file as a user sees it.
    editor->openShown(path);
    editor->moveCursor(10, 3);
    flushPaint();
    if (what == "key")
        profiledKey(*editor, times);
    else if (what == "page")
        profiledPage(*editor, times);
    else if (what == "assist")
        profiledAssist(*editor, times);
    else if (what == "undo")
        profiledUndo(*editor, times);
    else if (what == "delete")
        deleteAndUndo(*editor, times);
    else if (what == "replace")
        profiledReplace(*editor, times);
    else if (what == "paste")
        profiledPaste(*editor, times);
    else
        throw std::invalid_argument("unknown profile: " + what);
    return 0;
}

} // namespace bench
