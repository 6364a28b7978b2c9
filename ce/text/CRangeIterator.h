// The characters of a stretch of a document's lines as one string, a line end
// reading as '\n', walked by a random-access iterator. Regular-expression
// searches over a short stretch run over it: the matcher knows the length of
// the text it searches and bounds the work of a too complex expression by it,
// as it does for a string. A jump walks the lines it crosses, so it costs
// what it passes over.
#pragma once

#include "ce/text/CRichString.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace ce {

class CRangeIterator
{
public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef wchar_t value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const wchar_t* pointer;
    typedef wchar_t reference;

    // The lines the iterators walk: `first` is line `firstLine` of the
    // document, `last` the last line of the stretch. Outlives its iterators.
    struct Lines
    {
        const CRichString* first;
        const CRichString* last;
        unsigned firstLine;
    };

    CRangeIterator() = default;
    // At (line, column), the column within 1 .. length + 1, which is the
    // offset `offset` of the string. Offsets only compare between iterators
    // that count from the same place.
    CRangeIterator(const Lines& lines, unsigned line, unsigned column, difference_type offset)
        : m_lines(&lines), m_line(lines.first + (line - lines.firstLine)),
          m_lineStart(offset - static_cast<difference_type>(column) + 1), m_offset(offset)
    {
    }

    unsigned getLine() const
    {
        return m_lines->firstLine + static_cast<unsigned>(m_line - m_lines->first);
    }
    unsigned getColumn() const { return static_cast<unsigned>(m_offset - m_lineStart) + 1; }

    wchar_t operator*() const
    {
        const std::wstring& text = m_line->getText();
        const std::size_t index = static_cast<std::size_t>(m_offset - m_lineStart);
        return index < text.size() ? text[index] : L'\n';
    }
    wchar_t operator[](difference_type n) const { return *(*this + n); }

    CRangeIterator& operator++()
    {
        ++m_offset;
        settle();
        return *this;
    }
    CRangeIterator operator++(int)
    {
        CRangeIterator old(*this);
        ++*this;
        return old;
    }
    CRangeIterator& operator--()
    {
        --m_offset;
        settle();
        return *this;
    }
    CRangeIterator operator--(int)
    {
        CRangeIterator old(*this);
        --*this;
        return old;
    }
    CRangeIterator& operator+=(difference_type n)
    {
        m_offset += n;
        settle();
        return *this;
    }
    CRangeIterator& operator-=(difference_type n) { return *this += -n; }
    friend CRangeIterator operator+(CRangeIterator it, difference_type n) { return it += n; }
    friend CRangeIterator operator+(difference_type n, CRangeIterator it) { return it += n; }
    friend CRangeIterator operator-(CRangeIterator it, difference_type n) { return it += -n; }
    friend difference_type operator-(const CRangeIterator& a, const CRangeIterator& b)
    {
        return a.m_offset - b.m_offset;
    }

    friend bool operator==(const CRangeIterator& a, const CRangeIterator& b)
    {
        return a.m_offset == b.m_offset;
    }
    friend bool operator!=(const CRangeIterator& a, const CRangeIterator& b)
    {
        return a.m_offset != b.m_offset;
    }
    friend bool operator<(const CRangeIterator& a, const CRangeIterator& b)
    {
        return a.m_offset < b.m_offset;
    }
    friend bool operator>(const CRangeIterator& a, const CRangeIterator& b) { return b < a; }
    friend bool operator<=(const CRangeIterator& a, const CRangeIterator& b) { return !(b < a); }
    friend bool operator>=(const CRangeIterator& a, const CRangeIterator& b) { return !(a < b); }

private:
    // Moves to the line that holds the offset: a line holds its characters
    // and its end. Off the stretch the iterator stays on its first or last
    // line.
    void settle()
    {
        while (m_offset > m_lineStart + static_cast<difference_type>(m_line->getText().size()) &&
               m_line != m_lines->last) {
            m_lineStart += static_cast<difference_type>(m_line->getText().size()) + 1;
            ++m_line;
        }
        while (m_offset < m_lineStart && m_line != m_lines->first) {
            --m_line;
            m_lineStart -= static_cast<difference_type>(m_line->getText().size()) + 1;
        }
    }

    const Lines* m_lines = nullptr;
    const CRichString* m_line = nullptr;
    difference_type m_lineStart = 0;
    difference_type m_offset = 0;
};

} // namespace ce
