// The document's text in files: plain bytes or the encrypted format, read in
// full before the document changes and written only once complete, and the
// highlighted text as an HTML page. Each character is one byte.
#pragma once

#include <string>

namespace ce {

class CTextDocument;
class CTextStyle;

class CDocumentFile
{
public:
    // Loaded lines take the main style.
    CDocumentFile(CTextDocument& document, CTextStyle* mainStyle);
    CDocumentFile(const CDocumentFile&) = delete;
    CDocumentFile& operator=(const CDocumentFile&) = delete;

    // Whether loads and saves use the encrypted format.
    bool isEncrypted() const { return m_encrypted; }
    void setEncrypted(bool on) { m_encrypted = on; }
    // Whether the file's extension is the one of encrypted files.
    static bool isEncryptedName(const std::string& path);

    // Replaces the document's lines by the file's (one empty line for an
    // empty file) and answers how many lines the file had. In a file whose
    // every line end is CR LF the CRs are part of the line ends; anywhere
    // else a CR is a character. A failure leaves the old text in place.
    unsigned load(const std::string& path);
    // Writes the text, ending the last line as the loaded file ended it.
    // Line ends are CR LF when the loaded plain file's were, else LF; the
    // encrypted format always has LF.
    void save(const std::string& path) const;
    // Writes the text, highlighted first where needed, as an HTML page whose
    // spans name the styles.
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
    // Whether the loaded plain file's line ends were all CR LF.
    bool m_crLf = false;
};

} // namespace ce
