// Reading a land-registry e-invoice as text, never parsed as XML: an element is found by its tag
// text wherever it stands, which is what the files of the registry have always been read with
// (their namespace prefixes included). Positions are 1-based; 0 says no further block exists.
// Nothing here fails: an absent or malformed element, block or attribute reads as "".
#pragma once

#include <QString>

namespace kvb {

// recupereInfoXML: the text of the first element named name. The "v201:" prefix is looked
// through; an element with another prefix is found only when its closing tag is directly followed
// by "<".
QString RecupereInfoXml(const QString& name, const QString& text);

// The text without its "v201:" namespace prefixes (in opening and closing tags), and the lookup
// on a text already without them: a row of the list reads many fields of one document.
QString InvoiceTextWithoutPrefix(const QString& text);
QString RecupereInfoXmlWithoutPrefix(const QString& name, const QString& text);

// recupereFormalité / recupereProrogation: the next "formalite" or "prorogation" block at or after
// position, its content without a CR LF right after the opening tag; position moves past it.
QString RecupereFormalite(const QString& text, qsizetype& position);
QString RecupereProrogation(const QString& text, qsizetype& position);

// recupereVirement / recupereReference: the same for the element name, without the line-break rule.
QString RecupereVirement(const QString& name, const QString& text, qsizetype& position);
QString RecupereReference(const QString& name, const QString& text, qsizetype& position);

// The attributes of the empty element name ("adresse-ch", "adresse-usager").
struct InvoiceAddress {
    QString residence; // residence-batiment
    QString street;    // numero-libelle
    QString locality;  // lieu-dit
    QString postcode;  // code-postal
    QString commune;
    QString telephone;
    QString fax;
    QString mail; // mel
};

// recupereAdresse.
InvoiceAddress RecupereAdresse(const QString& name, const QString& text);

// The reference of a "ref-depot" (annee, code, sequence) or "ref-enliassement" (annee,
// lettre-enliassement, numero-enliassement) sub-block of block, parts joined by blanks; "" when
// the sub-block or all three parts are missing.
QString InvoiceReference(const QString& subBlock, const QString& block);

// An invoice file read whole, one character per byte, and decoded; "" when it cannot be read.
QString ReadInvoiceText(const QString& path);

} // namespace kvb
