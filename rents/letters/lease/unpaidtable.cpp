#include "rents/letters/lease/unpaidtable.h"

#include "accounts/entries/cashingdelay.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/leases/duecodes.h"
#include "core/leases/leaseremainder.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/data/leasedue.h"
#include "rents/indexation/leaseindexation.h"
#include "rents/letters/lease/calllines.h"
#include "rents/letters/lease/chargestatement.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"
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

bool unpaidtableMonthCode(const QString& code)
{
    bool number = false;
    const int month = code.right(2).toInt(&number);
    return code.size() >= 2 && number && month >= 0 && month <= 12;
}

} // namespace

double RentLetterTenantBalance(qint32 tenant)
{
    // CREDIT - DEBIT of each account and its receipts under delay: read for every tenant at once
    // in a run of letters.
    struct Balance {
        double credit = 0;
        double debit = 0;
        double held = 0;
    };
    static RentLetterRunLoad load;
    static QHash<qint32, Balance> run;
    QHash<qint32, Balance> one;
    bool fill = false;
    const bool grouped = load.Grouped(fill);
    QHash<qint32, Balance>& balances = grouped ? run : one;
    if (!grouped || fill) {
        balances.clear();
        const QList<platform::Variant> parameters = grouped ? QList<platform::Variant>{} : QList<platform::Variant>{tenant};
        const QString where = grouped ? QString() : QStringLiteral(" WHERE NUM=?");
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, DEBIT, CREDIT FROM CPT") + where,
                                                            platform::db::dbOpenSnapshot, parameters);
        for (; !rs.Eof(); rs.MoveNext()) {
            Balance& balance = balances[qint32(RowNumber(rs, "NUM"))];
            balance.credit = RowNumber(rs, "CREDIT");
            balance.debit = RowNumber(rs, "DEBIT");
        }
        rs.Close();
        if (grouped) {
            const QHash<qint32, double> held = AllTenantsReceiptsOnDelay(MainDb());
            for (auto it = held.cbegin(); it != held.cend(); ++it)
                balances[it.key()].held = it.value();
        } else {
            balances[tenant].held = TenantReceiptsOnDelay(MainDb(), tenant);
        }
    }
    const Balance balance = balances.value(tenant);
    return BalanceLessReceiptsOnDelay(balance.credit, balance.debit, balance.held);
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
    const int delay = RentLetterPref(Pref(188)).toInt();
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
    if (benefit > 0 && RentLetterPref(Pref(95)) == QLatin1String("1") && !reminderToIndex && total != 0) {
        addRow(QStringLiteral("DEDUCTION DE LA PART ")
                   + (RowNumber(lease, "ILIBCAF") == 0 ? QStringLiteral("C.A.F.") : QStringLiteral("M.S.A.")),
               -benefit);
        total = unpaidtableRound(total - benefit);
    }
    const double fee = (withFee && kind >= 22 && kind <= 24) || kind == 21 ? unpaidtableFee() : 0;
    if (withFee && kind >= 22 && kind <= 24 && fee > 0) {
        addRow(RentLetterPref(Pref(227)).toUpper() + QStringLiteral(" - ") + work.toString(QStringLiteral("dd/MM/yyyy")), fee);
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
