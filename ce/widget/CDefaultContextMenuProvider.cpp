#include "ce/widget/CDefaultContextMenuProvider.h"

namespace ce {

struct CDefaultContextMenuProvider::Impl
{
    // Never dereferenced: the view that made the provider may be gone long
    // before the provider is.
    QWidget* view;
};

CDefaultContextMenuProvider::CDefaultContextMenuProvider(QWidget* view) : d(new Impl{view}) {}

CDefaultContextMenuProvider::~CDefaultContextMenuProvider() = default;

void CDefaultContextMenuProvider::showContextMenu(int, int) {}

CDefaultContextMenuProvider& CDefaultContextMenuProvider::instance(QWidget* view)
{
    static CDefaultContextMenuProvider provider(view);
    return provider;
}

} // namespace ce
