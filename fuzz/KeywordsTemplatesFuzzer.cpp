// The keyword-list and template readers on any files, through a language
// change of an editor: the keywords are the lines' space-separated pieces,
// each template its file's first three lines, prefix look-ups find exactly
// the entries that begin with the prefix, and inserting a template puts its
// text at the place given, undone and redone exactly. Input: the keyword
// list, then template files, separated by lines of "%%".
#include "FuzzSupport.h"

#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CTemplate.h"
#include "ce/syntax/CTemplates.h"
#include "ce/text/CTextRows.h"
#include "ce/text/TextConversions.h"
#include "ce/text/TextFiles.h"
#include "ce/widget/CCodeEdit.h"

#include <boost/filesystem/operations.hpp>

#include <algorithm>

namespace {

const char* const language = R"(<?xml version="1.0"?>
<language><syntax_highlighting><rules>
  <rule name="word"><keywords>begin end</keywords></rule>
</rules></syntax_highlighting></language>
)";

// The file's lines as the readers take them: split at "\n", one CR before
// it dropped.
std::vector<std::wstring> fileLines(const std::string& bytes)
{
    std::vector<std::wstring> lines;
    ce::forEachLine(bytes, [&](const char* data, std::size_t size) {
        if (size > 0 && data[size - 1] == '\r')
            --size;
        lines.push_back(ce::string2wstring(data, size));
    });
    return lines;
}

std::vector<std::wstring> expectedKeywords(const std::string& bytes)
{
    std::vector<std::wstring> keywords;
    for (const std::wstring& line : fileLines(bytes)) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t space = line.find(L' ', start);
            keywords.push_back(line.substr(start, space - start));
            if (space == std::wstring::npos)
                break;
            start = space + 1;
        }
    }
    return keywords;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    fuzz::makeDir(fuzz::scratchPath("languages"));
    fuzz::writeFile(fuzz::scratchPath("languages/fuzz.xml"), language);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> files =
        fuzz::splitParts(std::string(reinterpret_cast<const char*>(data), size));
    if (files.size() > 9)
        return 0;
    const std::string templates = fuzz::scratchPath("templates");
    const std::string folder = templates + "/fuzz";
    boost::filesystem::remove_all(folder);
    fuzz::makeDir(folder + "/sub");
    fuzz::writeFile(folder + "/fuzz.cpl", files[0]);
    // Templates t1.tpl, t2.tpl, ...; every third in the subfolder.
    std::vector<std::wstring> names;
    for (std::size_t i = 1; i < files.size(); ++i) {
        const std::string name = "t" + std::to_string(i) + ".tpl";
        fuzz::writeFile(folder + (i % 3 == 0 ? "/sub/" : "/") + name, files[i]);
        names.push_back(ce::string2wstring(name));
    }

    ce::CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    ce::CCodeEditModel& model = *edit.getModel();
    model.setLanguagesDir(fuzz::scratchPath("languages"));
    model.setTemplatesDir(templates);
    model.setLanguage("fuzz");

    const std::vector<std::wstring> keywords = expectedKeywords(files[0]);
    FUZZ_CHECK(model.getKeywords().getAll() == keywords);
    for (const std::wstring& keyword : keywords) {
        for (std::size_t n : {std::size_t(0), std::size_t(1), keyword.size()}) {
            const std::wstring prefix = keyword.substr(0, n);
            std::vector<std::wstring> found;
            model.getKeywords().getKeywords(prefix, found);
            std::vector<std::wstring> expected;
            for (const std::wstring& k : keywords)
                if (k.compare(0, prefix.size(), prefix) == 0 && k.size() >= prefix.size())
                    expected.push_back(k);
            FUZZ_CHECK(found == expected);
        }
    }

    ce::CTemplates& loaded = model.getTemplates();
    FUZZ_CHECK(loaded.size() == names.size());
    std::wstring text = L"begin x\n\tend";
    model.doInsertText(text, 1, 1, 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ce::CTemplate* found = loaded.findTemplate(names[i]);
        FUZZ_CHECK(found);
        const std::vector<std::wstring> lines = fileLines(files[i + 1]);
        const auto field = [&](std::size_t n) { return n < lines.size() ? lines[n] : L""; };
        FUZZ_CHECK(found->getKeyword() == field(0));
        FUZZ_CHECK(found->getDescription() == field(1));
        FUZZ_CHECK(found->getText() == field(2));
        std::vector<ce::CTemplate*> byPrefix;
        loaded.getTemplates(field(0), byPrefix);
        FUZZ_CHECK(std::find(byPrefix.begin(), byPrefix.end(), found) != byPrefix.end());

        // Inserted at a place inside the text or past a line's end.
        const unsigned line = 1 + static_cast<unsigned>(i % model.doGetLinesCount());
        const unsigned column = 1 + static_cast<unsigned>(i * 3 % 9);
        const std::wstring before = model.doGetAllText();
        controler.onInsertTemplate(line, column, names[i]);
        const std::wstring after = model.doGetAllText();
        std::wstring expected = before; // nothing to insert fills no virtual space
        std::size_t at = 0;
        for (unsigned l = 1; l < line; ++l)
            at = expected.find(L'\n', at) + 1;
        const std::size_t end = std::min(expected.find(L'\n', at), expected.size());
        if (!found->getText().empty()) {
            if (at + column - 1 > end)
                expected.insert(end, at + column - 1 - end, L' ');
            expected.insert(at + column - 1, found->getText());
        }
        FUZZ_CHECK_MSG(after == expected, fuzz::printable(after) + " instead of " +
                                              fuzz::printable(expected));
        FUZZ_CHECK(model.doGetLinesCount() == model.getRows().getRowsCount());
        if (after == before)
            continue;
        edit.Undo();
        FUZZ_CHECK(model.doGetAllText() == before);
        edit.Redo();
        FUZZ_CHECK(model.doGetAllText() == after);
    }
    return 0;
}
