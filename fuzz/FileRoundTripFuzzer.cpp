// A plain or an encrypted file loaded, saved and loaded again through the
// model. Either is written back byte for byte, whatever its line ends (a
// file whose every line end is CR LF is read without the CRs and written with
// them; in any other file a CR is a character). Input: a byte whose bit 0
// picks the encrypted format, then the file's text.
#include "FuzzSupport.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextRows.h"
#include "ce/text/TextConversions.h"
#include "ce/text/TextFiles.h"
#include "cpp/EncryptedFile.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The lines of a file's bytes as a load gives them, and whether the file
// was one of CR LF line ends.
std::vector<std::string> linesOf(const std::string& bytes, bool& crLf)
{
    std::vector<std::string> lines;
    const bool finalLineEnd = ce::forEachLine(
        bytes, [&](const char* data, std::size_t size) { lines.emplace_back(data, size); });
    const std::size_t ends = finalLineEnd || lines.empty() ? lines.size() : lines.size() - 1;
    crLf = ends > 0;
    for (std::size_t i = 0; i < ends; ++i)
        crLf = crLf && !lines[i].empty() && lines[i].back() == '\r';
    if (crLf)
        for (std::size_t i = 0; i < ends; ++i)
            lines[i].pop_back();
    return lines;
}

std::wstring textOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return ce::string2wstring(text);
}

std::unique_ptr<ce::CCodeEditModel> load(const std::string& path)
{
    auto model = std::make_unique<ce::CCodeEditModel>();
    model->doLoadFromFile(path);
    FUZZ_CHECK(model->doGetLinesCount() == model->getRows().getRowsCount());
    return model;
}

void checkText(ce::CCodeEditModel& model, const std::string& bytes)
{
    bool crLf = false;
    const std::wstring expected = textOf(linesOf(bytes, crLf));
    FUZZ_CHECK_MSG(model.doGetAllText() == expected, fuzz::printable(model.doGetAllText()) +
                                                         " instead of " +
                                                         fuzz::printable(expected));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool encrypted = data[0] & 1;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string extension = encrypted ? ".vuza" : ".txt";
    const auto write = [encrypted](const std::string& path, const std::string& text) {
        if (encrypted)
            cpp::writeEncryptedFile(path, text);
        else
            fuzz::writeFile(path, text);
    };
    const auto read = [encrypted](const std::string& path) {
        std::string text = fuzz::readFile(path);
        if (encrypted)
            cpp::readEncryptedFile(path, text);
        return text;
    };

    const std::string in = fuzz::scratchPath("in" + extension);
    const std::string out = fuzz::scratchPath("out" + extension);
    write(in, bytes);
    std::unique_ptr<ce::CCodeEditModel> model = load(in);
    checkText(*model, bytes);
    model->doSaveToFile(out, 0);
    const std::string saved = read(out);
    FUZZ_CHECK_MSG(saved == bytes, fuzz::printable(saved));
    std::unique_ptr<ce::CCodeEditModel> again = load(out);
    FUZZ_CHECK(again->doGetAllText() == model->doGetAllText());
    again->doSaveToFile(in, 0);
    FUZZ_CHECK(read(in) == bytes);
    return 0;
}
