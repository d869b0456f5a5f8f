#include "core/edi/component/edimigration.h"

#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdcjournal.h"
#include "core/edi/component/ediidentity.h"
#include "core/edi/edititle.h"
#include "core/edi/interop/interopactivation.h"
#include "core/edi/transfers/transferstate.h"
#include "core/files/operations/filetext.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programidentity.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/doevents.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

#include <QFileInfo>

namespace kvb {

namespace {

bool migrationPending()
{
    return HasPendingVrt(false) || HasPendingVrt(true);
}

const QString domesticCdcJournals = QStringLiteral(
    "SELECT * FROM CPT WHERE TYPE=2 AND BQ_CDBQ='40031' AND (BQ_FORMAT=0 OR BQ_FORMAT IS NULL)");

// From "8.5" on, every CDC bank journal must hold IBAN and BIC: the conversion stops at the first
// journal still in the domestic format. Below "8.5" the conversion never succeeds.
bool migrationBankDetailsConverted(const QString& newVersion)
{
    if (newVersion.compare(QLatin1String("8.5")) < 0)
        return false;
    platform::db::Recordset rs = MainDb().OpenRecordset(domesticCdcJournals, platform::db::dbOpenSnapshot);
    bool ok = rs.Eof();
    while (!rs.Eof()) {
        platform::ui::DoEvents();
        if (!IsCdcJournal(platform::CStr(GetField(rs, QStringLiteral("JL"))), true))
            return false;
        rs = MainDb().OpenRecordset(domesticCdcJournals, platform::db::dbOpenSnapshot);
        ok = rs.Eof();
    }
    return ok;
}

double migrationNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : value.number();
}

double migrationSum(const QString& sql, const QList<platform::Variant>& parameters)
{
    const platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    return rs.Eof() ? 0 : migrationNumber(rs.Value(QStringLiteral("TOT")));
}

double migrationRounded(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

} // namespace

bool MigrateCdcEdiVersion(const QString& newVersion, QString& message)
{
    const QString old = Settings().EdiVersion;
    Settings().EdiVersion = newVersion;
    if (newVersion == old)
        return true;
    const QString shown = QStringLiteral("La migration en version ") + MapEdiVersion(newVersion) + QStringLiteral(" de CDCNet-EDI");
    if (ReadPref(Pref::VersionInteropActes) == QLatin1String("2005")) {
        platform::ui::MsgBox(shown + QStringLiteral(" n'est pas possible en ") + InteropVersionName(QStringLiteral("2005"))
                                 + QStringLiteral(" !\r\nContactez ") + MakerTitle + QStringLiteral(" pour plus d'informations."),
                             platform::ui::vbInformation, EdiTitle);
        message.clear();
        return false;
    }
    const bool betweenV11s = (old == QLatin1String("9.2") && newVersion == QLatin1String("9.25"))
                             || (old == QLatin1String("9.25") && newVersion == QLatin1String("9.2"));
    const bool pending = !betweenV11s && migrationPending();
    const bool converted = !pending && migrationBankDetailsConverted(newVersion);
    if (pending || !converted) {
        message = shown + (pending ? QStringLiteral(" n'est pas possible car il reste des virements à valider !")
                                   : QStringLiteral(" n'est pas possible car les RIB des comptes CDC n'ont pas pu être convertis !"));
        Settings().EdiVersion = old;
        platform::ui::MsgBox(message + QStringLiteral("\r\n\r\nLa version actuelle reste active comme habituellement, validez "
                                                      "les virements en attente et recommencez ensuite la migration."),
                             platform::ui::vbCritical, EdiTitle);
        return false;
    }
    WritePref(Pref::VersionCdcnetEdi, newVersion);
    platform::ui::MsgBox(shown + QStringLiteral(" est terminée ! \r\n\r\n") + Settings().ProgramTitle
                             + QStringLiteral(" va maintenant être quitté, relancez-le afin de poursuivre votre travail comme "
                                              "habituellement."),
                         platform::ui::vbInformation, EdiTitle);
    return true;
}

void ProposeMigrationEdiV11(bool explain, const std::function<void()>& openEdiParameters)
{
    const QString currentYear = platform::MapPath(GetDataFolder() + QStringLiteral("KVB.MDB"));
    if (QFileInfo(MainDb().Name()).absoluteFilePath().toUpper() != QFileInfo(currentYear).absoluteFilePath().toUpper()
        || !ReadFileText(GetDataFolder() + QStringLiteral("ANX\\MAJ.TXT")).startsWith(QLatin1String("MAJ=EDI-V11"))
        || ReadPref(Pref::VersionCdcnetEdi) != QLatin1String("9.1") || Workstation().WorkstationNo != 1
        || !Settings().EdiSubscriber)
        return;
    if (!migrationPending()) {
        const int answer = platform::ui::MsgBox(QStringLiteral("La version 11 de CDCNet-EDI  doit être activée.\r\n\r\n"
                                                               "Voulez-vous effectuer cette opération maintenant ?"),
                                                platform::ui::vbYesNo + platform::ui::vbDefaultButton2, EdiTitle);
        if (answer == platform::ui::vbYes)
            openEdiParameters();
        return;
    }
    if (explain)
        platform::ui::MsgBox(QStringLiteral("La migration en version 11 de CDCNet-EDI n'est pas possible car il reste des "
                                            "virements à valider !\r\n\r\nLa version actuelle reste active comme "
                                            "habituellement, validez les virements en attente et recommencez ensuite la "
                                            "migration en relançant ")
                                 + Settings().ProgramTitle + u'.',
                             platform::ui::vbCritical, EdiTitle);
}

bool CheckVirementsVs4119(QString& message)
{
    if (!NewDepositAccountMode())
        return true;
    const QString journal = ReadPref(Pref::JlCdcNouveauDo);
    const platform::db::Recordset row = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, DEBIT, CREDIT FROM CPT WHERE JL=?"),
                                                               platform::db::dbOpenSnapshot, {journal});
    if (row.Eof())
        return true;
    const double balance = migrationNumber(row.Value(QStringLiteral("CREDIT"))) - migrationNumber(row.Value(QStringLiteral("DEBIT")));
    const double number = platform::Val(journal);
    const double fromAccount = migrationSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM VIREMENTS WHERE NUMCPT=? AND ETAT=0"),
                                            {row.Value(QStringLiteral("NUM"))});
    const double fromJournal = migrationSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM VIREMENTS WHERE NUMJL=? AND ETAT=0"), {number});
    const double advance = migrationSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMJRL=? AND AVANCE=9"), {number});
    const double d = migrationRounded(balance - fromAccount + fromJournal - advance);
    const platform::db::Recordset clients = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(CREDIT) AS C, SUM(DEBIT) AS D FROM CPT WHERE CLASSE='4119'"), platform::db::dbOpenSnapshot);
    const double k = migrationRounded(migrationNumber(clients.Value(QStringLiteral("C")))
                                      - migrationNumber(clients.Value(QStringLiteral("D"))));
    if (migrationRounded(k + d) == 0)
        return true;
    const QString format = AmountFormat();
    message = QStringLiteral("Différence = ") + FormatNum(migrationRounded(k + d), format) + QStringLiteral(" (4119 = ")
              + FormatNum(k, format) + QStringLiteral(" - jl") + journal + QStringLiteral(" = ") + FormatNum(d, format) + u')';
    return false;
}

} // namespace kvb
