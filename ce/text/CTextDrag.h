// The payload of a drag of text: "text/plain", and also "text/column" when
// the dragged selection is a column block, so that a drop inserts it as one.
#pragma once

#include <QMimeData>

class QString;

namespace ce {

class CTextDrag : public QMimeData
{
    Q_OBJECT
public:
    explicit CTextDrag(const QString& text);
    ~CTextDrag() override;

    // "column" adds the "text/column" type; "plain" keeps text only.
    void setSubtype(const QString& subtype);

    // The source carries text this class can read.
    static bool canDecode(const QMimeData* source);
    // Reads "text/column" (its Latin-1 bytes up to the first 0) or else the
    // plain text; false when the source has neither.
    static bool decode(const QMimeData* source, QString& text);
    static bool isColumn(const QMimeData* source);
};

} // namespace ce
