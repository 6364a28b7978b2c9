// Placeholder until the rule engine lands: no rules, every line one run.
#include "ce/syntax/CSyntaxHighlighter.h"

#include "ce/text/CTextDocument.h"

namespace ce {

struct CSyntaxHighlighter::Impl
{
    CTextDocument* document;
    CTextStyles* styles;
};

CSyntaxHighlighter::CSyntaxHighlighter(CTextDocument* document, CTextStyles* styles)
    : d(new Impl{document, styles})
{
    document->setSyntaxHighlighter(this);
}

CSyntaxHighlighter::~CSyntaxHighlighter() = default;

int CSyntaxHighlighter::highlight(unsigned, int, bool)
{
    return -1;
}

void CSyntaxHighlighter::clear() {}
void CSyntaxHighlighter::addKeywords(const std::wstring&, const std::wstring&, bool) {}
void CSyntaxHighlighter::addMatch(const std::wstring&, const std::wstring&, bool) {}
void CSyntaxHighlighter::addRegion(const std::wstring&, const std::wstring&, const std::wstring&,
                                   bool, const std::wstring&)
{
}

} // namespace ce
