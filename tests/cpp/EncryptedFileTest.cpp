/*
 * Tests the scrambled, compressed file format: a keystream transform that is its own inverse and
 * restarts at each call, a zlib stream followed by the text's length in four little-endian bytes,
 * and whole-file reads and writes built on the two. The helpers build length trailers, undo the
 * scramble to inspect what lies on disk, and make repeatable random data from a seed. Read
 * failures are checked for their full message and for leaving the caller's output string
 * unchanged. Write failures are checked for leaving the old file in place with no extra entry in
 * its folder. The memory-mapped file is tested as an iterator over a file's bytes.
 */
#include "cpp/EncryptedFile.h"
#include "cpp/KMemoryMappedFile.h"

#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>

using testsupport::FileSizeLimit;
using testsupport::TempFolder;

namespace {

// Least significant byte first, so 300 gives the bytes 2C 01 00 00, the trailer the compression
// test expects.
std::string lengthBytes(std::uint32_t n)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((n >> shift) & 0xFF));
    return bytes;
}

// The scramble and its undoing are the same call; the two helper names only make the direction
// readable where they are used.
std::string unscrambled(std::string bytes)
{
    cpp::scrambleBytes(bytes.begin(), bytes.end());
    return bytes;
}

std::string scrambled(std::string bytes)
{
    return unscrambled(std::move(bytes)); // the transform is its own inverse
}

std::string randomBytes(std::size_t n, unsigned seed)
{
    // A fixed seed gives the same bytes on every run, so a failing case repeats exactly.
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Returns the exception's message, or "no error" when the read succeeds, so a single EXPECT_EQ
// checks the whole message and a missing error shows up as a mismatch.
std::string expectReadError(const std::string& file, std::string& out)
{
    try {
        cpp::readEncryptedFile(file, out);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(Scrambler, KeystreamStartsWithTheFormatsBytes)
{
    EXPECT_EQ(cpp::getScramblerStart(), 0x6D4A91C3u);
    // Scrambling twelve zero bytes exposes the start of the keystream, which is compared with the
    // fixed bytes below.
    std::string zeros(12, '\0');
    cpp::scrambleBytes(zeros.begin(), zeros.end());
    const unsigned char expected[] = {0xa7, 0x20, 0x91, 0xb3, 0x21, 0x06,
                                      0x34, 0xcb, 0xb5, 0x04, 0x2f, 0x3d};
    EXPECT_EQ(zeros, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(Scrambler, StartValueIsASettingWithTheFormatsDefault)
{
    // The start value lives in a setting, not only in the code path; a
    // different value gives a different keystream, and the default comes back.
    std::string defaultStream(4, '\0');
    cpp::scrambleBytes(defaultStream.begin(), defaultStream.end());
    // The start value is shared by every later call, so it is set back to the default before any
    // assertion can report.
    cpp::setScramblerStart(12345u);
    EXPECT_EQ(cpp::getScramblerStart(), 12345u);
    std::string otherStream(4, '\0');
    cpp::scrambleBytes(otherStream.begin(), otherStream.end());
    cpp::setScramblerStart(cpp::defaultScramblerStart);
    EXPECT_NE(otherStream, defaultStream);
    EXPECT_EQ(cpp::getScramblerStart(), 0x6D4A91C3u);
}

TEST(Scrambler, IsItsOwnInverseAndRestartsEveryCall)
{
    const std::string original = randomBytes(1000, 7);
    std::string bytes = original;
    cpp::scrambleBytes(bytes.begin(), bytes.end());
    EXPECT_NE(bytes, original);
    std::string again = original;
    cpp::scrambleBytes(again.begin(), again.end());
    EXPECT_EQ(again, bytes); // same content, same bytes: the keystream restarts
    cpp::scrambleBytes(bytes.begin(), bytes.end());
    EXPECT_EQ(bytes, original);

    // Works on plain byte pointers too (the clipboard payloads use them).
    char raw[3] = {0, 0, 0};
    // The same function accepts plain char pointers as its range; the first and third bytes match
    // those of the twelve-byte table above.
    cpp::scrambleBytes(raw, raw + 3);
    EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0xa7);
    EXPECT_EQ(static_cast<unsigned char>(raw[2]), 0x91);
}

TEST(EncryptedText, CompressedDataEndsWithLittleEndianLength)
{
    const std::string text(300, 'x');
    // Three hundred equal bytes compress well, and the last four bytes of the result are 300
    // written least significant byte first.
    const std::string data = cpp::compressText(text);
    ASSERT_GT(data.size(), 4u);
    EXPECT_EQ(data.substr(data.size() - 4), std::string("\x2c\x01\x00\x00", 4));
    EXPECT_EQ(static_cast<unsigned char>(data[0]), 0x78); // a zlib stream, not raw deflate
    EXPECT_EQ(cpp::uncompressText(data), text);
}

TEST(EncryptedText, WriteThenReadGivesTheSameBytes)
{
    TempFolder folder;
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    // Covers the empty text, one byte, mixed line ends, every byte value, 200000 random bytes that
    // hardly compress and 1 MiB of one repeated byte.
    const std::string texts[] = {
        "", "a", "line one\r\nline two\n", all, randomBytes(200000, 3), std::string(1 << 20, 'z')};
    for (const std::string& text : texts) {
        const std::string file = folder.file("doc.vuza");
        cpp::writeEncryptedFile(file, text);
        // Starting from "old" shows the read replaces the string rather than appending to it.
        std::string out = "old";
        cpp::readEncryptedFile(file, out);
        EXPECT_EQ(out, text) << "text of " << text.size() << " bytes";

        // On disk: the scrambled zlib stream and the scrambled length.
        const std::string raw = unscrambled(TempFolder::read(file));
        ASSERT_GE(raw.size(), 4u);
        EXPECT_EQ(raw.substr(raw.size() - 4), lengthBytes(static_cast<std::uint32_t>(text.size())));
        EXPECT_EQ(cpp::uncompressText(raw), text);
    }
}

TEST(EncryptedText, EqualTextsGiveEqualFiles)
{
    TempFolder folder;
    // Two writes of the same text give identical files, so the written bytes depend only on the
    // text.
    cpp::writeEncryptedFile(folder.file("a"), "same text");
    cpp::writeEncryptedFile(folder.file("b"), "same text");
    EXPECT_EQ(TempFolder::read(folder.file("a")), TempFolder::read(folder.file("b")));
}

TEST(EncryptedText, DamagedFilesThrowNamingTheFileAndKeepTheOutput)
{
    TempFolder folder;
    const std::string text = "The quick brown fox jumps over the lazy dog. 0123456789";
    const std::string good = cpp::compressText(text);
    // The zlib data without its trailer, so each case can attach a trailer of its own.
    const std::string stream = good.substr(0, good.size() - 4);
    const std::uint32_t n = static_cast<std::uint32_t>(text.size());

    std::string changed = good;
    // Flips one bit in the middle of the stream.
    changed[changed.size() / 2] ^= 0x10;

    const char* const damaged = "the compressed data is damaged";
    const char* const wrongLength = "its length field does not match its data";
    const char* const tooShort = "too short to be an encrypted file";
    struct Case
    {
        const char* what;
        std::string plain; // before scrambling
        const char* reason;
    };
    // Under four bytes is reported as too short; a trailer below the real length or beyond what
    // the stream can hold is a wrong length; a bad stream, or a zero trailer with no stream before
    // it, is damaged.
    const Case cases[] = {
        {"a changed byte in the stream", changed, damaged},
        {"a trailer below the real length", stream + lengthBytes(n - 1), wrongLength},
        {"a trailer no stream of this size can fill", stream + lengthBytes(0xFFFFFFFFu),
         wrongLength},
        {"no stream at all", lengthBytes(0), damaged},
        {"1 byte", std::string(1, '\x78'), tooShort},
        {"2 bytes", std::string("\x78\x9c", 2), tooShort},
        {"3 bytes", std::string("\x00\x00\x00", 3), tooShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = folder.write("bad.vuza", scrambled(c.plain));
        std::string out = "former value";
        // A file read reports "Decompressing error.: ", the path, ": " and the reason, while
        // decoding in memory gives only "Decompressing error.".
        EXPECT_EQ(expectReadError(file, out), "Decompressing error.: " + file + ": " + c.reason);
        EXPECT_EQ(out, "former value");
        // The same data decoded in memory has no file to name.
        try {
            cpp::uncompressText(c.plain);
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("Decompressing error.", e.what());
        }
    }

    // A trailer above the real length still gives the text that the stream holds.
    const std::string file = folder.write("long.vuza", scrambled(stream + lengthBytes(n + 1000)));
    std::string out;
    cpp::readEncryptedFile(file, out);
    EXPECT_EQ(out, text);
}

// What a writer leaves when it cannot compress, and a file just created:
// an empty text, not a damaged file.
TEST(EncryptedText, AnEmptyFileHoldsTheEmptyText)
{
    TempFolder folder;
    std::string out = "former value";
    // A zero-byte file is not reported as too short.
    cpp::readEncryptedFile(folder.write("empty.vuza", ""), out);
    EXPECT_EQ(out, "");
}

TEST(EncryptedText, MissingFileAndDirectoryDoNotExistAndTheErrorNamesThem)
{
    TempFolder folder;
    std::string out = "kept";
    const std::string missing = folder.file("missing.vuza");
    // Each message joins the prefix, the path and the system's error text, for a missing file and
    // for a directory alike.
    EXPECT_EQ(expectReadError(missing, out),
              "File doesn't exist: " + missing + ": No such file or directory");
    EXPECT_EQ(expectReadError(folder.path().string(), out),
              "File doesn't exist: " + folder.path().string() + ": Is a directory");
    EXPECT_EQ(out, "kept");
}

namespace {

std::size_t entriesIn(const boost::filesystem::path& folder)
{
    // Counts a folder's entries; the write tests use it to show that no temporary file is left
    // behind.
    return static_cast<std::size_t>(
        std::distance(boost::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(EncryptedText, FailedWriteKeepsTheOldFileAndThrows)
{
    TempFolder folder;
    const std::string file = folder.file("doc.vuza");
    cpp::writeEncryptedFile(file, "the old text");
    const std::string before = TempFolder::read(file);

    bool threw = false;
    {
        // The 64 KiB of random bytes is written while a FileSizeLimit of 1024 is in scope, and the
        // test expects the write to throw.
        FileSizeLimit limit(1024);
        try {
            cpp::writeEncryptedFile(file, randomBytes(64 * 1024, 11)); // does not compress
        } catch (const std::runtime_error&) {
            threw = true;
        }
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(TempFolder::read(file), before);
    EXPECT_EQ(entriesIn(folder.path()), 1u); // the temporary file is gone
    std::string out;
    cpp::readEncryptedFile(file, out);
    EXPECT_EQ(out, "the old text");
}

TEST(EncryptedText, WriteThatCannotOpenThrows)
{
    TempFolder folder;
    const std::string target = folder.file("no/such/folder/doc.vuza");
    try {
        cpp::writeEncryptedFile(target, "x");
        ADD_FAILURE() << "written into a missing folder";
    } catch (const std::runtime_error& e) {
        // Unlike a failed read, the message is just the path and the system's error text, with no
        // prefix.
        EXPECT_EQ(target + ": No such file or directory", e.what());
    }
    // A directory in the target's place is not replaced.
    boost::filesystem::create_directory(folder.file("dir.vuza"));
    EXPECT_THROW(cpp::writeEncryptedFile(folder.file("dir.vuza"), "x"), std::runtime_error);
    EXPECT_TRUE(boost::filesystem::is_directory(folder.file("dir.vuza")));
    // The folder still holds only the directory, so the failed write left no temporary beside it.
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(EncryptedText, SaveKeepsPermissionsAndLinks)
{
    TempFolder folder;
    const std::string file = folder.file("doc.vuza");
    cpp::writeEncryptedFile(file, "first");
    // The mode is set after the first write, so only a rewrite that keeps it can pass the check
    // below.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    boost::filesystem::create_symlink(file, folder.file("link.vuza"));

    // Written through the link: afterwards the link is still a link and the file it names has the
    // new text and its old mode.
    cpp::writeEncryptedFile(folder.file("link.vuza"), "second");
    EXPECT_TRUE(boost::filesystem::is_symlink(folder.file("link.vuza")));
    struct stat st
    {
    };
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    std::string out;
    cpp::readEncryptedFile(file, out);
    EXPECT_EQ(out, "second");
}

TEST(MemoryMappedFile, IteratesOverTheFilesBytes)
{
    TempFolder folder;
    const std::string bytes = randomBytes(10000, 5);
    const std::string file = folder.write("data.bin", bytes);
    const cpp::KMemoryMappedFile mapped(file);
    // The mapped object itself is the begin iterator, and end() gives the matching end.
    EXPECT_EQ(std::string(mapped, mapped.end()), bytes);

    cpp::KMemoryMappedFile copy = mapped; // shares the view
    ++copy;
    // Advancing the copy leaves the original at the first byte, so the two compare unequal.
    EXPECT_EQ(*copy, bytes[1]);
    EXPECT_TRUE(copy != mapped);

    for (const std::string& name :
         {folder.write("empty", ""), folder.file("missing"), folder.path().string()}) {
        // An empty file, a missing file and a directory all give an empty range instead of
        // throwing.
        const cpp::KMemoryMappedFile none(name);
        EXPECT_TRUE(none == none.end()) << name;
    }
}
