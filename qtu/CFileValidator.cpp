/*
 * Checks typed file names with cpp::isValidPath inside guarded; state starts as Invalid, so if the
 * guarded call does not set it, the text is refused.
 */
#include "qtu/CFileValidator.h"

#include "cpp/FileHelpers.h"
#include "qtu/EventGuard.h"
#include "qtu/QtStrings.h"

namespace qtu {

CFileValidator::CFileValidator(QObject* parent) : QValidator(parent)
{
    setObjectName("FileValidator");
}

CFileValidator::~CFileValidator() = default;

QValidator::State CFileValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    State state = Invalid;
    guarded("CFileValidator::validate",
            [&] { state = cpp::isValidPath(toStdString(input)) ? Acceptable : Invalid; });
    return state;
}

} // namespace qtu
