/*
 * Times KSyntaxHighlighting through a helper program expected beside this one, in a process of its
 * own. ksyntaxBuilt says whether the helper is there and executable; ksyntaxHighlightMs runs it
 * with the file, the definition's name and the repetitions, then reads "median M lines N" from its
 * standard output and checks the line count against the one expected.
 */
#include "bench/KSyntaxPeer.h"

#include "bench/BenchEditor.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + "/codeedit_bench_ksyntax";
}

// The names of KSyntaxHighlighting's definitions.
QString definitionOf(const std::string& language)
{
    // Another language throws before any process starts.
    if (language == "vhdl")
        return "VHDL";
    if (language == "tcl")
        return "Tcl/Tk";
    if (language == "xml")
        return "XML";
    throw std::invalid_argument("KSyntaxHighlighting: no definition for " + language);
}

} // namespace

bool ksyntaxBuilt()
{
    return QFileInfo(helperPath()).isExecutable();
}

double ksyntaxHighlightMs(const std::string& path, const std::string& language, unsigned lines,
                          unsigned reps)
{
    const std::string output = childOutput(
        helperPath(), {QString::fromStdString(path), definitionOf(language), QString::number(reps)},
        "KSyntaxHighlighting on " + path);
    double median = -1;
    unsigned highlighted = 0;
    if (std::sscanf(output.c_str(), "median %lf lines %u", &median, &highlighted) != 2)
        throw std::runtime_error("KSyntaxHighlighting gave no figure for " + path);
    // A figure counts only when the helper went over every line of the file.
    if (highlighted != lines)
        throw std::runtime_error("KSyntaxHighlighting highlighted " + std::to_string(highlighted) +
                                 " lines of " + path + ", not " + std::to_string(lines));
    return median;
}

} // namespace bench
