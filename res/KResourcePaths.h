// Where a product's resources lie below an install root:
// <install root>/share/<prefix>, so an install under /usr finds
// /usr/share/vmr and a build tree (build/bin/...) finds build/share/vmr.
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/filesystem/path.hpp>

#include <string>

namespace res {

class CODEEDIT_EXPORT KResourcePaths
{
public:
    // prefix names the product's folder, as in "vmr"; it must be one plain
    // folder name.
    KResourcePaths(const boost::filesystem::path& installRoot, const std::string& prefix);
    virtual ~KResourcePaths();

    const boost::filesystem::path& getInstallRoot() const { return m_installRoot; }
    const std::string& getPrefix() const { return m_prefix; }

    // <install root>/share/<prefix>.
    boost::filesystem::path getResourceDir() const;

private:
    boost::filesystem::path m_installRoot;
    std::string m_prefix;
};

} // namespace res
