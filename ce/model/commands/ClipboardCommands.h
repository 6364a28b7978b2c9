// Copy, cut and paste through the application clipboard. Copy and cut take
// a range, or the selection when any coordinate is 0 (a column selection
// then travels as a block: rows each ended by "\n", type "text/column").
// While an encrypted-text document is open they put only the scrambled
// types ("enctext/plain", "enctext/column") on the clipboard. A paste reads
// the clipboard when it is built, so a redo inserts the same text.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"
#include "ce/model/commands/COneShotCommand.h"

#include <memory>

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdCopyText : public COneShotCommand
{
public:
    CCmdCopyText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                 unsigned int c2);
    ~CCmdCopyText() override;

protected:
    // With no range and no selection the clipboard is left alone.
    void act() override;
    // Puts the text on the clipboard as this command's kind of payload.
    virtual void put(const std::wstring& text, int columnFlag);
    CCodeEdit* edit() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A copy that puts plain Qt text (or a text drag of the "column" subtype)
// on the clipboard, whatever the document's mode. Nothing builds it.
class CODEEDIT_EXPORT CCmdEncCopyText : public CCmdCopyText
{
public:
    using CCmdCopyText::CCmdCopyText;

protected:
    void put(const std::wstring& text, int columnFlag) override;
};

class CODEEDIT_EXPORT CCmdCutText : public bsc::CCommand
{
public:
    CCmdCutText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                unsigned int c2);
    ~CCmdCutText() override;
    // A run after an undo cuts the same text again; only the first run puts
    // it on the clipboard. With no range and no selection nothing happens.
    void Do() override;
    // Puts the text back and restores the selection and the cursor.
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The same as a cut; nothing builds it.
class CODEEDIT_EXPORT CCmdCutEncText : public CCmdCutText
{
public:
    using CCmdCutText::CCmdCutText;
};

class CODEEDIT_EXPORT CCmdPasteText : public bsc::CCommand
{
public:
    // Reads the clipboard now. Line or column 0 pastes at the cursor.
    CCmdPasteText(CCodeEdit* edit, unsigned int line, unsigned int column);
    ~CCmdPasteText() override;
    void Do() override;
    void Undo() override;
    std::string Description() const override;

protected:
    struct PlainText
    {
    };
    // Reads only the clipboard's plain Qt text.
    CCmdPasteText(CCodeEdit* edit, unsigned int line, unsigned int column, PlainText);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A paste of the clipboard's plain Qt text (a block when it provides
// "text/column"); nothing builds it.
class CODEEDIT_EXPORT CCmdPasteEncText : public CCmdPasteText
{
public:
    CCmdPasteEncText(CCodeEdit* edit, unsigned int line, unsigned int column);
};

} // namespace ce
