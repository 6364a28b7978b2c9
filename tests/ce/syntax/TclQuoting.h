// Tcl's own quoting rules, plainly written, to judge the Tcl highlighting
// by: which characters of a script are a quoted word and which a comment.
// A braced word is read as a script too (bodies of procs, loops and
// conditions are), unless its text is no script (a quote or a bracket left
// open in it, a character after a closing quote): then it is read as a list,
// whose quoted elements are strings, as the patterns of a switch are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

enum class TclClass : char { Code, String, Comment };

class TclQuoting
{
public:
    // The class of each character of the text (lines joined by '\n').
    static std::vector<TclClass> classify(const std::wstring& text)
    {
        TclQuoting scanner(text);
        bool error = false;
        scanner.script(0, text.size(), false, error);
        return scanner.m_out;
    }

private:
    explicit TclQuoting(const std::wstring& text) : m_t(text), m_out(text.size(), TclClass::Code) {}

    static bool blank(wchar_t c)
    {
        return c == L' ' || c == L'\t' || c == L'\r' || c == L'\f' || c == L'\v';
    }

    bool continuation(std::size_t i, std::size_t limit) const
    {
        return m_t[i] == L'\\' && i + 1 < limit && m_t[i + 1] == L'\n';
    }

    void mark(std::size_t from, std::size_t to, TclClass c)
    {
        for (std::size_t i = from; i < to; ++i)
            m_out[i] = c;
    }

    // The commands from i up to the limit or, in a bracket, up to the "]"
    // that closes it; returns where it stopped.
    std::size_t script(std::size_t i, std::size_t limit, bool inBracket, bool& error)
    {
        for (;;) {
            while (i < limit && (blank(m_t[i]) || m_t[i] == L'\n' || m_t[i] == L';' ||
                                 continuation(i, limit)))
                i += continuation(i, limit) ? 2 : 1;
            if (i >= limit)
                break;
            if (inBracket && m_t[i] == L']')
                return i;
            if (m_t[i] == L'#') {
                std::size_t j = i;
                while (j < limit && m_t[j] != L'\n')
                    j += m_t[j] == L'\\' && j + 1 < limit ? 2 : 1;
                mark(i, std::min(j, limit), TclClass::Comment);
                i = j;
                continue;
            }
            for (;;) {
                while (i < limit && (blank(m_t[i]) || continuation(i, limit)))
                    i += continuation(i, limit) ? 2 : 1;
                if (i >= limit)
                    break;
                if (m_t[i] == L'\n' || m_t[i] == L';') {
                    ++i;
                    break;
                }
                if (inBracket && m_t[i] == L']')
                    return i;
                i = word(i, limit, inBracket, error);
            }
        }
        if (inBracket)
            error = true; // no "]"
        return limit;
    }

    std::size_t word(std::size_t i, std::size_t limit, bool inBracket, bool& error)
    {
        if (m_t.compare(i, 3, L"{*}") == 0 && i + 3 < limit && !blank(m_t[i + 3]) &&
            m_t[i + 3] != L'\n')
            i += 3;
        if (m_t[i] == L'{') {
            const std::size_t close = braceEnd(i, limit);
            if (close >= limit) {
                error = true;
                return limit;
            }
            braced(i + 1, close);
            i = close + 1;
        } else if (m_t[i] == L'"') {
            std::size_t j = i + 1;
            bool closed = false;
            while (j < limit) {
                if (m_t[j] == L'\\') {
                    j += 2;
                } else if (m_t[j] == L'[') {
                    j = script(j + 1, limit, true, error);
                    if (j < limit)
                        ++j;
                } else if (m_t[j] == L'"') {
                    closed = true;
                    break;
                } else {
                    ++j;
                }
            }
            j = std::min(j, limit);
            mark(i, closed ? j + 1 : j, TclClass::String);
            if (!closed) {
                error = true;
                return limit;
            }
            i = j + 1;
            if (i < limit && !blank(m_t[i]) && m_t[i] != L'\n' && m_t[i] != L';' &&
                !(inBracket && m_t[i] == L']') && !continuation(i, limit))
                error = true; // characters after the closing quote
        }
        return bare(i, limit, inBracket, error);
    }

    // A braced word's text: a script, or, where it is none, a list (whose
    // quoted elements are strings and whose braced ones are read again).
    void braced(std::size_t from, std::size_t to)
    {
        bool notScript = false;
        script(from, to, false, notScript);
        if (!notScript)
            return;
        mark(from, to, TclClass::Code);
        for (std::size_t i = from; i < to;) {
            if (blank(m_t[i]) || m_t[i] == L'\n') {
                ++i;
            } else if (m_t[i] == L'{') {
                const std::size_t close = braceEnd(i, to);
                if (close >= to)
                    return;
                braced(i + 1, close);
                i = close + 1;
            } else {
                std::size_t j = i + 1;
                if (m_t[i] == L'"') {
                    while (j < to && m_t[j] != L'"')
                        j += m_t[j] == L'\\' ? 2 : 1;
                    if (j >= to) {
                        mark(from, to, TclClass::Code);
                        return;
                    }
                    mark(i, ++j, TclClass::String);
                }
                while (j < to && !blank(m_t[j]) && m_t[j] != L'\n')
                    j += m_t[j] == L'\\' ? 2 : 1;
                i = j;
            }
        }
    }

    // The rest of a word that is neither braced nor quoted.
    std::size_t bare(std::size_t i, std::size_t limit, bool inBracket, bool& error)
    {
        while (i < limit) {
            const wchar_t c = m_t[i];
            if (blank(c) || c == L'\n' || c == L';' || (inBracket && c == L']') ||
                continuation(i, limit))
                break;
            if (c == L'\\') {
                i += 2;
            } else if (c == L'[') {
                i = script(i + 1, limit, true, error);
                if (i < limit)
                    ++i;
            } else if (c == L'$' && i + 1 < limit && m_t[i + 1] == L'{') {
                while (i < limit && m_t[i] != L'}')
                    ++i;
                ++i;
            } else {
                ++i;
            }
        }
        return std::min(i, limit);
    }

    // The brace that closes the one at i (braces after a backslash do not
    // count), or the limit.
    std::size_t braceEnd(std::size_t i, std::size_t limit) const
    {
        int depth = 0;
        for (; i < limit; ++i) {
            if (m_t[i] == L'\\')
                ++i;
            else if (m_t[i] == L'{')
                ++depth;
            else if (m_t[i] == L'}' && --depth == 0)
                return i;
        }
        return limit;
    }

    const std::wstring& m_t;
    std::vector<TclClass> m_out;
};

} // namespace testsupport
