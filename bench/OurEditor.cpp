// Our editor: the real widget (ce::CCodeEdit with its view), the VHDL
// language file from the resources, typing and scrolling through Qt events.
#include "bench/BenchEditor.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/syntax/CLanguageXMLFile.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CTextViewer.h"

#include <QScrollBar>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bench {

namespace {

class OurEditor : public BenchEditor
{
public:
    OurEditor() : m_edit(nullptr), m_model(m_edit.getModel())
    {
        m_view = m_edit.findChild<ce::CCodeEditView*>();
        if (!m_view)
            throw std::runtime_error("the editor widget has no view");
        showFixed(&m_edit);
    }

    std::string name() const override { return "ours"; }

    void openFull(const std::string& path) override
    {
        load(path);
        ce::CTextDocument& document = m_model->getDocument();
        for (unsigned n = 1, count = document.getLinesCount(); n <= count; ++n)
            document.highlightLine(n);
    }
    void openShown(const std::string& path) override
    {
        load(path);
        paintNow(&m_edit);
    }
    std::string forced() const override
    {
        std::string how = "highlightLine on every line after the load";
        if (!m_realLoad)
            how += " (the model cannot load files yet: the bench reads the language file "
                   "into the model and fills the document and rows as the model's load will)";
        return how;
    }

    unsigned countMatches(const std::string& pattern) override
    {
        const std::wstring text = ce::string2wstring(pattern);
        const ce::CPositionInText end = m_model->getDocument().getTextEndPosition();
        ce::CPositionInText from(1, 1);
        unsigned count = 0;
        for (;;) {
            const ce::CTextRange found = m_edit.find(
                text, ce::CTextRange(from.line, from.column, end.line, end.column), 1 | 4);
            if (found.start.line == 0)
                break;
            ++count;
            from = found.end;
        }
        return count;
    }

    QWidget* widget() override { return &m_edit; }
    QWidget* keyTarget() override { return m_view->getTextViewer(); }
    QWidget* paintTarget() override { return m_view->getTextViewer(); }
    void moveCursor(unsigned line, unsigned column) override
    {
        m_edit.moveTextCursor(line, column);
    }
    unsigned cursorLine() const override { return m_edit.getCurrentLine(); }
    unsigned linesCount() const override { return m_model->getDocument().getLinesCount(); }
    std::string lineText(unsigned line) const override
    {
        return ce::wstring2string(m_model->getDocument().getLine(line).getText());
    }

private:
    void load(const std::string& path)
    {
        if (m_realLoad) {
            m_edit.load(path);
            return;
        }
        try {
            m_edit.load(path);
            m_realLoad = true;
            return;
        } catch (const std::logic_error&) {
            // Not built yet: the stand-in below.
        }
        if (!m_languageRead) {
            ce::CLanguageXMLFile reader(m_model);
            if (!reader.load(m_model->getLanguagesDir() + "/vhdl.xml"))
                throw std::runtime_error("cannot read " + m_model->getLanguagesDir() + "/vhdl.xml");
            m_languageRead = true;
        }
        // As the model reads a plain file, line by line: one rich string of
        // the main style and one row a line, then its observers are told.
        // The line vector is reserved exactly: an estimate that falls short
        // doubles it, and the peak holds both copies.
        const std::string bytes = readFile(path);
        ce::CTextDocument& document = m_model->getDocument();
        ce::CTextRows& rows = m_model->getRows();
        document.clear();
        rows.clear();
        document.getLines().reserve(
            static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
        ce::CTextStyle* main = &m_model->getMainStyle();
        widenLines(bytes, [&](std::wstring&& line) {
            document.apptoLine(ce::CRichString(std::move(line), main));
            rows.addRow(document.getLinesCount(), 1);
        });
        if (document.getLinesCount() == 0) {
            document.apptoLine(ce::CRichString(std::wstring(), main));
            rows.addRow(1, 1);
        }
        m_edit.moveTextCursor(1, 1);
        m_model->doUpdate();
    }

    ce::CCodeEdit m_edit;
    ce::CCodeEditModel* m_model;
    ce::CCodeEditView* m_view = nullptr;
    bool m_realLoad = false;
    bool m_languageRead = false;
};

} // namespace

std::unique_ptr<BenchEditor> makeOurEditor()
{
    return std::unique_ptr<BenchEditor>(new OurEditor);
}

} // namespace bench
