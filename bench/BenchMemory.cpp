/*
 * Measures the peak resident memory of one editor by running this program again as a child process
 * per measurement and reading what it prints. memoryOf starts the child with --memory-child; the
 * child, memoryChild, reads the kernel's high-water mark (VmHWM) before and after the load and
 * prints one line, "peak P before B lines N"; memoryOf parses that line into a Memory. A fresh
 * process for each run means that its high-water mark holds that one load alone.
 */
#include "bench/BenchMemory.h"

#include "bench/BenchEditor.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

// The number in a field of /proc/self/status, in KiB: "VmHWM:   204800 kB" gives 204800, atol
// skipping the blanks and stopping at " kB". The ':' must follow the name, so "VmHWM" matches no
// longer name that starts with it. -1 when no line has the field.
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

} // namespace

int memoryChild(const std::string& editorName, const std::string& path, const std::string& how)
{
    // For "floor" the base is the process before reading; for an editor it is `ready`, taken after
    // the editor is made, so its construction is left out of the growth.
    const long before = statusKiB("VmHWM");
    if (editorName == "floor") {
        const std::vector<std::wstring> lines = readLines(path);
        std::printf("peak %ld before %ld lines %zu\n", statusKiB("VmHWM"), before, lines.size());
        return 0;
    }
    std::unique_ptr<BenchEditor> editor = makeEditor(editorName);
    // Set before the open, so that the load itself goes the careful way.
    editor->setCarefulLoad(true);
    const long ready = statusKiB("VmHWM");
    // "undo" opens as "shown" does; anything but "full" goes through openShown.
    if (how == "full")
        editor->openFull(path);
    else
        editor->openShown(path);
    // The painted first page counts in the peak.
    if (editor->widget())
        paintNow(editor->widget());
    const unsigned lines = editor->linesCount();
    if (how == "undo") {
        selectAllAndDelete(*editor);
        settle();
        undo(*editor);
        settle();
        // The undo must give back the same line count, or the figure is of some other text.
        if (editor->linesCount() != lines)
            throw std::runtime_error(editor->name() + ": undo did not bring the lines back");
    }
    std::printf("peak %ld before %ld lines %u\n", statusKiB("VmHWM"), ready, lines);
    return 0;
}

Memory memoryOf(const std::string& editorName, const std::string& path, const std::string& how)
{
    const std::string output =
        childOutput(QCoreApplication::applicationFilePath(),
                    {"--memory-child", QString::fromStdString(editorName),
                     QString::fromStdString(path), QString::fromStdString(how)},
                    "memory run of " + editorName);
    long peak = -1, before = -1;
    unsigned lines = 0;
    // All three fields must be read; a negative peak means that /proc had no VmHWM.
    if (std::sscanf(output.c_str(), "peak %ld before %ld lines %u", &peak, &before, &lines) != 3 ||
        peak < 0)
        throw std::runtime_error("memory run of " + editorName + " gave no figure");
    Memory memory;
    // 204800 KiB peak gives 200 MiB; the growth stays in KiB.
    memory.peakMiB = static_cast<double>(peak) / 1024.0;
    memory.grownKiB = static_cast<double>(peak - before);
    memory.lines = lines;
    return memory;
}

} // namespace bench
