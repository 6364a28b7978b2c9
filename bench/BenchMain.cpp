// The benchmark: our editor beside its peers on the same synthetic files
// (VHDL, and Tcl and XML for the per-language open rows), in one run, each figure a median of
// repetitions and printed with the ratio ours/peer. Peak memory comes from one child process per
// editor.
//
//   codeedit_bench            the full run (10,000 / 100,000 / 1,000,000 lines)
//   codeedit_bench --smoke    10,000 lines, one repetition (the ctest smoke run)
//   codeedit_bench --reps N   repetitions of each timed figure (default 5)
//   codeedit_bench --dir DIR  keeps the generated files in DIR
//   codeedit_bench --only open,typing,scrolling,search,large,memory
//                             runs only the named parts
//   codeedit_bench --editors ours,plain,qsci
//                             measures only the named editors
//   codeedit_bench --corpus N writes the N-line file to the standard output
//   codeedit_bench --profile open|shown|key|page|assist|undo|delete|replace|paste EDITOR FILE N
//                             repeats one action N times (see profile() below)
#include "bench/BenchEditor.h"
#include "bench/BenchReport.h"
#include "bench/LanguageCorpus.h"
#include "bench/VhdlCorpus.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

typedef std::chrono::steady_clock Clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The search of figure 4: understood alike by Boost, PCRE and std::regex.
const char* const searchPattern = "end\\s+(process|if)\\b";

// A too complex search: (\w+)* tries every way of cutting a word into
// words, so a word of n letters costs some 2^n steps before there is no
// colon after it.
const char* const tooComplexPattern = "(\\w+)*\\:";
// The text it runs over: the corpus cut to 1 MB, without its colons, and a
// last line of one 30-letter word.
const std::size_t tooComplexBytes = 1000000;
// The short range of that search: the lines of its last 5,000 characters.
const std::size_t tooComplexTail = 5000;

// The replace-all figures: one hit about every ten lines.
const char* const replaced = "clk";
const char* const replacement = "clock";
// Lines pasted into the middle of the text.
const unsigned pastedLines = 10000;
// The line length of the per-line memory figures.
const std::size_t fixedLength = 39;

struct Options
{
    bool smoke = false;
    unsigned reps = 5;
    unsigned keyReps = 31;
    std::string dir;
    std::string only;    // the parts to run, separated by commas; empty: all
    std::string editors; // the editors to measure, the same way
    static bool listed(const std::string& list, const std::string& name)
    {
        return list.empty() || ("," + list + ",").find("," + name + ",") != std::string::npos;
    }
    bool runs(const char* part) const { return listed(only, part); }
};

// Qt's key code of a printable character: its upper-case Latin-1 code.
int qtKey(char c)
{
    return std::toupper(static_cast<unsigned char>(c));
}

// The generated file of a language, with the extension that makes our
// editor choose that language.
std::string corpusPath(const Options& options, unsigned lines, const std::string& language = "vhdl")
{
    const std::string extension = language == "vhdl" ? "vhd" : language;
    const std::string path =
        options.dir + "/" + language + "_" + std::to_string(lines) + "." + extension;
    std::ifstream existing(path, std::ios::binary);
    if (!existing) {
        const std::string text = makeCorpus(language, lines);
        std::ofstream out(path, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    return path;
}

// The corpus with every line cut or filled with blanks to 39 characters: what
// one line costs is its memory figure divided by the line count.
std::string fixedLinesPath(const Options& options, unsigned lines)
{
    const std::string path = options.dir + "/vhdl39_" + std::to_string(lines) + ".vhd";
    std::ifstream existing(path, std::ios::binary);
    if (!existing) {
        const std::string text = makeVhdl(lines);
        std::string fixed;
        fixed.reserve(static_cast<std::size_t>(lines) * 40);
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = text.find('\n', from);
            std::string line = text.substr(from, end - from);
            line.resize(fixedLength, ' ');
            fixed += line;
            fixed += '\n';
            from = end + 1;
        }
        std::ofstream out(path, std::ios::binary);
        out.write(fixed.data(), static_cast<std::streamsize>(fixed.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    return path;
}

// The text of the too complex search (see tooComplexPattern), and the first
// line of its last tooComplexTail characters.
std::string tooComplexPath(const Options& options, unsigned& tailLine)
{
    const std::string path = options.dir + "/no_colons_1MB.vhd";
    std::string text = makeVhdl(static_cast<unsigned>(tooComplexBytes / 30));
    text.resize(text.rfind('\n', tooComplexBytes) + 1);
    std::replace(text.begin(), text.end(), ':', ' ');
    text += std::string(30, 'w');
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
    const std::size_t tail = text.find('\n', text.size() - tooComplexTail) + 1;
    tailLine = 1 + static_cast<unsigned>(std::count(text.begin(), text.begin() + tail, '\n'));
    return path;
}

// The text that the paste figures paste: whole lines, each ended by "\n".
std::string pastedText(unsigned lines)
{
    return makeVhdl(lines);
}

// --------------------------------------------------------------------------
// Editing commands through the keyboard, as a user gives them.

void selectAllAndDelete(BenchEditor& editor)
{
    editor.typeKey(Qt::Key_A, "", Qt::ControlModifier);
    editor.typeKey(Qt::Key_Delete, "");
}

void undo(BenchEditor& editor)
{
    editor.typeKey(Qt::Key_Z, "", Qt::ControlModifier);
}

void paste(BenchEditor& editor)
{
    editor.typeKey(Qt::Key_V, "", Qt::ControlModifier);
}

// --------------------------------------------------------------------------
// Memory: a child process opens one file in one editor and reports its peak.

long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

// `how`: "shown" opened as a user opens a file, "full" every line
// highlighted, "undo" opened as shown, then every line deleted and the
// deletion undone.
int memoryChild(const std::string& editorName, const std::string& path, const std::string& how)
{
    const long before = statusKiB("VmHWM");
    if (editorName == "floor") {
        const std::vector<std::wstring> lines = readLines(path);
        std::printf("peak %ld before %ld lines %zu\n", statusKiB("VmHWM"), before, lines.size());
        return 0;
    }
    std::unique_ptr<BenchEditor> editor = makeEditor(editorName);
    editor->setCarefulLoad(true);
    const long ready = statusKiB("VmHWM");
    if (how == "full")
        editor->openFull(path);
    else
        editor->openShown(path);
    if (editor->widget())
        paintNow(editor->widget());
    const unsigned lines = editor->linesCount();
    if (how == "undo") {
        selectAllAndDelete(*editor);
        settle();
        undo(*editor);
        settle();
        if (editor->linesCount() != lines)
            throw std::runtime_error(editor->name() + ": undo did not bring the lines back");
    }
    std::printf("peak %ld before %ld lines %u\n", statusKiB("VmHWM"), ready, lines);
    return 0;
}

struct Memory
{
    double peakMiB = -1;
    double grownKiB = -1; // the peak less what the process held before the load
    unsigned lines = 0;
};

Memory memoryOf(const std::string& editorName, const std::string& path, const std::string& how)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--memory-child", QString::fromStdString(editorName), QString::fromStdString(path),
                 QString::fromStdString(how)});
    if (!child.waitForFinished(30 * 60 * 1000) || child.exitCode() != 0)
        throw std::runtime_error("memory run of " + editorName + " failed");
    long peak = -1, before = -1;
    unsigned lines = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "peak %ld before %ld lines %u",
                    &peak, &before, &lines) != 3 ||
        peak < 0)
        throw std::runtime_error("memory run of " + editorName + " gave no figure");
    Memory memory;
    memory.peakMiB = static_cast<double>(peak) / 1024.0;
    memory.grownKiB = static_cast<double>(peak - before);
    memory.lines = lines;
    return memory;
}

// --------------------------------------------------------------------------
// Profiling: one action repeated in a function of its own, for
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='bench::profiled*'
//       codeedit_bench --profile key ours FILE 20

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
        settle();
        editor.typeKey(Qt::Key_Backspace, "\b");
        settle();
    }
}

__attribute__((noinline)) void profiledUndo(BenchEditor& editor, unsigned times)
{
    for (unsigned i = 0; i < times; ++i) {
        selectAllAndDelete(editor);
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
        editor.replaceAll(replaced, replacement);
        settle();
        undo(editor);
        settle();
    }
}

__attribute__((noinline)) void profiledPaste(BenchEditor& editor, unsigned times)
{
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

// --------------------------------------------------------------------------
// The figures.

class Bench
{
public:
    Bench(const Options& options) : m_options(options) {}

    void run()
    {
        const unsigned small = 10000;
        const unsigned large = m_options.smoke ? small : 100000;
        const unsigned huge = m_options.smoke ? small : 1000000;
        const std::string smallPath = corpusPath(m_options, small);
        const std::string largePath = corpusPath(m_options, large);
        const std::string tinyPath = corpusPath(m_options, 100);
        const std::string hugePath = corpusPath(m_options, huge);
        m_report.note("corpus: " + describe(largePath, large) + "; " + describe(hugePath, huge));
        m_report.note("widgets " + std::string("1000 x 700 pixels, offscreen, font Courier 12"));
        m_report.note("every timed figure runs the event loop until it is idle (two turns in a "
                      "row without a paint), so work an editor leaves for a later turn counts");

        if (m_options.runs("open")) {
            for (unsigned lines : m_options.smoke ? std::vector<unsigned>{small}
                                                  : std::vector<unsigned>{small, large})
                openShown(lines == small ? smallPath : largePath, lines);
            for (const char* language : {"vhdl", "tcl", "xml"})
                for (unsigned lines : m_options.smoke ? std::vector<unsigned>{small}
                                                      : std::vector<unsigned>{large, huge})
                    openFull(language, lines);
            m_report.note("open rows: QScintilla loaded by one SCI_SETTEXT (the peak memory rows "
                          "load it by 1 MiB appends after SCI_ALLOCATE)");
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
            QGuiApplication::clipboard()->setText(
                QString::fromLatin1(pastedText(pastedLines).c_str()));
            for (unsigned lines : sizes)
                largeEdits(lines == small   ? smallPath
                           : lines == large ? largePath
                                            : hugePath,
                           lines);
        }
        if (m_options.runs("memory")) {
            memory(hugePath, huge);
            lineMemory(fixedLinesPath(m_options, huge), huge);
        }
        m_report.print(std::cout);
    }

private:
    std::vector<std::string> names() const
    {
        std::vector<std::string> chosen;
        for (const std::string& name : editorNames())
            if (Options::listed(m_options.editors, name))
                chosen.push_back(name);
        return chosen;
    }

    std::string describe(const std::string& path, unsigned lines)
    {
        const std::size_t bytes = readFile(path).size();
        char text[120];
        std::snprintf(text, sizeof text, "%u lines %.2f MB (%.1f characters a line)", lines,
                      bytes / 1e6, static_cast<double>(bytes) / lines);
        return text;
    }

    template <class F> double median(unsigned reps, F f)
    {
        std::vector<double> samples;
        for (unsigned i = 0; i < reps; ++i)
            samples.push_back(f());
        return Report::median(samples);
    }

    std::string count(unsigned n)
    {
        return n >= 1000000 ? std::to_string(n / 1000000) + "M"
               : n >= 1000  ? std::to_string(n / 1000) + "k"
                            : std::to_string(n);
    }

    // Load + highlight every line, in one language, beside the floor (the
    // file read and split into wide lines).
    void openFull(const std::string& language, unsigned lines)
    {
        const std::string path = corpusPath(m_options, lines, language);
        const std::string title = language == "vhdl" ? "VHDL" : language == "tcl" ? "Tcl" : "XML";
        const std::string full =
            "open " + count(lines) + " " + title + ": load + highlight all [ms]";
        const unsigned reps = lines >= 1000000 ? std::min(3u, m_options.reps) : m_options.reps;
        if (language != "vhdl")
            m_report.note("corpus " + title + ": " + describe(path, lines));
        m_report.set(full, "floor", median(reps, [&] {
                         const Clock::time_point t0 = Clock::now();
                         const std::vector<std::wstring> l = readLines(path);
                         return msSince(t0);
                     }));
        for (const std::string& name : names()) {
            std::unique_ptr<BenchEditor> editor = makeEditor(name, language);
            m_report.set(full, name, median(reps, [&] {
                             const Clock::time_point t0 = Clock::now();
                             editor->openFull(path);
                             return msSince(t0);
                         }));
            m_report.forced(editor->name(), editor->forced());
            if (editor->linesCount() < lines)
                throw std::runtime_error(editor->name() + " lost lines");
        }
    }

    // Load + the first page painted, until the event loop is idle.
    void openShown(const std::string& path, unsigned lines)
    {
        const std::string shown = "open " + count(lines) + ": as shown (first page) [ms]";
        m_report.set(shown, "floor", median(m_options.reps, [&] {
                         const Clock::time_point t0 = Clock::now();
                         const std::vector<std::wstring> l = readLines(path);
                         return msSince(t0);
                     }));
        for (const std::string& name : names()) {
            std::unique_ptr<BenchEditor> editor = makeEditor(name);
            m_report.set(shown, name, median(m_options.reps, [&] {
                             const Clock::time_point t0 = Clock::now();
                             editor->openShown(path);
                             settle();
                             return msSince(t0);
                         }));
            if (editor->linesCount() < lines)
                throw std::runtime_error(editor->name() + " lost lines");
        }
    }

    // One keystroke at line 10 (after `prefix`, typed first and not
    // measured), repeated; each repetition is undone by Backspaces that are
    // not measured. Three figures: the key event alone (command and
    // notifications); with what the event loop then does until it is idle
    // (the repaint the editor asked for, and any later work); and with a
    // repaint of the whole visible text besides.
    void keystroke(BenchEditor& editor, const std::string& column, const std::string& figure,
                   const char* key, unsigned at, const std::string& prefix)
    {
        PaintCounter counter(editor.paintTarget());
        std::vector<double> command, own, full;
        const bool painted = editor.widget() != nullptr;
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
                    m_report.note("warning: " + editor.name() +
                                  " did not repaint after a keystroke");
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

    void typing(const std::string& path, unsigned lines, const std::string& tinyPath)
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
                keystroke(*editor, name,
                          "key at line 10 of " + count(lines) + ": letter, completions", "x", 3,
                          "");
            keystroke(*editor, name, "key at line 10 of " + count(lines) + ": opens comment", "-",
                      1, "-");
            keystroke(*editor, name, "key at line 10 of " + count(lines) + ": opens /* region", "*",
                      1, "/");
            if (editor->lineText(10) != before)
                throw std::runtime_error(editor->name() + ": typing was not undone on line 10");
            editor->openShown(tinyPath);
            keystroke(*editor, name, "key at line 10 of 100: letter", "q", 3, "");
        }
        m_report.note("completions: our pop-up and QScintilla's list from an API list of the "
                      "same keywords; QPlainTextEdit has no completion, so no figure");
    }

    void scrolling(const std::string& path, unsigned lines)
    {
        const std::string figure = "page down through " + count(lines) + ", painting, a page [us]";
        const unsigned reps = m_options.smoke ? 1 : std::max(3u, m_options.reps);
        for (const std::string& name : names()) {
            std::unique_ptr<BenchEditor> editor = makeEditor(name);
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
                             counter.paints = 0;
                             pages = 0;
                             const Clock::time_point t0 = Clock::now();
                             for (unsigned line = 0; line != editor->cursorLine();) {
                                 line = editor->cursorLine();
                                 editor->typeKey(Qt::Key_PageDown, "");
                                 settle();
                                 ++pages;
                             }
                             return msSince(t0) * 1000.0 / pages;
                         }));
            if (editor->cursorLine() + 1 < lines || counter.paints < pages / 2)
                throw std::runtime_error(editor->name() + ": scrolling did not reach the end");
            m_report.note(editor->name() + ": " + std::to_string(pages) + " page-down keys, " +
                          std::to_string(counter.paints) + " paints a run (" +
                          std::to_string(lines / std::max(1u, pages)) + " lines a page)");
        }
        const QFontInfo font(benchFont());
        m_report.note("page down: the time of a whole run divided by its pages; a page's "
                      "lines follow from the font in use, " +
                      font.family().toStdString() + " " + std::to_string(font.pointSize()) +
                      " pt (asked: Courier 12)");
    }

    void search(const std::string& path, unsigned lines)
    {
        const std::string figure = "search " + count(lines) + ": case-insensitive regex [ms]";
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
        if (Options::listed(m_options.editors, "ours"))
            tooComplexSearch();
    }

    // The too complex search, over the whole text and over its last lines:
    // the time until the error. Ours only: QPlainTextEdit's PCRE2 stops at
    // its own limit and reports no hit, QScintilla's std::regex has none.
    void tooComplexSearch()
    {
        unsigned tailLine = 0;
        const std::string path = tooComplexPath(m_options, tailLine);
        std::unique_ptr<BenchEditor> editor = makeEditor("ours");
        editor->openShown(path);
        const std::string figure =
            std::string("search 1 MB: ") + tooComplexPattern + " to its error, ";
        for (const unsigned line : {1u, tailLine}) {
            const std::string range =
                line == 1 ? "whole text [ms]" : "last " + count(tooComplexTail) + " chars [ms]";
            m_report.set(figure + range, "ours", median(m_options.reps, [&] {
                             const Clock::time_point t0 = Clock::now();
                             if (!editor->givesUpSearching(tooComplexPattern, line))
                                 throw std::runtime_error("ours: the too complex search ended");
                             return msSince(t0);
                         }));
        }
    }

    // Times one action until the event loop is idle.
    template <class F> double timed(F action)
    {
        const Clock::time_point t0 = Clock::now();
        action();
        settle();
        return msSince(t0);
    }

    // The large edits, each repeated on the text as it was opened: every
    // line selected and deleted, and that undone; every "clk" replaced
    // (undone untimed); 10,000 lines pasted in the middle (undone untimed).
    // Before them, once, the first Enter in the text as opened.
    void largeEdits(const std::string& path, unsigned lines)
    {
        const unsigned reps = m_options.smoke ? 1 : lines >= 1000000 ? 3 : m_options.reps;
        const std::string n = count(lines);
        const std::string deleted = "select all + Delete, " + n + " [ms]";
        const std::string undone = "undo of that Delete, " + n + " [ms]";
        const std::string replacedAll = std::string("replace all \"") + replaced + "\" by \"" +
                                        replacement + "\", " + n + " [ms]";
        const std::string pasted =
            "paste " + count(pastedLines) + " lines in the middle of " + n + " [ms]";
        const std::string firstEnter = "first Enter after opening " + n + " (one sample) [ms]";
        std::map<std::string, unsigned> hits;
        for (const std::string& name : names()) {
            std::unique_ptr<BenchEditor> editor = makeEditor(name);
            editor->openShown(path);
            settle();
            const unsigned count = editor->linesCount();
            const unsigned middle = count / 2;
            const std::string probe = editor->lineText(middle);
            const auto check = [&](bool ok, const std::string& what) {
                if (!ok)
                    throw std::runtime_error(editor->name() + ": " + what + " at " + n);
            };
            // The first line break in the file as opened: an editor that
            // holds its lines at their exact count moves them all here.
            editor->moveCursor(middle, 1);
            settle();
            m_report.set(firstEnter, name, timed([&] { editor->typeKey(Qt::Key_Return, "\r"); }));
            check(editor->linesCount() == count + 1, "Enter");
            undo(*editor);
            settle();
            check(editor->linesCount() == count && editor->lineText(middle) == probe,
                  "undo of Enter");
            std::vector<double> del, und, rep, pas;
            for (unsigned i = 0; i < reps; ++i) {
                del.push_back(timed([&] { selectAllAndDelete(*editor); }));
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
                if (i == 0)
                    check(editor->countMatches(replaced) == 0, "replace all left hits");
                undo(*editor);
                settle();
                check(editor->lineText(middle) == probe, "undo of replace all");
            }
            for (unsigned i = 0; i < reps; ++i) {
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

    void memory(const std::string& path, unsigned lines)
    {
        const std::string shown = "peak memory, " + count(lines) + " opened as shown [MiB]";
        const std::string full = "peak memory, " + count(lines) + " all highlighted [MiB]";
        const std::string undone = "peak memory, " + count(lines) + " delete all + undo [MiB]";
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
    void lineMemory(const std::string& path, unsigned lines)
    {
        const std::string shown = "a 39-character line opened (" + count(lines) + ") [bytes]";
        const std::string full = "a 39-character line highlighted (" + count(lines) + ") [bytes]";
        const auto perLine = [](const Memory& m) { return m.grownKiB * 1024.0 / m.lines; };
        m_report.set(shown, "floor", perLine(memoryOf("floor", path, "shown")));
        m_report.set(full, "floor", m_report.get(shown, "floor"));
        for (const std::string& name : names()) {
            m_report.set(shown, name, perLine(memoryOf(name, path, "shown")));
            m_report.set(full, name, perLine(memoryOf(name, path, "full")));
        }
    }

    Options m_options;
    Report m_report;
};

int usage()
{
    std::fprintf(stderr, "usage: codeedit_bench [--smoke] [--reps N] [--dir DIR] [--only PARTS] "
                         "[--editors NAMES]\n");
    return 2;
}

} // namespace

} // namespace bench

namespace {

// The offscreen platform's notes on what it cannot do (size hints, raising
// the completion pop-up, grabbing the keyboard) say nothing about the figures.
QtMessageHandler defaultHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    defaultHandler = qInstallMessageHandler(filterMessages);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt warns on every start without a runtime folder; the child processes
    // share this one, which goes when the run ends.
    std::unique_ptr<QTemporaryDir> runtime;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        runtime.reset(new QTemporaryDir(QDir::tempPath() + "/codeedit-bench-XXXXXX"));
        if (runtime->isValid())
            ::setenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit().constData(), 1);
    }
    QApplication app(argc, argv);
    try {
        if (argc == 5 && std::strcmp(argv[1], "--memory-child") == 0)
            return bench::memoryChild(argv[2], argv[3], argv[4]);
        if (argc == 6 && std::strcmp(argv[1], "--profile") == 0)
            return bench::profile(argv[2], argv[3], argv[4],
                                  static_cast<unsigned>(std::atoi(argv[5])));
        if (argc == 3 && std::strcmp(argv[1], "--corpus") == 0) {
            std::cout << bench::makeVhdl(static_cast<unsigned>(std::atoi(argv[2])));
            return 0;
        }
        bench::Options options;
        QTemporaryDir temporary;
        options.dir = temporary.path().toStdString();
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (a == "--smoke") {
                options.smoke = true;
                options.reps = 1;
                options.keyReps = 3;
            } else if (a == "--reps" && i + 1 < argc) {
                options.reps = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
            } else if (a == "--editors" && i + 1 < argc) {
                options.editors = argv[++i];
            } else if (a == "--only" && i + 1 < argc) {
                options.only = argv[++i];
            } else if (a == "--dir" && i + 1 < argc) {
                options.dir = argv[++i];
                QDir().mkpath(QString::fromStdString(options.dir));
            } else {
                return bench::usage();
            }
        }
        bench::Bench(options).run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "codeedit_bench: %s\n", e.what());
        return 1;
    }
}
