#include "ce/widget/CodeAssist.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/ICodeEditControler.h"
#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CTemplate.h"
#include "ce/syntax/CTemplates.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeAssistDialog.h"
#include "ce/widget/CCoordinateConverter.h"

#include <QWidget>

#include <string>
#include <vector>

namespace ce {

namespace {

// The word before the cursor; none in virtual space beyond the line's end.
std::wstring prefixAt(CCodeEditModel& model, const CPositionInText& at)
{
    if (at.column > model.doGetLine(at.line).size() + 1)
        return std::wstring();
    return model.getDocument().getPrefix(at);
}

} // namespace

void runCodeAssist(CCodeEditModel& model, ICodeEditControler& controler, CCodeAssistDialog& popup,
                   const QWidget& viewer, const CCoordinateConverter& converter)
{
    const CPositionInText at = model.doGetTextCursorPosition();
    // A completion goes in at the cursor and replaces an active selection:
    // that is right only when the selection starts at the cursor (the rest
    // of an earlier completion), never when the word itself is selected.
    if (model.doIsSelection() && model.doGetSelection().start != at)
        return;
    const std::wstring prefix = prefixAt(model, at);
    if (prefix.empty())
        return;

    std::vector<CTemplate*> templates;
    model.getTemplates().getTemplates(prefix, templates);
    std::vector<std::wstring> keywords;
    model.getKeywords().getKeywords(prefix, keywords);
    if (templates.empty() && keywords.empty())
        return;

    const unsigned typed = static_cast<unsigned>(prefix.size());
    const unsigned start = at.column - typed;
    if (templates.empty() && keywords.size() == 1) {
        const std::wstring& keyword = keywords.front();
        const std::wstring before = model.doGetLine(at.line);
        controler.onInsertText(wstring2QString(keyword.substr(typed)), at.line, at.column, 0);
        // Refused (read-only): there is no rest to select.
        if (model.doGetLine(at.line) == before)
            return;
        controler.onSelectText(at.line, at.column, at.line,
                               at.column + static_cast<unsigned>(keyword.size()) - typed, 0, 0);
        return;
    }
    if (keywords.empty() && templates.size() == 1) {
        const std::wstring name = templates.front()->getName();
        controler.onSelectText(at.line, start, at.line, at.column, 0, 0);
        controler.onDeleteText(0);
        controler.onInsertTemplate(name);
        return;
    }

    popup.clear();
    for (CTemplate* templ : templates)
        popup.addTemplate(templ);
    for (const std::wstring& keyword : keywords)
        popup.addKeyword(keyword);
    popup.setRange(CTextRange(at.line, start, at.line, at.column));
    const QPoint cell(converter.xFromPosition(at.line, at.column),
                      converter.yFromPosition(at.line, at.column) +
                          static_cast<int>(converter.getLineHeight()));
    popup.move(viewer.mapToGlobal(cell));
    popup.popup();
    popup.setFocus();
}

} // namespace ce
