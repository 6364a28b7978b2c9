// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <boost/filesystem.hpp>

#include <fstream>
#include <stdexcept>
#include <string>

namespace testsupport {

class TempFolder
{
public:
    // unique_path replaces each '%' with a random hex digit, so parallel tests get different
    // folders below the system temporary directory.
    TempFolder()
    {
        const boost::filesystem::path base = boost::filesystem::temp_directory_path();
        m_path = base / boost::filesystem::unique_path("cpptest-%%%%-%%%%-%%%%");
        boost::filesystem::create_directories(m_path);
    }
    // The error_code overload reports failure instead of throwing, so a folder that cannot be
    // removed never raises an exception from the destructor.
    ~TempFolder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(m_path, ignored);
    }
    // Copies are deleted so that two objects never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const boost::filesystem::path& path() const { return m_path; }
    // Only builds the full name; nothing is created on disk.
    std::string file(const std::string& name) const { return (m_path / name).string(); }

    // Writes bytes to a file below the folder; returns its full name.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string full = file(name);
        // trunc replaces any earlier content, and binary keeps the bytes exactly as given.
        std::ofstream out(full, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The stream state also records a failed open, so this one check covers both open and
        // write.
        if (!out)
            throw std::runtime_error("cannot write " + full);
        return full;
    }

    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    static std::string read(const std::string& full)
    {
        std::ifstream in(full, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    boost::filesystem::path m_path;
};

} // namespace testsupport
