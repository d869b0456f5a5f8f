// The files other programs leave, written in their fixed columns, and the fault that breaks a
// posting halfway.
#pragma once

#include "core/settings/programini.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "tests/support/faultinjection.h"

namespace kvbtest {

// A line of the MERUSA file: reference (12, its last seven the piece), account (11), label (25),
// amount (17).
inline QString MerusaLine(const QString& piece, const QString& account, const QString& label, const QString& amount)
{
    return (QStringLiteral("REF00") + piece).leftJustified(12, ' ', true) + account.leftJustified(11, ' ', true)
        + label.leftJustified(25, ' ', true) + amount.rightJustified(17, ' ', true);
}

// A line of PAIE20.ECR: account (6), 34 unread, label (40), 1 unread, debit (20), credit.
inline QString PayrollFileLine(const QString& account, const QString& label, const QString& debit, const QString& credit)
{
    return account.leftJustified(6, ' ', true) + QString(34, 'x') + label.leftJustified(40, ' ', true) + ' '
        + debit.rightJustified(20, ' ', true) + credit.rightJustified(15, ' ', true);
}

} // namespace kvbtest
