/*
 * Helpers that the benchmark shares: reading a file whole, splitting bytes into wide lines,
 * running a child process for its output, and driving Qt widgets. The widget helpers show a widget
 * at a fixed size, send synthetic key presses and releases, and run the event loop until paints
 * stop. settle() counts paint events through a filter on the application object and stops after
 * two turns in a row without one, or after 50 turns. The select-all, undo and paste helpers send
 * Ctrl shortcuts through BenchEditor::typeKey, so they act on whatever keyTarget() returns.
 * makeEditor builds editors by name and offers QScintilla only when CODEEDIT_BENCH_QSCINTILLA is
 * defined.
 */
#include "bench/BenchEditor.h"

#include "ce/text/TextConversions.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace bench {

std::string readFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw std::runtime_error("cannot open " + path);
    std::string bytes;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    // ftell returns -1 on failure; a size of zero or less leaves the string empty, and then no
    // read happens.
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    const std::size_t got = bytes.empty() ? 0 : std::fread(&bytes[0], 1, bytes.size(), file);
    std::fclose(file);
    if (got != bytes.size())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void widenLines(const std::string& bytes, const std::function<void(std::wstring&&)>& take)
{
    std::size_t start = 0;
    // A final newline starts no empty line: "a\n" gives one line, "a\nb" gives two, and empty
    // input gives none.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        // Each byte becomes one wide character through widenChar; no multi-byte sequence is
        // decoded.
        std::wstring line(end - start, L'\0');
        for (std::size_t i = start; i < end; ++i)
            line[i - start] = ce::widenChar(bytes[i]);
        take(std::move(line));
        start = end + 1;
    }
}

std::vector<std::wstring> readLines(const std::string& path)
{
    const std::string bytes = readFile(path);
    std::vector<std::wstring> lines;
    // One more than the newline count covers a last line that has no newline.
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    widenLines(bytes, [&lines](std::wstring&& line) { lines.push_back(std::move(line)); });
    return lines;
}

std::string childOutput(const QString& program, const QStringList& arguments,
                        const std::string& what)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    // Waits up to 30 minutes. A timeout, a crash or a non-zero exit code all throw.
    if (!child.waitForFinished(30 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        throw std::runtime_error(what + " failed");
    return child.readAllStandardOutput().toStdString();
}

QFont benchFont()
{
    return QFont("Courier", 12);
}

void showFixed(QWidget* widget)
{
    widget->resize(1000, 700);
    widget->show();
    widget->activateWindow();
    widget->setFocus();
    flushPaint();
}

void flushPaint()
{
    // An update() posts a low-priority request that the window's repaint
    // manager turns into paint events.
    QCoreApplication::processEvents();
}

PaintCounter::PaintCounter(QObject* watched) : m_watched(watched)
{
    if (watched)
        watched->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    // Returning false lets the paint event go on to its target; the filter only counts it.
    if (event->type() == QEvent::Paint)
        ++paints;
    return false;
}

void settle()
{
    // Lives as long as the application.
    static PaintCounter* watch = new PaintCounter(QCoreApplication::instance());
    unsigned quiet = 0;
    // Two quiet turns in a row end the loop; the cap of 50 turns bounds an editor that keeps
    // repainting.
    for (unsigned turn = 0; turn < 50 && quiet < 2; ++turn) {
        const unsigned before = watch->paints;
        QCoreApplication::processEvents();
        quiet = watch->paints == before ? quiet + 1 : 0;
    }
}

void paintNow(QWidget* widget)
{
    widget->repaint();
    flushPaint();
}

bool BenchEditor::givesUpSearching(const std::string&, unsigned)
{
    throw std::logic_error(name() + " has no bound on the work of a search");
}

void BenchEditor::typeKey(int qtKey, const char* text, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = keyTarget();
    if (!target)
        throw std::logic_error(name() + " has no widget to type into");
    const QString typed = QString::fromLatin1(text);
    // A press and a release with the same text, both sent synchronously, so the editor has handled
    // the key before this returns.
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, typed);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, typed);
    QCoreApplication::sendEvent(target, &release);
}

void selectAllAndDelete(BenchEditor& editor)
{
    editor.typeKey(Qt::Key_A, "", Qt::ControlModifier);
    // Lets the selection take effect and paint before Delete is sent.
    settle();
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

std::vector<std::string> editorNames()
{
    std::vector<std::string> names = {"ours", "plain"};
#ifdef CODEEDIT_BENCH_QSCINTILLA
    names.push_back("qsci");
#endif
    return names;
}

std::unique_ptr<BenchEditor> makeEditor(const std::string& name, const std::string& language)
{
    if (name == "ours")
        return makeOurEditor();
    if (name == "plain")
        return makePlainTextEditor(language);
#ifdef CODEEDIT_BENCH_QSCINTILLA
    if (name == "qsci" || name == "qsci-nofold")
        return makeScintillaEditor(language, name == "qsci");
#endif
    // Any other name, "ksyntax" included, throws invalid_argument.
    throw std::invalid_argument("unknown editor: " + name);
}

} // namespace bench
