/*
 * Records an account's change of title in two places: an audit row on each call of
 * RecordTitleChange and, when the account has a debit or credit total, a zero-amount line of
 * journal 95. RecordTitleChange takes the old title from the record itself, so it has to run
 * before the new one is written into LIB, the order WriteFicheCpt keeps.
 */
#include "accounts/saving/titlehistory.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/auditrow.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool LogIntituleCpt(qint32 num, const QString& oldTitle, const QString& newTitle)
{
    if (Settings().RentEdition)
        return false;
    // Journal 95 is itself a CPT row, of TYPE 2; without it the new line would refer to a journal
    // that does not exist.
    platform::db::Recordset journal =
        MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE TYPE=2 AND JL='95'"), 0);
    const bool hasJournal = !journal.Eof();
    journal.Close();
    if (!hasJournal)
        return false;
    const QChar quote(u'"');
    platform::db::Recordset ecr =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(ecr);
    // The number is read first and used a few lines later, so this relies on the posting lock held
    // during the save.
    SetField(ecr, QStringLiteral("NOECR"), GetLastNoEcr(false, QString(), true) + 1);
    SetField(ecr, QStringLiteral("AVANCE"), 0);
    SetField(ecr, QStringLiteral("NUMCPT"), num);
    SetField(ecr, QStringLiteral("NUMJRL"), 95);
    SetField(ecr, QStringLiteral("DATE"), platform::CDate(ReadPref(Pref::DateComptable)));
    SetField(ecr, QStringLiteral("PIECE"), QString());
    SetField(ecr, QStringLiteral("CODELF"), QString());
    SetField(ecr, QStringLiteral("NUMLF"), 0);
    SetField(ecr, QStringLiteral("LIBELLE"), QStringLiteral("INTITULE ") + quote + oldTitle + quote
                                                 + QStringLiteral(" DEVIENT ") + quote + newTitle + quote);
    SetField(ecr, QStringLiteral("MT"), 0);
    UpdateRec(ecr, true);
    ecr.Close();
    return true;
}

bool RecordTitleChange(const platform::db::Recordset& cpt, const QString& codeOnScreen, const QString& newTitle)
{
    const QString oldTitle = platform::CStr(GetField(cpt, QStringLiteral("LIB")));
    AddModifParamRow(QStringLiteral("COMPTE"), GetCptCode(cpt) + u' ' + oldTitle, codeOnScreen + u' ' + newTitle,
                     auditkind::Modification);
    // The two totals are tested apart: 500 in debit and 500 in credit balance to zero but still
    // count as movement.
    const bool moved = platform::CDbl(GetField(cpt, QStringLiteral("DEBIT"))) != 0
                       || platform::CDbl(GetField(cpt, QStringLiteral("CREDIT"))) != 0;
    return moved && LogIntituleCpt(qint32(platform::CLng(GetField(cpt, QStringLiteral("NUM")))), oldTitle, newTitle);
}

} // namespace kvb
