// A file-name dialog object: filters with default extensions, the folder it
// remembers between calls, and a question before a save replaces a file.
// Each call starts with an empty answer, so a cancelled dialog gives false.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace qtu {

class CODEEDIT_EXPORT CFileDialog
{
public:
    // Null parent: qtu::dialogParent's choice.
    explicit CFileDialog(QWidget* parent = nullptr);
    ~CFileDialog();
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    void setCaption(const std::string& caption);
    void setDirectory(const std::string& directory);
    void setFileName(const std::string& fileName);
    // Every "%s" becomes the file name.
    void setOverwriteQuestion(const std::string& question);
    void setAskOverwrite(bool ask);
    void setIncludeAllFiles(bool include);

    // Adds "description (*.ext1 *.ext2)". An extension with a point is taken
    // as a pattern as it is, any other gets "*." in front.
    void addFilter(const std::string& description, const std::vector<std::string>& extensions);
    void addFilter(const std::string& description, const std::string& extension);
    // Extensions separated by ';'.
    void addFilterList(const std::string& description, const std::string& extensions);
    // Makes the first filter with that description the selected one.
    void selectFilter(const std::string& description);

    // The filters offered, joined by ";;" (the all-files filter last).
    std::string getFilters() const;
    std::string getSelectedFilterDescription() const; // "All Files" for none
    std::string getSelectedFilterExtension() const;   // "" for none
    std::string getFileName() const;
    const std::vector<std::string>& getFileNames() const;
    std::string getDirectory() const;

    bool getOpenFileName();
    bool getOpenFileNames();
    bool getSaveFileName();
    bool getExistingDirectory();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qtu
