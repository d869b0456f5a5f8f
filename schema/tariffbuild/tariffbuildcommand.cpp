/*
 * Turns a command line into one run of the tariff build: the year picks the vintage, the database
 * is opened and installed as the main one while BuildTarifTables runs, and the outcome becomes
 * text and an exit status. Messages are written before the outcome is tested, so a build that
 * fails still shows them.
 */
#include "schema/tariffbuild/tariffbuildcommand.h"

#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"
#include "platform/vb/variant/error.h"
#include "schema/tariffbuild/tariffbuild.h"

namespace kvb {

int RunTariffBuildCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // A wrong count of arguments and an unknown year both end as 0, which leads to the usage line.
    const int millesime = arguments.size() == 4 ? (arguments[0] == u"2016" ? 1 : arguments[0] == u"2020" ? 2 : 0) : 0;
    if (millesime == 0) {
        err << "Usage : tarifbuild 2016|2020 ARTICLES.csv TARIF.csv EXERCICE.MDB\n";
        return 1;
    }
    TariffBuildResult result;
    try {
        platform::db::Database db = platform::db::Database::Open(arguments[3]);
        InstallMainDb(db);
        result = BuildTarifTables(millesime, {arguments[1], arguments[2]});
        ForgetMainDb();
        db.Close();
    } catch (const platform::Error& error) {
        // Open itself can throw, so this may run with nothing installed yet.
        ForgetMainDb();
        err << error.description() << "\n";
        return 2;
    }
    for (const QString& message : result.messages)
        out << message << "\n";
    if (!result.built) {
        err << result.error << "\n";
        return 2;
    }
    out << result.articles << " article(s), " << result.values << " valeur(s) de tarif ; " << result.articleRejects
        << " ligne(s) d'articles et " << result.valueRejects << " ligne(s) de valeurs rejetée(s).\n";
    return 0;
}

} // namespace kvb
