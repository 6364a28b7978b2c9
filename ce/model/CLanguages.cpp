#include "ce/model/CLanguages.h"

#include "ce/text/TextConversions.h"

#include <stdexcept>

namespace ce {

CLanguages::CLanguages(ILanguageSettings* settings) : m_languageFile(settings) {}

void CLanguages::loadExt2Lng()
{
    m_ext2lng.clear();
    CLanguageXMLFile::loadExt2Lng(m_languagesDir, m_ext2lng);
}

std::string CLanguages::languageForFile(const std::string& path) const
{
    const auto known = m_ext2lng.find(toLower(getExtension(path)));
    return known != m_ext2lng.end() ? known->second : std::string();
}

void CLanguages::select(const std::string& name, const std::function<void()>& dropPrevious)
{
    // The name becomes part of file paths.
    if (!CLanguageXMLFile::isLanguageName(name))
        throw std::invalid_argument("Bad language name");
    m_language = name;
    m_languageFile.load(m_languagesDir + "/" + name + ".xml", dropPrevious);
    const std::string folder = m_templatesDir + "/" + name;
    m_templates.load(folder);
    m_keywords.load(folder + "/" + name + ".cpl");
}

} // namespace ce
