// Turns one line of the document into style runs by the rules of the current
// language, carrying one integer of state from line to line: -1 when no
// region is open at a line's end, else the index of the open region rule.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>
#include <string>

namespace ce {

class CTextDocument;
class CTextStyles;

class CODEEDIT_EXPORT CSyntaxHighlighter
{
public:
    // Registers itself with the document.
    CSyntaxHighlighter(CTextDocument* document, CTextStyles* styles);
    virtual ~CSyntaxHighlighter();
    CSyntaxHighlighter(const CSyntaxHighlighter&) = delete;
    CSyntaxHighlighter& operator=(const CSyntaxHighlighter&) = delete;

    // Styles 1-based line `line`, which follows a line ending in `state`, and
    // returns this line's end state. State-only mode leaves the runs alone
    // and returns the same state as full mode. An open region's end that
    // matches empty at the first character of a non-empty line ends the
    // region there, and the line is searched as text that goes on after a
    // line break (a look-behind sees the break); on an empty line the
    // region goes on.
    virtual int highlight(unsigned line, int state, bool stateOnly);

    // Deletes every rule.
    void clear();
    // Each adds one rule at the end of the list; a pattern that does not
    // compile throws boost::regex_error and adds nothing.
    void addKeywords(const std::wstring& styleName, const std::wstring& words, bool ignoreCase);
    void addMatch(const std::wstring& styleName, const std::wstring& expression, bool ignoreCase);
    void addRegion(const std::wstring& styleName, const std::wstring& start,
                   const std::wstring& end, bool ignoreCase, const std::wstring& unused);

    std::size_t getRulesCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
