// Prints the whole document: a header line per page (file name and page
// number), line numbers, and each row painted by the screen's row painter.
#pragma once

#include <memory>
#include <vector>

class QPrinter;

namespace ce {

class CCodeEditModel;
class CCoordinateConverter;

class CCodeEditPrinter
{
public:
    // One printed sheet: the page number (1-based) and its rows.
    struct Sheet
    {
        unsigned page;
        unsigned firstRow;
        unsigned lastRow;
        bool operator==(const Sheet& o) const
        {
            return page == o.page && firstRow == o.firstRow && lastRow == o.lastRow;
        }
    };

    CCodeEditPrinter(CCodeEditModel* model, CCoordinateConverter* converter);
    virtual ~CCodeEditPrinter();
    CCodeEditPrinter(const CCodeEditPrinter&) = delete;
    CCodeEditPrinter& operator=(const CCodeEditPrinter&) = delete;

    void setModel(CCodeEditModel* model);
    void setConverter(CCoordinateConverter* converter);

    // Asks the user for a printer and prints; a cancelled dialog prints nothing.
    void print();
    // Prints on the given printer without asking (a PDF file, for instance).
    void print(QPrinter& printer);

    // The sheets of a job in printing order: `copies` times every page, in
    // reverse when the last page comes first. No sheet when a page holds
    // no row.
    static std::vector<Sheet> planSheets(unsigned rows, unsigned linesPerPage, unsigned copies,
                                         bool lastPageFirst);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
