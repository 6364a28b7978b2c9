#include "res/KResourcePaths.h"

#include <stdexcept>

namespace res {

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
    return m_installRoot / "share" / m_prefix;
}

} // namespace res
