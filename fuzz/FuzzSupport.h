// What the fuzz targets share: a scratch folder for the files they write, an
// offscreen application for the targets that need Qt's widgets or fonts, the
// shipped resources, and a check that stops the run with a message libFuzzer
// records as a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// A folder of this process (in /dev/shm when there is one, so that safe saves
// cost no disk flush), made on first use and removed at exit.
const std::string& scratchDir();
// scratchDir()/name.
std::string scratchPath(const std::string& name);

void writeFile(const std::string& path, const std::string& bytes);
// A folder, when there is none yet.
void makeDir(const std::string& path);
std::string readFile(const std::string& path);

// The build tree's resource folder (languages, templates).
std::string resourceDir();

// A QApplication on the offscreen platform, made once.
void ensureApplication();

// Prints what failed and aborts: libFuzzer saves the input as a crash.
[[noreturn]] void fail(const char* condition, const char* file, int line,
                       const std::string& detail = std::string());

// Document text from input bytes: each byte as a loaded file's byte
// (sign-extended), except that 0x01 followed by two bytes gives the 16-bit
// code unit they make (high byte first), which only a host's wide text holds.
std::wstring decodeText(const char* data, std::size_t size);
std::wstring decodeText(const std::string& bytes);

// The pieces of the bytes between '\n's (a last empty piece included).
std::vector<std::string> splitLines(const std::string& bytes);

// The parts of an input of several files, separated by lines of "%%": the
// bytes between each "\n%%\n" and the next.
std::vector<std::string> splitParts(const std::string& bytes);

// The bytes, printable, for a failure's message.
std::string printable(const std::string& bytes);
std::string printable(const std::wstring& text);

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzz::fail(#condition, __FILE__, __LINE__);                                         \
    } while (0)

#define FUZZ_CHECK_MSG(condition, detail)                                                          \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzz::fail(#condition, __FILE__, __LINE__, (detail));                               \
    } while (0)
