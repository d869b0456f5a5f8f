// The runtime error the system's routines raise and test: a VB/Jet error number beside a
// readable French text. "On Error Resume Next" becomes a catch of this type.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    Error(int number, const QString& description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// VB's Err.Raise.
[[noreturn]] void Raise(int number, const QString& description);

// Error numbers the routines test by value.
namespace err {
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int FileAlreadyExists = 58;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
constexpr int InvalidProcedureCall = 5;
constexpr int DivisionByZero = 11;
constexpr int InvalidPatternString = 93;
} // namespace err

// The French text the VB runtime gives for its own error numbers above ("Erreur n" otherwise).
QString VbErrorText(int number);
// Raises one of the runtime's own errors with its French text.
[[noreturn]] void RaiseVb(int number);

} // namespace platform
