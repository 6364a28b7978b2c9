#include "ce/model/commands/FileCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdLoad::CCmdLoad(CCodeEdit* edit, const std::string& fileName)
    : bsc::CCommand(true), m_edit(edit), m_fileName(fileName)
{
}

void CCmdLoad::Do()
{
    m_edit->getModel()->doLoadFromFile(m_fileName);
}

std::string CCmdLoad::Description() const
{
    return "Load";
}

CCmdSave::CCmdSave(CCodeEdit* edit, const std::string& fileName, int format)
    : bsc::CCommand(false), m_edit(edit), m_fileName(fileName), m_format(format)
{
}

void CCmdSave::Do()
{
    m_edit->getModel()->doSaveToFile(m_fileName, m_format);
}

} // namespace ce
