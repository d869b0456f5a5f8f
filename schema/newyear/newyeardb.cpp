#include "schema/newyear/newyeardb.h"

#include "schema/catalogue/newdatabase.h"
#include "schema/newyear/newyearchart.h"
#include "schema/newyear/newyearfarm.h"
#include "schema/newyear/newyearopening.h"
#include "schema/newyear/newyearprefs.h"
#include "schema/newyear/newyearrows.h"
#include "schema/newyear/newyeartariff.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

void newyeardbWritePrefs(platform::db::Database& db, const NewYearFacts& facts)
{
    for (const auto& [num, value] : NewYearPrefs(facts))
        WriteDbPref(db, num, value);
}

} // namespace

platform::db::Database CreateNewYearDb(const QString& path, const NewYearFacts& facts)
{
    return CreateAccountingYearDb(path, [&facts](platform::db::Database& db) {
        WriteNewYearRows(db, facts);
        newyeardbWritePrefs(db, facts);
        // The chart is there from the year's first day, where its entry 1 stands.
        WriteNewYearChart(db, NewYearReopening(facts));
        WriteNewYearOpening(db, NewYearReopening(facts));
        WriteNewYearTariffs(db);
        WriteNewYearFarmLists(db);
    });
}

platform::db::Database CopyNewYearDb(const QString& made, const QString& path, const NewYearFacts& facts)
{
    if (QFileInfo::exists(path) || !QFile::copy(made, path))
        throw platform::Error(75, QStringLiteral("Impossible de créer le fichier ") + path);
    platform::db::Database db;
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    const int level = workspace.TransactionLevel();
    try {
        db = platform::db::Database::Open(path);
        workspace.BeginTrans();
        // The rows' parameters first, then the facts', in the order CreateNewYearDb writes them.
        WriteNewYearPrefRows(db, facts);
        newyeardbWritePrefs(db, facts);
        workspace.CommitTrans();
    } catch (const platform::Error&) {
        // A copy with another office's parameters must not be taken for this one's year.
        while (workspace.TransactionLevel() > level)
            workspace.Rollback();
        if (!db.isNothing() && db.IsOpen())
            db.Close();
        QFile::remove(path);
        throw;
    }
    return db;
}

} // namespace kvb
