// One code template: the file it came from, the word that code assist
// matches, a description for the list, and the text it inserts.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>
#include <string>

namespace ce {

class CODEEDIT_EXPORT CTemplate
{
public:
    CTemplate(const std::wstring& name, const std::wstring& keyword,
              const std::wstring& description, const std::wstring& text);
    virtual ~CTemplate();
    CTemplate(const CTemplate&) = delete;
    CTemplate& operator=(const CTemplate&) = delete;

    std::wstring getName() const; // the file's name, extension included
    std::wstring getKeyword() const;
    std::wstring getDescription() const;
    std::wstring getText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
