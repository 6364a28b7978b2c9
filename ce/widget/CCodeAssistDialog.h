// The code-assist pop-up: a one-column list of the templates and keywords
// that begin with the word before the cursor. Choosing one replaces the word
// through the controler; the pop-up itself changes no text. Escape closes
// it; any other key except Up and Down closes it and goes on to the view.
#pragma once

#include "ce/text/CTextRange.h"

#include <QTreeWidget>

#include <memory>
#include <string>

namespace ce {

class CTemplate;
class ICodeEditControler;

class CCodeAssistDialog : public QTreeWidget
{
    Q_OBJECT
public:
    // The controler receives every choice; it stays the caller's.
    CCodeAssistDialog(ICodeEditControler* controler, QWidget* parent);
    ~CCodeAssistDialog() override;
    void setControler(ICodeEditControler* controler);

    // The template stays the templates store's and must outlive the list.
    void addTemplate(CTemplate* templ);
    void addKeyword(const std::wstring& keyword);

    // The text that a choice replaces: from the first character of the word
    // to the cursor, on one line.
    void setRange(const CTextRange& range);
    CTextRange getRange() const;

    // Shows the list; returns true.
    bool popup();

    // Chooses the current row: hides the list and hands the choice to the
    // controler. Without a current row it only hides the list.
    void chooseCurrent();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
