// Find, replace, replace-all and replace-last-searched through the editor
// widget and the default controler.
#include "ce/model/commands/FindReplaceCommands.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/commands/InformationBox.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCodeEdit.h"
#include "qtu/MainWidget.h"

#include "EditFixture.h"
#include "tests/qtu/ModalDriver.h"

#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using ce::CCodeEdit;
using ce::CPositionInText;
using ce::CTextRange;
using edittest::setText;
using edittest::Snapshot;
using edittest::textOf;

namespace {

// Each entry pairs a caption with a text, kept in the order they were told.
typedef std::vector<std::pair<std::string, std::string>> Messages;

// Collects what the user would be told, as if the application had a main
// widget; on destruction the boxes and the main widget are as before.
class ToldUser
{
public:
    // A main widget has to be set before any message reaches the sink, as NoBoxWithoutAMainWidget
    // shows, so the constructor sets both.
    ToldUser()
    {
        qtu::setMainWidget(&m_main);
        ce::setInformationSink([this](const std::string& caption, const std::string& text) {
            messages.emplace_back(caption, text);
        });
    }
    // The destructor puts back an empty sink and no main widget, so later tests start without
    // either.
    ~ToldUser()
    {
        ce::setInformationSink(ce::InformationSink());
        qtu::setMainWidget(nullptr);
    }
    // The sink lambda captures this, so a copy would go on filling the original's messages;
    // copying is therefore deleted.
    ToldUser(const ToldUser&) = delete;
    ToldUser& operator=(const ToldUser&) = delete;

    Messages messages;

private:
    // Its address is handed to setMainWidget, so it has to outlive every call made while this
    // object is alive.
    QWidget m_main;
};

// Builds the expected list when exactly one message is told.
Messages told(const char* caption, const std::string& text)
{
    return Messages{{caption, text}};
}

// The cases show that flag 1 ignores case, 2 searches upward and 4 treats the text as a regular
// expression, and that the flags combine, as 6 does.
struct FindCase
{
    const char* name;
    const wchar_t* text;
    CPositionInText cursor;
    const wchar_t* what;
    int flags;
    int times;           // searches in a row from the cursor
    CTextRange selected; // start line 0: the selection stays off
    CPositionInText cursorAfter;
};

const FindCase findCases[] = {
    {"down", L"xab\nab", {1, 1}, L"ab", 0, 1, {1, 2, 1, 4}, {1, 4}},
    {"down again from behind the hit", L"xab\nab", {1, 1}, L"ab", 0, 2, {2, 1, 2, 3}, {2, 3}},
    {"up", L"xab\nab", {2, 3}, L"ab", 2, 1, {2, 1, 2, 3}, {2, 1}},
    {"up again finds the one before", L"xab\nab", {2, 3}, L"ab", 2, 2, {1, 2, 1, 4}, {1, 2}},
    {"ignoring case", L"xAB", {1, 1}, L"ab", 1, 1, {1, 2, 1, 4}, {1, 4}},
    {"regular expression", L"a1 b22", {1, 1}, L"[a-z]\\d\\d", 4, 1, {1, 4, 1, 7}, {1, 7}},
    {"regular expression up", L"a1 b2", {1, 6}, L"[a-z]\\d", 6, 1, {1, 4, 1, 6}, {1, 4}},
    {"over a line end", L"ab\ncd", {1, 1}, L"b\nc", 0, 1, {1, 2, 2, 2}, {2, 2}},
};

// A fresh widget is used for each case. Finding never changes the text and never sets the modified
// flag.
TEST(CCmdFindText, SelectsTheHitAndLeavesTheCursorInTheSearchDirection)
{
    for (const FindCase& c : findCases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditModel& m = *edit.getModel();
        setText(edit, c.text);
        m.doMoveTextCursor(c.cursor.line, c.cursor.column, 0);
        for (int i = 0; i < c.times; ++i)
            edit.findAndSelect(c.what, c.flags);
        EXPECT_TRUE(m.doIsSelection());
        EXPECT_EQ(c.selected, m.doGetSelection());
        EXPECT_EQ(c.cursorAfter, m.doGetTextCursorPosition());
        EXPECT_EQ(c.text, textOf(edit));
        EXPECT_FALSE(edit.isModified());
    }
}

// The selection and the cursor are set beforehand so the final snapshot can show that three misses
// left both in place. Each miss adds one "Text Editor" message naming the text.
TEST(CCmdFindText, NothingFoundTellsTheUserAndMovesNothing)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    setText(edit, L"ab\ncd ab");
    m.doSelectText(2, 1, 2, 3, 0, 0);
    m.doMoveTextCursor(2, 4, 0);
    const Snapshot before = Snapshot::of(edit);
    {
        ToldUser user;
        edit.findAndSelect(L"cd", 0); // only above the cursor: no wrap
        edit.findAndSelect(L"AB", 0); // case matters without flag 1
        edit.findAndSelect(L"", 0);   // an empty text finds nothing
        EXPECT_EQ((Messages{{"Text Editor", "Cannot find \"cd\""},
                            {"Text Editor", "Cannot find \"AB\""},
                            {"Text Editor", "Cannot find \"\""}}),
                  user.messages);
    }
    EXPECT_EQ(before, Snapshot::of(edit));
}

// No ToldUser exists here, so no main widget is set, and neither the failed find nor the replace
// with flags 8|16 passes anything to the sink.
TEST(CCmdFindText, NoBoxWithoutAMainWidget)
{
    CCodeEdit edit(nullptr);
    Messages messages;
    ce::setInformationSink([&](const std::string& caption, const std::string& text) {
        messages.emplace_back(caption, text);
    });
    edit.findAndSelect(L"x", 0);
    edit.replace(L"x", L"y", 8 | 16);
    ce::setInformationSink(ce::InformationSink());
    EXPECT_TRUE(messages.empty());
}

// The box that names a searched text shows it as it is: a text that looks
// like markup is not interpreted (an image tag would make Qt load the file).
TEST(CCmdFindText, TheBoxShowsTheSearchedTextAsPlainText)
{
    // driveModals runs the find and hands the modal box it opens to the handler. The handler
    // closes the box so that findAndSelect can return.
    QWidget main;
    qtu::setMainWidget(&main);
    CCodeEdit edit(nullptr);
    setText(edit, L"abc");
    driveModals<int>(
        [&] {
            edit.findAndSelect(L"<b>q</b><img src=\"x.png\">", 0);
            return 0;
        },
        {[](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(nullptr, box);
            EXPECT_EQ(Qt::PlainText, box->textFormat());
            EXPECT_EQ(QStringLiteral("Cannot find \"<b>q</b><img src=\"x.png\">\""), box->text());
            box->close();
        }});
    qtu::setMainWidget(nullptr);
}

// Trace on "ab ab ab": the first find selects columns 1–3, and findNext selects columns 4–6 with
// the cursor at 6.
TEST(CCmdFindText, FindNextAndPreviousRepeatTheLastSearch)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    setText(edit, L"ab ab ab");
    edit.findAndSelect(L"ab", 0);
    edit.findNext();
    EXPECT_EQ(CTextRange(1, 4, 1, 6), m.doGetSelection());
    // Upwards from behind the hit finds the hit itself, then the one before.
    edit.findPrevious();
    EXPECT_EQ(CTextRange(1, 4, 1, 6), m.doGetSelection());
    EXPECT_EQ(CPositionInText(1, 4), m.doGetTextCursorPosition());
    edit.findPrevious();
    EXPECT_EQ(CTextRange(1, 1, 1, 3), m.doGetSelection());
    edit.findNext(); // downwards again, from before the hit
    EXPECT_EQ(CTextRange(1, 1, 1, 3), m.doGetSelection());
    EXPECT_EQ(CPositionInText(1, 3), m.doGetTextCursorPosition());
}

// Besides the find flags, flag 8 replaces every hit and 16 limits the search to the selection, as
// in 24 = 8 | 16. count is the number the Replace All box reports.
struct ReplaceCase
{
    const char* name;
    const wchar_t* text;
    CPositionInText cursor;
    CTextRange selection; // start line 0: none
    const wchar_t* what;
    const wchar_t* with;
    int flags;
    const wchar_t* after;
    unsigned count;
    CPositionInText cursorAfter;
};

// Trace of "upwards": flags 10 = 8 | 2, starting from (1, 4) in "a a a", reach only the a's at
// columns 1 and 3, which gives "b b a" and two replacements. In "in the selection, growing" the
// selection (1, 1)–(1, 6) covers the first three a's and keeps covering them as each one grows to
// "xyz". A replacement that holds the searched text is never searched again, so "aaa" gives
// "aaaaaa" after three replacements.
const ReplaceCase replaceCases[] = {
    {"below the cursor only",
     L"a\nba\nca\nda",
     {2, 1},
     {},
     L"a",
     L"b",
     8,
     L"a\nbb\ncb\ndb",
     3,
     {4, 3}},
    {"the next one only", L"a a a", {1, 2}, {}, L"a", L"bc", 0, L"a bc a", 1, {1, 5}},
    {"upwards", L"a a a", {1, 4}, {}, L"a", L"b", 10, L"b b a", 2, {1, 1}},
    {"ignoring case", L"Ab aB", {1, 1}, {}, L"ab", L"x", 9, L"x x", 2, {1, 4}},
    {"a text holding the searched one", L"aaa", {1, 1}, {}, L"a", L"aa", 8, L"aaaaaa", 3, {1, 7}},
    {"upwards with a text holding the searched one",
     L"aaa",
     {1, 4},
     {},
     L"a",
     L"aa",
     10,
     L"aaaaaa",
     3,
     {1, 1}},
    {"by nothing", L"xaxax", {1, 1}, {}, L"a", L"", 8, L"xxx", 2, {1, 3}},
    {"a line end", L"a\nb\nc", {1, 1}, {}, L"\n", L"+", 8, L"a+b+c", 2, {1, 5}},
    {"by a line end, without added blanks",
     L"  a;b",
     {1, 1},
     {},
     L";",
     L"\n",
     8,
     L"  a\nb",
     1,
     {2, 1}},
    {"in the selection, growing",
     L"a a a b a",
     {1, 1},
     {1, 1, 1, 6},
     L"a",
     L"xyz",
     24,
     L"xyz xyz xyz b a",
     3,
     {1, 12}},
    {"in the selection, upwards",
     L"a a a a",
     {1, 1},
     {1, 3, 1, 6},
     L"a",
     L"aa",
     26,
     L"a aa aa a",
     2,
     {1, 3}},
    {"in the selection over lines",
     L"ab\nab\nab",
     {1, 1},
     {1, 2, 3, 1},
     L"ab",
     L"abab",
     24,
     L"ab\nabab\nab",
     1,
     {2, 5}},
    {"with sub-matches",
     L"a=b;c=d",
     {1, 1},
     {},
     L"(\\w)=(\\w)",
     L"\\2=\\1",
     12,
     L"b=a;d=c",
     2,
     {1, 8}},
    {"group 1 and a digit", L"x", {1, 1}, {}, L"(x)", L"\\10", 12, L"x0", 1, {1, 3}},
    {"a missing group stays", L"x", {1, 1}, {}, L"(x)", L"\\2", 12, L"\\2", 1, {1, 3}},
    {"an empty text finds nothing", L"abc", {1, 1}, {}, L"", L"x", 8, L"abc", 0, {1, 1}},
    {"nothing found", L"abc", {1, 2}, {}, L"a", L"x", 8, L"abc", 0, {1, 2}},
};

// Each case runs on a fresh widget: text, cursor and optional selection are set, then one replace,
// then undo, redo and undo. This checks that the whole run is one history step.
TEST(CCmdFindAndReplaceText, ReplacesCountsAndUndoesInOneStep)
{
    for (const ReplaceCase& c : replaceCases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditModel& m = *edit.getModel();
        setText(edit, c.text);
        m.doMoveTextCursor(c.cursor.line, c.cursor.column, 0);
        if (!c.selection.isNone())
            m.doSelectText(c.selection.start.line, c.selection.start.column, c.selection.end.line,
                           c.selection.end.column, 0, 0);
        const Snapshot before = Snapshot::of(edit);
        // Replace All in the dialog sets flag 8 and the bool; the widget's
        // replace passes the bool clear.
        const bool all = (c.flags & ce::FindReplaceAll) != 0;
        // Only a replace-all reports a count. A single replace reports nothing.
        const Messages count =
            all ? told("Replace All", std::to_string(c.count) + " occurrences were replaced")
                : Messages();
        // The ToldUser is created after the snapshot and before the replace, so it catches only
        // the replace's messages.
        ToldUser user;
        ce::CCodeEditDefaultControler controler(&edit);

        controler.onReplaceText(c.what, c.with, c.flags, all);
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        EXPECT_EQ(c.cursorAfter, done.cursor) << done;
        EXPECT_EQ(count, user.messages);

        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        user.messages.clear();
        edit.Redo(); // the same replacements again, and no count box again
        EXPECT_EQ(done, Snapshot::of(edit));
        EXPECT_EQ(Messages(), user.messages);
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        // After undo the model's line count must still match its row store.
        EXPECT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount());
    }
}

// Counts what the model tells its observers, and where the cursor was said
// to be.
struct NotificationCounter : ce::CCodeEditModelObserver
{
    // One counter for each kind of notification the model sends.
    unsigned data = 0, size = 0, cursor = 0, newLines = 0, removedLines = 0;
    CPositionInText lastCursor{0, 0};
    void notifyDataChanged() override { ++data; }
    void notifySizeOfDataChanged(unsigned, unsigned) override { ++size; }
    void notifyNewLines(unsigned, unsigned) override { ++newLines; }
    void notifyRemoveLines(unsigned, unsigned) override { ++removedLines; }
    void notifyCursorPositionChanged(unsigned line, unsigned column) override
    {
        ++cursor;
        lastCursor = CPositionInText(line, column);
    }
};

// A command of many changes (a replace-all, its undo and its redo) tells the
// observers once that the text changed and once where the cursor now stands;
// lines that come and go they hear of as each change makes them.
TEST(CCmdFindAndReplaceText, ManyReplacementsTellTheObserversOnce)
{
    // Trace: 50 lines, each holding "clk" twice, make 100 hits. Each "x\ny" adds one line, so the
    // 51 lines (the last one empty after the final line end) become 151.
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    std::wstring text;
    for (int i = 0; i < 50; ++i)
        text += L"a clk b clk\n";
    setText(edit, text);
    ce::CCodeEditDefaultControler controler(&edit);
    // A new counter is registered for each step, so each count covers exactly one operation.
    for (int step = 0; step < 3; ++step) {
        NotificationCounter counter;
        m.registerObserver(&counter);
        if (step == 0)
            controler.onReplaceText(L"clk", L"x\ny", ce::FindReplaceAll, true);
        else if (step == 1)
            edit.Undo();
        else
            edit.Redo();
        m.uregisterObserver(&counter);
        EXPECT_EQ(counter.data, 1u) << step;
        EXPECT_EQ(counter.size, 1u) << step;
        EXPECT_EQ(counter.cursor, 1u) << step;
        EXPECT_EQ(counter.lastCursor, m.doGetTextCursorPosition()) << step;
        // Undo removes the 100 lines the replacement added, and the replace and the redo each add
        // them.
        EXPECT_EQ(step == 1 ? counter.removedLines : counter.newLines, 100u) << step;
    }
    EXPECT_EQ(m.doGetLinesCount(), 151u);
}

TEST(CCmdFindAndReplaceText, SubMatchReferencesAreReadOnceFromTheReplacement)
{
    // Index 0 is the whole match and 1 and 2 are the groups. Group 2 holds the text "\2" so that
    // it can be checked whether inserted text is expanded again.
    const std::vector<std::wstring> matches{L"k=v", L"k", L"\\2"};
    const struct
    {
        const wchar_t* replacement;
        const wchar_t* result;
    } cases[] = {
        {L"\\2\\1", L"\\2k"},                         // an inserted sub-match is not read again
        {L"<\\0>", L"<k=v>"},       {L"\\10", L"k0"}, // group 1, then the digit
        {L"\\3\\x\\", L"\\3\\x\\"}, {L"\\\\1", L"\\k"},
    };
    // "\3" names a group that does not exist and stays as written, and so do "\x" and a trailing
    // backslash. In "\\1" the first backslash is kept, because a backslash follows it, and "\1"
    // then becomes k.
    for (const auto& c : cases)
        EXPECT_EQ(c.result, ce::expandSubMatches(c.replacement, matches)) << c.replacement;
}

TEST(CCmdFindAndReplaceText, AnInvalidExpressionReachesTheCallerAndChangesNothing)
{
    CCodeEdit edit(nullptr);
    setText(edit, L"a(b");
    // The lone "(" is not a valid expression. The exception reaches this caller and leaves the
    // text as it was.
    EXPECT_ANY_THROW(edit.replace(L"(", L"x", ce::FindRegularExpression | ce::FindReplaceAll));
    EXPECT_EQ(L"a(b", textOf(edit));
}

struct RangeCase
{
    const char* name;
    CTextRange range;
    const wchar_t* after;
    CPositionInText cursorAfter; // before: (2, 4), behind "efg"
};

// Trace of "before the cursor": "e" at (2, 1)–(2, 2) becomes "XY", one character longer, so the
// cursor at (2, 4) shifts to (2, 5). A reversed range acts like the forward one. An empty range
// inserts, and a range of all zeros changes nothing.
const RangeCase rangeCases[] = {
    {"in a line", {1, 2, 1, 4}, L"aXYd\nefg", {2, 4}},
    {"before the cursor", {2, 1, 2, 2}, L"abcd\nXYfg", {2, 5}},
    {"over lines", {1, 3, 2, 2}, L"abXYfg", {1, 7}},
    {"reversed", {2, 2, 1, 3}, L"abXYfg", {1, 7}},
    {"ending at the cursor", {1, 3, 2, 4}, L"abXY", {1, 5}},
    {"empty", {2, 1, 2, 1}, L"abcd\nXYefg", {2, 6}},
    {"a range of a search that found nothing", {0, 0, 0, 0}, L"abcd\nefg", {2, 4}},
};

TEST(CCmdReplaceText, ReplacesTheRangeAndTheCursorStaysWithItsText)
{
    for (const RangeCase& c : rangeCases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditModel& m = *edit.getModel();
        setText(edit, L"abcd\nefg");
        m.doMoveTextCursor(2, 4, 0);
        // The selection (2, 3)–(2, 4) is part of the snapshot, so Undo has to restore it along
        // with the cursor.
        m.doSelectText(2, 3, 2, 4, 0, 0);
        const Snapshot before = Snapshot::of(edit);
        edit.replace(c.range, L"XY");
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        EXPECT_EQ(c.cursorAfter, done.cursor);
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        edit.Redo();
        EXPECT_EQ(done, Snapshot::of(edit));
    }
}

TEST(CCmdReplaceLastSearched, ReplacesTheLastHitOfThatTextOnly)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    ce::CCodeEditDefaultControler controler(&edit);
    setText(edit, L"abc\nabcxd\nx");
    m.doMoveTextCursor(2, 1, 0);
    edit.findAndSelect(L"x", 0);
    ASSERT_EQ(CTextRange(2, 4, 2, 5), m.doGetLastSearchedResult());
    const Snapshot found = Snapshot::of(edit);

    controler.onReplaceLastSearched(L"x", L"yy");
    const Snapshot replaced = Snapshot::of(edit);
    EXPECT_EQ(L"abc\nabcyyd\nx", replaced.text);
    EXPECT_FALSE(replaced.selected);
    // The next search from the cursor starts behind the replacement.
    EXPECT_EQ(CPositionInText(2, 6), replaced.cursor);

    controler.onReplaceLastSearched(L"y", L"z"); // the last search was for x
    EXPECT_EQ(replaced, Snapshot::of(edit));
    edit.Undo(); // undoes the run that replaced nothing
    EXPECT_EQ(replaced, Snapshot::of(edit));
    edit.Undo();
    EXPECT_EQ(found, Snapshot::of(edit));
    edit.Redo();
    EXPECT_EQ(replaced, Snapshot::of(edit));
}

// The remembered range is replaced only while it still holds the text the
// search matched (for a regular expression or an ignore-case search the
// matched text, not the pattern); otherwise nothing changes.
TEST(CCmdReplaceLastSearched, ReplacesOnlyWhileTheRangeHoldsTheMatchedText)
{
    using Controler = ce::CCodeEditDefaultControler;
    struct Case
    {
        const char* name;
        const wchar_t* text;
        const wchar_t* what;
        int flags;
        std::function<void(Controler&)> meanwhile; // what the user does after the search
        const wchar_t* after;
    };
    // The hit is still selected when typeOver runs, so the typed text takes its place, as "abc ZZ
    // def" in the first case shows.
    const auto typeOver = [](const char* typed) {
        return [typed](Controler& controler) { controler.onInsertText(QString(typed)); };
    };
    const auto nothing = [](Controler&) {};
    const Case cases[] = {
        {"typed over", L"abc x def", L"x", 0, typeOver("ZZ"), L"abc ZZ def"},
        {"typed over, same length", L"abc x def", L"x", 0, typeOver("Q"), L"abc Q def"},
        {"still there", L"abc x def", L"x", 0, nothing, L"abc yy def"},
        {"ignoring case", L"abc x def", L"X", ce::FindIgnoreCase, nothing, L"abc yy def"},
        {"ignoring case, typed over", L"abc x def", L"X", ce::FindIgnoreCase, typeOver("X"),
         L"abc X def"},
        {"expression", L"foo bar", L"[a-z]+", ce::FindRegularExpression, nothing, L"yy bar"},
        {"expression, another word there", L"foo bar", L"[a-z]+", ce::FindRegularExpression,
         typeOver("baz"), L"baz bar"},
        {"replaced already", L"abc x def", L"x", 0,
         [](Controler& controler) { controler.onReplaceLastSearched(L"x", L"yy"); }, L"abc yy def"},
    };
    // Each case searches from (1, 1), lets the user act, and then replaces the last searched text
    // with "yy".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        Controler controler(&edit);
        setText(edit, c.text);
        edit.getModel()->doMoveTextCursor(1, 1, 0);
        edit.findAndSelect(c.what, c.flags);
        c.meanwhile(controler);
        controler.onReplaceLastSearched(c.what, L"yy");
        EXPECT_EQ(c.after, textOf(edit));
    }
}

TEST(CCmdReplaceLastSearched, AHitNoLongerInTheTextIsLeftAlone)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    ce::CCodeEditDefaultControler controler(&edit);
    setText(edit, L"a\nb\nxyz");
    m.doMoveTextCursor(1, 1, 0);
    edit.findAndSelect(L"z", 0);
    m.doDeleteText(2, 1, 3, 4, 0, 0); // the hit's line goes
    const std::wstring before = textOf(edit);
    EXPECT_NO_THROW(controler.onReplaceLastSearched(L"z", L"Q"));
    EXPECT_EQ(before, textOf(edit));
}

} // namespace
