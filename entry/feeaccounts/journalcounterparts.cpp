#include "entry/feeaccounts/journalcounterparts.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programidentity.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

namespace {

bool counterpartJournal(int journalNumber)
{
    return journalNumber == 41 || journalNumber == 70 || journalNumber == 0;
}

// "*** Taxe - Report sur cpt. généraux ;0=centralisé;1=détaillé" and "Impr. contrepartie et
// centralisation sur jnx soldé".
bool counterpartsPrinted()
{
    return ReadPref(Pref(22)).trimmed() == QLatin1String("1") && ReadPref(Pref(160)).trimmed() == QLatin1String("1");
}

AccountCounterparts::Line counterpartLine(double mt, const QString& accountCode, const QString& title)
{
    return {mt, accountCode + QLatin1Char(' ') + title};
}

AccountCounterparts::Line counterpartLine(const platform::db::Recordset& rs)
{
    return counterpartLine(ValueNumber(rs.Value(u"MT")), GetCptCode(rs), platform::Format(rs.Value(u"LIB")));
}

// The one line of exactly the opposite amount when there is one, else every line of the other
// sign, each account once; lines in entry order.
int counterpartsChosen(const QList<AccountCounterparts::Line>& lines, double amount, QString& text)
{
    const double opposite = RoundMtFormat(-amount, 0);
    const AccountCounterparts::Line* exact = nullptr;
    int exactCount = 0;
    for (const AccountCounterparts::Line& line : lines) {
        if (line.mt == opposite) {
            exact = &line;
            ++exactCount;
        }
    }
    if (exactCount == 1) {
        text = QStringLiteral(">> ") + exact->name;
        return 1;
    }
    int added = 0;
    for (const AccountCounterparts::Line& line : lines) {
        if (amount < 0 ? line.mt <= 0 : line.mt >= 0)
            continue;
        if (text.contains(line.name))
            continue;
        if (!text.isEmpty())
            text += QChar(13);
        text += QStringLiteral(">> ") + line.name;
        ++added;
    }
    return added;
}

} // namespace

bool IsJlCentraliseImpr(int journalNumber)
{
    if (!counterpartJournal(journalNumber))
        return false;
    const QDate accounting = QDate::fromString(ReadPref(Pref::DateComptable).trimmed(), QStringLiteral("dd/MM/yyyy"));
    return accounting.isValid() && accounting >= QDate(2001, 1, 1) && counterpartsPrinted();
}

int GetContrepartiesText(const QDate& date, qint32 entryNumber, qint32 accountNum, int journalNumber, QString& text,
                         double amount)
{
    text.clear();
    if (entryNumber < 2 || IsConsultationPost() || !counterpartJournal(journalNumber) || !counterpartsPrinted())
        return 0;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.MT, CPT.CLASSE, CPT.NCPT, CPT.LIB FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND "
                       "ECR.DATE=? AND NOECR=? AND NUMCPT<>? ORDER BY ECR.NUM"),
        0, {date, entryNumber, accountNum});
    QList<AccountCounterparts::Line> lines;
    for (; !rs.Eof(); rs.MoveNext())
        lines.append(counterpartLine(rs));
    rs.Close();
    return counterpartsChosen(lines, amount, text);
}

AccountCounterparts::AccountCounterparts(qint32 accountNum, const QDate& from, const QDate& to)
    : printed_(!IsConsultationPost() && counterpartsPrinted())
{
    if (!printed_)
        return;
    // The other lines of the entries of the account's lines, driven by the account's own lines and
    // reached by their entry number: the other line's date is only compared ("+"), or the engine
    // would read every line of the day for each line of the account.
    QString sql = QStringLiteral(
        "SELECT DISTINCT E2.NUM, E2.DATE, E2.NOECR, E2.MT, CPT.CLASSE, CPT.NCPT, CPT.LIB FROM (ECR AS E1 INNER JOIN "
        "ECR AS E2 ON E1.NOECR=E2.NOECR) INNER JOIN CPT ON E2.NUMCPT=CPT.NUM WHERE E1.NUMCPT=? AND E2.NUMCPT<>? AND "
        "E1.DATE=+E2.DATE AND E1.NOECR>=2 AND (E1.NUMJRL IN (0, 41, 70) OR E1.NUMJRL IS NULL)");
    QList<platform::Variant> values{accountNum, accountNum};
    if (from.isValid()) {
        sql += QStringLiteral(" AND E1.DATE>=?");
        values << from;
    }
    if (to.isValid()) {
        sql += QStringLiteral(" AND E1.DATE<=?");
        values << to;
    }
    // A bank account's lines reach most of the year's entries: their other lines are read as the
    // engine gives them rather than gathered into a recordset first.
    enum Column { Num, Date, NoEcr, Mt, Classe, Ncpt, Lib };
    platform::db::NativeStatement rs(MainDb(), (sql + QStringLiteral(" ORDER BY E2.NUM")).toUtf8().constData());
    for (int i = 0; i < values.size(); ++i)
        rs.BindValue(i + 1, values.at(i));
    while (rs.Step()) {
        const QPair<QDate, qint32> entry(
            platform::DateOfSerial(platform::CDate(rs.Value(Date, platform::db::DaoType::Date)).dateSerial()),
            qint32(rs.Integer(NoEcr)));
        entries_[entry].append(counterpartLine(rs.Number(Mt), AccountCode(rs.Text(Classe), rs.Text(Ncpt)), rs.Text(Lib)));
    }
}

int AccountCounterparts::Text(const QDate& date, qint32 entryNumber, int journalNumber, QString& text,
                              double amount) const
{
    text.clear();
    if (!printed_ || entryNumber < 2 || !counterpartJournal(journalNumber))
        return 0;
    return counterpartsChosen(entries_.value({date, entryNumber}), amount, text);
}

} // namespace kvb
