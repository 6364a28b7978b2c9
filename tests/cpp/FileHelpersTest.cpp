/*
 * Tests the file helpers: name and path validation, paths made so they cannot climb out of their
 * folder, small text helpers, file attributes, comparing and appending files, 64-bit sizes and
 * times and their texts, line reading from C and C++ streams, the byte reader with its block
 * boundaries and pushback, the file writer's error reports and temporary file removal. Times are
 * built with timegm, and the tests that turn times into text pin the local zone through
 * ScopedTimeZone so the expected texts hold on any machine.
 */
#include "cpp/FileHelpers.h"
#include "cpp/KByteReader.h"
#include "cpp/KFileWriter.h"
#include "cpp/KTempFile.h"

#include "TempFolder.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <sys/stat.h>

namespace fs = boost::filesystem;
using testsupport::TempFolder;

TEST(FileNames, ValidNamesAndPaths)
{
    EXPECT_TRUE(cpp::isValidFileName("report 2024.txt"));
    // Each reserved character, and tab and newline, placed inside a name makes it invalid; int(c)
    // prints its code because tab and newline are invisible in a message.
    for (char c : std::string("\\/<>:\"|?*\t\n"))
        EXPECT_FALSE(cpp::isValidFileName(std::string("a") + c + "b")) << int(c);

    struct Case
    {
        const char* text;
        bool valid;
    };
    // Both slash and backslash count as separators, a colon passes only as the second character
    // after a single letter, and doubled separators and a trailing one are accepted.
    const Case paths[] = {
        {"", false},
        {"a", true},
        {"/", true},
        {"\\", true},
        {"?", false},
        {"/usr/local/file.txt", true},
        {"C:\\dir\\file.txt", true},
        {"C:\\a?b", false},
        {"\\\\server\\share\\x", true},
        {"\\\\server\\sh|are", false},
        {"dir//file", true}, // empty pieces pass
        {"dir/", true},
        {"a:b", true},   // a drive-relative path
        {"ab:c", false}, // a colon is only a drive's
        {"dir/tab\there", false},
    };
    for (const Case& c : paths)
        EXPECT_EQ(cpp::isValidPath(c.text), c.valid) << c.text;

    // Tab passes as a single character here although a name holding a tab was rejected above, so
    // name validity checks more than each character alone.
    EXPECT_TRUE(cpp::isAllowedFileNameChar('\t'));
    EXPECT_TRUE(cpp::isAllowedFileNameChar('a'));
    for (char c : std::string("\"*/:<>?\\|"))
        EXPECT_FALSE(cpp::isAllowedFileNameChar(c)) << c;
    EXPECT_TRUE(cpp::isSeparator('/'));
    EXPECT_TRUE(cpp::isSeparator('\\'));
    EXPECT_FALSE(cpp::isSeparator(':'));
}

TEST(FileNames, SafePathsStayInTheirFolder)
{
    struct Case
    {
        const char* text;
        const char* safe;
    };
    // Reserved characters become '_', a leading slash and each '..' piece are dropped rather than
    // applied (so "dir/../../x" gives "dir/x"), and '.' and empty pieces are removed.
    const Case cases[] = {
        {"dir/file.txt", "dir/file.txt"},
        {"what?/*.txt", "what_/_.txt"},
        {"a\\b:c", "a_b_c"},
        {"../../etc/passwd", "etc/passwd"},
        {"dir/../../x", "dir/x"},
        {"/etc/passwd", "etc/passwd"},
        {"./a//b/.", "a/b"},
        {"...", "..."}, // a name of three points does not climb
        {"..", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cpp::makeSafePath(c.text), fs::path(c.safe)) << c.text;
}

TEST(FileNames, SmallTextHelpers)
{
    EXPECT_TRUE(cpp::isAbsolutePath("/usr"));
    EXPECT_FALSE(cpp::isAbsolutePath("usr/bin"));
    // Only a leading '/' makes a path absolute here; a drive path is not absolute.
    EXPECT_FALSE(cpp::isAbsolutePath("C:\\x"));
    EXPECT_FALSE(cpp::isAbsolutePath(""));
    EXPECT_TRUE(cpp::startsWithDotDot("../x"));
    EXPECT_FALSE(cpp::startsWithDotDot("."));
    EXPECT_EQ(cpp::quote("a b"), "\"a b\"");
    // The empty string is returned unquoted.
    EXPECT_EQ(cpp::quote(""), "");
    EXPECT_EQ(cpp::padLeft("7", 3, '0'), "007");
    // A string longer than the width is returned whole, not cut.
    EXPECT_EQ(cpp::padLeft("1234", 3, '0'), "1234");
}

TEST(Files, AttributesAndTests)
{
    TempFolder folder;
    const std::string file = folder.write("f.txt", "abc");
    EXPECT_FALSE(cpp::isReadOnly(file));
    EXPECT_TRUE(cpp::setReadOnly(file));
    EXPECT_TRUE(cpp::isReadOnly(file));
    struct stat st
    {
    };
    stat(file.c_str(), &st);
    // Every write bit (the 0222 mask) is cleared for owner, group and others.
    EXPECT_EQ(st.st_mode & 0222, 0u);
    EXPECT_TRUE(cpp::clearReadOnly(file));
    EXPECT_FALSE(cpp::isReadOnly(file));
    // A missing file counts as read-only, while setting it read-only fails.
    EXPECT_TRUE(cpp::isReadOnly(folder.file("missing")));
    EXPECT_FALSE(cpp::setReadOnly(folder.file("missing")));

    EXPECT_TRUE(cpp::isReadable(file));
    EXPECT_FALSE(cpp::isReadable(""));
    EXPECT_FALSE(cpp::isReadable(folder.file("missing")));
    EXPECT_TRUE(cpp::isReadWrite(file));
    EXPECT_FALSE(cpp::isReadWrite(folder.file("missing")));

    EXPECT_TRUE(cpp::makeDir(folder.file("d")));
    EXPECT_FALSE(cpp::makeDir(folder.file("d")));
    EXPECT_FALSE(cpp::deleteFile(folder.file("d"))); // folders are not files
    EXPECT_TRUE(cpp::deleteFile(file));
    EXPECT_FALSE(cpp::deleteFile(file));
}

TEST(Files, EqualityAndAppending)
{
    TempFolder folder;
    const std::string big(20000, 'q');
    const std::string a = folder.write("a", big);
    const std::string b = folder.write("b", big);
    const std::string c = folder.write("c", big + "x");
    std::string changed = big;
    changed[12345] = 'r';
    const std::string d = folder.write("d", changed);
    const std::string e1 = folder.write("e1", "");
    const std::string e2 = folder.write("e2", "");
    EXPECT_TRUE(cpp::filesEqual(a, b));
    EXPECT_FALSE(cpp::filesEqual(a, c)); // one ends first
    EXPECT_FALSE(cpp::filesEqual(c, a));
    EXPECT_FALSE(cpp::filesEqual(a, d));
    EXPECT_TRUE(cpp::filesEqual(e1, e2));
    EXPECT_FALSE(cpp::filesEqual(a, folder.file("missing")));

    const std::string target = folder.write("t", "head\r\n");
    EXPECT_TRUE(cpp::appendFile(folder.write("s", "tail"), target));
    // The source's bytes are appended exactly, with the target's "\r\n" kept.
    EXPECT_EQ(TempFolder::read(target), "head\r\ntail");
    EXPECT_TRUE(cpp::appendFile(e1, target));
    EXPECT_TRUE(cpp::appendFile(a, folder.file("new"))); // the target is created
    EXPECT_TRUE(cpp::filesEqual(a, folder.file("new")));
    EXPECT_FALSE(cpp::appendFile(folder.file("missing"), target));

    // Appending a file to itself, by any name, is refused.
    fs::create_symlink(target, folder.file("link"));
    EXPECT_FALSE(cpp::appendFile(target, target));
    EXPECT_FALSE(cpp::appendFile(folder.file("link"), target));
    EXPECT_EQ(TempFolder::read(target), "head\r\ntail");
}

TEST(Files, SizesAndTimesBeyond32Bits)
{
    TempFolder folder;
    const std::string file = folder.write("f", std::string(3000, 'x'));
    EXPECT_EQ(cpp::getFileSize(file), 3000);
    // 3000 / 1024 = 2.9297, shown with two decimals as "2.93 KB".
    EXPECT_EQ(cpp::getFileSizeText(file), "2.93 KB");
    EXPECT_EQ(cpp::getFileSize(folder.file("missing")), 0);
    EXPECT_EQ(cpp::getFileSizeText(folder.write("empty", "")), "");

    const std::int64_t year2100 = 4102444800; // past 2038
    EXPECT_TRUE(cpp::setFileTime(file, year2100));
    EXPECT_EQ(cpp::getFileTime(file), year2100);
    EXPECT_EQ(cpp::getFileTimeText(file), "2100-01-01 00:00");
    EXPECT_EQ(cpp::getFileTime(folder.file("missing")), 0);
    EXPECT_EQ(cpp::getFileTimeText(folder.file("missing")), "");
    EXPECT_FALSE(cpp::setFileTime(folder.file("missing"), year2100));

    // A 5 GiB sparse file: sizes are 64-bit.
    const std::string sparse = folder.file("sparse");
    // truncate extends the empty file to 5 << 30 = 5368709120 bytes without writing data; that
    // size does not fit in 32 bits.
    ASSERT_EQ(truncate(folder.write("sparse", "").c_str(), 5LL << 30), 0);
    EXPECT_EQ(cpp::getFileSize(sparse), 5LL << 30);
    // Megabytes are the largest unit, so 5 GiB shows as 5120 MB.
    EXPECT_EQ(cpp::getFileSizeText(sparse), "5120.00 MB");
}

TEST(SizeText, BytesKilobytesMegabytes)
{
    struct Case
    {
        std::int64_t size;
        const char* text;
    };
    // Under 1024 the size is shown in bytes, from 1024 in kilobytes with two decimals, from
    // 1048576 in megabytes; 1048575 is 1023.999 KB and rounds to "1024.00 KB".
    const Case cases[] = {
        {0, "0 bytes"},
        {512, "512 bytes"},
        {1023, "1023 bytes"},
        {-5000, "-5000 bytes"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {2047, "2.00 KB"},
        {1029, "1.00 KB"}, // 1.0049 rounds down
        {1030, "1.01 KB"}, // 1.0059 rounds up
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {1536 * 1024, "1.50 MB"},
        {1536 * 1024 + 1023, "1.50 MB"}, // whole kilobytes are counted first
    };
    for (const Case& c : cases)
        EXPECT_EQ(cpp::getSizeText(c.size), c.text) << c.size;
}

namespace {

std::int64_t utc(int year, int month, int day, int hour, int minute)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0; timegm reads the fields as UTC, so the
    // result does not depend on the local zone.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return static_cast<std::int64_t>(timegm(&t));
}

// Pins the local time zone for one test.
struct ScopedTimeZone
{
    explicit ScopedTimeZone(const char* zone)
    {
        // The old value is copied into a string before setenv, which may replace the storage
        // getenv pointed to.
        const char* old = std::getenv("TZ");
        hadZone = old != nullptr;
        oldZone = hadZone ? old : "";
        setenv("TZ", zone, 1);
        // tzset makes the C library read TZ again, so the local-time calls below use the new zone.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (hadZone)
            setenv("TZ", oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool hadZone;
    std::string oldZone;
};

} // namespace

TEST(TimeText, DaysAndTextsRelativeToNow)
{
    ScopedTimeZone zone("UTC");
    // Friday 2024-03-15 09:30 UTC, with the local zone pinned to UTC.
    const std::int64_t now = utc(2024, 3, 15, 9, 30);
    EXPECT_EQ(cpp::secondsBetween(now - 90, now), 90);
    EXPECT_EQ(cpp::minutesBetween(now - 90, now), 1);
    EXPECT_EQ(cpp::minutesBetween(now, now - 90), -1);

    struct Case
    {
        std::int64_t time;
        int days;
        const char* text;
    };
    // Days are counted by calendar date, not by 24-hour spans: 23:50 on the day before is one day
    // back though under ten hours ago; two days or more, and any future time, show the full date.
    const Case cases[] = {
        {now - 600, 0, "Today 09:20"},
        {utc(2024, 3, 15, 0, 5), 0, "Today 00:05"},
        {utc(2024, 3, 14, 23, 50), 1, "Yesterday 23:50"},
        {utc(2024, 3, 14, 9, 45), 1, "Yesterday 09:45"}, // same hour, under a day ago
        {utc(2024, 3, 14, 9, 10), 1, "Yesterday 09:10"},
        {utc(2024, 3, 14, 0, 0), 1, "Yesterday 00:00"},
        {utc(2024, 3, 13, 22, 0), 2, "2024-03-13 22:00"},
        {utc(2024, 3, 8, 12, 0), 7, "2024-03-08 12:00"},
        {now + 3600, -1, "2024-03-15 10:30"}, // in the future
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cpp::daysBetween(c.time, now), c.days) << c.text;
        EXPECT_EQ(cpp::getTimeText(c.time, now), c.text);
    }
}

TEST(TimeText, CountsDaysByTheLocalClock)
{
    // In a POSIX TZ string the offset's sign is reversed, so "XYZ-5" is UTC+5 and 02:00 UTC is
    // 07:00 local.
    ScopedTimeZone zone("XYZ-5");                    // five hours east of UTC
    const std::int64_t now = utc(2024, 3, 15, 2, 0); // 07:00 local
    // 18:00 UTC on the 14th is 23:00 local on the 14th, one day back; 19:30 UTC is 00:30 local on
    // the 15th, the same day as now.
    EXPECT_EQ(cpp::getTimeText(utc(2024, 3, 14, 18, 0), now), "Yesterday 23:00");
    EXPECT_EQ(cpp::getTimeText(utc(2024, 3, 14, 19, 30), now), "Today 00:30");
    EXPECT_EQ(cpp::getTimeText(utc(2024, 3, 13, 18, 0), now), "2024-03-13 23:00");
}

TEST(ReadLine, FromRuntimeStreams)
{
    TempFolder folder;
    const std::string longLine(10000, 'L');
    // Mixes "\r\n" and "\n" line ends, an empty line, a 10000-byte line and a last line with no
    // line end.
    const std::string file = folder.write("lines", "one\r\ntwo\n\n" + longLine + "\nlast");
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    std::string line;
    std::vector<std::string> lines;
    while (cpp::readLine(stream, line))
        lines.push_back(line);
    std::fclose(stream);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", longLine, "last"}));
    EXPECT_EQ(line, "last"); // untouched at the end

    // "\r\n" is removed as a line end, while the tab before it stays part of the line.
    std::istringstream in("alpha\r\nbeta\t\r\n\ngamma");
    std::vector<std::string> read;
    while (cpp::readLine(in, line))
        read.push_back(line);
    EXPECT_EQ(read, (std::vector<std::string>{"alpha", "beta", "", "gamma"}));
}

namespace {

// Reads until get throws and keeps the message, which tells how the reader reached the end.
std::string readAll(cpp::KByteReader& reader, std::string& error)
{
    std::string bytes;
    try {
        for (;;)
            bytes.push_back(reader.get());
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    return bytes;
}

} // namespace

TEST(ByteReader, ReadsEveryByteOfEverySize)
{
    TempFolder folder;
    struct Case
    {
        std::size_t size;
        const char* endError;
    };
    // Sizes around the 8192-byte block: a size that is a whole number of blocks ends with "End of
    // file", every other size, 0 included, with "Unexpected end of file", and in both cases every
    // byte comes back.
    const Case cases[] = {
        {0, "Unexpected end of file"},
        {1, "Unexpected end of file"},
        {100, "Unexpected end of file"},
        {8191, "Unexpected end of file"},
        {8192, "End of file"}, // the last byte of a full block is not lost
        {8193, "Unexpected end of file"},
        {16384, "End of file"},
        {20000, "Unexpected end of file"},
    };
    for (const Case& c : cases) {
        std::string bytes(c.size, '\0');
        for (std::size_t i = 0; i < c.size; ++i)
            bytes[i] = static_cast<char>((i * 7) & 0xFF);
        const std::string file = folder.write("data", bytes);
        cpp::KByteReader reader(file);
        std::string error;
        EXPECT_EQ(readAll(reader, error), bytes) << c.size;
        EXPECT_EQ(error, c.endError) << c.size;
        std::string again;
        EXPECT_EQ(readAll(reader, again), "") << c.size; // and stays at the end
        EXPECT_EQ(again, c.endError) << c.size;
    }
}

TEST(ByteReader, CountsLinesAndTakesCharactersBack)
{
    TempFolder folder;
    cpp::KByteReader reader(folder.write("text", "ab\ncd\n"));
    EXPECT_EQ(reader.getName(), folder.file("text"));
    // Lines start at 1 and the count goes up once a '\n' is read from the file.
    EXPECT_EQ(reader.getLine(), 1);
    EXPECT_EQ(reader.get(), 'a');
    EXPECT_EQ(reader.get(), 'b');
    EXPECT_EQ(reader.get(), '\n');
    EXPECT_EQ(reader.getLine(), 2);
    reader.unget('x');
    reader.unget('y');
    EXPECT_EQ(reader.get(), 'y'); // last given back, first out
    EXPECT_EQ(reader.get(), 'x');
    reader.unget('\n');
    EXPECT_EQ(reader.get(), '\n');
    EXPECT_EQ(reader.getLine(), 2); // given-back characters count no line
    EXPECT_EQ(reader.get(), 'c');

    // 1024 given-back characters fit; the next one is refused with an exception.
    for (int i = 0; i < 1024; ++i)
        reader.unget('z');
    EXPECT_THROW(reader.unget('!'), std::runtime_error); // refused, not written past the end
    for (int i = 0; i < 1024; ++i)
        EXPECT_EQ(reader.get(), 'z');
    EXPECT_EQ(reader.get(), 'd');
}

TEST(ByteReader, MissingFileNamesItsError)
{
    TempFolder folder;
    const std::string missing = folder.file("missing");
    try {
        cpp::KByteReader reader(missing);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), missing + ": No such file or directory");
    }
}

TEST(FileWriter, WritesAndReportsFailures)
{
    TempFolder folder;
    const std::string file = folder.file("out");
    {
        cpp::KFileWriter writer(file);
        writer.putChar('a');
        writer.write("bc", 2);
        writer.putString(std::string("d\0e", 3));
        writer.close();
        writer.close(); // a second close does nothing
        // Writing after close throws instead of being ignored.
        EXPECT_THROW(writer.putChar('x'), std::runtime_error);
    }
    EXPECT_EQ(TempFolder::read(file), std::string("abcd\0e", 6));

    const std::string missing = folder.file("no/such/dir/out");
    try {
        cpp::KFileWriter writer(missing);
        ADD_FAILURE() << "opened in a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(missing + ": No such file or directory", e.what());
    }

    // A full device fails at the latest when the writer closes.
    bool threw = false;
    try {
        // /dev/full opens but refuses data, and the error may surface on a write or only when
        // buffered bytes are written at close, so the test accepts either.
        cpp::KFileWriter writer("/dev/full");
        writer.putString(std::string(100000, 'x'));
        writer.close();
    } catch (const std::runtime_error& e) {
        threw = true;
        EXPECT_EQ(std::string(e.what()), "/dev/full: No space left on device");
    }
    EXPECT_TRUE(threw);
}

TEST(TempFile, RemovesItsFileEvenWhenReadOnly)
{
    TempFolder folder;
    const std::string file = folder.write("temp", "x");
    // Read-only permissions on the file do not stop the temporary file from removing it.
    chmod(file.c_str(), 0444);
    {
        cpp::KTempFile temp(file);
        EXPECT_EQ(temp.getName(), file);
    }
    EXPECT_FALSE(fs::exists(file));
    // A default-made temporary file holds an empty name.
    cpp::KTempFile none; // holds no name, removes nothing
    EXPECT_EQ(none.getName(), "");
}
