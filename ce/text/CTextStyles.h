// The styles of the current language by name. "main" is the default style;
// its owner is the model, every other style belongs to the table.
#pragma once

#include "ce/CodeEditExport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ce {

class CTextStyle;

class CODEEDIT_EXPORT CTextStyles
{
public:
    explicit CTextStyles(CTextStyle* mainStyle);
    virtual ~CTextStyles();
    CTextStyles(const CTextStyles&) = delete;
    CTextStyles& operator=(const CTextStyles&) = delete;

    // Takes ownership of style. A style already stored under the name is kept
    // alive until the next clear (line runs may still point at it). The name
    // "main" never replaces the main style: such a style is deleted at once.
    void addStyle(const std::wstring& name, CTextStyle* style);

    // The style under name; an unknown name is entered with a null style.
    CTextStyle* getStyle(const std::wstring& name);

    // Deletes every style but "main"; the table then holds only "main".
    void clear();

    std::size_t size() const { return m_styles.size(); }

    // Changes with every addStyle and clear: a caller that keeps what
    // getStyle gave looks it up again when this differs.
    unsigned long getChanges() const { return m_changes; }

private:
    std::map<std::wstring, CTextStyle*> m_styles;
    CTextStyle* m_main;
    std::vector<std::unique_ptr<CTextStyle>> m_replaced;
    unsigned long m_changes = 0;
};

} // namespace ce
