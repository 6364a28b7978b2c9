// A place beside the rows for regions of the text (folding would live here);
// it holds nothing yet.
#pragma once

namespace ce {

class CTextRegions
{
public:
    CTextRegions();
    virtual ~CTextRegions();
    CTextRegions(const CTextRegions&) = delete;
    CTextRegions& operator=(const CTextRegions&) = delete;
};

} // namespace ce
