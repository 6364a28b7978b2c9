// A host calling the editor's public operations with what it should not:
// line or column 0, places beyond the text, reversed ranges, empty texts,
// odd settings, files that are missing, folders or binary, bad expressions,
// markers on lines that go away. Each call either works or throws an
// exception with a text; afterwards the editor is whole (rows follow the
// lines, the cursor and selection lie in the text) and undo still brings
// the first text back.
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/ICodeEditObserver.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/EditCodes.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextSelection.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/TextConversions.h"
#include "tests/cpp/TempFolder.h"
#include "tests/qtu/WarningCatcher.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using ce::CCodeEdit;
using ce::CTextRange;
using testsupport::TempFolder;

namespace {

// Every case in the large test starts from these three lines, the second opening with a tab, and a
// call that throws must leave exactly this text behind.
const std::wstring firstText = L"ab\n\tcd\nefgh";

// What is wrong with the editor's state; empty when all is well.
std::string faultsOf(CCodeEdit& edit)
{
    // The checks read the model rather than the widget, so a fault shows even if the view has not
    // been painted: rows against lines, then the cursor, then a stream selection.
    ce::CCodeEditModel& m = *edit.getModel();
    std::ostringstream fault;
    const unsigned lines = m.doGetLinesCount();
    // Each line must have exactly one row; a mismatch means an edit changed the lines without
    // updating the rows.
    if (m.getRows().getRowsCount() != lines)
        fault << "rows " << m.getRows().getRowsCount() << " for " << lines << " lines; ";
    // Lines and columns are 1-based, and a column may sit one past the line's last character: on
    // the line "ab", columns 1 to 3 are inside, and 0 or 4 is not.
    auto inside = [&](unsigned line, unsigned column) {
        return line >= 1 && line <= lines && column >= 1 && column <= m.doGetLine(line).size() + 1;
    };
    if (!inside(m.getCursor().getLine(), m.getCursor().getColumn()))
        fault << "cursor " << m.getCursor().getLine() << ',' << m.getCursor().getColumn() << "; ";
    const ce::CTextSelection& s = m.getSelection();
    // Only a stream selection is checked, because a column block may reach past line ends, as the
    // select test below shows with virtual space on.
    if (s.isActive() && !s.isColumnMode() &&
        (!inside(s.getStartLine(), s.getStartColumn()) ||
         !inside(s.getEndLine(), s.getEndColumn())))
        fault << "selection " << s.getStartLine() << ',' << s.getStartColumn() << '-'
              << s.getEndLine() << ',' << s.getEndColumn() << "; ";
    // Each fault ends with "; ", so several can be reported at once; an empty string means the
    // editor is whole.
    return fault.str();
}

// What a case asks of its call beyond working or throwing with a text.
enum Outcome { WorksOrThrows, Works, Throws };

// The name labels the trace, and a name that contains "load" also skips the final undo check,
// since a load begins a history of its own.
struct Case
{
    const char* name;
    // The call gets the editor and a fresh folder for the files it writes or names.
    std::function<void(CCodeEdit&, TempFolder&)> call;
    // Only Works and Throws are checked against what happened; the default accepts either, as long
    // as any exception carries a text.
    Outcome outcome = WorksOrThrows;
};

TEST(CCodeEditHostAbuse, ASelectionGivenPastLineEndsEndsAtThem)
{
    // Without virtual space a stream selection covers text only; a block
    // and virtual space may reach past line ends.
    CCodeEdit edit(nullptr);
    // Three lines, of lengths 2, 4 and 1.
    edit.insertText(QStringLiteral("ab\ncdef\ng"), 1, 1, 0);
    edit.select(CTextRange(1, 7, 9, 99));
    EXPECT_EQ(CTextRange(1, 3, 3, 2), edit.getModel()->doGetSelection());
    // An all-zero range is taken as no range at all and is ignored, not as a move to the start.
    edit.select(CTextRange(0, 0, 0, 0)); // no range: the selection stays
    EXPECT_EQ(CTextRange(1, 3, 3, 2), edit.getModel()->doGetSelection());
    edit.setVirtualSpaces(true);
    // With virtual space on, columns past a line end are kept as given.
    edit.select(CTextRange(1, 7, 2, 9));
    EXPECT_EQ(CTextRange(1, 7, 2, 9), edit.getModel()->doGetSelection());
}

TEST(CCodeEditHostAbuse, ARangeChangedByTheHostEndsTheSelectionUntilUndo)
{
    // The selection would otherwise cover other text, or none.
    for (int replace = 0; replace < 2; ++replace) {
        // The trace names the pass: 0 deletes the range, 1 replaces it.
        SCOPED_TRACE(replace);
        CCodeEdit edit(nullptr);
        ce::CCodeEditModel& m = *edit.getModel();
        edit.insertText(QStringLiteral("ab\ncdef\ng"), 1, 1, 0);
        // The selection (2,2)-(3,2) lies inside the range that is removed next, so it would cover
        // text that no longer exists.
        edit.select(CTextRange(2, 2, 3, 2));
        if (replace)
            edit.replace(CTextRange(2, 1, 3, 2), L"x");
        else
            edit.deleteText(2, 1, 3, 2);
        // Removing (2,1)-(3,2) takes "cdef\ng" and leaves the line end after "ab"; the replace
        // puts "x" in that place.
        EXPECT_EQ(replace ? L"ab\nx" : L"ab\n", m.doGetAllText());
        EXPECT_FALSE(m.doIsSelection());
        edit.Undo();
        EXPECT_EQ(L"ab\ncdef\ng", m.doGetAllText());
        // Undo brings back the selection as it was before the host's change, not just the text.
        EXPECT_TRUE(m.doIsSelection());
        EXPECT_EQ(CTextRange(2, 2, 3, 2), m.doGetSelection());
    }
}

TEST(CCodeEditHostAbuse, ACharacterBeyondSixteenBitsIsAQuestionMarkNotItsLowHalf)
{
    // U+10022 cut to 16 bits would be '"' and open a string where none is.
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    // A style named "str" plus a match for double-quoted text make a string visible in the runs.
    m.addStyle(L"str", new ce::CTextStyle(L"str"));
    m.addSHMatch(L"str", L"\"[^\"]*\"", false);
    edit.insertText(QStringLiteral("ab"), 1, 1, 0);
    // The range covers "ab". The character U+10022 does not fit in 16 bits and arrives as "?", so
    // the only quote left is the one before "w".
    edit.replace(CTextRange(1, 1, 1, 3), L"x\U00010022y z\"w");
    EXPECT_EQ(L"x?y z\"w", m.doGetAllText());
    ce::CTextDocument& document = m.getDocument();
    document.ensureHighlighted(1);
    const ce::CRichString& line = document.getLine(1);
    // No string: its one quote has no partner.
    ASSERT_EQ(line.getRunsCount(), 1u);
    // One run over all 7 characters of "x?y z\"w", in the style named "main".
    EXPECT_EQ(line.getRun(0).first, 7u);
    ASSERT_NE(line.getRun(0).second, nullptr);
    EXPECT_EQ(line.getRun(0).second->getName(), L"main");
    edit.Undo();
    EXPECT_EQ(L"ab", m.doGetAllText());
    edit.Redo();
    EXPECT_EQ(L"x?y z\"w", m.doGetAllText());
}

TEST(CCodeEditHostAbuse, EveryCallWorksOrThrowsAndLeavesTheEditorWhole)
{
    // A reference, captured by the marker cases through [&].
    const ce::CBreakpointType& enabled = ce::BREAKPOINT_ENABLED;
    const std::vector<Case> cases = {
        {"deleteText at 0", [](CCodeEdit& e, TempFolder&) { e.deleteText(0, 0, 0, 0); }},
        {"deleteText reversed", [](CCodeEdit& e, TempFolder&) { e.deleteText(3, 2, 1, 2); }},
        {"deleteText beyond", [](CCodeEdit& e, TempFolder&) { e.deleteText(2, 9, 9, 99); }},
        {"deleteText huge", [](CCodeEdit& e, TempFolder&) { e.deleteText(1, 1, ~0u, ~0u); }},
        {"insertText at 0",
         [](CCodeEdit& e, TempFolder&) { e.insertText(QStringLiteral("x"), 0, 0, 0); }},
        {"insertText beyond",
         [](CCodeEdit& e, TempFolder&) { e.insertText(QStringLiteral("x\ny"), 9, 40, 0); }},
        {"insertText column beyond",
         [](CCodeEdit& e, TempFolder&) { e.insertText(QStringLiteral("x\ny\n"), 3, 40, 1); }},
        {"insertText empty", [](CCodeEdit& e, TempFolder&) { e.insertText(QString(), 2, 2, 0); }},
        {"insertText bad mode",
         [](CCodeEdit& e, TempFolder&) { e.insertText(QStringLiteral("x"), 1, 1, 77); }},
        {"select reversed", [](CCodeEdit& e, TempFolder&) { e.select(CTextRange(3, 4, 1, 2)); }},
        {"select beyond", [](CCodeEdit& e, TempFolder&) { e.select(CTextRange(1, 1, 99, 99)); }},
        {"select beyond then cut",
         [](CCodeEdit& e, TempFolder&) {
             e.select(CTextRange(2, 9, 99, 99));
             e.cut();
         }},
        {"select zero", [](CCodeEdit& e, TempFolder&) { e.select(CTextRange(0, 0, 0, 0)); }},
        {"select then deleteKey",
         [](CCodeEdit& e, TempFolder&) {
             e.select(CTextRange(3, 5, 1, 1));
             e.deleteKey();
         }},
        {"moveTextCursor 0", [](CCodeEdit& e, TempFolder&) { e.moveTextCursor(0, 0); }},
        {"moveTextCursor beyond", [](CCodeEdit& e, TempFolder&) { e.moveTextCursor(99, 99); }},
        {"setCurrentLine 0", [](CCodeEdit& e, TempFolder&) { e.setCurrentLine(0); }},
        {"setCurrentLine beyond", [](CCodeEdit& e, TempFolder&) { e.setCurrentLine(1000); }},
        {"replace range reversed",
         [](CCodeEdit& e, TempFolder&) { e.replace(CTextRange(3, 3, 1, 2), L"Z"); }},
        {"replace range beyond",
         [](CCodeEdit& e, TempFolder&) { e.replace(CTextRange(2, 2, 50, 50), L"Z"); }},
        {"replace all empty",
         [](CCodeEdit& e, TempFolder&) { e.replace(L"", L"x", ce::FindReplaceAll); }},
        {"replace all growing",
         [](CCodeEdit& e, TempFolder&) { e.replace(L"c", L"cc", ce::FindReplaceAll); }},
        {"replace all regex empty match",
         [](CCodeEdit& e, TempFolder&) {
             // "x*" matches the empty string at every place, so replace-all has to step past empty
             // matches to end.
             e.replace(L"x*", L"y", ce::FindReplaceAll | ce::FindRegularExpression);
         }},
        {"replace all regex line start",
         [](CCodeEdit& e, TempFolder&) {
             // "^" and "$" match with zero width at every line start or end, so each replacement
             // adds text without consuming any.
             e.replace(L"^", L"-", ce::FindReplaceAll | ce::FindRegularExpression);
         }},
        {"replace all regex line end",
         [](CCodeEdit& e, TempFolder&) {
             e.replace(L"$", L"-", ce::FindReplaceAll | ce::FindRegularExpression);
         }},
        {"replace all over line ends",
         [](CCodeEdit& e, TempFolder&) {
             // The match crosses a line end, so each replacement joins two lines, and the rows
             // must follow.
             e.replace(L"b\\n", L"", ce::FindReplaceAll | ce::FindRegularExpression);
         }},
        {"replace all in selection upwards",
         [](CCodeEdit& e, TempFolder&) {
             e.select(CTextRange(1, 2, 3, 3));
             // "\\0\\0" doubles each word character. Searching upwards inside a selection means
             // the selection's text grows while the search still walks it.
             e.replace(L"\\w", L"\\0\\0",
                       ce::FindReplaceAll | ce::FindRegularExpression | ce::FindInSelection |
                           ce::FindUpwards);
         }},
        {"find in selection without one",
         [](CCodeEdit& e, TempFolder&) {
             e.find(L"a", ce::FindInSelection);
             e.findAndSelect(L"c", ce::FindInSelection | ce::FindUpwards);
         }},
        {"replace all in selection without one",
         [](CCodeEdit& e, TempFolder&) {
             e.replace(L"c", L"\n", ce::FindReplaceAll | ce::FindInSelection);
         }},
        {"replace all in a block",
         [](CCodeEdit& e, TempFolder&) {
             // A column block from (1,1) to (3,9) reaches past every line end, and replacing
             // inside it with a line end splits lines within the block.
             e.getModel()->doSelectText(1, 1, 3, 9, ce::SelectColumn, 0);
             e.replace(L"c|f", L"\n",
                       ce::FindReplaceAll | ce::FindInSelection | ce::FindRegularExpression);
         }},
        {"insert control characters",
         [](CCodeEdit& e, TempFolder&) {
             // The length 5 keeps the embedded NUL, which the literal alone would end the string
             // at; CR, DEL and U+FFE9 come in with it.
             e.insertText(ce::wstring2QString(std::wstring(L"\r\n\0\x7f\xffe9", 5)), 2, 2, 0);
         }},
        {"column insert with huge tabs",
         [](CCodeEdit& e, TempFolder&) {
             e.setTabSize(100000);
             // Mode 1 inserts the three lines as a column at (1,3), with a tab size that makes
             // every tab 100000 columns wide.
             e.insertText(QStringLiteral("x\ny\nz\n"), 1, 3, 1);
             e.getModel()->doSelectText(1, 2, 3, 4, ce::SelectColumn, 0);
             e.cut();
             e.paste();
         }},
        {"deleteText under a selection",
         [](CCodeEdit& e, TempFolder&) {
             // The selection overlaps the range that is deleted or replaced next, as in the test
             // above.
             e.select(CTextRange(2, 2, 3, 5));
             e.deleteText(3, 1, 3, 5);
         }},
        {"replace range under a selection",
         [](CCodeEdit& e, TempFolder&) {
             e.select(CTextRange(2, 2, 3, 5));
             e.replace(CTextRange(3, 1, 3, 5), L"");
         }},
        {"insertText beside a selection",
         [](CCodeEdit& e, TempFolder&) {
             e.select(CTextRange(1, 2, 2, 2));
             e.insertText(QStringLiteral("xyz\n"), 3, 1, 0);
         }},
        {"find invalid regex",
         [](CCodeEdit& e, TempFolder&) { e.find(L"(ab", ce::FindRegularExpression); }},
        {"findAndSelect invalid regex",
         [](CCodeEdit& e, TempFolder&) { e.findAndSelect(L"[", ce::FindRegularExpression); }},
        {"replace invalid regex",
         [](CCodeEdit& e, TempFolder&) {
             e.replace(L"a{2,1}", L"x", ce::FindRegularExpression | ce::FindReplaceAll);
         }},
        {"find range beyond",
         [](CCodeEdit& e, TempFolder&) { e.find(L"a", CTextRange(5, 5, 9, 9), 0); }},
        {"find range zero",
         [](CCodeEdit& e, TempFolder&) { e.find(L"a", CTextRange(0, 0, 0, 0), 0); }},
        {"findNext without search", [](CCodeEdit& e, TempFolder&) { e.findNext(); }},
        {"findPrevious after regex",
         [](CCodeEdit& e, TempFolder&) {
             // A regular expression anchored at the line end, followed by a search back and forth
             // from where it matched.
             e.findAndSelect(L"\\w+$", ce::FindRegularExpression);
             e.findPrevious();
             e.findNext();
         }},
        {"tab size 0", [](CCodeEdit& e, TempFolder&) { e.setTabSize(0); }},
        {"tab size huge",
         [](CCodeEdit& e, TempFolder&) {
             e.setTabSize(1000000);
             e.moveTextCursor(2, 2);
             (void)e.getCurrentColumn();
             e.increaseIndent();
             e.decreaseIndent();
         }},
        {"tab size max",
         [](CCodeEdit& e, TempFolder&) {
             // The largest unsigned tab size, where any sum of column widths can overflow.
             e.setTabSize(~0u);
             e.moveTextCursor(2, 3);
             (void)e.getCurrentColumn();
         }},
        {"indent size 0", [](CCodeEdit& e, TempFolder&) { e.setIndentSize(0); }},
        {"indent size huge",
         [](CCodeEdit& e, TempFolder&) {
             e.setIndentSize(1000000);
             e.select(CTextRange(1, 1, 3, 2));
             e.increaseIndent();
             e.decreaseIndent();
         }},
        {"expand tabs huge",
         [](CCodeEdit& e, TempFolder&) {
             e.setExpandTabs(true);
             e.setTabSize(100000);
             e.increaseIndent();
         }},
        {"comment beyond", [](CCodeEdit& e, TempFolder&) { e.comment(CTextRange(2, 1, 90, 1)); }},
        {"comment zero", [](CCodeEdit& e, TempFolder&) { e.comment(CTextRange(0, 0, 0, 0)); }},
        {"uncomment reversed",
         [](CCodeEdit& e, TempFolder&) { e.uncomment(CTextRange(3, 1, 1, 1)); }},
        {"case without selection", [](CCodeEdit& e, TempFolder&) { e.uppercase(); }},
        {"case of column block",
         [](CCodeEdit& e, TempFolder&) {
             e.getModel()->doSelectText(1, 2, 3, 9, ce::SelectColumn, 0);
             e.togglecase();
         }},
        {"insertTemplate unknown",
         [](CCodeEdit& e, TempFolder&) { e.insertTemplate(1, 1, L"no such"); }},
        {"insertTemplate beyond",
         [](CCodeEdit& e, TempFolder&) { e.insertTemplate(70, 70, L"x"); }},
        {"insertTemplate zero", [](CCodeEdit& e, TempFolder&) { e.insertTemplate(0, 0, L"x"); }},
        {"load missing", [](CCodeEdit& e, TempFolder& f) { e.load(f.file("missing.vhd")); }},
        {"load folder", [](CCodeEdit& e, TempFolder& f) { e.load(f.path().string()); }},
        {"load empty name", [](CCodeEdit& e, TempFolder&) { e.load(""); }},
        {"load binary",
         [](CCodeEdit& e, TempFolder& f) {
             // The length 11 keeps the NULs, and the bytes include CR, 0xFF and 0x80.
             e.load(f.write("bin.vhd", std::string("a\0b\xff\r\n\0\0\n\x80", 11)));
         }},
        {"load empty file", [](CCodeEdit& e, TempFolder& f) { e.load(f.write("e.tcl", "")); }},
        {"load broken encrypted",
         [](CCodeEdit& e, TempFolder& f) { e.load(f.write("x.vuza", "not encrypted at all")); }},
        {"load binary then save html",
         [](CCodeEdit& e, TempFolder& f) {
             // Characters special to HTML, mixed with NUL and control bytes, go through the save
             // with format 1.
             e.load(f.write("bin.vhd", std::string("<a\0&\xff\t\"'>\n\x01", 11)));
             e.save(f.file("bin.html"), 1);
         }},
        {"a very long line",
         [](CCodeEdit& e, TempFolder&) {
             e.insertText(ce::wstring2QString(std::wstring(200000, L'x') + L"\t\ty"), 2, 1, 0);
             e.moveTextCursor(2, 200004);
             (void)e.getCurrentColumn();
             e.select(CTextRange(2, 3, 2, 199990));
             e.uppercase();
             QApplication::processEvents();
             // Changing the tab size after the cursor is far right forces the columns of the long
             // line to be measured again.
             e.setTabSize(8);
             e.moveTextCursor(2, 1000000);
             QApplication::processEvents();
         }},
        {"save to folder", [](CCodeEdit& e, TempFolder& f) { e.save(f.path().string(), 0); }},
        {"save to missing folder",
         [](CCodeEdit& e, TempFolder& f) { e.save(f.file("no/such/x.vhd"), 0); }},
        {"save empty name", [](CCodeEdit& e, TempFolder&) { e.save("", 0); }},
        {"save bad format", [](CCodeEdit& e, TempFolder& f) { e.save(f.file("x.vhd"), 12345); }},
        {"save html to folder", [](CCodeEdit& e, TempFolder& f) { e.save(f.path().string(), 1); }},
        {"markers then delete lines",
         [&](CCodeEdit& e, TempFolder&) {
             e.insertBreakpoint(3, "b", enabled);
             e.insertBookmark(2, "m");
             e.showExecutedLine(3);
             e.showTraceLine(2);
             e.deleteText(1, 2, 3, 5);
             e.goToNextBookmark();
             e.goToPreviousBookmark();
             e.removeBreakpoint(1);
             e.toggleBookmark(1);
             // Undo and redo bring back and remove the deleted lines while markers point into
             // them.
             e.Undo();
             e.goToNextBookmark();
             e.Redo();
             e.hideExecutedLine();
             e.hideTraceLine();
         }},
        {"markers at 0",
         [&](CCodeEdit& e, TempFolder&) {
             e.insertBreakpoint(0, "z", enabled);
             e.insertBookmark(0, "z");
             e.showExecutedLine(0);
             e.showTraceLine(0);
             e.goToNextBookmark();
             e.goToPreviousBookmark();
             e.removeBreakpoint(0);
             e.removeBookmark(0u);
             e.clearAllBookmarks();
             e.clearAllBreakpoints();
         }},
        // Beyond the text a marker is not added; removing where there is
        // none is no error.
        {"insertBreakpoint beyond",
         [&](CCodeEdit& e, TempFolder&) { e.insertBreakpoint(100, "far", enabled); }, Throws},
        {"insertBookmark beyond",
         [](CCodeEdit& e, TempFolder&) { e.insertBookmark(100, "far"); }, Throws},
        {"toggleBookmark beyond", [](CCodeEdit& e, TempFolder&) { e.toggleBookmark(100); },
         Throws},
        {"showTraceLine beyond", [](CCodeEdit& e, TempFolder&) { e.showTraceLine(500); }, Throws},
        {"removeBreakpoint beyond", [](CCodeEdit& e, TempFolder&) { e.removeBreakpoint(100); },
         Works},
        {"removeBookmark beyond", [](CCodeEdit& e, TempFolder&) { e.removeBookmark(100u); },
         Works},
        {"markers then load",
         [&](CCodeEdit& e, TempFolder& f) {
             e.insertBreakpoint(3, "b", enabled);
             e.insertBookmark(3, "m");
             e.load(f.write("one.tcl", "x"));
             e.goToNextBookmark();
             e.deleteText(1, 1, 1, 2);
         }},
        {"undo redo beyond history",
         [](CCodeEdit& e, TempFolder&) {
             // Five undos go past the one insert in the history; the extra ones and the redos must
             // do nothing harmful.
             for (int i = 0; i < 5; ++i)
                 e.Undo();
             for (int i = 0; i < 5; ++i)
                 e.Redo();
         }},
        {"everything deleted then edited",
         [](CCodeEdit& e, TempFolder&) {
             // Everything is deleted and then a second delete key is pressed, so every following
             // call acts on a single empty line.
             e.selectAll();
             e.deleteKey();
             e.deleteKey();
             e.moveTextCursor(1, 5);
             e.deleteText(1, 1, 1, 1);
             e.comment();
             e.uncomment();
             e.increaseIndent();
             e.decreaseIndent();
             e.lowercase();
             e.findNext();
             e.paste();
             e.copy();
         }},
        {"null command", [](CCodeEdit& e, TempFolder&) { e.Execute(nullptr); }},
        {"load with a language file not XML",
         [](CCodeEdit& e, TempFolder& f) {
             // The length 7 keeps the NUL. A vhdl.xml in the languages folder is what a .vhd load
             // reads, as the missing-resource test above shows.
             f.write("vhdl.xml", std::string("\0\xff<lang", 7));
             e.setLanguagesDir(f.path().string());
             e.load(f.write("a.vhd", "entity e is\nend;\n"));
         }},
        {"load with a language file of bad rules",
         [](CCodeEdit& e, TempFolder& f) {
             // Well-formed XML with bad values: an empty comment mark, tab size 0, expand "maybe",
             // a negative indent, an unclosed group, empty expressions and an unclosed bracket.
             f.write("vhdl.xml",
                     "<language><extensions>vhd</extensions><comment line=\"\"/>"
                     "<settings><tabs size=\"0\" expand=\"maybe\"/><indent size=\"-3\"/></settings>"
                     "<syntax_highlighting><rules><rule name=\"x\"><style/>"
                     "<regexp>(unclosed</regexp><regexp></regexp>"
                     "<region><start></start><end>[</end></region>"
                     "</rule></rules></syntax_highlighting></language>");
             e.setLanguagesDir(f.path().string());
             e.load(f.write("a.vhd", "entity e is\nend;\n"));
             // The text holds what the broken rules would try to match, and comment() then uses
             // the empty comment mark.
             e.insertText(QStringLiteral("(unclosed [ x"), 1, 1, 0);
             e.comment();
         }},
        {"language folders missing",
         [](CCodeEdit& e, TempFolder& f) {
             // Both folders are missing, so the load is expected to fail naming a missing file, as
             // in the resource test above.
             e.setLanguagesDir(f.file("nothing"));
             e.setTemplatesDir(f.file("nothing"));
             e.load(f.write("a.vhd", "entity e is\nend;\n"));
         }},
    };

    // Each case gets a fresh folder and a fresh shown editor holding firstText, with the cursor at
    // (2,3), so no case sees another's leftovers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CCodeEdit edit(nullptr);
        edit.resize(300, 200);
        edit.show();
        edit.insertText(ce::wstring2QString(firstText), 1, 1, 0);
        edit.moveTextCursor(2, 3);
        // Qt warnings printed during the call and the event processing after it are collected;
        // only those starting with "This plugin" are allowed.
        WarningCatcher catcher;
        bool threw = false;
        try {
            c.call(edit, folder);
        } catch (const std::exception& e) {
            threw = true;
            // Throwing is allowed, but only as a std::exception whose text is not empty; anything
            // else thrown fails the case below.
            EXPECT_STRNE("", e.what());
        } catch (...) {
            ADD_FAILURE() << "threw something that is no std::exception";
        }
        if (c.outcome != WorksOrThrows) {
            EXPECT_EQ(c.outcome == Throws, threw);
        }
        // Events are processed before the checks, so deferred work such as painting runs with the
        // state the call left.
        QApplication::processEvents();
        for (const QString& w : catcher.warnings())
            if (!w.startsWith(QLatin1String("This plugin")))
                ADD_FAILURE() << "reported: " << w.toStdString();
        // A refused call changed nothing.
        if (threw) {
            EXPECT_EQ(firstText, edit.getModel()->doGetAllText());
        }
        EXPECT_EQ("", faultsOf(edit));
        // Undo takes everything back to the empty start (a load starts a
        // new history of its own).
        if (std::string(c.name).find("load") == std::string::npos) {
            edit.setReadOnly(false);
            // The loop stops after 100 undos even if undo stays possible, so a history that never
            // empties fails the check instead of hanging.
            for (int i = 0; i < 100 && edit.UndoPossible(); ++i)
                edit.Undo();
            // The start was an empty editor, so undoing the firstText insert as well leaves no
            // text.
            EXPECT_EQ(L"", edit.getModel()->doGetAllText());
            EXPECT_EQ("", faultsOf(edit));
        }
    }
}

TEST(CCodeEditHostAbuse, ABinaryFileRoundTripsByteForByte)
{
    TempFolder folder;
    // 13 bytes, with NULs, 0xFF, 0x80, a CR LF pair and control bytes; the three names cover files
    // of different languages.
    const std::string bytes("a\0b\xff\r\n\0\0\n\x80\t\x01", 13);
    for (const char* name : {"bin.vhd", "bin.txt", "bin.xml"}) {
        SCOPED_TRACE(name);
        CCodeEdit edit(nullptr);
        edit.load(folder.write(name, bytes));
        const std::string copy = folder.file(std::string("copy-") + name);
        // Format 0 writes the text as is, and the copy must match the loaded bytes exactly.
        edit.save(copy, 0);
        std::ifstream in(copy, std::ios::binary);
        EXPECT_EQ(bytes, std::string(std::istreambuf_iterator<char>(in), {}));
    }
}

// A host that edits from inside the editor's notifications.
struct MeddlingObserver : ce::ICodeEditObserver
{
    // Edits made here run commands that notify again; any call at depth above 0 returns, so the
    // meddling goes one level deep.
    int depth = 0;
    // Chooses the meddling: 0 inserts, 1 undoes, 2 deletes everything, and 3 removes markers.
    int kind = 0;
    void notifyAfterCommandExecute(CCodeEdit* edit, bsc::CCommand*) override
    {
        if (depth > 0)
            return;
        ++depth;
        switch (kind) {
        case 0:
            edit->insertText(QStringLiteral("!"), 1, 1, 0);
            break;
        case 1:
            edit->Undo();
            break;
        case 2:
            // The end (99,99) lies beyond any text here, so all of it is deleted from inside a
            // notification.
            edit->deleteText(1, 1, 99, 99);
            break;
        case 3:
            edit->removeBreakpoint(1);
            edit->clearAllBookmarks();
            break;
        }
        --depth;
    }
    // Called before a marker is removed; with kind 3 it clears the breakpoints and adds a bookmark
    // while that removal is still under way.
    void notifyBeforeRemoveMarker(CCodeEdit* edit, ce::CMarker*) override
    {
        if (kind == 3 && depth == 0) {
            ++depth;
            edit->clearAllBreakpoints();
            edit->insertBookmark(1, "again");
            --depth;
        }
    }
};

TEST(CCodeEditHostAbuse, AHostEditingFromItsNotificationsLeavesTheEditorWhole)
{
    // Each kind runs in a fresh editor. The observer is registered only after the setup, so the
    // setup's own commands are left alone.
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        CCodeEdit edit(nullptr);
        MeddlingObserver observer;
        observer.kind = kind;
        edit.insertText(QStringLiteral("ab\ncd"), 1, 1, 0);
        edit.insertBreakpoint(1, "b", ce::BREAKPOINT_ENABLED);
        edit.insertBookmark(2, "m");
        edit.registerObserver(&observer);
        // Insert, delete, remove, undo and redo each run a command and so give the observer its
        // chance.
        edit.insertText(QStringLiteral("x\n"), 2, 1, 0);
        edit.deleteText(1, 1, 1, 2);
        edit.removeBreakpoint(1);
        edit.Undo();
        edit.Redo();
        QApplication::processEvents();
        EXPECT_EQ("", faultsOf(edit));
        // The observer is removed first, so the undos below are not answered with more edits.
        edit.uregisterObserver(&observer);
        for (int i = 0; i < 100 && edit.UndoPossible(); ++i)
            edit.Undo();
        EXPECT_EQ(L"", edit.getModel()->doGetAllText());
    }
}

} // namespace
