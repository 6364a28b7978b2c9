#!/usr/bin/env bash
# Installs what the benchmarks need beyond the library's own packages: the
# peer editor QScintilla, the peer highlighter KSyntaxHighlighting (Qt 5), and
# a large real XML file nobody here wrote (the shared MIME database's
# freedesktop.org.xml); the library and its tests never need them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" libqscintilla2-qt6-dev shared-mime-info libkf5syntaxhighlighting-dev
