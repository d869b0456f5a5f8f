#include "entry/edidispatch/dispatch41430000.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/amounts.h"
#include "core/edi/edititle.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <QList>
#include <QSet>
#include <cmath>
#include <functional>

namespace kvb {

namespace {

using platform::Variant;

struct DispatchTransfer {
    qint32 num = 0; // VRTVALID.NUM
    QString piece;
    QList<qint32> lines; // ECR.NUM of its lines on 41430000 that name a client
};

double dispatchNumber(const Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

// CPT.NUM of the general account 41430000, 0 when the books have none.
qint32 dispatchAccount(platform::db::Database& db)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM FROM CPT WHERE NCPT='41430000' AND (CLASSE IS NULL OR CLASSE='')"),
        platform::db::dbOpenSnapshot);
    const qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(0));
    rs.Close();
    return num;
}

// The transfers processed on that date from 41430000 whose lines still name a client.
QList<DispatchTransfer> dispatchWaiting(platform::db::Database& db, qint32 account, const QString& date)
{
    QList<DispatchTransfer> transfers;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM, PIECE FROM VRTVALID WHERE NUMCPT=? AND DATECREA=? ORDER BY NUM"),
                         platform::db::dbOpenSnapshot, {account, platform::CDate(date)});
    for (; !rs.Eof(); rs.MoveNext())
        transfers.append({platform::CLng(rs.Value(0)), platform::CStr(GetField(rs, QStringLiteral("PIECE"))), {}});
    rs.Close();
    for (DispatchTransfer& transfer : transfers) {
        rs = db.OpenRecordset(QStringLiteral("SELECT NUM FROM ECR WHERE PIECE=? AND NUMCPT=? AND NUMLF>0 ORDER BY NUM"),
                              platform::db::dbOpenSnapshot, {transfer.piece, account});
        for (; !rs.Eof(); rs.MoveNext())
            transfer.lines.append(platform::CLng(rs.Value(0)));
        rs.Close();
    }
    transfers.removeIf([](const DispatchTransfer& transfer) { return transfer.lines.isEmpty(); });
    return transfers;
}

QString dispatchClientCode(platform::db::Database& db, qint32 client)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {client});
    const QString code = rs.Eof() ? QString() : GetCptCode(rs);
    rs.Close();
    return code;
}

// One new line copied from the source line but for its number and its centralisation, with the
// dispatch's own values; its amount goes to its account's totals.
void dispatchPostLine(platform::db::Database& db, qint32 sourceNum, const QList<std::pair<QString, Variant>>& values)
{
    platform::db::Recordset source =
        db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"), platform::db::dbOpenSnapshot, {sourceNum});
    platform::db::Recordset line =
        db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(line);
    QSet<QString> fields;
    const platform::db::FieldCollection sourceFields = source.Fields();
    for (int i = 0; i < sourceFields.Count(); ++i) {
        const QString name = sourceFields.Item(i).Name().toUpper();
        fields.insert(name);
        if (name != QLatin1String("NUM") && name != QLatin1String("CENTRALISE"))
            line.SetValue(name, source.Value(i));
    }
    source.Close();
    for (const auto& [name, value] : values) {
        if (fields.contains(name))
            SetField(line, name, value);
    }
    const double mt = dispatchNumber(GetField(line, QStringLiteral("MT")));
    const qint32 account = platform::CLng(GetField(line, QStringLiteral("NUMCPT")));
    UpdateRec(line, true);
    line.Close();
    db.Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=IIf(DEBIT Is Null,0,DEBIT)+? WHERE NUM=?")
                      : QStringLiteral("UPDATE CPT SET CREDIT=IIf(CREDIT Is Null,0,CREDIT)+? WHERE NUM=?"),
               {std::abs(mt), account});
}

// The two lines of each source line: reversed on 41430000, charged to the client.
void dispatchTransfer(platform::db::Database& db, const DispatchTransfer& transfer, const Variant& day)
{
    const qint32 last = GetLastNoEcr(false, QString(), true);
    qint32 client = 0;
    for (const bool toClient : {false, true}) {
        for (qsizetype k = 0; k < transfer.lines.size(); ++k) {
            platform::db::Recordset source = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"),
                                                              platform::db::dbOpenSnapshot, {transfer.lines[k]});
            const double mt = dispatchNumber(GetField(source, QStringLiteral("MT")));
            const QString label = platform::CStr(GetField(source, QStringLiteral("LIBELLE")));
            client = platform::CLng(GetField(source, QStringLiteral("NUMLF")));
            source.Close();
            QList<std::pair<QString, Variant>> values{
                {QStringLiteral("NUMJRL"), Variant(41)},  {QStringLiteral("DATE"), day},
                {QStringLiteral("NUMLF"), Variant(0)},    {QStringLiteral("NOECR"), Variant(qint32(last + k + 1))},
                {QStringLiteral("PIECE"), QString()},     {QStringLiteral("CENTRALISE"), Variant(false)},
                {QStringLiteral("DEBIT_CPT"), Variant(0)}, {QStringLiteral("CREDIT_CPT"), Variant(0)},
                {QStringLiteral("DEBIT_JNL"), Variant(0)}, {QStringLiteral("CREDIT_JNL"), Variant(0)},
                {QStringLiteral("AVANCE"), Variant(0)}};
            if (toClient) {
                values.append({QStringLiteral("NUMCPT"), Variant(client)});
                values.append({QStringLiteral("LIBELLE"), transfer.piece + QStringLiteral(" - ") + label});
            } else {
                values.append({QStringLiteral("MT"), Variant::Double(-mt)});
                values.append({QStringLiteral("LIBELLE"),
                               QStringLiteral("DE ") + dispatchClientCode(db, client) + QStringLiteral(" - ") + label});
            }
            dispatchPostLine(db, transfer.lines[k], values);
            if (toClient)
                db.Execute(QStringLiteral("UPDATE ECR SET NUMLF=0 WHERE NUM=?"), {transfer.lines[k]});
        }
    }
    db.Execute(QStringLiteral("UPDATE VRTVALID SET NUMCPT=? WHERE NUM=?"), {client, transfer.num});
}

double dispatchBalance(platform::db::Database& db, qint32 account)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"),
                                                  platform::db::dbOpenSnapshot, {account});
    const double balance = rs.Eof() ? 0.0 : dispatchNumber(rs.Value(0)) - dispatchNumber(rs.Value(1));
    rs.Close();
    return RoundMtFormat(balance, 0);
}

std::function<void()>& dispatchColisCheck()
{
    static std::function<void()> check;
    return check;
}

} // namespace

void InstallDispatchColisCheck(std::function<void()> check)
{
    dispatchColisCheck() = std::move(check);
}

bool DispatchVrt41430000(const QString& date, bool test)
{
    // The month just closed, or the earlier months still due, are offered for sending whatever
    // the dispatch then finds to post.
    if (!test && dispatchColisCheck())
        dispatchColisCheck()();
    if (!Settings().EdiSubscriber || !platform::IsDate(date))
        return false;
    const QString accountingDate = ReadPref(Pref::DateComptable);
    if (!test && date != accountingDate)
        return false;
    platform::db::Database db = MainDb();
    const qint32 account = dispatchAccount(db);
    if (account == 0)
        return false;
    if (test)
        return !dispatchWaiting(db, account, date).isEmpty();

    bool dispatched = false;
    RunUnderLockRec(lockrec::Posting, [&] {
        platform::db::RunInTransaction([&] {
            const QList<DispatchTransfer> transfers = dispatchWaiting(db, account, date);
            for (const DispatchTransfer& transfer : transfers)
                dispatchTransfer(db, transfer, platform::CDate(accountingDate));
            if (dispatchBalance(db, account) == 0)
                db.Execute(QStringLiteral("UPDATE ECR SET NUMLF=0 WHERE NUMCPT=?"), {account});
            dispatched = !transfers.isEmpty();
        });
    });
    if (dispatched)
        platform::ui::MsgBox(QStringLiteral("En raison des virements CDCNet-EDI validés le ") + accountingDate
                                 + QStringLiteral(",\ndes virements d'apurement du compte 41430000 viennent d'être "
                                                  "comptabilisés.\n\nLe compte 41430000 présente actuellement un solde de ")
                                 + FormatNum(dispatchBalance(db, account), AmountFormat()) + u' '
                                 + Settings().BookCurrency + u'.',
                             platform::ui::vbInformation, EdiTitle);
    return dispatched;
}

} // namespace kvb
