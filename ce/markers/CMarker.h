// An annotation of one line: a kind, fixed when it is built, and named
// properties of three value kinds (flag, unsigned number, text). The line it
// stands on is its LINE_NUMBER property; its place among the markers of that
// line is its PRIORITY.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/markers/CMarkerProperty.h"
#include "ce/markers/CMarkerType.h"

#include <memory>
#include <string>

namespace ce {

class CODEEDIT_EXPORT CMarker
{
public:
    explicit CMarker(const CMarkerType& type);
    virtual ~CMarker();
    CMarker(const CMarker&) = delete;
    CMarker& operator=(const CMarker&) = delete;

    CMarkerType getType() const;
    // A marker of this class with the same kind and properties.
    std::unique_ptr<CMarker> clone() const;

    // A setter replaces an earlier value of the name; a getter returns the
    // given default when the name has no value of that kind, and adds none.
    void setBool(const CMarkerProperty& property, bool value);
    bool getBool(const CMarkerProperty& property, bool defaultValue) const;
    void setUnsigned(const CMarkerProperty& property, unsigned int value);
    unsigned int getUnsigned(const CMarkerProperty& property, unsigned int defaultValue) const;
    void setString(const CMarkerProperty& property, const std::string& value);
    std::string getString(const CMarkerProperty& property, const std::string& defaultValue) const;

    // Moves the marker by delta lines; a marker without a line stays without.
    void shiftLine(int delta);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
