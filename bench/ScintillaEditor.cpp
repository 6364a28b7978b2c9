// Peer (b): QScintilla's editor with its VHDL lexer. Built only when the
// benchmark finds QScintilla.
#ifdef CODEEDIT_BENCH_QSCINTILLA

#include "bench/BenchEditor.h"

#include <Qsci/qscilexervhdl.h>
#include <Qsci/qsciscintilla.h>

#include <QFont>

#include <stdexcept>

namespace bench {

namespace {

class ScintillaEditor : public BenchEditor
{
public:
    ScintillaEditor()
    {
        m_lexer.setDefaultFont(benchFont());
        m_lexer.setFont(benchFont());
        m_edit.setLexer(&m_lexer);
        m_edit.setUtf8(false);
        showFixed(&m_edit);
    }

    std::string name() const override { return "QScintilla"; }

    void openFull(const std::string& path) override
    {
        load(path);
        m_edit.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        const long length = m_edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        if (m_edit.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) < length)
            throw std::runtime_error("QScintilla left text unstyled");
    }
    void openShown(const std::string& path) override
    {
        load(path);
        paintNow(&m_edit);
    }
    std::string forced() const override
    {
        return "SCI_COLOURISE(0, -1) after SCI_SETTEXT (checked: SCI_GETENDSTYLED is the length)";
    }

    unsigned countMatches(const std::string& pattern) override
    {
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS,
                             static_cast<unsigned long>(QsciScintillaBase::SCFIND_REGEXP |
                                                        QsciScintillaBase::SCFIND_CXX11REGEX));
        const long length = m_edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        long from = 0;
        unsigned count = 0;
        while (from < length) {
            m_edit.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, from);
            m_edit.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, length);
            const long at =
                m_edit.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET,
                                     static_cast<uintptr_t>(pattern.size()), pattern.c_str());
            if (at == -2)
                throw std::runtime_error("QScintilla rejects the expression " + pattern);
            if (at < 0)
                break;
            ++count;
            const long end = m_edit.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
            from = end > at ? end : at + 1;
        }
        return count;
    }

    QWidget* widget() override { return &m_edit; }
    QWidget* paintTarget() override { return m_edit.viewport(); }
    void moveCursor(unsigned line, unsigned column) override
    {
        m_edit.setCursorPosition(static_cast<int>(line) - 1, static_cast<int>(column) - 1);
    }
    unsigned cursorLine() const override
    {
        int line = 0, index = 0;
        m_edit.getCursorPosition(&line, &index);
        return static_cast<unsigned>(line) + 1;
    }
    unsigned linesCount() const override { return static_cast<unsigned>(m_edit.lines()); }
    std::string lineText(unsigned line) const override
    {
        std::string text = m_edit.text(static_cast<int>(line) - 1).toLatin1().toStdString();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

private:
    // As QsciScintilla::setText does it, without the trip through QString.
    void load(const std::string& path)
    {
        const std::string bytes = readFile(path);
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.c_str());
        m_edit.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }

    QsciLexerVHDL m_lexer; // outlives the editor that uses it
    QsciScintilla m_edit;
};

} // namespace

std::unique_ptr<BenchEditor> makeScintillaEditor()
{
    return std::unique_ptr<BenchEditor>(new ScintillaEditor);
}

} // namespace bench

#endif
