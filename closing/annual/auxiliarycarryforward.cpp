#include "closing/annual/auxiliarycarryforward.h"

#include "core/files/progress/scopedprogress.h"
#include "closing/annual/ownercarryforward.h"
#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdccpttype.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::db::dbFailOnError;
using platform::db::dbOpenSnapshot;

const QString auxDateFormat = QStringLiteral("dd/MM/yyyy");

struct AuxAccount {
    qint32 num = 0;
    QString classe;
    QString lib;
    int clohist = 0;
    int closaisie = 0;
    QString cdcNumber;
    int nvDo = 0;
};

int auxInt(const platform::db::Recordset& rs, const QString& field)
{
    return int(platform::Val(platform::CStr(GetField(rs, field))));
}

std::vector<AuxAccount> auxAccounts()
{
    std::vector<AuxAccount> accounts;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, CLASSE, LIB, CLOHIST, CLOSAISIE, JFC_PAYS, NV_DO FROM CPT WHERE CLASSE<>'' ORDER BY NUM"),
        dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        accounts.push_back({qint32(platform::CLng(GetField(rs, QStringLiteral("NUM")))),
                            platform::CStr(GetField(rs, QStringLiteral("CLASSE"))),
                            platform::CStr(GetField(rs, QStringLiteral("LIB"))), auxInt(rs, QStringLiteral("CLOHIST")),
                            auxInt(rs, QStringLiteral("CLOSAISIE")), platform::CStr(GetField(rs, QStringLiteral("JFC_PAYS"))),
                            auxInt(rs, QStringLiteral("NV_DO"))});
    rs.Close();
    return accounts;
}

bool auxIsTenant(const QString& classe)
{
    return classe == QLatin1String("4111") || classe == QLatin1String("4113");
}

// A settled 4119 account whose CDC account is closed, old or missing goes.
bool auxDropped(const AuxAccount& account, double balance)
{
    const bool settled = std::fabs(balance) < 0.01;
    if (account.classe != QLatin1String("4119"))
        return settled && !auxIsTenant(account.classe);
    if (!settled)
        return false;
    const QString kind = GetCdcCptType(account.cdcNumber.toUpper());
    return account.closaisie == 1 || kind == QLatin1String("ANC") || kind == QLatin1String("INVALID")
           || (kind == QLatin1String("NULL") && account.nvDo == 0);
}

// The date of the account's last real movement: its last line but the switch-over's balance lines.
QString auxMovementDate(qint32 num, const QDate& reopening)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 [DATE], LIBELLE FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT=? AND (DEV IS "
                       "NULL OR (DEV<>2 AND DEV<>3)) ORDER BY NOECR DESC, [DATE] DESC, NUM DESC"),
        dbOpenSnapshot, {num});
    QString date = reopening.toString(auxDateFormat);
    if (!rs.Eof()) {
        const QString label = platform::CStr(GetField(rs, QStringLiteral("LIBELLE")));
        const QDate day = RowDate(rs, "DATE");
        if (label.startsWith(QLatin1String("R*")))
            date = CarriedMovementDate(label);
        else if (day.isValid())
            date = day.toString(auxDateFormat);
    }
    rs.Close();
    return date;
}

// The NUM of the calls of the tenant's leases (rent or farm).
QSet<qint32> auxTenantCalls(const AuxAccount& account)
{
    const bool farm = account.classe == QLatin1String("4113");
    QSet<qint32> calls;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        farm ? QStringLiteral("SELECT APPELSFERM.NUM AS APPEL FROM APPELSFERM,BAILFERM WHERE NUMLOC=? AND "
                              "APPELSFERM.NUMBAIL=BAILFERM.NUM")
             : QStringLiteral("SELECT APPELS.NUM AS APPEL FROM APPELS,BAIL WHERE NUMLOC=? AND APPELS.NUMBAIL=BAIL.NUM"),
        dbOpenSnapshot, {account.num});
    for (; !rs.Eof(); rs.MoveNext())
        calls.insert(qint32(platform::CLng(GetField(rs, QStringLiteral("APPEL")))));
    rs.Close();
    return calls;
}

bool auxReceiptAwaitsCashing(qint32 tenant, const QString& piece, qint32 noecr)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM RECUDELAI WHERE NUMLOC=? AND PIECE=? AND NOECR=?"), dbOpenSnapshot,
        {tenant, piece, noecr});
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

void auxKeepDetail(const AuxAccount& account, const QDate& reopening)
{
    const bool tenant = auxIsTenant(account.classe);
    const QSet<qint32> calls = tenant ? auxTenantCalls(account) : QSet<qint32>();
    double debit = 0;
    double credit = 0;
    const double merged = KeepDetailLines(
        account.num,
        [&](const platform::db::Recordset& rs) {
            return !tenant || calls.contains(qint32(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMLF"))))))
                   || auxReceiptAwaitsCashing(account.num, platform::CStr(GetField(rs, QStringLiteral("PIECE"))),
                                              qint32(platform::CLng(GetField(rs, QStringLiteral("NOECR")))));
        },
        debit, credit);
    if (std::fabs(merged) >= 0.01) {
        AddCarryLine({account.num, QStringLiteral("R* ") + account.lib, merged, reopening});
        AddToSide(merged, debit, credit);
    }
    SetAccountTotals(account.num, debit, credit);
}

} // namespace

QString CarriedMovementDate(const QString& label)
{
    QString text = label.mid(2);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        text = text.left(blank);
    for (const QString& format : {auxDateFormat, QStringLiteral("d/M/yyyy"), QStringLiteral("dd/MM/yy")}) {
        QDate day = QDate::fromString(text, format);
        if (day.isValid()) {
            if (format.endsWith(QLatin1String("/yy")) && day.year() < 1930)
                day = day.addYears(100);
            return day.toString(auxDateFormat);
        }
    }
    return text;
}

void CarryForwardAuxiliaryAccounts(ClosingYear& year, ScopedProgress& progress)
{
    const QHash<qint32, double> balances = PostedBalances();
    for (const AuxAccount& account : auxAccounts()) {
        ++year.accountsDone;
        progress.SetShare(QStringLiteral("Comptes clients - ") + QString::number(year.accountsDone) + u'/'
                                 + QString::number(year.accountCount) + QStringLiteral(" - "),
                             year.accountsDone, year.accountCount, QStringLiteral("###.00 %"));
        if (account.classe == QLatin1String("4112") || account.classe == QLatin1String("4114")) {
            CarryForwardOwner(account.num, account.classe, account.lib, year);
            continue;
        }
        const double balance = balances.value(account.num);
        if (auxDropped(account, balance)) {
            SetAccountTotals(account.num, 0, 0);
            DeletePostedLines(account.num);
            continue;
        }
        if (auxIsTenant(account.classe) || account.classe == QLatin1String("4119") || account.clohist == 1) {
            auxKeepDetail(account, year.reopening);
            continue;
        }
        const QString moved = auxMovementDate(account.num, year.reopening);
        DeletePostedLines(account.num);
        AddCarryLine({account.num, QStringLiteral("R*") + moved + QLatin1Char(' ') + account.lib, balance, year.reopening});
        double debit = 0;
        double credit = 0;
        AddToSide(balance, debit, credit);
        SetAccountTotals(account.num, debit, credit);
    }
}

} // namespace kvb
