// The highlighting algorithm as plainly written, to compare the highlighter
// with: the syntax tests and the fuzz targets check that both give the same
// runs and end states.
#pragma once

#include "LanguageTestSupport.h"
#include "ce/syntax/CSyntaxKeywordRule.h"

#include <boost/regex.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The line algorithm as written, without reuse of hits: every sweep
// searches every rule again from the current column.
// It compiles with Boost's standard wide traits, so that comparing with it
// checks the highlighter's own traits too.
struct ReferenceRule
{
    std::wstring style;
    boost::wregex start, end;
    bool region;
    bool seesLine = false; // its start sees the line before the column
};

inline boost::wregex standardRegex(const std::wstring& pattern, bool icase)
{
    return boost::wregex(pattern, icase
                                      ? boost::regex_constants::perl | boost::regex_constants::icase
                                      : boost::regex_constants::perl);
}

inline ReferenceRule keywordReference(const std::wstring& style, const std::wstring& words,
                                      bool icase)
{
    const std::wstring pattern = CSyntaxKeywordRule::buildPattern(words);
    return {style, standardRegex(pattern, icase), boost::wregex(), false,
            CSyntaxRule::seesLine(pattern)};
}

inline ReferenceRule matchReference(const std::wstring& style, const std::wstring& expression,
                                    bool icase)
{
    return {style, standardRegex(L"(" + expression + L")", icase), boost::wregex(), false,
            CSyntaxRule::seesLine(expression)};
}

inline ReferenceRule regionReference(const std::wstring& style, const std::wstring& start,
                                     const std::wstring& end, bool icase)
{
    return {style, standardRegex(start, icase), standardRegex(end, icase), true,
            CSyntaxRule::seesLine(start)};
}

inline int referenceHighlight(const std::vector<ReferenceRule>& rules, const std::wstring& line,
                              int state, std::vector<std::pair<std::wstring, std::size_t>>& runs)
{
    // A line that an empty end leaves at its first character is searched
    // after a line break, as the text goes on from the region's.
    std::wstring text = line;
    const wchar_t* base = text.data();
    std::size_t length = text.size();
    // The end's length, or npos where there is none.
    const std::size_t none = std::wstring::npos;
    auto findEnd = [&](const ReferenceRule& rule, std::size_t from) -> std::size_t {
        boost::match_results<const wchar_t*> m;
        try {
            if (!boost::regex_search(base + from, base + length, m, rule.end))
                return none;
        } catch (const std::runtime_error&) {
            return none;
        }
        return static_cast<std::size_t>(m[0].second - (base + from));
    };
    std::size_t column = 0;
    if (state >= 0 && static_cast<std::size_t>(state) < rules.size() && rules[state].region) {
        const std::size_t e = length == 0 ? none : findEnd(rules[state], 0);
        if (e == none) {
            runs.emplace_back(rules[state].style, length);
            return state;
        }
        if (e > 0) {
            runs.emplace_back(rules[state].style, e);
            column = e;
        } else {
            text.insert(text.begin(), L'\n');
            base = text.data();
            length = text.size();
            column = 1;
        }
    }
    std::vector<bool> failed(rules.size(), false);
    int result = -1;
    while (column < length) {
        std::size_t best = rules.size(), bestStart = 0, bestEnd = 0;
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (failed[i])
                continue;
            boost::match_results<const wchar_t*> m;
            const auto flags = rules[i].region ? boost::regex_constants::match_default
                                               : boost::regex_constants::match_not_null;
            bool found = false;
            try {
                found = rules[i].seesLine ? boost::regex_search(base + column, base + length, m,
                                                                rules[i].start, flags, base)
                                          : boost::regex_search(base + column, base + length, m,
                                                                rules[i].start, flags);
            } catch (const std::runtime_error&) {
                failed[i] = true;
            }
            if (!found)
                continue;
            const std::size_t s = static_cast<std::size_t>(m[0].first - base);
            if (best == rules.size() || s < bestStart) {
                best = i;
                bestStart = s;
                bestEnd = static_cast<std::size_t>(m[0].second - base);
            }
        }
        if (best == rules.size())
            break;
        if (bestStart > column)
            runs.emplace_back(L"main", bestStart - column);
        if (!rules[best].region) {
            runs.emplace_back(rules[best].style, bestEnd - bestStart);
            column = bestEnd;
            continue;
        }
        column = bestEnd;
        const std::size_t e = findEnd(rules[best], column);
        if (e != none && e > 0) {
            runs.emplace_back(rules[best].style, bestEnd - bestStart + e);
            column += e;
            continue;
        }
        runs.emplace_back(rules[best].style, bestEnd - bestStart + length - column);
        column = length;
        result = static_cast<int>(best);
        break;
    }
    runs.emplace_back(L"main", length - column);
    return result;
}

// The text's runs, given as (style, length) pairs, in the form runsOf gives.
inline std::wstring runsText(const std::wstring& text,
                             const std::vector<std::pair<std::wstring, std::size_t>>& runs)
{
    std::wstring out;
    std::size_t at = 0;
    for (const auto& run : runs) {
        if (!out.empty())
            out += L'|';
        out += run.first + L":" + text.substr(at, run.second);
        at += run.second;
    }
    return out;
}

// The model's stand-in that also keeps each rule it hands to the
// highlighter as a reference rule.
struct RecordingSettings : testsupport::ModelLikeSettings
{
    std::vector<ReferenceRule> reference;

    void addSHKeywords(const std::wstring& style, const std::wstring& words,
                       bool ignoreCase) override
    {
        ModelLikeSettings::addSHKeywords(style, words, ignoreCase);
        reference.push_back(keywordReference(style, words, ignoreCase));
    }
    void addSHMatch(const std::wstring& style, const std::wstring& expression,
                    bool ignoreCase) override
    {
        ModelLikeSettings::addSHMatch(style, expression, ignoreCase);
        reference.push_back(matchReference(style, expression, ignoreCase));
    }
    void addSHRegion(const std::wstring& style, const std::wstring& start, const std::wstring& end,
                     bool ignoreCase, const std::wstring& unused) override
    {
        ModelLikeSettings::addSHRegion(style, start, end, ignoreCase, unused);
        reference.push_back(regionReference(style, start, end, ignoreCase));
    }

    // Loads a language as setLanguage does, the reference rules with it.
    bool setLanguage(const std::string& path)
    {
        return reader.load(path, [this] {
            styles.clear();
            highlighter.clear();
            reference.clear();
        });
    }
};

} // namespace testsupport
