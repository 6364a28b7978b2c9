// Document search with any pattern and flags: it ends, a pattern that does
// not compile or is too complex for the text throws std::runtime_error, and
// a hit lies in the range searched and is the one a search over the range's
// text as one string finds (line ends as "\n"): the first occurrence, or
// the last one searching upwards; the sub-matches of a regular expression
// come with it. A pattern that does not compile fails both searches alike;
// the matcher's limits on its work and its room for backtracking depend on
// how the text is held (the document's iterator is larger than a string's),
// so where one search reaches a limit the other need not, and there is no
// hit to compare. Input: the flags byte (1 ignore case, 2 upwards, 4 regular
// expression, 16 in the selection), four bytes that place the range, then
// the pattern and the text, separated by a line of "%%".
#include "FuzzSupport.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CWideRegexTraits.h"
#include "ce/text/TextConversions.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

// The text of [from, to) as one string, and each of its characters'
// positions (one more for `to` itself).
struct Flat
{
    std::wstring text;
    std::vector<ce::CPositionInText> positions;
};

Flat flatten(ce::CTextDocument& document, ce::CPositionInText from, ce::CPositionInText to)
{
    Flat flat;
    ce::CPositionInText p = from;
    while (p < to) {
        const std::wstring& line = document.getLine(p.line).getText();
        flat.positions.push_back(p);
        if (p.column <= line.size()) {
            flat.text += line[p.column - 1];
            ++p.column;
        } else {
            flat.text += L'\n';
            p = ce::CPositionInText(p.line + 1, 1);
        }
    }
    flat.positions.push_back(to);
    return flat;
}

// How a search ended: it ran, or it threw for a pattern that does not
// compile (a regex_error), or for a limit of the matcher's work or room (a
// runtime_error with the matcher's message for it).
enum class Outcome { Ran, Bad, Limit };

Outcome outcomeOf(const std::runtime_error& error)
{
    static const boost::regex_traits<wchar_t> traits;
    static const std::string complexity =
        traits.error_string(boost::regex_constants::error_complexity);
    static const std::string stack = traits.error_string(boost::regex_constants::error_stack);
    if (dynamic_cast<const boost::regex_error*>(&error))
        return Outcome::Bad;
    FUZZ_CHECK_MSG(error.what() == complexity || error.what() == stack,
                   std::string("unexpected error: ") + error.what());
    return Outcome::Limit;
}

bool equalFolded(wchar_t a, wchar_t b)
{
    return ce::upperAscii(a) == ce::upperAscii(b);
}

// The expected hit: its start and end offsets in the flat text, or none.
bool expectedHit(const Flat& flat, const std::wstring& pattern, int flags, std::size_t& start,
                 std::size_t& end, std::vector<std::wstring>& matches)
{
    const auto& text = flat.text;
    if (pattern.empty())
        return false;
    if (!(flags & 4)) {
        const auto equal = [flags](wchar_t a, wchar_t b) {
            return (flags & 1) ? equalFolded(a, b) : a == b;
        };
        const auto at =
            (flags & 2)
                ? std::find_end(text.begin(), text.end(), pattern.begin(), pattern.end(), equal)
                : std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), equal);
        if (at == text.end())
            return false;
        start = static_cast<std::size_t>(at - text.begin());
        end = start + pattern.size();
        return true;
    }
    ce::WideRegex::flag_type syntax = boost::regex_constants::perl;
    if (flags & 1)
        syntax |= boost::regex_constants::icase;
    const ce::WideRegex expression(pattern, syntax);
    boost::match_flag_type matchFlags =
        boost::regex_constants::match_default | boost::regex_constants::match_not_null;
    boost::wsmatch match, found;
    auto position = text.begin();
    while (position != text.end() &&
           boost::regex_search(position, text.end(), match, expression, matchFlags, text.begin())) {
        found = match;
        if (!(flags & 2))
            break;
        position = match[0].second;
        matchFlags |= boost::regex_constants::match_prev_avail;
    }
    if (found.empty())
        return false;
    start = static_cast<std::size_t>(found[0].first - text.begin());
    end = static_cast<std::size_t>(found[0].second - text.begin());
    for (std::size_t i = 0; i < found.size(); ++i)
        matches.push_back(found[i].matched ? found[i].str() : std::wstring());
    return true;
}

// A position on one of the lines, at most one past its end, from a byte.
ce::CPositionInText place(ce::CCodeEditModel& model, unsigned char lineByte,
                          unsigned char columnByte)
{
    const unsigned line = 1 + lineByte % model.doGetLinesCount();
    const unsigned length = static_cast<unsigned>(model.doGetLine(line).size());
    return ce::CPositionInText(line, 1 + columnByte % (length + 1));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    const int flags = data[0] & (1 | 2 | 4 | 16);
    const std::vector<std::string> parts =
        fuzz::splitParts(std::string(reinterpret_cast<const char*>(data) + 5, size - 5));
    if (parts.size() != 2)
        return 0;
    const std::wstring pattern = fuzz::decodeText(parts[0]);

    ce::CCodeEditModel model;
    model.doSetAutoIndentMode(ce::AutoIndentNone);
    model.doInsertText(fuzz::decodeText(parts[1]), 1, 1, 0);
    ce::CPositionInText a = place(model, data[1], data[2]);
    ce::CPositionInText b = place(model, data[3], data[4]);
    if (b < a)
        std::swap(a, b);
    // Upwards from the cursor, downwards from it to the end, or in the
    // selection: the range the model gives each.
    ce::CPositionInText from = a, to = b;
    if (flags & 16) {
        model.doSelectText(a.line, a.column, b.line, b.column, 0, 0);
    } else {
        model.doMoveTextCursor(a.line, a.column, 0);
        if (flags & 2) {
            from = ce::CPositionInText(1, 1);
            to = a;
        } else {
            to = model.getDocument().getTextEndPosition();
        }
    }

    ce::CTextRange hit;
    Outcome outcome = Outcome::Ran;
    try {
        hit = model.doFindText(pattern, 0, 0, 0, 0, flags);
    } catch (const std::runtime_error& error) {
        outcome = outcomeOf(error);
    }
    FUZZ_CHECK(outcome == Outcome::Ran || (flags & 4));

    const Flat flat = flatten(model.getDocument(), from, to);
    std::size_t start = 0, end = 0;
    std::vector<std::wstring> matches;
    bool expected = false;
    Outcome expectedOutcome = Outcome::Ran;
    try {
        expected = expectedHit(flat, pattern, flags, start, end, matches);
    } catch (const std::runtime_error& error) {
        expectedOutcome = outcomeOf(error);
    }
    if (outcome == Outcome::Limit || expectedOutcome == Outcome::Limit)
        return 0;
    FUZZ_CHECK_MSG(outcome == expectedOutcome,
                   outcome == Outcome::Bad
                       ? "the search threw, the same search over one string did not"
                       : "the search over one string threw, the search did not");
    if (outcome == Outcome::Bad)
        return 0;
    const ce::CTextRange none;
    if (!expected) {
        FUZZ_CHECK(hit == none);
        return 0;
    }
    FUZZ_CHECK_MSG(hit.start == flat.positions[start] && hit.end == flat.positions[end],
                   "hit (" + std::to_string(hit.start.line) + "," +
                       std::to_string(hit.start.column) + ")-(" + std::to_string(hit.end.line) +
                       "," + std::to_string(hit.end.column) + "), expected offsets " +
                       std::to_string(start) + "-" + std::to_string(end));
    if (flags & 4)
        FUZZ_CHECK(*model.doGetLastMatches() == matches);
    else
        FUZZ_CHECK(model.doGetLastMatches()->empty());
    return 0;
}
