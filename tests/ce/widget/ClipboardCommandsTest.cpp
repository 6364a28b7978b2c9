/*
 * Tests the copy, cut and paste commands against the real application clipboard. It checks which
 * MIME format each one puts there and the exact bytes, including the scrambled formats used while
 * text encryption is on. It also checks that undo and redo restore the text without writing to the
 * clipboard again, and that a paste uses the clipboard contents it read when the command was
 * built. The tests share the one system clipboard, so each one sets or reads it directly around
 * its own commands.
 */
#include "ce/model/commands/ClipboardCommands.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"
#include "cpp/EncryptedFile.h"

#include "EditFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

using ce::CCodeEdit;
using ce::CPositionInText;
using edittest::prepare;
using edittest::qs;
using edittest::Selection;
using edittest::setText;
using edittest::Snapshot;
using edittest::textOf;

namespace {

// Returns the application's clipboard, which every test here shares.
QClipboard& clipboard()
{
    return *QGuiApplication::clipboard();
}

// Returns the clipboard's MIME data. When there is none it records a failed expectation and
// returns a static empty object, so callers can go on reading formats without checking for null.
const QMimeData& payload()
{
    const QMimeData* data = clipboard().mimeData(QClipboard::Clipboard);
    EXPECT_NE(nullptr, data);
    static const QMimeData none;
    return data ? *data : none;
}

// Takes the bytes by value, scrambles the copy in place with the same library routine, and returns
// it. This gives the expected payload of an encrypted copy.
QByteArray scrambled(QByteArray bytes)
{
    cpp::scrambleBytes(bytes.begin(), bytes.end());
    return bytes;
}

// Three lines of four letters each. Column n of every line is easy to predict in stream and block
// cases.
const wchar_t* const lines = L"abcd\nefgh\nijkl";

// Copy puts one type: the scrambled one while an encrypted-text document is
// open, never any plain form of its text.
TEST(CCmdCopyText, PutsOneTypeOfPayload)
{
    // In the plain-text rows, the byte arrays' lengths count the C string's terminating zero:
    // "bcd\nef" is 6 characters with a length of 7. The scrambled rows are built from the string
    // alone.
    struct
    {
        const char* name;
        Selection selection;
        unsigned l1, c1, l2, c2; // given range
        bool encrypted;
        const char* format;
        QByteArray bytes;
    } cases[] = {
        {"stream", {1, 2, 2, 3, 0}, 0, 0, 0, 0, false, "text/plain", QByteArray("bcd\nef", 7)},
        {"block",
         {1, 2, 3, 4, 1},
         0,
         0,
         0,
         0,
         false,
         "text/column",
         QByteArray("bc\nfg\njk\n", 10)},
        {"block on one line",
         {2, 1, 2, 3, 1},
         0,
         0,
         0,
         0,
         false,
         "text/column",
         QByteArray("ef\n", 4)},
        {"a given range is stream text",
         {1, 2, 3, 4, 1},
         1,
         3,
         2,
         2,
         false,
         "text/plain",
         QByteArray("cd\ne", 5)},
        {"encrypted stream",
         {1, 2, 2, 3, 0},
         0,
         0,
         0,
         0,
         true,
         "enctext/plain",
         scrambled("bcd\nef")},
        {"encrypted block",
         {1, 2, 3, 4, 1},
         0,
         0,
         0,
         0,
         true,
         "enctext/column",
         scrambled("bc\nfg\njk\n")},
    };
    // For each case: exactly one format is offered, its bytes match, and QMimeData reports text
    // only for text/plain. The editor's state and its modified flag stay as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        prepare(edit, lines, {1, 1}, c.selection);
        edit.getModel()->setTextEncryption(c.encrypted);
        const Snapshot before = Snapshot::of(edit);
        controler.onCopyText(c.l1, c.c1, c.l2, c.c2);
        EXPECT_EQ(QStringList{QLatin1String(c.format)}, payload().formats());
        EXPECT_EQ(c.bytes, payload().data(QLatin1String(c.format)));
        EXPECT_EQ(std::string(c.format) == "text/plain", payload().hasText());
        EXPECT_EQ(before, Snapshot::of(edit));
        EXPECT_FALSE(edit.isModified());
    }
}

// A redo that passes a copy does not copy again over what the user has put
// on the clipboard since.
TEST(CCmdCopyText, ARedoDoesNotCopyAgain)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    prepare(edit, lines, {1, 1});
    controler.onInsertText(QStringLiteral("x"));
    controler.onCopyText(1, 1, 1, 3);
    EXPECT_EQ(QByteArray("xa", 3), payload().data(QStringLiteral("text/plain")));
    edit.Undo();
    clipboard().setText(QStringLiteral("meanwhile"));
    edit.Redo(); // the insertion
    edit.Redo(); // the copy
    EXPECT_FALSE(edit.RedoPossible());
    // After the redos, nothing is left to redo. The text has its insertion back, but the clipboard
    // must still hold what the user set.
    EXPECT_EQ(L"xabcd", edit.getModel()->doGetLine(1));
    EXPECT_EQ(QStringLiteral("meanwhile"), clipboard().text());
}

TEST(CCmdCopyText, NothingSelectedLeavesTheClipboardAlone)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    setText(edit, lines);
    clipboard().setText(QStringLiteral("kept"));
    // The all-zero range together with no selection leaves nothing to copy or cut. Neither the
    // clipboard nor the text changes, and an undo afterwards finds no text change to reverse.
    controler.onCopyText(0, 0, 0, 0);
    controler.onCutText(0, 0, 0, 0);
    EXPECT_EQ(QStringLiteral("kept"), clipboard().text());
    EXPECT_EQ(lines, textOf(edit));
    edit.Undo();
    EXPECT_EQ(lines, textOf(edit));
}

TEST(CCmdCutText, DoUndoRedo)
{
    struct
    {
        const char* name;
        Selection selection;
        unsigned l1, c1, l2, c2;
        const wchar_t* after;
        CPositionInText cursor;
        const char* format;
        QByteArray bytes;
    } cases[] = {
        {"stream",
         {1, 2, 2, 3, 0},
         0,
         0,
         0,
         0,
         L"agh\nijkl",
         {1, 2},
         "text/plain",
         QByteArray("bcd\nef", 7)},
        {"block",
         {3, 4, 1, 2, 1},
         0,
         0,
         0,
         0,
         L"ad\neh\nil",
         {1, 2},
         "text/column",
         QByteArray("bc\nfg\njk\n", 10)},
        {"given range",
         {},
         2,
         4,
         1,
         4,
         L"abch\nijkl",
         {1, 4},
         "text/plain",
         QByteArray("d\nefg", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        prepare(edit, lines, {3, 4}, c.selection);
        const Snapshot before = Snapshot::of(edit);
        controler.onCutText(c.l1, c.c1, c.l2, c.c2);
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        EXPECT_EQ(c.cursor, done.cursor);
        // A cut always ends with no selection, whether it began with a selection or with a given
        // range.
        EXPECT_FALSE(done.selected);
        EXPECT_EQ(c.bytes, payload().data(QLatin1String(c.format)));
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        // The user copies something else; a redo cuts again but leaves the
        // clipboard alone.
        clipboard().setText(QStringLiteral("meanwhile"));
        edit.Redo();
        EXPECT_EQ(done, Snapshot::of(edit));
        EXPECT_EQ(QStringLiteral("meanwhile"), clipboard().text());
    }
}

// A block cut from lines 3 to 5 goes back as a block: three rows on lines
// 8 to 10 at the column that matches (8, 2).
TEST(CCmdPasteText, ABlockPastesAsABlock)
{
    for (bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted);
        CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        prepare(edit, L"1\n2\nab3\ncd4\nef5\n6\n7\nxyz\nx\tz\nxyz", {1, 1}, {3, 1, 5, 3, 1});
        edit.getModel()->setTextEncryption(encrypted);
        controler.onCutText(0, 0, 0, 0);
        EXPECT_EQ(L"1\n2\n3\n4\n5\n6\n7\nxyz\nx\tz\nxyz", textOf(edit));
        controler.onPasteText(8, 2);
        const std::wstring pasted = L"1\n2\n3\n4\n5\n6\n7\nxabyz\nxcd\tz\nxefyz";
        EXPECT_EQ(pasted, textOf(edit));
        EXPECT_EQ(CPositionInText(10, 4), edit.getModel()->doGetTextCursorPosition());
        // Two undos reverse the paste and then the cut. Two redos apply them again in order.
        edit.Undo();
        edit.Undo();
        EXPECT_EQ(L"1\n2\nab3\ncd4\nef5\n6\n7\nxyz\nx\tz\nxyz", textOf(edit));
        edit.Redo();
        edit.Redo();
        EXPECT_EQ(pasted, textOf(edit));
    }
}

TEST(CCmdPasteText, ReadsTheClipboardWhenBuilt)
{
    CCodeEdit edit(nullptr);
    prepare(edit, L"ab", {1, 2});
    // The CR LF in the clipboard text is inserted as a single newline.
    clipboard().setText(QStringLiteral("one\r\ntwo"));
    edit.paste();
    EXPECT_EQ(L"aone\ntwob", textOf(edit));
    // The clipboard changes before the undo. The redo must still insert the first text, which the
    // command read when it was built.
    clipboard().setText(QStringLiteral("other"));
    edit.Undo();
    EXPECT_EQ(L"ab", textOf(edit));
    edit.Redo();
    EXPECT_EQ(L"aone\ntwob", textOf(edit));
}

TEST(CCmdPasteText, AnEmptyClipboardChangesNothing)
{
    CCodeEdit edit(nullptr);
    prepare(edit, lines, {1, 3}, {1, 1, 1, 3, 0});
    const Snapshot before = Snapshot::of(edit);
    clipboard().clear();
    edit.paste();
    EXPECT_EQ(before, Snapshot::of(edit));
    // A QMimeData with no formats at all: the paste must change nothing, the selection included.
    clipboard().setMimeData(new QMimeData); // nothing decodable
    edit.paste();
    EXPECT_EQ(before, Snapshot::of(edit));
}

// Bytes above 0x7F (held sign-extended) leave and come back unchanged.
TEST(CCmdPasteText, CopyThenPasteKeepsEveryByte)
{
    for (bool encrypted : {false, true}) {
        CCodeEdit edit(nullptr);
        const std::wstring text = ce::string2wstring("caf\xe9 \x80\xff");
        // Selects the whole line: seven characters, with the exclusive end at column 8.
        prepare(edit, text, {1, 1}, {1, 1, 1, 8, 0});
        edit.getModel()->setTextEncryption(encrypted);
        edit.copy();
        // The selection is dropped so the paste inserts at the line end instead of replacing the
        // text. The expected result is the line repeated twice.
        edit.getModel()->doMoveTextCursor(1, 8, 0);
        edit.getModel()->doDeactivateSelection();
        edit.paste();
        EXPECT_EQ(text + text, textOf(edit));
    }
}

TEST(CCmdEncCopyText, PutsPlainQtTextOrAColumnDrag)
{
    CCodeEdit edit(nullptr);
    prepare(edit, lines, {1, 1}, {1, 2, 2, 3, 0});
    edit.getModel()->setTextEncryption(true);
    // With encryption on, this command still puts plain text that QClipboard::text() can read
    // back.
    edit.Execute(new ce::CCmdEncCopyText(&edit, 0, 0, 0, 0));
    EXPECT_EQ(QStringLiteral("bcd\nef"), clipboard().text());

    edit.getModel()->doSelectText(1, 2, 2, 4, 1, 0);
    edit.Execute(new ce::CCmdEncCopyText(&edit, 0, 0, 0, 0));
    EXPECT_TRUE(payload().hasFormat(QStringLiteral("text/column")));

    edit.getModel()->doDeactivateSelection();
    edit.getModel()->doMoveTextCursor(3, 1, 0);
    edit.Execute(new ce::CCmdPasteEncText(&edit, 0, 0));
    EXPECT_EQ(L"abcd\nefgh\nbcijkl\nfg", textOf(edit));
}

} // namespace
