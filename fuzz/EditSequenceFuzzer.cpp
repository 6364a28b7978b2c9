// A sequence of editing commands decoded from the input, run through the
// default controler of an editor: after every command the rows equal the
// lines, and a command that fails leaves the text as it was; at the end, undoing everything gives
// back the starting text byte for byte and redoing everything the edited text. Input: the starting
// text, a line of "%%", then the commands, each a byte that picks it and the bytes of its arguments
// (see Sequence::step).
#include "FuzzSupport.h"

#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextRows.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// Pieces of text that commands insert and search for: line ends, tabs,
// blanks, brackets, comment prefixes, letters of both cases, bytes above
// 0x7F and a CR.
const char* const pieces[] = {"a",
                              "B",
                              "\n",
                              "\t",
                              " ",
                              "  x",
                              "--",
                              "-- c\n",
                              "(",
                              ")",
                              "{}",
                              "ab\ncd",
                              "\tif\n\t\tx;\n",
                              "\xE9\xC9",
                              "\r",
                              "z\n\n",
                              "end ",
                              "\n\t",
                              "AbC dE",
                              "#"};

// The longest text the sequence lets the document reach: beyond it no
// command inserts or replaces (a replace-all of "a" by "aa" doubles it).
const std::size_t maxText = 20000;

class Sequence
{
public:
    Sequence(const std::string& text, const std::string& commands)
        : m_commands(commands), m_controler(&m_edit), m_model(*m_edit.getModel())
    {
        m_model.doSetAutoIndentMode(ce::AutoIndentNone);
        m_model.doInsertText(fuzz::decodeText(text), 1, 1, 0);
        m_model.doSetAutoIndentMode(ce::AutoIndentKeep);
        m_model.doMoveTextCursor(1, 1, 0);
        m_original = m_model.doGetAllText();
    }

    void run()
    {
        for (int n = 0; n < 200 && m_at < m_commands.size(); ++n) {
            step();
            FUZZ_CHECK_MSG(m_model.doGetLinesCount() == m_model.getRows().getRowsCount(),
                           "after command " + std::to_string(n));
        }
        while (m_edit.RedoPossible()) // past the sequence's own undos
            m_edit.Redo();
        const std::wstring edited = m_model.doGetAllText();
        while (m_edit.UndoPossible())
            m_edit.Undo();
        FUZZ_CHECK_MSG(m_model.doGetAllText() == m_original,
                       fuzz::printable(m_model.doGetAllText()) + "\n  instead of " +
                           fuzz::printable(m_original));
        FUZZ_CHECK(m_model.doGetLinesCount() == m_model.getRows().getRowsCount());
        while (m_edit.RedoPossible())
            m_edit.Redo();
        FUZZ_CHECK_MSG(m_model.doGetAllText() == edited, fuzz::printable(m_model.doGetAllText()) +
                                                             "\n  instead of " +
                                                             fuzz::printable(edited));
        FUZZ_CHECK(m_model.doGetLinesCount() == m_model.getRows().getRowsCount());
    }

private:
    // With FUZZ_TRACE set, each command is printed before it runs.
    template <class... Args> void trace(const char* name, Args... args) const
    {
        if (!m_trace)
            return;
        std::string line = name;
        ((line += " " + fuzz::printable(describe(args))), ...);
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    static std::wstring describe(unsigned value) { return std::to_wstring(value); }
    static std::wstring describe(int value) { return std::to_wstring(value); }
    static std::wstring describe(const std::wstring& text) { return L"\"" + text + L"\""; }

    unsigned byte()
    {
        return m_at < m_commands.size() ? static_cast<unsigned char>(m_commands[m_at++]) : 0;
    }

    // A line: 0 (not given) for a byte of 0, else one of the lines.
    unsigned line()
    {
        const unsigned b = byte();
        return b == 0 ? 0 : 1 + (b - 1) % m_model.doGetLinesCount();
    }
    // A column of the line: 0 (not given) for a byte of 0, else up to four
    // characters past its end.
    unsigned column(unsigned line)
    {
        const unsigned b = byte();
        if (b == 0)
            return 0;
        const unsigned length =
            line == 0 ? 0 : static_cast<unsigned>(m_model.doGetLine(line).size());
        return 1 + (b - 1) % (length + 5);
    }
    // Both given or both not.
    void place(unsigned& l, unsigned& c)
    {
        l = line();
        c = column(l);
        if (l == 0 || c == 0)
            l = c = 0;
    }
    std::wstring text()
    {
        const unsigned b = byte();
        if (b < 200)
            return ce::string2wstring(pieces[b % (sizeof pieces / sizeof pieces[0])]);
        // Up to 15 bytes of the input itself.
        const std::size_t n = std::min<std::size_t>(b - 199, m_commands.size() - m_at);
        const std::wstring own = fuzz::decodeText(m_commands.data() + m_at, n);
        m_at += n;
        return own;
    }
    bool roomFor(const std::wstring& more) const
    {
        return m_model.doGetAllText().size() + more.size() * 64 < maxText;
    }

    // Runs commands that may fail (an expression that does not compile, or
    // one too complex for a long line): a failure may come after a command
    // changed text, but it must leave the text as it was.
    template <class Commands> void mayFail(Commands&& commands)
    {
        const std::wstring before = m_model.doGetAllText();
        try {
            commands();
        } catch (const std::runtime_error& e) {
            FUZZ_CHECK_MSG(m_model.doGetAllText() == before,
                           std::string("failed with \"") + e.what() + "\" leaving " +
                               fuzz::printable(m_model.doGetAllText()) + "\n  instead of " +
                               fuzz::printable(before));
        }
    }

    void step()
    {
        unsigned l1, c1, l2, c2;
        switch (byte() % 24) {
        case 0: { // insert, stream or block
            place(l1, c1);
            const int mode = byte() % 2;
            const std::wstring t = text();
            if (!roomFor(t))
                break;
            trace("insert", t, l1, c1, mode);
            m_controler.onInsertText(ce::wstring2QString(t), l1, c1, mode);
            break;
        }
        case 1: { // typed at the cursor
            const std::wstring t = text();
            if (!roomFor(t))
                break;
            trace("type", t);
            m_controler.onInsertText(ce::wstring2QString(t));
            break;
        }
        case 2: // delete a stream or a block
        case 3: {
            place(l1, c1);
            place(l2, c2);
            const int mode = byte() % 2;
            trace("delete", l1, c1, l2, c2, mode);
            m_controler.onDeleteText(l1, c1, l2, c2, mode, 0);
            break;
        }
        case 4: { // delete, backspace, delete line
            const int code = 1 << (byte() % 3);
            trace("deleteCode", code);
            m_controler.onDeleteText(code);
            break;
        }
        case 5:
            trace("backspace");
            m_controler.onBackspace();
            break;
        case 6: { // select a stream or a block
            place(l1, c1);
            place(l2, c2);
            const int mode = byte() % 2;
            trace("select", l1, c1, l2, c2, mode);
            m_controler.onSelectText(l1, c1, l2, c2, mode, 0);
            break;
        }
        case 7:
            place(l1, c1);
            trace("moveTo", l1, c1);
            m_controler.onMoveTextCursor(l1, c1, false, false);
            break;
        case 8: {
            const int movement = static_cast<int>(byte() % 14);
            trace("move", movement);
            m_controler.onMoveTextCursor(movement, false, false);
            break;
        }
        case 9: {
            const int on = byte() % 2;
            trace("virtualSpace", on);
            m_controler.onSetVirtualSpaces(on);
            break;
        }
        case 10: {
            const unsigned size = 1 + byte() % 9;
            trace("tabSize", size);
            m_controler.onSetTabsSize(size);
            break;
        }
        case 11: {
            const unsigned size = 1 + byte() % 9;
            trace("indentSize", size);
            m_controler.onSetIndentSize(size);
            break;
        }
        case 12: {
            const int on = byte() % 2;
            trace("expandTabs", on);
            m_controler.onSetExpandTabs(on);
            break;
        }
        case 13:
            if (byte() % 2) {
                trace("indent");
                m_controler.onIndent();
            } else {
                trace("unindent");
                m_controler.onUnindent();
            }
            break;
        case 14: // comment or uncomment lines
            place(l1, c1);
            place(l2, c2);
            if (byte() % 2) {
                trace("comment", l1, c1, l2, c2);
                m_controler.onComment(l1, c1, l2, c2);
            } else {
                trace("uncomment", l1, c1, l2, c2);
                m_controler.onUncomment(l1, c1, l2, c2);
            }
            break;
        case 15: { // case of a range (stream or block), or of the selection
            place(l1, c1);
            place(l2, c2);
            const int mode = byte() % 2;
            const int kind = byte() % 3;
            trace("case", l1, c1, l2, c2, mode, kind);
            if (kind == 0)
                m_controler.onMakeUppercaseText(l1, c1, l2, c2, mode);
            else if (kind == 1)
                m_controler.onMakeLowercaseText(l1, c1, l2, c2, mode);
            else
                m_controler.onMakeOpositeCaseText(l1, c1, l2, c2, mode);
            break;
        }
        case 16: { // replace all, plain or regular expression, any case
            const std::wstring what = text();
            const std::wstring with = text();
            const int flags = static_cast<int>(byte() % 8) & ~2;
            if (!roomFor(with))
                break;
            trace("replaceAll", what, with, flags);
            mayFail([&] { m_controler.onReplaceText(what, with, flags, true); });
            break;
        }
        case 17: { // find, then replace what was found
            const std::wstring what = text();
            const std::wstring with = text();
            const int flags = static_cast<int>(byte() % 8);
            if (!roomFor(with))
                break;
            trace("findReplace", what, with, flags);
            mayFail([&] {
                m_controler.onFindText(what, flags);
                m_controler.onReplaceLastSearched(what, with);
            });
            break;
        }
        case 18: { // move a stream or a block
            place(l1, c1);
            place(l2, c2);
            const int mode = byte() % 2;
            unsigned l, c;
            place(l, c);
            trace("moveText", l1, c1, l2, c2, mode, l, c);
            m_controler.onMoveText(l1, c1, l2, c2, mode, l, c);
            break;
        }
        case 19:
        case 20:
            if (byte() % 2) {
                trace("undo");
                m_controler.onUndo();
            } else {
                trace("redo");
                m_controler.onRedo();
            }
            break;
        case 21: { // the clipboard: cut, copy, paste
            place(l1, c1);
            place(l2, c2);
            const int kind = byte() % 3;
            trace("clipboard", l1, c1, l2, c2, kind);
            if (kind == 0)
                m_controler.onCutText(l1, c1, l2, c2);
            else if (kind == 1)
                m_controler.onCopyText(l1, c1, l2, c2);
            else if (roomFor(ce::QString2wstring(QGuiApplication::clipboard()->text())))
                m_controler.onPasteText(l1, c1);
            break;
        }
        case 22: { // overwrite mode, auto-indent, encrypted document
            const int kind = byte() % 3;
            const int on = byte() % 2;
            trace("mode", kind, on);
            if (kind == 0)
                m_controler.onSetMode(on ? ce::CTextCursor::Overwrite : ce::CTextCursor::Insert);
            else if (kind == 1)
                m_controler.onSetAutoIndentMode(on ? ce::AutoIndentKeep : ce::AutoIndentNone);
            else
                m_model.setTextEncryption(on);
            break;
        }
        case 23: { // replace a range
            place(l1, c1);
            place(l2, c2);
            const std::wstring with = text();
            if (l1 == 0 || l2 == 0 || !roomFor(with))
                break;
            trace("replaceRange", l1, c1, l2, c2, with);
            m_controler.onReplaceText(ce::CTextRange(l1, c1, l2, c2), with);
            break;
        }
        }
    }

    const std::string m_commands;
    std::size_t m_at = 0;
    ce::CCodeEdit m_edit{nullptr};
    ce::CCodeEditDefaultControler m_controler;
    ce::CCodeEditModel& m_model;
    std::wstring m_original;
    const bool m_trace = std::getenv("FUZZ_TRACE") != nullptr;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts =
        fuzz::splitParts(std::string(reinterpret_cast<const char*>(data), size));
    if (parts.size() != 2)
        return 0;
    // Each input starts from an empty clipboard, whatever the one before
    // copied.
    QGuiApplication::clipboard()->clear();
    Sequence sequence(parts[0], parts[1]);
    sequence.run();
    return 0;
}
