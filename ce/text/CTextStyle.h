// How a stretch of text looks: a font and a colour under a name.
#pragma once

#include "ce/CodeEditExport.h"

#include <QColor>
#include <QFont>

#include <atomic>
#include <cstdint>
#include <string>

namespace ce {

class CODEEDIT_EXPORT CTextStyle
{
public:
    explicit CTextStyle(const std::wstring& name);
    // Gives the style's number back (see getNumber).
    virtual ~CTextStyle();
    CTextStyle(const CTextStyle&) = delete;
    CTextStyle& operator=(const CTextStyle&) = delete;

    void setFont(const QFont& font) { m_font = font; }
    const QFont& getFont() const { return m_font; }
    void setColor(const QColor& color) { m_color = color; }
    const QColor& getColor() const { return m_color; }
    std::wstring getName() const { return m_name; }

    // Language files give weights on the old 0-99 scale (25 light, 50 normal,
    // 63 demi-bold, 75 bold, 87 black); this maps them to QFont's weights.
    static QFont::Weight weightFromLegacy(int legacyWeight);

private:
    friend class CRichString;

    // Lines pack their runs with 16-bit style numbers. A style takes a number
    // the first time a line packs it and gives it back when it dies, so the
    // numbers in use are those of the living styles (a host that loads
    // languages for ever reuses the same few). 0 means no style, and also
    // that every number is taken (the line then keeps the wide form).
    std::uint16_t getNumber();
    // The living style with that number; null for 0 or a number given back.
    static CTextStyle* fromNumber(std::uint16_t number);

    QFont m_font;
    QColor m_color;
    const std::wstring m_name;
    std::atomic<std::uint16_t> m_number{0};
};

} // namespace ce
