/*
 * Runs each benchmark part the options select (opening, highlighting, typing, scrolling, search,
 * large edits and memory) for every chosen editor on corpus files, records each figure in the
 * report, and prints the table at the end. Most figures are the median of repeated samples, each
 * timed by a steady clock. Where a widget is shown, the time also covers settle(), which runs the
 * event loop until two turns pass without a paint. Each part builds its own editors through
 * makeEditor and drops them when it ends. After steps, several parts check line counts or a probe
 * line's text and throw runtime_error, which ends the whole run.
 */
#include "bench/Bench.h"

#include "bench/BenchEditor.h"
#include "bench/BenchMemory.h"
#include "bench/BenchTexts.h"
#include "bench/KSyntaxPeer.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

// A steady clock, so a change to the system time during a sample cannot stretch or shrink it.
typedef std::chrono::steady_clock Clock;

// Elapsed milliseconds as a fraction; callers that report microseconds multiply this by 1000.
double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Qt's key code of a printable character: its upper-case Latin-1 code.
int qtKey(char c)
{
    // The cast to unsigned char keeps toupper defined for bytes above 127; 'q' gives 'Q' (0x51),
    // which is Qt::Key_Q, and '-' stays 45, Qt::Key_Minus.
    return std::toupper(static_cast<unsigned char>(c));
}

std::string describe(const std::string& path, unsigned lines)
{
    const qint64 bytes = QFileInfo(QString::fromStdString(path)).size();
    char text[120];
    std::snprintf(text, sizeof text, "%u lines %.2f MB (%.1f characters a line)", lines,
                  bytes / 1e6, static_cast<double>(bytes) / lines);
    return text;
}

// Calls f once per repetition and hands the samples to Report::median. Nothing is timed here; f
// returns its own measurement.
template <class F> double median(unsigned reps, F f)
{
    std::vector<double> samples;
    for (unsigned i = 0; i < reps; ++i)
        samples.push_back(f());
    return Report::median(samples);
}

// Integer division truncates, so 1500000 gives "1M", 2500 gives "2k" and 999 stays "999". These
// short forms name the report's rows.
std::string count(unsigned n)
{
    return n >= 1000000 ? std::to_string(n / 1000000) + "M"
           : n >= 1000  ? std::to_string(n / 1000) + "k"
                        : std::to_string(n);
}

// Times one action until the event loop is idle.
template <class F> double timed(F action)
{
    // settle() is inside the interval, so paints and deferred work that the action posts are
    // counted in its time.
    const Clock::time_point t0 = Clock::now();
    action();
    settle();
    return msSince(t0);
}

} // namespace

void Bench::run()
{
    const unsigned small = 10000;
    // In a smoke run, large and huge fall back to small, so all three paths name the same
    // 10,000-line file.
    const unsigned large = m_options.smoke ? small : 100000;
    const unsigned huge = m_options.smoke ? small : 1000000;
    const std::string smallPath = corpusPath(m_options.dir, small);
    const std::string largePath = corpusPath(m_options.dir, large);
    const std::string tinyPath = corpusPath(m_options.dir, 100);
    const std::string hugePath = corpusPath(m_options.dir, huge);
    m_report.note("corpus: " + describe(largePath, large) + "; " + describe(hugePath, huge));
    m_report.note("widgets " + std::string("1000 x 700 pixels, offscreen, font Courier 12"));
    m_report.note("every timed figure runs the event loop until it is idle (two turns in a "
                  "row without a paint), so work an editor leaves for a later turn counts");

    // Shown opens use 10k and 100k lines (10k alone in a smoke run); full highlighting uses 100k
    // and 1M, since the generated files come per language.
    if (m_options.runs("open")) {
        for (unsigned lines :
             m_options.smoke ? std::vector<unsigned>{small} : std::vector<unsigned>{small, large})
            openShown(lines == small ? smallPath : largePath, lines);
        for (const HighlightedFile& file :
             highlightedFiles(m_options.smoke ? std::vector<unsigned>{small}
                                              : std::vector<unsigned>{large, huge}))
            openFull(file);
        m_report.note("open rows: QScintilla loaded by one SCI_SETTEXT (the peak memory rows "
                      "load it by 1 MiB appends after SCI_ALLOCATE); \"reopen\" opens into "
                      "the widget of the run before, freeing its text within the time, "
                      "\"fresh widget\" into a widget made and shown before the time starts");
    }
    if (m_options.runs("highlight")) {
        for (const HighlightedFile& file : highlightedFiles({large}))
            highlightOnly(file);
        m_report.note("highlighting rows: \"KSyntax 5\" is KSyntaxHighlighting 5.103 (Qt 5, in a "
                      "process of its own) with its definitions VHDL, Tcl/Tk and XML, over the "
                      "file's lines held in memory as UTF-16, its formats counted and dropped");
    }
    if (m_options.runs("typing"))
        typing(largePath, large, tinyPath);
    if (m_options.runs("scrolling"))
        scrolling(largePath, large);
    if (m_options.runs("search"))
        search(largePath, large);
    if (m_options.runs("large")) {
        const std::vector<unsigned> sizes = m_options.smoke
                                                ? std::vector<unsigned>{small}
                                                : std::vector<unsigned>{small, large, huge};
        // paste() sends Ctrl+V, which inserts whatever the clipboard holds, so the pasted text
        // must be placed there before any largeEdits call. Latin-1 keeps one character per byte.
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pastedText(pastedLines).c_str()));
        // The path follows the size; in a smoke run sizes holds only small.
        for (unsigned lines : sizes)
            largeEdits(lines == small ? smallPath : lines == large ? largePath : hugePath, lines);
    }
    if (m_options.runs("memory")) {
        memory(hugePath, huge);
        // The second memory part reads a file of equal-length lines, so its growth can be divided
        // into a cost per line.
        lineMemory(fixedLinesPath(m_options.dir, huge), huge);
    }
    m_report.print(std::cout);
}

// Keeps the order of editorNames() and drops names the options leave out; an empty editor list
// keeps them all.
std::vector<std::string> Bench::names() const
{
    std::vector<std::string> chosen;
    for (const std::string& name : editorNames())
        if (Options::listed(m_options.editors, name))
            chosen.push_back(name);
    return chosen;
}

std::vector<std::string> Bench::highlighters() const
{
    std::vector<std::string> chosen;
    for (const std::string& name : names()) {
        chosen.push_back(name);
        // "qsci-nofold" goes through the same factory as "qsci", with the flag that makeEditor
        // passes set to false, and its row sits right beside it.
        if (name == "qsci")
            chosen.push_back("qsci-nofold");
    }
    return chosen;
}

std::vector<Bench::HighlightedFile> Bench::highlightedFiles(const std::vector<unsigned>& sizes)
{
    std::vector<HighlightedFile> files;
    // Files are ordered by language first, then by size, which is the order of the table's rows.
    for (const char* language : {"vhdl", "tcl", "xml"}) {
        const std::string name = language == std::string("vhdl")  ? "VHDL"
                                 : language == std::string("tcl") ? "Tcl"
                                                                  : "XML";
        for (unsigned lines : sizes) {
            const std::string path = corpusPath(m_options.dir, lines, language);
            files.push_back({count(lines) + " " + name, path, language, lines});
            m_report.note("corpus " + name + ": " + describe(path, lines));
        }
    }
    // The real file is left out of the smoke run, whose code it runs already.
    if (m_options.smoke)
        return files;
    // A missing real file is reported as a note rather than an error, so the generated files still
    // run.
    if (!QFileInfo::exists(realXmlPath)) {
        m_report.note(std::string(realXmlPath) + " not found (scripts/setup-bench.sh installs "
                                                 "shared-mime-info): its rows are left out");
        return files;
    }
    const std::string bytes = readFile(realXmlPath);
    // Counting '\n' misses a last line without a newline, so this can be one below an editor's
    // count. The later checks only throw when an editor reports fewer lines.
    const unsigned lines = static_cast<unsigned>(std::count(bytes.begin(), bytes.end(), '\n'));
    files.push_back({"freedesktop.org.xml", realXmlPath, "xml", lines});
    m_report.note(std::string("freedesktop.org.xml: ") + realXmlPath + " (shared-mime-info), " +
                  describe(realXmlPath, lines));
    return files;
}

// Load + highlight every line, beside the floor (the file read and split
// into wide lines); QScintilla with its folding on (its default) and off.
void Bench::openFull(const HighlightedFile& file)
{
    const std::string full = "open " + file.title + ": load + highlight all [ms]";
    // Files of a million lines or more take at most three samples: with reps 5 that gives 3, with
    // reps 2 it stays 2.
    const unsigned reps = file.lines >= 1000000 ? std::min(3u, m_options.reps) : m_options.reps;
    // The floor only reads the file and widens its lines. Because `l` is named, it lives past
    // msSince, so freeing the lines falls outside the time.
    m_report.set(full, "floor", median(reps, [&] {
                     const Clock::time_point t0 = Clock::now();
                     const std::vector<std::wstring> l = readLines(file.path);
                     return msSince(t0);
                 }));
    for (const std::string& name : highlighters()) {
        // One editor serves every repetition, so each openFull after the first replaces the text
        // left by the one before.
        std::unique_ptr<BenchEditor> editor = makeEditor(name, file.language);
        m_report.set(full, name, median(reps, [&] {
                         const Clock::time_point t0 = Clock::now();
                         editor->openFull(file.path);
                         return msSince(t0);
                     }));
        m_report.forced(editor->name(), editor->forced());
        // Checked once, after the last repetition.
        if (editor->linesCount() < file.lines)
            throw std::runtime_error(editor->name() + " lost lines of " + file.path);
    }
}

// Every line highlighted in the text already loaded: the highlighter alone
// (for QScintilla its lexer, and its folder when on). Each repetition loads
// the file again, untimed, so that nothing is highlighted when the time
// starts.
void Bench::highlightOnly(const HighlightedFile& file)
{
    const std::string figure = "highlight " + file.title + ": all lines, text loaded [ms]";
    for (const std::string& name : highlighters()) {
        std::unique_ptr<BenchEditor> editor = makeEditor(name, file.language);
        m_report.set(figure, name, median(m_options.reps, [&] {
                         // The load runs before t0 and is untimed, so only highlightAll counts.
                         editor->loadOnly(file.path);
                         const Clock::time_point t0 = Clock::now();
                         editor->highlightAll();
                         const double ms = msSince(t0);
                         // settle() runs after the time is taken, so deferred work is drained
                         // untimed instead of leaking into the next sample.
                         settle();
                         return ms;
                     }));
        if (editor->linesCount() < file.lines)
            throw std::runtime_error(editor->name() + " lost lines of " + file.path);
    }
    // "ksyntax" is never among editorNames(), so it runs only when the editor list is empty or
    // names it.
    if (!Options::listed(m_options.editors, "ksyntax"))
        return;
    if (ksyntaxBuilt())
        m_report.set(figure, "ksyntax",
                     ksyntaxHighlightMs(file.path, file.language, file.lines, m_options.reps));
    else
        m_report.note("KSyntaxHighlighting 5 not built (scripts/setup-bench.sh installs it): "
                      "no figure of it");
}

// Load + the first page painted, until the event loop is idle: into the
// widget that held the run before's text (freed within the time), and into
// a fresh widget, made and shown before the time starts.
void Bench::openShown(const std::string& path, unsigned lines)
{
    const std::string shown = "open " + count(lines) + ": as shown (first page)";
    const std::string reopened = shown + ", reopen [ms]";
    const std::string fresh = shown + ", fresh widget [ms]";
    // One floor, the file read and widened, serves both rows.
    const double floor = median(m_options.reps, [&] {
        const Clock::time_point t0 = Clock::now();
        const std::vector<std::wstring> l = readLines(path);
        return msSince(t0);
    });
    m_report.set(reopened, "floor", floor);
    m_report.set(fresh, "floor", floor);
    // The settle() is inside the time, and the line check comes after it is taken, so a lost line
    // aborts the run without skewing a figure.
    const auto open = [&](BenchEditor& editor) {
        const Clock::time_point t0 = Clock::now();
        editor.openShown(path);
        settle();
        const double ms = msSince(t0);
        if (editor.linesCount() < lines)
            throw std::runtime_error(editor.name() + " lost lines");
        return ms;
    };
    for (const std::string& name : names()) {
        // The same editor is reused across repetitions, so from the second sample on, the time
        // includes freeing the previous text; the first sample opens into an empty widget.
        std::unique_ptr<BenchEditor> editor = makeEditor(name);
        m_report.set(reopened, name, median(m_options.reps, [&] { return open(*editor); }));
        // Destroyed before the fresh-widget samples, so only one editor widget is alive while they
        // run.
        editor.reset();
        m_report.set(fresh, name, median(m_options.reps, [&] {
                         // Construction and the settle() that follows happen before open() takes
                         // t0. `made` is destroyed after open returns, outside the time.
                         std::unique_ptr<BenchEditor> made = makeEditor(name);
                         settle();
                         return open(*made);
                     }));
    }
}

// One keystroke at line 10 (after `prefix`, typed first and not
// measured), repeated; each repetition is undone by Backspaces that are
// not measured. Three figures: the key event alone (command and
// notifications); with what the event loop then does until it is idle
// (the repaint the editor asked for, and any later work); and with a
// repaint of the whole visible text besides.
void Bench::keystroke(BenchEditor& editor, const std::string& column, const std::string& figure,
                      const char* key, unsigned at, const std::string& prefix)
{
    // Counts the paint events of the paint target, to warn when a keystroke led to no repaint.
    PaintCounter counter(editor.paintTarget());
    std::vector<double> command, own, full;
    const bool painted = editor.widget() != nullptr;
    // Two passes when there is a widget. Pass 0 fills command and own; pass 1 forces a repaint of
    // the whole area and fills full, each with keyReps samples. Without a widget there is one
    // pass, and only the command figure exists.
    for (int wholeArea = 0; wholeArea <= (painted ? 1 : 0); ++wholeArea) {
        for (unsigned i = 0; i < m_options.keyReps; ++i) {
            editor.moveCursor(10, at);
            for (char c : prefix)
                editor.typeKey(qtKey(c), std::string(1, c).c_str());
            if (painted)
                settle();
            const unsigned paintsBefore = counter.paints;
            const Clock::time_point t0 = Clock::now();
            editor.typeKey(qtKey(key[0]), key);
            // Converted to microseconds, taken before any repaint or event-loop turn.
            const double keyTime = msSince(t0) * 1000.0;
            if (painted && wholeArea)
                editor.paintTarget()->repaint();
            if (painted)
                settle();
            const double total = msSince(t0) * 1000.0;
            if (!wholeArea)
                command.push_back(keyTime);
            (wholeArea ? full : own).push_back(total);
            if (painted && counter.paints == paintsBefore)
                m_report.note("warning: " + editor.name() + " did not repaint after a keystroke");
            // prefix.size() + 1 Backspaces remove the prefix and the timed key; for the prefix "-"
            // and the key "-", that is two.
            for (std::size_t n = 0; n <= prefix.size(); ++n)
                editor.typeKey(Qt::Key_Backspace, "\b");
            if (painted)
                settle();
        }
    }
    m_report.set(figure + " [us]", column, Report::median(command));
    if (painted) {
        m_report.set(figure + " + until idle [us]", column, Report::median(own));
        m_report.set(figure + " + full repaint [us]", column, Report::median(full));
    }
}

void Bench::typing(const std::string& path, unsigned lines, const std::string& tinyPath)
{
    for (const std::string& name : names()) {
        std::unique_ptr<BenchEditor> editor = makeEditor(name);
        editor->openShown(path);
        const std::string before = editor->lineText(10);
        // Line 10 starts with two tabs. No keyword begins with "q", so no
        // completion list opens; "x" offers "xnor" and "xor" in our
        // pop-up and in QScintilla's list (QPlainTextEdit has none).
        keystroke(*editor, name, "key at line 10 of " + count(lines) + ": letter", "q", 3, "");
        if (name != "plain")
            keystroke(*editor, name, "key at line 10 of " + count(lines) + ": letter, completions",
                      "x", 3, "");
        // At column 1, the untimed prefix "-" and the timed "-" together form "--".
        keystroke(*editor, name, "key at line 10 of " + count(lines) + ": opens comment", "-", 1,
                  "-");
        keystroke(*editor, name, "key at line 10 of " + count(lines) + ": opens /* region", "*", 1,
                  "/");
        if (editor->lineText(10) != before)
            throw std::runtime_error(editor->name() + ": typing was not undone on line 10");
        // The same editor opens the 100-line file, so this figure differs from the first only in
        // the text's size.
        editor->openShown(tinyPath);
        keystroke(*editor, name, "key at line 10 of 100: letter", "q", 3, "");
    }
    m_report.note("completions: our pop-up and QScintilla's list from an API list of the "
                  "same keywords; QPlainTextEdit has no completion, so no figure");
}

void Bench::scrolling(const std::string& path, unsigned lines)
{
    const std::string figure = "page down through " + count(lines) + ", painting, a page [us]";
    // At least three samples, unless in a smoke run, where one is enough.
    const unsigned reps = m_options.smoke ? 1 : std::max(3u, m_options.reps);
    for (const std::string& name : names()) {
        std::unique_ptr<BenchEditor> editor = makeEditor(name);
        // An editor without a widget can take no PageDown keys, so it gets a note instead of a
        // figure.
        if (!editor->widget()) {
            m_report.note(editor->name() + ": no widget yet, no scrolling figure");
            continue;
        }
        editor->openShown(path);
        PaintCounter counter(editor->paintTarget());
        unsigned pages = 0;
        m_report.set(figure, name, median(reps, [&] {
                         editor->moveCursor(1, 1);
                         settle();
                         // The counters reset each sample, so the note below reports the last
                         // sample's pages and paints.
                         counter.paints = 0;
                         pages = 0;
                         const Clock::time_point t0 = Clock::now();
                         // The loop stops at the first PageDown that leaves the cursor line where
                         // it was. That last press is counted too: five moving presses and one
                         // still one give six pages.
                         for (unsigned line = 0; line != editor->cursorLine();) {
                             line = editor->cursorLine();
                             editor->typeKey(Qt::Key_PageDown, "");
                             settle();
                             ++pages;
                         }
                         // The time of the whole run in microseconds, divided by its presses.
                         return msSince(t0) * 1000.0 / pages;
                     }));
        // The cursor must reach the last line, and at least half the presses must have painted;
        // 100 pages need 50 paints.
        if (editor->cursorLine() + 1 < lines || counter.paints < pages / 2)
            throw std::runtime_error(editor->name() + ": scrolling did not reach the end");
        m_report.note(editor->name() + ": " + std::to_string(pages) + " page-down keys, " +
                      std::to_string(counter.paints) + " paints a run (" +
                      std::to_string(lines / std::max(1u, pages)) + " lines a page)");
    }
    // QFontInfo reports the font actually resolved, which can differ from the Courier 12 that was
    // asked for.
    const QFontInfo font(benchFont());
    m_report.note("page down: the time of a whole run divided by its pages; a page's "
                  "lines follow from the font in use, " +
                  font.family().toStdString() + " " + std::to_string(font.pointSize()) +
                  " pt (asked: Courier 12)");
}

void Bench::search(const std::string& path, unsigned lines)
{
    const std::string figure = "search " + count(lines) + ": case-insensitive regex [ms]";
    // Keyed by editor name, so the note lists editors in alphabetical order, each with the count
    // from its last sample.
    std::map<std::string, unsigned> counts;
    for (const std::string& name : names()) {
        std::unique_ptr<BenchEditor> editor = makeEditor(name);
        editor->openShown(path);
        m_report.set(figure, name, median(m_options.reps, [&] {
                         const Clock::time_point t0 = Clock::now();
                         counts[name] = editor->countMatches(searchPattern);
                         return msSince(t0);
                     }));
    }
    std::string text = std::string("search for ") + searchPattern + ":";
    for (const auto& c : counts)
        text += " " + c.first + " " + std::to_string(c.second);
    m_report.note(text + " matches");
    // The too-complex search has a figure only for "ours", so it runs only when that editor is
    // listed.
    if (Options::listed(m_options.editors, "ours"))
        tooComplexSearch();
}

// The too complex search, over the whole text and over its last lines:
// the time until the error. Ours only: QPlainTextEdit's PCRE2 stops at
// its own limit and reports no hit, QScintilla's std::regex has none.
void Bench::tooComplexSearch()
{
    unsigned tailLine = 0;
    // tooComplexPath also sets tailLine, the line where the tail searched in the second figure
    // starts.
    const std::string path = tooComplexPath(m_options.dir, tailLine);
    std::unique_ptr<BenchEditor> editor = makeEditor("ours");
    editor->openShown(path);
    const std::string figure = std::string("search 1 MB: ") + tooComplexPattern + " to its error, ";
    for (const unsigned line : {1u, tailLine}) {
        const std::string range =
            line == 1 ? "whole text [ms]" : "last " + count(tooComplexTail) + " chars [ms]";
        m_report.set(figure + range, "ours", median(m_options.reps, [&] {
                         const Clock::time_point t0 = Clock::now();
                         // A false result means the search finished rather than giving up; that
                         // would make the figure meaningless, so it aborts.
                         if (!editor->givesUpSearching(tooComplexPattern, line))
                             throw std::runtime_error("ours: the too complex search ended");
                         return msSince(t0);
                     }));
    }
}

// The large edits, each repeated on the text as it was opened: every
// line selected and deleted, and that undone; every "clk" replaced
// (undone untimed); 10,000 lines pasted in the middle (undone untimed).
// Before them, once, the first Enter in the text as opened.
void Bench::largeEdits(const std::string& path, unsigned lines)
{
    // A smoke run takes one sample and a million lines take three, whatever reps the options give.
    const unsigned reps = m_options.smoke ? 1 : lines >= 1000000 ? 3 : m_options.reps;
    const std::string n = count(lines);
    const std::string deleted = "select all, its paint, Delete, " + n + " [ms]";
    const std::string undone = "undo of that Delete, " + n + " [ms]";
    const std::string replacedAll =
        std::string("replace all \"") + replaced + "\" by \"" + replacement + "\", " + n + " [ms]";
    const std::string pasted =
        "paste " + count(pastedLines) + " lines in the middle of " + n + " [ms]";
    const std::string firstEnter = "first Enter after opening " + n + " (one sample) [ms]";
    std::map<std::string, unsigned> hits;
    for (const std::string& name : names()) {
        std::unique_ptr<BenchEditor> editor = makeEditor(name);
        editor->openShown(path);
        settle();
        // From here on, inside the loop, this local `count` hides the count() helper; that is why
        // `n` was formatted before it.
        const unsigned count = editor->linesCount();
        const unsigned middle = count / 2;
        // The middle line's text serves as a probe: each undo must bring it back unchanged.
        const std::string probe = editor->lineText(middle);
        const auto check = [&](bool ok, const std::string& what) {
            if (!ok)
                throw std::runtime_error(editor->name() + ": " + what + " at " + n);
        };
        // The first line break in the file as opened: an editor that
        // holds its lines at their exact count moves them all here.
        editor->moveCursor(middle, 1);
        settle();
        // One sample only: the first Enter can happen just once per opening.
        m_report.set(firstEnter, name, timed([&] { editor->typeKey(Qt::Key_Return, "\r"); }));
        check(editor->linesCount() == count + 1, "Enter");
        undo(*editor);
        settle();
        check(editor->linesCount() == count && editor->lineText(middle) == probe, "undo of Enter");
        std::vector<double> del, und, rep, pas;
        for (unsigned i = 0; i < reps; ++i) {
            del.push_back(timed([&] { selectAllAndDelete(*editor); }));
            // An empty text still counts as one line.
            check(editor->linesCount() == 1, "select all + Delete left lines");
            und.push_back(timed([&] { undo(*editor); }));
            check(editor->linesCount() == count && editor->lineText(middle) == probe,
                  "undo did not bring the text back");
        }
        // QScintilla counts the characters from the start of the text
        // to every change it makes (for accessibility), so a replace-all
        // costs it the square of the text's size: hours at 1M.
        const bool quadratic = name == "qsci" && lines > 10000;
        if (!quadratic)
            hits[name] = editor->countMatches(replaced);
        for (unsigned i = 0; i < (quadratic ? 0 : reps); ++i) {
            editor->moveCursor(1, 1);
            settle();
            rep.push_back(timed([&] { editor->replaceAll(replaced, replacement); }));
            // Checked on the first repetition only; each later one starts from the undone text.
            if (i == 0)
                check(editor->countMatches(replaced) == 0, "replace all left hits");
            undo(*editor);
            settle();
            check(editor->lineText(middle) == probe, "undo of replace all");
        }
        for (unsigned i = 0; i < reps; ++i) {
            // Pastes at the middle line; the clipboard was filled in run().
            editor->moveCursor(middle, 1);
            settle();
            pas.push_back(timed([&] { paste(*editor); }));
            check(editor->linesCount() == count + pastedLines, "paste");
            undo(*editor);
            settle();
            check(editor->linesCount() == count && editor->lineText(middle) == probe,
                  "undo of paste");
        }
        m_report.set(deleted, name, Report::median(del));
        m_report.set(undone, name, Report::median(und));
        // When the replace was skipped, rep is empty, so no figure is set.
        if (!quadratic)
            m_report.set(replacedAll, name, Report::median(rep));
        m_report.set(pasted, name, Report::median(pas));
    }
    std::string text = "replace all at " + n + ":";
    for (const auto& h : hits)
        text += " " + h.first + " " + std::to_string(h.second);
    m_report.note(text + " hits");
    if (lines > 10000 && hits.count("qsci") == 0)
        m_report.note("replace all at " + n +
                      ": QScintilla left out, it counts the "
                      "characters from the start of the text to every change (accessibility)");
}

void Bench::memory(const std::string& path, unsigned lines)
{
    const std::string shown = "peak memory, " + count(lines) + " opened as shown [MiB]";
    const std::string full = "peak memory, " + count(lines) + " all highlighted [MiB]";
    const std::string undone = "peak memory, " + count(lines) + " delete all + undo [MiB]";
    // The floor is measured once and copied to all three rows.
    m_report.set(shown, "floor", memoryOf("floor", path, "shown").peakMiB);
    m_report.set(full, "floor", m_report.get(shown, "floor"));
    m_report.set(undone, "floor", m_report.get(shown, "floor"));
    for (const std::string& name : names()) {
        m_report.set(shown, name, memoryOf(name, path, "shown").peakMiB);
        m_report.set(full, name, memoryOf(name, path, "full").peakMiB);
        m_report.set(undone, name, memoryOf(name, path, "undo").peakMiB);
    }
    m_report.note("memory: peak resident size of a child process that loads the file the "
                  "way a careful host does (QScintilla in 1 MiB appends after SCI_ALLOCATE, "
                  "QPlainTextEdit from text whose bytes are gone, ours through its load)");
}

// What one line of 39 characters costs: the growth of the peak over a
// load of lines that all have that length, divided by their number.
void Bench::lineMemory(const std::string& path, unsigned lines)
{
    const std::string shown = "a 39-character line opened (" + count(lines) + ") [bytes]";
    const std::string full = "a 39-character line highlighted (" + count(lines) + ") [bytes]";
    // The growth in KiB, converted to bytes, over the number of lines; for example, 39,062 KiB
    // over 1,000,000 lines gives about 40 bytes a line.
    const auto perLine = [](const Memory& m) { return m.grownKiB * 1024.0 / m.lines; };
    m_report.set(shown, "floor", perLine(memoryOf("floor", path, "shown")));
    // The floor does no highlighting, so its opened figure serves both rows.
    m_report.set(full, "floor", m_report.get(shown, "floor"));
    for (const std::string& name : names()) {
        m_report.set(shown, name, perLine(memoryOf(name, path, "shown")));
        m_report.set(full, name, perLine(memoryOf(name, path, "full")));
    }
}

} // namespace bench
