// A plain or an encrypted file loaded, saved and loaded again through the
// model. A plain file is written back byte for byte, whatever its line ends
// (a file whose every line end is CR LF is read without the CRs and written
// with them; in any other file a CR is a character). An encrypted file is
// read by the same rule and always written with LF line ends. Input: a byte
// whose bit 0 picks the encrypted format, then the file's text.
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

// The bytes an encrypted save writes for a file read by the rule: LF ends.
std::string withLfEnds(const std::string& bytes)
{
    bool crLf = false;
    const std::vector<std::string> lines = linesOf(bytes, crLf);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size() || (!bytes.empty() && bytes.back() == '\n'))
            out += '\n';
    }
    return out;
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
    FUZZ_CHECK_MSG(model.doGetAllText() == expected,
                   fuzz::printable(model.doGetAllText()) + " instead of " +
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

    if (!encrypted) {
        const std::string in = fuzz::scratchPath("in.txt");
        const std::string out = fuzz::scratchPath("out.txt");
        fuzz::writeFile(in, bytes);
        std::unique_ptr<ce::CCodeEditModel> model = load(in);
        checkText(*model, bytes);
        model->doSaveToFile(out, 0);
        const std::string saved = fuzz::readFile(out);
        FUZZ_CHECK_MSG(saved == bytes, fuzz::printable(saved));
        std::unique_ptr<ce::CCodeEditModel> again = load(out);
        FUZZ_CHECK(again->doGetAllText() == model->doGetAllText());
        again->doSaveToFile(in, 0);
        FUZZ_CHECK(fuzz::readFile(in) == bytes);
        return 0;
    }

    const std::string in = fuzz::scratchPath("in.vuza");
    const std::string out = fuzz::scratchPath("out.vuza");
    cpp::writeEncryptedFile(in, bytes);
    std::unique_ptr<ce::CCodeEditModel> model = load(in);
    checkText(*model, bytes);
    model->doSaveToFile(out, 0);
    std::string saved;
    cpp::readEncryptedFile(out, saved);
    FUZZ_CHECK_MSG(saved == withLfEnds(bytes), fuzz::printable(saved));
    std::unique_ptr<ce::CCodeEditModel> again = load(out);
    checkText(*again, saved);
    again->doSaveToFile(in, 0);
    std::string resaved;
    cpp::readEncryptedFile(in, resaved);
    FUZZ_CHECK(resaved == withLfEnds(saved));
    return 0;
}
