// The check that the language and highlighter targets share: the
// highlighter's runs and end states equal those of the plain algorithm
// (tests/ce/syntax/ReferenceHighlighter.h), line by line and through a
// document's chain of end states.
#pragma once

#include "FuzzSupport.h"

#include "ce/syntax/ReferenceHighlighter.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyles.h"

#include <string>
#include <vector>

namespace fuzz {

// The expected runs in the form testsupport::runsOf gives: a style the
// table does not hold shows as "?".
inline std::wstring expectedRuns(ce::CTextStyles& styles, const std::wstring& text,
                                 const std::vector<std::pair<std::wstring, std::size_t>>& runs)
{
    std::vector<std::pair<std::wstring, std::size_t>> shown = runs;
    for (auto& run : shown)
        if (!styles.getStyle(run.first))
            run.first = L"?";
    return testsupport::runsText(text, shown);
}

// Highlights every line of the document through the document (states carried
// from line to line) and compares each with the plain algorithm.
inline void checkDocument(ce::CTextDocument& document, ce::CTextStyles& styles,
                          const std::vector<testsupport::ReferenceRule>& reference)
{
    int state = -1;
    for (unsigned n = 1; n <= document.getLinesCount(); ++n) {
        document.highlightLine(n);
        const ce::CRichString& line = document.getLine(n);
        std::vector<std::pair<std::wstring, std::size_t>> expected;
        state = testsupport::referenceHighlight(reference, line.getText(), state, expected);
        FUZZ_CHECK_MSG(line.getState() == state, "line " + std::to_string(n));
        FUZZ_CHECK_MSG(testsupport::runsOf(line) ==
                           expectedRuns(styles, line.getText(), expected),
                       "line " + std::to_string(n) + ": " + printable(line.getText()) + "\n  got " +
                           printable(testsupport::runsOf(line)) + "\n  expected " +
                           printable(expectedRuns(styles, line.getText(), expected)));
    }
}

// One text after a line that ended in `state`, highlighted alone (line 1 of
// the settings' document), in full and state-only mode.
inline void checkLine(testsupport::RecordingSettings& settings, const std::wstring& text,
                      int state)
{
    settings.document.clear();
    settings.document.apptoLine(ce::CRichString(text, &settings.mainStyle));
    std::vector<std::pair<std::wstring, std::size_t>> expected;
    const int expectedState =
        testsupport::referenceHighlight(settings.reference, text, state, expected);
    const int full = settings.highlighter.highlight(1, state, false);
    FUZZ_CHECK_MSG(full == expectedState, printable(text) + " from state " +
                                              std::to_string(state) + ": " +
                                              std::to_string(full) + " instead of " +
                                              std::to_string(expectedState));
    FUZZ_CHECK(settings.highlighter.highlight(1, state, true) == full);
    const std::wstring got = testsupport::runsOf(settings.document.getLine(1));
    const std::wstring want = expectedRuns(settings.styles, text, expected);
    FUZZ_CHECK_MSG(got == want, printable(text) + " from state " + std::to_string(state) +
                                    "\n  got " + printable(got) + "\n  expected " +
                                    printable(want));
}

} // namespace fuzz
