#include "entry/feeaccounts/journalcounterparts.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/programidentity.h"
#include "core/text/cptcode.h"
#include "platform/db/recordset.h"
#include "platform/vb/format.h"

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

QString counterpartName(const platform::db::Recordset& rs)
{
    return GetCptCode(rs) + QLatin1Char(' ') + platform::Format(rs.Value(u"LIB"));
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
    const QString select = QStringLiteral("SELECT CPT.CLASSE, CPT.NCPT, CPT.LIB FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM "
                                          "AND ECR.DATE=? AND NOECR=? AND NUMCPT<>?");
    platform::db::Database db = MainDb();
    platform::db::Recordset exact = db.OpenRecordset(select + QStringLiteral(" AND MT=? ORDER BY ECR.NUM"), 0,
                                                     {date, entryNumber, accountNum, RoundMtFormat(-amount, 0)});
    if (!exact.Eof()) {
        const QString name = counterpartName(exact);
        exact.MoveNext();
        if (exact.Eof()) {
            exact.Close();
            text = QStringLiteral(">> ") + name;
            return 1;
        }
    }
    exact.Close();
    platform::db::Recordset other = db.OpenRecordset(
        select + (amount < 0 ? QStringLiteral(" AND MT>0") : QStringLiteral(" AND MT<0")) + QStringLiteral(" ORDER BY ECR.NUM"),
        0, {date, entryNumber, accountNum});
    int added = 0;
    for (; !other.Eof(); other.MoveNext()) {
        const QString name = counterpartName(other);
        if (text.contains(name))
            continue;
        if (!text.isEmpty())
            text += QChar(13);
        text += QStringLiteral(">> ") + name;
        ++added;
    }
    other.Close();
    return added;
}

} // namespace kvb
