// The document's text in files: plain bytes or the encrypted format, read in
// full before the document changes and written only once complete, and the
// highlighted text as an HTML page. Each character is one byte.
#pragma once

#include "ce/text/CTextDocument.h"

#include <string>
#include <vector>

namespace ce {

class CTextStyle;

class CDocumentFile
{
public:
    // Loaded lines take the main style.
    CDocumentFile(CTextDocument& document, CTextStyle* mainStyle);
    CDocumentFile(const CDocumentFile&) = delete;
    CDocumentFile& operator=(const CDocumentFile&) = delete;

    // Whether the document is encrypted text: kept off the clipboard in the
    // open. It follows the file last loaded or saved under its name.
    bool isEncrypted() const { return m_encrypted; }
    void setEncrypted(bool on) { m_encrypted = on; }
    // Whether the file's extension is the one of encrypted files: a file is
    // read and written in the encrypted format exactly when it has it.
    static bool isEncryptedName(const std::string& path);

    // A file read in full and split into lines, not yet the document's.
    struct Contents
    {
        CTextDocument::Lines lines;   // one empty line for an empty file
        std::vector<unsigned> shapes; // per line, for its row (CTextRows::shapeOf)
        unsigned count = 0;           // the lines the file had
        bool finalLineEnd = false;
        bool crLf = false;
    };
    // Reads and splits the whole file, in the encrypted format or as plain
    // bytes; both hold the text the same way. In a file whose every line end
    // is CR LF the CRs are part of the line ends; anywhere else a CR is a
    // character. Throws without touching the document.
    Contents read(const std::string& path, bool encrypted) const;
    // Makes the contents the document's text and the path its file name,
    // and answers how many lines the file had.
    unsigned adopt(const std::string& path, Contents& contents);
    // Writes the text in the format of the path's name, ending the last line
    // as the loaded file ended it. Line ends are CR LF when the loaded
    // file's were, else LF, in either format: a file loaded and saved again
    // holds the same text bytes.
    void save(const std::string& path) const;
    // Writes the text, highlighted first where needed, as an HTML page whose
    // spans name the styles, in the format of the path's name.
    void saveAsHTML(const std::string& path);

private:
    // The document's bytes: every line followed by a line end, "\r\n" or
    // "\n" (the last one only when the loaded file had it).
    std::string textBytes(bool crLf) const;

    CTextDocument& m_document;
    CTextStyle* m_mainStyle;
    bool m_encrypted = false;
    // Whether the loaded file's last line ended with a line end.
    bool m_finalLineEnd = true;
    // Whether the loaded file's line ends were all CR LF.
    bool m_crLf = false;
};

} // namespace ce
