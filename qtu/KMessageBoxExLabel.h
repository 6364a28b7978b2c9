// The text label of KMessageBoxEx.
#pragma once

#include "ce/CodeEditExport.h"

#include <QLabel>

namespace qtu {

class CODEEDIT_EXPORT KMessageBoxExLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KMessageBoxExLabel(QWidget* parent);
    ~KMessageBoxExLabel() override;
};

} // namespace qtu
