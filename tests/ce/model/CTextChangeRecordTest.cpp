// The record that undoes and redoes a command's text changes, on a model
// whose insertions can fail as they begin (the line checked, nothing in
// yet): a step that fails there keeps its text, and an undo never deletes
// text that its insertion did not put there.
#include "ce/model/commands/CTextChangeRecord.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/EditCodes.h"
#include "tests/qtu/WarningCatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using ce::CCodeEditModel;
using ce::CTextChangeRecord;
using ce::CTextRange;

namespace {

// Counts its insertions and makes the chosen one fail (none for 0), or
// every one from there on, before anything changes.
class FailingModel : public CCodeEditModel
{
public:
    void failInsertion(unsigned insertion, bool onward = false)
    {
        m_failAt = insertion;
        m_onward = onward;
        m_seen = 0;
    }
    unsigned insertions() const { return m_seen; }

    CTextRange doInsertText(std::wstring text, unsigned int line, unsigned int column,
                            int mode) override
    {
        ++m_seen;
        if (m_failAt != 0 && (m_seen == m_failAt || (m_onward && m_seen > m_failAt)))
            throw std::runtime_error("insertion failed");
        return CCodeEditModel::doInsertText(std::move(text), line, column, mode);
    }

private:
    unsigned m_failAt = 0;
    bool m_onward = false;
    unsigned m_seen = 0;
};

struct RecordCase
{
    const char* name;
    const wchar_t* text;
    std::function<void(CTextChangeRecord&, CCodeEditModel&)> change;
};

const RecordCase recordCases[] = {
    {"a deletion over lines", L"abc\ndef\nghi",
     [](CTextChangeRecord& r, CCodeEditModel& m) { r.remove(m, 1, 2, 3, 2, ce::StreamText, 0); }},
    {"a deletion past a line end", L"ab\ncd",
     [](CTextChangeRecord& r, CCodeEditModel& m) { r.remove(m, 1, 5, 2, 2, ce::StreamText, 0); }},
    {"a block", L"abcd\nefgh\nijkl",
     [](CTextChangeRecord& r, CCodeEditModel& m) { r.remove(m, 1, 2, 3, 4, ce::ColumnText, 0); }},
    {"a replacement", L"one two",
     [](CTextChangeRecord& r, CCodeEditModel& m) {
         r.remove(m, 1, 5, 1, 8, ce::StreamText, 0);
         r.insert(m, L"2\n3", 1, 5, ce::StreamText);
         r.remove(m, 1, 1, 1, 4, ce::StreamText, 0);
     }},
};

void setUp(FailingModel& m, const RecordCase& c, CTextChangeRecord& record)
{
    m.doInsertText(c.text, 1, 1, ce::StreamText);
    record.run(m, [&] { c.change(record, m); });
}

} // namespace

// An undo that fails as it puts a deleted text back is taken back and
// keeps the text: the next undo gives it back whole, and redo and undo go
// on from there.
TEST(CTextChangeRecord, AnUndoThatFailsBeforeADeletedTextIsBackKeepsTheText)
{
    for (const RecordCase& c : recordCases) {
        SCOPED_TRACE(c.name);
        unsigned insertions = 0;
        std::wstring after;
        {
            FailingModel m;
            CTextChangeRecord record;
            setUp(m, c, record);
            after = m.doGetAllText();
            m.failInsertion(0);
            record.revert(m);
            ASSERT_EQ(c.text, m.doGetAllText());
            insertions = m.insertions();
        }
        ASSERT_GE(insertions, 1u);
        for (unsigned insertion = 1; insertion <= insertions; ++insertion) {
            SCOPED_TRACE("failing at insertion " + std::to_string(insertion));
            FailingModel m;
            CTextChangeRecord record;
            setUp(m, c, record);
            m.failInsertion(insertion);
            EXPECT_THROW(record.revert(m), std::runtime_error);
            EXPECT_EQ(after, m.doGetAllText());
            m.failInsertion(0);
            record.revert(m);
            EXPECT_EQ(c.text, m.doGetAllText());
            record.replay(m);
            EXPECT_EQ(after, m.doGetAllText());
            record.revert(m);
            EXPECT_EQ(c.text, m.doGetAllText());
        }
    }
}

// A command whose take-back stops part way leaves text that no record
// knows: the undo of the insertion before it finds other text in its range
// and refuses, deleting nothing.
TEST(CTextChangeRecord, AnUndoRefusesToDeleteTextThatItDidNotInsert)
{
    FailingModel m;
    m.doInsertText(L"abc", 1, 1, ce::StreamText);
    CTextChangeRecord typed;
    typed.run(m, [&] { typed.insert(m, L"XYZ", 1, 1, ce::StreamText); });

    // The replacement of "Z" fails at its insertion, and its take-back as
    // it puts "Z" back.
    CTextChangeRecord replaced;
    m.failInsertion(1, true);
    {
        WarningCatcher warnings;
        EXPECT_THROW(replaced.run(m,
                                  [&] {
                                      replaced.remove(m, 1, 3, 1, 4, ce::StreamText, 0);
                                      replaced.insert(m, L"Q", 1, 3, ce::StreamText);
                                  }),
                     std::runtime_error);
        EXPECT_EQ(1, warnings.from(QStringLiteral("CTextChangeRecord: ")).size());
    }
    m.failInsertion(0);
    ASSERT_EQ(L"XYabc", m.doGetAllText());

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            typed.revert(m);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("Undo does not fit the text", e.what());
        }
        EXPECT_EQ(L"XYabc", m.doGetAllText());
    }
}

// Where its text still stands, an insertion is undone (and done again)
// whatever filled the line before it or how its block lies.
TEST(CTextChangeRecord, AnInsertionWhoseTextStandsIsUndone)
{
    const RecordCase cases[] = {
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
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        FailingModel m;
        CTextChangeRecord record;
        setUp(m, c, record);
        const std::wstring after = m.doGetAllText();
        EXPECT_NO_THROW(record.revert(m));
        record.replay(m);
        EXPECT_EQ(after, m.doGetAllText());
    }
}
