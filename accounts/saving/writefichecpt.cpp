#include "accounts/saving/writefichecpt.h"

#include "accounts/records/cptkinds.h"
#include "accounts/saving/bankwriteback.h"
#include "accounts/saving/gridwriteback.h"
#include "accounts/saving/titlehistory.h"
#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdccpttype.h"
#include "core/ini/inikeys.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/programini.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

QString writefichecptStored(const platform::db::Recordset& cpt, const QString& field)
{
    return platform::CStr(GetField(cpt, field));
}

// The management-fee rates of an owner: with a rate on every collection, or with the rates of
// the management parameters, the six other rates are dropped (and the first too in that case).
void writefichecptRentRates(CptCardWrite& card)
{
    if (!card.rent)
        return;
    CptCardBox* all = card.box(QStringLiteral("PROP_HONOTOUT"));
    const bool fromParameters = card.rent->fees == 0;
    if (all == nullptr || !(ParseMt(all->text) > 0 || fromParameters))
        return;
    for (const char* tag : {"PROP_HONOLOYER", "PROP_HONODB", "PROP_HONOTA", "PROP_HONOCH", "PROP_HONOOM", "PROP_HONOTFL"}) {
        if (CptCardBox* box = card.box(QString::fromLatin1(tag)))
            box->text.clear();
    }
    if (fromParameters)
        all->text.clear();
}

void writefichecptRentChoices(platform::db::Recordset cpt, const CptCardWrite& card)
{
    if (!card.rent)
        return;
    const CptRentChoices& rent = *card.rent;
    SetField(cpt, QStringLiteral("PROP_MODE"), rent.mode);
    SetField(cpt, QStringLiteral("PROP_PER"), rent.period);
    SetField(cpt, QStringLiteral("PROP_HONO"), rent.fees);
    SetField(cpt, QStringLiteral("LOC_APPEL"), rent.call);
    SetField(cpt, QStringLiteral("LOC_SEPA_SEQTP"), rent.sepaSequence);
    SetField(cpt, QStringLiteral("NOMAPPEL"), rent.dueNoticeIndex > 0 ? rent.dueNotice : QString());
    if ((card.classe == cptclass::RentTenants || card.classe == cptclass::FarmTenants) && rent.tenantMode >= 0)
        SetField(cpt, QStringLiteral("PROP_MODE"), rent.tenantMode);
}

// Class 4119 in the new deposit-account period: NV_DO follows the kind of its CDC reference.
void writefichecptNewDeposit(platform::db::Recordset cpt, const CptCardWrite& card)
{
    if (card.classe != cptclass::CdcClients || !NewDepositAccountMode())
        return;
    const QString kind = GetCdcCptType(writefichecptStored(cpt, QStringLiteral("JFC_PAYS")));
    const bool moved = platform::CDbl(GetField(cpt, QStringLiteral("DEBIT"))) != 0
                       || platform::CDbl(GetField(cpt, QStringLiteral("CREDIT"))) != 0;
    if (kind == QLatin1String("NV") || (kind == QLatin1String("NULL") && !moved))
        SetField(cpt, QStringLiteral("NV_DO"), 1);
    if (kind == QLatin1String("ANC"))
        SetField(cpt, QStringLiteral("NV_DO"), 0);
}

// A class account whose matter changed: the linked 4119 account of the same client may still
// carry the old matter.
void writefichecptMatterReminder(const CptCardWrite& card, qint32 num, const QString& title, const QString& newMatter,
                                 const QString& oldMatter, QStringList& notices)
{
    if (card.classe.isEmpty() || newMatter.isEmpty() || newMatter == oldMatter || !card.classe.startsWith(QLatin1String("41"))
        || card.classe == cptclass::CdcClients)
        return;
    QString sql = QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE CLASSE=? AND LIB LIKE ? AND NUM<>?");
    QList<platform::Variant> parameters{cptclass::CdcClients, platform::LikeLiteral(title), num};
    if (oldMatter.isEmpty()) {
        sql += QStringLiteral(" AND (AFF='' OR AFF IS NULL)");
    } else {
        sql += QStringLiteral(" AND AFF LIKE ?");
        parameters.append(platform::LikeLiteral(oldMatter));
    }
    platform::db::Recordset linked = MainDb().OpenRecordset(sql, 0, parameters);
    const bool found = !linked.Eof();
    linked.Close();
    if (found)
        notices.append(QStringLiteral("Vérifiez, via le volet 'Comptes liés', que le libellé d'affaire des comptes 41xx et "
                                      "des comptes 4119 de ce client sont corrects."));
}

} // namespace

CptWriteOutcome WriteFicheCpt(platform::db::Recordset cpt, CptCardWrite& card, qint32 num, bool isNew)
{
    CptWriteOutcome outcome;
    // 1. The management-fee rates.
    writefichecptRentRates(card);
    // 2. Bank history (EDI subscribers).
    outcome.bankArchived = ArchiveReplacedBankDetails(cpt, card, num, isNew);
    // 3. Title history of a loaded record.
    const QString code = card.text(QStringLiteral("NOCPT"));
    const QString titleOnScreen = card.text(QStringLiteral("LIB"));
    if (card.titleGrey && !isNew && titleOnScreen != writefichecptStored(cpt, QStringLiteral("LIB")))
        outcome.titleLineWritten = RecordTitleChange(cpt, code, titleOnScreen);
    // 4. The boxes.
    const bool bankChanged = BankBoxesChanged(cpt, card);
    const QString oldMatter = writefichecptStored(cpt, QStringLiteral("AFF"));
    QString newTitle;
    QString newMatter;
    bool matterSeen = false;
    for (const CptCardBox& box : card.boxes) {
        if (box.tag.isEmpty())
            continue;
        if (box.tag == QLatin1String("AFF")) {
            // The second AFF box is the statement setting of a general account.
            if (matterSeen && !card.classe.isEmpty())
                continue;
            if (!matterSeen)
                newMatter = box.text.trimmed();
            matterSeen = true;
        }
        if (box.tag == QLatin1String("LIB"))
            newTitle = box.text.trimmed();
        if (box.tag == QLatin1String("NOCPT")) {
            SetField(cpt, QStringLiteral("NCPT"), card.classe.isEmpty() ? box.text : box.text.mid(5));
        } else if (box.tag == QLatin1String("PROP_CPTREV")) {
            SetField(cpt, QStringLiteral("PROP_NUMCPTREV"), card.numCptRev);
        } else if (!box.locked) {
            SetField(cpt, box.tag, box.text);
        }
    }
    // 5. The bank stamp.
    WriteBankStamp(cpt, card, bankChanged);
    // 6. The last cheque-letter numbers.
    if (!code.startsWith(QLatin1String("442")) && !code.startsWith(QLatin1String("40112")) && card.box(QStringLiteral("DERNLC"))) {
        const LastLetterNumbers numbers = SplitLastLetterNumbers(card.text(QStringLiteral("DERNLC")));
        if (numbers.split)
            SetField(cpt, QStringLiteral("DERNLC"), numbers.values[0]);
        SetField(cpt, QStringLiteral("DERNLC2"), numbers.values[1]);
        SetField(cpt, QStringLiteral("DERNLC3"), numbers.values[2]);
    }
    // 7. The check boxes.
    for (const auto& [tag, value] : card.checks)
        SetField(cpt, tag, value);
    // 8. The rent lists and the co-owners.
    writefichecptRentChoices(cpt, card);
    if (card.coOwners)
        RewriteCoOwners(cpt, num, card.classe, *card.coOwners);
    // 9. The CAV/DCN type.
    WriteIbanType(cpt, card);
    // 10. The category.
    if (card.category)
        SetField(cpt, QStringLiteral("NUMCAT"), *card.category);
    // 11. The type of a general account.
    if (card.classe.isEmpty() && card.typeIndex >= 0)
        SetField(cpt, QStringLiteral("TYPE"), card.typeIndex);
    // 12. The printer, also kept per journal in KVB.INI when the office says so.
    if (card.printer) {
        SetField(cpt, QStringLiteral("NOMIMP"), *card.printer);
        const QString ini = FindProgramIni();
        if (ReadIniKey(QStringLiteral("LCR"), QStringLiteral("MODE"), QString(), ini).toUpper() == QLatin1String("INI"))
            WriteIniKey(QStringLiteral("LCR"), QStringLiteral("JL") + writefichecptStored(cpt, QStringLiteral("JL")),
                        *card.printer, ini);
    }
    // 13. The reminder level.
    if (card.reminder >= 0)
        SetField(cpt, QStringLiteral("RELANCE"), card.reminder);
    // 14. The new deposit account.
    writefichecptNewDeposit(cpt, card);
    // 15. The matter of the linked accounts.
    writefichecptMatterReminder(card, num, newTitle, newMatter, oldMatter, outcome.notices);
    // 16. The oppositions.
    RewriteOppositions(num, card.oppositions);
    // 17. The CAV/DCN reminder.
    if (outcome.bankArchived && card.ibanTypeShown
        && (card.ibanType.isEmpty() || card.ibanType == QLatin1String("indéfini")))
        outcome.notices.append(QStringLiteral("Le type CAV ou DCN n'a pas été précisé dans les coordonnées bancaires !"));
    return outcome;
}

} // namespace kvb
