/*
 * Copy, cut and paste between the editor and the system clipboard. Copy and cut share
 * chooseSource, which takes an explicit range as stream text or else the selection in its own
 * form, and sourceText, which turns that choice into the travelling text. Cut fills the clipboard
 * first and then removes the text through a CTextChangeRecord, so redo and undo repeat or revert
 * only the removal. Paste reads the clipboard when it is constructed and hands the text, with
 * carriage returns stripped, to an insertion command that does and undoes the work.
 */
#include "ce/model/commands/ClipboardCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CCmdInsertText.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/text/CEncTextDrag.h"
#include "ce/text/CTextDrag.h"
#include "ce/text/MimeText.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace ce {

namespace {

// What a copy or a cut takes: the range given, as stream text, or else the
// selection in its own form. Nothing when neither is there.
struct Source
{
    bool found = false;
    CTextRange range;
    int columnFlag = StreamText;
};

Source chooseSource(CCodeEditModel& m, unsigned l1, unsigned c1, unsigned l2, unsigned c2)
{
    Source source;
    // An explicit range needs all four coordinates. It is always taken as stream text, even while
    // a column selection is active.
    if (l1 != 0 && c1 != 0 && l2 != 0 && c2 != 0) {
        source.found = true;
        source.range = m.getOrderedRange(l1, c1, l2, c2, StreamText);
    } else if (m.doIsSelection()) {
        source.found = true;
        source.columnFlag = m.doIsColumnMode() ? ColumnText : StreamText;
        const CTextRange s = m.doGetSelection();
        source.range = m.getOrderedRange(s.start.line, s.start.column, s.end.line, s.end.column,
                                         source.columnFlag);
    }
    return source;
}

// The text as it travels: stream text, or a block's rows each ended by
// "\n" (a block on one line too), the form a column insertion expects.
std::wstring sourceText(CCodeEditModel& m, const Source& source)
{
    const CTextRange& r = source.range;
    if (!(source.columnFlag & ColumnText))
        return m.doGetText(r.start.line, r.start.column, r.end.line, r.end.column, StreamText);
    std::wstring text;
    // A two-row block showing "ab" and "cd" yields "ab\ncd\n"; the last row keeps its "\n" too.
    for (unsigned line = r.start.line; line <= r.end.line; ++line) {
        unsigned from = m.doCharacter2character(r.start.line, r.start.column, line);
        unsigned to = m.doCharacter2character(r.end.line, r.end.column, line);
        // The block's edges are carried over to each line and may come out reversed there.
        if (to < from)
            std::swap(from, to);
        text += m.doGetText(line, from, line, to, ColumnText);
        text += L'\n';
    }
    return text;
}

QClipboard& clipboard()
{
    return *QGuiApplication::clipboard();
}

// The scrambled types while an encrypted-text document is open, so that its
// text never reaches the clipboard in plain form.
void putPayload(CCodeEditModel& m, const std::wstring& text, int columnFlag)
{
    // Yields one of text/plain, text/column, enctext/plain or enctext/column. The clipboard takes
    // ownership of the CEncTextDrag given to it.
    QString format = m.isEncryptedText() ? QStringLiteral("enctext/") : QStringLiteral("text/");
    format += (columnFlag & ColumnText) ? QStringLiteral("column") : QStringLiteral("plain");
    clipboard().setMimeData(new CEncTextDrag(wstring2QString(text), format), QClipboard::Clipboard);
}

} // namespace

// ---- copy -----------------------------------------------------------------

struct CCmdCopyText::Impl
{
    CCodeEdit* edit;
    unsigned l1, c1, l2, c2;
};

CCmdCopyText::CCmdCopyText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                           unsigned int c2)
    : d(new Impl{edit, l1, c1, l2, c2})
{
}

CCmdCopyText::~CCmdCopyText() = default;

CCodeEdit* CCmdCopyText::edit() const
{
    return d->edit;
}

void CCmdCopyText::act()
{
    CCodeEditModel& m = *d->edit->getModel();
    const Source source = chooseSource(m, d->l1, d->c1, d->l2, d->c2);
    // With no range and no selection, the clipboard keeps what it held.
    if (!source.found)
        return;
    const std::wstring text = sourceText(m, source);
    // An empty text never replaces the clipboard's content.
    if (!text.empty())
        put(text, source.columnFlag);
}

void CCmdCopyText::put(const std::wstring& text, int columnFlag)
{
    putPayload(*d->edit->getModel(), text, columnFlag);
}

void CCmdEncCopyText::put(const std::wstring& text, int columnFlag)
{
    // Puts the text in readable form, whatever the model's encrypted flag says. A block goes as a
    // CTextDrag with subtype "column"; stream text goes as the clipboard's plain text.
    if (columnFlag & ColumnText) {
        CTextDrag* payload = new CTextDrag(wstring2QString(text));
        payload->setSubtype(QStringLiteral("column"));
        clipboard().setMimeData(payload, QClipboard::Clipboard);
    } else {
        clipboard().setText(wstring2QString(text), QClipboard::Clipboard);
    }
}

// ---- cut ------------------------------------------------------------------

struct CCmdCutText::Impl
{
    CCodeEdit* edit;
    unsigned l1, c1, l2, c2;
    bool ran = false;
    CTextChangeRecord record;
};

CCmdCutText::CCmdCutText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                         unsigned int c2)
    : bsc::CCommand(true), d(new Impl{edit, l1, c1, l2, c2, false, CTextChangeRecord()})
{
}

CCmdCutText::~CCmdCutText() = default;

void CCmdCutText::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    if (d->ran) {
        // The clipboard may hold what the user copied since: only the text
        // change is repeated.
        if (!d->record.isEmpty())
            d->record.replay(m);
        return;
    }
    d->ran = true;
    const Source source = chooseSource(m, d->l1, d->c1, d->l2, d->c2);
    if (!source.found)
        return;
    const std::wstring text = sourceText(m, source);
    // With nothing to cut, the record stays empty, so later Do calls replay nothing.
    if (text.empty())
        return;
    // The clipboard is filled before the text goes and outside the record, so undo and redo never
    // touch it.
    putPayload(m, text, source.columnFlag);

    d->record.run(m, [&] {
        const CTextRange& r = source.range;
        // The record returns the range the model actually removed; the cursor lands at its start.
        const CTextRange removed = d->record.remove(m, r.start.line, r.start.column, r.end.line,
                                                    r.end.column, source.columnFlag, 0);
        // Hands the setting to the cursor again: a column selection may have
        // let it go past line ends.
        m.doSetVirtualSpaces(m.doIsVirtualSpaces());
        m.doDeactivateSelection();
        m.doMoveTextCursor(removed.start.line, removed.start.column, MoveToPosition);
    });
}

void CCmdCutText::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdCutText::Description() const
{
    return "Cut";
}

// ---- paste ----------------------------------------------------------------

struct CCmdPasteText::Impl
{
    // The whole paste is this one insertion command; Do and Undo only forward to it.
    std::unique_ptr<CCmdInsertText> insert;
};

namespace {

std::unique_ptr<CCmdInsertText> pasteCommand(CCodeEdit* edit, QString text, int columnFlag,
                                             unsigned line, unsigned column)
{
    // Dropping every '\r' turns "a\r\nb" into "a\nb"; a lone '\r' vanishes too.
    text.remove(QLatin1Char('\r'));
    return std::make_unique<CCmdInsertText>(edit, QString2wstring(text), line, column, columnFlag);
}

} // namespace

CCmdPasteText::CCmdPasteText(CCodeEdit* edit, unsigned int line, unsigned int column)
    : bsc::CCommand(true), d(new Impl)
{
    // The clipboard is read here, at construction, so a redo inserts the same text even if the
    // clipboard has changed since.
    const QMimeData* source = clipboard().mimeData(QClipboard::Clipboard);
    QString text;
    // When the content cannot be decoded, the text stays empty and is handed on as it is.
    if (CEncTextDrag::canDecode(source))
        CEncTextDrag::decode(source, text);
    d->insert = pasteCommand(edit, text, CEncTextDrag::isColumn(source) ? ColumnText : StreamText,
                             line, column);
}

CCmdPasteText::CCmdPasteText(CCodeEdit* edit, unsigned int line, unsigned int column, PlainText)
    : bsc::CCommand(true), d(new Impl)
{
    const QMimeData* source = clipboard().mimeData(QClipboard::Clipboard);
    // A null clipboard content counts as stream text; only the text/column format makes a block.
    const bool block = source && source->hasFormat(QStringLiteral("text/column"));
    d->insert =
        pasteCommand(edit, plainTextOf(source), block ? ColumnText : StreamText, line, column);
}

CCmdPasteText::~CCmdPasteText() = default;

void CCmdPasteText::Do()
{
    d->insert->Do();
}

void CCmdPasteText::Undo()
{
    d->insert->Undo();
}

std::string CCmdPasteText::Description() const
{
    return "Paste";
}

CCmdPasteEncText::CCmdPasteEncText(CCodeEdit* edit, unsigned int line, unsigned int column)
    : CCmdPasteText(edit, line, column, PlainText())
{
}

} // namespace ce
