// A stand-in for the model in the syntax tests: it forwards a language
// file's reports to a style table and a highlighter over one document.
#pragma once

#include "ce/model/ILanguageSettings.h"
#include "ce/syntax/CLanguageXMLFile.h"
#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include <string>

namespace testsupport {

using namespace ce;

// "style:text|style:text|..." of the line's runs; a null style shows as "?".
inline std::wstring runsOf(const CRichString& line)
{
    std::wstring out;
    std::size_t at = 0;
    for (const CRichString::Run& run : line.getStyles()) {
        if (!out.empty())
            out += L'|';
        out += (run.second ? run.second->getName() : L"?") + L":" +
               line.getText().substr(at, run.first);
        at += run.first;
    }
    return out;
}

// What the model does with the reports: styles into the table, rules into
// the highlighter.
struct ModelLikeSettings : ILanguageSettings
{
    CTextStyle mainStyle{L"main"};
    CTextStyles styles{&mainStyle};
    CTextDocument document{&mainStyle};
    CSyntaxHighlighter highlighter{&document, &styles};
    CLanguageXMLFile reader{this};

    void setTabSize(unsigned int size) override { document.setTabSize(size); }
    void setIndentSize(unsigned int size) override { document.setIndentSize(size); }
    void setVirtualSpaces(bool) override {}
    void setExpandTabs(bool on) override { document.setExpandTabs(on); }
    void addStyle(const std::wstring& name, CTextStyle* style) override
    {
        styles.addStyle(name, style);
    }
    void addSHKeywords(const std::wstring& style, const std::wstring& words,
                       bool ignoreCase) override
    {
        highlighter.addKeywords(style, words, ignoreCase);
    }
    void addSHMatch(const std::wstring& style, const std::wstring& expression,
                    bool ignoreCase) override
    {
        highlighter.addMatch(style, expression, ignoreCase);
    }
    void addSHRegion(const std::wstring& style, const std::wstring& start, const std::wstring& end,
                     bool ignoreCase, const std::wstring& unused) override
    {
        highlighter.addRegion(style, start, end, ignoreCase, unused);
    }
    void setLineComment(const std::wstring&) override {}

    // Loads a language the way a language change does: the old styles and
    // rules go only when the new file has been read in full.
    bool setLanguage(const std::string& path)
    {
        return reader.load(path, [this] {
            styles.clear();
            highlighter.clear();
        });
    }

    std::wstring runs(unsigned n) { return runsOf(document.getLine(n)); }
};

} // namespace testsupport
