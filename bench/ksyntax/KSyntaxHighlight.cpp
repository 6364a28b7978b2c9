// Peer (c) of the highlighting rows: KSyntaxHighlighting, KDE's engine of
// definition files and regular expressions, the engine of our editor's own
// kind. Debian 12 has it for Qt 5 only, which cannot be loaded into the
// benchmark's Qt 6 process, so it runs in this process of its own:
//
//   codeedit_bench_ksyntax FILE DEFINITION REPS
//
// reads FILE into lines (UTF-8, split at "\n"), then highlights every line
// from the first, REPS times, and prints "median MS lines N formats F": the
// median time of one pass over the lines held in memory, as the benchmark
// times our highlighter and QScintilla's lexer over a text already loaded.
#include "bench/BenchReport.h"

#include <KSyntaxHighlighting/AbstractHighlighter>
#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/Format>
#include <KSyntaxHighlighting/Repository>
#include <KSyntaxHighlighting/State>
#include <KSyntaxHighlighting/Theme>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QVector>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Counts the formats it is given, so that the work cannot be left out.
class CountingHighlighter : public KSyntaxHighlighting::AbstractHighlighter
{
public:
    using KSyntaxHighlighting::AbstractHighlighter::highlightLine;
    unsigned long formats = 0;

protected:
    void applyFormat(int, int, const KSyntaxHighlighting::Format&) override { ++formats; }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: codeedit_bench_ksyntax FILE DEFINITION REPS\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "codeedit_bench_ksyntax: cannot open %s\n", argv[1]);
        return 1;
    }
    const QString text = QString::fromUtf8(file.readAll());
    QVector<QStringView> lines;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        lines.push_back(QStringView(text).mid(from, end - from));
        from = end + 1;
    }

    KSyntaxHighlighting::Repository repository;
    const KSyntaxHighlighting::Definition definition =
        repository.definitionForName(QString::fromLatin1(argv[2]));
    if (!definition.isValid()) {
        std::fprintf(stderr, "codeedit_bench_ksyntax: no definition %s\n", argv[2]);
        return 1;
    }
    CountingHighlighter highlighter;
    highlighter.setDefinition(definition);
    highlighter.setTheme(repository.defaultTheme());

    const int reps = std::max(1, std::atoi(argv[3]));
    std::vector<double> samples;
    for (int i = 0; i < reps; ++i) {
        highlighter.formats = 0;
        const auto t0 = std::chrono::steady_clock::now();
        KSyntaxHighlighting::State state;
        for (const QStringView& line : lines)
            state = highlighter.highlightLine(line, state);
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::printf("median %.3f lines %d formats %lu\n", bench::Report::median(samples),
                static_cast<int>(lines.size()), highlighter.formats);
    return 0;
}
