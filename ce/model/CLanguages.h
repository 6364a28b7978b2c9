// The editor's languages: the folders of the language files and of the
// templates and keyword lists, the file extensions that name a language, and
// the current language with its templates and keywords.
#pragma once

#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CLanguageXMLFile.h"
#include "ce/syntax/CTemplates.h"

#include <functional>
#include <map>
#include <string>

namespace ce {

class ILanguageSettings;

class CLanguages
{
public:
    // A language file reports its styles and rules to the settings.
    explicit CLanguages(ILanguageSettings* settings);
    CLanguages(const CLanguages&) = delete;
    CLanguages& operator=(const CLanguages&) = delete;

    void setLanguagesDir(const std::string& folder) { m_languagesDir = folder; }
    const std::string& getLanguagesDir() const { return m_languagesDir; }
    void setTemplatesDir(const std::string& folder) { m_templatesDir = folder; }
    const std::string& getTemplatesDir() const { return m_templatesDir; }

    // Fills the extension -> language table afresh.
    void loadExt2Lng();
    // The language the file's extension names; empty when none does.
    std::string languageForFile(const std::string& path) const;

    const std::string& getLanguage() const { return m_language; }
    // Makes the name the current language, then reads its language file and
    // its templates and keyword list. A language file or keyword list that
    // cannot be read throws std::ios_base::failure "open error: <file>:
    // <reason>", the steps before it done. dropPrevious runs once the language
    // file has been read in full, before its styles and rules are reported,
    // so a missing or broken file keeps the previous ones.
    void select(const std::string& name, const std::function<void()>& dropPrevious);

    CTemplates& templates() { return m_templates; }
    CKeywords& keywords() { return m_keywords; }

private:
    std::string m_languagesDir;
    std::string m_templatesDir;
    std::map<std::string, std::string> m_ext2lng;
    std::string m_language;
    CTemplates m_templates;
    CKeywords m_keywords;
    CLanguageXMLFile m_languageFile;
};

} // namespace ce
