#include "accounts/saving/bankwriteback.h"

#include "accounts/bank/ribhistory.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/records/records.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "platform/vb/conversions.h"
#include "platform/vb/dates.h"
#include "platform/vb/format.h"

namespace kvb {

namespace {

QString bankwritebackStored(const platform::db::Recordset& cpt, const QString& field)
{
    return platform::CStr(GetField(cpt, field));
}

bool bankwritebackIsBankBox(const CptCardBox& box)
{
    return box.tag.startsWith(QLatin1String("BQ")) && box.tag != QLatin1String("BQ_SAISIE");
}

// The statement setting of a general account is its last AFF box (after the matter box).
const CptCardBox* bankwritebackStatementBox(const CptCardWrite& card)
{
    const CptCardBox* last = nullptr;
    for (const CptCardBox& box : card.boxes) {
        if (box.tag == QLatin1String("AFF"))
            last = &box;
    }
    return last;
}

void bankwritebackPurgeStatements(const platform::db::Recordset& cpt, const CptCardWrite& card)
{
    const CptCardBox* statement = bankwritebackStatementBox(card);
    if (!card.classe.isEmpty() || statement == nullptr
        || statement->text.trimmed() == bankwritebackStored(cpt, QStringLiteral("AFF")))
        return;
    const QString key = bankwritebackStored(cpt, QStringLiteral("BQ_CDBQ")) + bankwritebackStored(cpt, QStringLiteral("BQ_CDGUI"))
                        + bankwritebackStored(cpt, QStringLiteral("BQ_CPT"));
    MainDb().Execute(QStringLiteral("DELETE FROM RELEVE_EDI WHERE COMPTE=?"), {key});
}

} // namespace

bool BankBoxesChanged(const platform::db::Recordset& cpt, const CptCardWrite& card)
{
    for (const CptCardBox& box : card.boxes) {
        if (bankwritebackIsBankBox(box) && box.text != bankwritebackStored(cpt, box.tag))
            return true;
    }
    return false;
}

bool ArchiveReplacedBankDetails(platform::db::Recordset cpt, const CptCardWrite& card, qint32 num, bool isNew)
{
    if (!Settings().EdiSubscriber)
        return false;
    bankwritebackPurgeStatements(cpt, card);
    const int storedFormat = int(platform::Val(bankwritebackStored(cpt, QStringLiteral("BQ_FORMAT"))));
    bool changed = card.bankFormat >= 0 && card.bankFormat != storedFormat;
    for (const CptCardBox& box : card.boxes) {
        if (bankwritebackIsBankBox(box) && box.text.trimmed() != bankwritebackStored(cpt, box.tag))
            changed = true;
    }
    if (card.bankFormat >= 0)
        SetField(cpt, QStringLiteral("BQ_FORMAT"), card.bankFormat);
    if (!changed || isNew)
        return false;
    platform::db::Recordset histo =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM RIBHISTO WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(histo);
    SetField(histo, QStringLiteral("TABLE"), QStringLiteral("CPT"));
    SetField(histo, QStringLiteral("NUMCLE"), num);
    SetField(histo, QStringLiteral("BQ_FORMAT"), storedFormat);
    for (const QString& field : RibHistoFields())
        SetField(histo, field, bankwritebackStored(cpt, field));
    UpdateRec(histo, false);
    histo.Close();
    return true;
}

void WriteBankStamp(platform::db::Recordset cpt, CptCardWrite& card, bool bankChanged)
{
    const CptCardBox* bankCode = card.box(QStringLiteral("BQ_CDBQ"));
    if (bankChanged && (bankCode == nullptr || !bankCode->locked)) {
        const QString stamp = CurrentUserRef() + QStringLiteral(" - Le ")
                              + platform::Format(platform::CDate(ReadPref(Pref::DateComptable)), QStringLiteral("DD/MM/YYYY"))
                              + QStringLiteral(" - ") + platform::Format(platform::Time(), QStringLiteral("hh:mm:ss"));
        SetField(cpt, QStringLiteral("BQ_SAISIE"), stamp);
        if (CptCardBox* box = card.box(QStringLiteral("BQ_SAISIE")))
            box->text = stamp;
    }
    const QString stamp = bankwritebackStored(cpt, QStringLiteral("BQ_SAISIE"));
    const qsizetype le = stamp.indexOf(QLatin1String("Le"));
    if (le < 0)
        return;
    SetField(cpt, QStringLiteral("RIB_REF"), stamp.left(3));
    SetField(cpt, QStringLiteral("RIB_DATE"), stamp.mid(le + 2).trimmed().replace(QStringLiteral(" - "), QStringLiteral(" ")));
}

void WriteIbanType(platform::db::Recordset cpt, const CptCardWrite& card)
{
    if (!card.ibanTypeList)
        return;
    const bool undefined = card.ibanType.isEmpty() || card.ibanType == QLatin1String("indéfini");
    SetField(cpt, QStringLiteral("BQ_TYPEIBAN"), undefined ? QString() : card.ibanType);
}

} // namespace kvb
