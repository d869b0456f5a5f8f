#include "schema/rebuild/optimisetables.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/closemaindb.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/files/progress/progresswindow.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"
#include "schema/rebuild/rebuildblocking.h"
#include "schema/rebuild/rebuilddb.h"
#include "schema/repair/opening/savcopy.h"

namespace kvb {

namespace {

void optimiseLabel(const QString& text)
{
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->SetText(text);
}

// The reconciliation keeps the rows of the bank journals only. With no bank journal at all the
// chart is wrong rather than the rows: they are left for the reconciliation to sort out.
void optimiseRbq(platform::db::Database db)
{
    optimiseLabel(QStringLiteral("Optimisation de la table 'RBQ'..."));
    const QList<int> journals = BankJournalNumbers();
    if (journals.isEmpty())
        return;
    QStringList conditions;
    QList<platform::Variant> parameters;
    for (int journal : journals) {
        conditions << QStringLiteral("NUMJRL<>?");
        parameters << journal;
    }
    db.Execute(QStringLiteral("DELETE * FROM RBQ WHERE ") + conditions.join(QStringLiteral(" AND ")), parameters);
}

} // namespace

QList<int> BankJournalNumbers()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE JL<>'' AND LEFT(CPT.NCPT,1)='5' AND LEFT(CPT.NCPT,4)<>'5412' "
                       "AND LEFT(CPT.NCPT,2)<>'53' AND LEFT(CPT.NCPT,3)<>'511'"),
        platform::db::dbOpenSnapshot);
    QList<int> journals;
    for (; !rs.Eof(); rs.MoveNext())
        journals << int(platform::Val(ValueText(rs.Value(u"JL"))));
    return journals;
}

void OptimiseTables()
{
    platform::db::Database db = MainDb();
    const platform::Variant reopening(ReadPref(Pref::DateReouvertureExercice));
    const platform::Variant limit = platform::DateAdd(QStringLiteral("m"), -6, platform::CDate(reopening));
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->Show(QStringLiteral("Optimisation de la base de données..."));
    optimiseRbq(db);
    const auto label = [](const char* table) {
        optimiseLabel(QStringLiteral("Optimisation de la table '") + QLatin1String(table) + QStringLiteral("'... "));
    };
    label("VRTVALID");
    db.Execute(QStringLiteral("DELETE * FROM VRTVALID WHERE [DATE]<? OR [DATE]=NULL"), {limit});
    label("LCRI");
    db.Execute(QStringLiteral("DELETE * FROM LCRI WHERE ([DATE]<? OR [DATE]=NULL) "
                              "AND Nz(PIECE,'') NOT IN (SELECT PIECE FROM RBQ WHERE PIECE<>NULL)"),
               {limit});
    label("MODIFPARAM");
    db.Execute(QStringLiteral("DELETE * FROM MODIFPARAM WHERE [DATE]<? OR [DATE]=NULL"), {limit});
}

void RebuildAfterOptim()
{
    const QString path = MainDb().Name();
    const QString upper = path.toUpper();
    if (!platform::IsDate(platform::Variant(ReadPref(Pref::DateReouvertureExercice)))
        || upper.contains(QLatin1String("\\ANT\\")) || upper.contains(QLatin1String("/ANT/")))
        return;
    // Without the copy there would be nothing to put back if the rebuild failed.
    bool copied = false;
    const QString copy = SaveDbCopySav(path, QStringLiteral("Copie automatique"), QString(), &copied);
    if (!copied) {
        platform::ui::MsgBox(QStringLiteral("Attention !\r\n\r\nLa copie automatique a échoué !"), platform::ui::vbCritical,
                             QStringLiteral("Copie automatique"));
        return;
    }
    OptimiseTables();
    CloseMainDb();
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->Show(QStringLiteral("Reconstruction de la base de données..."));
        progress->SetText(QString());
    }
    CompactRepairDB(path, false);
    if (progress)
        progress->Unload();
    if (!BlockingErrorText().isEmpty()) {
        CopyFileProgress(copy, path, QStringLiteral("Reprise de la copie"));
        const GlobalSettings& settings = Settings();
        platform::ui::MsgBox(QStringLiteral("La reconstruction de la base de données après optimisation a échoué. Veuillez contacter ")
                                 + settings.ProgramTitle + QStringLiteral(".\r\n\r\nEn attendant la prise en charge de ce problème, vous pouvez poursuivre l'utilisation de ")
                                 + settings.ProgramTitle2 + QStringLiteral(" comme d'habitude."),
                             platform::ui::vbCritical, QStringLiteral("Optimisation de la base de données"));
        try {
            KillFile(BlockingErrorFilePath());
        } catch (const platform::Error&) {
            // Nothing to remove.
        }
    }
    SetBlockingErrorText(QString());
    InstallMainDb(platform::db::Database::Open(path));
}

} // namespace kvb
