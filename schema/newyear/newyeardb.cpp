#include "schema/newyear/newyeardb.h"

#include "core/records/prefs/prefnames.h"
#include "core/records/recordset/fieldcolumns.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/newyear/newyearchart.h"
#include "schema/newyear/newyearfarm.h"
#include "schema/newyear/newyearopening.h"
#include "schema/newyear/newyearprefs.h"
#include "schema/newyear/newyearrows.h"
#include "schema/newyear/newyeartariff.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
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

// The facts a new year was made for, from its parameters.
NewYearFacts newyeardbFacts(platform::db::Database& db)
{
    NewYearFacts facts;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM, PREF FROM PREF WHERE NUM IN (?, ?, ?)"), platform::db::dbOpenSnapshot,
        {qint32(Pref::IntituleEtude), qint32(Pref::DateComptable), qint32(Pref::DateReouvertureExercice)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString value = ValueText(rs.Value(u"PREF"));
        const QDate date = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
        switch (Pref(platform::CLng(rs.Value(u"NUM")))) {
        case Pref::IntituleEtude:
            facts.office = value;
            break;
        case Pref::DateComptable:
            facts.accountingDate = date;
            break;
        default:
            facts.reopeningDate = date;
        }
    }
    rs.Close();
    return facts;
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
    // A copy of a file the program ships read-only is the office's to write.
    if (QFileInfo::exists(path) || !QFile::copy(made, path)
        || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther))
        throw platform::Error(75, QStringLiteral("Impossible de créer le fichier ") + path);
    platform::db::Database db;
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    const int level = workspace.TransactionLevel();
    try {
        db = platform::db::Database::Open(path);
        workspace.BeginTrans();
        const NewYearFacts madeFacts = newyeardbFacts(db);
        // The rows first, then the facts' parameters, in the order CreateNewYearDb writes them.
        WriteNewYearRowsAgain(db, made, madeFacts, facts);
        newyeardbWritePrefs(db, facts);
        WriteNewYearChartDate(db, NewYearReopening(madeFacts), NewYearReopening(facts));
        WriteNewYearOpeningDate(db, NewYearReopening(facts));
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
