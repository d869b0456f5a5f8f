/*
 * Renumbers the chart of accounts of an open database in place. ConvertChartAccounts first
 * converts the general accounts, then turns the supplier sub-accounts into general accounts, and
 * last moves the supplier and client collective accounts. The passes depend on this order, because
 * the later ones look accounts up by eight-digit numbers. They share no state but the CPT and ECR
 * tables, and the longer passes count their rows first to show progress.
 */
#include "schema/upgrade/chart/chartaccounts.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/jet/jetcollation.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "schema/upgrade/chart/ncpt8.h"
#include "schema/upgrade/log/upgradeprogress.h"

#include <QByteArray>
#include <set>

namespace kvb {

namespace {

using platform::db::Database;
using platform::db::dbOpenDynaset;
using platform::db::dbOpenSnapshot;
using platform::db::Recordset;

qint64 chartaccountsCount(Database db, const QString& fromWhere)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N ") + fromWhere, dbOpenSnapshot);
    const qint64 count = rs.Eof() ? 0 : qint64(platform::CDbl(rs.Value(u"N")));
    rs.Close();
    return count;
}

// The NUM of the general account numbered ncpt; 0 when there is none.
qint32 chartaccountsGeneral(Database db, const QString& ncpt)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE='' AND NCPT=?"), dbOpenSnapshot,
                                    {ncpt});
    const qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(u"NUM"));
    rs.Close();
    return num;
}

void chartaccountsGeneralAccounts(Database db, UpgradeProgress& progress)
{
    const QString fromWhere = QStringLiteral("FROM CPT WHERE CLASSE=''");
    const qint64 total = chartaccountsCount(db, fromWhere);
    // Sorted by NUM, which the loop leaves unchanged, so the renumbering does not disturb the
    // order of the pass.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * ") + fromWhere + QStringLiteral(" ORDER BY NUM"), dbOpenDynaset);
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        progress.ShowShare(QStringLiteral("Mise à jour du plan de comptes - "), done, total);
        const QString ncpt = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
        const QString converted = ConvertNcpt8(ncpt);
        // Rows whose number stays the same are not written.
        if (converted == ncpt)
            continue;
        EditRec(rs);
        SetField(rs, QStringLiteral("NCPT"), converted);
        UpdateRec(rs, true);
    }
    rs.Close();
}

// The numbers under root in the chart's order, kept as the renumbering changes them: each new
// number then comes without reading the whole chart again, which made the conversion of an office
// with thousands of suppliers grow with their square.
class chartaccountsNumbersUnder {
public:
    chartaccountsNumbersUnder(Database db, const QString& root) : root_(root)
    {
        // Reads the numbers of all classes, not only general accounts, so a new number lies above
        // each one in use under root. The asterisk is the DAO wildcard, and root goes into the
        // text unescaped, so it must hold no quote or pattern character.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NCPT FROM CPT WHERE NCPT LIKE '") + root
                                            + QStringLiteral("*'"),
                                        dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            numbers_.insert(ValueText(rs.Value(u"NCPT")).toUtf8());
        rs.Close();
    }

    // The number after root + the highest number under root, as "000".
    QString Next() const
    {
        // Under root 40111 with 40111007 as the highest number, "007" is read as 7 and the result
        // is 40111008; with no number yet it is 40111001.
        const qint64 next =
            numbers_.empty() ? 1 : qint64(platform::Val(QString::fromUtf8(*numbers_.rbegin()).mid(root_.size()))) + 1;
        return root_ + platform::Format(double(next), QStringLiteral("000"));
    }

    void Replace(const QString& old, const QString& number)
    {
        // An old number outside root was never loaded, so there is nothing to take out. Erasing
        // through the iterator removes one entry, where erasing by value would remove its
        // duplicates too.
        if (old.startsWith(root_, Qt::CaseInsensitive))
            if (const auto found = numbers_.find(old.toUtf8()); found != numbers_.end())
                numbers_.erase(found);
        numbers_.insert(number.toUtf8());
    }

private:
    // Sorts as Jet does, so that the last entry is the highest number in the database's own order.
    struct JetOrder {
        bool operator()(const QByteArray& a, const QByteArray& b) const
        {
            return platform::db::CompareJetCollation(a.constData(), int(a.size()), b.constData(), int(b.size())) < 0;
        }
    };

    QString root_;
    // A multiset, because accounts of different classes may hold the same number.
    std::multiset<QByteArray, JetOrder> numbers_;
};

// The sub-accounts of class become general accounts numbered under root; the old collective
// account of the class goes with its lines.
void chartaccountsSuppliers(Database db, const QString& classe, const QString& root, UpgradeProgress& progress)
{
    const QString fromWhere = QStringLiteral("FROM CPT WHERE CLASSE='") + classe + QLatin1Char('\'');
    const qint64 total = chartaccountsCount(db, fromWhere);
    // Without sub-accounts the collective account is kept; for 4011,
    // chartaccountsOldSuppliersCollective then renumbers it.
    if (total == 0)
        return;
    // For class 4011 this is account 40110000. Its lines go before the account itself, so no line
    // is left pointing to a missing account.
    if (const qint32 collective = chartaccountsGeneral(db, classe + QStringLiteral("0000"))) {
        db.Execute(QStringLiteral("DELETE * FROM ECR WHERE NUMCPT=?"), {collective});
        db.Execute(QStringLiteral("DELETE * FROM CPT WHERE NUM=?"), {collective});
    }
    chartaccountsNumbersUnder numbers(db, root);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * ") + fromWhere + QStringLiteral(" ORDER BY NUM"), dbOpenDynaset);
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        progress.ShowShare(QStringLiteral("Mise à jour ") + classe + QStringLiteral(" - "), done, total);
        // Next is asked before Replace, so the account's own old number still counts towards the
        // highest.
        const QString number = numbers.Next();
        numbers.Replace(platform::CStr(GetField(rs, QStringLiteral("NCPT"))), number);
        EditRec(rs);
        SetField(rs, QStringLiteral("NCPT"), number);
        // An empty class and type 0 make the row a general account, which chartaccountsGeneral can
        // then find.
        SetField(rs, QStringLiteral("CLASSE"), QString());
        SetField(rs, QStringLiteral("TYPE"), 0);
        UpdateRec(rs, true);
    }
    rs.Close();
}

void chartaccountsOldSuppliersCollective(Database db)
{
    // Normally finds 40110000 only when class 4011 had no sub-accounts, since
    // chartaccountsSuppliers deletes it otherwise.
    const qint32 old = chartaccountsGeneral(db, QStringLiteral("40110000"));
    if (old == 0)
        return;
    // Takes 40111000, or 40111001 when a general account already has that number.
    const QString target = chartaccountsGeneral(db, QStringLiteral("40111000")) ? QStringLiteral("40111001")
                                                                                 : QStringLiteral("40111000");
    db.Execute(QStringLiteral("UPDATE CPT SET NCPT=?, TYPE=0 WHERE NUM=?"), {target, old});
}

void chartaccountsClients(Database db)
{
    // Without a general account 41000000 there is nothing to move, and 41100000 stays where it is.
    if (!chartaccountsGeneral(db, QStringLiteral("41000000")))
        return;
    if (chartaccountsGeneral(db, QStringLiteral("41100000"))) {
        // The occupant of 41100000 and its class 4110 move to 41180000 and 4118 first. Done after
        // the updates below, this would also carry off the accounts just brought over from 4100.
        db.Execute(QStringLiteral("UPDATE CPT SET NCPT='41180000' WHERE NCPT='41100000'"));
        db.Execute(QStringLiteral("UPDATE CPT SET CLASSE='4118' WHERE CLASSE='4110'"));
    }
    db.Execute(QStringLiteral("UPDATE CPT SET NCPT='41100000' WHERE NCPT='41000000'"));
    db.Execute(QStringLiteral("UPDATE CPT SET CLASSE='4110' WHERE CLASSE='4100'"));
}

} // namespace

void ConvertChartAccounts(Database db, UpgradeProgress& progress)
{
    // Must come first: the passes below search for numbers such as 40110000 and 41000000 as they
    // stand after the conversion.
    chartaccountsGeneralAccounts(db, progress);
    chartaccountsSuppliers(db, QStringLiteral("4011"), QStringLiteral("40111"), progress);
    chartaccountsSuppliers(db, QStringLiteral("4012"), QStringLiteral("40112"), progress);
    chartaccountsOldSuppliersCollective(db);
    chartaccountsClients(db);
}

} // namespace kvb
