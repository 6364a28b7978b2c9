// The benchmark: our editor beside its peers on the same synthetic files
// (VHDL, and Tcl and XML for the per-language rows, with a large real XML
// file), in one run, each figure a median of repetitions and printed with the
// ratio ours/peer (Bench.h). Peak memory comes from one child process per
// editor (BenchMemory.h).
//
//   codeedit_bench            the full run (10,000 / 100,000 / 1,000,000 lines)
//   codeedit_bench --smoke    10,000 lines, one repetition (the ctest smoke run)
//   codeedit_bench --reps N   repetitions of each timed figure (default 5)
//   codeedit_bench --dir DIR  keeps the generated files in DIR
//   codeedit_bench --only open,highlight,typing,scrolling,search,large,memory
//                             runs only the named parts
//   codeedit_bench --editors ours,plain,qsci,ksyntax
//                             measures only the named editors (ksyntax: the
//                             highlighting rows' KSyntaxHighlighting helper)
//   codeedit_bench --corpus N writes the N-line file to the standard output
//   codeedit_bench --profile open|shown|key|page|assist|undo|delete|replace|paste EDITOR FILE N
//                             repeats one action N times (BenchProfile.h)
#include "bench/Bench.h"
#include "bench/BenchMemory.h"
#include "bench/BenchProfile.h"
#include "bench/VhdlCorpus.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: codeedit_bench [--smoke] [--reps N] [--dir DIR] [--only PARTS] "
                         "[--editors NAMES]\n");
    return 2;
}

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
                return usage();
            }
        }
        bench::Bench(options).run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "codeedit_bench: %s\n", e.what());
        return 1;
    }
}
