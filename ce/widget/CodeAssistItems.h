// The rows of the code-assist list: one kind per candidate (a template or a
// keyword), each telling a visitor which kind it is when chosen.
#pragma once

#include <QTreeWidgetItem>

#include <string>

namespace ce {

class CKeywordItem;
class CTemplate;
class CTemplateItem;

class ICodeAssistItemVisitor
{
public:
    virtual ~ICodeAssistItemVisitor() = default;
    virtual void visit(CTemplateItem* item) = 0;
    virtual void visit(CKeywordItem* item) = 0;
};

class ICodeAssistItem
{
public:
    virtual ~ICodeAssistItem() = default;
    virtual void accept(ICodeAssistItemVisitor* visitor) = 0;
};

// A template: labelled with its keyword and, when it has one, its description.
class CTemplateItem : public ICodeAssistItem, public QTreeWidgetItem
{
public:
    // The template stays the templates store's.
    CTemplateItem(QTreeWidget* list, CTemplate* templ);
    void accept(ICodeAssistItemVisitor* visitor) override;
    // The template's name, kept from when the row was made: choosing the
    // row never reads a template that a language change may have deleted.
    const std::wstring& getName() const { return m_name; }

    // "keyword - description", or the keyword alone.
    static std::wstring labelOf(const CTemplate& templ);

private:
    std::wstring m_name;
};

// A keyword: its label is the keyword.
class CKeywordItem : public ICodeAssistItem, public QTreeWidgetItem
{
public:
    CKeywordItem(QTreeWidget* list, const std::wstring& keyword);
    void accept(ICodeAssistItemVisitor* visitor) override;
    // The keyword, read back from the label.
    std::wstring getKeyword() const;
};

} // namespace ce
