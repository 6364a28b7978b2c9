// How a stretch of text looks: a font and a colour under a name.
#pragma once

#include "ce/CodeEditExport.h"

#include <QColor>
#include <QFont>

#include <string>

namespace ce {

class CODEEDIT_EXPORT CTextStyle
{
public:
    explicit CTextStyle(const std::wstring& name);
    virtual ~CTextStyle();

    void setFont(const QFont& font) { m_font = font; }
    const QFont& getFont() const { return m_font; }
    void setColor(const QColor& color) { m_color = color; }
    const QColor& getColor() const { return m_color; }
    std::wstring getName() const { return m_name; }

    // Language files give weights on the old 0-99 scale (25 light, 50 normal,
    // 63 demi-bold, 75 bold, 87 black); this maps them to QFont's weights.
    static QFont::Weight weightFromLegacy(int legacyWeight);

private:
    QFont m_font;
    QColor m_color;
    const std::wstring m_name;
};

} // namespace ce
