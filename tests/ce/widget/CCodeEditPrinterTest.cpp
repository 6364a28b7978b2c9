#include "ce/widget/CCodeEditPrinter.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextDocument.h"
#include "ce/widget/CCoordinateConverter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

class PrintToPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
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
    const int lh = static_cast<int>(converter.getLineHeight());
    const int perPage = (pdf->height() - 6 * lh) / lh;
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

} // namespace
