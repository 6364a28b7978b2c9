/*
 * Holds the patterns and edits the figures share, and writes the generated files into the run's
 * folder. corpusPath and fixedLinesPath write a file only when none of that name can be opened
 * yet, so a folder kept with --dir serves later runs unchanged. tooComplexPath writes its file on
 * every call and hands back, through its reference argument, the line where the short range of the
 * too complex search starts.
 */
#include "bench/BenchTexts.h"

#include "bench/LanguageCorpus.h"
#include "bench/VhdlCorpus.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bench {

const char* const searchPattern = "end\\s+(process|if)\\b";
const char* const tooComplexPattern = "(\\w+)*\\:";
const std::size_t tooComplexTail = 5000;
const char* const replaced = "clk";
const char* const replacement = "clock";
const unsigned pastedLines = 10000;
const char* const realXmlPath = "/usr/share/mime/packages/freedesktop.org.xml";

namespace {

// The text of the too complex search: the corpus cut to 1 MB, without its
// colons, and a last line of one 30-letter word.
const std::size_t tooComplexBytes = 1000000;
// The line length of the per-line memory figures.
const std::size_t fixedLength = 39;

} // namespace

std::string corpusPath(const std::string& dir, unsigned lines, const std::string& language)
{
    // Only VHDL's extension differs from its name: folder "d", 10,000 lines and "tcl" give
    // "d/tcl_10000.tcl".
    const std::string extension = language == "vhdl" ? "vhd" : language;
    const std::string path = dir + "/" + language + "_" + std::to_string(lines) + "." + extension;
    // A file that opens is taken as written already; its contents are not checked.
    std::ifstream existing(path, std::ios::binary);
    if (!existing) {
        const std::string text = makeCorpus(language, lines);
        std::ofstream out(path, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    return path;
}

std::string fixedLinesPath(const std::string& dir, unsigned lines)
{
    const std::string path = dir + "/vhdl39_" + std::to_string(lines) + ".vhd";
    std::ifstream existing(path, std::ios::binary);
    if (!existing) {
        const std::string text = makeVhdl(lines);
        std::string fixed;
        fixed.reserve(static_cast<std::size_t>(lines) * 40);
        // Each line is cut or filled with blanks to 39 characters and ended by "\n".
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = text.find('\n', from);
            std::string line = text.substr(from, end - from);
            line.resize(fixedLength, ' ');
            fixed += line;
            fixed += '\n';
            from = end + 1;
        }
        std::ofstream out(path, std::ios::binary);
        out.write(fixed.data(), static_cast<std::streamsize>(fixed.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    return path;
}

std::string tooComplexPath(const std::string& dir, unsigned& tailLine)
{
    const std::string path = dir + "/no_colons_1MB.vhd";
    // 1,000,000 / 30 gives 33,333 generated lines; the text is then cut just after the last "\n"
    // at or before byte 1,000,000, so it ends on a whole line.
    std::string text = makeVhdl(static_cast<unsigned>(tooComplexBytes / 30));
    text.resize(text.rfind('\n', tooComplexBytes) + 1);
    // With no colon anywhere, the pattern's "\:" never matches and every word costs the full
    // search.
    std::replace(text.begin(), text.end(), ':', ' ');
    // The last line, the 30-letter word, has no "\n" after it.
    text += std::string(30, 'w');
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
    const std::size_t tail = text.find('\n', text.size() - tooComplexTail) + 1;
    tailLine = 1 + static_cast<unsigned>(std::count(text.begin(), text.begin() + tail, '\n'));
    return path;
}

std::string pastedText(unsigned lines)
{
    return makeVhdl(lines);
}

} // namespace bench
