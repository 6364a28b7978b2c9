// Peer (b): QScintilla's editor with its lexer for the language
// (QsciLexerVHDL, QsciLexerTCL or QsciLexerXML), and auto-completion from an
// API list of the VHDL keywords (as our code assist offers them). Its lexers
// fold by default (the lexer's "fold" property is on, and folding is part
// of every restyle); our editor has no folding, so the highlighting rows
// show QScintilla with folding off too. Built only when the benchmark finds
// QScintilla.
#ifdef CODEEDIT_BENCH_QSCINTILLA

#include "bench/BenchEditor.h"

#include "bench/VhdlCorpus.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexertcl.h>
#include <Qsci/qscilexervhdl.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QFont>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

class ScintillaEditor : public BenchEditor
{
public:
    ScintillaEditor(const std::string& language, bool folding)
        : m_lexer(makeLexer(language)), m_folding(folding)
    {
        m_lexer->setDefaultFont(benchFont());
        m_lexer->setFont(benchFont());
        // Completion from the keywords, offered after one typed character.
        QsciAPIs* apis = new QsciAPIs(m_lexer.get()); // owned by the lexer
        for (const std::string& word : vhdlKeywords())
            apis->add(QString::fromLatin1(word.c_str()));
        bool prepared = false;
        QObject::connect(apis, &QsciAPIs::apiPreparationFinished, [&prepared] { prepared = true; });
        apis->prepare();
        for (int turn = 0; !prepared && turn < 100000; ++turn)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (!prepared)
            throw std::runtime_error("QScintilla did not prepare its completion list");
        m_edit.setLexer(m_lexer.get());
        if (!folding)
            m_edit.SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, "fold", "0");
        if (folds() != folding)
            throw std::runtime_error(std::string("QScintilla's lexer does not fold as asked: ") +
                                     (folding ? "off" : "on"));
        m_edit.setUtf8(false);
        m_edit.setAutoCompletionSource(QsciScintilla::AcsAPIs);
        m_edit.setAutoCompletionThreshold(1);
        showFixed(&m_edit);
    }

    std::string name() const override
    {
        return m_folding ? "QScintilla" : "QScintilla, folding off";
    }

    void openFull(const std::string& path) override
    {
        load(path);
        highlightAll();
    }
    void loadOnly(const std::string& path) override { load(path); }
    // The lexer (and its folder, when on) over the whole text, from its
    // start: SCI_COLOURISE styles the range it is given whatever was styled.
    void highlightAll() override
    {
        m_edit.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        const long length = m_edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        if (m_edit.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) < length)
            throw std::runtime_error("QScintilla left text unstyled");
        if (folds() != m_folding)
            throw std::runtime_error("QScintilla's lexer changed its folding");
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
    void setCarefulLoad(bool careful) override { m_careful = careful; }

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

    void replaceAll(const std::string& what, const std::string& with) override
    {
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS,
                             static_cast<unsigned long>(QsciScintillaBase::SCFIND_MATCHCASE));
        m_edit.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
        long from = 0;
        for (;;) {
            const long length = m_edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
            m_edit.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, from);
            m_edit.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, length);
            const long at = m_edit.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET,
                                                 static_cast<uintptr_t>(what.size()), what.c_str());
            if (at < 0)
                break;
            m_edit.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                                 static_cast<uintptr_t>(with.size()), with.c_str());
            from = m_edit.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
        }
        m_edit.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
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
    bool folds()
    {
        // The key goes in wParam, the default in lParam.
        static const char key[] = "fold";
        return m_edit.SendScintilla(QsciScintillaBase::SCI_GETPROPERTYINT,
                                    reinterpret_cast<unsigned long>(key), 0L) != 0;
    }

    static QsciLexer* makeLexer(const std::string& language)
    {
        if (language == "vhdl")
            return new QsciLexerVHDL;
        if (language == "tcl")
            return new QsciLexerTCL;
        if (language == "xml")
            return new QsciLexerXML;
        throw std::invalid_argument("QScintilla has no lexer for " + language);
    }

    // As a host loads a file when it wants speed: the whole text in one
    // SCI_SETTEXT; no undo is recorded.
    void load(const std::string& path)
    {
        if (m_careful) {
            loadCarefully(path);
            return;
        }
        const std::string bytes = readFile(path);
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, bytes.c_str());
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
        m_edit.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        m_edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    }

    // As a careful host loads a large file: the buffer allocated at the
    // file's size, then filled in pieces of 1 MiB, so that the whole file is
    // never held beside the editor's copy; no undo is recorded.
    void loadCarefully(const std::string& path)
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
        if (!file)
            throw std::runtime_error("cannot open " + path);
        std::fseek(file.get(), 0, SEEK_END);
        const long size = std::ftell(file.get());
        std::fseek(file.get(), 0, SEEK_SET);
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
        m_edit.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
        m_edit.SendScintilla(QsciScintillaBase::SCI_ALLOCATE, static_cast<unsigned long>(size));
        std::vector<char> piece(1 << 20);
        for (;;) {
            const std::size_t got = std::fread(piece.data(), 1, piece.size(), file.get());
            if (got == 0)
                break;
            m_edit.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(got),
                                 piece.data());
        }
        m_edit.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
        m_edit.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        m_edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    }

    std::unique_ptr<QsciLexer> m_lexer; // outlives the editor that uses it
    QsciScintilla m_edit;
    bool m_folding;
    bool m_careful = false;
};

} // namespace

std::unique_ptr<BenchEditor> makeScintillaEditor(const std::string& language, bool folding)
{
    return std::unique_ptr<BenchEditor>(new ScintillaEditor(language, folding));
}

} // namespace bench

#endif
