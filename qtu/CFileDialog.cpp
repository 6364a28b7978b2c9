/*
 * Wraps the toolkit's static file dialogs in an object that keeps settings and results between
 * calls. The addFilter methods build one ";;"-joined filter string and two maps keyed by each
 * filter's full text, giving its description and its first extension. The selected filter is
 * tracked by that same text, which the dialogs read and write back. After a dialog returns, a
 * missing extension is added and the chosen file's folder becomes the start folder of the next
 * call.
 */
#include "qtu/CFileDialog.h"

#include "cpp/ModulePaths.h"
#include "cpp/StringHelpers.h"
#include "qtu/KMessageBoxEx.h"
#include "qtu/QtStrings.h"
#include "qtu/WindowHelpers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <map>

namespace qtu {

namespace {

const char allFilesText[] = "All Files";
const char allFilesFilter[] = "All Files (*)";

// The extension without its pattern part: "*.txt" and ".txt" give "txt".
QString bareExtension(const QString& extension)
{
    // Only the first point counts: "*.tar.gz" gives "tar.gz".
    const qsizetype point = extension.indexOf('.');
    return point < 0 ? extension : extension.mid(point + 1);
}

bool hasExtension(const QString& fileName)
{
    // A name such as "notes" or "notes." has an empty suffix and so counts as having no extension.
    return !QFileInfo(fileName).suffix().isEmpty();
}

QString folderOf(const QString& fileName)
{
    return QFileInfo(fileName).absolutePath();
}

} // namespace

struct CFileDialog::Impl
{
    // QPointer turns null if the parent widget is destroyed while this object lives, and the
    // dialogs are then opened without a parent.
    QPointer<QWidget> parent;
    QString caption;
    QString fileName;
    std::vector<std::string> fileNames;
    QString directory;
    QString firstFilter;
    QString defaultExtension;
    QString filters;
    QString overwriteQuestion = "The file %s already exists. Do you want to replace the "
                                "existing file?";
    bool askOverwrite = true;
    QString selectedFilter;
    // Both maps are keyed by a filter's full text, e.g. "Text (*.txt *.log)"; emplace keeps the
    // first entry when the same text is added twice.
    std::map<std::string, std::string> descriptions;
    std::map<std::string, std::string> extensions;
    bool includeAllFiles = true;

    QString offeredFilters() const
    {
        if (!includeAllFiles)
            return filters;
        // The all-files filter goes last; with no filters of its own the dialog offers only it.
        return filters.isEmpty() ? QString(allFilesFilter)
                                 : filters + ";;" + QString(allFilesFilter);
    }
    QString startPath() const
    {
        if (directory.isEmpty())
            return fileName;
        // With directory "/home/a" and file "b.txt" the dialog starts at "/home/a/b.txt"; an
        // absolute fileName is used as it is, since QDir::filePath returns it unchanged.
        return fileName.isEmpty() ? directory : QDir(directory).filePath(fileName);
    }
    QString complete(const QString& chosen) const
    {
        QString name = chosen;
        // The default extension is added only while the first filter is selected and the name has
        // no suffix: with "Text (*.txt)" first, "notes" becomes "notes.txt", but under the
        // all-files filter it stays "notes".
        if (!firstFilter.isEmpty() && selectedFilter == firstFilter && !hasExtension(name) &&
            !defaultExtension.isEmpty())
            name += "." + defaultExtension;
        return toQString(cpp::normalizePath(toStdString(name)));
    }
};

CFileDialog::CFileDialog(QWidget* parent) : d(new Impl)
{
    // A null parent is replaced once, at construction, not at each dialog call.
    d->parent = parent != nullptr ? parent : dialogParent(nullptr);
}

CFileDialog::~CFileDialog() = default;

void CFileDialog::setCaption(const std::string& caption)
{
    d->caption = toQString(caption);
}

void CFileDialog::setDirectory(const std::string& directory)
{
    d->directory = toQString(directory);
}

void CFileDialog::setFileName(const std::string& fileName)
{
    d->fileName = toQString(fileName);
}

void CFileDialog::setOverwriteQuestion(const std::string& question)
{
    d->overwriteQuestion = toQString(question);
}

void CFileDialog::setAskOverwrite(bool ask)
{
    d->askOverwrite = ask;
}

void CFileDialog::setIncludeAllFiles(bool include)
{
    d->includeAllFiles = include;
}

void CFileDialog::addFilter(const std::string& description,
                            const std::vector<std::string>& extensions)
{
    QString filter = toQString(description) + " (";
    bool first = true;
    for (const std::string& extension : extensions) {
        const QString ext = toQString(extension);
        if (!first)
            filter += ' ';
        first = false;
        // An empty extension or one without a point gets "*.": "txt" gives "*.txt" and "" gives
        // "*."; "*.txt" and ".txt" are kept as they are. Only the very first extension seen by any
        // call sets the default.
        filter += (!ext.isEmpty() && ext.contains('.')) ? ext : "*." + ext;
        if (d->defaultExtension.isEmpty())
            d->defaultExtension = bareExtension(ext);
    }
    filter += ')';
    // The first filter added becomes the selected one until selectFilter or a dialog changes it.
    if (d->firstFilter.isEmpty()) {
        d->firstFilter = filter;
        d->selectedFilter = filter;
    }
    if (!d->filters.isEmpty())
        d->filters += ";;";
    d->filters += filter;
    const std::string key = toStdString(filter);
    d->descriptions.emplace(key, description);
    if (!extensions.empty())
        d->extensions.emplace(key, toStdString(bareExtension(toQString(extensions.front()))));
}

void CFileDialog::addFilter(const std::string& description, const std::string& extension)
{
    addFilter(description, std::vector<std::string>{extension});
}

void CFileDialog::addFilterList(const std::string& description, const std::string& extensions)
{
    std::vector<std::string> pieces;
    cpp::split(pieces, extensions, ';');
    addFilter(description, pieces);
}

void CFileDialog::selectFilter(const std::string& description)
{
    // Filters are walked in the order added, so among equal descriptions the first wins; a
    // description that is not found leaves the selection unchanged.
    for (const QString& filter : d->filters.split(";;", Qt::SkipEmptyParts)) {
        const auto it = d->descriptions.find(toStdString(filter));
        if (it != d->descriptions.end() && it->second == description) {
            d->selectedFilter = filter;
            return;
        }
    }
}

std::string CFileDialog::getFilters() const
{
    return toStdString(d->offeredFilters());
}

std::string CFileDialog::getSelectedFilterDescription() const
{
    const auto it = d->descriptions.find(toStdString(d->selectedFilter));
    return it == d->descriptions.end() ? std::string(allFilesText) : it->second;
}

std::string CFileDialog::getSelectedFilterExtension() const
{
    const auto it = d->extensions.find(toStdString(d->selectedFilter));
    return it == d->extensions.end() ? std::string() : it->second;
}

std::string CFileDialog::getFileName() const
{
    return toStdString(d->fileName);
}

const std::vector<std::string>& CFileDialog::getFileNames() const
{
    return d->fileNames;
}

std::string CFileDialog::getDirectory() const
{
    return cpp::nativePath(cpp::makePath(toStdString(d->directory)));
}

bool CFileDialog::getOpenFileName()
{
    const QString chosen = QFileDialog::getOpenFileName(d->parent, d->caption, d->startPath(),
                                                        d->offeredFilters(), &d->selectedFilter);
    // An empty answer means the dialog was cancelled, and it also clears the remembered file name.
    d->fileName = chosen.isEmpty() ? QString() : d->complete(chosen);
    if (d->fileName.isEmpty())
        return false;
    d->directory = folderOf(d->fileName);
    return true;
}

bool CFileDialog::getOpenFileNames()
{
    d->fileNames.clear();
    const QStringList chosen = QFileDialog::getOpenFileNames(
        d->parent, d->caption, d->startPath(), d->offeredFilters(), &d->selectedFilter);
    for (const QString& name : chosen)
        d->fileNames.push_back(toStdString(d->complete(name)));
    if (d->fileNames.empty())
        return false;
    d->fileName = toQString(d->fileNames.front());
    d->directory = folderOf(d->fileName);
    return true;
}

bool CFileDialog::getSaveFileName()
{
    for (;;) {
        // The question below is ours: the toolkit's own is switched off.
        d->fileName =
            QFileDialog::getSaveFileName(d->parent, d->caption, d->startPath(), d->offeredFilters(),
                                         &d->selectedFilter, QFileDialog::DontConfirmOverwrite);
        if (d->fileName.isEmpty())
            return false;
        d->directory = folderOf(d->fileName);
        // Saving adds the selected filter's extension, not only the default one: "report" saved
        // under "Text (*.txt)" becomes "report.txt".
        const QString extension = toQString(getSelectedFilterExtension());
        if (!hasExtension(d->fileName) && !extension.isEmpty())
            d->fileName += "." + extension;
        if (!d->askOverwrite || !QFileInfo::exists(d->fileName))
            return true;
        QString question = d->overwriteQuestion;
        question.replace("%s", d->fileName);
        // Answer 0 replaces the file, 1 opens the dialog again, and any other answer cancels the
        // save.
        const int answer = KMessageBoxEx::information(d->parent, "Velmora", question, "&Yes", "&No",
                                                      "Cancel", QString(), QString(), 1, 2);
        if (answer == 0)
            return true;
        if (answer != 1)
            return false;
        // Only the bare name is kept; the folder remembered above makes the next dialog start
        // beside the existing file.
        d->fileName = QFileInfo(d->fileName).fileName(); // ask again from the chosen name
    }
}

bool CFileDialog::getExistingDirectory()
{
    // A cancelled dialog leaves the remembered folder empty for later calls.
    d->directory = QFileDialog::getExistingDirectory(d->parent, d->caption, d->directory,
                                                     QFileDialog::ShowDirsOnly);
    return !d->directory.isEmpty();
}

} // namespace qtu
