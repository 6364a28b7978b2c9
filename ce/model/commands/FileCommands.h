// Loading and saving as commands. They run at once wherever they are handed
// (see CDirectCommand): the controler runs them itself, and Execute runs
// them the same way.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/model/commands/CDirectCommand.h"

#include <string>

namespace ce {

class CCodeEdit;

// Loads the file; the history starts afresh, the document saved.
class CODEEDIT_EXPORT CCmdLoad : public CDirectCommand
{
public:
    CCmdLoad(CCodeEdit* edit, const std::string& fileName);
    void Do() override;
    std::string Description() const override;

private:
    CCodeEdit* m_edit;
    std::string m_fileName;
};

// Saves the document, then clears the modified flag; an HTML export leaves
// the flag, like the document's name, language and encrypted mode.
class CODEEDIT_EXPORT CCmdSave : public CDirectCommand
{
public:
    // format 2 writes HTML, any other value the document in its own form.
    CCmdSave(CCodeEdit* edit, const std::string& fileName, int format);
    void Do() override;

private:
    CCodeEdit* m_edit;
    std::string m_fileName;
    int m_format;
};

} // namespace ce
