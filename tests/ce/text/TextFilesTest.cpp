#include "ce/text/TextFiles.h"

#include "tests/cpp/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

using namespace ce;
using testsupport::TempFolder;

namespace {

struct Split
{
    std::vector<std::string> lines;
    bool finalLineEnd = false;
    std::size_t reserved = 0;
};

Split splitBytes(const std::string& bytes)
{
    Split split;
    split.finalLineEnd = forEachLine(bytes, [&split](const char* data, std::size_t size) {
        split.lines.emplace_back(data, size);
    });
    split.reserved = countLines(bytes);
    return split;
}

} // namespace

// Reading a file in blocks gives the lines that splitting its bytes gives,
// also where lines and line ends meet the ends of the blocks.
TEST(TextFiles, FileLinesReadInBlocksMatchTheSplitBytes)
{
    const std::size_t block = 65536;
    const std::string longLine(3 * block + 17, 'x');
    const std::string cases[] = {
        "",
        "\n",
        "a",
        "a\nb",
        "a\n\nb\n",
        std::string(block - 1, 'y') + "\nz",   // a line end last in the first block
        std::string(block, 'y') + "\nz\n",     // a line end first in the second block
        "head\n" + longLine + "\n" + longLine, // lines over several blocks
        std::string(2 * block, '\n'),          // nothing but line ends
        std::string("nul\0inside\n", 11),
    };
    TempFolder folder;
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const std::string path = folder.write("lines.txt", bytes);
        Split read;
        read.finalLineEnd = !bytes.empty(); // overwritten
        ASSERT_TRUE(readFileLines(
            path, [&read](std::size_t count) { read.reserved = count; },
            [&read](const char* data, std::size_t size) { read.lines.emplace_back(data, size); },
            read.finalLineEnd));
        const Split expected = splitBytes(bytes);
        EXPECT_EQ(read.lines, expected.lines);
        EXPECT_EQ(read.finalLineEnd, expected.finalLineEnd);
        EXPECT_EQ(read.reserved, expected.reserved);
    }
}

TEST(TextFiles, FileLinesOfAFolderOrAMissingFileFail)
{
    TempFolder folder;
    bool finalLineEnd = false;
    unsigned calls = 0;
    const auto reserve = [&calls](std::size_t) { ++calls; };
    const auto line = [&calls](const char*, std::size_t) { ++calls; };
    errno = 0;
    EXPECT_FALSE(readFileLines(folder.path().string(), reserve, line, finalLineEnd));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(readFileLines(folder.file("missing.txt"), reserve, line, finalLineEnd));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(calls, 0u);
}
