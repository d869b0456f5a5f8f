#include "accounts/saving/gridwriteback.h"

#include "accounts/records/cptkinds.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString gridwritebackNumber(const QString& piece)
{
    return QString::number(platform::Val(piece), 'g', 15);
}

} // namespace

// The old rows and the new ones are exchanged at once, whoever calls: an account never keeps half its list.
void RewriteOppositions(qint32 num, const std::vector<CptOppositionRow>& rows)
{
    platform::db::RunInTransaction([&] {
        MainDb().Execute(QStringLiteral("DELETE FROM OPPO WHERE NUMCPT=?"), {num});
        if (rows.empty())
            return;
        platform::db::Recordset oppo =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM OPPO WHERE NUM=0"), platform::db::dbOpenDynaset);
        for (const CptOppositionRow& row : rows) {
            AddNewRec(oppo);
            SetField(oppo, QStringLiteral("NUMCPT"), num);
            SetField(oppo, QStringLiteral("MOTIF"), row.motif);
            SetField(oppo, QStringLiteral("MT"), row.amount);
            SetField(oppo, QStringLiteral("DATE"), row.date);
            SetField(oppo, QStringLiteral("TIERS"), row.tiers);
            SetField(oppo, QStringLiteral("DATEREGLE"), row.dateRegle);
            UpdateRec(oppo, false);
        }
        oppo.Close();
    });
}

void RewriteCoOwners(platform::db::Recordset cpt, qint32 num, const QString& classe,
                     const std::vector<CptCoOwnerRow>& rows)
{
    platform::db::RunInTransaction([&] {
        MainDb().Execute(QStringLiteral("DELETE FROM INDIV WHERE NUMPROP=?"), {num});
        SetField(cpt, QStringLiteral("INDIV"), 0);
        if ((classe != cptclass::RentOwners() && classe != cptclass::FarmOwners()) || rows.empty())
            return;
        platform::db::Recordset indiv =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INDIV WHERE NUM=0"), platform::db::dbOpenDynaset);
        for (const CptCoOwnerRow& row : rows) {
            SetField(cpt, QStringLiteral("INDIV"), 1);
            AddNewRec(indiv);
            SetField(indiv, QStringLiteral("NUMPROP"), num);
            SetField(indiv, QStringLiteral("NUMCPT"), row.numCpt);
            SetField(indiv, QStringLiteral("PART"), row.part);
            UpdateRec(indiv, false);
        }
        indiv.Close();
    });
}

LastLetterNumbers SplitLastLetterNumbers(const QString& text)
{
    LastLetterNumbers numbers;
    const QStringList pieces = text.split(u'/');
    numbers.split = pieces.size() > 1;
    numbers.values[0] = numbers.split ? gridwritebackNumber(pieces[0]) : text;
    numbers.values[1] = numbers.split ? gridwritebackNumber(pieces[1]) : QStringLiteral("0");
    numbers.values[2] = pieces.size() > 2 ? gridwritebackNumber(pieces[2]) : QStringLiteral("0");
    return numbers;
}

} // namespace kvb
