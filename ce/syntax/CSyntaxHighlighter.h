// Turns one line of the document into style runs by the rules of the current
// language, carrying one integer of state from line to line: -1 when no
// region is open at a line's end, else the index of the open region rule.
#pragma once

#include <memory>
#include <string>

namespace ce {

class CTextDocument;
class CTextStyles;
class CSyntaxRegionRule;

class CSyntaxHighlighter
{
public:
    // Registers itself with the document.
    CSyntaxHighlighter(CTextDocument* document, CTextStyles* styles);
    virtual ~CSyntaxHighlighter();
    CSyntaxHighlighter(const CSyntaxHighlighter&) = delete;
    CSyntaxHighlighter& operator=(const CSyntaxHighlighter&) = delete;

    // Styles 1-based line `line`, which follows a line ending in `state`, and
    // returns this line's end state. State-only mode leaves the runs alone.
    virtual int highlight(unsigned line, int state, bool stateOnly);

    void clear();
    void addKeywords(const std::wstring& styleName, const std::wstring& words, bool ignoreCase);
    void addMatch(const std::wstring& styleName, const std::wstring& expression, bool ignoreCase);
    void addRegion(const std::wstring& styleName, const std::wstring& start,
                   const std::wstring& end, bool ignoreCase, const std::wstring& unused);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
