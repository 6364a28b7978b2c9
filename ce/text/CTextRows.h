// The display rows that the view draws. Nothing folds or wraps, so row r
// always shows document line r from its first character; the rows follow the
// lines as they come and go, and keep each row's width (display columns) so
// that the widest row is known without scanning the document.
//
// Whoever changes the text of lines, or the tab size, tells the rows with
// updateRows so that the widths stay current.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/text/CPositionInText.h"

#include <memory>
#include <string>
#include <vector>

namespace ce {

class CTextDocument;

class CODEEDIT_EXPORT CTextRows
{
public:
    // Starts with one row, for line 1.
    explicit CTextRows(CTextDocument* document);
    virtual ~CTextRows();
    CTextRows(const CTextRows&) = delete;
    CTextRows& operator=(const CTextRows&) = delete;

    // (line, first character) of every row, built when asked for (it costs a
    // pass over the rows; getRow and getRowsCount cost nothing).
    const std::vector<CPositionInText>& getRows() const;
    unsigned getRowsCount() const;

    void clear();
    // Appends the row for the line after the last row: (count + 1, 1).
    void addRow(unsigned line, unsigned character);
    // Inserts, before the 0-based index, the row for line index + 1; the
    // rows after it move down one line.
    void insertRow(unsigned index, unsigned line, unsigned character);
    // count rows for the lines row + 1 .. row + count, inserted after row.
    void insertRows(unsigned row, unsigned count);
    // As the document deletes lines: first = last removes row first,
    // otherwise rows first .. last - 1.
    void deleteRows(unsigned first, unsigned last);
    void deleteRow(unsigned row);

    // What a loader notes about a line while it holds it, so that the row's
    // width needs no second look at the text (a pass over every line of a
    // large file just read costs more than the reading): the tabs that
    // start the line and the characters after them, which give the width
    // for any tab size when no other tab follows; unknownShape otherwise.
    static constexpr unsigned unknownShape = ~0u;
    static unsigned shapeOf(const std::wstring& text);
    // The line's last character left a CR behind it (a CR LF file).
    static unsigned withoutLastCharacter(unsigned shape);
    // Replaces the rows by one row per shape, for the document's lines (a
    // text just loaded); lines of an unknown shape are measured.
    void setLoadedRows(std::vector<unsigned>&& shapes);

    // The text of the lines first .. last changed (or every line's, after a
    // tab size change): measure their rows again.
    void updateRows(unsigned first, unsigned last);

    CPositionInText getRow(unsigned row) const;
    unsigned getDocumentLine(unsigned row, unsigned character) const;
    unsigned getDocumentLine(const CPositionInText& position) const;
    unsigned getRowColumnCount(unsigned row) const;

    // The width of the widest row (0 without rows); it is also stored, with
    // the first row of that width.
    unsigned findWidestRow();
    unsigned getWidestRow() const;
    unsigned getWidestWidth() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
