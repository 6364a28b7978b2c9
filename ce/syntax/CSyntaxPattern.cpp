#include "ce/syntax/CSyntaxPattern.h"

#include "ce/syntax/CPatternMatcher.h"

#include <stdexcept>

namespace ce {

namespace {

boost::regex_constants::syntax_option_type syntaxFlags(bool ignoreCase)
{
    boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
    if (ignoreCase)
        flags |= boost::regex_constants::icase;
    return flags;
}

// Whether the byte traits fold and classify every ASCII character as the
// wide traits do; the same for every expression, so compared once.
bool byteTraitsAgree(const CWideRegexTraits& wideTraits)
{
    static const bool same = [&wideTraits] {
        const CByteRegexTraits bytes;
        static const char* const classes[] = {
            "alnum", "alpha", "blank", "cntrl", "digit",  "graph", "lower",
            "print", "punct", "space", "upper", "xdigit", "w",     "s",
            "d",     "l",     "u",     "h",     "v",      "word",  "unicode"};
        for (int c = 1; c < 128; ++c) {
            const char b = static_cast<char>(c);
            const wchar_t w = static_cast<wchar_t>(c);
            if (static_cast<wchar_t>(static_cast<unsigned char>(bytes.translate_nocase(b))) !=
                    wideTraits.translate_nocase(w) ||
                static_cast<wchar_t>(static_cast<unsigned char>(bytes.tolower(b))) !=
                    wideTraits.tolower(w) ||
                static_cast<wchar_t>(static_cast<unsigned char>(bytes.toupper(b))) !=
                    wideTraits.toupper(w))
                return false;
            for (const char* name : classes) {
                const std::string n(name);
                const std::wstring wn(n.begin(), n.end());
                if (bytes.isctype(b, bytes.lookup_classname(n.data(), n.data() + n.size())) !=
                    wideTraits.isctype(
                        w, wideTraits.lookup_classname(wn.data(), wn.data() + wn.size())))
                    return false;
            }
        }
        return true;
    }();
    return same;
}

// The pattern compiled for bytes, where a line of ASCII text gets the same
// matches from it as from `wide`: the pattern is ASCII and names no
// character beyond it (no numeric escapes, collating elements or
// equivalence classes), and the byte traits agree with the wide ones. Null
// otherwise.
std::unique_ptr<const ByteRegex> compileBytes(const std::wstring& pattern, bool ignoreCase,
                                              const WideRegex& wide)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c <= 0 || c >= 128)
            return nullptr;
        const wchar_t next = i + 1 < pattern.size() ? pattern[i + 1] : L'\0';
        if (c == L'\\') {
            if (next == L'x' || next == L'0' || next == L'N' || next == L'o' || next == L'p' ||
                next == L'P')
                return nullptr;
            ++i;
        } else if (c == L'[' && (next == L'.' || next == L'=')) {
            return nullptr;
        }
    }
    if (!byteTraitsAgree(wide.get_traits()))
        return nullptr;
    try {
        std::string bytes(pattern.size(), '\0');
        for (std::size_t i = 0; i < pattern.size(); ++i)
            bytes[i] = static_cast<char>(pattern[i]);
        auto regex = std::make_unique<const ByteRegex>(bytes, syntaxFlags(ignoreCase));
        if (regex->mark_count() != wide.mark_count())
            return nullptr;
        return regex;
    } catch (const std::exception&) {
        return nullptr; // the wide expression serves every line
    }
}

// Boost's search over wide text or bytes; the match as columns of the line.
template <class Char, class Regex>
CSyntaxPattern::Result searchIn(const Regex& regex, const Char* text, std::size_t length,
                                std::size_t from, bool anchored, bool seesLine, bool notNull,
                                std::size_t& matchStart, std::size_t& matchEnd)
{
    // One match object per thread and character type: a search allocates nothing.
    thread_local boost::match_results<const Char*> match;
    boost::regex_constants::match_flag_type flags =
        notNull ? boost::regex_constants::match_not_null : boost::regex_constants::match_default;
    if (anchored)
        flags |= boost::regex_constants::match_continuous;
    try {
        const bool found =
            seesLine ? boost::regex_search(text + from, text + length, match, regex, flags, text)
                     : boost::regex_search(text + from, text + length, match, regex, flags);
        if (!found)
            return CSyntaxPattern::None;
    } catch (const std::runtime_error&) {
        // Patterns come from files: one too complex for the text gives no
        // match instead of an error while painting.
        return CSyntaxPattern::TooComplex;
    }
    matchStart = static_cast<std::size_t>(match[0].first - text);
    matchEnd = static_cast<std::size_t>(match[0].second - text);
    return CSyntaxPattern::Found;
}

CSyntaxPattern::Result resultOf(CPatternMatcher::Result result)
{
    switch (result) {
    case CPatternMatcher::Found:
        return CSyntaxPattern::Found;
    case CPatternMatcher::None:
        return CSyntaxPattern::None;
    case CPatternMatcher::GaveUp:
        break;
    }
    return CSyntaxPattern::TooComplex;
}

} // namespace

const std::string* CSyntaxPattern::Line::bytes() const
{
    if (m_bytes == Unknown) {
        m_bytes = Made;
        m_ascii.resize(m_length);
        for (std::size_t i = 0; i < m_length && m_bytes == Made; ++i) {
            if (static_cast<unsigned>(m_text[i]) >= 128)
                m_bytes = NotAscii;
            m_ascii[i] = static_cast<char>(m_text[i]);
        }
    }
    return m_bytes == Made ? &m_ascii : nullptr;
}

WideRegex CSyntaxPattern::compile(const std::wstring& pattern, bool ignoreCase)
{
    return WideRegex(pattern, syntaxFlags(ignoreCase));
}

CSyntaxPattern::CSyntaxPattern(const std::wstring& pattern, bool ignoreCase, bool seesLine,
                               bool notNull)
    : m_pattern(pattern), m_regex(compile(pattern, ignoreCase)),
      m_byteRegex(compileBytes(pattern, ignoreCase, m_regex)),
      m_program(CPatternProgram::compile(pattern, ignoreCase, m_regex)), m_seesLine(seesLine),
      m_notNull(notNull)
{
}

CSyntaxPattern::~CSyntaxPattern() = default;

CSyntaxPattern::Result CSyntaxPattern::search(const Line& line, std::size_t from, bool anchored,
                                              std::size_t& matchStart, std::size_t& matchEnd) const
{
    const Result result =
        m_program ? resultOf(CPatternMatcher::search(*m_program, line.text(), line.length(),
                                                     m_seesLine ? 0 : from, from, anchored,
                                                     m_notNull, false, matchStart, matchEnd))
                  : TooComplex;
    // Where the matcher gives up, Boost decides.
    return result != TooComplex ? result
                                : searchByBoost(line, from, anchored, true, matchStart, matchEnd);
}

CSyntaxPattern::Result CSyntaxPattern::matchAt(const Line& line, std::size_t from, std::size_t p,
                                               std::size_t& matchEnd) const
{
    if (!m_program)
        return TooComplex;
    return resultOf(CPatternMatcher::matchAt(*m_program, line.text(), line.length(),
                                             m_seesLine ? 0 : from, from, p, m_notNull, matchEnd));
}

CSyntaxPattern::Result CSyntaxPattern::searchFromAnyStart(const Line& line, std::size_t from) const
{
    if (!m_program || m_program->hasNegatedLookAround())
        return TooComplex;
    if (!m_program->mayMatchIn(line.text(), from, line.length()))
        return None;
    // A match that begins only where a search starts may begin at any
    // column: trying them all costs a line scan, and tells little.
    if (m_program->gated() && m_program->gate().atSearchStart)
        return TooComplex;
    std::size_t start = 0, end = 0;
    return resultOf(CPatternMatcher::search(*m_program, line.text(), line.length(),
                                            m_seesLine ? 0 : from, from, false, m_notNull, true,
                                            start, end));
}

CSyntaxPattern::Result CSyntaxPattern::searchByBoost(const Line& line, std::size_t from,
                                                     bool anchored, bool bytes,
                                                     std::size_t& matchStart,
                                                     std::size_t& matchEnd) const
{
    if (from > line.length())
        return None;
    const std::string* ascii = bytes && m_byteRegex ? line.bytes() : nullptr;
    if (ascii)
        return searchIn(*m_byteRegex, ascii->data(), line.length(), from, anchored, m_seesLine,
                        m_notNull, matchStart, matchEnd);
    return searchIn(m_regex, line.text(), line.length(), from, anchored, m_seesLine, m_notNull,
                    matchStart, matchEnd);
}

} // namespace ce
