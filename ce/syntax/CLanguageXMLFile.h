// Reads a language-definition file (XML) and reports its styles, highlighting
// rules, line-comment prefix and editing settings to the model through
// ILanguageSettings. Also knows which file extensions name which language.
#pragma once

#include "ce/CodeEditExport.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QDomElement;

namespace ce {

class ILanguageSettings;

class CODEEDIT_EXPORT CLanguageXMLFile
{
public:
    // settings: not owned.
    explicit CLanguageXMLFile(ILanguageSettings* settings);
    virtual ~CLanguageXMLFile();
    CLanguageXMLFile(const CLanguageXMLFile&) = delete;
    CLanguageXMLFile& operator=(const CLanguageXMLFile&) = delete;

    // Reads the whole file before it reports anything, so a language is
    // either reported whole or not at all. Returns false, reporting nothing,
    // when the file cannot be opened, is not well-formed XML or its root is
    // not "language". A pattern that does not compile throws
    // boost::regex_error, again before anything is reported, with Boost's
    // code and a text that names the file, the rule, the element and the
    // pattern as the file has it: <file>: rule "<name>", <regexp> "<pattern>":
    // <Boost's reason> (<keywords>, <start>, <end> likewise). beforeReport,
    // when given, runs once the file has been read in full, just before the
    // first report: the place to drop the previous language's styles and
    // rules.
    bool load(const std::string& path, const std::function<void()>& beforeReport = {});

    // Adds the built-in extension -> language pairs; the directory is not used.
    static void loadExt2Lng(const std::string& directory,
                            std::map<std::string, std::string>& ext2lng);

    // A name that may be put into a file path: letters, digits and '_' only,
    // not empty.
    static bool isLanguageName(const std::string& name);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The element's tag name equals name, ignoring case.
CODEEDIT_EXPORT bool isTag(const QDomElement& element, const char* name);
// The attribute's value; def when the element is null or has no such
// attribute (attribute names are case-sensitive).
CODEEDIT_EXPORT std::string getAttribute(const QDomElement& element, const std::string& name,
                                         const std::string& def);

} // namespace ce
