// The characters of a stretch of a document's lines as one string, a line end
// reading as '\n', walked by a random-access iterator. Regular-expression
// searches run over it: the matcher knows the length of the text it searches
// and bounds the work of a too complex expression by it, as it does for a
// string, and its fast paths jump by counts. A jump walks the lines it
// crosses, so it costs what it passes over, never the whole document.
#pragma once

#include "ce/text/CRichString.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace ce {

class CRangeIterator
{
public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef wchar_t value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const wchar_t* pointer;
    typedef wchar_t reference;

    CRangeIterator() = default;
    // At (line, column) of `lines`, the column kept within 1 .. length + 1,
    // which is the offset `offset` of the string. Offsets only compare
    // between iterators that count from the same place.
    CRangeIterator(const std::vector<CRichString>& lines, unsigned line, unsigned column,
                   difference_type offset)
        : m_lines(&lines), m_line(line), m_text(&lines[line - 1].getText()), m_offset(offset)
    {
        const difference_type length = static_cast<difference_type>(m_text->size());
        const difference_type index = column < 1 ? 0 : static_cast<difference_type>(column) - 1;
        m_lineStart = offset - (index < length ? index : length);
    }

    unsigned getLine() const { return m_line; }
    unsigned getColumn() const { return static_cast<unsigned>(m_offset - m_lineStart) + 1; }
    difference_type getOffset() const { return m_offset; }

    wchar_t operator*() const
    {
        const std::size_t index = static_cast<std::size_t>(m_offset - m_lineStart);
        return index < m_text->size() ? (*m_text)[index] : L'\n';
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
    // and its end. Past the last line's end the iterator stays on that line.
    void settle()
    {
        while (m_offset > m_lineStart + static_cast<difference_type>(m_text->size()) &&
               m_line < m_lines->size()) {
            m_lineStart += static_cast<difference_type>(m_text->size()) + 1;
            ++m_line;
            m_text = &(*m_lines)[m_line - 1].getText();
        }
        while (m_offset < m_lineStart && m_line > 1) {
            --m_line;
            m_text = &(*m_lines)[m_line - 1].getText();
            m_lineStart -= static_cast<difference_type>(m_text->size()) + 1;
        }
    }

    const std::vector<CRichString>* m_lines = nullptr;
    unsigned m_line = 0;
    const std::wstring* m_text = nullptr;
    difference_type m_lineStart = 0;
    difference_type m_offset = 0;
};

} // namespace ce
