// A document holding a given text, its lines split at '\n'.
#pragma once

#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"

#include <string>

namespace testsupport {

struct DocumentFixture
{
    ce::CTextStyle style{L"main"};
    ce::CTextDocument doc{&style};

    explicit DocumentFixture(const std::wstring& text = std::wstring())
    {
        doc.clear();
        std::size_t from = 0;
        for (;;) {
            const std::size_t to = text.find(L'\n', from);
            doc.apptoLine(ce::CRichString(text.substr(from, to - from)));
            if (to == std::wstring::npos)
                break;
            from = to + 1;
        }
    }
};

} // namespace testsupport
