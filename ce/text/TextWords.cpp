/*
 * Classifies word characters with the standard wide regex traits' \w class, and walks one line's
 * text backwards or forwards from an index to find word starts and the word around a position.
 */
#include "ce/text/TextWords.h"

#include <boost/regex.hpp>

namespace ce {

namespace {

// The same classification that \w has in the document's searches.
struct WordClass
{
    boost::regex_traits<wchar_t> traits;
    boost::regex_traits<wchar_t>::char_class_type mask;
    WordClass()
    {
        // The class is looked up by the one-character name range "w", the same way a \w in an
        // expression is resolved.
        static const wchar_t name[] = L"w";
        mask = traits.lookup_classname(name, name + 1);
    }
};

} // namespace

bool isWordCharacter(wchar_t c)
{
    // The traits and the mask are built once, on the first call. Every later call only tests the
    // mask.
    static const WordClass word;
    return word.traits.isctype(c, word.mask);
}

std::size_t findWordStartBefore(const std::wstring& text, std::size_t end)
{
    std::size_t i = std::min(end, text.size());
    while (i > 0 && !isWordCharacter(text[i - 1]))
        --i;
    if (i == 0)
        return std::wstring::npos;
    while (i > 0 && isWordCharacter(text[i - 1]))
        --i;
    return i;
}

std::size_t findWordStartFrom(const std::wstring& text, std::size_t from)
{
    std::size_t i = from;
    // The skip applies only when from is inside the text and past its start. With "ab cd" and from
    // 1, the rest of "ab" is passed over and 3 is returned.
    if (i > 0 && i < text.size()) {
        // Inside a word that began earlier: skip its rest.
        while (i < text.size() && isWordCharacter(text[i]) && isWordCharacter(text[i - 1]))
            ++i;
    }
    while (i < text.size() && !isWordCharacter(text[i]))
        ++i;
    return i < text.size() ? i : std::wstring::npos;
}

std::pair<std::size_t, std::size_t> findWordAround(const std::wstring& text, std::size_t at)
{
    std::size_t probe;
    // at may equal the text's size, and then only the character before it is probed. With "ab" and
    // at 2, probe is 1 and the result is (0, 2).
    if (at < text.size() && isWordCharacter(text[at]))
        probe = at;
    else if (at > 0 && at - 1 < text.size() && isWordCharacter(text[at - 1]))
        probe = at - 1;
    else
        return {std::wstring::npos, std::wstring::npos};
    std::size_t begin = probe;
    while (begin > 0 && isWordCharacter(text[begin - 1]))
        --begin;
    std::size_t end = probe + 1;
    while (end < text.size() && isWordCharacter(text[end]))
        ++end;
    return {begin, end};
}

} // namespace ce
