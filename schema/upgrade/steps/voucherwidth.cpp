// Voucher numbers on eight characters.
#include "schema/upgrade/steps/conversionroutines.h"

#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "platform/db/tabledefs/tabledef.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradestructure.h"

namespace kvb {

void WidenPiece8(const QString& table, const QString& field)
{
    UpgradeProgress progress(QStringLiteral("Mise à jour ") + Settings().ProgramTitle);
    progress.ShowText(QStringLiteral("PIECE en 8 positions - ") + table);
    platform::db::Database db = MainDb();
    // Its index covers the field: made again over the new one.
    const bool indexed = table.compare(QLatin1String("PERVALFACT"), Qt::CaseInsensitive) == 0
                         && TableHasIndex(db.TableDefs()[table], QStringLiteral("PIECE"));
    if (indexed)
        db.TableDefs()[table].Indexes().Delete(QStringLiteral("PIECE"));
    WidenFields(db, table, field + QStringLiteral("@8"), UpgradeErrors::Reported);
    if (indexed)
        db.Execute(QStringLiteral("CREATE INDEX PIECE ON PERVALFACT(PIECE)"));
    progress.ShowText(QStringLiteral("PIECE en 8 positions - ") + table + QStringLiteral(" - 100 %"));
    // A letter and exactly six digits: the letter, a zero and the six digits.
    const QString f = QLatin1Char('[') + field + QLatin1Char(']');
    db.Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET ") + f + QStringLiteral("=LEFT(") + f
               + QStringLiteral(",1) & '0' & MID(") + f + QStringLiteral(",2) WHERE ") + f
               + QStringLiteral(" LIKE '[LRVBAF][0-9][0-9][0-9][0-9][0-9][0-9]'"));
}

} // namespace kvb
