// Lets an input field accept only usable file names (cpp::isValidPath); the
// empty text is accepted too. Never answers Intermediate.
#pragma once

#include "ce/CodeEditExport.h"

#include <QValidator>

namespace qtu {

class CODEEDIT_EXPORT CFileValidator : public QValidator
{
    Q_OBJECT
public:
    explicit CFileValidator(QObject* parent);
    ~CFileValidator() override;

    State validate(QString& input, int& position) const override;
};

} // namespace qtu
