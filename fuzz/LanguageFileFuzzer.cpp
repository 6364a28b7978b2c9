// The language-definition reader on any file, then highlighting: a file that
// loads gives the runs and end states of the plain algorithm over its rules,
// on sample lines and on the file's own lines; the model takes the language
// over text that another language highlighted, and gives it up again, without
// touching the styles it dropped. A file that does not load reports nothing;
// one with a bad expression throws boost::regex_error in both readers.
#include "FuzzSupport.h"
#include "HighlightCheck.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/TextConversions.h"

#include <boost/regex.hpp>

#include <algorithm>

namespace {

// A language of the model before and after the one under test: another
// tab size, a region, a keyword list, styles of other names.
const char* const otherLanguage = R"(<?xml version="1.0"?>
<language>
  <comment line="--"/>
  <settings><tabs size="3" expand="false"/><indent size="5"/></settings>
  <syntax_highlighting><rules>
    <rule name="block"><style><font weight="bold"/><color value="1,2,3"/></style>
      <region><start>/\*</start><end>\*/</end></region></rule>
    <rule name="word"><style><font italic="true"/></style>
      <keywords>begin end if</keywords></rule>
  </rules></syntax_highlighting>
</language>
)";

const char* const sampleLines[] = {
    "library ieee; -- comment",
    "entity E is port (a : in bit); end E; /* open",
    "still open */ x <= \"str\" & 'c'; 16#FF# 1.5e3",
    "<?xml version=\"1.0\"?><a b=\"v\">t&amp;<!-- c --></a>",
    "proc p {x} { set y $x; # note",
    "\tif (a) { return [expr {$b + 1}] }",
    "caf\xE9 \xC9T\xC9 \xFF\x80 <![CDATA[ x ]]>",
    "",
};

std::string languagesDir()
{
    return fuzz::scratchPath("languages");
}

void writeSetup()
{
    const std::string templates = fuzz::scratchPath("templates");
    for (const char* name : {"fuzz", "other"}) {
        fuzz::makeDir(templates);
        fuzz::makeDir(templates + "/" + name);
        fuzz::writeFile(templates + "/" + name + "/" + name + ".cpl", "begin end\n");
    }
    fuzz::makeDir(languagesDir());
    fuzz::writeFile(languagesDir() + "/other.xml", otherLanguage);
}

// The model's document, highlighted line by line, against the reference.
void checkModel(ce::CCodeEditModel& model, const testsupport::RecordingSettings& settings)
{
    fuzz::checkDocument(model.getDocument(), model.getStyles(), settings.reference);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    writeSetup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    const std::string path = languagesDir() + "/fuzz.xml";
    fuzz::writeFile(path, file);

    std::vector<std::wstring> lines;
    for (const char* line : sampleLines)
        lines.push_back(ce::string2wstring(line));
    for (const std::string& line : fuzz::splitLines(file)) {
        if (lines.size() >= 40)
            break;
        lines.push_back(fuzz::decodeText(line.substr(0, 200)));
    }

    testsupport::RecordingSettings settings;
    bool loaded = false;
    bool badExpression = false;
    try {
        loaded = settings.setLanguage(path);
    } catch (const boost::regex_error&) {
        badExpression = true;
    }
    if (loaded) {
        settings.document.clear();
        for (const std::wstring& line : lines)
            settings.document.apptoLine(ce::CRichString(line, &settings.mainStyle));
        fuzz::checkDocument(settings.document, settings.styles, settings.reference);
    }

    // The model: another language first, over the same lines.
    ce::CCodeEditModel model;
    model.setLanguagesDir(languagesDir());
    model.setTemplatesDir(fuzz::scratchPath("templates"));
    model.setLanguage("other");
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\n";
    model.doSetAutoIndentMode(ce::AutoIndentNone);
    model.doInsertText(text, 1, 1, 0);
    for (unsigned n = 1; n <= model.doGetLinesCount(); ++n)
        model.getDocument().highlightLine(n);

    bool threw = false;
    try {
        model.setLanguage("fuzz");
    } catch (const boost::regex_error&) {
        threw = true;
    }
    FUZZ_CHECK(threw == badExpression);
    if (loaded)
        checkModel(model, settings);
    for (unsigned n = 1; n <= model.doGetLinesCount(); ++n)
        model.getDocument().highlightLine(n);
    // And back: the file's styles go, the lines are highlighted afresh.
    model.setLanguage("other");
    for (unsigned n = 1; n <= model.doGetLinesCount(); ++n)
        model.getDocument().highlightLine(n);
    for (const ce::CRichString& line : model.getDocument().getLines())
        for (const ce::CRichString::Run& run : line.getStyles())
            FUZZ_CHECK(!run.second || !run.second->getName().empty());
    return 0;
}
