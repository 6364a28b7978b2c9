// A rule that highlights whole words from a list. Lists of plain words are
// found by scanning the text word by word and looking each word up in a
// keyword table of the rule's own (the table the highlighter builds for all
// its word lists); other lists use the compiled alternation. Both give the
// same hits.
#pragma once

#include "ce/syntax/CSyntaxRule.h"

#include <memory>
#include <vector>

namespace ce {

class CSyntaxKeywordRule : public CSyntaxRule
{
public:
    // words: separated by single spaces; empty pieces never match.
    CSyntaxKeywordRule(const std::wstring& styleName, const std::wstring& words, bool ignoreCase);
    ~CSyntaxKeywordRule() override;

    // "\<w1\>|\<w2\>|...", one alternative a space-separated piece, unescaped.
    static std::wstring buildPattern(const std::wstring& words);

    bool search(const wchar_t* text, std::size_t length, std::size_t from, bool anchored,
                std::size_t& matchStart, std::size_t& matchEnd) const override;

    // True when every piece is made of word characters, so the word scan
    // replaces the regular expression.
    bool isWordScan() const;

    // For the word scan: the list's words as it compares them (folded when
    // the rule ignores case; no empty ones), and the folding of a character.
    std::vector<std::wstring> getWords() const;
    wchar_t fold(wchar_t c) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
