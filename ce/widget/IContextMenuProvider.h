// What a host implements to show a context menu over the editor.
#pragma once

#include "ce/CodeEditExport.h"

namespace ce {

struct CODEEDIT_EXPORT IContextMenuProvider
{
    virtual ~IContextMenuProvider() = default;
    // (x, y) is the request's global screen position.
    virtual void showContextMenu(int x, int y) = 0;
};

} // namespace ce
