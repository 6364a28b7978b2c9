// Where a product's resources lie: <install root>/share/<prefix>. The install
// root given (the executable's) comes first, so a program installed with its
// resources, and a build tree (build/bin/...), find their own; where that
// folder does not exist, the folder installed with this library is used,
// found from the library's own file, so a host installed anywhere finds the
// resources of the package it links.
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

    // <install root>/share/<prefix> when that folder exists; else the
    // library's: <the library's install root>/share/<prefix>, found from the
    // file of the loaded library (the executable's, when the library is
    // linked into it), whether it exists or not, so that a missing file is
    // named where the package puts it. The install root's folder when the
    // library's file cannot be had.
    boost::filesystem::path getResourceDir() const;

private:
    boost::filesystem::path m_installRoot;
    std::string m_prefix;
};

} // namespace res
