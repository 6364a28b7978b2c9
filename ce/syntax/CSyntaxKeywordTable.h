// Keyword rules that scan words, scanned together: the line's words are
// found once, and each is looked up in the lists of all of them. The first
// word that is in any list, for the first rule whose list holds it, is the
// hit that scanning the rules one by one and ordering their hits gives
// (every rule splits the text into the same words).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ce {

class CSyntaxKeywordRule;

class CSyntaxKeywordTable
{
public:
    // Adds the words of a rule that scans words; rules come in list order
    // and `index` is the rule's.
    void add(const CSyntaxKeywordRule& rule, std::size_t index);
    // As CSyntaxKeywordRule::search does for one rule; the rule whose word
    // was found in matchRule.
    bool search(const wchar_t* text, std::size_t length, std::size_t from, bool anchored,
                std::size_t& matchRule, std::size_t& matchStart, std::size_t& matchEnd) const;
    // The rule whose word characters split the text.
    const CSyntaxKeywordRule* scanner() const { return m_scanner; }

private:
    // Words -> the first rule whose list holds them; a word is hashed while
    // it is read, so a lookup builds no string.
    class Table
    {
    public:
        static std::uint64_t start() { return 14695981039346656037ull; }
        static std::uint64_t mix(std::uint64_t hash, wchar_t c)
        {
            return (hash ^ static_cast<std::uint32_t>(c)) * 1099511628211ull;
        }

        bool empty() const { return m_words.empty(); }

        void insert(const std::wstring& word, std::size_t rule)
        {
            std::uint64_t hash = start();
            for (wchar_t c : word)
                hash = mix(hash, c);
            if (find(word.data(), word.size(), hash))
                return; // an earlier rule holds it
            m_words.push_back({hash, word, rule});
            if (2 * m_words.size() <= m_slots.size()) {
                place(m_words.size() - 1);
                return;
            }
            m_slots.assign(std::max<std::size_t>(16, 2 * m_slots.size()), noWord);
            for (std::size_t i = 0; i < m_words.size(); ++i)
                place(i);
        }

        const std::size_t* find(const wchar_t* word, std::size_t n, std::uint64_t hash) const
        {
            if (m_slots.empty())
                return nullptr;
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t slot = hash & mask; m_slots[slot] != noWord;
                 slot = (slot + 1) & mask) {
                const Word& w = m_words[m_slots[slot]];
                if (w.hash == hash && w.text.size() == n &&
                    std::char_traits<wchar_t>::compare(w.text.data(), word, n) == 0)
                    return &w.rule;
            }
            return nullptr;
        }

    private:
        struct Word
        {
            std::uint64_t hash;
            std::wstring text;
            std::size_t rule;
        };

        void place(std::size_t word)
        {
            const std::size_t mask = m_slots.size() - 1;
            std::size_t slot = m_words[word].hash & mask;
            while (m_slots[slot] != noWord)
                slot = (slot + 1) & mask;
            m_slots[slot] = word;
        }

        static constexpr std::size_t noWord = std::numeric_limits<std::size_t>::max();
        std::vector<Word> m_words;
        std::vector<std::size_t> m_slots;
    };

    Table m_exact;  // the case-sensitive lists
    Table m_folded; // the lists ignoring case, folded
    std::size_t m_longest = 0;
    const CSyntaxKeywordRule* m_scanner = nullptr;
    const CSyntaxKeywordRule* m_folder = nullptr; // whose folding the lists ignoring case use
    std::array<wchar_t, 256> m_fold{};
};

} // namespace ce
