// Regular-expression traits for lines of ASCII text searched as bytes:
// Boost's standard byte traits, as a class of the editor's own. Boost builds
// the matcher of its standard traits inside its library, with its own limit
// of 100 million states; a matcher of these traits is built here, with the
// editor's limit (see CWideRegexTraits.h), so that a search over a line's
// bytes gives up where the same search over its wide text does.
#pragma once

#include "ce/text/CWideRegexTraits.h"

namespace ce {

class CByteRegexTraits : public boost::regex_traits<char>
{
};

// The byte expression type of highlighting.
typedef boost::basic_regex<char, CByteRegexTraits> ByteRegex;

} // namespace ce
