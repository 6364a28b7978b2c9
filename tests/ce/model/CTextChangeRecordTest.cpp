// The record that undoes and redoes a command's text changes: an undo
// deletes an insertion only where its text still stands, and that check
// holds for a text that went in past a line's end or as a block.
#include "ce/model/commands/CTextChangeRecord.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/EditCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using ce::CCodeEditModel;
using ce::CTextChangeRecord;

namespace {

struct InsertionCase
{
    const char* name;
    const wchar_t* text;
    std::function<void(CTextChangeRecord&, CCodeEditModel&)> change;
};

} // namespace

// Where its text still stands, an insertion is undone (and done again)
// whatever filled the line before it or how its block lies.
TEST(CTextChangeRecord, AnInsertionWhoseTextStandsIsUndone)
{
    const InsertionCase cases[] = {
        {"stream", L"ab\ncd",
         [](CTextChangeRecord& r, CCodeEditModel& m) {
             r.insert(m, L"X\nY", 2, 2, ce::StreamText);
         }},
        {"past a line end", L"ab",
         [](CTextChangeRecord& r, CCodeEditModel& m) {
             r.insert(m, L"X\nY", 1, 6, ce::StreamText);
         }},
        {"a block past the last line", L"ab\ncd",
         [](CTextChangeRecord& r, CCodeEditModel& m) {
             r.insert(m, L"1\n2\n3\n", 1, 2, ce::ColumnText);
         }},
        {"a block row past a line end", L"abcd\nx",
         [](CTextChangeRecord& r, CCodeEditModel& m) {
             r.insert(m, L"1\n2", 1, 4, ce::ColumnText);
         }},
        {"characters beyond 16 bits", L"ab",
         [](CTextChangeRecord& r, CCodeEditModel& m) {
             r.insert(m, std::wstring(L"x\U0001F600y") + wchar_t(-5), 1, 2, ce::StreamText);
         }},
        {"a block with a tab", L"\tab\n12345678",
         [](CTextChangeRecord& r, CCodeEditModel& m) {
             r.insert(m, L"X\nY", 1, 2, ce::ColumnText);
         }},
    };
    for (const InsertionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEditModel m;
        m.doInsertText(c.text, 1, 1, ce::StreamText);
        CTextChangeRecord record;
        record.run(m, [&] { c.change(record, m); });
        const std::wstring after = m.doGetAllText();
        EXPECT_NO_THROW(record.revert(m));
        EXPECT_NE(after, m.doGetAllText());
        record.replay(m);
        EXPECT_EQ(after, m.doGetAllText());
    }
}
