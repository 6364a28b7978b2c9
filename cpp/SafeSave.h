// Writing a file so that a failure never loses the old one: the bytes go to a
// fresh file in the same folder, which replaces the target only once every
// byte is written and flushed to the disk.
#pragma once

#include "ce/CodeEditExport.h"

#include <string>

namespace cpp {

// Where a safe save stopped.
enum class SaveStage {
    Done,    // the target now holds the new bytes
    Open,    // no temporary file could be created beside the target
    Write,   // writing or flushing the temporary file failed
    Replace, // the temporary file could not take the target's place
};

struct SaveResult
{
    SaveStage stage = SaveStage::Done;
    int error = 0; // errno of the failure
};

// Writes data to a temporary file in the target's folder and renames it over
// the target (the target of a symbolic link, so that the link stays a link),
// keeping an existing file's permissions. An existing file that may not be
// written (platform::isWritableFile) is refused at the Open stage. On failure
// the temporary file is removed and the old target is left as it was.
CODEEDIT_EXPORT SaveResult saveFileSafely(const std::string& target, const std::string& data);

} // namespace cpp
