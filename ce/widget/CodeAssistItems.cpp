/*
 * Turns code-assist candidates into list rows: each row adds itself to the given list, shows its
 * label in column 0, and answers accept by calling the visitor overload for its own type.
 */
#include "ce/widget/CodeAssistItems.h"

#include "ce/syntax/CTemplate.h"
#include "ce/text/TextConversions.h"

namespace ce {

CTemplateItem::CTemplateItem(QTreeWidget* list, CTemplate* templ)
    : QTreeWidgetItem(list), m_name(templ->getName())
{
    setText(0, wstring2QString(labelOf(*templ)));
}

void CTemplateItem::accept(ICodeAssistItemVisitor* visitor)
{
    visitor->visit(this);
}

std::wstring CTemplateItem::labelOf(const CTemplate& templ)
{
    const std::wstring description = templ.getDescription();
    // An empty description gives the bare keyword, so no dangling separator is shown.
    return description.empty() ? templ.getKeyword() : templ.getKeyword() + L" - " + description;
}

CKeywordItem::CKeywordItem(QTreeWidget* list, const std::wstring& keyword) : QTreeWidgetItem(list)
{
    setText(0, wstring2QString(keyword));
}

void CKeywordItem::accept(ICodeAssistItemVisitor* visitor)
{
    visitor->visit(this);
}

std::wstring CKeywordItem::getKeyword() const
{
    return QString2wstring(text(0));
}

} // namespace ce
