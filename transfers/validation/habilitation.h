// The habilitation of one validator, as the EDI component answers it for the REAL key in the
// reader (section [HAB] of HAB.TXT): identity, role and the limits the checks before sending apply.
#pragma once

#include <QString>

namespace kvb {

struct Habilitation {
    QString identity; // the key's DN; characters 2 to 6 are the office's CRPCEN number
    QString surname;
    QString firstName;
    QString role; // upper-cased, "VALIDATEUR" written "VALIDEUR"
    double amountLimit = 0;
    int forceReauthentication = 0;
    QString operationCodes; // transfer type numbers, comma-separated
    QString dcnOpening;     // shown only
    QString matterClosing;  // "1" or "0"; "0" forbids validating matter closings
    double derogationThreshold = 0;
    double maxInternal = 0; // 0 disables the check
    double maxExternal = 0;
    QString answerText; // the whole answer, kept as a first signature
    QString fault;      // an amount of the answer (its window-wide limits included) that is not one

    bool IsSemi() const { return role.contains(QLatin1String("SEMI")); }
    bool IsFull() const { return role == QLatin1String("VALIDEUR"); }
    bool MayValidate() const { return IsSemi() || IsFull(); }
    QString FullName() const { return (surname + u' ' + firstName).trimmed(); }
};

// The values held once for the window, overwritten by every accepted authentication.
struct HabilitationLimits {
    double vgm = 3000000;
    double sepa = 999999999;
    int maxCountInternal = 999;
    int maxCountExternal = 999;
};

// Upper case, every "VALIDATEUR" replaced by "VALIDEUR".
QString NormaliseRole(const QString& role);

// The record of answer file, each missing key taking its default.
Habilitation ReadHabilitation(const QString& file);

// The window-wide limits of the same answer.
HabilitationLimits ReadHabilitationLimits(const QString& file);

// The processing date the CDC gave ([HAB] DTTC "YYYY-MM-DD", today when missing), as "DD/MM/YYYY".
QString ReadCdcDate(const QString& file, const QDate& today);

} // namespace kvb
