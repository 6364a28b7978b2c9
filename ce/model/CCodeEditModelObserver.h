// What the model tells the views of its text: every operation has an empty
// body, so an observer overrides only what it needs.
#pragma once

#include "ce/CodeEditExport.h"

namespace ce {

class CODEEDIT_EXPORT CCodeEditModelObserver
{
public:
    virtual ~CCodeEditModelObserver() = default;

    // The text or its look changed.
    virtual void notifyDataChanged() {}
    // Number of rows and the width of the widest row, in display columns.
    virtual void notifySizeOfDataChanged(unsigned int rows, unsigned int width)
    {
        (void)rows;
        (void)width;
    }
    // count lines were inserted after line.
    virtual void notifyNewLines(unsigned int line, unsigned int count)
    {
        (void)line;
        (void)count;
    }
    // count lines were removed after line.
    virtual void notifyRemoveLines(unsigned int line, unsigned int count)
    {
        (void)line;
        (void)count;
    }
    virtual void notifyCursorPositionChanged(unsigned int line, unsigned int column)
    {
        (void)line;
        (void)column;
    }
};

} // namespace ce
