#include "ce/text/CTextStyle.h"

namespace ce {

CTextStyle::CTextStyle(const std::wstring& name) : m_name(name) {}

CTextStyle::~CTextStyle() = default;

QFont::Weight CTextStyle::weightFromLegacy(int legacyWeight)
{
    if (legacyWeight < 25)
        return QFont::Thin;
    if (legacyWeight < 50)
        return QFont::Light;
    if (legacyWeight < 63)
        return QFont::Normal;
    if (legacyWeight < 75)
        return QFont::DemiBold;
    if (legacyWeight < 87)
        return QFont::Bold;
    return QFont::Black;
}

} // namespace ce
