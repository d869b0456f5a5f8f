/*
 * Reads a party's INTERV row, its CPTINTERV share and an account's holder address into a
 * PartyForm, and works out how the bank boxes start. The readers open a snapshot by NUM and report
 * a missing row through a flag, writing into the form only once a row is found. The two opening
 * rules depend on order: the record is loaded first, then the lock is worked out and stored in
 * bankLocked, and only then is the entry format asked for.
 */
#include "accounts/parties/party/partyload.h"

#include "accounts/bank/ribhistory.h"
#include "core/bank/transfers/pendingtransferrib.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/users/accessrights.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

int partyloadInt(const platform::db::Recordset& rs, const char* field)
{
    return int(platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(field)))));
}

} // namespace

bool LoadPartyForm(qint32 num, PartyForm& form)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const bool found = !rs.Eof();
    if (found) {
        form.num = num;
        for (const QString& field : PartyFormFields())
            form[field] = platform::CStr(GetField(rs, field));
        form.beneficiary = partyloadInt(rs, "IFU_BENEF") == 1;
        form.statut = partyloadInt(rs, "IFU_STATUT");
        form.resident = partyloadInt(rs, "IFU_RESIDENT");
        form.genre = partyloadInt(rs, "IFU_GENRE");
        form.exempt = partyloadInt(rs, "IFU_DISPENSEPL") == 1;
        form.correspondence = partyloadInt(rs, "IFU_CORRESPINTERV") == 1;
        // One column codes both tenant boxes: 1 is caution, 2 is deposit, 12 is both, so 12 ticks
        // the two boxes. The save writes the same codes.
        const int role = partyloadInt(rs, "IFONCTION");
        form.caution = role == 1 || role == 12;
        form.deposit = role == 2 || role == 12;
        // The column has the opposite sense to the box: a stored 1 unticks it, and any other value
        // ticks it.
        form.keep = partyloadInt(rs, "AARCHIVER") != 1;
        form.bankFormat = partyloadInt(rs, "BQ_FORMAT") == 1 ? 1 : 0;
        form.ibanType = platform::CStr(GetField(rs, QStringLiteral("BQ_TYPEIBAN")));
        form.inseeCommune = platform::CStr(GetField(rs, QStringLiteral("IFU_NAISS_INSEE")));
        // The zero rate is kept as a flag, so it replaces whatever rate text the loop above read.
        if (partyloadInt(rs, "ITAUXZERO") == 1)
            form[QStringLiteral("IFU_TAUXNONRESIDENT")] = QStringLiteral("ZERO");
    }
    rs.Close();
    return found;
}

QString LoadPartyShare(qint32 link, bool& found)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT IFU_PART FROM CPTINTERV WHERE NUM=?"), platform::db::dbOpenSnapshot, {link});
    found = !rs.Eof();
    const QString share = found ? platform::CStr(GetField(rs, QStringLiteral("IFU_PART"))) : QString();
    rs.Close();
    return share;
}

bool LoadAccountAddress(qint32 cptNum, PartyForm& form)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_VILLE, JFC_CODPOST FROM CPT WHERE NUM=?"),
        platform::db::dbOpenSnapshot, {cptNum});
    const bool found = !rs.Eof();
    if (found) {
        for (const auto& [party, account] : {std::pair{"ADR1", "JFC_NOM"}, std::pair{"ADR2", "JFC_ADRESSE"},
                                             std::pair{"ADR3", "JFC_COMPADR1"}, std::pair{"ADR4", "JFC_COMPADR2"},
                                             std::pair{"LOC", "JFC_VILLE"}, std::pair{"CP", "JFC_CODPOST"}})
            form[QString::fromLatin1(party)] = platform::CStr(GetField(rs, QString::fromLatin1(account)));
    }
    rs.Close();
    return found;
}

// Tests the bank texts as they stand in the form, so it belongs after loading and before the user
// edits them.
bool PartyBankLockedAtOpening(const PartyForm& form)
{
    if (!Settings().EdiSubscriber)
        return false;
    if (form.num > 0) {
        const auto text = [&form](const char* field) { return form.value(QString::fromLatin1(field)); };
        if (IsRibInPendingVrt(text("BQ_CDBQ"), text("BQ_CDGUI"), text("BQ_CPT"), text("BQ_CLE"), text("BQ_BENEF"),
                              text("BQ_BANQUE"), text("BQ_AGENCE"), form.bankFormat == 1, text("BQ_IBAN"), text("BQ_BIC")))
            return true;
    }
    return !HasEdiRight(2);
}

// Reads form.bankLocked, which must already be set. With IBAN preferred, a new record gives 1 even
// when locked, while a locked record 7 stored as 0 stays at 0.
int PartyBankFormatAtOpening(const PartyForm& form)
{
    if (!Settings().EdiSubscriber)
        return form.bankFormat;
    if (EdiVersionPrefersIban() && (form.num <= 0 || !form.bankLocked))
        return 1;
    return form.num <= 0 ? 0 : form.bankFormat;
}

} // namespace kvb
