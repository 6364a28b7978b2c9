// Our editor: the real widget (ce::CCodeEdit with its view), the VHDL
// language file from the resources, loading, typing and scrolling through
// the widget as a host and a user drive it.
#include "bench/BenchEditor.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CTextViewer.h"

#include <stdexcept>

namespace bench {

namespace {

class OurEditor : public BenchEditor
{
public:
    // m_model is taken from m_edit in the initializer list, which works only because m_edit is
    // declared before m_model and so is built first. A widget without a CCodeEditView child fails
    // here with runtime_error rather than later in keyTarget or paintTarget.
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
        highlightAll();
    }
    void loadOnly(const std::string& path) override { load(path); }
    void highlightAll() override
    {
        ce::CTextDocument& document = m_model->getDocument();
        // Lines are numbered from 1, so the loop runs up to and including the count taken once
        // before it starts.
        for (unsigned n = 1, count = document.getLinesCount(); n <= count; ++n)
            document.highlightLine(n);
    }
    void openShown(const std::string& path) override
    {
        load(path);
        paintNow(&m_edit);
    }
    std::string forced() const override { return "highlightLine on every line after the load"; }

    unsigned countMatches(const std::string& pattern) override
    {
        const std::wstring text = ce::string2wstring(pattern);
        const ce::CPositionInText end = m_model->getDocument().getTextEndPosition();
        ce::CPositionInText from(1, 1);
        unsigned count = 0;
        // Each search runs from the end of the previous match to the text's end, so matches are
        // counted without overlap. A found range whose start line is 0 ends the loop.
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

    // Only a std::runtime_error thrown by find counts as giving up; a search that ends normally
    // returns false, whether or not it matched.
    bool givesUpSearching(const std::string& pattern, unsigned line) override
    {
        const ce::CPositionInText end = m_model->getDocument().getTextEndPosition();
        try {
            m_edit.find(ce::string2wstring(pattern), ce::CTextRange(line, 1, end.line, end.column),
                        4);
        } catch (const std::runtime_error&) {
            return true;
        }
        return false;
    }

    void replaceAll(const std::string& what, const std::string& with) override
    {
        moveCursor(1, 1);
        m_edit.replace(ce::string2wstring(what), ce::string2wstring(with), 8);
    }

    QWidget* widget() override { return &m_edit; }
    // Keys and paint events go to the text viewer inside the view, not to the outer widget.
    QWidget* keyTarget() override { return m_view->getTextViewer(); }
    QWidget* paintTarget() override { return m_view->getTextViewer(); }
    // As a click there: the selection goes, as in the peers.
    void moveCursor(unsigned line, unsigned column) override
    {
        m_model->doDeactivateSelection();
        m_edit.moveTextCursor(line, column);
    }
    unsigned cursorLine() const override { return m_edit.getCurrentLine(); }
    unsigned linesCount() const override { return m_model->getDocument().getLinesCount(); }
    std::string lineText(unsigned line) const override
    {
        return ce::wstring2string(m_model->getDocument().getLine(line).getText());
    }

private:
    void load(const std::string& path) { m_edit.load(path); }

    // Declared before m_model, which the constructor fills from it; reordering these fields would
    // read an unbuilt widget.
    ce::CCodeEdit m_edit;
    ce::CCodeEditModel* m_model;
    ce::CCodeEditView* m_view = nullptr;
};

} // namespace

std::unique_ptr<BenchEditor> makeOurEditor()
{
    return std::unique_ptr<BenchEditor>(new OurEditor);
}

} // namespace bench
