// A clipboard payload of text in one of four types: "text/plain" and
// "text/column" carry one byte a character and a terminating 0;
// "enctext/plain" and "enctext/column" carry the text's Latin-1 bytes
// scrambled, so that the text of an encrypted document never reaches the
// clipboard in plain form. The "column" types hold a block's rows, each
// ended by "\n".
#pragma once

#include <QMimeData>

class QString;

namespace ce {

class CEncTextDrag : public QMimeData
{
    Q_OBJECT
public:
    // format: "text/plain", "text/column", "enctext/plain" or "enctext/column".
    CEncTextDrag(const QString& text, const QString& format);
    ~CEncTextDrag() override;

    // The source provides one of the four types, or any plain text.
    static bool canDecode(const QMimeData* source);
    // Reads the source by preference "enctext/column", "enctext/plain"
    // (assigned), "text/column" (appended to text), then plain text. True
    // also when the source had nothing to decode.
    static bool decode(const QMimeData* source, QString& text);
    // The source carries a block: "text/column" or "enctext/column".
    static bool isColumn(const QMimeData* source);
};

} // namespace ce
