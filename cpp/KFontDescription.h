// A font described without the toolkit: family, size and style flags.
//
// The family "FIXED" (any letter case) stands for the system's default
// fixed-pitch family and "NONFIXED" for its default proportional one. With
// relativeSize the size is sizePercent per cent of a reference length.
#pragma once

#include "ce/CodeEditExport.h"

#include <cstdint>
#include <string>

namespace cpp {

// The generic family names.
inline constexpr char fixedFontFamily[] = "FIXED";
inline constexpr char nonFixedFontFamily[] = "NONFIXED";

class CODEEDIT_EXPORT KFontDescription
{
public:
    KFontDescription();
    KFontDescription(const std::string& family, std::int32_t pointSize, bool bold, bool italic,
                     bool underline, bool relativeSize, std::int32_t sizePercent);

    const std::string& getFamily() const { return family; }
    std::int32_t getPointSize() const { return pointSize; }
    void setPointSize(std::int32_t size) { pointSize = size; }
    bool isBold() const { return bold; }
    void setBold(bool on) { bold = on; }
    bool isItalic() const { return italic; }
    void setItalic(bool on) { italic = on; }
    bool isUnderline() const { return underline; }
    void setUnderline(bool on) { underline = on; }
    bool isRelativeSize() const { return relativeSize; }
    void setRelativeSize(bool on) { relativeSize = on; }
    std::int32_t getSizePercent() const { return sizePercent; }
    void setSizePercent(std::int32_t percent) { sizePercent = percent; }

    // bold * 2 + italic * 4 + underline * 8 + relativeSize * 16.
    int getStyleBits() const;

    // The family names the generic fixed-pitch (proportional) family.
    bool isFixedFamily() const;
    bool isNonFixedFamily() const;
    // The size in points against a reference length in micrometres: the
    // point size, or with relativeSize that percentage of the reference.
    std::int32_t getEffectivePointSize(std::int32_t referenceMicrometres) const;

private:
    std::string family;
    std::int32_t pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool relativeSize = false;
    std::int32_t sizePercent = 50;
};

// By size (relative sizes after all absolute ones), then style bits, then
// family (letter case counts). sizePercent takes no part.
CODEEDIT_EXPORT bool operator<(const KFontDescription& a, const KFontDescription& b);

} // namespace cpp
