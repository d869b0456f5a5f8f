#include "accounts/saving/bankwriteback.h"

#include "accounts/bank/ribhistowrite.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/vb/variant/conversions.h"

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
    const bool archived = changed && !isNew;
    if (archived)
        AddRibHistoRow(QStringLiteral("CPT"), num, cpt);
    if (card.bankFormat >= 0)
        SetField(cpt, QStringLiteral("BQ_FORMAT"), card.bankFormat);
    return archived;
}

void WriteBankStamp(platform::db::Recordset cpt, CptCardWrite& card, bool bankChanged)
{
    const CptCardBox* bankCode = card.box(QStringLiteral("BQ_CDBQ"));
    if (bankChanged && (bankCode == nullptr || !bankCode->locked)) {
        const QString stamp = NewBankStamp();
        SetField(cpt, QStringLiteral("BQ_SAISIE"), stamp);
        if (CptCardBox* box = card.box(QStringLiteral("BQ_SAISIE")))
            box->text = stamp;
    }
    WriteRibRefAndDate(cpt);
}

void WriteIbanType(platform::db::Recordset cpt, const CptCardWrite& card)
{
    if (!card.ibanTypeList)
        return;
    const bool undefined = card.ibanType.isEmpty() || card.ibanType == QLatin1String("indéfini");
    SetField(cpt, QStringLiteral("BQ_TYPEIBAN"), undefined ? QString() : card.ibanType);
}

} // namespace kvb
