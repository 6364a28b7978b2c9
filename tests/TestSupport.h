// Small helpers shared by the tests.
#pragma once

#include <string>

namespace testsupport {

// Path of a fixture file below tests/, e.g. dataPath("ce/syntax/data/x.xml").
inline std::string dataPath(const std::string& relative)
{
    return std::string(CODEEDIT_TEST_DATA) + "/" + relative;
}

// The build tree's resource folder (languages, templates).
inline std::string resourceDir()
{
    return CODEEDIT_RESOURCE_DIR;
}

} // namespace testsupport
