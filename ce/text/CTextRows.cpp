#include "ce/text/CTextRows.h"

#include "ce/text/CTextDocument.h"
#include "cpp/VectorRoom.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <stdexcept>

namespace ce {

// Rows are implicit (row r is (r, 1)), so inserting or removing rows never
// renumbers the rows after them. Each row's width is cached; a histogram of
// the widths gives the widest width at once, and the first row of that width
// is tracked as rows change, or found again only when it is asked for after
// the widest row shrank or went away.
struct CTextRows::Impl
{
    Impl(CTextRows* owner, CTextDocument* document) : owner(owner), document(document) {}

    CTextRows* owner;
    CTextDocument* document;
    std::vector<unsigned> widths;             // one per row
    std::map<unsigned, unsigned> widthCounts; // width -> number of rows that wide
    mutable unsigned widest = 0;              // first row of the widest width; 0 without rows
    mutable bool widestKnown = true;
    mutable std::vector<CPositionInText> rows; // built for getRows
    mutable bool rowsBuilt = false;

    unsigned count() const { return static_cast<unsigned>(widths.size()); }

    unsigned measure(unsigned line) const
    {
        return line <= document->getLinesCount() ? document->getColumnCount(line) : 0;
    }

    unsigned maxWidth() const { return widthCounts.empty() ? 0 : widthCounts.rbegin()->first; }

    void countWidth(unsigned width) { ++widthCounts[width]; }
    // Counts (or uncounts) the widths of rows first .. end - 1 (1-based) at
    // once: most widths are small and are counted in an array first, so a
    // large load or deletion does not look each row up in the histogram.
    void countWidths(unsigned first, unsigned end, bool add)
    {
        if (end - first < 64) {
            for (unsigned row = first; row < end; ++row)
                add ? countWidth(widths[row - 1]) : uncountWidth(widths[row - 1]);
            return;
        }
        unsigned small[256] = {};
        for (unsigned row = first; row < end; ++row) {
            const unsigned width = widths[row - 1];
            if (width < 256)
                ++small[width];
            else
                add ? countWidth(width) : uncountWidth(width);
        }
        for (unsigned width = 0; width < 256; ++width) {
            if (small[width] == 0)
                continue;
            if (add) {
                widthCounts[width] += small[width];
                continue;
            }
            auto it = widthCounts.find(width);
            it->second -= small[width];
            if (it->second == 0)
                widthCounts.erase(it);
        }
    }
    void uncountWidth(unsigned width)
    {
        auto it = widthCounts.find(width);
        if (--it->second == 0)
            widthCounts.erase(it);
    }

    // Row (1-based) has just taken width, which is already counted.
    void considerWidest(unsigned row, unsigned width)
    {
        if (widestKnown) {
            if (widest == 0 || width > widths[widest - 1] ||
                (width == widths[widest - 1] && row < widest))
                widest = row;
        } else if (width == maxWidth() && widthCounts[width] == 1) {
            widest = row; // the only row of a new greatest width
            widestKnown = true;
        }
    }

    void insert(unsigned index, unsigned n)
    {
        if (index > count())
            throw std::out_of_range("Bad row number");
        if (n == 0)
            return;
        rowsBuilt = false;
        cpp::makeRoom(widths, n);
        widths.insert(widths.begin() + index, n, 0u);
        if (widestKnown && widest > index)
            widest += n;
        for (unsigned k = 0; k < n; ++k) {
            const unsigned row = index + 1 + k;
            const unsigned width = measure(row);
            widths[row - 1] = width;
            countWidth(width);
            considerWidest(row, width);
        }
    }

    void update(unsigned row)
    {
        const unsigned old = widths[row - 1];
        const unsigned width = measure(row);
        if (width == old)
            return;
        uncountWidth(old);
        countWidth(width);
        widths[row - 1] = width;
        if (widestKnown && row == widest) {
            if (width < old)
                widestKnown = false; // another row may now be the widest
        } else {
            considerWidest(row, width);
        }
    }

    void erase(unsigned first, unsigned end) // rows first .. end - 1, 1-based
    {
        rowsBuilt = false;
        countWidths(first, end, false);
        widths.erase(widths.begin() + (first - 1), widths.begin() + (end - 1));
        if (widths.empty()) {
            widest = 0;
            widestKnown = true;
        } else if (widestKnown) {
            if (widest >= first && widest < end)
                widestKnown = false;
            else if (widest >= end)
                widest -= end - first;
        }
    }

    void checkRow(unsigned row) const
    {
        if (row < 1 || row > count())
            throw std::out_of_range("Bad row number");
    }
};

namespace {

const unsigned shapeTabsShift = 24;
const unsigned shapeRestMask = (1u << shapeTabsShift) - 1;

} // namespace

unsigned CTextRows::shapeOf(const std::wstring& text)
{
    const std::size_t n = text.size();
    std::size_t tabs = 0;
    while (tabs < n && text[tabs] == L'\t')
        ++tabs;
    if (tabs > (unknownShape >> shapeTabsShift) - 1 || n - tabs > shapeRestMask ||
        std::wmemchr(text.data() + tabs, L'\t', n - tabs))
        return unknownShape;
    return static_cast<unsigned>(tabs << shapeTabsShift | (n - tabs));
}

unsigned CTextRows::withoutLastCharacter(unsigned shape)
{
    return shape == unknownShape || (shape & shapeRestMask) == 0 ? unknownShape : shape - 1;
}

void CTextRows::setLoadedRows(std::vector<unsigned>&& shapes)
{
    clear();
    d->widths.swap(shapes);
    shapes.clear();
    // Shapes that do not fit the lines say nothing: every line is measured.
    if (d->widths.size() != d->document->getLinesCount())
        d->widths.assign(d->document->getLinesCount(), unknownShape);
    // The widths as the document measures them (the column of the last
    // character, 1 for an empty line).
    const unsigned tab = d->document->getTabSize();
    for (std::size_t i = 0; i < d->widths.size(); ++i) {
        unsigned& width = d->widths[i];
        const unsigned tabs = width >> shapeTabsShift;
        const unsigned rest = width & shapeRestMask;
        if (width == unknownShape)
            width = d->measure(static_cast<unsigned>(i + 1));
        else if (rest > 0)
            width = tabs * tab + rest;
        else
            width = tabs > 0 ? 1 + (tabs - 1) * tab : 1;
    }
    d->countWidths(1, d->count() + 1, true);
    d->widest = d->widths.empty() ? 0 : 1;
    d->widestKnown = d->widths.empty();
}

CTextRows::CTextRows(CTextDocument* document) : d(std::make_unique<Impl>(this, document))
{
    addRow(1, 1);
}

CTextRows::~CTextRows() = default;

const std::vector<CPositionInText>& CTextRows::getRows() const
{
    if (!d->rowsBuilt) {
        d->rows.clear();
        d->rows.reserve(d->count());
        for (unsigned row = 1; row <= d->count(); ++row)
            d->rows.emplace_back(row, 1);
        d->rowsBuilt = true;
    }
    return d->rows;
}

unsigned CTextRows::getRowsCount() const
{
    return d->count();
}

void CTextRows::clear()
{
    d->widths.clear();
    d->widthCounts.clear();
    d->widest = 0;
    d->widestKnown = true;
    d->rowsBuilt = false;
}

void CTextRows::addRow(unsigned line, unsigned character)
{
    if (line != d->count() + 1 || character != 1)
        throw std::invalid_argument("Bad row");
    d->insert(d->count(), 1);
}

void CTextRows::insertRow(unsigned index, unsigned line, unsigned character)
{
    if (line != index + 1 || character != 1)
        throw std::invalid_argument("Bad row");
    d->insert(index, 1);
}

void CTextRows::insertRows(unsigned row, unsigned count)
{
    d->insert(row, count);
}

void CTextRows::deleteRows(unsigned first, unsigned last)
{
    d->checkRow(first);
    if (last < first)
        throw std::invalid_argument("Bad row range");
    const unsigned end = first == last ? first + 1 : std::min(last, d->count() + 1);
    d->erase(first, end);
}

void CTextRows::deleteRow(unsigned row)
{
    deleteRows(row, row);
}

void CTextRows::updateRows(unsigned first, unsigned last)
{
    first = std::max(first, 1u);
    last = std::min(last, d->count());
    for (unsigned row = first; row <= last; ++row)
        d->update(row);
}

CPositionInText CTextRows::getRow(unsigned row) const
{
    d->checkRow(row);
    return CPositionInText(row, 1);
}

unsigned CTextRows::getDocumentLine(unsigned row, unsigned) const
{
    return row;
}

unsigned CTextRows::getDocumentLine(const CPositionInText& position) const
{
    return position.line;
}

unsigned CTextRows::getRowColumnCount(unsigned row) const
{
    d->checkRow(row);
    return d->widths[row - 1];
}

// The width comes from the histogram; the row itself is looked for only by
// getWidestRow, so no keystroke ever pays for a search.
unsigned CTextRows::findWidestRow()
{
    return d->maxWidth();
}

unsigned CTextRows::getWidestRow() const
{
    if (!d->widestKnown) {
        const unsigned width = d->maxWidth();
        unsigned row = 1;
        while (d->widths[row - 1] != width)
            ++row;
        d->widest = row;
        d->widestKnown = true;
    }
    return d->widest;
}

unsigned CTextRows::getWidestWidth() const
{
    return d->maxWidth();
}

} // namespace ce
