/*
 * Gives the fuzz targets their shared helpers: a per-process scratch folder that a function-local
 * static makes on first use and removes at exit, file helpers that send any failure to fail(), a
 * single offscreen QApplication, decoders that turn input bytes into wide text, lines or
 * "%%"-separated parts, and printable forms for failure messages. Since fail() prints and aborts,
 * a helper that detects an error ends the run instead of returning.
 */
#include "FuzzSupport.h"

#include "ce/text/TextConversions.h"

#include <QApplication>

#include <boost/filesystem/operations.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace fuzz {

namespace {

struct Scratch
{
    std::string path;

    Scratch()
    {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/codeedit-fuzz-XXXXXX";
        // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed;
        // with no folder there is nothing to fuzz, hence the abort.
        if (!::mkdtemp(&pattern[0])) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
    }
    ~Scratch()
    {
        // Errors are swallowed so that destruction at exit cannot throw.
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::string& scratchDir()
{
    // Built on the first call; its destructor runs among the static destructors at exit and
    // removes the whole tree.
    static const Scratch scratch;
    return scratch.path;
}

std::string scratchPath(const std::string& name)
{
    return scratchDir() + "/" + name;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing flushes, so checking the stream afterwards also catches errors that only the flush
    // reports.
    if (!out)
        fail("writeFile", __FILE__, __LINE__, path);
}

void makeDir(const std::string& path)
{
    boost::system::error_code error;
    boost::filesystem::create_directories(path, error);
    if (error)
        fail("makeDir", __FILE__, __LINE__, path + ": " + error.message());
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("readFile", __FILE__, __LINE__, path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string resourceDir()
{
    return CODEEDIT_RESOURCE_DIR;
}

void ensureApplication()
{
    // Never destroyed: at exit, Qt's own globals may be gone before it.
    static QApplication* application = nullptr;
    if (application)
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Kept static because QApplication goes on using argc and argv after its constructor.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    ::setlocale(LC_ALL, "C"); // QApplication may have changed it
}

void fail(const char* condition, const char* file, int line, const std::string& detail)
{
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n  at %s:%d\n", condition, file, line);
    if (!detail.empty())
        std::fprintf(stderr, "  %s\n", detail.c_str());
    std::fflush(stderr);
    std::abort();
}

std::wstring decodeText(const char* data, std::size_t size)
{
    std::wstring text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The escape needs two bytes after it: 01 12 34 gives the code unit 0x1234, while a 0x01
        // among the last two bytes is widened as an ordinary byte.
        if (data[i] == '\x01' && i + 2 < size) {
            const unsigned high = static_cast<unsigned char>(data[i + 1]);
            const unsigned low = static_cast<unsigned char>(data[i + 2]);
            text += static_cast<wchar_t>(high << 8 | low);
            i += 2;
        } else {
            text += ce::widenChar(data[i]);
        }
    }
    return text;
}

std::wstring decodeText(const std::string& bytes)
{
    return decodeText(bytes.data(), bytes.size());
}

std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('\n', start);
        // Empty input gives one empty line, and "a\n" gives "a" and "".
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            return lines;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> splitParts(const std::string& bytes)
{
    static const std::string separator = "\n%%\n";
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = bytes.find(separator, start);
        // When at is npos, at - start is huge and substr stops at the end, so the last part is the
        // remainder: "x\n%%\ny" gives "x" and "y".
        parts.push_back(bytes.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + separator.size();
    }
}

std::string printable(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        // The backslash itself is escaped (\x5C) so that an escape in the output always means a
        // byte that was escaped.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        }
    }
    return out;
}

std::string printable(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text) {
        const unsigned u = static_cast<unsigned>(c);
        if (u >= 0x20 && u < 0x7F && c != L'\\') {
            out += static_cast<char>(u);
        } else {
            char buffer[12];
            // Only the low 16 bits are shown, so a wider wchar_t value appears truncated.
            std::snprintf(buffer, sizeof buffer, "\\u%04X", u & 0xFFFFu);
            out += buffer;
        }
    }
    return out;
}

} // namespace fuzz
