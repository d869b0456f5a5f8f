// An error no routine caught, met where the program must go on: in a window's event or at
// start-up. It is shown in a French message box and written to the data folder's error log
// ("KvbErreurs.log"); the operation is abandoned and the program keeps running.
#pragma once

#include <QString>
#include <exception>

namespace platform::ui {

// where: what was running ("Démarrage", a window's name), for the log.
void ReportUnexpectedError(const QString& where, int number, const QString& description);
// The same for the exception being handled (inside a catch block): a VB/Jet error with its
// number, any other with its text.
void ReportUnexpectedError(const QString& where, const std::exception_ptr& error);

} // namespace platform::ui
