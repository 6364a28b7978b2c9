// The encrypted-text reader on any file: it gives a text or throws
// std::runtime_error naming the file and leaves its output alone; a text it
// gives is written and read back unchanged, and an empty file holds the
// empty text. The first input byte's bit 0 scrambles the rest
// before it is written, so that the fuzzer reaches the zlib stream and the
// length trailer directly as well as through the scrambler.
#include "FuzzSupport.h"

#include "cpp/EncryptedFile.h"

#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool scramble = data[0] & 1;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string plain = bytes; // the bytes as the reader sees them after unscrambling
    if (scramble)
        cpp::scrambleBytes(bytes.begin(), bytes.end());
    else
        cpp::scrambleBytes(plain.begin(), plain.end());

    const std::string path = fuzz::scratchPath("text.vuza");
    fuzz::writeFile(path, bytes);
    const std::string untouched = "untouched";
    std::string text = untouched;
    std::string error;
    try {
        cpp::readEncryptedFile(path, text);
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    if (!error.empty()) {
        FUZZ_CHECK_MSG(text == untouched, error);
        FUZZ_CHECK_MSG(error.find(": " + path + ": ") != std::string::npos, error);
        // The same data decoded in memory fails the same way.
        bool failed = false;
        try {
            cpp::uncompressText(plain);
        } catch (const std::runtime_error&) {
            failed = true;
        }
        FUZZ_CHECK_MSG(failed, error);
        return 0;
    }
    if (bytes.empty()) {
        FUZZ_CHECK(text.empty());
        return 0;
    }
    FUZZ_CHECK(cpp::uncompressText(plain) == text);

    // What was read is written and read back byte for byte.
    const std::string copy = fuzz::scratchPath("copy.vuza");
    cpp::writeEncryptedFile(copy, text);
    std::string back;
    cpp::readEncryptedFile(copy, back);
    FUZZ_CHECK_MSG(back == text, fuzz::printable(text));
    return 0;
}
