// The integer codes that travel from the view through the controler and the
// commands to the model. They stay plain integers on the way (a host may pass
// any value); these names only make the callers readable.
#pragma once

namespace ce {

// How a new line starts: 1 copies the leading blanks of the line it splits.
enum AutoIndentMode { AutoIndentNone = 0, AutoIndentKeep = 1 };

// Bit set of a search.
enum FindFlags {
    FindIgnoreCase = 1,
    FindUpwards = 2,
    FindRegularExpression = 4,
    FindReplaceAll = 8,
    FindInSelection = 16
};

// Where a cursor movement goes; any other value means the line and column given.
enum CursorMovement {
    MoveToPosition = 0,
    MoveLeft = 1,
    MoveRight = 2,
    MoveUp = 3,
    MoveDown = 4,
    MoveLineStart = 5,
    MoveLineEnd = 6,
    MoveFirstLine = 7,
    MoveLastLine = 8,
    MovePageUp = 9,
    MovePageDown = 10,
    MoveWordLeft = 11,
    MoveWordRight = 12,
    MoveMatchingBracket = 13,
    MoveNextBookmark = 14,
    MovePreviousBookmark = 15
};

// Bits of a selection mode.
enum SelectionMode { SelectColumn = 1, SelectAll = 8, SelectWord = 16 };

// Bits of a delete code, used when neither a range nor a selection is given;
// tested in the order backspace, line, delete.
enum DeleteCode { DeleteRight = 1, DeleteLeft = 2, DeleteLine = 4 };

// The format of a save: 2 exports HTML, any other value writes the document.
enum SaveFormat { SaveDocument = 0, SaveHtml = 2 };

// Bit value 1 of a column flag or an insert mode marks column (block) text.
enum ColumnFlag { StreamText = 0, ColumnText = 1 };

} // namespace ce
