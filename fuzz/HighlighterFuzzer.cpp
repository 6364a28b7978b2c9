// The highlighter of each shipped language on any lines and start states:
// its runs and end states equal the plain algorithm's, for each line alone
// from the state given and for the lines as a document. Input: a byte that
// picks the language, then lines separated by "\n", each a state byte
// (signed) and the line's text (FuzzSupport's decodeText).
#include "FuzzSupport.h"
#include "HighlightCheck.h"

#include <memory>

namespace {

const char* const languages[] = {"vhdl", "tcl", "xml"};

testsupport::RecordingSettings& language(std::size_t index)
{
    static std::unique_ptr<testsupport::RecordingSettings> loaded[3];
    if (!loaded[index]) {
        loaded[index] = std::make_unique<testsupport::RecordingSettings>();
        const std::string path =
            fuzz::resourceDir() + "/languages/" + languages[index] + ".xml";
        if (!loaded[index]->setLanguage(path))
            fuzz::fail("setLanguage", __FILE__, __LINE__, path);
    }
    return *loaded[index];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    for (std::size_t i = 0; i < 3; ++i)
        language(i);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    testsupport::RecordingSettings& settings = language(data[0] % 3);
    const std::vector<std::string> pieces =
        fuzz::splitLines(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::vector<std::wstring> lines;
    for (const std::string& piece : pieces) {
        const int state = piece.empty() ? -1 : static_cast<signed char>(piece[0]);
        const std::wstring text =
            piece.empty() ? std::wstring() : fuzz::decodeText(piece.data() + 1, piece.size() - 1);
        fuzz::checkLine(settings, text, state);
        lines.push_back(text);
    }
    settings.document.clear();
    for (const std::wstring& text : lines)
        settings.document.apptoLine(ce::CRichString(text, &settings.mainStyle));
    fuzz::checkDocument(settings.document, settings.styles, settings.reference);
    return 0;
}
