// The provider that answers a context-menu request when the host set none:
// it shows nothing, so by default a right click over the editor has no
// visible effect. One object serves every editor of the process.
#pragma once

#include "ce/widget/IContextMenuProvider.h"

#include <memory>

class QWidget;

namespace ce {

class CDefaultContextMenuProvider : public IContextMenuProvider
{
public:
    // The view is kept for a menu of its own one day; it is never used.
    explicit CDefaultContextMenuProvider(QWidget* view);
    ~CDefaultContextMenuProvider() override;
    CDefaultContextMenuProvider(const CDefaultContextMenuProvider&) = delete;
    CDefaultContextMenuProvider& operator=(const CDefaultContextMenuProvider&) = delete;

    void showContextMenu(int x, int y) override;

    // The process's one default provider, made on the first request with the
    // view that asked; it lives until the library is unloaded.
    static CDefaultContextMenuProvider& instance(QWidget* view);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
