/*
 * Collects the address, order lines and bank details for paying a supplier from the CPT, TIERS or
 * INTERV table. The readers share the same helpers and the same sequence: the address with the
 * town in its fifth line, then the order lines that may copy from it, then the bank columns. An
 * account or third party without a row gives an empty payee, not an error.
 */
#include "entry/autoentries/vatinvoicepayees.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"

namespace kvb {

namespace {

// Fills the first four address lines and leaves the fifth for the town; a nullptr column keeps its
// line empty. The recordset must stand on a row.
VatInvoicePayee vatpayeeRead(const platform::db::Recordset& rs, const std::array<const char*, 4>& lines)
{
    VatInvoicePayee payee;
    for (size_t i = 0; i < lines.size(); ++i)
        payee.address[i] = lines[i] == nullptr ? QString() : RowText(rs, lines[i]).trimmed();
    return payee;
}

// The seven bank fields followed by the three of iban are in the order of the ten bank fields of
// VatInvoiceInput, so both column lists must keep their order.
void vatpayeeBank(const platform::db::Recordset& rs, VatInvoicePayee& payee, const QString& beneficiary)
{
    const char* bank[] = {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE", "BQ_BANQUE", "BQ_AGENCE"};
    for (size_t i = 0; i < 6; ++i)
        payee.bank[i] = RowText(rs, bank[i]);
    payee.bank[6] = beneficiary;
    const char* iban[] = {"BQ_IBAN", "BQ_BIC", "BQ_PAYSBENEF"};
    for (size_t i = 0; i < 3; ++i)
        payee.iban[i] = RowText(rs, iban[i]);
    payee.format = int(RowNumber(rs, "BQ_FORMAT"));
    payee.registeredBeneficiary = RowText(rs, "BQ_BENEF");
}

QString vatpayeeTown(const platform::db::Recordset& rs, const char* postcode, const char* town)
{
    // Trimming drops the joining space when the postcode or the town is empty.
    return (RowText(rs, postcode) + QLatin1Char(' ') + RowText(rs, town)).trimmed();
}

// Order lines from address lines 1 and 5.
void vatpayeeOrderFromAddress(VatInvoicePayee& payee)
{
    payee.order = {payee.address[0], payee.address[4]};
}

VatInvoicePayee vatpayeeAccount(const platform::db::Recordset& rs, bool ownBeneficiary)
{
    VatInvoicePayee payee = vatpayeeRead(rs, {"JFC_NOM", "JFC_ADRESSE", "JFC_COMPADR1", "JFC_COMPADR2"});
    payee.address[4] = vatpayeeTown(rs, "JFC_CODPOST", "JFC_VILLE");
    vatpayeeOrderFromAddress(payee);
    vatpayeeBank(rs, payee, ownBeneficiary ? RowText(rs, "BQ_BENEF") : RowText(rs, "JFC_NOM"));
    return payee;
}

} // namespace

VatInvoicePayee AccountPayee(qint32 numCpt, bool ownBeneficiary)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {numCpt});
    const VatInvoicePayee payee = rs.Eof() ? VatInvoicePayee{} : vatpayeeAccount(rs, ownBeneficiary);
    rs.Close();
    return payee;
}

VatInvoicePayee TiersPayee(qint32 numTiers)
{
    VatInvoicePayee payee;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {numTiers});
    if (!rs.Eof()) {
        // The third line stays blank and ADR3 goes to the fourth.
        payee = vatpayeeRead(rs, {"ADR1", "ADR2", nullptr, "ADR3"});
        payee.address[4] = vatpayeeTown(rs, "CP", "LOC");
        if (!RowText(rs, "ORD1").trimmed().isEmpty())
            payee.order = {RowText(rs, "ORD1").trimmed(), RowText(rs, "ORD2").trimmed()};
        // The order is still empty here when ORD1 was blank, and ORD2 is then ignored as well:
        // both lines come from the address.
        if (payee.order[0].trimmed().isEmpty())
            vatpayeeOrderFromAddress(payee);
        vatpayeeBank(rs, payee, RowText(rs, "ADR1").trimmed());
    }
    rs.Close();
    return payee;
}

QList<VatInvoiceOtherAddress> VatInvoiceOtherAddresses(qint32 supplier)
{
    QList<VatInvoiceOtherAddress> addresses;
    // Null flags count as 0. The join gives one entry per link, in the order the links are
    // numbered.
    platform::db::Recordset parties = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.* FROM INTERV, CPTINTERV WHERE (INTERV.IFU_BENEF=0 OR INTERV.IFU_BENEF IS NULL) "
                       "AND (INTERV.DELETED=0 OR INTERV.DELETED IS NULL) AND CPTINTERV.NUMINTERV=INTERV.NUM "
                       "AND CPTINTERV.NUMCPT=? ORDER BY CPTINTERV.NUM"),
        platform::db::dbOpenSnapshot, {supplier});
    for (; !parties.Eof(); parties.MoveNext()) {
        VatInvoicePayee payee = vatpayeeRead(parties, {"ADR1", "ADR2", "ADR3", "ADR4"});
        payee.address[4] = vatpayeeTown(parties, "CP", "LOC");
        vatpayeeOrderFromAddress(payee);
        vatpayeeBank(parties, payee, RowText(parties, "BQ_BENEF"));
        // In a menu or button caption a doubled & shows as one, where a single one would mark the
        // shortcut letter.
        addresses.append({RowText(parties, "ADR1").replace(QLatin1Char('&'), QStringLiteral("&&")), payee});
    }
    parties.Close();
    platform::db::Recordset own =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {supplier});
    if (!own.Eof() && !RowText(own, "JFC_NOM").trimmed().isEmpty())
        addresses.append({RowText(own, "JFC_NOM").replace(QLatin1Char('&'), QStringLiteral("&&")), vatpayeeAccount(own, true)});
    own.Close();
    return addresses;
}

} // namespace kvb
