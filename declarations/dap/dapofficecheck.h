// What the declaration window checks and settles before it creates its component: the office's
// identity in the general parameters, the signature mode the component reads from "wexdap.ini",
// and the declaration year the component is opened for.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The messages of the identity checks that fail, in the order of the checks; none when the
// office's address, postcode, town, telephone, fax, SIREN and SIRET, CSN and CRPCEN codes and
// e-mail are complete.
QStringList DapIdentityMessages();

// The signature mode: "TRUSTY" for an office that must send electronically (parameter 376 is 1,
// outside the CFP area), "MISSING_CONNECTION" for the others (376 is 0 or the CFP area); the key
// is rewritten only when it holds the other mode (a missing key reads "TRUSTY").
void ApplyDapSignatureMode(const QString& iniFile = QStringLiteral("wexdap.ini"));

// The year the component is opened for, from the accounting date "DD/MM/YYYY": 2017 after 2016,
// 2016, 2015, else 2014.
int DapDeclarationYear(const QString& accountingDate);

} // namespace kvb
