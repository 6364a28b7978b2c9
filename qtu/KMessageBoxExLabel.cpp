#include "qtu/KMessageBoxExLabel.h"

namespace qtu {

KMessageBoxExLabel::KMessageBoxExLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName("messageBoxText");
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Message texts often hold a file name or a text the user typed: shown
    // as they are unless the box is told otherwise.
    setTextFormat(Qt::PlainText);
}

KMessageBoxExLabel::~KMessageBoxExLabel() = default;

} // namespace qtu
