#include "ce/model/CDocumentFile.h"

#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/TextConversions.h"
#include "ce/text/TextFiles.h"
#include "cpp/EncryptedFile.h"
#include "cpp/SafeSave.h"
#include "cpp/VectorRoom.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <ios>

namespace ce {

namespace {

const char* const encryptedExtension = "vuza";

// Appends the characters, one byte each, with the characters that HTML reads
// as markup written as entities.
void appendEscaped(std::string& out, const wchar_t* text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        const char c = narrowChar(text[i]);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

// Replaces the file only once the new bytes are complete.
void writeSafely(const std::string& path, const std::string& bytes)
{
    const cpp::SaveResult saved = cpp::saveFileSafely(path, bytes);
    if (saved.stage == cpp::SaveStage::Open)
        throw fileFailure("open error", path, saved.error);
    if (saved.stage != cpp::SaveStage::Done)
        throw fileFailure("write error", path, saved.error);
}

// Gathers a file's lines for the document and tells a CR LF file: one whose
// every line end is CR LF. In such a file the CR belongs to the line end and
// is dropped; in any other file, and anywhere else, a CR is a character. So
// every file, of mixed line ends too, is written back as it was read.
class LineCollector
{
public:
    LineCollector(CTextDocument::Lines& lines, std::vector<unsigned>& shapes, CTextStyle* style)
        : m_lines(lines), m_shapes(shapes), m_style(style)
    {
    }

    // Room for the file's lines, with some to spare for the first lines
    // typed or pasted into it.
    void reserve(std::size_t count)
    {
        cpp::makeRoom(m_lines, std::max<std::size_t>(count, 1));
        cpp::makeRoom(m_shapes, std::max<std::size_t>(count, 1));
    }

    void operator()(const char* data, std::size_t size)
    {
        if (size > 0 && data[size - 1] == '\r')
            ++m_crEnds;
        m_lines.emplace_back(string2wstring(data, size), m_style);
        m_shapes.push_back(CTextRows::shapeOf(m_lines.back().getText()));
    }

    // The one empty line of an empty file.
    void emptyFile()
    {
        m_lines.emplace_back(std::wstring(), m_style);
        m_shapes.push_back(CTextRows::shapeOf(std::wstring()));
    }

    // Drops the CRs of a CR LF file; the last line's CR stays when no line
    // end follows it. Answers whether the file was one.
    bool finish(bool finalLineEnd)
    {
        const std::size_t ends = finalLineEnd ? m_lines.size() : m_lines.size() - 1;
        const bool lastHasCr = !m_lines.empty() && !m_lines.back().getText().empty() &&
                               m_lines.back().getText().back() == widenChar('\r');
        const std::size_t crLfEnds = !finalLineEnd && lastHasCr ? m_crEnds - 1 : m_crEnds;
        if (ends == 0 || crLfEnds != ends)
            return false;
        for (std::size_t i = 0; i < ends; ++i) {
            m_lines[i].getText().pop_back(); // a fresh line: its one run follows the text
            m_shapes[i] = CTextRows::withoutLastCharacter(m_shapes[i]);
        }
        return true;
    }

private:
    CTextDocument::Lines& m_lines;
    std::vector<unsigned>& m_shapes;
    CTextStyle* m_style;
    std::size_t m_crEnds = 0; // lines that end with a CR
};

} // namespace

CDocumentFile::CDocumentFile(CTextDocument& document, CTextStyle* mainStyle)
    : m_document(document), m_mainStyle(mainStyle)
{
}

bool CDocumentFile::isEncryptedName(const std::string& path)
{
    return toLower(getExtension(path)) == encryptedExtension;
}

CDocumentFile::Contents CDocumentFile::read(const std::string& path, bool encrypted) const
{
    // A plain file is split as it is read, so its bytes are never held all
    // at once beside the lines (the peak of a large load); the line vector
    // is reserved once, before the lines come.
    Contents contents;
    LineCollector collect(contents.lines, contents.shapes, m_mainStyle);
    if (encrypted) {
        std::string bytes;
        cpp::readEncryptedFile(path, bytes);
        collect.reserve(countLines(bytes));
        contents.finalLineEnd = forEachLine(bytes, std::ref(collect));
    } else if (!readFileLines(
                   path, [&collect](std::size_t count) { collect.reserve(count); },
                   std::ref(collect), contents.finalLineEnd)) {
        throw fileFailure("open error", path, errno);
    }
    contents.crLf = collect.finish(contents.finalLineEnd);
    contents.count = static_cast<unsigned>(contents.lines.size());
    if (contents.lines.empty())
        collect.emptyFile();
    return contents;
}

unsigned CDocumentFile::adopt(const std::string& path, Contents& contents)
{
    m_document.getLines().swap(contents.lines);
    contents.lines = CTextDocument::Lines();
    m_document.setFileName(path);
    m_finalLineEnd = contents.finalLineEnd;
    m_crLf = contents.crLf;
    return contents.count;
}

std::string CDocumentFile::textBytes(bool crLf) const
{
    const CTextDocument::Lines& lines = m_document.getLines();
    const char* const lineEnd = crLf ? "\r\n" : "\n";
    std::size_t size = lines.size() * (crLf ? 2 : 1);
    for (const CRichString& line : lines)
        size += line.getText().size();
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (wchar_t c : lines[i].getText())
            bytes += narrowChar(c);
        if (i + 1 < lines.size() || m_finalLineEnd)
            bytes += lineEnd;
    }
    return bytes;
}

void CDocumentFile::save(const std::string& path) const
{
    // The name decides the format, as it does when a file is opened: a file
    // saved under another name then opens again with its text, and a "vuza"
    // file never holds the text in the open.
    const std::string bytes = textBytes(m_crLf);
    if (isEncryptedName(path))
        cpp::writeEncryptedFile(path, bytes);
    else
        writeSafely(path, bytes);
}

void CDocumentFile::saveAsHTML(const std::string& path)
{
    std::string html;
    html += "<html>\n<head>\n"
            "<link rel=\"stylesheet\" href=\"vhdl.css\" type=\"text/css\">\n"
            "</head>\n<body>\n<code>\n<pre>\n";
    for (unsigned n = 1; n <= m_document.getLinesCount(); ++n) {
        m_document.ensureHighlighted(n);
        const CRichString& line = m_document.getLine(n);
        const std::wstring& text = line.getText();
        std::size_t at = 0;
        for (std::size_t r = 0, runs = line.getRunsCount(); r < runs; ++r) {
            const CRichString::Run run = line.getRun(r);
            const std::size_t length = std::min<std::size_t>(run.first, text.size() - at);
            const std::wstring name = run.second ? run.second->getName() : std::wstring(L"main");
            const bool plain = name == L"main";
            if (!plain) {
                html += "<span class=\"";
                appendEscaped(html, name.data(), name.size());
                html += "\">";
            }
            appendEscaped(html, text.data() + at, length);
            if (!plain)
                html += "</span>";
            at += length;
        }
        appendEscaped(html, text.data() + at, text.size() - at); // text no run covers
        html += '\n';
    }
    html += "</pre>\n</code>\n</body>\n</html>\n";
    if (isEncryptedName(path))
        cpp::writeEncryptedFile(path, html);
    else
        writeSafely(path, html);
}

} // namespace ce
