#include "res/KResourcePaths.h"

#include "cpp/FileSystem.h"
#include "platform/PosixProcess.h"

#include <stdexcept>

// The way from the library's folder to the data folder of its install, as
// the build sets it; the install layout's default when built otherwise.
#ifndef CODEEDIT_DATA_FROM_LIBRARY
#define CODEEDIT_DATA_FROM_LIBRARY "../share"
#endif

namespace fs = boost::filesystem;

namespace res {

namespace {

// An address inside this library, to ask the loader which file holds it.
const char libraryAnchor = 0;

// Empty when the library's file cannot be had.
fs::path libraryResourceDir(const std::string& prefix)
{
    const std::string library = platform::modulePath(&libraryAnchor);
    if (library.empty())
        return fs::path();
    return (fs::path(library).parent_path() / CODEEDIT_DATA_FROM_LIBRARY / prefix)
        .lexically_normal();
}

} // namespace

KResourcePaths::KResourcePaths(const boost::filesystem::path& installRoot,
                               const std::string& prefix)
    : m_installRoot(installRoot), m_prefix(prefix)
{
    if (prefix.empty() || prefix == "." || prefix == ".." ||
        prefix.find_first_of("/\\") != std::string::npos)
        throw std::invalid_argument("Bad product prefix");
}

KResourcePaths::~KResourcePaths() = default;

boost::filesystem::path KResourcePaths::getResourceDir() const
{
    const fs::path underRoot = m_installRoot / "share" / m_prefix;
    if (cpp::isExistingDir(underRoot))
        return underRoot;
    const fs::path library = libraryResourceDir(m_prefix);
    return library.empty() ? underRoot : library;
}

} // namespace res
