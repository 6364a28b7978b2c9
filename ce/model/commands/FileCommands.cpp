#include "ce/model/commands/FileCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCommandHistory.h"
#include "ce/model/EditCodes.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdLoad::CCmdLoad(CCodeEdit* edit, const std::string& fileName)
    : CDirectCommand(true), m_edit(edit), m_fileName(fileName)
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
    : CDirectCommand(false), m_edit(edit), m_fileName(fileName), m_format(format)
{
}

void CCmdSave::Do()
{
    CCodeEditModel& model = *m_edit->getModel();
    model.doSaveToFile(m_fileName, m_format);
    // Only once the file is written: a failed save leaves the flag set. An
    // HTML export saved nothing of the document.
    if (m_format != SaveHtml)
        model.getCommandHistory().ClearModifiedFlag();
}

} // namespace ce
