// Clipboard and drag payloads of any content: decoding takes each type in
// its order of preference, a text put into a payload decodes to itself, and
// pasting or dropping what a payload holds (stream or block) into an editor
// keeps rows equal to lines and is undone and redone exactly. Input: a byte
// whose bits 0 to 3 say which of "text/plain", "text/column",
// "enctext/plain" and "enctext/column" the payload has, bit 4 whether the
// editor holds an encrypted document, bits 5 to 7 where the text goes; then
// the types' data in that order, separated by lines of "%%".
#include "FuzzSupport.h"

#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/CEncTextDrag.h"
#include "ce/text/CTextDrag.h"
#include "ce/text/CTextRows.h"
#include "ce/text/MimeText.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"
#include "cpp/EncryptedFile.h"
#include "qtu/QtStrings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace {

const char* const types[] = {"text/plain", "text/column", "enctext/plain", "enctext/column"};

QByteArray bytesOf(const std::string& data)
{
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

std::unique_ptr<QMimeData> payload(const std::vector<std::string>& data, unsigned present)
{
    auto mime = std::make_unique<QMimeData>();
    std::size_t next = 0;
    for (unsigned i = 0; i < 4; ++i)
        if (present & (1u << i))
            mime->setData(QString::fromLatin1(types[i]),
                          bytesOf(next < data.size() ? data[next++] : std::string()));
    return mime;
}

QString unscrambled(const QByteArray& data)
{
    std::string bytes(data.constData(), static_cast<std::size_t>(data.size()));
    cpp::scrambleBytes(bytes.begin(), bytes.end());
    return qtu::toQString(bytes);
}

// What decoding must give, by the order of preference of the types.
void checkDecoding(const QMimeData& mime)
{
    const QString start = QStringLiteral("pre");
    QString text = start;
    FUZZ_CHECK(ce::CEncTextDrag::decode(&mime, text));
    if (mime.hasFormat(QStringLiteral("enctext/column")))
        FUZZ_CHECK(text == unscrambled(mime.data(QStringLiteral("enctext/column"))));
    else if (mime.hasFormat(QStringLiteral("enctext/plain")))
        FUZZ_CHECK(text == unscrambled(mime.data(QStringLiteral("enctext/plain"))));
    else if (mime.hasFormat(QStringLiteral("text/column")))
        FUZZ_CHECK(text == start + ce::textFromBytes(mime.data(QStringLiteral("text/column"))));
    else if (mime.hasText())
        FUZZ_CHECK(text == ce::plainTextOf(&mime));
    else
        FUZZ_CHECK(text == start);
    FUZZ_CHECK(ce::CEncTextDrag::isColumn(&mime) ==
               (mime.hasFormat(QStringLiteral("text/column")) ||
                mime.hasFormat(QStringLiteral("enctext/column"))));

    QString dropped;
    const bool decoded = ce::CTextDrag::decode(&mime, dropped);
    FUZZ_CHECK(decoded == ce::CTextDrag::canDecode(&mime));
    if (mime.hasFormat(QStringLiteral("text/column")))
        FUZZ_CHECK(dropped == ce::textFromBytes(mime.data(QStringLiteral("text/column"))));
}

// Every type carries a text of one-byte characters without a 0 unchanged.
void checkRoundTrip(const QString& text)
{
    QString latin;
    for (const QChar c : text)
        if (c.unicode() != 0 && c.unicode() <= 0xFF)
            latin += c;
    for (const char* type : types) {
        ce::CEncTextDrag drag(latin, QString::fromLatin1(type));
        QString back;
        ce::CEncTextDrag::decode(&drag, back);
        FUZZ_CHECK_MSG(back == latin, type);
    }
    ce::CTextDrag drag(latin);
    drag.setSubtype(QStringLiteral("column"));
    QString back;
    FUZZ_CHECK(ce::CTextDrag::decode(&drag, back) && back == latin);
}

// Runs the change (one command), then checks rows, its undo and its redo.
template <class Change> void checkUndoable(ce::CCodeEdit& edit, Change change)
{
    ce::CCodeEditModel& model = *edit.getModel();
    const std::wstring before = model.doGetAllText();
    change();
    const std::wstring after = model.doGetAllText();
    FUZZ_CHECK(model.doGetLinesCount() == model.getRows().getRowsCount());
    edit.Undo();
    FUZZ_CHECK_MSG(model.doGetAllText() == before, fuzz::printable(model.doGetAllText()));
    edit.Redo();
    FUZZ_CHECK_MSG(model.doGetAllText() == after, fuzz::printable(model.doGetAllText()));
    FUZZ_CHECK(model.doGetLinesCount() == model.getRows().getRowsCount());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned flags = data[0];
    const std::vector<std::string> parts =
        fuzz::splitParts(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::unique_ptr<QMimeData> mime = payload(parts, flags & 15);
    checkDecoding(*mime);
    QString decoded;
    ce::CEncTextDrag::decode(mime.get(), decoded);
    checkRoundTrip(decoded);

    // Into an editor: pasted from the clipboard, and dropped as the view
    // drops a payload of another program.
    ce::CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    ce::CCodeEditModel& model = *edit.getModel();
    model.setTextEncryption(flags & 16);
    model.doSetAutoIndentMode(ce::AutoIndentNone);
    model.doInsertText(L"first line\n\tsecond\n\nlast", 1, 1, 0);
    model.doSetAutoIndentMode(ce::AutoIndentKeep);
    const unsigned place = flags >> 5;
    const unsigned line = 1 + place % 4;
    const unsigned column = 1 + place * 3 % 14;

    QGuiApplication::clipboard()->setMimeData(payload(parts, flags & 15).release());
    checkUndoable(edit, [&] { controler.onPasteText(line, column); });

    QString dropped;
    if (ce::CTextDrag::decode(mime.get(), dropped)) {
        dropped.remove(QLatin1Char('\r'));
        const int mode = ce::CTextDrag::isColumn(mime.get()) ? ce::ColumnText : ce::StreamText;
        checkUndoable(edit, [&] { controler.onInsertText(dropped, 5 - line, column, mode); });
    }
    return 0;
}
