// Our editor as far as it exists: the document and the syntax highlighter
// with the VHDL rules, loaded as the model loads a file.
#include "bench/BenchEditor.h"
#include "bench/VhdlCorpus.h"

#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"
#include "ce/text/TextConversions.h"

#include <stdexcept>

namespace bench {

namespace {

// The rows of one page of the widget at the benchmark's size.
const unsigned pageRows = 40;

class OurEditor : public BenchEditor
{
public:
    OurEditor() : m_styles(&m_main), m_document(&m_main), m_highlighter(&m_document, &m_styles)
    {
        std::wstring words;
        for (const std::string& w : vhdlKeywords())
            words += L" " + ce::string2wstring(w);
        m_styles.addStyle(L"comment", new ce::CTextStyle(L"comment"));
        m_styles.addStyle(L"string", new ce::CTextStyle(L"string"));
        m_styles.addStyle(L"keyword", new ce::CTextStyle(L"keyword"));
        m_highlighter.addMatch(L"comment", L"--.*$", true);
        m_highlighter.addMatch(L"string", L"\"[^\"]*\"?", true);
        m_highlighter.addKeywords(L"keyword", words, true);
    }

    std::string name() const override { return "ours"; }

    void openFull(const std::string& path) override
    {
        load(path);
        for (unsigned n = 1, count = m_document.getLinesCount(); n <= count; ++n)
            m_document.highlightLine(n);
    }
    void openShown(const std::string& path) override
    {
        load(path);
        for (unsigned n = 1, count = m_document.getLinesCount(); n <= count && n <= pageRows; ++n)
            m_document.highlightLine(n);
    }
    std::string forced() const override { return "highlightLine on every line after the load"; }

    unsigned countMatches(const std::string& pattern) override
    {
        const std::wstring text = ce::string2wstring(pattern);
        const ce::CPositionInText end = m_document.getTextEndPosition();
        ce::CPositionInText from(1, 1);
        unsigned count = 0;
        for (;;) {
            const ce::CTextRange found = m_document.findText(from, end, text, 1 | 4);
            if (found.start.line == 0)
                break;
            ++count;
            from = found.end;
        }
        return count;
    }

    void moveCursor(unsigned line, unsigned column) override
    {
        m_line = line;
        m_column = column;
    }
    unsigned cursorLine() const override { return m_line; }
    unsigned linesCount() const override { return m_document.getLinesCount(); }
    std::string lineText(unsigned line) const override
    {
        return ce::wstring2string(m_document.getLine(line).getText());
    }
    void typeKey(int, const char* text) override
    {
        if (text[0] == '\b') {
            if (m_column > 1) {
                m_document.deleteText(m_line, m_column - 1, m_line, m_column, 0);
                --m_column;
            }
        } else if (text[0]) {
            m_document.insertText(ce::string2wstring(text), m_line, m_column, 0);
            m_column += 1;
        }
    }

private:
    // As the model reads a plain file: one rich string of the main style a line.
    void load(const std::string& path)
    {
        const std::vector<std::wstring> lines = readLines(path);
        m_document.clear();
        m_document.getLines().reserve(lines.size());
        for (const std::wstring& line : lines)
            m_document.apptoLine(ce::CRichString(line, &m_main));
        if (lines.empty())
            m_document.apptoLine(ce::CRichString(std::wstring(), &m_main));
    }

    ce::CTextStyle m_main{L"main"};
    ce::CTextStyles m_styles;
    ce::CTextDocument m_document;
    ce::CSyntaxHighlighter m_highlighter;
    unsigned m_line = 1;
    unsigned m_column = 1;
};

} // namespace

std::unique_ptr<BenchEditor> makeOurEditor()
{
    return std::unique_ptr<BenchEditor>(new OurEditor);
}

} // namespace bench
