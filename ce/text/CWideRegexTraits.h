// Regular-expression traits for document text: Boost's standard wide traits
// with table lookups for ASCII characters. Case-insensitive matching folds
// every compared character and word boundaries classify the characters on
// both sides; through the locale each of these costs a virtual call and a
// library call, for the plain ASCII that most source text is made of. The
// tables are filled from the standard traits themselves, so every answer is
// the one the standard traits give.
#pragma once

#include <boost/regex.hpp>

#include <memory>

namespace ce {

class CWideRegexTraits : public boost::regex_traits<wchar_t>
{
public:
    typedef boost::regex_traits<wchar_t> Base;

    CWideRegexTraits();

    wchar_t translate(wchar_t c) const { return c; }
    wchar_t translate(wchar_t c, bool icase) const { return icase ? tolower(c) : c; }
    wchar_t translate_nocase(wchar_t c) const { return tolower(c); }
    wchar_t tolower(wchar_t c) const
    {
        const unsigned u = static_cast<unsigned>(c);
        return u < asciiSize ? m_tables->lower[u] : Base::tolower(c);
    }
    bool isctype(wchar_t c, char_class_type mask) const
    {
        const unsigned u = static_cast<unsigned>(c);
        return u < asciiSize ? (m_tables->classes[u] & mask) != 0 : Base::isctype(c, mask);
    }
    locale_type imbue(locale_type locale);

    static constexpr unsigned asciiSize = 128;

    // What the standard traits answer for each ASCII character: its lower
    // case, and every single-bit class mask it belongs to. A character is in
    // a class mask when it is in one of the mask's bits (the standard test
    // for a mask is the union of its bits' tests).
    struct Tables
    {
        wchar_t lower[asciiSize];
        char_class_type classes[asciiSize];
    };

private:
    std::shared_ptr<const Tables> m_tables;
};

// The wide expression type of the document's searches and of highlighting.
typedef boost::basic_regex<wchar_t, CWideRegexTraits> WideRegex;

} // namespace ce
