#include "ce/text/CTextRows.h"

#include "DocumentFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ce;

namespace {

typedef testsupport::DocumentFixture Doc;

std::vector<CPositionInText> rowsFor(unsigned count)
{
    std::vector<CPositionInText> rows;
    for (unsigned r = 1; r <= count; ++r)
        rows.emplace_back(r, 1);
    return rows;
}

// Lines of the given lengths (letters only), and a row for each.
void fill(Doc& d, CTextRows& rows, const std::vector<unsigned>& lengths)
{
    d.doc.clear();
    rows.clear();
    for (unsigned n = 0; n < lengths.size(); ++n) {
        d.doc.apptoLine(CRichString(std::wstring(lengths[n], L'x')));
        rows.addRow(n + 1, 1);
    }
}

} // namespace

TEST(TextRows, FollowLinesInsertedAndDeleted)
{
    Doc d;
    CTextRows rows(&d.doc);
    EXPECT_EQ(rows.getRowsCount(), 1u);
    EXPECT_EQ(rows.getRows(), rowsFor(1));

    rows.addRow(2, 1);
    rows.insertRows(1, 2); // the old row 2 now shows line 4
    EXPECT_EQ(rows.getRows(), rowsFor(4));
    EXPECT_EQ(rows.getRow(4), CPositionInText(4, 1));
    rows.insertRows(4, 1); // after the last row
    rows.insertRows(0, 1); // before the first
    rows.insertRow(2, 3, 1);
    EXPECT_EQ(rows.getRows(), rowsFor(7));

    rows.deleteRows(2, 4); // rows 2 and 3
    EXPECT_EQ(rows.getRows(), rowsFor(5));
    rows.deleteRows(2, 2); // row 2 alone
    EXPECT_EQ(rows.getRows(), rowsFor(4));
    rows.deleteRow(4);
    rows.deleteRows(2, 9); // through the end
    EXPECT_EQ(rows.getRows(), rowsFor(1));
    EXPECT_EQ(rows.getDocumentLine(1, 1), 1u);
    EXPECT_EQ(rows.getDocumentLine(CPositionInText(7, 3)), 7u);

    rows.clear();
    EXPECT_EQ(rows.getRowsCount(), 0u);
    EXPECT_EQ(rows.findWidestRow(), 0u);
    EXPECT_EQ(rows.getWidestRow(), 0u);
}

TEST(TextRows, RefuseRowsThatDoNotShowTheirOwnLine)
{
    Doc d;
    CTextRows rows(&d.doc);
    EXPECT_THROW(rows.addRow(3, 1), std::invalid_argument);
    EXPECT_THROW(rows.addRow(2, 4), std::invalid_argument);
    EXPECT_THROW(rows.insertRow(0, 2, 1), std::invalid_argument);
    EXPECT_THROW(rows.insertRows(5, 1), std::out_of_range);
    EXPECT_THROW(rows.getRow(0), std::out_of_range);
    EXPECT_THROW(rows.getRow(2), std::out_of_range);
    EXPECT_THROW(rows.deleteRows(2, 2), std::out_of_range);
    EXPECT_THROW(rows.deleteRows(1, 0), std::invalid_argument);
    EXPECT_EQ(rows.getRows(), rowsFor(1));
}

TEST(TextRows, WidestRowTiesGoToTheFirst)
{
    Doc d;
    CTextRows rows(&d.doc);
    fill(d, rows, {3, 7, 7});
    EXPECT_EQ(rows.findWidestRow(), 7u);
    EXPECT_EQ(rows.getWidestRow(), 2u);
    EXPECT_EQ(rows.getRowColumnCount(1), 3u);

    // An equally wide line inserted before the widest takes over; one after does not.
    d.doc.insertLine(0, std::wstring(7, L'y'));
    rows.insertRows(0, 1);
    EXPECT_EQ(rows.getWidestRow(), 1u);
    d.doc.insertLine(4, std::wstring(7, L'z'));
    rows.insertRows(4, 1);
    EXPECT_EQ(rows.getWidestRow(), 1u);

    // The widest shrinks: the next first of the widest width.
    d.doc.setLine(1, L"ab");
    rows.updateRows(1, 1);
    EXPECT_EQ(rows.findWidestRow(), 7u);
    EXPECT_EQ(rows.getWidestRow(), 3u);

    // A tab widens a line without lengthening it (tab size 4: "\tx" is 5 columns).
    d.doc.setLine(2, L"\t\tx");
    rows.updateRows(2, 2);
    EXPECT_EQ(rows.findWidestRow(), 9u);
    EXPECT_EQ(rows.getWidestRow(), 2u);
    d.doc.setTabSize(2);
    rows.updateRows(1, rows.getRowsCount());
    EXPECT_EQ(rows.findWidestRow(), 7u);
    EXPECT_EQ(rows.getWidestRow(), 3u);

    // The widest row goes away.
    d.doc.deleteLine(3);
    rows.deleteRow(3);
    EXPECT_EQ(rows.getWidestRow(), 3u);
    EXPECT_EQ(rows.findWidestRow(), 7u);
}

// Random line edits against a plain scan: the cached widths, the widest
// width and the first widest row must always equal what a scan finds.
TEST(TextRows, WidestRowMatchesAFullScanUnderRandomEdits)
{
    Doc d;
    CTextRows rows(&d.doc);
    std::mt19937 random(20240611);
    auto pick = [&](unsigned lo, unsigned hi) {
        return std::uniform_int_distribution<unsigned>(lo, hi)(random);
    };
    auto randomLine = [&]() {
        std::wstring text;
        const unsigned length = pick(0, 12);
        for (unsigned k = 0; k < length; ++k)
            text += pick(0, 5) == 0 ? L'\t' : L'a';
        return text;
    };
    fill(d, rows, {4, 4, 2});

    for (int step = 0; step < 3000; ++step) {
        const unsigned count = d.doc.getLinesCount();
        switch (pick(0, 5)) {
        case 0:
        case 1: { // a line's text changes
            const unsigned line = pick(1, count);
            d.doc.setLine(line, randomLine());
            rows.updateRows(line, line);
            break;
        }
        case 2: { // lines are inserted after a line
            const unsigned after = pick(0, count), n = pick(1, 3);
            for (unsigned k = 0; k < n; ++k)
                d.doc.insertLine(after + k, randomLine());
            rows.insertRows(after, n);
            break;
        }
        case 3: { // lines are deleted
            if (count < 3)
                break;
            const unsigned first = pick(1, count - 1), last = pick(first, count);
            d.doc.deleteLines(first, last);
            rows.deleteRows(first, last);
            break;
        }
        case 4: // the widest is looked at now and then, not after every edit
            rows.findWidestRow();
            break;
        case 5:
            if (pick(0, 50) == 0) {
                d.doc.setTabSize(pick(1, 8));
                rows.updateRows(1, rows.getRowsCount());
            }
            break;
        }

        ASSERT_EQ(rows.getRowsCount(), d.doc.getLinesCount()) << "step " << step;
        unsigned widest = 0, width = 0;
        for (unsigned r = 1; r <= d.doc.getLinesCount(); ++r) {
            const unsigned w = d.doc.getColumnCount(r);
            ASSERT_EQ(rows.getRowColumnCount(r), w) << "step " << step << " row " << r;
            if (w > width) {
                width = w;
                widest = r;
            }
        }
        ASSERT_EQ(rows.findWidestRow(), width) << "step " << step;
        // Asking for the row settles it; asking only sometimes lets edits
        // pile up while it is unsettled.
        if (pick(0, 3) == 0) {
            ASSERT_EQ(rows.getWidestRow(), widest) << "step " << step;
        }
    }
}
