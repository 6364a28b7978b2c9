/*
 * Checks and repairs file names and paths against characters that are not portable, and changes a
 * file's permissions, times and size through the platform layer and POSIX calls. It compares and
 * appends files in 8192-byte blocks and reads lines from C and C++ streams. getFileTimeText feeds
 * getFileTime into getTimeText, which picks its wording from daysBetween; getFileSizeText does the
 * same with getFileSize and getSizeText. Failures come back as false, 0 or an empty text.
 */
#include "cpp/FileHelpers.h"

#include "cpp/ModulePaths.h"
#include "platform/PosixFiles.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace cpp {

namespace {

// The characters that no portable file name holds, TAB and line feed included.
bool isForbiddenInName(char c)
{
    // strchr also finds the string's terminating NUL, so '\0' is excluded explicitly; otherwise it
    // would count as forbidden.
    return std::strchr("\\/<>:\"|?*\t\n", c) != nullptr && c != '\0';
}

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

int localHour(std::int64_t time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    // A time that localtime_r cannot convert counts as hour 0.
    if (::localtime_r(&t, &local) == nullptr)
        return 0;
    return local.tm_hour;
}

std::string formatLocalTime(std::int64_t time, const char* format)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr)
        return std::string();
    char buffer[128];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

// value with two decimals, rounded half up: "1.50".
std::string twoDecimals(double value)
{
    const bool negative = value < 0;
    // Rounds the magnitude to whole hundredths and prints the sign apart: 1.5 gives 150.5, floored
    // to 150, so "1.50"; 1.234 gives 123.9, floored to 123, so "1.23".
    const long long hundredths = static_cast<long long>(std::floor(std::fabs(value) * 100.0 + 0.5));
    std::string decimals = std::to_string(hundredths % 100);
    if (decimals.size() < 2)
        decimals.insert(0, 1, '0');
    return (negative ? "-" : "") + std::to_string(hundredths / 100) + "." + decimals;
}

} // namespace

bool isValidFileName(const std::string& text)
{
    for (char c : text) {
        if (isForbiddenInName(c))
            return false;
    }
    return true;
}

bool isValidPath(const std::string& text)
{
    if (text.empty())
        return false;
    // A single character passes only as a letter or a separator, so "1" fails while "a" and "/"
    // pass.
    if (text.size() == 1)
        return isLetter(text[0]) || isSeparator(text[0]);
    std::size_t start = 0;
    // Skips a leading "\\" prefix or a drive prefix such as "C:", whose ':' would otherwise be
    // rejected, then one separator. In "C:\dir\a?b" the scan starts at index 3 and stops at '?'.
    if ((text[0] == '\\' && text[1] == '\\') || (isLetter(text[0]) && text[1] == ':'))
        start = 2;
    if (start < text.size() && isSeparator(text[start]))
        ++start;
    // Every piece between separators must be a valid name; empty pieces pass.
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!isSeparator(text[i]) && isForbiddenInName(text[i]))
            return false;
    }
    return true;
}

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool isAllowedFileNameChar(char c)
{
    // The terminating NUL would match strchr, so '\0' is tested first to let it pass.
    return c == '\0' || std::strchr("\"*/:<>?\\|", c) == nullptr;
}

boost::filesystem::path makeSafePath(const std::string& text)
{
    boost::filesystem::path safe;
    std::size_t start = 0;
    // Looping while start equals the size handles the piece after the last '/'. Only '/' splits:
    // "../a/b:c" becomes "a/b_c", and "x\y" becomes the single component "x_y".
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        std::string component = text.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == "." || component == "..")
            continue;
        for (char& c : component) {
            if (!isAllowedFileNameChar(c))
                c = '_';
        }
        safe /= component;
    }
    return safe;
}

bool isAbsolutePath(const std::string& text)
{
    return !text.empty() && text[0] == '/';
}

bool startsWithDotDot(const std::string& text)
{
    return text.size() >= 2 && text[0] == '.' && text[1] == '.';
}

std::string quote(const std::string& text)
{
    return text.empty() ? text : "\"" + text + "\"";
}

std::string padLeft(const std::string& text, std::size_t width, char fill)
{
    return text.size() >= width ? text : std::string(width - text.size(), fill) + text;
}

bool setReadOnly(const std::string& name)
{
    platform::FileStatus status;
    // Masking with ~0222 clears the write bits of owner, group and others and keeps every other
    // mode bit.
    return platform::getFileStatus(name, status) &&
           platform::setPermissions(name, status.mode & ~0222u);
}

bool clearReadOnly(const std::string& name)
{
    platform::FileStatus status;
    return platform::getFileStatus(name, status) &&
           platform::setPermissions(name, status.mode | S_IWUSR);
}

bool isReadOnly(const std::string& name)
{
    platform::FileStatus status;
    return !platform::getFileStatus(name, status) || (status.mode & S_IWUSR) == 0;
}

bool isReadable(const std::string& name)
{
    if (name.empty())
        return false;
    std::FILE* file = std::fopen(name.c_str(), "r");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

bool isReadWrite(const std::string& name)
{
    return platform::isReadWriteAccessible(name);
}

bool deleteFile(const std::string& name)
{
    return !name.empty() && ::unlink(name.c_str()) == 0;
}

bool makeDir(const std::string& name)
{
    // Creates one level only, with 0777 narrowed by the process umask; an existing entry makes
    // mkdir fail, so the answer is false.
    return !name.empty() && ::mkdir(name.c_str(), 0777) == 0;
}

bool filesEqual(const std::string& a, const std::string& b)
{
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    if (!first || !second)
        return false;
    char bufferA[8192];
    char bufferB[8192];
    for (;;) {
        first.read(bufferA, sizeof bufferA);
        second.read(bufferB, sizeof bufferB);
        const std::streamsize n = first.gcount();
        // Counts that differ mean one file ended first. Two empty files both read 0 bytes and
        // compare equal. Files of exactly 8192 bytes match in the first round and end with 0 bytes
        // each in the second.
        if (n != second.gcount() || std::memcmp(bufferA, bufferB, static_cast<std::size_t>(n)))
            return false;
        if (n < static_cast<std::streamsize>(sizeof bufferA))
            return true; // both ended together
    }
}

bool appendFile(const std::string& source, const std::string& target)
{
    // Appending a file to itself would read what it has just written, for ever.
    if (platform::isSameFile(source, target))
        return false;
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    std::ofstream out(target, std::ios::binary | std::ios::app);
    if (!out)
        return false;
    char buffer[8192];
    // The comma expression reads first and then tests the count, so the last, partial block is
    // written even though that read set the fail bit.
    while (in.read(buffer, sizeof buffer), in.gcount() > 0) {
        if (!out.write(buffer, in.gcount()))
            return false;
    }
    out.flush();
    // Reaching the end sets fail but not bad on the input, so only bad marks a read error.
    return !in.bad() && static_cast<bool>(out);
}

std::int64_t getFileTime(const boost::filesystem::path& path)
{
    platform::FileStatus status;
    return platform::getFileStatus(nativePath(path), status) ? status.modified : 0;
}

bool setFileTime(const boost::filesystem::path& path, std::int64_t time)
{
    return platform::setFileTimes(nativePath(path), time);
}

std::int64_t getFileSize(const boost::filesystem::path& path)
{
    platform::FileStatus status;
    return platform::getFileStatus(nativePath(path), status) ? status.size : 0;
}

std::string getFileSizeText(const boost::filesystem::path& path)
{
    const std::int64_t size = getFileSize(path);
    return size == 0 ? std::string() : getSizeText(size);
}

std::string getFileTimeText(const boost::filesystem::path& path)
{
    const std::int64_t time = getFileTime(path);
    return time > 0 ? getTimeText(time) : std::string();
}

std::int64_t secondsBetween(std::int64_t first, std::int64_t second)
{
    return second - first;
}

std::int64_t minutesBetween(std::int64_t first, std::int64_t second)
{
    return (second - first) / 60;
}

int daysBetween(std::int64_t first, std::int64_t second)
{
    if (first > second)
        return -1;
    const std::int64_t minutes = minutesBetween(first, second);
    // Counts whole 24-hour periods; the hour comparisons below add one day when the local clock
    // passed midnight in the remainder.
    const int days = static_cast<int>(minutes / 1440);
    const int firstHour = localHour(first);
    const int secondHour = localHour(second);
    // A later hour on the first side means midnight lies in between: 23:00 to 01:00 the next day
    // is 120 minutes, 0 whole days, yet gives 1.
    if (firstHour > secondHour)
        return days + 1;
    if (firstHour != secondHour)
        return days;
    // With equal hours, one more day counts when the span is within an hour of the next whole day:
    // 10:30 to 10:10 the next day is 1420 minutes and 0 days, and (1420 + 60) / 1440 is 1, so 1.
    return (minutes + 60) / 1440 >= days + 1 ? days + 1 : days;
}

std::string getTimeText(std::int64_t time)
{
    return getTimeText(time, static_cast<std::int64_t>(std::time(nullptr)));
}

std::string getTimeText(std::int64_t time, std::int64_t now)
{
    switch (daysBetween(time, now)) {
    case 0:
        return "Today " + formatLocalTime(time, "%H:%M");
    case 1:
        return "Yesterday " + formatLocalTime(time, "%H:%M");
    default:
        return formatLocalTime(time, "%Y-%m-%d %H:%M");
    }
}

std::string getSizeText(std::int64_t size)
{
    // 1536 bytes are 1 kilobyte and print as "1.50 KB". From 1 MB on, the truncated kilobyte count
    // is divided, so 1572864 bytes are 1536 KB and "1.50 MB".
    const std::int64_t kilobytes = size / 1024;
    if (kilobytes < 1)
        return std::to_string(size) + " bytes";
    if (kilobytes / 1024 < 1)
        return twoDecimals(static_cast<double>(size) / 1024.0) + " KB";
    return twoDecimals(static_cast<double>(kilobytes) / 1024.0) + " MB";
}

bool readLine(std::FILE* stream, std::string& line)
{
    if (stream == nullptr)
        return false;
    std::string text;
    char buffer[4096];
    bool any = false;
    // fgets takes at most 4095 characters per call. Pieces are joined until one ends in a line
    // feed or the stream ends, so a last line without a line feed is returned too.
    while (std::fgets(buffer, sizeof buffer, stream) != nullptr) {
        any = true;
        text += buffer;
        if (!text.empty() && text.back() == '\n')
            break; // a longer line takes several reads, never several results
    }
    if (!any)
        return false;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    line = text;
    return true;
}

std::istream& readLine(std::istream& stream, std::string& line)
{
    std::string text;
    if (!std::getline(stream, text))
        return stream;
    // Any trailing control character goes, tabs and the '\r' of a "\r\n" line included.
    while (!text.empty() && std::iscntrl(static_cast<unsigned char>(text.back())))
        text.pop_back();
    line = text;
    return stream;
}

} // namespace cpp
