// One editor under measurement. The benchmark drives every editor through
// the same few operations, so that our figures and the peers' come from the
// same steps on the same file.
#pragma once

#include <QObject>
#include <QStringList>
#include <Qt>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QWidget;

namespace bench {

// The file's bytes; throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);

// Splits bytes into lines at "\n" (none after a final one) and hands each
// line on, widened.
void widenLines(const std::string& bytes, const std::function<void(std::wstring&&)>& take);

// The floor: the file read and widened into lines, with nothing else.
std::vector<std::wstring> readLines(const std::string& path);

// Runs a helper process (a memory child, a peer of another Qt) to its end,
// its errors going to ours, and returns its standard output; throws
// std::runtime_error "`what` failed" when it does not end well.
std::string childOutput(const QString& program, const QStringList& arguments,
                        const std::string& what);

class BenchEditor
{
public:
    virtual ~BenchEditor() = default;

    virtual std::string name() const = 0;

    // Loads the file and brings the highlighting of every line up to date.
    virtual void openFull(const std::string& path) = 0;
    // Loads the file as a user opens it: what the editor does by itself,
    // then the first page shown (painted, or highlighted without a widget).
    virtual void openShown(const std::string& path) = 0;
    // Loads the file and nothing more that the editor lets a host leave out
    // (no paint; QPlainTextEdit highlights while the text goes in).
    virtual void loadOnly(const std::string& path) = 0;
    // Highlights every line of the text loaded, from its first: the
    // highlighting alone, for the rows that time it apart from the load.
    virtual void highlightAll() = 0;
    // What openFull had to force, for the report.
    virtual std::string forced() const = 0;
    // Loads from now on the way a host that minds its memory does, where
    // that differs from the fast way (QScintilla: 1 MiB appends after
    // SCI_ALLOCATE instead of one SCI_SETTEXT). The memory figures use it.
    virtual void setCarefulLoad(bool) {}

    // Matches of a case-insensitive regular expression over the whole text.
    virtual unsigned countMatches(const std::string& pattern) = 0;
    // One search of a regular expression from the start of `line` to the end
    // of the text: true when the editor gives it up as too complex. Only our
    // editor bounds the work of a search; the peers do not answer.
    virtual bool givesUpSearching(const std::string& pattern, unsigned line);

    // The widget, shown at a fixed size; null for an editor without one.
    virtual QWidget* widget() { return nullptr; }
    // Where key events go, and the widget whose paints show that a repaint
    // happened.
    virtual QWidget* keyTarget() { return widget(); }
    virtual QWidget* paintTarget() { return widget(); }
    // The cursor, 1-based.
    virtual void moveCursor(unsigned line, unsigned column) = 0;
    virtual unsigned cursorLine() const = 0;
    virtual unsigned linesCount() const = 0;
    // A text line, for checks; narrow (Latin-1).
    virtual std::string lineText(unsigned line) const = 0;

    // One keystroke (press and release) at the cursor: through the widget,
    // or for an editor without one through the document's own operations.
    // `text` is the character typed, "\b" for Backspace, empty for keys
    // that type nothing.
    virtual void typeKey(int qtKey, const char* text,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Replaces every occurrence of `what` (matched with case) by `with`, from
    // the start of the text to its end, as one step of undo, the way a host
    // of this editor does it.
    virtual void replaceAll(const std::string& what, const std::string& with) = 0;
};

// Editing commands through the keyboard, as a user gives them. Select all
// and Delete have an event-loop turn between them (settle), so that the
// paint that the selection asks for is done, as between a user's two keys.
void selectAllAndDelete(BenchEditor& editor);
void undo(BenchEditor& editor);
void paste(BenchEditor& editor);

// The font of every editor: our model's default, "Courier" at 12 points.
QFont benchFont();
// Every widget is measured at this size, shown (offscreen).
void showFixed(QWidget* widget);
// Paints what is pending now, as the event loop would.
void flushPaint();
// Runs the event loop until it is idle: turn after turn until two turns in
// a row paint nothing. An editor that does part of its work on a later turn
// (QScintilla restyles the lines below a "/*" and paints again) is timed
// with that work.
void settle();
// Repaints the whole widget now.
void paintNow(QWidget* widget);

// Counts the paint events that reach an object: a widget's own, or those of
// every widget when it watches the application. A figure that claims a
// repaint shows that one happened.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QObject* watched);
    ~PaintCounter() override;
    unsigned paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    QObject* m_watched;
};

// Each for the language of the files it will open: "vhdl", "tcl" or "xml"
// (ours takes it from the file's extension, as a host's user opens files).
std::unique_ptr<BenchEditor> makePlainTextEditor(const std::string& language);
std::unique_ptr<BenchEditor> makeScintillaEditor(const std::string& language, bool folding);
std::unique_ptr<BenchEditor> makeOurEditor();

// The editors this build knows: "ours", "plain" (QPlainTextEdit with a
// QSyntaxHighlighter) and, when built with it, "qsci" (QScintilla). Besides
// them, makeEditor knows "qsci-nofold": QScintilla with its lexer's folding
// off, for the highlighting rows.
std::vector<std::string> editorNames();
std::unique_ptr<BenchEditor> makeEditor(const std::string& name,
                                        const std::string& language = "vhdl");

} // namespace bench
