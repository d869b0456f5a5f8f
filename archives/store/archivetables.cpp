/*
 * Lays out the archive tables inside one transaction. The order matters: a table exists before its
 * indexes and before its text fields are opened to empty strings, and the date field of ECR gets
 * its final name last, after the index on it is made.
 */
#include "archives/store/archivetables.h"

#include "platform/db/values/storage.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/statements/transaction.h"

namespace kvb {

namespace {

// A Jet text field with AllowZeroLength off refuses an empty string, which would stop the copy of
// a row with a blank label or address. Fields of other types are left alone.
void archivetablesAllowEmptyTexts(platform::db::Database archive, const QString& table)
{
    platform::db::FieldCollection fields = archive.TableDefs()[table].Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        if (fields[i].Type() == int(platform::db::DaoType::Text))
            fields[i].SetAllowZeroLength(true);
    }
}

} // namespace

void CreateArchCptTables(platform::db::Database archive)
{
    // An archive holding CPT without ECR would open as made: both tables stand or fall together.
    platform::db::RunInTransaction([&] {
        // DERNMVT here and the 120 characters of LIBELLE below are what archivedbUpgrade looks
        // for, so a new archive skips those two steps. The index on AFF is not made here and is
        // added by that function at opening.
        archive.Execute(QStringLiteral(
            "CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), CLASSE TEXT(4), LIB TEXT(50), [TYPE] SHORT, JL TEXT(2), "
            "REF TEXT(7), DEBIT DOUBLE, CREDIT DOUBLE, JFC_NOM TEXT(60), JFC_ADRESSE TEXT(30), JFC_COMPADR1 TEXT(30), "
            "JFC_COMPADR2 TEXT(30), JFC_CODPOST TEXT(6), JFC_VILLE TEXT(30), JFC_PAYS TEXT(20), JFC_TELEPH1 TEXT(25), "
            "JFC_TELEPH2 TEXT(25), JFC_TELEPHPORTABLE TEXT(25), JFC_FAX1 TEXT(25), JFC_FAX2 TEXT(25), AFF TEXT(100), "
            "TITRE TEXT(30), CONFIDENTIEL SHORT, DERNMVT DATETIME)"));
        archive.Execute(QStringLiteral("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY"));
        archive.Execute(QStringLiteral("CREATE INDEX NCPT ON CPT(NCPT)"));
        archive.Execute(QStringLiteral("CREATE INDEX LIB ON CPT(LIB)"));
        archivetablesAllowEmptyTexts(archive, QStringLiteral("CPT"));

        // DATE is a reserved word of the definition statements: the field is made as DATEECR, then renamed.
        archive.Execute(QStringLiteral("CREATE TABLE ECR (NUM COUNTER, NOECR LONG, NUMCPT LONG, NUMJRL LONG, "
                                       "DATEECR DATETIME, PIECE TEXT(8), LIBELLE TEXT(120), MT DOUBLE, AVANCE SHORT, "
                                       "DEV SHORT)"));
        archive.Execute(QStringLiteral("CREATE INDEX NUM ON ECR(NUM) WITH PRIMARY"));
        archive.Execute(QStringLiteral("CREATE INDEX NUMCPT ON ECR(NUMCPT)"));
        archive.Execute(QStringLiteral("CREATE INDEX NUMJRL ON ECR(NUMJRL)"));
        archive.Execute(QStringLiteral("CREATE INDEX NOECR ON ECR(NOECR)"));
        archive.Execute(QStringLiteral("CREATE INDEX DATEECR ON ECR(DATEECR)"));
        archivetablesAllowEmptyTexts(archive, QStringLiteral("ECR"));
        // Only the field is renamed, not the index, which was named DATEECR on its own.
        archive.TableDefs()[QStringLiteral("ECR")].Fields()[QStringLiteral("DATEECR")].SetName(QStringLiteral("DATE"));
    });
}

} // namespace kvb
