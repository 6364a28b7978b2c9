// A command made of commands: done in order, undone in reverse.
#pragma once

#include "bsc/CCommand.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace bsc {

class CODEEDIT_EXPORT CCompositeCommand : public CCommand
{
public:
    CCompositeCommand();
    ~CCompositeCommand() override;

    // Takes ownership of a command that has already run; it is not run
    // again here. A null command is refused with std::invalid_argument.
    void push_back(CCommand* command);
    void DescriptionSet(const std::string& description);

    bool empty() const { return m_commands.empty(); }
    std::size_t size() const { return m_commands.size(); }

    // If a part fails, the parts already done are undone again before the
    // exception leaves, so the composite is done wholly or not at all; Undo
    // likewise.
    void Do() override;
    void Undo() override;
    // Modifying when any part is.
    bool IsModifying() const override;
    // Undoable when every part is.
    bool IsUndoAble() const override;
    std::string Description() const override;

private:
    std::vector<boost::shared_ptr<CCommand>> m_commands;
    std::string m_description;
};

} // namespace bsc
