// A new client account filled from the converted transfer request it is made for: the person or
// company of section AFFAIRE, the reference and matter of section DEMANDE_VIREMENT.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

struct RequestAccountPrefill {
    QString name;          // JFC_NOM: form of address, first name and name; "SOCIETE " + company
    QString title;         // LIB, upper-cased
    QString reference;     // REF
    QStringList address;   // JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2 from the first on
    QString postcode;      // JFC_CODPOST
    QString town;          // JFC_VILLE
    QString country;       // JFC_PAYS, without "FRANCE"
    QString matter;        // AFF
    QString salutation;    // TITRE, "Madame, Monsieur" without a civility
};

// The values read from the converted request at path (missing keys read as "").
RequestAccountPrefill ReadRequestAccountPrefill(const QString& path);

// The street line: number, extension, type and name; a line over 30 characters whose type holds
// several words takes the type's initials ("ROUTE DEPARTEMENTALE" gives "R.D.").
QString RequestStreetLine(const QString& number, const QString& extension, const QString& type, const QString& street);

// The civility as a form of address ("MONSIEUR ET MADAME" gives "M. et Mme") and as a salutation
// ("Madame, Monsieur").
QString RequestAddressForm(const QString& civility);
QString RequestSalutation(const QString& civility);

} // namespace kvb
