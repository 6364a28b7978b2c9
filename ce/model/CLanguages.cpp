#include "ce/model/CLanguages.h"

#include "ce/text/TextConversions.h"
#include "ce/text/TextFiles.h"

#include <cerrno>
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
    const std::string file = m_languagesDir + "/" + name + ".xml";
    if (!m_languageFile.load(file, dropPrevious)) {
        // A file that is there but broken leaves the previous highlighting;
        // one that cannot be read is an error the host must hear of (a
        // wrong or missing resource folder).
        std::string bytes;
        if (!readFileBytes(file, bytes))
            throw fileFailure("open error", file, errno);
    }
    const std::string folder = m_templatesDir + "/" + name;
    m_templates.load(folder);
    m_keywords.load(folder + "/" + name + ".cpl");
}

} // namespace ce
