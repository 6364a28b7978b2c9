// Base of the commands whose whole effect lies outside the text: a dialog, a
// print job, the clipboard. They change no text, so undo and redo pass over
// them; a redo that reaches one does nothing, since repeating the effect
// (a dialog opening again, a second print, the clipboard overwritten) is not
// what the user undid and redid.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

namespace ce {

class CODEEDIT_EXPORT COneShotCommand : public bsc::CCommand
{
public:
    COneShotCommand();
    ~COneShotCommand() override;
    // Acts on the first run only.
    void Do() final;
    void Undo() final;

protected:
    virtual void act() = 0;

private:
    bool m_ran = false;
};

} // namespace ce
