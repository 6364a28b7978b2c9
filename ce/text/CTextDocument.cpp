#include "ce/text/CTextDocument.h"

#include "cpp/VectorRoom.h"

#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CDocumentSearch.h"
#include "ce/text/CTextDocumentInternals.h"
#include "ce/text/TextConversions.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>
#include <vector>

namespace ce {

namespace {

const wchar_t fillCharacter = L' ';
const wchar_t lineEnd = L'\n';

// The iterator of an empty document stands on this.
const std::wstring emptyText;

unsigned length(const std::wstring& text)
{
    return static_cast<unsigned>(text.size());
}

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

} // namespace

struct CODEEDIT_HIDDEN CTextDocument::Impl
{
    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    CTextStyle* defaultStyle = nullptr;
    CSyntaxHighlighter* highlighter = nullptr;
    std::string fileName;
    Lines lines;
    unsigned tabSize = 4;
    unsigned indentSize = 8;
    bool expandTabs = false;
    CDocumentSearch search;
    // Lines from index dirtyFrom on are dirty with an unknown state, whatever
    // their own flags say: a changed end state would otherwise cost a pass
    // over the rest of the document. The flags are written when a line is
    // handed out or highlighted (materialise), so every reader sees the
    // marking as if it had been done at once; lines inserted under the mark
    // are new (dirty, state unknown) and so agree with it.
    static constexpr std::size_t noMark = static_cast<std::size_t>(-1);
    std::size_t dirtyFrom = noMark;
    bool lazyMarking = true;
    // The lines before index validTo have end states computed from the end
    // state of the line before as it now stands. A changed line leaves the
    // lines after it as they are (they stay valid if its new end state is
    // the old one), so highlighting checks the lines from here on.
    std::size_t validTo = 0;
    void invalidateFrom(std::size_t i) { validTo = std::min(validTo, i); }

    void checkLine(unsigned n) const
    {
        if (n == 0 || n > lines.size())
            throw std::out_of_range("Bad line number");
    }
    static void checkColumn(unsigned c)
    {
        if (c == 0)
            throw std::out_of_range("Bad column number");
    }
    // Line n's text; reading text needs no materialising.
    const std::wstring& text(unsigned n) const
    {
        checkLine(n);
        return lines[n - 1].getText();
    }
    CRichString newLine(const std::wstring& text) const { return CRichString(text, defaultStyle); }
    // Room for k more lines.
    void reserveFor(std::size_t k) { cpp::makeRoom(lines, k); }
    // Writes the mark into the lines before index `end` and moves it past them.
    void materialise(std::size_t end)
    {
        end = std::min(end, lines.size());
        if (dirtyFrom >= end)
            return;
        for (std::size_t i = dirtyFrom; i < end; ++i)
            lines[i].setDirty(true);
        dirtyFrom = end < lines.size() ? end : noMark;
    }
    void markDirtyFrom(std::size_t i)
    {
        if (i >= lines.size() || i >= dirtyFrom)
            return;
        invalidateFrom(i);
        dirtyFrom = i;
        if (!lazyMarking)
            materialise(lines.size());
    }
    // k lines were inserted at index `at`.
    void linesInserted(std::size_t at, std::size_t k)
    {
        invalidateFrom(at);
        if (dirtyFrom != noMark && dirtyFrom >= at)
            dirtyFrom += k;
    }
    // The lines of indexes [from, to) were erased.
    void linesErased(std::size_t from, std::size_t to)
    {
        invalidateFrom(from);
        if (dirtyFrom == noMark || dirtyFrom <= from)
            return;
        dirtyFrom = dirtyFrom >= to ? dirtyFrom - (to - from) : from;
        if (dirtyFrom >= lines.size())
            dirtyFrom = noMark;
    }
    int validate(std::size_t count, int& before);
    void update(unsigned n, int before);
    void follow(unsigned n, int before, int state);
    // Line n's text changed: its runs and end state are out of date. It is
    // highlighted when it is shown; the lines after it keep theirs until its
    // new end state is known.
    void changed(unsigned n)
    {
        materialise(n);
        lines[n - 1].setDirty(true);
        invalidateFrom(n - 1);
    }
    // Appends fill characters while `character` - 1 lies beyond the text's
    // end; returns how many were added.
    static unsigned fillTo(std::wstring& text, unsigned character)
    {
        if (character - 1 <= length(text))
            return 0;
        const unsigned added = character - 1 - length(text);
        text.append(added, fillCharacter);
        return added;
    }
};

// Brings the end states of the lines before index `count` up to date, state
// only, from the last line known to be valid: a line whose state is unknown,
// or was computed from another end state than its predecessor's present one,
// is computed again (and marked, its runs being out of date too); the others
// keep theirs. A line whose state was set from outside is taken as it is; one
// computed from an end state too large for its record is computed again.
// Returns the end state of the last of those lines (-1 for none) and gives
// its state before in `before`.
int CTextDocument::Impl::validate(std::size_t count, int& before)
{
    materialise(count);
    std::size_t i = std::min(validTo, count);
    while (i > 0 && lines[i - 1].getState() == CRichString::StateUnknown)
        --i;
    int prev = i == 0 ? CRichString::StateNoRegion : lines[i - 1].getState();
    before = prev;
    for (; i < count; ++i) {
        CRichString& line = lines[i];
        const int from = line.getFrom();
        before = line.getState();
        if (before != CRichString::StateUnknown &&
            (from == CRichString::fromUnknown || from == prev)) {
            prev = before;
            continue;
        }
        line.setDirty(true);
        const int state = highlighter->highlight(static_cast<unsigned>(i + 1), prev, true);
        line.setStateFrom(state, prev);
        prev = state;
    }
    validTo = std::max(validTo, count);
    return prev;
}

// Highlights line n from the end state of the line before, brought up to
// date first.
void CTextDocument::Impl::update(unsigned n, int before)
{
    if (!highlighter)
        return;
    int ignored;
    const int prev = validate(n - 1, ignored);
    materialise(n);
    const int state = highlighter->highlight(n, prev, false);
    lines[n - 1].setDirty(false);
    lines[n - 1].setStateFrom(state, prev);
    validTo = std::max<std::size_t>(validTo, n);
    follow(n, before, state);
}

// Line n's end state is now `state`. The line after it stays valid when its
// own state was computed from that state; otherwise it and the lines after
// it are marked. A line after it whose state is unknown will be computed from
// the new state anyway (and its own successor checked then). Where the next
// line's state was set from outside, the old end state `before` decides.
void CTextDocument::Impl::follow(unsigned n, int before, int state)
{
    // Lines under the mark are dirty already.
    if (n >= lines.size() || dirtyFrom <= n)
        return;
    const CRichString& next = lines[n];
    if (next.getState() == CRichString::StateUnknown)
        return;
    const int from = next.getFrom();
    if (from == CRichString::fromUnknown ? before != state : from != state)
        markDirtyFrom(n);
}

// ---------------------------------------------------------------------------
// Construction and settings

CTextDocument::CTextDocument(CTextStyle* defaultStyle) : d(new Impl)
{
    d->defaultStyle = defaultStyle;
    d->lines.push_back(d->newLine(std::wstring()));
}

CTextDocument::~CTextDocument() = default;

void CTextDocument::setTabSize(unsigned size)
{
    if (size == 0)
        throw std::invalid_argument("Bad tab size");
    d->tabSize = size;
}

unsigned CTextDocument::getTabSize() const
{
    return d->tabSize;
}

void CTextDocument::setIndentSize(unsigned size)
{
    if (size == 0)
        throw std::invalid_argument("Bad indent size");
    d->indentSize = size;
}

unsigned CTextDocument::getIndentSize() const
{
    return d->indentSize;
}

void CTextDocument::setExpandTabs(bool expand)
{
    d->expandTabs = expand;
}

bool CTextDocument::getExpandTabs() const
{
    return d->expandTabs;
}

bool CTextDocument::isExpandTabs() const
{
    return d->expandTabs;
}

void CTextDocument::setFileName(const std::string& fileName)
{
    d->fileName = fileName;
}

std::string CTextDocument::getFileName() const
{
    return d->fileName;
}

void CTextDocument::setSyntaxHighlighter(CSyntaxHighlighter* highlighter)
{
    d->highlighter = highlighter;
}

// ---------------------------------------------------------------------------
// Lines

CTextDocument::Lines& CTextDocument::getLines()
{
    d->materialise(d->lines.size());
    // Whoever holds the lines may change any of them.
    d->validTo = 0;
    return d->lines;
}

const CTextDocument::Lines& CTextDocument::getLines() const
{
    d->materialise(d->lines.size());
    return d->lines;
}

unsigned CTextDocument::getLinesCount() const
{
    return static_cast<unsigned>(d->lines.size());
}

CRichString& CTextDocument::getLine(unsigned n)
{
    d->checkLine(n);
    d->materialise(n);
    return d->lines[n - 1];
}

const CRichString& CTextDocument::getLine(unsigned n) const
{
    d->checkLine(n);
    d->materialise(n);
    return d->lines[n - 1];
}

void CTextDocument::setLine(unsigned n, const std::wstring& text)
{
    getLine(n).setText(text);
    d->changed(n);
}

// An appended line keeps its own flags, so the mark must not reach it.
void CTextDocument::apptoLine(const CRichString& line)
{
    d->materialise(d->lines.size());
    d->lines.push_back(line);
}

void CTextDocument::apptoLine(CRichString&& line)
{
    d->materialise(d->lines.size());
    d->lines.push_back(std::move(line));
}

void CTextDocument::clear()
{
    d->lines.clear();
    d->dirtyFrom = Impl::noMark;
    d->validTo = 0;
}

void CTextDocument::insertLine(unsigned n, const std::wstring& text)
{
    n = std::min(n, getLinesCount());
    d->reserveFor(1);
    d->lines.insert(d->lines.begin() + n, d->newLine(text));
    d->linesInserted(n, 1);
    highlightLine(n == 0 ? 1 : n);
}

void CTextDocument::deleteLines(unsigned first, unsigned last)
{
    if (first == last) {
        d->checkLine(first);
        d->lines.erase(d->lines.begin() + (first - 1));
        d->linesErased(first - 1, first);
        return;
    }
    if (first == 0 || last < first || last - 1 > getLinesCount())
        throw std::out_of_range("Bad line number");
    d->lines.erase(d->lines.begin() + (first - 1), d->lines.begin() + (last - 1));
    d->linesErased(first - 1, last - 1);
}

void CTextDocument::deleteLine(unsigned n)
{
    deleteLines(n, n);
}

CPositionInText CTextDocument::getTextEndPosition() const
{
    if (d->lines.empty())
        return CPositionInText(0, 0);
    return CPositionInText(getLinesCount(), length(d->lines.back().getText()) + 1);
}

// ---------------------------------------------------------------------------
// Text

CTextRange CTextDocument::insertText(const std::wstring& text, unsigned line, unsigned character,
                                     int mode)
{
    if (line == 0)
        throw std::out_of_range("Bad line number");
    Impl::checkColumn(character);
    while (getLinesCount() < line)
        d->lines.push_back(d->newLine(std::wstring()));

    CTextRange range(line, character, line, character);
    const std::size_t firstEnd = text.find(lineEnd);

    if (firstEnd == std::wstring::npos) {
        if (text.empty())
            return range;
        std::wstring s = d->lines[line - 1].getText();
        range.start.column -= Impl::fillTo(s, character);
        s.insert(character - 1, text);
        setLine(line, s);
        range.end.column = character + length(text);
        return range;
    }

    if (mode & 1) {
        // Rows each ended by "\n"; a last row without one is kept too.
        std::vector<std::wstring> rows;
        std::size_t from = 0;
        while (from < text.size()) {
            const std::size_t to = text.find(lineEnd, from);
            if (to == std::wstring::npos) {
                rows.push_back(text.substr(from));
                break;
            }
            rows.push_back(text.substr(from, to - from));
            from = to + 1;
        }
        unsigned endColumn = 0;
        const unsigned column = character2column(line, character);
        for (unsigned r = 0; r < rows.size(); ++r) {
            const unsigned n = line + r;
            if (n > getLinesCount())
                d->lines.push_back(d->newLine(std::wstring()));
            if (rows[r].empty())
                continue;
            const unsigned p = column2character(n, column).first;
            std::wstring s = d->lines[n - 1].getText();
            Impl::fillTo(s, p);
            s.insert(p - 1, rows[r]);
            setLine(n, s);
            endColumn = std::max(endColumn, p + length(rows[r]));
        }
        if (endColumn == 0)
            return range;
        range.end = CPositionInText(line + static_cast<unsigned>(rows.size()) - 1, endColumn);
        return range;
    }

    // Stream mode: split line `line` at the character, put the first piece
    // on it, insert the middle pieces and the last piece (with the old tail)
    // as new lines in one go.
    std::wstring s = d->lines[line - 1].getText();
    range.start.column -= Impl::fillTo(s, character);
    std::wstring tail = s.substr(character - 1);
    s.erase(character - 1);
    s.append(text, 0, firstEnd);

    // The first line changed and the new lines are marked: all are
    // highlighted when shown, and the lines after them, highlighted from
    // line `line`'s old end state, stay valid unless the last new line's end
    // state turns out to differ.
    d->lines[line - 1].setText(s);
    d->changed(line);
    // The new lines go in empty and take their text where they stand, so
    // that the text is copied once (a large undo puts back a whole file).
    const std::size_t k = static_cast<std::size_t>(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(firstEnd), text.end(), lineEnd));
    d->reserveFor(k);
    d->lines.insert(d->lines.begin() + line, k, d->newLine(std::wstring()));
    d->linesInserted(line, k);
    std::size_t from = firstEnd + 1;
    for (std::size_t i = 0; i < k; ++i) {
        std::wstring& piece = d->lines[line + i].getText();
        const std::size_t to = i + 1 < k ? text.find(lineEnd, from) : text.size();
        if (i + 1 < k) {
            piece.assign(text, from, to - from);
        } else {
            piece.reserve(to - from + tail.size());
            piece.append(text, from, to - from);
            piece += tail;
        }
        keepCodeUnits(piece); // written in place, not through setText
        from = to + 1; // a new line's one run covers its text, whatever its length
    }
    const std::size_t lastPiece = text.size() - (text.rfind(lineEnd) + 1);

    range.end =
        CPositionInText(line + static_cast<unsigned>(k), static_cast<unsigned>(lastPiece) + 1);
    return range;
}

CTextRange CTextDocument::deleteText(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode)
{
    d->checkLine(l1);
    d->checkLine(l2);
    Impl::checkColumn(c1);
    Impl::checkColumn(c2);
    if (l2 < l1 || (l1 == l2 && c2 < c1)) {
        std::swap(l1, l2);
        std::swap(c1, c2);
    }
    CTextRange result(l1, c1, l1, c1);

    if (l1 == l2) {
        const std::wstring& old = d->lines[l1 - 1].getText();
        if (c1 - 1 >= old.size())
            return result;
        std::wstring s = old;
        s.erase(c1 - 1, c2 - c1);
        setLine(l1, s);
        return result;
    }

    if (mode & 1) {
        for (unsigned n = l1; n <= l2; ++n) {
            unsigned a = character2character(l1, c1, n);
            unsigned b = character2character(l2, c2, n);
            if (b < a)
                std::swap(a, b);
            std::wstring s = d->lines[n - 1].getText();
            if (a <= length(s))
                s.erase(a - 1, b - a);
            setLine(n, s);
        }
        return result;
    }

    std::wstring s = d->lines[l1 - 1].getText();
    result.start.column -= Impl::fillTo(s, c1);
    const std::wstring& last = d->lines[l2 - 1].getText();
    c2 = std::min(c2, length(last) + 1);
    s.erase(c1 - 1);
    s.append(last, c2 - 1, std::wstring::npos);
    // The lines after l2 were highlighted from l2's end state: they stay
    // valid if the joined line turns out to end in the same state.
    d->lines.erase(d->lines.begin() + l1, d->lines.begin() + l2);
    d->linesErased(l1, l2);
    d->lines[l1 - 1].setText(s);
    d->changed(l1);
    return result;
}

std::wstring CTextDocument::getText(unsigned l1, unsigned c1, unsigned l2, unsigned c2,
                                    int mode) const
{
    d->checkLine(l1);
    d->checkLine(l2);
    Impl::checkColumn(c1);
    Impl::checkColumn(c2);
    if (l2 < l1 || (l1 == l2 && c2 < c1)) {
        std::swap(l1, l2);
        std::swap(c1, c2);
    }
    if (l1 == l2) {
        const std::wstring& s = d->lines[l1 - 1].getText();
        if (c1 - 1 < s.size())
            return s.substr(c1 - 1, c2 - c1);
        return std::wstring();
    }

    std::wstring result;
    if (mode & 1) {
        for (unsigned n = l1; n <= l2; ++n) {
            unsigned a = character2character(l1, c1, n);
            unsigned b = character2character(l2, c2, n);
            if (b < a)
                std::swap(a, b);
            const std::wstring& s = d->lines[n - 1].getText();
            if (a <= length(s))
                result.append(s, a - 1, b - a);
            result += lineEnd;
        }
        return result;
    }

    const std::wstring& first = d->lines[l1 - 1].getText();
    const std::wstring& last = d->lines[l2 - 1].getText();
    c1 = std::min(c1, length(first) + 1);
    c2 = std::min(c2, length(last) + 1);
    // Sized first: the text of a whole file grown by doubling would hold
    // half as much again at its peak.
    std::size_t size = (first.size() - (c1 - 1)) + (c2 - 1) + (l2 - l1);
    for (unsigned n = l1 + 1; n < l2; ++n)
        size += d->lines[n - 1].getText().size();
    // Copied piece by piece into the text at its size: appending costs a
    // call and a check of the room left for every line of a large range.
    result.resize(size);
    wchar_t* to = &result[0];
    const auto copy = [&to](const wchar_t* from, std::size_t n) {
        std::char_traits<wchar_t>::copy(to, from, n);
        to += n;
    };
    copy(first.data() + (c1 - 1), first.size() - (c1 - 1));
    *to++ = lineEnd;
    for (unsigned n = l1 + 1; n < l2; ++n) {
        const std::wstring& text = d->lines[n - 1].getText();
        copy(text.data(), text.size());
        *to++ = lineEnd;
    }
    copy(last.data(), c2 - 1);
    return result;
}

// ---------------------------------------------------------------------------
// Characters and display columns

unsigned CTextDocument::character2column(const std::wstring& text, unsigned p) const
{
    const unsigned tab = d->tabSize;
    unsigned col = 1;
    const unsigned inText = std::min(p == 0 ? 0u : p - 1, length(text));
    // Runs without a tab count one column a character; only tabs need a
    // step of their own (a load measures every line this way).
    const wchar_t* const data = text.data();
    for (unsigned k = 0; k < inText;) {
        const wchar_t* found = std::wmemchr(data + k, L'\t', inText - k);
        const unsigned next = found ? static_cast<unsigned>(found - data) : inText;
        col += next - k;
        k = next;
        if (k < inText) {
            col += tab - (col - 1) % tab;
            ++k;
        }
    }
    // Past the end the line goes on with one-column blanks.
    if (p > 0 && p - 1 > inText)
        col += p - 1 - inText;
    return col;
}

unsigned CTextDocument::character2column(unsigned line, unsigned p) const
{
    if (line > getLinesCount())
        return p;
    return character2column(d->text(line), p);
}

std::pair<unsigned, unsigned> CTextDocument::column2character(const std::wstring& text,
                                                              unsigned col) const
{
    const unsigned tab = d->tabSize;
    unsigned w = 0;
    unsigned k = 0;
    const unsigned n = length(text);
    while (w < col && k < n) {
        if (text[k] == L'\t')
            w += tab - w % tab;
        else
            w += 1;
        ++k;
    }
    if (w < col)
        k += col - w;
    return std::make_pair(k, 0u);
}

std::pair<unsigned, unsigned> CTextDocument::column2character(unsigned line, unsigned col) const
{
    if (line > getLinesCount())
        return std::make_pair(col, 0u);
    return column2character(d->text(line), col);
}

unsigned CTextDocument::character2character(unsigned l1, unsigned c1, unsigned l2) const
{
    return column2character(l2, character2column(l1, c1)).first;
}

unsigned CTextDocument::columnsCount(const std::wstring& text) const
{
    return character2column(text, length(text));
}

unsigned CTextDocument::getColumnCount(unsigned line) const
{
    return columnsCount(d->text(line));
}

// ---------------------------------------------------------------------------
// Highlighting

void CTextDocument::highlightLine(unsigned n)
{
    d->checkLine(n);
    d->materialise(n);
    d->update(n, d->lines[n - 1].getState());
}

void CTextDocument::ensureHighlighted(unsigned n)
{
    d->checkLine(n);
    if (!d->highlighter)
        return;
    // The line before the first ends in -1.
    int before;
    const int state = d->validate(n - 1, before);
    d->follow(n - 1, before, state);
    d->materialise(n);
    if (d->lines[n - 1].isDirty())
        d->update(n, d->lines[n - 1].getState());
}

void CTextDocument::highlightAll() {}

void CTextDocumentInternals::setLazyMarking(CTextDocument& document, bool lazy)
{
    document.d->lazyMarking = lazy;
    if (!lazy)
        document.d->materialise(document.d->lines.size());
}

// ---------------------------------------------------------------------------
// Iterator

CTextDocument::const_iterator::const_iterator(const CTextDocument* document, unsigned line,
                                              unsigned character)
    : m_lines(&document->d->lines)
{
    if (m_lines->empty()) {
        m_text = &emptyText;
        m_line = 1;
        m_column = 1;
        return;
    }
    document->d->checkLine(line);
    setLine(line, std::max(1u, std::min(character, length((*m_lines)[line - 1].getText()) + 1)));
}

CTextDocument::const_iterator::const_iterator(const CTextDocument* document)
    : m_lines(&document->d->lines)
{
    if (m_lines->empty()) {
        m_text = &emptyText;
        m_line = 1;
        m_column = 1;
        return;
    }
    const unsigned last = static_cast<unsigned>(m_lines->size());
    setLine(last, length((*m_lines)[last - 1].getText()) + 1);
}

CPositionInText CTextDocument::const_iterator::getPosition() const
{
    if (!m_lines || (m_line >= m_lines->size() && m_column > m_text->size()))
        return CPositionInText(0, 0);
    return CPositionInText(m_line, m_column);
}

CTextDocument::const_iterator& CTextDocument::const_iterator::operator+=(int n)
{
    for (; n > 0; --n)
        ++*this;
    for (; n < 0; ++n)
        --*this;
    return *this;
}

CTextDocument::const_iterator CTextDocument::const_iterator::operator-(int n) const
{
    const_iterator result(*this);
    result += -n;
    return result;
}

CTextDocument::const_iterator::difference_type
CTextDocument::const_iterator::operator-(const const_iterator& other) const
{
    // Offsets counted from the start of the earlier line.
    const const_iterator& a = *this < other ? *this : other;
    const const_iterator& b = *this < other ? other : *this;
    difference_type steps = 0;
    for (unsigned n = a.m_line; n < b.m_line; ++n)
        steps += static_cast<difference_type>((*m_lines)[n - 1].getText().size()) + 1;
    steps += static_cast<difference_type>(b.m_column) - static_cast<difference_type>(a.m_column);
    return *this < other ? -steps : steps;
}

bool operator<(const CTextDocument::const_iterator& a, const CTextDocument::const_iterator& b)
{
    return a.getLine() < b.getLine() ||
           (a.getLine() == b.getLine() && a.getColumn() < b.getColumn());
}

bool operator<=(const CTextDocument::const_iterator& a, const CTextDocument::const_iterator& b)
{
    return !(b < a);
}

bool operator>(const CTextDocument::const_iterator& a, const CTextDocument::const_iterator& b)
{
    return b < a;
}

bool operator>=(const CTextDocument::const_iterator& a, const CTextDocument::const_iterator& b)
{
    return !(a < b);
}

CTextDocument::const_iterator CTextDocument::begin() const
{
    return const_iterator(this, 1, 1);
}

CTextDocument::const_iterator CTextDocument::end() const
{
    return const_iterator(this);
}

CTextDocument::const_iterator CTextDocument::getIterator(unsigned line, unsigned character) const
{
    return const_iterator(this, line, character);
}

std::wstring CTextDocument::getText(const const_iterator& first, const const_iterator& last) const
{
    std::wstring result;
    for (const_iterator it = first; it != last && it < last; ++it)
        result += *it;
    return result;
}

// ---------------------------------------------------------------------------
// Search and queries

CTextRange CTextDocument::findText(const CPositionInText& from, const CPositionInText& to,
                                   const std::wstring& text, int flags)
{
    return d->search.findText(*this, from, to, text, flags);
}

const std::vector<std::wstring>* CTextDocument::getLastMatches() const
{
    return d->search.getLastMatches();
}

CPositionInText CTextDocument::findBracket(CPositionInText position) const
{
    return CDocumentSearch::findBracket(*this, position);
}

unsigned CTextDocument::findFirstNotBlankColumn(unsigned line) const
{
    const std::wstring& s = d->text(line);
    unsigned k = 0;
    while (k < s.size() && isBlank(s[k]))
        ++k;
    return k + 1;
}

std::pair<unsigned, unsigned> CTextDocument::findLastNotBlankColumn(unsigned firstLine,
                                                                    unsigned lastLine,
                                                                    unsigned character) const
{
    std::pair<unsigned, unsigned> best(0, 0);
    unsigned bestColumn = 0;
    for (unsigned n = firstLine; n <= lastLine; ++n) {
        const std::wstring& s = d->text(n);
        unsigned q = character2character(firstLine, character, n);
        // From inside the text walk left over blanks; at or past the end
        // stop at the end.
        while (q > 1) {
            if (q - 1 <= s.size() && (q - 1 == s.size() || !isBlank(s[q - 1])))
                break;
            --q;
        }
        const unsigned column = character2column(s, q);
        if (column > bestColumn) {
            bestColumn = column;
            best = std::make_pair(n, q);
        }
    }
    return best;
}

std::wstring CTextDocument::getPrefix(CPositionInText position) const
{
    const std::wstring& s = d->text(position.line);
    if (position.column == 0 || position.column > s.size() + 1)
        throw std::out_of_range("Bad column number");
    unsigned k = position.column - 1;
    while (k > 0 && !isBlank(s[k - 1]))
        --k;
    return s.substr(k, position.column - 1 - k);
}

unsigned CTextDocument::insertExpandTab(std::wstring* text, unsigned index, unsigned width) const
{
    if (width == 0)
        throw std::invalid_argument("Bad indent size");
    const unsigned col0 = character2column(*text, index + 1) - 1;
    const unsigned n = width - col0 % width;
    text->insert(index, n, fillCharacter);
    return n;
}

CTextRange CTextDocument::indent(unsigned levels, unsigned line, unsigned character, bool)
{
    Impl::checkColumn(character);
    const unsigned indentSize = d->indentSize;
    const unsigned tabSize = d->tabSize;
    std::wstring s = d->text(line);
    CTextRange range(line, character, line, character);
    range.start.column -= Impl::fillTo(s, character);
    unsigned p = character;
    for (unsigned level = 0; level < levels; ++level) {
        if (d->expandTabs) {
            p += insertExpandTab(&s, p - 1, indentSize);
            continue;
        }
        // Tabs while they do not pass the next indent stop, then blanks.
        const unsigned target = indentSize * ((character2column(s, p) - 1) / indentSize + 1);
        do {
            const unsigned col0 = character2column(s, p) - 1;
            const unsigned nextTab = tabSize * (col0 / tabSize + 1);
            if (nextTab <= target) {
                s.insert(p - 1, 1, L'\t');
                ++p;
            } else {
                p += insertExpandTab(&s, p - 1, indentSize);
            }
        } while (character2column(s, p) - 1 < target);
    }
    range.end.column = p;
    setLine(line, s);
    return range;
}

std::wstring CTextDocument::unindent(unsigned levels, unsigned line, unsigned character, bool,
                                     unsigned minimum)
{
    const unsigned indentSize = d->indentSize;
    std::wstring s = d->text(line);
    unsigned start = character == 0 ? findFirstNotBlankColumn(line) : character;
    // Virtual space before the start holds nothing to remove.
    start = std::min(start, length(s) + 1);
    if (start < 2)
        return std::wstring();

    // The display column of each character up to the start, measured once
    // (a level may step over many blanks when the indent size is large).
    std::vector<unsigned> columnOf(start + 1, 1);
    for (unsigned k = 1; k < start; ++k)
        columnOf[k + 1] = s[k - 1] == L'\t'
                              ? columnOf[k] + d->tabSize - (columnOf[k] - 1) % d->tabSize
                              : columnOf[k] + 1;

    unsigned q = start;
    for (unsigned level = 0; level < levels; ++level) {
        // Each level is judged from where the previous one stopped.
        const unsigned levelStart = q;
        const unsigned levelColumn = levelStart > 1 ? columnOf[levelStart - 1] : 1;
        while (q > 1) {
            const wchar_t before = s[q - 2];
            bool stop = false;
            if (before == L' ') {
                const unsigned u = columnOf[q - 1];
                stop = (q != levelStart && u % indentSize == 0 && u >= indentSize) ||
                       levelColumn - u > indentSize;
            } else if (before == L'\t') {
                // q stands on an indent stop when its own column is one
                // (not when the tab before it starts past the first stop).
                const unsigned u = columnOf[q] - 1;
                const unsigned tabColumn = columnOf[q - 1];
                stop = (q != levelStart && u % indentSize == 0) ||
                       levelColumn - tabColumn > indentSize;
            } else {
                stop = true;
            }
            if (stop || (q - 1 <= minimum && minimum != 1))
                break;
            --q;
        }
        if (q == levelStart)
            break;
    }
    const std::wstring removed = s.substr(q - 1, start - q);
    s.erase(q - 1, start - q);
    setLine(line, s);
    return removed;
}

} // namespace ce
