#include "accounts/parties/directory/tierssave.h"

#include "accounts/bank/ribhistowrite.h"
#include "core/bank/details/ibanduplicate.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/dastierscodes.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

bool tierssaveDasCollected = false;

bool tierssaveBankBox(int box)
{
    return TiersBoxField(box).startsWith(QLatin1String("BQ_")) && box != TiersStamp;
}

int tierssaveInt(const platform::db::Recordset& rs, const char* field)
{
    return int(platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(field)))));
}

bool tierssaveBankChanged(const TiersForm& form, const platform::db::Recordset& stored)
{
    if (form.bankFormat != tierssaveInt(stored, "BQ_FORMAT"))
        return true;
    for (int box = 0; box < TiersBoxCount; ++box) {
        if (tierssaveBankBox(box) && form.value(box) != platform::CStr(GetField(stored, TiersBoxField(box))))
            return true;
    }
    return false;
}

bool tierssaveHasBank(const TiersForm& form)
{
    for (int box = 0; box < TiersBoxCount; ++box) {
        if (tierssaveBankBox(box) && !form.value(box).isEmpty())
            return true;
    }
    return false;
}

} // namespace

TiersForm LoadTiers(qint32 num)
{
    TiersForm form;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), 0, {num});
    if (rs.Eof()) {
        rs.Close();
        return form;
    }
    form.num = num;
    for (int box = 0; box < TiersBoxCount; ++box)
        form[box] = platform::CStr(GetField(rs, TiersBoxField(box)));
    form.d2 = tierssaveInt(rs, "D2") == 1;
    form.bankFormat = tierssaveInt(rs, "BQ_FORMAT");
    form.statut = tierssaveInt(rs, "ISTATJUR");
    form.ventil = tierssaveInt(rs, "IVENTIL");
    form.numCat = tierssaveInt(rs, "NUMCAT");
    rs.Close();
    if (form.d2) {
        platform::db::Recordset same = MainDb().OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM TIERS WHERE D2=1 AND REF=?"), 0, {form.value(TiersRef)});
        form.codeEnabled = same.Value("N").number() > 1;
        same.Close();
    }
    return form;
}

QString TakeTiersIbanDuplicate(TiersForm& form)
{
    if (form.bankLocked || !Settings().EdiSubscriber)
        return {};
    const QString found = FindIbanDuplicate(QStringLiteral("TIERS"), form.num, form.value(TiersBankCode), form.value(TiersBranchCode),
                                            form.value(TiersAccount), form.value(TiersKey), form.value(TiersIban));
    if (found.isEmpty())
        return {};
    for (const int box : {TiersBankCode, TiersBranchCode, TiersAccount, TiersKey, TiersIban, TiersBic})
        form[box].clear();
    return found + QStringLiteral("\r\n\r\n");
}

qint32 SaveTiers(TiersForm& form)
{
    TiersForm written = form;
    qint32 saved = 0;
    platform::db::RunInTransaction([&] {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"),
                                                            platform::db::dbOpenDynaset, {written.num});
        const bool isNew = written.num == 0;
        if (!isNew && rs.Eof()) {
            rs.Close();
            return;
        }
        bool bankChanged = false;
        if (isNew) {
            bankChanged = !written.bankLocked && tierssaveHasBank(written);
            AddNewRec(rs);
        } else {
            bankChanged = !written.bankLocked && tierssaveBankChanged(written, rs);
            if (bankChanged && Settings().EdiSubscriber)
                AddRibHistoRow(QStringLiteral("TIERS"), written.num, rs);
            EditRec(rs);
        }
        if (!written.mandateShown)
            written[TiersMandate].clear();
        if (written.statut == TiersMorale) {
            written[TiersNomPP].clear();
            written[TiersPrenomPP].clear();
        }
        if (bankChanged)
            written[TiersStamp] = NewBankStamp();
        for (int box = 0; box < TiersBoxCount; ++box) {
            if (written.bankLocked && tierssaveBankBox(box))
                continue;
            // Memo and text fields of TIERS refuse a zero-length string: a blank box is Null.
            if (written.value(box).isEmpty())
                rs.SetValue(TiersBoxField(box), platform::Variant::Null());
            else
                SetField(rs, TiersBoxField(box), written.value(box));
        }
        if (!written.bankLocked)
            SetField(rs, QStringLiteral("BQ_FORMAT"), written.bankFormat);
        SetField(rs, QStringLiteral("D2"), written.d2 ? 1 : 0);
        SetField(rs, QStringLiteral("NUMCAT"), written.numCat);
        if (written.d2) {
            SetField(rs, QStringLiteral("ISTATJUR"), written.statut);
            SetField(rs, QStringLiteral("IVENTIL"), written.ventil);
        }
        WriteRibRefAndDate(rs);
        UpdateRec(rs, true);
        rs.SetBookmark(rs.LastModified());
        saved = qint32(platform::CLng(GetField(rs, QStringLiteral("NUM"))));
        rs.Close();
    });
    if (saved > 0) {
        written.num = saved;
        form = written;
    }
    return saved;
}

bool TiersUsedInDas2(const QString& code)
{
    if (!tierssaveDasCollected || DasTiersCodes().isEmpty()) {
        CollectDasTiersCodes();
        tierssaveDasCollected = true;
    }
    return DasTiersCodes().contains(u'/' + code + u'/');
}

void ResetTiersDasCodes()
{
    tierssaveDasCollected = false;
}

void DeleteTiers(qint32 num)
{
    MainDb().Execute(QStringLiteral("DELETE FROM TIERS WHERE NUM=?"), {num});
}

} // namespace kvb
