/*
 * Sets up a QLabel with a fixed object name, left and vertically centred alignment, and text the
 * user cannot select or click.
 */
#include "qtu/detail/KMessageBoxExLabel.h"

namespace qtu {

KMessageBoxExLabel::KMessageBoxExLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName("messageBoxText");
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

KMessageBoxExLabel::~KMessageBoxExLabel() = default;

} // namespace qtu
