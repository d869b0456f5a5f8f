// The notice page of the audit documents that stands for a document with nothing to print ("Aucun
// compte dans la classe demandée.", "Compte inexistant dans l'exercice indiqué.", …).
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

struct AuditNotice {
    QString period;  // " du DD-MM-YYYY au DD-MM-YYYY"
    QString account; // "Comptes 455", "Compte 455000"
    QString message;
    QString office, date, entryNo; // the header's texts
    QString title; // empty: "Edition de compte" & period, the account as subtitle
};

// One page in the current job.
void PageAucunCompte(const AuditNotice& notice);

// The header's texts of a database: office name (parameter 1), accounting date (parameter 2), and
// the entry number given, on six digits.
void SetAuditNoticeHeader(AuditNotice& notice, qint32 entryNo, platform::db::Database db = {});

// A number on six digits with leading zeros.
QString AuditSixDigits(qint32 number);

} // namespace kvb
