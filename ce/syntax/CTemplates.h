// The code templates of a language: every file with the extension "tpl" in
// the language's template folder and its subfolders. A template file holds
// the keyword, the description and the text on its first three lines.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>
#include <string>
#include <vector>

namespace ce {

class CTemplate;

class CODEEDIT_EXPORT CTemplates
{
public:
    CTemplates();
    virtual ~CTemplates();
    CTemplates(const CTemplates&) = delete;
    CTemplates& operator=(const CTemplates&) = delete;

    // A folder that does not exist loads nothing and keeps the templates
    // held. Otherwise they are replaced by the folder's, each folder's
    // entries taken in the order of their names and a subfolder's templates
    // taken where it stands. A template file that cannot be read throws
    // std::ios_base::failure "template file open error: <file>: <reason>";
    // the templates read before it stay. File-system errors pass unchanged.
    void load(const std::string& directory);

    // Appends every template whose keyword begins with prefix, in load order.
    void getTemplates(const std::wstring& prefix, std::vector<CTemplate*>& result) const;
    // The first template of that name (file name with extension), or null.
    CTemplate* findTemplate(const std::wstring& name) const;
    void clear();
    std::size_t size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
