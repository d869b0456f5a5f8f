#include "accounts/parties/party/partybeneficiaries.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/text/addresses/streetnumber.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString partybeneficiariesText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

bool partybeneficiariesExists(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

// The last item of the list that the text holds, whatever the case, is chosen and taken out of it.
QString partybeneficiariesTakeItem(const QStringList& items, QString& text)
{
    QString chosen;
    for (const QString& item : items) {
        if (item.isEmpty() || !text.contains(item, Qt::CaseInsensitive))
            continue;
        chosen = item;
        text = text.remove(item, Qt::CaseInsensitive).trimmed();
    }
    return chosen;
}

} // namespace

std::vector<BeneficiaryRow> ReadBeneficiaries(qint32 party, qint32 account, int order)
{
    std::vector<BeneficiaryRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.NUM AS PARTY, CPTINTERV.NUM AS LINK, ADR1, LOC, BQ_TYPEIBAN, IFU_BENEF, "
                       "CPTINTERV.IFU_PART AS SHARE, IFU_ERRTXT FROM INTERV,INTERVBENEF,CPTINTERV "
                       "WHERE (DELETED=0 OR DELETED IS NULL) AND INTERV.NUM=INTERVBENEF.NUMBENEF "
                       "AND INTERVBENEF.NUMINTERV=? AND CPTINTERV.NUMINTERV=INTERVBENEF.NUMBENEF AND CPTINTERV.NUMCPT=? ")
            + (order == 1 ? QStringLiteral("ORDER BY IFU_BENEF DESC,INTERV.NUM,ADR1")
                          : QStringLiteral("ORDER BY IFU_BENEF DESC,ADR1,INTERV.NUM")),
        platform::db::dbOpenSnapshot, {party, account});
    for (; !rs.Eof(); rs.MoveNext()) {
        BeneficiaryRow row;
        row.numInterv = qint32(platform::CLng(GetField(rs, QStringLiteral("PARTY"))));
        row.numLink = qint32(platform::CLng(GetField(rs, QStringLiteral("LINK"))));
        row.beneficiary = platform::Val(partybeneficiariesText(rs, "IFU_BENEF")) != 0;
        row.adr1 = partybeneficiariesText(rs, "ADR1");
        const QString type = partybeneficiariesText(rs, "BQ_TYPEIBAN");
        row.name = type.isEmpty() ? row.adr1 : row.adr1 + QStringLiteral(" - ") + type;
        row.negative = !partybeneficiariesText(rs, "IFU_ERRTXT").isEmpty();
        if (row.negative)
            row.name.prepend(QStringLiteral("!!! "));
        row.loc = partybeneficiariesText(rs, "LOC");
        row.part = row.beneficiary ? partybeneficiariesText(rs, "SHARE") : QStringLiteral("- - -");
        rows.push_back(row);
    }
    rs.Close();
    return rows;
}

PartyForm BeneficiaryPrefill(const PartyForm& party)
{
    PartyForm form;
    form.beneficiary = true;
    form[QStringLiteral("IFU_NOM")] = party.value(QStringLiteral("ADR1"));
    QString street;
    QString number;
    SplitStreetNum(party.value(QStringLiteral("ADR2")), street, number);
    form[QStringLiteral("IFU_ADR_LETTRE")] = partybeneficiariesTakeItem(PartyStreetLetters(), number);
    const QString type = partybeneficiariesTakeItem(PartyStreetTypes(), street);
    form[QStringLiteral("IFU_ADR_TYPEVOIE")] = type;
    form[QStringLiteral("IFU_ADR_NOMVOIE")] = street.left(25 - type.length());
    form[QStringLiteral("IFU_ADR_NO")] = number;
    form[QStringLiteral("IFU_ADR_CPL")] = party.value(QStringLiteral("ADR3"));
    form[QStringLiteral("IFU_CP")] = party.value(QStringLiteral("CP"));
    form[QStringLiteral("IFU_LOC")] = party.value(QStringLiteral("LOC"));
    form[QStringLiteral("EMAIL")] = party.value(QStringLiteral("EMAIL"));
    ApplyStatutRules(form);
    return form;
}

void LinkBeneficiary(qint32 chosen, qint32 party, qint32 account)
{
    platform::db::RunInTransaction([&] {
        if (!partybeneficiariesExists(QStringLiteral("SELECT NUM FROM INTERVBENEF WHERE NUMBENEF=? AND NUMINTERV=?"),
                                      {chosen, party}))
            MainDb().Execute(QStringLiteral("INSERT INTO INTERVBENEF (NUMBENEF, NUMINTERV) VALUES (?, ?)"), {chosen, party},
                             platform::db::dbFailOnError);
        if (!partybeneficiariesExists(QStringLiteral("SELECT NUM FROM CPTINTERV WHERE NUMINTERV=? AND NUMCPT=?"),
                                      {chosen, account}))
            MainDb().Execute(QStringLiteral("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)"), {account, chosen},
                             platform::db::dbFailOnError);
    });
}

BeneficiaryRemoval BeneficiaryRemovalOf(const BeneficiaryRow& row, qint32 account)
{
    BeneficiaryRemoval removal;
    if (row.beneficiary) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT PART_TXT FROM IFU_IMPOT WHERE NUMINTERV=? AND NUMCPT41=?"),
                                   platform::db::dbOpenSnapshot, {row.numInterv, account});
        bool any = false;
        for (; !rs.Eof(); rs.MoveNext()) {
            any = true;
            if (ParseMt(partybeneficiariesText(rs, "PART_TXT")) >= 0.01)
                removal.refusal = QStringLiteral("Ce bénéficiaire ne peut pas être supprimé car il a fait l'objet d'un "
                                                 "prélèvement sur intérêts lié à ce client et sera utilisé lors du calcul "
                                                 "des déclarations IFU.");
        }
        rs.Close();
        if (!removal.refusal.isEmpty())
            return removal;
        if (any)
            removal.warning = QStringLiteral("Ce bénéficiaire peut être dissocié de cet intervenant bien qu'il ait fait "
                                             "l'objet d'un prélèvement sur intérêts lié à ce client.\r\nIl sera néanmoins "
                                             "utilisé lors du calcul des déclarations IFU, à moins de corriger l'écriture "
                                             "de prélèvement via le module 'Correction des prélèvements sur reçu "
                                             "d'intérêts...' de la 'Saisie des écritures'.");
        removal.dissociate = partybeneficiariesExists(QStringLiteral("SELECT NUM FROM IFU_IMPOT WHERE NUMINTERV=?"),
                                                      {row.numInterv});
    }
    removal.question = removal.dissociate
                           ? QStringLiteral("Voulez-vous vraiment dissocier le bénéficiaire '") + row.adr1
                                 + QStringLiteral("' de cet intervenant ?\r\n\r\nCe bénéficiaire restera néanmoins lié aux "
                                                  "autres intervenants auxquels il est lié.")
                           : QStringLiteral("Voulez-vous vraiment supprimer ")
                                 + (row.beneficiary ? QStringLiteral("le bénéficiaire") : QStringLiteral("l'intervenant"))
                                 + QStringLiteral(" '") + row.adr1 + QStringLiteral("' ?");
    return removal;
}

void RemoveBeneficiary(const BeneficiaryRow& row, qint32 party, qint32 account, bool dissociate)
{
    platform::db::RunInTransaction([&] {
        MainDb().Execute(QStringLiteral("DELETE FROM CPTINTERV WHERE NUMINTERV=? AND NUMCPT=?"), {row.numInterv, account},
                         platform::db::dbFailOnError);
        MainDb().Execute(QStringLiteral("DELETE FROM INTERVBENEF WHERE NUMINTERV=? AND NUMBENEF=?"), {party, row.numInterv},
                         platform::db::dbFailOnError);
        if (dissociate)
            return;
        if (!partybeneficiariesExists(QStringLiteral("SELECT NUM FROM CPTINTERV WHERE NUMINTERV=?"), {row.numInterv})
            && !partybeneficiariesExists(QStringLiteral("SELECT NUMINTERV FROM IFU_IMPOT WHERE NUMINTERV=?"), {row.numInterv}))
            MainDb().Execute(QStringLiteral("DELETE FROM INTERV WHERE NUM=?"), {row.numInterv}, platform::db::dbFailOnError);
    });
}

} // namespace kvb
