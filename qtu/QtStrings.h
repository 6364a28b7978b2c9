// Conversions between Qt text and narrow standard strings at the toolkit's
// boundary. Each byte is one Latin-1 character and back; lengths are explicit,
// so an embedded NUL travels like any other byte.
#pragma once

#include "ce/CodeEditExport.h"

#include <QString>
#include <string>

namespace qtu {

// Each character's Latin-1 byte; a character above U+00FF becomes '?'.
// The null and the empty QString both give "".
CODEEDIT_EXPORT std::string toStdString(const QString& text);

// Each byte read as Latin-1, the whole string by its length.
CODEEDIT_EXPORT QString toQString(const std::string& text);

} // namespace qtu
