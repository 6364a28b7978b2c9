/*
 * Looks up keyword rules' words in two open-addressed hash tables, one for case-sensitive lists
 * and one for folded lists, and finds hits by scanning the text one word at a time. The first rule
 * added decides which characters are word characters. The first rule that ignores case decides the
 * folding. Characters of a word beyond the longest listed word are read but not hashed.
 */
#include "ce/syntax/CSyntaxKeywordTable.h"

#include "ce/syntax/CSyntaxKeywordRule.h"

#include <algorithm>

namespace ce {

void CSyntaxKeywordTable::add(const CSyntaxKeywordRule& rule, std::size_t index)
{
    // Only this rule's isWordChar splits the text, so later rules must split words the same way.
    if (!m_scanner)
        m_scanner = &rule;
    if (rule.isIgnoreCase() && !m_folder) {
        m_folder = &rule;
        for (unsigned c = 0; c < m_fold.size(); ++c)
            m_fold[c] = rule.fold(static_cast<wchar_t>(c));
    }
    // Table::insert keeps the first index stored for a word, so an earlier rule keeps a word that
    // later rules repeat.
    for (const std::wstring& word : rule.getWords()) {
        (rule.isIgnoreCase() ? m_folded : m_exact).insert(word, index);
        m_longest = std::max(m_longest, word.size());
    }
}

bool CSyntaxKeywordTable::search(const wchar_t* text, std::size_t length, std::size_t from,
                                 bool anchored, std::size_t& matchRule, std::size_t& matchStart,
                                 std::size_t& matchEnd) const
{
    // The buffer is reused across calls on this thread and only grows; it holds the folded key.
    thread_local std::vector<wchar_t> key;
    if (key.size() < m_longest)
        key.resize(m_longest);
    std::size_t p = from;
    while (p < length) {
        if (!m_scanner->isWordChar(text[p])) {
            if (anchored)
                return false;
            ++p;
            continue;
        }
        std::uint64_t exactHash = Table::start(), foldedHash = Table::start();
        std::size_t q = p;
        for (; q < length && m_scanner->isWordChar(text[q]); ++q) {
            // The loop still advances to the word's end so that p can then skip the whole word.
            if (q - p >= m_longest)
                continue; // too long for any list
            const wchar_t c = text[q];
            exactHash = Table::mix(exactHash, c);
            if (m_folder) {
                const unsigned u = static_cast<unsigned>(c);
                const wchar_t f = u < m_fold.size() ? m_fold[u] : m_folder->fold(c);
                foldedHash = Table::mix(foldedHash, f);
                key[q - p] = f;
            }
        }
        const std::size_t n = q - p;
        // Example: with m_longest 5, the 9-letter word "elsewhere" is never looked up.
        if (n <= m_longest) {
            const std::size_t* rule =
                m_exact.empty() ? nullptr : m_exact.find(text + p, n, exactHash);
            if (!m_folded.empty()) {
                const std::size_t* other = m_folded.find(key.data(), n, foldedHash);
                // The lower index is the earlier rule, so it wins when both tables hold the word.
                if (other && (!rule || *other < *rule))
                    rule = other;
            }
            if (rule) {
                matchRule = *rule;
                matchStart = p;
                matchEnd = q;
                return true;
            }
        }
        if (anchored)
            return false;
        // Jumping past the whole word means a hit never starts inside a word.
        p = q;
    }
    return false;
}

} // namespace ce
