/*
 * Works out the questions and duplicate ranges of the daily closing from the main database, and
 * writes what a confirmed or abandoned closing leaves behind. The entry number that
 * RecordDailyClosing stores is the one PostedSinceLastClosing later compares with the last posted
 * number, which links one closing to the next. RecordClosedDay runs the caller's own writes and
 * that record together; the other writers here open no transaction themselves.
 */
#include "shell/day/dailyclosingchecks.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/lookup/cptnumbers.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "declarations/dap/dapchecks.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// Rounds by formatting with the program's amount format and parsing the text back, so the result
// is the amount as the user would read it. With two decimals, 0.001 becomes 0.
double dailyclosingRounded(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

bool dailyclosingHasRow(const QString& sql, const QList<platform::Variant>& parameters = {})
{
    return !MainDb().OpenRecordset(sql, 4, parameters).Eof();
}

} // namespace

QString ClearingAccountQuestion(const QString& currencyLabel)
{
    platform::db::Recordset account =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NCPT='41430000' AND CLASSE=''"), 4);
    if (account.Eof())
        return QString();
    const double balance = dailyclosingRounded(ValueNumber(account.Value(u"CREDIT")) - ValueNumber(account.Value(u"DEBIT")));
    // The exact comparison with 0 relies on the rounding above: a raw difference of two doubles
    // could keep a tiny remainder and raise the question for nothing.
    if (balance == 0)
        return QString();
    return QStringLiteral("Le compte 41430000 présente un solde de ") + FormatNum(balance, AmountFormat()).trimmed()
           + QLatin1Char(' ') + currencyLabel + QStringLiteral(".\r\nVoulez-vous clôturer malgré tout ?");
}

bool DapAntOverdue(const DapAntDue& due, const QDate& today)
{
    const QDate deadline = QDate::fromString(due.deadline, QStringLiteral("dd/MM/yyyy"));
    // Both keys put the year first and have fixed width, so text order is date order. The test is
    // strict: for a deadline of 30/04/2024 the declaration is not overdue that day, but is on
    // 01/05/2024. An unreadable deadline is never overdue.
    return deadline.isValid()
           && today.toString(QStringLiteral("yyyyMMdd")) > deadline.toString(QStringLiteral("yyyyMMdd"));
}

QString DapAntOverdueMessage(const DapAntDue& due)
{
    const QString days = QString::number(due.days);
    return QStringLiteral("La déclaration d'activité professionnelle du ") + due.start + QStringLiteral(" au ") + due.end
           + QStringLiteral(" de l'exercice antérieur n'a pas été signée et envoyée.\r\n\r\nElle doit être envoyée dans un "
                            "délai de ")
           + days + QStringLiteral(" jours(s) après la clôture d'exercice, soit le ") + due.deadline
           + QStringLiteral("  au plus tard (date calendaire).\r\n") + DapClosingRefusedSentence(due.days);
}

bool PostedSinceLastClosing()
{
    const qint32 last = GetLastNoEcrPosted();
    // The comparison is between texts, so the preference must hold the plain decimal form that
    // RecordDailyClosing writes. With "1250" stored, a last number of 1250 gives false and 1251
    // gives true.
    return last > 0 && QString::number(last) != ReadPref(Pref::NoEcrDerniereEcrCloturee);
}

QString DuplicatesTitle(const QString& first, const QString& last)
{
    return QStringLiteral("Duplicatas du ") + first + QStringLiteral(" au ") + last;
}

std::vector<std::pair<QString, QString>> DuplicateRuns(const QString& first, const QString& last)
{
    std::vector<std::pair<QString, QString>> runs;
    // A slash in first means that both bounds are dates; without one they are entry numbers. An
    // entry range comes back whole as soon as one number in it exists, without being narrowed to
    // the numbers found.
    if (!first.contains(QLatin1Char('/'))) {
        if (dailyclosingHasRow(QStringLiteral("SELECT * FROM ECR WHERE NOECR>0 AND NOECR>=? AND NOECR<=?"),
                               {platform::Variant(qint32(first.toInt())), platform::Variant(qint32(last.toInt()))}))
            runs.emplace_back(first, last);
        return runs;
    }
    const QDate end = QDate::fromString(last, QStringLiteral("dd/MM/yyyy"));
    // Runs one query per calendar day, both bounds included. From 01/03/2024 to 03/03/2024 with
    // nothing on the 2nd, the result is two pairs, one for the 1st and one for the 3rd. An
    // unreadable first date ends the loop before its first query.
    for (QDate day = QDate::fromString(first, QStringLiteral("dd/MM/yyyy")); day.isValid() && day <= end;
         day = day.addDays(1)) {
        if (dailyclosingHasRow(QStringLiteral("SELECT * FROM ECR WHERE NOECR>0 AND DATE=?"), {platform::Variant(day)})) {
            const QString text = day.toString(QStringLiteral("dd/MM/yyyy"));
            runs.emplace_back(text, text);
        }
    }
    return runs;
}

QString ClosingConfirmQuestion(bool remoteRentExport, int profile)
{
    // The export flag wins over the profile; the dashboard is named only when neither case
    // applies.
    const QString waiting = remoteRentExport ? QStringLiteral("attendez la fin de l'impression ...")
                            : profile == 5   ? QStringLiteral("attendez la fin de l'impression...")
                                             : QStringLiteral("attendez la fin de l'impression du tableau de bord...");
    return waiting + QStringLiteral("\n\rEt cliquez dans 'Oui' pour clôturer, sinon dans 'Non' pour ne pas clôturer.");
}

void RecordLineC(const QDate& accountingDate, double lineC)
{
    platform::db::Recordset row =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TDBALERTE WHERE DTCOMPTABLE=?"), 2, {platform::Variant(accountingDate)});
    // The date is set only on a new row, so a second call for the same date replaces LIGNEC
    // instead of adding a row.
    if (row.Eof()) {
        row.AddNew();
        row.SetValue(u"DTCOMPTABLE", platform::Variant(accountingDate));
    } else {
        row.Edit();
    }
    row.SetValue(u"LIGNEC", platform::Variant(lineC));
    row.Update();
}

void RecordDailyClosing(const QDate& today)
{
    WritePref(Pref::DateHeureDerniereCloture, today.toString(QStringLiteral("dd/MM/yyyy")));
    const QString lastAccount = QString::number(GetLastCptNum());
    // Either sign of change is enough, and both together still add only one: a counter of 12
    // becomes 13. An empty or non-numeric counter reads as 0 and becomes 1.
    if (dailyclosingHasRow(QStringLiteral("SELECT * FROM MODIFPARAM")) || ReadPref(Pref::NumDernierCptCloture) != lastAccount) {
        WritePref(Pref::NumDernierCptCloture, lastAccount);
        WritePref(Pref::NoListeModifications, QString::number(ReadPref(Pref::NoListeModifications).toInt() + 1));
    }
    WritePref(Pref::NoEcrDerniereEcrCloturee, QString::number(GetLastNoEcr(false, QString(), true)));
}

void RecordClosedDay(const std::function<void()>& addRow, const QDate& today)
{
    platform::db::RunInTransaction([&addRow, &today] {
        // addRow must be callable, since an empty std::function throws when called.
        addRow();
        RecordDailyClosing(today);
    });
}

void AbandonNotices(const QStringList& notices)
{
    for (const QString& notice : notices) {
        const qint32 number = notice.trimmed().toInt();
        // Text that is not a number converts to 0, so blank items are skipped along with zero and
        // negative numbers.
        if (number < 1)
            continue;
        MainDb().Execute(QStringLiteral("UPDATE VRTVALID SET DOCAO='' WHERE NUM=?"), {platform::Variant(number)});
    }
}

} // namespace kvb
