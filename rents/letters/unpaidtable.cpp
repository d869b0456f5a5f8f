#include "rents/letters/unpaidtable.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/leases/duecodes.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"
#include "core/text/textclean.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "print/letters/fusionvars.h"
#include "print/letters/rtfmerge.h"
#include "rents/data/leasedue.h"
#include "rents/indexation/leaseindexation.h"
#include "rents/letters/chargestatement.h"
#include "rents/letters/rentlettertext.h"
#include "rents/notices/duenotices.h"
#include "rents/reminders/reminderletters.h"
#include "rents/settings/rentsettings.h"

#include <QDate>
#include <cmath>

namespace kvb {

namespace {

// The reminder fee including taxes (GetFraisRelanceTTC) as the collection settings install it for
// the reminder windows; 0 until then.
double unpaidtableFee()
{
    const ReminderLetterServices& services = InstalledReminderLetterServices();
    return services.feeIncludingTaxes ? services.feeIncludingTaxes() : 0;
}

double unpaidtableRound(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

QString unpaidtableAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

double unpaidtableSum(const QString& sql, qint32 tenant)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {tenant});
    const double total = rs.Eof() ? 0 : RowNumber(rs, "TOT");
    rs.Close();
    return total;
}

bool unpaidtableMonthCode(const QString& code)
{
    bool number = false;
    const int month = code.right(2).toInt(&number);
    return code.size() >= 2 && number && month >= 0 && month <= 12;
}

} // namespace

double RentLetterTenantBalance(qint32 tenant)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {tenant});
    double balance = rs.Eof() ? 0 : unpaidtableRound(RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"));
    rs.Close();
    const QString held = QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR,RECUDELAI WHERE NUMLOC=? AND ECR.NUMCPT=NUMLOC "
                                        "AND ECR.PIECE=RECUDELAI.PIECE AND ");
    balance = unpaidtableRound(balance - unpaidtableRound(unpaidtableSum(held + QStringLiteral("DEV=1"), tenant) * Settings().CounterValueRate));
    balance = unpaidtableRound(balance - unpaidtableSum(held + QStringLiteral("(DEV=0 OR DEV IS NULL)"), tenant));
    return balance;
}

bool FillUnpaidTable(const platform::db::Recordset& lease, qint32 tenant, int kind, bool withFee, double tenantBalance,
                     const QString& detailPath)
{
    const qint32 num = qint32(RowNumber(lease, "NUM"));
    platform::db::Recordset items = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM APPELS WHERE NUMBAIL=? ORDER BY NUM"),
                                                           platform::db::dbOpenSnapshot, {num});
    if (items.Eof()) {
        items.Close();
        return kind > 29;
    }
    const QHash<qint32, double> paidOn = CallLinesPaid(MainDb(), num, tenant);
    const QDate work = platform::DateOfSerial(platform::CDate(GetWorkDate()).dateSerial());
    const QDate due = LeaseCallDueDate(lease);
    const QString month = LeaseCallMonth(lease);
    const int delay = ReadPref(Pref(188)).toInt();
    const bool withinDelay = due.isValid() && work <= due.addDays(delay);
    RtfRowTable table;
    table.reset({QStringLiteral("IMPAYE-LIB"), QStringLiteral("IMPAYE-MT")});
    const auto addRow = [&table](const QString& label, double amount) {
        table.rows.append({RtfMergeText(label), RtfMergeText(unpaidtableAmount(amount))});
    };
    double total = 0;
    for (; !items.Eof(); items.MoveNext()) {
        const QString code = RowText(items, "CODE");
        const QString label = RowText(items, "LIB");
        const bool current = MatchCodeDU(code, QStringLiteral("DUALL"), month) && unpaidtableMonthCode(code) && withinDelay
                             && label.right(4) == QString::number(work.year());
        if (current)
            continue;
        const double paid = unpaidtableRound(paidOn.value(qint32(RowNumber(items, "NUM")), 0));
        const double left = unpaidtableRound(RowNumber(items, "MT") - paid);
        if (std::abs(left) < 0.01)
            continue;
        QString settled = QStringLiteral("Solde s/");
        addRow(paid > 0 ? UCaseTextIfPref(settled) + label : label, left);
        total = unpaidtableRound(total + left);
    }
    items.Close();
    const double benefit = RowNumber(lease, "PARTCAF");
    const bool reminderToIndex = kind >= 20 && kind <= 23
                                 && IsBailAIndexer(ReadLeaseIndexing(MainDb(), num), work, RentParams().leadDays);
    if (benefit > 0 && ReadPref(Pref(95)) == QLatin1String("1") && !reminderToIndex && total != 0) {
        addRow(QStringLiteral("DEDUCTION DE LA PART ")
                   + (RowNumber(lease, "ILIBCAF") == 0 ? QStringLiteral("C.A.F.") : QStringLiteral("M.S.A.")),
               -benefit);
        total = unpaidtableRound(total - benefit);
    }
    const double fee = (withFee && kind >= 22 && kind <= 24) || kind == 21 ? unpaidtableFee() : 0;
    if (withFee && kind >= 22 && kind <= 24 && fee > 0) {
        addRow(ReadPref(Pref(227)).toUpper() + QStringLiteral(" - ") + work.toString(QStringLiteral("dd/MM/yyyy")), fee);
        total = unpaidtableRound(total + fee);
    }
    if (tenantBalance >= 0.01) {
        addRow(QStringLiteral("EXCEDENT SUR LOYER"), -tenantBalance);
        total = unpaidtableRound(total - tenantBalance);
    }
    SetFusionVar(QStringLiteral("IMPAYE-TOT"), RtfMergeText(unpaidtableAmount(total)));
    SetFusionVar(QStringLiteral("IMPAYE-TOT2"), RtfMergeText(unpaidtableAmount(total / Settings().CounterValueRate)));
    if (kind == 21 && fee > 0) {
        QString amount = unpaidtableAmount(fee) + QStringLiteral(" ") + Settings().BookCurrency;
        SetFusionVar(QStringLiteral("IMPAYE-FRAIS"),
                     QStringLiteral("\\par ")
                         + RtfMergeText(QStringLiteral("Veuillez également noter que des frais de lettre recommandée de ")
                                        + SpacesToNbsp(amount)
                                        + QStringLiteral(" vous seront facturés si nous étions obligés de vous adresser une "
                                                         "troisième lettre de relance.")));
    }
    const QString body = MergedDetailBody(detailPath, table);
    SetFusionVar(QStringLiteral("RELANCE-DETAIL"), body);
    SetFusionVar(QStringLiteral("REGULCH-DETAIL"), body);
    return total >= 0.01 || kind > 29;
}

} // namespace kvb
