/*
 * Holds the text helpers shared across the program: case-insensitive and natural comparison,
 * number formatting and parsing that ignore the user's locale, trimming and splitting, wildcard
 * matching, and quoting for Tcl. Character tests go through uc, so bytes above 0x7F reach the C
 * classification functions as unsigned values. Numbers are written with the classic locale, so a
 * user locale never adds grouping or a comma decimal point. matchWildcard parses each
 * comma-separated alternative into WildcardToken elements with readAlternative and tries each with
 * matchTokens. compareNatural relies on findTrailingNumber and compareDigitRuns.
 */
#include "cpp/StringHelpers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <cwctype>
#include <iomanip>
#include <locale>
#include <sstream>

namespace cpp {

namespace {

// The C library's classification takes an int that must be an unsigned char
// value or EOF; a plain char above 0x7F is negative and would be undefined.
unsigned char uc(char c)
{
    return static_cast<unsigned char>(c);
}
bool isSpace(char c)
{
    return std::isspace(uc(c)) != 0;
}
bool isDigit(char c)
{
    return std::isdigit(uc(c)) != 0;
}
bool isAlpha(char c)
{
    return std::isalpha(uc(c)) != 0;
}
int lower(char c)
{
    return std::tolower(uc(c));
}
int upper(char c)
{
    return std::toupper(uc(c));
}

wint_t lowerWide(wchar_t c)
{
    return std::towlower(static_cast<wint_t>(c));
}

// Case-insensitive comparison of [a, a + na) and [b, b + nb).
int compareNoCaseN(const char* a, std::size_t na, const char* b, std::size_t nb)
{
    const std::size_t n = std::min(na, nb);
    for (std::size_t i = 0; i < n; ++i) {
        // Only the sign of the result is meaningful; it is the difference of the lowered bytes at
        // the first mismatch.
        const int d = lower(a[i]) - lower(b[i]);
        if (d != 0)
            return d;
    }
    // When one text is a prefix of the other, the shorter sorts first: "ab" against "abc" gives
    // -1.
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

int compareNoCaseWide(const wchar_t* a, std::size_t na, const wchar_t* b, std::size_t nb)
{
    const std::size_t n = std::min(na, nb);
    for (std::size_t i = 0; i < n; ++i) {
        const wint_t la = lowerWide(a[i]);
        const wint_t lb = lowerWide(b[i]);
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

std::size_t length(const char* s)
{
    // A null pointer counts as an empty text, so compareNoCase(nullptr, "") is 0.
    return s ? std::char_traits<char>::length(s) : 0;
}
std::size_t length(const wchar_t* s)
{
    return s ? std::char_traits<wchar_t>::length(s) : 0;
}

// Compares the runs of leading decimal digits of a and b by value (a text
// without leading digits counts as 0), without any limit on their length.
int compareDigitRuns(const char* a, std::size_t na, const char* b, std::size_t nb)
{
    // Skips leading zeros, records where the significant digits begin, and returns how many there
    // are: "007x" gives first 2 and length 1.
    auto run = [](const char* s, std::size_t n, std::size_t& first) {
        std::size_t i = 0;
        while (i < n && s[i] == '0')
            ++i;
        first = i;
        while (i < n && isDigit(s[i]))
            ++i;
        return i - first;
    };
    std::size_t fa = 0, fb = 0;
    const std::size_t la = run(a, na, fa);
    const std::size_t lb = run(b, nb, fb);
    // With leading zeros gone, a longer run is the larger number, so runs of any length compare
    // without converting them and cannot overflow.
    if (la != lb)
        return la < lb ? -1 : 1;
    // Runs of equal length are compared digit by digit, like the numbers they spell.
    for (std::size_t i = 0; i < la; ++i)
        if (a[fa + i] != b[fb + i])
            return a[fa + i] < b[fb + i] ? -1 : 1;
    return 0;
}

template <typename Number> std::string writeInC(Number value)
{
    std::ostringstream out;
    // The classic locale keeps thousands separators out of the text whatever the global locale is.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

} // namespace

// --- Case and comparison ---------------------------------------------------

std::string toLower(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(lower(c));
    return result;
}

std::string toUpper(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(upper(c));
    return result;
}

int compareNoCase(const std::string& a, const std::string& b)
{
    return compareNoCaseN(a.data(), a.size(), b.data(), b.size());
}

int compareNoCase(const char* a, const char* b)
{
    // Null pointers are replaced by "" before comparing.
    return compareNoCaseN(a ? a : "", length(a), b ? b : "", length(b));
}

int compareNoCase(const std::wstring& a, const std::wstring& b)
{
    return compareNoCaseWide(a.data(), a.size(), b.data(), b.size());
}

int compareNoCase(const wchar_t* a, const wchar_t* b)
{
    return compareNoCaseWide(a ? a : L"", length(a), b ? b : L"", length(b));
}

bool equalsNoCase(const std::string& a, const std::string& b)
{
    return compareNoCase(a, b) == 0;
}
bool equalsNoCase(const char* a, const char* b)
{
    return compareNoCase(a, b) == 0;
}
bool equalsNoCase(const std::wstring& a, const std::wstring& b)
{
    return compareNoCase(a, b) == 0;
}
bool equalsNoCase(const wchar_t* a, const wchar_t* b)
{
    return compareNoCase(a, b) == 0;
}

bool charEqualsNoCase(char a, char b)
{
    return lower(a) == lower(b);
}

bool charEquals(char a, char b, bool caseSensitive)
{
    return caseSensitive ? a == b : upper(a) == upper(b);
}

bool pathCharEquals(char a, char b)
{
    if (lower(a) == lower(b))
        return true;
    // Besides matching without regard to case, '/' and '\\' count as the same character.
    return (a == '/' && b == '\\') || (a == '\\' && b == '/');
}

bool pathTextEquals(const std::string& a, const std::string& b)
{
    // No normalization is done, so texts of different lengths never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!pathCharEquals(a[i], b[i]))
            return false;
    return true;
}

bool pathTextDiffers(const std::string& a, const std::string& b)
{
    return !pathTextEquals(a, b);
}

long findNoCase(const std::string& haystack, const std::string& needle)
{
    const auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                                [](char x, char y) { return lower(x) == lower(y); });
    // An empty needle matches at 0, because std::search returns the start of the haystack for it;
    // an absent needle gives -1.
    if (it == haystack.end() && !needle.empty())
        return -1;
    return static_cast<long>(it - haystack.begin());
}

long findNoCase(const char* haystack, const char* needle)
{
    return findNoCase(std::string(haystack ? haystack : ""), std::string(needle ? needle : ""));
}

// Sorts texts ending in numbers by those numbers. Example: "file9" against "file10" share the
// prefix "file", and the runs "9" and "10" differ in length, so "file9" sorts first.
int compareNatural(const std::string& a, const std::string& b)
{
    std::size_t s1, e1, s2, e2;
    findTrailingNumber(a, s1, e1);
    findTrailingNumber(b, s2, e2);
    if (s1 == std::string::npos && s2 == std::string::npos)
        return compareNoCase(a, b);

    // A text without a trailing number is cut before its last character.
    auto cut = [](const std::string& t, std::size_t s) {
        // With no trailing number, the cut falls before the last character, so that the prefix
        // comparison covers all but that character.
        return s != std::string::npos ? s : (t.empty() ? 0 : t.size() - 1);
    };
    const std::size_t p1 = cut(a, s1);
    const std::size_t p2 = cut(b, s2);
    const std::size_t n = std::min(p1, p2);
    const int prefix = compareNoCaseN(a.data(), n, b.data(), n);
    if (prefix != 0)
        return prefix;
    // Equal shared prefixes of different lengths: the longer sorts later, so "ab1" comes before
    // "abc1".
    if (p1 != p2)
        return p1 > p2 ? 1 : -1;
    if (s1 == std::string::npos || s2 == std::string::npos)
        return compareNoCase(a, b);
    // The digit run starts at the cut; compareDigitRuns stops at the first non-digit, such as a
    // trailing bracket.
    const int number = compareDigitRuns(a.data() + p1, a.size() - p1, b.data() + p2, b.size() - p2);
    if (number != 0)
        return number;
    // Equal values such as "a01" and "a1" fall back to the full case-insensitive comparison.
    return compareNoCase(a, b);
}

int compareNaturalCase(const std::string& a, const std::string& b, bool caseSensitive)
{
    // Walks both texts together, comparing digit runs by value and other characters one at a time.
    std::size_t i = 0, j = 0;
    long zeros = 0; // zeros skipped in a minus those skipped in b
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t zi = i, zj = j;
            while (i < a.size() && a[i] == '0')
                ++i;
            while (j < b.size() && b[j] == '0')
                ++j;
            // Tracks leading zeros so that equal values can still be ordered at the end. Example:
            // "a02b" against "a2b" gives zeros 1, so "a02b" sorts first.
            zeros += static_cast<long>(i - zi) - static_cast<long>(j - zj);
            std::size_t ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            // After the zeros, a longer run is a larger number.
            if (ei - i != ej - j)
                return ei - i < ej - j ? -1 : 1;
            for (; i < ei; ++i, ++j)
                if (a[i] != b[j])
                    return uc(a[i]) < uc(b[j]) ? -1 : 1;
            continue;
        }
        const int ca = caseSensitive ? uc(a[i]) : lower(a[i]);
        const int cb = caseSensitive ? uc(b[j]) : lower(b[j]);
        if (ca != cb)
            return ca - cb;
        ++i;
        ++j;
    }
    // A text with characters left after the shared walk sorts after one that ended.
    const long restA = static_cast<long>(a.size() - i);
    const long restB = static_cast<long>(b.size() - j);
    if (restA != restB)
        return restA < restB ? -1 : 1;
    // Equal values: the one written with more leading zeros sorts first.
    return zeros == 0 ? 0 : (zeros > 0 ? -1 : 1);
}

// --- Numbers, truth values, dates --------------------------------------------

std::string toString(int value)
{
    return writeInC(value);
}
std::string toString(long value)
{
    return writeInC(value);
}
std::string toString(long long value)
{
    return writeInC(value);
}
std::string toString(unsigned value)
{
    return writeInC(value);
}
std::string toString(unsigned long value)
{
    return writeInC(value);
}
std::string toString(unsigned long long value)
{
    return writeInC(value);
}
std::string toString(bool value)
{
    return value ? "true" : "false";
}

std::wstring toWString(int value)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::string toFixedText(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << value;
    return out.str();
}

std::string toFixed(double value, int decimals)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Negative decimals are treated as 0.
    out << std::fixed << std::setprecision(std::max(decimals, 0)) << value;
    std::string text = out.str();
    // Finite values always get a point: toFixed(2.6, 0) gives "3.", not "3".
    if (std::isfinite(value) && text.find('.') == std::string::npos)
        text += '.';
    return text;
}

std::string toShortText(double value)
{
    std::string text = toFixed(value, 10);
    if (text.find('.') == std::string::npos)
        return text; // infinite or not a number
    // text holds a '.', so last is never npos and the erase stays in range. Example:
    // "1.5000000000" becomes "1.5", and "2.0000000000" becomes "2." and then "2".
    const std::size_t last = text.find_last_not_of('0');
    text.erase(last + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

double toDoubleValue(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    // Leading whitespace is skipped and trailing text ignored, so "3.5kg" gives 3.5; text that
    // starts with no number gives 0.0.
    if (!(in >> value))
        return 0.0;
    return value;
}

long toLong(const std::string& text)
{
    // strtol, unlike atol, is defined for values out of range (it clamps).
    return std::strtol(text.c_str(), nullptr, 10);
}

int toInt(const std::string& text)
{
    const long value = toLong(text);
    // long may be wider than int, so "9999999999" becomes INT_MAX instead of a truncated value.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

bool isInteger(const std::string& text)
{
    // Checks only which characters appear: each must be a digit or '-'.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '-'; });
}

bool isNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return isDigit(c) || c == '-' || c == '.'; });
}

bool isBoolText(const std::string& text)
{
    // Accepts "true" or "false" in any case, or any text isInteger accepts.
    return equalsNoCase(text, "true") || equalsNoCase(text, "false") || isInteger(text);
}

std::string getDateText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return std::string();
    char buffer[1024];
    // strftime returns 0 when it fails, which yields an empty string; the month abbreviation
    // follows the C locale in effect.
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%b %d %Y", &local);
    return std::string(buffer, n);
}

int round(double value)
{
    // Subtracting a millionth makes exact halves round toward negative infinity: 2.5 gives 2, 2.6
    // gives 3, and -2.5 gives -3.
    const double r = std::floor(value + 0.5 - 0.000001);
    // NaN has no integer value and gives 0.
    if (std::isnan(r))
        return 0;
    // A double beyond int's range cannot be converted; clamp it.
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(r);
}

double toDouble(int value)
{
    return static_cast<double>(value);
}

double roundDouble(double value)
{
    // Exact halves round up: 2.5 gives 3, and -2.5 gives -2.
    return std::floor(value + 0.5);
}

int absValue(int value)
{
    // Negating in unsigned arithmetic keeps INT_MIN defined (it stays INT_MIN).
    return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
}

// --- Text shaping ---------------------------------------------------------

std::string replaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement)
{
    // An empty pattern would match at every position, so the text is returned unchanged.
    if (pattern.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(pattern, from);
        if (at == std::string::npos)
            break;
        result.append(text, from, at - from);
        result += replacement;
        // The search resumes after the match, so inserted text is never searched again: replacing
        // "a" with "aa" in "aa" gives "aaaa".
        from = at + pattern.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string trimLeft(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return text.substr(i);
}

std::string trimRight(const std::string& text)
{
    std::size_t n = text.size();
    while (n > 0 && isSpace(text[n - 1]))
        --n;
    return text.substr(0, n);
}

std::string trim(const std::string& text)
{
    return trimLeft(trimRight(text));
}

std::string trimUnquote(const std::string& text)
{
    std::string result = trim(text);
    // At most one quote is removed from each end, and each end is handled on its own: "\"x" gives
    // "x".
    if (!result.empty() && result.front() == '"')
        result.erase(0, 1);
    if (!result.empty() && result.back() == '"')
        result.pop_back();
    return result;
}

std::string stripTilde(const std::string& text)
{
    return !text.empty() && text[0] == '~' ? text.substr(1) : text;
}

std::string removeChar(const std::string& text, char c)
{
    std::string result(text);
    result.erase(std::remove(result.begin(), result.end(), c), result.end());
    return result;
}

std::string removeChars(const std::string& text, const std::string& chars)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (chars.find(c) == std::string::npos)
            result += c;
    return result;
}

std::string replaceChar(const std::string& text, char oldChar, char newChar)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), oldChar, newChar);
    return result;
}

std::string removeLineBreaks(const std::string& text)
{
    return removeChars(text, "\r\n");
}

int splitPair(std::pair<std::string, std::string>& parts, const std::string& text, char separator)
{
    parts.first.clear();
    parts.second.clear();
    if (text.empty())
        return 0;
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        parts.first = text;
    } else {
        parts.first = text.substr(0, at);
        parts.second = text.substr(at + 1);
    }
    // Returns the number of non-empty halves, splitting at the first separator only: "a=b=c" gives
    // "a" and "b=c" (2), and "a=" gives 1.
    return int(!parts.first.empty()) + int(!parts.second.empty());
}

std::size_t split(std::vector<std::string>& pieces, const std::string& text, char separator)
{
    return splitAny(pieces, text, std::string(1, separator), false);
}

std::size_t splitAny(std::vector<std::string>& pieces, const std::string& text,
                     const std::string& separators, bool skipEmpty)
{
    // Pieces are appended to whatever the vector already holds, and the total size is returned; an
    // empty text adds nothing.
    if (text.empty())
        return pieces.size();
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find_first_of(separators, from);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(from)); // the last piece, empty or not
            break;
        }
        // Without skipEmpty, "a,,b" gives "a", "", "b". With it, the empty middle is dropped, but
        // a trailing separator still adds an empty last piece.
        if (!skipEmpty || at > from)
            pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return pieces.size();
}

// Appends to text instead of replacing it.
void join(std::string& text, const std::vector<std::string>& elements, char separator)
{
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            text += separator;
        text += elements[i];
    }
}

bool isIdentChar(char c)
{
    return std::isalnum(uc(c)) != 0 || c == '_';
}

bool isAscii(int code)
{
    return code < 128;
}

bool isBracket(char c)
{
    switch (c) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
        return true;
    default:
        return false;
    }
}

void findTrailingNumber(const std::string& text, std::size_t& start, std::size_t& end)
{
    start = end = std::string::npos;
    // Returning for a lone non-digit keeps a lone bracket from stepping last below 0.
    if (text.empty() || (text.size() == 1 && !isDigit(text[0])))
        return;
    std::size_t last = text.size() - 1;
    // One closing or opening bracket at the end is passed over: "v(12)" gives start 2 and end 3.
    if (isBracket(text[last]))
        --last;
    if (!isDigit(text[last]))
        return;
    std::size_t first = last;
    while (first > 0 && isDigit(text[first - 1]))
        --first;
    start = first;
    end = last;
}

// --- Wildcards --------------------------------------------------------------

namespace {

// One element of a wildcard pattern; every element but the star matches
// exactly one character.
struct WildcardToken
{
    // Star is never matched here; matchTokens handles stars itself.
    enum Kind { Star, AnyChar, Literal, Set } kind = Literal;
    char c = 0;
    std::vector<std::pair<char, char>> members; // (lo, hi); a single member has lo == hi
    bool closed = true;                         // a set without its ']' matches nothing

    bool matches(char t, bool caseSensitive) const
    {
        switch (kind) {
        case AnyChar:
            return true;
        case Literal:
            return charEquals(c, t, caseSensitive);
        case Set:
            if (!closed)
                return false;
            for (const auto& m : members) {
                if (m.first == m.second) {
                    if (charEquals(m.first, t, caseSensitive))
                        return true;
                    continue;
                }
                int lo = uc(m.first), hi = uc(m.second), x = uc(t);
                // A range ignores case only when both ends and the character are letters, by
                // comparing upper-case forms: [a-c] then accepts 'B'.
                if (!caseSensitive && isAlpha(m.first) && isAlpha(m.second) && isAlpha(t)) {
                    lo = upper(m.first);
                    hi = upper(m.second);
                    x = upper(t);
                }
                // A reversed range such as [z-a] is treated as [a-z].
                if (lo > hi)
                    std::swap(lo, hi);
                if (lo <= x && x <= hi)
                    return true;
            }
            return false;
        case Star:
            break;
        }
        return false;
    }
};

// Reads one alternative from patterns at pos; pos ends on the ',' after it
// or at the end. A ',' inside a set belongs to the set.
std::vector<WildcardToken> readAlternative(const std::string& patterns, std::size_t& pos)
{
    std::vector<WildcardToken> tokens;
    while (pos < patterns.size() && patterns[pos] != ',') {
        const char c = patterns[pos];
        WildcardToken token;
        if (c == '*') {
            token.kind = WildcardToken::Star;
            ++pos;
        } else if (c == '?') {
            token.kind = WildcardToken::AnyChar;
            ++pos;
        } else if (c == '[') {
            token.kind = WildcardToken::Set;
            // A set runs to the first ']' after its '[', so ']' cannot be a member.
            const std::size_t close = patterns.find(']', pos + 1);
            const std::size_t stop = close == std::string::npos ? patterns.size() : close;
            token.closed = close != std::string::npos;
            for (std::size_t i = pos + 1; i < stop;) {
                // "a-c" becomes a range, while a '-' at either end is a plain member: "[-a]" holds
                // '-' and 'a'.
                if (i + 2 < stop && patterns[i + 1] == '-') {
                    token.members.emplace_back(patterns[i], patterns[i + 2]);
                    i += 3;
                } else {
                    token.members.emplace_back(patterns[i], patterns[i]);
                    ++i;
                }
            }
            // An unclosed set runs to the end of patterns, commas included, so it absorbs every
            // later alternative.
            pos = token.closed ? stop + 1 : stop;
        } else {
            token.c = c;
            ++pos;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Greedy matching that remembers only the last star: when a later element
// fails, that star takes one more character. Earlier stars never need to be
// revisited, so the work is bounded by pattern length times text length.
bool matchTokens(const std::vector<WildcardToken>& tokens, const std::string& text,
                 bool caseSensitive)
{
    std::size_t p = 0, t = 0;
    std::size_t starP = std::string::npos, starT = 0;
    while (t < text.size()) {
        // A star first consumes nothing; its position and text position are saved for
        // backtracking.
        if (p < tokens.size() && tokens[p].kind == WildcardToken::Star) {
            starP = p++;
            starT = t;
        } else if (p < tokens.size() && tokens[p].matches(text[t], caseSensitive)) {
            ++p;
            ++t;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the text.
    while (p < tokens.size() && tokens[p].kind == WildcardToken::Star)
        ++p;
    return p == tokens.size();
}

} // namespace

bool matchWildcard(const std::string& patterns, const std::string& text, bool caseSensitive)
{
    // An empty pattern or "[]" matches only empty text.
    if (patterns == "[]" || patterns.empty())
        return text.empty();
    std::size_t pos = 0;
    for (;;) {
        // Alternatives are separated by commas, as in "*.h,*.cpp"; an empty alternative matches
        // only empty text.
        const std::vector<WildcardToken> tokens = readAlternative(patterns, pos);
        if (matchTokens(tokens, text, caseSensitive))
            return true;
        if (pos >= patterns.size())
            return false;
        ++pos; // past the ','
    }
}

// --- Tcl ------------------------------------------------------------------

std::string escapeForTcl(const std::string& text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        // These characters take part in Tcl word parsing, so each gets a backslash.
        case '\t':
        case ' ':
        case '$':
        case ';':
        case '[':
        case '\\':
        case '{':
        case '}':
            result += '\\';
            result += c;
            break;
        case '\n':
            // A newline becomes the two characters backslash and 'n'.
            result += "\\n";
            break;
        case '"':
        case '#':
            // '"' and '#' are special in Tcl only at the start of a word, so only a leading one is
            // escaped.
            if (i == 0)
                result += '\\';
            result += c;
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string quoteForTcl(const std::string& text)
{
    // Texts holding braces, backslashes or newlines are escaped character by character instead of
    // being wrapped in braces.
    if (text.find_first_of("{}\\\n") != std::string::npos)
        return escapeForTcl(text);
    if (!text.empty() && (text[0] == '"' || text[0] == '#'))
        return escapeForTcl(text);
    // A non-empty text with no spaces, tabs, '[', '$' or ';' is a valid word as it stands.
    if (!text.empty() && text.find_first_of(" \t[$;") == std::string::npos)
        return text;
    // Empty text becomes "{}", and "a b" becomes "{a b}".
    return "{" + text + "}";
}

} // namespace cpp
