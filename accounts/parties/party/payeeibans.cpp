/*
 * Builds the list of bank details that can pay an account on a given journal. ReadPayeeIbans reads
 * the account row first, for the caption, its own IBAN and the sort preference, then walks its
 * linked parties and keeps those whose kind of IBAN suits the journal. The account's own details,
 * when present, come before those of the parties.
 */
#include "accounts/parties/party/payeeibans.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString payeeibansText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

// A deposit-bank account is paid only on its own journal.
bool payeeibansKindListed(const QString& kind, const QString& journalCode)
{
    // Codes are compared as numbers, so "07" and "7" are the same journal. A kind other than DCN,
    // CAV or IBAN is refused.
    const double journal = platform::Val(journalCode);
    if (kind == QLatin1String("DCN"))
        return journal == platform::Val(ReadPref(Pref::JlCdcDcn));
    if (kind == QLatin1String("CAV"))
        return journal == platform::Val(ReadPref(Pref::JlCompteOffice));
    return kind == QLatin1String("IBAN");
}

} // namespace

PayeeIbanChoices ReadPayeeIbans(qint32 num, const QString& journalCode)
{
    PayeeIbanChoices choices;
    platform::db::Recordset cpt =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // An unknown account returns early with accountFound false, an empty caption and no items.
    choices.accountFound = !cpt.Eof();
    if (!choices.accountFound) {
        cpt.Close();
        return choices;
    }
    choices.caption = QStringLiteral("Multiples IBAN attachés au compte ") + GetCptCode(cpt) + u' ' + payeeibansText(cpt, "LIB");
    // The account's own IBAN is listed whatever the journal; the kind test applies to parties
    // only.
    if (!payeeibansText(cpt, "BQ_IBAN").isEmpty())
        choices.items.push_back({QStringLiteral("Compte : ") + payeeibansText(cpt, "BQ_BENEF") + QStringLiteral(" - IBAN : ")
                                     + payeeibansText(cpt, "BQ_IBAN") + QStringLiteral(" - ") + payeeibansText(cpt, "BQ_BIC"),
                                 0});
    // INTERVTRI has to be read before the recordset closes. At 1 the parties follow the order of
    // their links, otherwise that of their payee names, the other column settling ties.
    const bool chrono = platform::Val(payeeibansText(cpt, "INTERVTRI")) == 1;
    cpt.Close();
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.NUM AS PARTY, BQ_BENEF, BQ_IBAN, BQ_BIC, BQ_TYPEIBAN FROM INTERV,CPTINTERV "
                       "WHERE (IFU_BENEF=0 OR IFU_BENEF IS NULL) AND (DELETED=0 OR DELETED IS NULL) "
                       "AND NUMINTERV=INTERV.NUM AND NUMCPT=? ORDER BY ")
            + (chrono ? QStringLiteral("CPTINTERV.NUM,BQ_BENEF") : QStringLiteral("BQ_BENEF,CPTINTERV.NUM")),
        platform::db::dbOpenSnapshot, {num});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString iban = payeeibansText(rs, "BQ_IBAN");
        QString kind = payeeibansText(rs, "BQ_TYPEIBAN");
        // A party with no kind recorded counts as a plain IBAN, both for the journal test and in
        // the text shown.
        if (kind.isEmpty())
            kind = QStringLiteral("IBAN");
        if (iban.isEmpty() || !payeeibansKindListed(kind, journalCode))
            continue;
        choices.items.push_back({payeeibansText(rs, "BQ_BENEF") + QStringLiteral(" - ") + kind + QStringLiteral(" : ") + iban
                                     + QStringLiteral(" - ") + payeeibansText(rs, "BQ_BIC"),
                                 qint32(platform::CLng(GetField(rs, QStringLiteral("PARTY"))))});
    }
    rs.Close();
    return choices;
}

} // namespace kvb
