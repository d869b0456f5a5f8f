/*
 * Builds the exception that carries a VB error number with its text, and throws it on request.
 */
#include "platform/vb/error.h"

namespace platform {

Error::Error(int number, const QString& description)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(description).toStdString()),
      number_(number), description_(description)
{
}

void Raise(int number, const QString& description)
{
    throw Error(number, description);
}

} // namespace platform
