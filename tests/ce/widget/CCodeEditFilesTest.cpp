// The editor's load and save: plain and encrypted documents, the modified
// flag, and saves that fail without harming the file they were to replace.
#include "ce/widget/CCodeEdit.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/FileCommands.h"
#include "ce/text/TextConversions.h"
#include "cpp/EncryptedFile.h"
#include "cpp/KGenericNotifier.h"
#include "tests/TestSupport.h"
#include "tests/cpp/FileSizeLimit.h"
#include "tests/cpp/TempFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

using ce::CCodeEdit;
using testsupport::FileSizeLimit;
using testsupport::TempFolder;

namespace {

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string decrypted(const std::string& path)
{
    std::string text;
    cpp::readEncryptedFile(path, text);
    return text;
}

std::size_t entriesIn(const boost::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(boost::filesystem::directory_iterator(folder), {}));
}

// Text that does not compress, so an encrypted file stays large too.
std::wstring noise(std::size_t size)
{
    std::wstring text;
    unsigned k = 12345;
    while (text.size() < size) {
        k = k * 69069u + 1u;
        text += static_cast<wchar_t>(L'a' + (k >> 16) % 26);
    }
    return text;
}

TEST(CCodeEditFiles, EncryptedDocumentsRoundTripWithTheirLineEnds)
{
    TempFolder folder;
    const std::string source = folder.file("a.vuza");
    cpp::writeEncryptedFile(source, "<a>\r\n<b/>\xE9\r\n");
    CCodeEdit edit(nullptr);
    edit.load(source);
    ce::CCodeEditModel& model = *edit.getModel();
    EXPECT_TRUE(model.isEncryptedText());
    EXPECT_EQ("xml", model.getLanguage());
    EXPECT_EQ(L"<a>\n<b/>\xFFE9", model.doGetAllText());

    edit.insertText(QStringLiteral("x"), 1, 1, 0);
    EXPECT_TRUE(edit.isModified());
    const std::string target = folder.file("b.vuza");
    edit.save(target, 0);
    EXPECT_FALSE(edit.isModified());
    EXPECT_EQ("x<a>\r\n<b/>\xE9\r\n", decrypted(target));
    EXPECT_EQ(std::string::npos, readBytes(target).find("<a>")); // nothing in the open
}

// A load that fails leaves the encrypted document encrypted: a copy still
// puts only the scrambled type on the clipboard.
TEST(CCodeEditFiles, AFailedLoadKeepsEncryptedTextOffTheClipboard)
{
    TempFolder folder;
    const std::string source = folder.file("a.vuza");
    cpp::writeEncryptedFile(source, "secret\n");
    CCodeEdit edit(nullptr);
    edit.load(source);
    EXPECT_ANY_THROW(edit.load(folder.file("none.txt")));
    QGuiApplication::clipboard()->clear();
    edit.selectAll();
    edit.copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("enctext/plain", data->formats().join(' ').toStdString());
}

TEST(CCodeEditFiles, SavingUnderTheEncryptedExtensionAlwaysEncrypts)
{
    TempFolder folder;
    CCodeEdit edit(nullptr);
    edit.load(folder.write("plain.xml", "<secret/>\n"));
    EXPECT_FALSE(edit.getModel()->isEncryptedText());
    const std::string target = folder.file("doc.vuza");
    edit.save(target, 0);
    EXPECT_EQ("<secret/>\n", decrypted(target));
    EXPECT_TRUE(edit.getModel()->isEncryptedText()); // the flag follows the new name

    // An export leaves the flag on; the next save of the document still
    // writes it encrypted.
    edit.save(folder.file("doc.html"), 2);
    EXPECT_TRUE(edit.getModel()->isEncryptedText());
    edit.save(target, 0);
    EXPECT_EQ("<secret/>\n", decrypted(target));
}

// An export under any name, by the widget's save or by a save command, keeps
// the document as it was: still modified (the host's "save changes?" must
// come), with its name, its language and its encrypted mode.
TEST(CCodeEditFiles, AnHtmlExportIsNoSave)
{
    const std::vector<std::pair<const char*, std::function<void(CCodeEdit&, const std::string&)>>>
        exports = {
            {"save", [](CCodeEdit& e, const std::string& name) { e.save(name, 2); }},
            {"CCmdSave", [](CCodeEdit& e,
                            const std::string& name) { e.Execute(new ce::CCmdSave(&e, name, 2)); }},
        };
    for (const auto& exportAs : exports) {
        SCOPED_TRACE(exportAs.first);
        TempFolder folder;
        const std::string source = folder.file("a.vuza");
        cpp::writeEncryptedFile(source, "<a/>\n");
        CCodeEdit edit(nullptr);
        cpp::KGenericNotifier notifier;
        int announced = 0;
        notifier.subscribe("ModifiedFlagChanged", 1, [&](cpp::KNotifierDataPtr) { ++announced; });
        edit.setNotifier(notifier);
        edit.load(source);
        edit.insertText(QStringLiteral("x"), 1, 1, 0);
        ASSERT_TRUE(edit.isModified());
        announced = 0;

        const std::string target = folder.file("export.vhd"); // a name of another language
        exportAs.second(edit, target);
        EXPECT_EQ(0u, readBytes(target).find("<html>"));
        const ce::CCodeEditModel& model = *edit.getModel();
        EXPECT_TRUE(edit.isModified());
        EXPECT_EQ(0, announced);
        EXPECT_EQ(source, model.getFileName());
        EXPECT_EQ("xml", model.getLanguage());
        EXPECT_TRUE(model.isEncryptedText());
    }
}

TEST(CCodeEditFiles, AFailedSaveLeavesTheOldFileAndTheModifiedFlag)
{
    struct Case
    {
        const char* name;
        int format;
    };
    const Case cases[] = {{"doc.txt", 0}, {"doc.html", 2}, {"doc.vuza", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string target = folder.write(c.name, "the old text\n");
        CCodeEdit edit(nullptr);
        edit.insertText(ce::wstring2QString(noise(5000)), 0, 0, 0);
        {
            FileSizeLimit limit(64); // the new text does not fit
            EXPECT_ANY_THROW(edit.save(target, c.format));
        }
        EXPECT_EQ("the old text\n", readBytes(target));
        EXPECT_EQ(1u, entriesIn(folder.path())); // no temporary file left behind
        EXPECT_TRUE(edit.isModified());
    }
}

// A file without write permission is refused, though its folder would let
// a new file take its place; the permission bits decide, so that root, who
// passes every access test, is refused too.
TEST(CCodeEditFiles, AReadOnlyFileIsNotReplaced)
{
    struct Case
    {
        const char* name;
        int format;
        const char* failure;
    };
    const Case cases[] = {
        {"doc.txt", 0, "open error: "}, {"doc.html", 2, "open error: "}, {"doc.vuza", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string target = folder.write(c.name, "the old text\n");
        ASSERT_EQ(0, chmod(target.c_str(), 0444));
        CCodeEdit edit(nullptr);
        edit.insertText(QStringLiteral("new"), 0, 0, 0);
        try {
            edit.save(target, c.format);
            ADD_FAILURE() << "saved over a read-only file";
        } catch (const std::exception& e) {
            EXPECT_EQ(c.failure + target + ": Permission denied", e.what());
        }
        EXPECT_EQ("the old text\n", readBytes(target));
        struct stat st
        {
        };
        ASSERT_EQ(0, stat(target.c_str(), &st));
        EXPECT_EQ(0444u, st.st_mode & 07777);
        EXPECT_EQ(1u, entriesIn(folder.path()));
        EXPECT_TRUE(edit.isModified());

        // Once the file may be written again, the save goes through (an
        // export leaves the document modified).
        ASSERT_EQ(0, chmod(target.c_str(), 0644));
        edit.save(target, c.format);
        EXPECT_EQ(c.format == 2, edit.isModified());
    }
}

TEST(CCodeEditFiles, SavingIntoAMissingFolderFailsWithOpenError)
{
    TempFolder folder;
    CCodeEdit edit(nullptr);
    for (int format : {0, 2}) {
        try {
            edit.save(folder.file("missing/doc.txt"), format);
            ADD_FAILURE() << "saved into a missing folder";
        } catch (const std::ios_base::failure& e) {
            EXPECT_EQ("open error: " + folder.file("missing/doc.txt") +
                          ": No such file or directory",
                      e.what());
        }
    }
}

// A host whose resource folders are wrong or missing hears which file is
// missing, and the document is not opened.
TEST(CCodeEditFiles, AMissingResourceFolderFailsTheLoadNamingTheMissingFile)
{
    TempFolder folder;
    const std::string file = folder.write("a.vhd", "entity e is\nend;\n");
    const std::string resources = testsupport::resourceDir();
    struct Case
    {
        std::string languages, templates, missing;
    };
    const Case cases[] = {
        {folder.file("languages"), resources + "/templates", folder.file("languages/vhdl.xml")},
        {resources + "/languages", folder.file("templates"),
         folder.file("templates/vhdl/vhdl.cpl")},
    };
    for (const Case& c : cases) {
        CCodeEdit edit(nullptr);
        edit.setLanguagesDir(c.languages);
        edit.setTemplatesDir(c.templates);
        try {
            edit.load(file);
            ADD_FAILURE() << "loaded without " << c.missing;
        } catch (const std::ios_base::failure& e) {
            EXPECT_EQ("open error: " + c.missing + ": No such file or directory", e.what());
        }
        EXPECT_EQ(L"", edit.getModel()->doGetAllText());
    }
}

// The new language's settings are applied while its styles replace the old
// ones: the view, told of the new tab size, must find no run that still
// names a deleted style.
TEST(CCodeEditFiles, AFileOfAnotherLanguageOpensUnderShownHighlightedText)
{
    TempFolder folder;
    CCodeEdit edit(nullptr);
    edit.setLanguagesDir(testsupport::resourceDir() + "/languages");
    edit.setTemplatesDir(testsupport::resourceDir() + "/templates");
    edit.resize(400, 300);
    edit.show();
    std::string vhdl;
    for (int i = 0; i < 20; ++i)
        vhdl += "entity e is -- a comment\n  signal s : bit := '1';\nend e;\n";
    edit.load(folder.write("a.vhd", vhdl));
    QApplication::processEvents();
    edit.repaint();

    edit.load(folder.write("b.xml", "<a>\n\t<b c=\"d\"/>\n</a>\n"));
    QApplication::processEvents();
    edit.repaint();
    EXPECT_EQ("xml", edit.getModel()->getLanguage());
    EXPECT_EQ(L"<a>\n\t<b c=\"d\"/>\n</a>", edit.getModel()->doGetAllText());
}

} // namespace
