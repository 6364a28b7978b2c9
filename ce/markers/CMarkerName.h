// The common shape of the marker name types: one narrow text, copied freely,
// equal exactly when the texts are equal. The tag keeps the kinds apart, so a
// marker kind never compares with a property name.
#pragma once

#include "ce/CodeEditExport.h"

#include <string>
#include <utility>

namespace ce {

template <class Tag> class CODEEDIT_EXPORT CMarkerName
{
public:
    explicit CMarkerName(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }

    friend bool operator==(const CMarkerName& a, const CMarkerName& b)
    {
        return a.m_name == b.m_name;
    }
    friend bool operator!=(const CMarkerName& a, const CMarkerName& b) { return !(a == b); }
    // Ordered by text, so the names can key ordered maps.
    friend bool operator<(const CMarkerName& a, const CMarkerName& b)
    {
        return a.m_name < b.m_name;
    }

private:
    std::string m_name;
};

} // namespace ce
