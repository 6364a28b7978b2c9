#include "ce/model/CCodeEditModelImpl.h"

namespace ce {

// ---- languages and files --------------------------------------------------

void CCodeEditModel::setLanguagesDir(const std::string& folder)
{
    d->languages->setLanguagesDir(folder);
    loadExt2Lng();
}

void CCodeEditModel::setTemplatesDir(const std::string& folder)
{
    d->languages->setTemplatesDir(folder);
}

const std::string& CCodeEditModel::getLanguagesDir() const
{
    return d->languages->getLanguagesDir();
}

const std::string& CCodeEditModel::getTemplatesDir() const
{
    return d->languages->getTemplatesDir();
}

void CCodeEditModel::loadExt2Lng()
{
    d->languages->loadExt2Lng();
}

const std::string& CCodeEditModel::getLanguage() const
{
    return d->languages->getLanguage();
}

void CCodeEditModel::setLanguage(const std::string& name)
{
    if (name == d->languages->getLanguage())
        return;
    // The previous language's styles and rules go only once the new file
    // has been read in full, so a missing or broken file keeps them. Its
    // settings then reach the observers while the new rules come in: the
    // runs go first, and lines highlighted meanwhile are forgotten again.
    bool cleared = false;
    try {
        d->languages->select(name, [this, &cleared] {
            d->forgetHighlighting();
            d->styles->clear();
            d->highlighter->clear();
            cleared = true;
        });
    } catch (...) {
        if (cleared)
            d->forgetHighlighting();
        throw;
    }
    if (cleared)
        d->forgetHighlighting();
}

void CCodeEditModel::setLanguageForFile(const std::string& path)
{
    const std::string language = d->languages->languageForFile(path);
    if (!language.empty())
        setLanguage(language);
    d->file->setEncrypted(CDocumentFile::isEncryptedName(path));
}

void CCodeEditModel::loadFromFile(const std::string& path)
{
    const bool encrypted = CDocumentFile::isEncryptedName(path);
    CDocumentFile::Contents contents = d->file->read(path, encrypted);
    d->file->setEncrypted(encrypted);
    CFirstError failed;
    d->showLoaded(path, contents, failed);
    failed.rethrow();
}

void CCodeEditModel::saveToFile(const std::string& path)
{
    d->file->save(path);
}

void CCodeEditModel::saveAsHTML(const std::string& path)
{
    d->file->saveAsHTML(path);
}

void CCodeEditModel::doLoadFromFile(const std::string& path)
{
    // The whole file is read before anything changes: a load that cannot
    // read it leaves the text, the language, the encrypted mode, the file
    // names and the history as they were.
    CDocumentFile::Contents contents = d->file->read(path, CDocumentFile::isEncryptedName(path));
    setLanguageForFile(path);
    CFirstError failed;
    d->showLoaded(path, contents, failed);
    d->document->highlightAll();
    d->fileName = path;
    // The commands recorded so far edited another text: undoing them now
    // would damage this one.
    d->history->resetToSaved();
    failed.run([&] { d->notifyDataChanged(); });
    failed.rethrow();
}

void CCodeEditModel::doSaveToFile(const std::string& path, int format)
{
    // An export writes a copy to be read elsewhere: the document keeps its
    // name, language and encrypted mode.
    if (format == SaveHtml) {
        saveAsHTML(path);
        return;
    }
    saveToFile(path);
    // The mode follows the file just written even when its language cannot
    // be loaded.
    d->file->setEncrypted(CDocumentFile::isEncryptedName(path));
    setLanguageForFile(path);
}

CKeywords& CCodeEditModel::getKeywords() const
{
    return d->languages->keywords();
}

CTemplates& CCodeEditModel::getTemplates() const
{
    return d->languages->templates();
}

const std::string& CCodeEditModel::getFileName() const
{
    return d->fileName;
}

} // namespace ce
