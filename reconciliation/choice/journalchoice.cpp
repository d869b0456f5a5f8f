/*
 * Offers the bank journals and settles the date limit of the one chosen. An item's first two
 * characters carry the journal's code, which the other functions turn back into a number and then
 * into the text key of CPT. The limit normally is the accounting date; parameters 410 and 411, CPT
 * and the RBQIMP archive together decide whether a cash count forces another. A limit typed by
 * hand is first normalised and checked, and can then be tested against the euro switch-over date.
 */
#include "reconciliation/choice/journalchoice.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/exercicedate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/inspectionfolder.h"
#include "core/settings/officearea.h"
#include "platform/os/ini/inifile.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

// Parameters 410 and 411 work as a pair: 411 is read once 410 is found at 1, so setting 410 to 0
// is enough to make a date left in 411 ineffective.
constexpr Pref choicePendingCashCount = Pref(410);
constexpr Pref choiceCashCountDate = Pref(411);

QDate choiceDate(const QString& text)
{
    return ValueDate(platform::Variant(text));
}

} // namespace

QStringList ReconciliationJournalItems()
{
    // Every open journal of class 5 but securities (511), cash (53) and the deposits' receipts (5412).
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL, LIB FROM CPT WHERE TYPE=2 AND LEFT(NCPT,1)='5' AND LEFT(NCPT,3)<>'511' AND LEFT(NCPT,2)<>'53' "
                       "AND LEFT(NCPT,4)<>'5412' AND (CLOSAISIE=0 OR CLOSAISIE IS NULL) AND JL<>'' "
                       "ORDER BY JL"),
        platform::db::dbOpenSnapshot);
    QStringList items;
    // The code must stay at the head of the item: ReconciliationJournalNumber reads it back from
    // the first two characters.
    for (; !rs.Eof(); rs.MoveNext())
        items << RowText(rs, "JL") + QStringLiteral(" - ") + RowText(rs, "LIB");
    rs.Close();
    return items;
}

// "05 - BANQUE" is cut to "05" and gives 5; an item that does not start with a number gives 0.
qint32 ReconciliationJournalNumber(const QString& item)
{
    return qint32(platform::Val(item.left(2)));
}

double ReconciliationJournalBalance(double debit, double credit)
{
    return debit - credit;
}

// Starts from the free limit and returns it at the first condition that fails; the forced answer
// is filled in at the end, when all of them hold.
InspectionLimit LimiteInspection(const QString& item)
{
    InspectionLimit answer{.limit = ReadPref(Pref::DateComptable)};
    if (platform::Val(ReadPref(choicePendingCashCount)) != 1 || item.isEmpty())
        return answer;
    // The number is padded again to match JL, which is text: 5 becomes "05".
    const QString code = QStringLiteral("%1").arg(ReconciliationJournalNumber(item), 2, 10, QLatin1Char('0'));
    platform::db::Recordset account = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT, DEBIT, CREDIT FROM CPT WHERE JL=?"),
                                                             platform::db::dbOpenSnapshot, {code});
    if (account.Eof())
        return answer;
    const QString ncpt = RowText(account, "NCPT");
    const double debit = RowNumber(account, "DEBIT");
    const double credit = RowNumber(account, "CREDIT");
    account.Close();
    // The journal list offers other accounts of class 5 as well; those outside 512 and 542 keep
    // the free limit.
    const bool bank = ncpt.startsWith(QLatin1String("542")) || ncpt.startsWith(QLatin1String("512"));
    // In cents: 500,01 less 500,00 must count as the 0,01 it shows.
    if (!bank || (debit == 0 && credit == 0) || std::round((debit - credit) * 100) < 1)
        return answer;
    const QString cashCount = ReadPref(choiceCashCountDate);
    const QDate cashCountDate = choiceDate(cashCount);
    if (!cashCountDate.isValid())
        return answer;
    // One archived row is enough to lift the obligation. Its DTRELEVE is the latest statement date
    // pointed, as AddRBQIMP files it: for a count at 31/12, a reconciliation whose last statement
    // is of 30/12 leaves the limit forced.
    platform::db::Recordset archived = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM RBQIMP WHERE JL=? AND DTRELEVE>=?"), platform::db::dbOpenSnapshot,
        {code, platform::Variant(cashCountDate)});
    const bool done = !archived.Eof();
    archived.Close();
    if (done)
        return answer;
    // Rewritten from the parsed date, so that the limit, the notices and the button show the same
    // text.
    const QString date = cashCountDate.toString(QStringLiteral("dd/MM/yyyy"));
    answer.limit = date;
    answer.forced = true;
    // The order matters: the third text leads to the button captioned just below.
    answer.notices = {
        QStringLiteral("La limite chronologique à cette date est obligatoire afin de disposer d'un état de rapprochement à la date "
                       "de l'arrêté de caisse du ")
            + date + QStringLiteral("."),
        QStringLiteral("Lorsque le rapprochement bancaire au ") + date
            + QStringLiteral(" sera fait, la limite sera libre, comme habituellement."),
        QStringLiteral("Si l'arrête de caisse du ") + date + QStringLiteral(" est terminé, cliquez dans ce bouton :"),
    };
    answer.finishCaption = QStringLiteral("L'arrêté de caisse du ") + date + QStringLiteral(" est terminé");
    return answer;
}

// Setting parameter 410 to 0 frees the journals at LimiteInspection's first test. Parameter 411
// keeps its date.
void ResetInspectionSending()
{
    WritePref(choicePendingCashCount, QStringLiteral("0"));
    const QString file = AuditStateFile();
    const QString section = QStringLiteral("ARRETE");
    platform::WritePrivateProfileString(section, QStringLiteral("ENVOI"), QStringLiteral("0"), file);
    for (const char* key : {"DTENVOI1", "DTENVOI2", "DTENVOI3", "DATE", "DATECLOJ"})
        platform::WritePrivateProfileString(section, QString::fromLatin1(key), QString(), file);
}

LimitCheck CheckReconciliationLimit(QString& text)
{
    if (text.trimmed().isEmpty())
        return LimitCheck::Accepted;
    // The checks work on a copy, so a refused text stays as it was typed; "31.12.2025" is tested
    // as "31/12/2025".
    QString typed = text;
    for (const QChar separator : {u'.', u'-', u','})
        typed.replace(separator, u'/');
    if (!IsDateInExercice(typed))
        return LimitCheck::Invalid;
    // Written back before the comparison below, so the caller gets the normalised date even with
    // AfterAccountingDate. A limit equal to the accounting date is accepted.
    text = typed;
    if (choiceDate(typed) > choiceDate(ReadPref(Pref::DateComptable)))
        return LimitCheck::AfterAccountingDate;
    return LimitCheck::Accepted;
}

// A blank or unreadable limit gives no refusal here, and the switch-over date itself may stand.
QString EuroLimitRefusal(const QString& limit)
{
    const QDate date = choiceDate(limit);
    const QString switchOver = EuroSwitchDate();
    if (!date.isValid() || !IsSwitchedToEuro() || date >= choiceDate(switchOver))
        return {};
    return QStringLiteral("La limite dans le temps ne peut être antérieure à la date de basculement à l'euro (") + switchOver
           + QStringLiteral(").");
}

} // namespace kvb
