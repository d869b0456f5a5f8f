// What the two halves of LettreReversement share: the groups of an owner's lines (one per lot or
// farm lease, and the miscellaneous lines) and what the detail pages need to know of the letter.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct RevLotGroup {
    qint32 key = 0;      // the lines' NUMLF; 0 for the miscellaneous lines
    QString label;
    qint32 building = 0; // IMMEUBLE.NUM; 0 for farm leases and the miscellaneous lines
    double debit = 0;    // absolute values of the negative amounts
    double credit = 0;
    double kept = 0;     // signed amounts of the lines kept at the office
};

struct RemittanceLetterScope {
    qint32 owner = 0;
    bool rent = true;           // rent management; false: farm leases, nothing kept back
    bool period = false;
    QDate start;
    QDate end;
    qint32 first = 0;
    qint32 last = 0;
    bool remittance = true;
    double callerRemitted = 0;
    double previousBalance = 0; // of a cumulative statement; 0 for a remittance statement
    QString modeText;
    QString rentFolder;         // native path of the rent-management folder
    QString ownerText;          // PROP-CPT, the caption of the progress window
    bool ownProgress = false;   // the letter shows the progress window (no caller's is shown)
};

// An entry line's amount, old-currency lines (DEV 1 or 2) converted and rounded.
double RemittanceLineAmount(const platform::db::Recordset& line);

// The amount in the amount format; "" below 0.01 in absolute value.
QString RemittanceBlankAmount(double amount);

// The detail pages of the groups, sorted by building then label in place, merged one after the
// other (DETAIL-RELEVE).
QString RemittanceDetailPages(QList<RevLotGroup>& groups, const RemittanceLetterScope& scope);

// The native path of a template of "Modèles loyers\\" in the rent-management folder; "" when missing.
QString RemittanceTemplate(const QString& rentFolder, const QString& name);

// "Opérations diverses"
QString RemittanceMiscLabel();

} // namespace kvb
