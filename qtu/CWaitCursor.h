// Shows the wait cursor over the application while it lives (only when the
// application has a main widget, so a program without windows is left alone).
#pragma once

#include "ce/CodeEditExport.h"

namespace qtu {

class CODEEDIT_EXPORT CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool m_set = false; // only the cursor this object pushed is taken back
};

} // namespace qtu
