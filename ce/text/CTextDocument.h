// The text buffer of one editor: a vector of rich-string lines with the tab
// and indentation settings that turn characters into display columns, and the
// hook through which changed lines are re-highlighted.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/text/CPositionInText.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextRange.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ce {

class CSyntaxHighlighter;
class CTextStyle;

class CODEEDIT_EXPORT CTextDocument
{
public:
    typedef std::vector<CRichString> Lines;

    // Walks the whole text character by character; a line end reads as '\n',
    // except after the last line, whose end is the end of the text. Cheap to
    // copy; valid while the document's lines are not changed.
    class CODEEDIT_EXPORT const_iterator
    {
    public:
        typedef std::bidirectional_iterator_tag iterator_category;
        typedef wchar_t value_type;
        typedef std::ptrdiff_t difference_type;
        typedef const wchar_t* pointer;
        typedef wchar_t reference;

        // No document; position (0, 0).
        const_iterator() = default;
        // At (line, character); the character is kept within 1 .. length + 1.
        const_iterator(const CTextDocument* document, unsigned line, unsigned character);
        // At the end of the text.
        explicit const_iterator(const CTextDocument* document);

        // The position; the end of the text gives (0, 0).
        CPositionInText getPosition() const;
        unsigned getLine() const { return m_line; }
        unsigned getColumn() const { return m_column; }

        wchar_t operator*() const
        {
            return m_column <= m_text->size() ? (*m_text)[m_column - 1] : L'\n';
        }

        const_iterator& operator++()
        {
            if (m_column <= m_text->size())
                ++m_column;
            else if (m_line < m_lines->size())
                setLine(m_line + 1, 1);
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old(*this);
            ++*this;
            return old;
        }
        const_iterator& operator--()
        {
            if (m_column >= 2)
                --m_column;
            else if (m_line > 1)
                setLine(m_line - 1,
                        static_cast<unsigned>((*m_lines)[m_line - 2].getText().size()) + 1);
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator old(*this);
            --*this;
            return old;
        }

        // n steps forward, or -n back when n < 0.
        const_iterator& operator+=(int n);
        // A copy moved back n characters, a line end counting as one.
        const_iterator operator-(int n) const;
        // Steps from `other` to this one, each line end counting as one.
        difference_type operator-(const const_iterator& other) const;

        bool operator==(const const_iterator& o) const
        {
            return m_line == o.m_line && m_column == o.m_column;
        }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        void setLine(unsigned line, unsigned column)
        {
            m_line = line;
            m_column = column;
            m_text = &(*m_lines)[line - 1].getText();
        }

        const Lines* m_lines = nullptr;
        const std::wstring* m_text = nullptr;
        unsigned m_line = 0;
        unsigned m_column = 0;
    };

    // Every line the document creates gets one run in `defaultStyle` (not owned).
    explicit CTextDocument(CTextStyle* defaultStyle);
    virtual ~CTextDocument();
    CTextDocument(const CTextDocument&) = delete;
    CTextDocument& operator=(const CTextDocument&) = delete;

    // Settings; none of them touches the lines. A tab or indent size of 0 is refused.
    void setTabSize(unsigned size);
    unsigned getTabSize() const;
    void setIndentSize(unsigned size);
    unsigned getIndentSize() const;
    void setExpandTabs(bool expand);
    bool getExpandTabs() const;
    bool isExpandTabs() const;
    void setFileName(const std::string& fileName);
    std::string getFileName() const;

    // Called by the highlighter's constructor; null switches highlighting off.
    void setSyntaxHighlighter(CSyntaxHighlighter* highlighter);

    // Lines are numbered from 1; a number outside 1 .. count throws std::out_of_range.
    // getLines brings every line's dirty flag up to date (see highlightLine),
    // a pass over the lines when some are marked: not for each keystroke.
    Lines& getLines();
    const Lines& getLines() const;
    unsigned getLinesCount() const;
    CRichString& getLine(unsigned n);
    const CRichString& getLine(unsigned n) const;
    // Replaces line n's text and marks the line: it is highlighted when it
    // is next shown (highlightLine), once however often it changed.
    void setLine(unsigned n, const std::wstring& text);
    // Appends a copy as the new last line, without highlighting (file loading).
    void apptoLine(const CRichString& line);
    void apptoLine(CRichString&& line);
    // Removes every line; callers append lines at once.
    void clear();
    // Inserts a new line after line n (n = 0: before line 1; n beyond the end:
    // after the last line) and re-highlights the line before it (or line 1).
    void insertLine(unsigned n, const std::wstring& text);
    // first == last deletes that line; otherwise lines first .. last - 1.
    void deleteLines(unsigned first, unsigned last);
    void deleteLine(unsigned n);
    // (line count, length of the last line + 1).
    CPositionInText getTextEndPosition() const;

    // Text operations; bit value 1 of `mode` selects column (block) mode.
    // Column text travels as rows each followed by "\n". Changed and new
    // lines are marked, as setLine marks them. Here as in every line's text
    // (CRichString) a character beyond 16 bits becomes '?'.
    // Returns the range of what now stands where the text went.
    CTextRange insertText(const std::wstring& text, unsigned line, unsigned character, int mode);
    // Returns the range of the fill characters added to reach the start.
    CTextRange deleteText(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode);
    std::wstring getText(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode) const;

    // Characters and display columns (1-based; a tab reaches the next tab stop).
    unsigned character2column(const std::wstring& text, unsigned p) const;
    unsigned character2column(unsigned line, unsigned p) const;
    std::pair<unsigned, unsigned> column2character(const std::wstring& text, unsigned col) const;
    std::pair<unsigned, unsigned> column2character(unsigned line, unsigned col) const;
    // The character of line l2 at the display column where character c1 of line l1 starts.
    unsigned character2character(unsigned l1, unsigned c1, unsigned l2) const;
    unsigned columnsCount(const std::wstring& text) const;
    unsigned getColumnCount(unsigned line) const;

    // Highlights line n (and, state only, the unknown lines before it) and
    // marks the following lines when the line after it was highlighted from
    // another end state than line n's new one. The marking costs nothing per
    // line: each marked line learns it when it is next read (getLine,
    // getLines) or highlighted.
    void highlightLine(unsigned n);
    // Brings line n's highlighting up to date for showing it: the end states
    // of the lines before it first (state only, marking any line whose runs
    // they show to be out of date), then line n itself when it is marked.
    // The view, printing and the HTML export call it for each line they show.
    void ensureHighlighted(unsigned n);
    // Lines are highlighted lazily when shown; nothing to do here.
    void highlightAll();

    // Iteration.
    const_iterator begin() const;
    const_iterator end() const;
    const_iterator getIterator(unsigned line, unsigned character) const;
    std::wstring getText(const const_iterator& first, const const_iterator& last) const;

    // Search in [from, to). Flags: 1 ignore case, 2 backwards, 4 regular
    // expression. Returns ((0, 0), (0, 0)) when nothing is found.
    CTextRange findText(const CPositionInText& from, const CPositionInText& to,
                        const std::wstring& text, int flags);
    // The sub-matches of the last successful regular-expression search.
    const std::vector<std::wstring>* getLastMatches() const;
    // The partner of the bracket at `position`, or (0, 0).
    CPositionInText findBracket(CPositionInText position) const;
    unsigned findFirstNotBlankColumn(unsigned line) const;
    std::pair<unsigned, unsigned> findLastNotBlankColumn(unsigned firstLine, unsigned lastLine,
                                                         unsigned character) const;
    // The word (up to a blank) before `position`.
    std::wstring getPrefix(CPositionInText position) const;
    // Inserts `levels` indentation levels at (line, character); returns the
    // inserted whitespace (with any fill characters).
    CTextRange indent(unsigned levels, unsigned line, unsigned character, bool unused);
    // Removes up to `levels` levels of whitespace before `character` (0: the
    // first non-blank one), not reaching below `minimum` (1: no limit);
    // returns the removed text.
    std::wstring unindent(unsigned levels, unsigned line, unsigned character, bool unused,
                          unsigned minimum);
    // Inserts spaces at `index` up to the next multiple of `width` display
    // columns; returns their number.
    unsigned insertExpandTab(std::wstring* text, unsigned index, unsigned width) const;

private:
    friend class CTextDocumentInternals;
    struct Impl;
    std::unique_ptr<Impl> d;
};

CODEEDIT_EXPORT bool operator<(const CTextDocument::const_iterator& a,
                               const CTextDocument::const_iterator& b);
CODEEDIT_EXPORT bool operator<=(const CTextDocument::const_iterator& a,
                                const CTextDocument::const_iterator& b);
CODEEDIT_EXPORT bool operator>(const CTextDocument::const_iterator& a,
                               const CTextDocument::const_iterator& b);
CODEEDIT_EXPORT bool operator>=(const CTextDocument::const_iterator& a,
                                const CTextDocument::const_iterator& b);

} // namespace ce
