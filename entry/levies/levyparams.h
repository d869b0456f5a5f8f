// The levy parameters as their dialog edits them: the levy account and labels, the rates, the
// bank details of the two tax offices that receive the levies, with the checks of a rate and of
// an IBAN.
#pragma once

#include <QString>
#include <array>

namespace kvb {

struct IfuParamValues {
    QString account;                       // 379, and 382 on saving
    QString label1, rate1;                 // 380, 381
    QString label2, rate2;                 // 383, 384 (the sum of the components)
    std::array<QString, 5> components;     // 385 to 389: CSG, CRDS, social levy, additional, RSA
    std::array<QString, 5> nonResidentBank; // 394 to 398: IBAN, BIC, holder, bank, agency
    std::array<QString, 5> sieBank;         // 401 to 405, the same
};

// The parameters as stored.
IfuParamValues LoadIfuParams();

// Writes them: the account into 379 and 382 (one account receives both levies), each rate read
// and written with the amount format, the bank details upper-cased.
void SaveIfuParams(const IfuParamValues& values);

// A rate from 0 to 100 is accepted and rewritten "9,20"; anything else is refused unchanged.
bool ValidIfuRate(QString& text);

// The total social rate, the sum of the five components, with the amount format.
QString IfuSocialTotal(const std::array<QString, 5>& components);

// "" when the IBAN is acceptable (empty, or its check digits right), else the message; in
// technician mode the refusal of wrong check digits also shows the IBAN with the right ones.
QString CheckIfuIban(const QString& text, bool technician);

} // namespace kvb
