// Regular-expression traits for document text: Boost's standard wide traits
// with table lookups for ASCII characters. Case-insensitive matching folds
// every compared character and word boundaries classify the characters on
// both sides; through the locale each of these costs a virtual call and a
// library call, for the plain ASCII that most source text is made of. The
// tables are filled from the standard traits themselves, so every answer is
// the one the standard traits give.
//
// The matcher gives up with its "too complex" error after visiting this many
// states in one search of an expression with these traits over text that it
// walks with a bidirectional iterator, as a document search does, however
// long the text. On a string, whose length it knows, it allows the larger of
// the length times the expression's length squared and the length squared,
// the latter capped by this limit. Boost's own limit (100 million states,
// more than a second of matching) would block the editor that long before
// the error; this one costs a tenth of a second or so, and an ordinary search
// (a few states a character) still crosses megabytes. Boost reads the limit
// where the matcher is instantiated, so it is set before Boost's headers are
// read; a file that brought them in first, with another limit, does not
// build.
#pragma once

#define CE_REGEX_MAX_STATES 8000000
#ifndef BOOST_REGEX_MAX_STATE_COUNT
#define BOOST_REGEX_MAX_STATE_COUNT CE_REGEX_MAX_STATES
#endif

#include <boost/regex.hpp>

#if BOOST_REGEX_MAX_STATE_COUNT != CE_REGEX_MAX_STATES
#error "boost/regex.hpp was included before ce/text/CWideRegexTraits.h, with another state limit"
#endif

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
