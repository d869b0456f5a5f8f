/*
 * Fills the payment form with a payee read from the main database. PayeeMenuItems copies the
 * account and its parties into records that hold all a menu item needs, so ApplyPayeeRecord later
 * works without a query; the other Apply functions read their row when called. Whole payees pass
 * their bank details through the payment-detail string, whereas ApplyPartyBank writes the boxes
 * directly and leaves address, payee lines and DAS2 alone. The functions that look up a row return
 * false before touching the form when it does not exist.
 */
#include "payments/details/payees/paymentpayees.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/lcrstring.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

using namespace dlcr2field;

QString payeesText(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field)).trimmed();
}

bool payeesTransfer(const QString& piece)
{
    return piece == QLatin1String("E") || piece == QLatin1String("V");
}

// The 22 fields of a payee record; address lines and name from the given fields.
PayeeRecord payeesRecord(const platform::db::Recordset& rs, const std::array<QString, 6>& address)
{
    // Positions here are one less than the field numbers of PayeeRecord; position 7 is never
    // assigned and stays empty.
    PayeeRecord record;
    for (int i = 0; i < 4; ++i)
        record[size_t(i)] = payeesText(rs, address[size_t(i)]);
    // Trimming removes the joining space when the postcode or the town is missing.
    record[4] = (payeesText(rs, address[4]) + u' ' + payeesText(rs, address[5])).trimmed();
    record[5] = payeesText(rs, QStringLiteral("TITRE"));
    record[6] = record[0];
    static const char* const bank[] = {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE", "BQ_BANQUE", "BQ_AGENCE",
                                       "BQ_BENEF", "BQ_CP", "BQ_LOC", "BQ_FORMAT", "BQ_IBAN", "BQ_BIC"};
    // The order of the column names fixes positions 8 to 19, which ApplyPayeeRecord reads by
    // number; moving a name in the table would put its value in another box.
    for (int i = 0; i < 12; ++i)
        record[size_t(8 + i)] = payeesText(rs, QString::fromLatin1(bank[i]));
    record[20] = CountryCode(payeesText(rs, QStringLiteral("BQ_PAYSBENEF")));
    const QString type = payeesText(rs, QStringLiteral("BQ_TYPEIBAN"));
    record[21] = type.isEmpty() ? QString() : QStringLiteral(" - ") + type;
    return record;
}

QString payeesCaption(QString caption)
{
    return caption.replace(u'&', QStringLiteral("&&"));
}

// The bank boxes from details written into a payment-detail string and read back, as a line's are.
PaymentDetails payeesBankBoxes(const PaymentDetails& written, PaymentDetailsForm& form)
{
    // Going through the string gives the boxes the values that a saved line would give back,
    // including whatever the writing and parsing change.
    PaymentDetails read;
    ParseLcrString(WriteLcrString(written, QStringLiteral("0"), QString()), read);
    FillBankBoxes(read, form);
    return read;
}

// The bank fields of a CPT or TIERS row into the bank boxes; beneficiary is the name the box
// takes unless the box is locked and the row has its own registered beneficiary.
void payeesBankFromRow(const platform::db::Recordset& rs, const QString& beneficiary, const PayeeTarget& target,
                       PaymentDetailsForm& form)
{
    PaymentDetails written;
    written.accountType = payeesText(rs, QStringLiteral("BQ_TYPEIBAN"));
    written.bank = payeesText(rs, QStringLiteral("BQ_CDBQ"));
    written.branch = payeesText(rs, QStringLiteral("BQ_CDGUI"));
    written.account = payeesText(rs, QStringLiteral("BQ_CPT"));
    written.key = payeesText(rs, QStringLiteral("BQ_CLE"));
    written.bankName = payeesText(rs, QStringLiteral("BQ_BANQUE"));
    written.agency = payeesText(rs, QStringLiteral("BQ_AGENCE"));
    written.beneficiary = payeesText(rs, QStringLiteral("BQ_BENEF"));
    written.format = int(platform::Val(payeesText(rs, QStringLiteral("BQ_FORMAT"))));
    written.iban = payeesText(rs, QStringLiteral("BQ_IBAN"));
    written.bic = payeesText(rs, QStringLiteral("BQ_BIC"));
    written.country = payeesText(rs, QStringLiteral("BQ_PAYSBENEF"));
    written.postcode = payeesText(rs, QStringLiteral("BQ_CP"));
    written.town = payeesText(rs, QStringLiteral("BQ_LOC"));
    payeesBankBoxes(written, form);
    // Set after the bank boxes are filled, so that this choice replaces any beneficiary the
    // filling put there.
    form.text[Beneficiary] = target.beneficiaryLocked && !written.beneficiary.isEmpty() ? written.beneficiary : beneficiary;
}

void payeesOrderFromAddress(PaymentDetailsForm& form)
{
    // The second payee line takes the fifth address line, the one with postcode and town, so the
    // address must be in the form before this is called.
    form.text[Ord1] = form.text[Adr1];
    form.text[Ord2] = form.text[Adr1 + 4];
}

} // namespace

std::vector<PayeeMenuItem> PayeeMenuItems(qint32 account, const QString& piece)
{
    std::vector<PayeeMenuItem> items;
    platform::db::Recordset cpt =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    // An unknown account gives an empty list, and its parties are not looked up.
    if (cpt.Eof()) {
        cpt.Close();
        return items;
    }
    // Read while the account's row is still open; it decides further down whether the parties are
    // sorted by link number first or by name first.
    const bool chrono = platform::Val(platform::CStr(GetField(cpt, QStringLiteral("INTERVTRI")))) == 1;
    const QString name = payeesText(cpt, QStringLiteral("JFC_NOM"));
    if (!name.isEmpty()) {
        const QString type = payeesText(cpt, QStringLiteral("BQ_TYPEIBAN"));
        const QString iban = payeesText(cpt, QStringLiteral("BQ_IBAN"));
        // A name ALPHA of type CAV without an IBAN reads "Compte : ALPHA - CAV (IBAN vide)"; the
        // BIC is shown only beside an IBAN.
        const QString caption = QStringLiteral("Compte : ") + name + (type.isEmpty() ? QString() : QStringLiteral(" - ") + type)
                              + QStringLiteral(" (")
                              + (iban.isEmpty() ? QStringLiteral("IBAN vide")
                                                : iban + QStringLiteral(" - ") + payeesText(cpt, QStringLiteral("BQ_BIC")))
                              + u')';
        items.push_back({payeesCaption(caption),
                         payeesRecord(cpt, {QStringLiteral("JFC_NOM"), QStringLiteral("JFC_ADRESSE"), QStringLiteral("JFC_COMPADR1"),
                                            QStringLiteral("JFC_COMPADR2"), QStringLiteral("JFC_CODPOST"), QStringLiteral("JFC_VILLE")})});
    }
    cpt.Close();
    const bool transfer = payeesTransfer(piece);
    // A column name cannot be bound to a "?", so it is joined into the SQL text; it is one of
    // these two constants and never typed text.
    const QString by = transfer ? QStringLiteral("BQ_BENEF") : QStringLiteral("ADR1");
    // A null flag counts as 0 for both conditions. Only the columns of INTERV are selected, so the
    // link's own columns do not mix with the party's, while CPTINTERV.NUM still serves for
    // sorting: as the first key when INTERVTRI is 1, otherwise to order parties of the same name.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.* FROM INTERV,CPTINTERV WHERE (IFU_BENEF=0 OR IFU_BENEF IS NULL) "
                       "AND (DELETED=0 OR DELETED IS NULL) AND NUMINTERV=INTERV.NUM AND NUMCPT=? ORDER BY ")
            + (chrono ? QStringLiteral("CPTINTERV.NUM,") + by : by + QStringLiteral(",CPTINTERV.NUM")),
        platform::db::dbOpenSnapshot, {account});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString iban = payeesText(rs, QStringLiteral("BQ_IBAN"));
        // This applies to the parties only: the account's own item above is offered for a transfer
        // even when its IBAN is empty.
        if (transfer && iban.isEmpty())
            continue;
        const QString type = payeesText(rs, QStringLiteral("BQ_TYPEIBAN"));
        QString caption = payeesText(rs, transfer ? QStringLiteral("BQ_BENEF") : QStringLiteral("ADR1"))
                         + (type.isEmpty() ? QString() : QStringLiteral(" - ") + type);
        if (transfer)
            caption += QStringLiteral(" (") + iban + QStringLiteral(" - ") + payeesText(rs, QStringLiteral("BQ_BIC")) + u')';
        items.push_back({payeesCaption(caption),
                         payeesRecord(rs, {QStringLiteral("ADR1"), QStringLiteral("ADR2"), QStringLiteral("ADR3"), QStringLiteral("ADR4"),
                                           QStringLiteral("CP"), QStringLiteral("LOC")})});
    }
    rs.Close();
    return items;
}

bool PayeeIbanForm(const QString& piece)
{
    const QString& version = Settings().EdiVersion;
    // With version "9.0", "E" gets the IBAN form and "M" the RIB form; from 9.2 the second test
    // gives every piece the IBAN form.
    return (version >= QLatin1String("8.5") && piece != QLatin1String("M")) || version.toDouble() >= 9.2;
}

void ApplyPayeeRecord(const PayeeRecord& record, const PayeeTarget& target, PaymentDetailsForm& form)
{
    form.ibanForm = PayeeIbanForm(target.piece);
    // Fields 22, 9–15, 18–21, 18, 16, 17 of the record make the string's fields 1–15.
    PaymentDetails written;
    written.accountType = record[21];
    written.bank = record[8];
    written.branch = record[9];
    written.account = record[10];
    written.key = record[11];
    written.bankName = record[12];
    written.agency = record[13];
    written.beneficiary = record[14];
    written.format = int(platform::Val(record[17]));
    written.iban = record[18];
    written.bic = record[19];
    written.country = record[20];
    written.settlementCode = int(platform::Val(record[17]));
    written.postcode = record[15];
    written.town = record[16];
    for (int i = 0; i < 5; ++i)
        form.text[size_t(Adr1 + i)] = record[size_t(i)];
    // A menu record carries no DAS2 data, so the ticks and the party reference of an earlier payee
    // must not remain.
    form.das2 = {false, false};
    form.das2Party.clear();
    // Has to follow the address loop, since it copies the payee lines from the new address.
    payeesOrderFromAddress(form);
    payeesBankBoxes(written, form);
}

bool ApplyTiersPayee(qint32 tiers, const PayeeTarget& target, PaymentDetailsForm& form)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {tiers});
    // Nothing has been written yet, so an unknown number leaves the form as it was.
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    form.ibanForm = PayeeIbanForm(target.piece);
    form.text[Adr1] = payeesText(rs, QStringLiteral("ADR1"));
    form.text[Adr1 + 1] = payeesText(rs, QStringLiteral("ADR2"));
    // The directory has three address lines for four boxes: the third box stays empty and ADR3
    // goes into the fourth, just above postcode and town.
    form.text[Adr1 + 2].clear();
    form.text[Adr1 + 3] = payeesText(rs, QStringLiteral("ADR3"));
    form.text[Adr1 + 4] = (payeesText(rs, QStringLiteral("CP")) + u' ' + payeesText(rs, QStringLiteral("LOC"))).trimmed();
    const bool d2 = platform::Val(platform::CStr(GetField(rs, QStringLiteral("D2")))) != 0;
    // The single D2 flag sets both ticks: any value other than 0 turns on the two together.
    form.das2 = {d2, d2};
    form.das2Party = payeesText(rs, QStringLiteral("REF"));
    // Both lines are emptied first so that nothing of the previous payee survives. ORD2 is taken
    // only along with a filled ORD1; without ORD1 the payee lines come from the address just
    // written.
    form.text[Ord1].clear();
    form.text[Ord2].clear();
    if (!payeesText(rs, QStringLiteral("ORD1")).isEmpty()) {
        form.text[Ord1] = payeesText(rs, QStringLiteral("ORD1"));
        form.text[Ord2] = payeesText(rs, QStringLiteral("ORD2"));
    }
    if (form.text[Ord1].isEmpty())
        payeesOrderFromAddress(form);
    // The name passed is a reference to the first address box itself and is read after the bank
    // boxes are filled, so that filling must leave Adr1 alone.
    payeesBankFromRow(rs, form.text[Adr1], target, form);
    rs.Close();
    if (target.civilityEnabled)
        form.text[Civility].clear();
    // Cleared last because the row's type was handed over with the bank details and could
    // otherwise stay in the box.
    form.text[AccountType].clear();
    return true;
}

bool ApplyAccountPayee(qint32 account, const PayeeTarget& target, PaymentDetailsForm& form)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    form.ibanForm = PayeeIbanForm(target.piece);
    // The address comes from AccountAddress rather than from the open row, which here supplies
    // only the bank details, the name and the title.
    const std::array<QString, 5> address = AccountAddress(account);
    for (int i = 0; i < 5; ++i)
        form.text[size_t(Adr1 + i)] = address[size_t(i)];
    form.das2 = {false, false};
    form.das2Party.clear();
    payeesOrderFromAddress(form);
    // JFC_NOM serves as beneficiary unless the box is locked and the account has a BQ_BENEF of its
    // own.
    payeesBankFromRow(rs, payeesText(rs, QStringLiteral("JFC_NOM")), target, form);
    // When the title box is disabled, its content is left untouched.
    if (target.civilityEnabled)
        form.text[Civility] = payeesText(rs, QStringLiteral("TITRE"));
    rs.Close();
    form.text[AccountType].clear();
    return true;
}

bool ApplyPartyBank(qint32 party, const PayeeTarget& target, PaymentDetailsForm& form)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=?"), platform::db::dbOpenSnapshot, {party});
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    form.text[BankName] = payeesText(rs, QStringLiteral("BQ_BANQUE"));
    form.text[Branch] = JoinBranchBox(
        {payeesText(rs, QStringLiteral("BQ_AGENCE")), payeesText(rs, QStringLiteral("BQ_CP")), payeesText(rs, QStringLiteral("BQ_LOC"))});
    form.text[Iban] = payeesText(rs, QStringLiteral("BQ_IBAN"));
    form.text[Bic] = payeesText(rs, QStringLiteral("BQ_BIC"));
    static const char* const rib[] = {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE"};
    // Relies on BankCode, BranchCode, AccountNumber and RibKey having consecutive indexes in this
    // order.
    for (int i = 0; i < 4; ++i)
        form.text[size_t(BankCode + i)] = payeesText(rs, QString::fromLatin1(rib[i]));
    form.text[Country] = CountryCode(payeesText(rs, QStringLiteral("BQ_PAYSBENEF")));
    // When the box is not locked, the beneficiary already in it is kept, even though the bank
    // details change.
    if (target.beneficiaryLocked)
        form.text[Beneficiary] = payeesText(rs, QStringLiteral("BQ_BENEF"));
    // Unlike the directory and account choices, which clear this box, the party's type is kept
    // here.
    form.text[AccountType] = payeesText(rs, QStringLiteral("BQ_TYPEIBAN"));
    rs.Close();
    return true;
}

} // namespace kvb
