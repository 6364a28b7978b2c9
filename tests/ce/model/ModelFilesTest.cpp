// Loading and saving documents, choosing the language from the file name,
// and the HTML export.
#include "ce/model/CCodeEditModel.h"

#include "bsc/CCommand.h"

#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/CCommandHistory.h"
#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CTemplates.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextStyles.h"
#include "cpp/EncryptedFile.h"
#include "tests/TestSupport.h"
#include "tests/cpp/TempFolder.h"

#include <boost/filesystem.hpp>
#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <vector>

using ce::CCodeEditModel;
using testsupport::TempFolder;
namespace fs = boost::filesystem;

namespace {

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The failure text of an action, "" when it did not throw.
template <class Action> std::string failureOf(Action action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::string();
}

class Counter : public ce::CCodeEditModelObserver
{
public:
    void notifyDataChanged() override { ++data; }
    void notifyNewLines(unsigned line, unsigned count) override
    {
        newLines.push_back(std::to_string(line) + " " + std::to_string(count));
    }
    void notifyRemoveLines(unsigned, unsigned) override { ++removed; }
    int data = 0;
    int removed = 0;
    std::vector<std::string> newLines;
};

// A model whose language files are the built ones.
struct FilesFixture : public ::testing::Test
{
    FilesFixture()
    {
        model.setLanguagesDir(testsupport::resourceDir() + "/languages");
        model.setTemplatesDir(testsupport::resourceDir() + "/templates");
    }
    std::vector<std::wstring> lines()
    {
        std::vector<std::wstring> all;
        for (unsigned n = 1; n <= model.doGetLinesCount(); ++n)
            all.push_back(model.doGetLine(n));
        return all;
    }

    TempFolder folder;
    CCodeEditModel model;
};

struct RoundTrip
{
    const char* name;
    std::string bytes;
    std::vector<std::wstring> lines;
    const char* newLines; // what the observers hear
};

std::string allHighBytes()
{
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes += static_cast<char>(b);
    return bytes + "\n";
}

std::wstring allHighCharacters()
{
    std::wstring text;
    for (int b = 0x80; b <= 0xFF; ++b)
        text += static_cast<wchar_t>(0xFF00 | b); // sign-extended to 16 bits
    return text;
}

// Both formats follow one rule, so that every file saves back byte for
// byte: an encrypted file holds its text as a plain file holds it.
TEST_F(FilesFixture, FilesLoadAsLinesAndSaveBackByteForByte)
{
    const RoundTrip cases[] = {
        {"lf.txt", "one\ntwo\n", {L"one", L"two"}, "0 2"},
        {"no-final-end.txt", "one\ntwo", {L"one", L"two"}, "0 2"},
        {"empty.txt", "", {L""}, "0 0"},
        {"only-ends.txt", "\n\n", {L"", L""}, "0 2"},
        // In a file whose every line end is CR LF the CRs belong to the line
        // ends: dropped on load and written again on save.
        {"crlf.txt", "one\r\ntwo\r\n", {L"one", L"two"}, "0 2"},
        {"crlf-no-final-end.txt", "one\r\ntwo", {L"one", L"two"}, "0 2"},
        {"crlf-empty-lines.txt", "\r\n\r\n", {L"", L""}, "0 2"},
        {"crlf-cr-last.txt", "one\r\ntwo\r", {L"one", L"two\r"}, "0 2"},
        // A CR anywhere else is a character.
        {"lone-cr.txt", "a\rb\nc\r", {L"a\rb", L"c\r"}, "0 2"},
        {"mixed.txt", "a\r\nb\n", {L"a\r", L"b"}, "0 2"},
        {"cr-before-crlf.txt", "a\r\r\nb\r\n", {L"a\r", L"b"}, "0 2"},
        {"cr-before-crlf-no-final-end.txt", "a\r\r\nb", {L"a\r", L"b"}, "0 2"},
        {"only-cr.txt", "\r", {L"\r"}, "0 1"},
        {"high.txt", allHighBytes(), {allHighCharacters()}, "0 1"},
        {"nul.txt", std::string("a\0b\n", 4), {std::wstring(L"a\0b", 3)}, "0 1"},
    };
    for (const bool encrypted : {false, true}) {
        const std::string extension = encrypted ? ".vuza" : "";
        const auto write = [&](const std::string& name, const std::string& bytes) {
            if (!encrypted)
                return folder.write(name, bytes);
            cpp::writeEncryptedFile(folder.file(name), bytes);
            return folder.file(name);
        };
        const auto bytesOf = [&](const std::string& path) {
            std::string bytes = readBytes(path);
            if (encrypted)
                cpp::readEncryptedFile(path, bytes);
            return bytes;
        };
        for (const RoundTrip& c : cases) {
            SCOPED_TRACE(c.name + extension);
            const std::string path = write(c.name + extension, c.bytes);
            Counter counter;
            model.registerObserver(&counter);
            model.doLoadFromFile(path);
            model.uregisterObserver(&counter);
            EXPECT_EQ(c.lines, lines());
            EXPECT_EQ(std::vector<std::string>{c.newLines}, counter.newLines);
            EXPECT_EQ(model.doGetLinesCount(), model.getRows().getRowsCount());
            EXPECT_EQ(path, model.getFileName());
            EXPECT_EQ(encrypted, model.isEncryptedText());

            const std::string copy = folder.file(std::string("copy-") + c.name + extension);
            model.doSaveToFile(copy, 0);
            EXPECT_EQ(c.bytes, bytesOf(copy));
            model.doSaveToFile(path, 1); // over the file itself
            EXPECT_EQ(c.bytes, bytesOf(path));
            model.doLoadFromFile(path); // and again: nothing is lost at each save
            EXPECT_EQ(c.lines, lines());
        }
    }
}

// Edits of a CR LF document keep one kind of line end: a new line gets CR
// LF like the others, and no CR is left inside a line.
TEST_F(FilesFixture, EditedCrLfDocumentsSaveWithCrLfEverywhere)
{
    model.doLoadFromFile(folder.write("dos.txt", "one\r\ntwo\r\n"));
    model.doMoveTextCursor(1, 1, ce::MoveLineEnd);
    EXPECT_EQ(ce::CPositionInText(1, 4), model.doGetTextCursorPosition());
    model.doInsertText(L"x\ny", 0, 0, 0);
    const std::string copy = folder.file("dos-copy.txt");
    model.doSaveToFile(copy, 0);
    EXPECT_EQ("onex\r\ny\r\ntwo\r\n", readBytes(copy));

    // A file of mixed line ends keeps its CRs as characters, so it is
    // written back as it was; an LF file stays LF after an edit.
    struct Case
    {
        const char* bytes;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\nc\n", {L"a\r", L"b\r", L"c"}},
        {"a\nb\r\n", {L"a", L"b\r"}},
        {"a\nb", {L"a", L"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        model.doLoadFromFile(folder.write("mixed.txt", c.bytes));
        EXPECT_EQ(c.lines, lines());
        model.doInsertText(L"z\n", 1, 1, 0);
        model.doSaveToFile(copy, 0);
        EXPECT_EQ(std::string("z\n") + c.bytes, readBytes(copy));
    }
}

// Saved under another name the document changes format, as the new name
// says, and keeps its line ends: a file the editor wrote opens again with
// its text, and is encrypted exactly when the document says it is.
TEST_F(FilesFixture, SaveAsWritesTheFormatOfTheNewNameWithTheDocumentsLineEnds)
{
    const std::string encrypted = folder.file("a.vuza");
    cpp::writeEncryptedFile(encrypted, "one\r\ntwo\r\n");
    const std::string plain = folder.write("b.txt", "one\r\ntwo\r\n");
    struct Case
    {
        std::string from;
        const char* to;
        bool encrypted;
    };
    const Case cases[] = {
        {encrypted, "c.vhd", false},
        {encrypted, "d.vuza", true},
        {plain, "e.VUZA", true},
        {plain, "f.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " as " + c.to);
        model.doLoadFromFile(c.from);
        const std::string target = folder.file(c.to);
        model.doSaveToFile(target, 0);
        EXPECT_EQ(c.encrypted, model.isEncryptedText());
        std::string text = readBytes(target);
        if (c.encrypted)
            cpp::readEncryptedFile(target, text);
        EXPECT_EQ("one\r\ntwo\r\n", text);

        // Saving again under the same name writes the same bytes, and the
        // file opens with the text.
        const std::string bytes = readBytes(target);
        model.doSaveToFile(target, 0);
        EXPECT_EQ(bytes, readBytes(target));
        model.doLoadFromFile(target);
        EXPECT_EQ((std::vector<std::wstring>{L"one", L"two"}), lines());
        EXPECT_EQ(c.encrypted, model.isEncryptedText());
    }
    // An export under the encrypted name is encrypted too; the document's
    // own mode stays.
    const std::string exported = folder.file("h.vuza");
    model.doSaveToFile(exported, 2);
    std::string html;
    cpp::readEncryptedFile(exported, html);
    EXPECT_TRUE(startsWith(html, "<html>")) << html;
    EXPECT_FALSE(model.isEncryptedText());

    // The operations under the commands go by the name too.
    model.doLoadFromFile(plain);
    model.setTextEncryption(true);
    model.saveToFile(folder.file("g.txt"));
    EXPECT_EQ("one\r\ntwo\r\n", readBytes(folder.file("g.txt")));
    model.setTextEncryption(false);
    model.loadFromFile(encrypted);
    EXPECT_EQ((std::vector<std::wstring>{L"one", L"two"}), lines());
    EXPECT_TRUE(model.isEncryptedText());
}

TEST_F(FilesFixture, ALoadReplacesTheTextAndStartsAFreshHistory)
{
    model.doInsertText(L"old\nold\nold", 1, 1, 0);
    model.doMoveTextCursor(3, 4, 0);
    model.doSelectText(1, 1, 3, 2, 0, 0);
    const std::string path = folder.write("new.txt", "fresh\n");
    model.doLoadFromFile(path);
    EXPECT_EQ(std::vector<std::wstring>{L"fresh"}, lines());
    EXPECT_EQ(ce::CPositionInText(1, 1), model.doGetTextCursorPosition());
    EXPECT_FALSE(model.doIsSelection());
    // The insertion was made in another text: nothing to undo, not modified.
    EXPECT_FALSE(model.doUndoPossible());
    EXPECT_FALSE(model.getCommandHistory().IsModified());
}

TEST_F(FilesFixture, TheLanguageFollowsTheExtension)
{
    struct Case
    {
        const char* name;
        const char* language;
        bool encrypted;
    };
    const Case cases[] = {
        {"a.VHD", "vhdl", false}, {"b.vhdl", "vhdl", false}, {"c.tcl", "tcl", false},
        {"d.xml", "xml", false},  {"e.txt", "xml", false}, // unknown: kept
        {"f.vuza", "xml", true},  {"g.tcl", "tcl", false},   {"noextension", "tcl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        if (c.encrypted)
            cpp::writeEncryptedFile(path, "text\n");
        else
            folder.write(c.name, "text\n");
        model.doLoadFromFile(path);
        EXPECT_EQ(c.language, model.getLanguage());
        EXPECT_EQ(c.encrypted, model.isEncryptedText());
        EXPECT_EQ(std::vector<std::wstring>{L"text"}, lines());
    }
    // The language brought its keyword list and templates.
    std::vector<std::wstring> keywords;
    model.getKeywords().getKeywords(L"proc", keywords);
    EXPECT_FALSE(keywords.empty());
    EXPECT_GT(model.getTemplates().size(), 0u);
}

TEST(ModelFiles, WithoutALanguagesFolderNoExtensionChoosesALanguage)
{
    TempFolder folder;
    CCodeEditModel model;
    model.doLoadFromFile(folder.write("a.vhd", "x\n"));
    EXPECT_EQ("", model.getLanguage());
    const std::string encrypted = folder.file("b.vuza");
    cpp::writeEncryptedFile(encrypted, "y\n");
    model.doLoadFromFile(encrypted); // the "vuza" rule still holds
    EXPECT_TRUE(model.isEncryptedText());
    EXPECT_EQ(L"y", model.doGetLine(1));
}

// A languages folder with copies of the built files, to be damaged.
struct LanguageCopies : public FilesFixture
{
    LanguageCopies()
    {
        const fs::path resources(testsupport::resourceDir());
        fs::create_directories(folder.path() / "languages");
        fs::copy_file(resources / "languages" / "vhdl.xml",
                      folder.path() / "languages" / "vhdl.xml");
        fs::create_directories(folder.path() / "templates" / "vhdl");
        model.setLanguagesDir(folder.file("languages"));
        model.setTemplatesDir(folder.file("templates"));
    }
};

TEST_F(LanguageCopies, AMissingKeywordListFailsTheLoadBeforeTheTextChanges)
{
    model.doInsertText(L"kept", 1, 1, 0);
    const std::string path = folder.write("a.vhd", "new\n");
    const std::string failure = failureOf([&] { model.doLoadFromFile(path); });
    EXPECT_EQ("open error: " + folder.file("templates") +
                  "/vhdl/vhdl.cpl: No such file or directory",
              failure);
    EXPECT_EQ(std::vector<std::wstring>{L"kept"}, lines());
    // The language is set already, so a second load goes through.
    EXPECT_EQ("vhdl", model.getLanguage());
    model.doLoadFromFile(path);
    EXPECT_EQ(std::vector<std::wstring>{L"new"}, lines());
}

// The file is written before the language of its name is loaded: when that
// fails, the mode still follows the file.
TEST_F(LanguageCopies, ASaveWhoseLanguageFailsStillTakesTheFormatOfTheFile)
{
    model.doInsertText(L"text", 1, 1, 0);
    model.setTextEncryption(true);
    const std::string path = folder.file("a.vhd");
    EXPECT_TRUE(startsWith(failureOf([&] { model.doSaveToFile(path, 0); }), "open error: "));
    EXPECT_EQ("text\n", readBytes(path));
    EXPECT_FALSE(model.isEncryptedText());
}

// A host's language file with a pattern that does not compile: the load
// and setLanguage fail with a text that names the file, the rule and the
// pattern as the file has it, and the text stays.
TEST_F(LanguageCopies, ABadPatternFailsTheLoadAndNamesTheFileTheRuleAndThePattern)
{
    const std::string language = folder.write(
        "languages/vhdl.xml", "<language><syntax_highlighting><rules><rule name=\"comment\">"
                              "<regexp>--.*</regexp><regexp>(a</regexp>"
                              "</rule></rules></syntax_highlighting></language>");
    const std::string named = language + ": rule \"comment\", <regexp> \"(a\": ";
    model.doInsertText(L"kept", 1, 1, 0);
    const std::string failure =
        failureOf([&] { model.doLoadFromFile(folder.write("a.vhd", "new\n")); });
    EXPECT_EQ(named, failure.substr(0, named.size()));
    EXPECT_EQ(std::string::npos, failure.find("((a)"));
    EXPECT_EQ(std::vector<std::wstring>{L"kept"}, lines());
    for (int i = 0; i < 2; ++i) {
        CCodeEditModel other; // one that has not taken the name of the language yet
        other.setLanguagesDir(folder.file("languages"));
        if (i == 0)
            EXPECT_THROW(other.setLanguage("vhdl"), boost::regex_error);
        else
            EXPECT_EQ(named, failureOf([&] { other.setLanguage("vhdl"); }).substr(0, named.size()));
    }
}

TEST_F(LanguageCopies, AMissingLanguageFileFailsTheLoadAndNamesTheFile)
{
    model.setLanguagesDir(folder.file("nowhere"));
    model.doInsertText(L"kept", 1, 1, 0);
    const std::string failure =
        failureOf([&] { model.doLoadFromFile(folder.write("a.vhd", "new\n")); });
    EXPECT_EQ("open error: " + folder.file("nowhere") + "/vhdl.xml: No such file or directory",
              failure);
    EXPECT_EQ(std::vector<std::wstring>{L"kept"}, lines());
}

TEST_F(LanguageCopies, ABrokenLanguageFileIsNoErrorAndKeepsThePreviousRules)
{
    folder.write("templates/vhdl/vhdl.cpl", "begin end");
    fs::copy_file(fs::path(testsupport::resourceDir()) / "languages" / "tcl.xml",
                  folder.path() / "languages" / "tcl.xml");
    fs::create_directories(folder.path() / "templates" / "tcl");
    folder.write("templates/tcl/tcl.cpl", "proc");
    model.setLanguage("tcl");
    folder.write("languages/vhdl.xml", "<language><broken");
    model.setLanguage("vhdl");
    EXPECT_EQ("vhdl", model.getLanguage());
    EXPECT_GT(model.getStyles().size(), 1u); // tcl's styles stay
}

TEST_F(LanguageCopies, ALoadThatCannotReadTheFileKeepsTheTextAndNamesTheFile)
{
    model.doInsertText(L"kept", 1, 1, 0);
    const std::string missing = folder.file("missing.txt");
    EXPECT_EQ("open error: " + missing + ": No such file or directory",
              failureOf([&] { model.doLoadFromFile(missing); }));
    EXPECT_EQ("open error: " + folder.file("") + ": Is a directory",
              failureOf([&] { model.doLoadFromFile(folder.file("")); }));
    EXPECT_EQ(std::vector<std::wstring>{L"kept"}, lines());
}

TEST_F(FilesFixture, AnEncryptedLoadThatFailsKeepsTheText)
{
    model.doInsertText(L"kept", 1, 1, 0);
    const std::string missing = folder.file("missing.vuza");
    EXPECT_EQ("File doesn't exist: " + missing + ": No such file or directory",
              failureOf([&] { model.doLoadFromFile(missing); }));
    const std::string plain = folder.write("plain.vuza", "plain\n");
    const std::string failure = failureOf([&] { model.doLoadFromFile(plain); });
    EXPECT_TRUE(startsWith(failure, "Decompressing error.: " + plain + ": ")) << failure;
    EXPECT_EQ(std::vector<std::wstring>{L"kept"}, lines());
}

// What the encrypted writer leaves when it cannot compress, or a file just
// created, opens as an empty encrypted document.
TEST_F(FilesFixture, AnEmptyEncryptedFileOpensAsAnEmptyEncryptedDocument)
{
    model.doInsertText(L"old", 1, 1, 0);
    const std::string empty = folder.write("empty.vuza", "");
    model.doLoadFromFile(empty);
    EXPECT_EQ(std::vector<std::wstring>{L""}, lines());
    EXPECT_TRUE(model.isEncryptedText());
    EXPECT_EQ(empty, model.getFileName());
}

// A recorded text change, for the history.
struct NoteEdit : bsc::CCommand
{
    NoteEdit() : bsc::CCommand(true) {}
    void Do() override {}
    void Undo() override {}
};

// A load that cannot read or decode its file changes nothing: not the
// text, the language, the encrypted mode (which keeps secret text off the
// clipboard), the file names, the history or the modified state.
TEST_F(FilesFixture, AFailedLoadLeavesTheDocumentAsItWas)
{
    const std::string secret = folder.file("secret.vuza");
    cpp::writeEncryptedFile(secret, "secret\n");
    const std::string plain = folder.write("plain.tcl", "proc\n");
    struct Case
    {
        const char* failing;
        const char* failure;
    };
    const Case cases[] = {
        {"none.txt", "open error"},
        {"none.vhd", "open error"}, // a known extension of another language
        {"none.vuza", "File doesn't exist"},
        {"bad.vuza", "Decompressing error."},
        {"", "open error"}, // a folder
    };
    folder.write("bad.vuza", "not encrypted\n");
    for (const std::string& start : {secret, plain}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(start + " then " + c.failing);
            model.doLoadFromFile(start);
            model.doInsertText(L"edit ", 1, 1, 0);
            model.getCommandHistory().Execute(new NoteEdit);
            const std::vector<std::wstring> before = lines();
            const std::string language = model.getLanguage();
            const bool encrypted = model.isEncryptedText();
            const bool modified = model.getCommandHistory().IsModified();
            const bool undo = model.doUndoPossible();

            const std::string failure =
                failureOf([&] { model.doLoadFromFile(folder.file(c.failing)); });
            EXPECT_TRUE(startsWith(failure, c.failure)) << failure;
            EXPECT_EQ(before, lines());
            EXPECT_EQ(language, model.getLanguage());
            EXPECT_EQ(encrypted, model.isEncryptedText());
            EXPECT_EQ(start, model.getFileName());
            EXPECT_EQ(start, model.getDocument().getFileName());
            EXPECT_EQ(modified, model.getCommandHistory().IsModified());
            EXPECT_EQ(undo, model.doUndoPossible());
        }
    }
}

TEST_F(FilesFixture, ABadLanguageNameIsRefusedBeforeAnyPathIsBuilt)
{
    for (const char* name : {"../vhdl", "a/b", "x.y", "vhdl "})
        EXPECT_THROW(model.setLanguage(name), std::invalid_argument) << name;
    EXPECT_EQ("", model.getLanguage());
}

} // namespace

namespace {

TEST_F(FilesFixture, HtmlExportWritesStyledRunsAsSpansAndEscapesTheText)
{
    const std::string source = folder.write("t.vhd", "-- a <b> & 'q'\n"
                                                     "x <= \"1&0\"; end\n"
                                                     "\n");
    model.doLoadFromFile(source);
    const std::string html = folder.file("t.html");
    model.doSaveToFile(html, 2);
    EXPECT_EQ("<html>\n"
              "<head>\n"
              "<link rel=\"stylesheet\" href=\"vhdl.css\" type=\"text/css\">\n"
              "</head>\n"
              "<body>\n"
              "<code>\n"
              "<pre>\n"
              "<span class=\"comment\">-- a &lt;b&gt; &amp; &#39;q&#39;</span>\n"
              "x &lt;= <span class=\"string\">&quot;1&amp;0&quot;</span>; "
              "<span class=\"keyword\">end</span>\n"
              "\n"
              "</pre>\n"
              "</code>\n"
              "</body>\n"
              "</html>\n",
              readBytes(html));
    // An export is not the document's file: the name stays, and the
    // unknown extension keeps the language.
    EXPECT_EQ(source, model.getFileName());
    EXPECT_EQ("vhdl", model.getLanguage());
}

} // namespace

namespace {

TEST_F(FilesFixture, AChangeOfLanguageHighlightsEveryLineAgain)
{
    const std::string source = folder.write("t.vhd", "-- note\nend\n");
    model.doLoadFromFile(source);
    model.doSaveToFile(folder.file("first.html"), 2); // highlights both lines
    ce::CTextDocument& document = model.getDocument();
    EXPECT_FALSE(document.getLine(1).isDirty());

    // Saving under another extension changes the language: the runs of the
    // vhdl styles are gone, and nothing reads them again.
    model.doSaveToFile(folder.file("t.tcl"), 0);
    EXPECT_EQ("tcl", model.getLanguage());
    for (unsigned n = 1; n <= document.getLinesCount(); ++n)
        EXPECT_TRUE(document.getLine(n).isDirty()) << n;
    const std::string tclHtml = folder.file("second.html");
    model.doSaveToFile(tclHtml, 2);
    EXPECT_EQ(std::string::npos, readBytes(tclHtml).find("class=\"keyword\">end"));
}

TEST_F(LanguageCopies, SettingTheSameLanguageAgainReadsNoFile)
{
    std::ofstream(folder.file("templates/vhdl/vhdl.cpl")) << "begin end entity\n";
    std::ofstream(folder.file("templates/vhdl/loop.tpl")) << "loop\nA loop\nloop end loop;\n";
    model.setLanguage("vhdl");
    fs::remove_all(folder.path() / "languages");
    fs::remove_all(folder.path() / "templates");
    model.setLanguage("vhdl");
    std::vector<std::wstring> keywords;
    model.getKeywords().getKeywords(L"en", keywords);
    EXPECT_EQ((std::vector<std::wstring>{L"end", L"entity"}), keywords);
    model.doInsertTemplate(1, 1, L"loop.tpl");
    EXPECT_EQ(L"loop end loop;", model.doGetLine(1));
    EXPECT_EQ(ce::CTextRange(1, 1, 1, 1), model.doInsertTemplate(1, 1, L"none.tpl"));
}

TEST_F(FilesFixture, ALargeFileIsAnnouncedOnce)
{
    std::string bytes;
    const unsigned count = 200000;
    for (unsigned n = 0; n < count; ++n)
        bytes += "line " + std::to_string(n) + "\n";
    const std::string path = folder.write("big.txt", bytes);
    Counter counter;
    model.registerObserver(&counter);
    model.doLoadFromFile(path);
    EXPECT_EQ(std::vector<std::string>{"0 " + std::to_string(count)}, counter.newLines);
    EXPECT_EQ(0, counter.removed);
    EXPECT_LE(counter.data, 2);
    EXPECT_EQ(count, model.doGetLinesCount());
    EXPECT_EQ(L"line 199999", model.doGetLine(count));
    const std::string copy = folder.file("copy.txt");
    model.doSaveToFile(copy, 0);
    EXPECT_EQ(bytes, readBytes(copy));
}

} // namespace

namespace {

// A load takes the rows' widths from what it noted while reading each line;
// they must be what measuring the loaded lines gives, for every shape of
// line and tab size, or the horizontal scroll range is wrong.
TEST_F(FilesFixture, LoadedRowsHaveTheWidthsOfTheirLines)
{
    struct Case
    {
        const char* name;
        const char* bytes;
    };
    const Case cases[] = {
        {"plain.txt", "abc\n\nx\n"},
        {"tabs.txt", "\t\tab\n\t\n\t\t\t\n\tx\ty\n\n"},
        {"dos.txt", "\tone\r\n\r\n\t\r\nthree\r\n"},
        {"mixed.txt", "a\r\n\tb\nc\r"},
        {"empty.txt", ""},
        {"a.vhd", "\tentity e is\n\t\tport (a\t: in bit);\n"},
        {"a.tcl", "proc p {} {\n\tset x 1\n}"},
    };
    for (unsigned tab : {4u, 8u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", tab size " + std::to_string(tab));
            model.doSetTabsSize(tab);
            model.doLoadFromFile(folder.write(c.name, c.bytes));
            const ce::CTextDocument& document = model.getDocument();
            ce::CTextRows& rows = model.getRows();
            ASSERT_EQ(document.getLinesCount(), rows.getRowsCount());
            unsigned widest = 0;
            for (unsigned n = 1; n <= document.getLinesCount(); ++n) {
                EXPECT_EQ(document.getColumnCount(n), rows.getRowColumnCount(n)) << n;
                widest = std::max(widest, document.getColumnCount(n));
            }
            EXPECT_EQ(widest, rows.getWidestWidth());
            EXPECT_EQ(widest, rows.getRowColumnCount(rows.getWidestRow()));
        }
    }
}

} // namespace
