// The benchmark's figures: our editor beside its peers on the same files, in
// one run, each figure a median of repetitions, printed as one table with
// the ratios ours/peer.
#pragma once

#include "bench/BenchReport.h"

#include <string>
#include <vector>

namespace bench {

class BenchEditor;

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

class Bench
{
public:
    explicit Bench(const Options& options) : m_options(options) {}

    // Measures the parts the options name and prints the table.
    void run();

private:
    // A file of the highlighting rows, named in them by `title`.
    struct HighlightedFile
    {
        std::string title;
        std::string path;
        std::string language; // "vhdl", "tcl" or "xml"
        unsigned lines;
    };

    // The editors the options name.
    std::vector<std::string> names() const;
    // The same, with QScintilla with its folding off beside QScintilla.
    std::vector<std::string> highlighters() const;
    // The generated file of each language at each of `sizes`, and the real
    // XML file (not in the smoke run).
    std::vector<HighlightedFile> highlightedFiles(const std::vector<unsigned>& sizes);
    void openFull(const HighlightedFile& file);
    void highlightOnly(const HighlightedFile& file);
    void openShown(const std::string& path, unsigned lines);
    void keystroke(BenchEditor& editor, const std::string& column, const std::string& figure,
                   const char* key, unsigned at, const std::string& prefix);
    void typing(const std::string& path, unsigned lines, const std::string& tinyPath);
    void scrolling(const std::string& path, unsigned lines);
    void search(const std::string& path, unsigned lines);
    void tooComplexSearch();
    void largeEdits(const std::string& path, unsigned lines);
    void memory(const std::string& path, unsigned lines);
    void lineMemory(const std::string& path, unsigned lines);

    Options m_options;
    Report m_report;
};

} // namespace bench
