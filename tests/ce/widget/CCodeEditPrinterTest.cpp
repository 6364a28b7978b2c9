#include "ce/widget/CCodeEditPrinter.h"
#include "TestSupport.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/widget/CCoordinateConverter.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <memory>
#include <ostream>

namespace ce {
void PrintTo(const CCodeEditPrinter::Sheet& s, std::ostream* os)
{
    *os << "page " << s.page << " rows " << s.firstRow << "-" << s.lastRow;
}
} // namespace ce

namespace {

using Sheet = ce::CCodeEditPrinter::Sheet;
using Sheets = std::vector<Sheet>;

TEST(PrintPlan, PagesCopiesAndOrder)
{
    EXPECT_EQ(ce::CCodeEditPrinter::planSheets(100, 40, 1, false),
              (Sheets{{1, 1, 40}, {2, 41, 80}, {3, 81, 100}}));
    // Last page first: the first sheet carries rows 81-100 and number 3.
    EXPECT_EQ(ce::CCodeEditPrinter::planSheets(100, 40, 1, true),
              (Sheets{{3, 81, 100}, {2, 41, 80}, {1, 1, 40}}));
    // Copies repeat the whole sequence: 1, 2, 3, 1, 2, 3.
    const Sheets two = ce::CCodeEditPrinter::planSheets(100, 40, 2, false);
    ASSERT_EQ(two.size(), 6u);
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_EQ(two[i].page, i % 3 + 1);
    EXPECT_EQ(ce::CCodeEditPrinter::planSheets(40, 40, 1, false), (Sheets{{1, 1, 40}}));
    EXPECT_EQ(ce::CCodeEditPrinter::planSheets(1, 40, 1, false), (Sheets{{1, 1, 1}}));
    // A page too small for one row prints nothing (and divides by nothing).
    EXPECT_TRUE(ce::CCodeEditPrinter::planSheets(100, 0, 1, false).empty());
    EXPECT_TRUE(ce::CCodeEditPrinter::planSheets(100, 40, 0, false).empty());
}

// Where a PDF that Qt wrote puts its text: for each page, the baseline (in
// points from the page's foot) of every text object, with the left edge of
// its first glyph. Qt writes each page's content as one deflated stream
// that starts with a "cm" from device units to points, and each drawn text
// as "BT ... x -y Td <glyphs> Tj ... ET" in device units.
struct PdfText
{
    double x;
    double y;
};

std::string inflated(const QByteArray& data)
{
    std::string out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : std::string();
}

// The rows of a page, top first: texts whose baselines lie within a point
// of each other are one row, which starts at its leftmost text.
std::vector<PdfText> rowsOf(std::vector<PdfText> texts)
{
    std::sort(texts.begin(), texts.end(),
              [](const PdfText& a, const PdfText& b) { return a.y > b.y; });
    std::vector<PdfText> rows;
    for (const PdfText& text : texts) {
        if (!rows.empty() && rows.back().y - text.y < 1.0)
            rows.back().x = std::min(rows.back().x, text.x);
        else
            rows.push_back(text);
    }
    return rows;
}

std::vector<std::vector<PdfText>> pdfPageTexts(const QString& path)
{
    QFile file(path);
    std::vector<std::vector<PdfText>> pages;
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    const QByteArray bytes = file.readAll();
    for (qsizetype at = bytes.indexOf("stream\n"); at >= 0;
         at = bytes.indexOf("stream\n", at + 1)) {
        if (at >= 3 && bytes.mid(at - 3, 3) == "end")
            continue;
        const qsizetype start = at + 7;
        const qsizetype end = bytes.indexOf("endstream", start);
        if (end < 0)
            break;
        const std::string content = inflated(bytes.mid(start, end - start));
        if (content.find(" cm") == std::string::npos || content.find("BT") == std::string::npos)
            continue;
        std::istringstream in(content);
        std::vector<std::string> operands;
        std::string token;
        double scale = 0, tx = 0, ty = 0;
        double x = 0, y = 0;
        bool first = false;
        std::vector<PdfText> texts;
        while (in >> token) {
            if (token == "cm" && operands.size() >= 6 && scale == 0) {
                scale = std::stod(operands[operands.size() - 6]);
                tx = std::stod(operands[operands.size() - 2]);
                ty = std::stod(operands[operands.size() - 1]);
            } else if (token == "BT") {
                x = y = 0;
                first = true;
            } else if (token == "Td" && operands.size() >= 2) {
                x += std::stod(operands[operands.size() - 2]);
                y += std::stod(operands[operands.size() - 1]);
                if (first)
                    texts.push_back({tx + scale * x, ty + scale * y});
                first = false;
            }
            if (token.size() > 0 && (std::isdigit(static_cast<unsigned char>(token[0])) ||
                                     token[0] == '-' || token[0] == '.'))
                operands.push_back(token);
            else
                operands.clear();
        }
        pages.push_back(texts);
    }
    return pages;
}

class PrintToPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model.getMainStyle().setFont(testsupport::suiteFont());
        std::wstring text = L"first\tline";
        for (int i = 2; i <= 100; ++i)
            text += L"\nsome text";
        model.doInsertText(text, 1, 1, 0);
        model.getDocument().setFileName("sample.vhd");
    }
    // A PDF printer writing to `name` in the temporary folder.
    std::unique_ptr<QPrinter> pdfPrinter(const QString& name, QString& path)
    {
        std::unique_ptr<QPrinter> pdf(new QPrinter(QPrinter::ScreenResolution));
        pdf->setOutputFormat(QPrinter::PdfFormat);
        path = dir.filePath(name);
        pdf->setOutputFileName(path);
        return pdf;
    }
    int pdfPages(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "));
    }
    QTemporaryDir dir;
    ce::CCodeEditModel model;
};

TEST_F(PrintToPdf, PrintsEveryRowOnPagesWithHeaders)
{
    ce::CCoordinateConverter converter(&model);
    ce::CCodeEditPrinter printer(&model, &converter);
    QString path;
    const std::unique_ptr<QPrinter> pdf = pdfPrinter(QStringLiteral("out.pdf"), path);
    // Rows stand the font's height on the printer apart, below three rows
    // of header and above three of footer.
    const double pitch = QFontMetricsF(model.getMainStyle().getFont(), pdf.get()).height();
    const int perPage = static_cast<int>(pdf->height() / pitch) - 6;
    ASSERT_GT(perPage, 0);
    printer.print(*pdf);
    EXPECT_EQ(pdfPages(path), (100 + perPage - 1) / perPage);
}

TEST_F(PrintToPdf, PageTooSmallForOneRowPrintsNothing)
{
    ce::CCoordinateConverter converter(&model);
    ce::CCodeEditPrinter printer(&model, &converter);
    QString path;
    const std::unique_ptr<QPrinter> pdf = pdfPrinter(QStringLiteral("tiny.pdf"), path);
    pdf->setPageLayout(QPageLayout(QPageSize(QSizeF(20, 20), QPageSize::Millimeter),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    ASSERT_LT(pdf->height(), 7 * static_cast<int>(converter.getLineHeight()));
    printer.print(*pdf);
    EXPECT_FALSE(QFile::exists(path));
}

// The layout follows the printer's own resolution: printed at 96, 300 and
// 1200 dots per inch, a page carries the same rows, each at the same height
// on the paper (in points), the font's height apart; at 300 and 1200 the
// texts start at the same places too (at 96 the columns are the screen's
// whole pixels, a little wider). The suite's own font, so that the figures
// do not depend on what the machine's fonts are.
TEST_F(PrintToPdf, APageLooksTheSameAtEveryResolution)
{
    const QFont font = testsupport::suiteFont();
    model.getMainStyle().setFont(font);
    // Points between rows: the font's unhinted height (ascent and descent of
    // its outlines) at its point size.
    const QRawFont raw(QStringLiteral(CODEEDIT_TEST_FONT), 2048);
    ASSERT_TRUE(raw.isValid());
    const double pitch = (raw.ascent() + raw.descent()) / 2048 * font.pointSizeF();
    ce::CCoordinateConverter converter(&model);
    ce::CCodeEditPrinter printer(&model, &converter);
    // Per page, its rows: each row's baseline and the left edge of its text.
    std::vector<std::vector<PdfText>> prints[3];
    const int resolutions[3] = {96, 300, 1200};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(resolutions[i]);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setResolution(resolutions[i]);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(QStringLiteral("dpi%1.pdf").arg(resolutions[i]));
        pdf.setOutputFileName(path);
        ASSERT_EQ(resolutions[i], pdf.resolution());
        printer.print(pdf);
        for (const std::vector<PdfText>& texts : pdfPageTexts(path))
            prints[i].push_back(rowsOf(texts));
        ASSERT_GE(prints[i].size(), 2u); // a hundred rows take more than a page
    }
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(resolutions[i]);
        ASSERT_EQ(prints[1].size(), prints[i].size());
        for (std::size_t page = 0; page < prints[1].size(); ++page) {
            SCOPED_TRACE(page);
            const std::vector<PdfText>& rows = prints[i][page];
            ASSERT_EQ(prints[1][page].size(), rows.size());
            for (std::size_t row = 0; row < rows.size(); ++row) {
                // Within a pixel at 96 (0.75 point).
                EXPECT_NEAR(prints[1][page][row].y, rows[row].y, i == 0 ? 1.0 : 0.5) << row;
                EXPECT_NEAR(prints[1][page][row].x, rows[row].x, i == 0 ? 3.0 : 0.5) << row;
            }
            // The header row, then the text rows the font's height apart,
            // each on a whole device pixel.
            ASSERT_GE(rows.size(), 3u);
            for (std::size_t row = 2; row < rows.size(); ++row)
                EXPECT_NEAR(rows[row - 1].y - rows[row].y, pitch, 0.5) << row;
        }
    }
}

} // namespace
