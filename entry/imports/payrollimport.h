// The payroll program's month: it leaves in its folder (parameter "Chemin TALVO-PAIE") the general
// accounts to create ("PAIEINST.REM": six digits, "=", label) and the entries ("PAIE20.ECR",
// fixed columns). When the entry window opens, the entries are typed into its grid through the
// ordinary cell handlers, checked and posted as the posting command does, and the file deleted.
#pragma once

#include "entry/posting/comptabiliser.h"

#include <QString>
#include <functional>
#include <vector>

namespace kvb {

class EntryGrid;

struct PayrollLine {
    QString account; // the eight-digit general account: the six of the file and "00"
    QString label;
    double amount = 0; // credit positive, a debit negative
    qint64 lineNumber = 0;
};

// The accounts of "PAIEINST.REM" that the chart does not have yet; the file stays.
void ImportPAIEREM(const QString& nativeFolder);

// The lines of "PAIE20.ECR" with an amount; false with the refusal when an account is no
// account number or names no general account.
bool ReadPayrollFile(const QString& nativePath, std::vector<PayrollLine>& lines, QString& refusal);

enum class PayrollOutcome {
    NoFile,    // nothing waits (or advance entry)
    Waiting,   // the grid holds lines: the user posts them first; the file stays
    Declined,  // the user does not want them now
    Refused,   // an account of the file: nothing typed, nothing posted
    Stopped,   // a cell refused a value: the lines typed stay in the grid, the file stays
    NotPosted, // the check or the posting refused: the lines stay in the grid, the file stays
    Posted,    // posted; the file is gone (or the user was told it could not be deleted)
};

// post: the posting command of the entry window, without its confirmation question.
PayrollOutcome ImportPAIE(EntryGrid& grid, const std::function<PostingOutcome()>& post);

} // namespace kvb
