// Loading and saving as commands. The controler builds one, runs it once and
// drops it: they are never recorded, refused in read-only mode or announced.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

#include <string>

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdLoad : public bsc::CCommand
{
public:
    CCmdLoad(CCodeEdit* edit, const std::string& fileName);
    void Do() override;
    void Undo() override {}
    std::string Description() const override;

private:
    CCodeEdit* m_edit;
    std::string m_fileName;
};

class CODEEDIT_EXPORT CCmdSave : public bsc::CCommand
{
public:
    // format 2 writes HTML, any other value the document in its own form.
    CCmdSave(CCodeEdit* edit, const std::string& fileName, int format);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    std::string m_fileName;
    int m_format;
};

} // namespace ce
