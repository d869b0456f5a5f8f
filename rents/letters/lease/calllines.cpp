#include "rents/data/leasedue.h"
#include "rents/letters/lease/calllines.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/leases/duecodes.h"
#include "core/leases/leaseremainder.h"
#include "core/leases/rentcalendar.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/merge/fusionvars.h"
#include "rents/data/leaserecord.h"
#include "rents/engine/normalperiod.h"
#include "rents/indexation/leaseindexation.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"
#include "rents/notices/duenotices.h"
#include "rents/settings/rentsettings.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <cmath>
#include <utility>

namespace kvb {

namespace {

double calllinesRound(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

void calllinesVar(const QString& name, const QString& text)
{
    SetFusionVar(name, RtfMergeText(text));
}

int calllinesPeriodMonths(int periodicite)
{
    static const int months[] = {1, 3, 12, 6};
    return periodicite >= 0 && periodicite < 4 ? months[periodicite] : 0;
}

QString calllinesUpper(QString text)
{
    return UCaseTextIfPref(text);
}

// One item of the lease's call (APPELS) with what its tenant paid on it.
struct CallItem {
    qint32 num = 0;
    QString code;
    QString label;
    double mt = 0;
    double paid = 0;
    double Left() const { return calllinesRound(mt - paid); }
};

void calllinesReadItems(platform::db::Recordset rs, const QHash<qint32, double>& paid, QHash<qint32, QList<CallItem>>& byLease)
{
    for (; !rs.Eof(); rs.MoveNext()) {
        CallItem item{qint32(RowNumber(rs, "NUM")), RowText(rs, "CODE"), RowText(rs, "LIB"), RowNumber(rs, "MT"), 0};
        item.paid = calllinesRound(paid.value(item.num, 0));
        byLease[qint32(RowNumber(rs, "NUMBAIL"))].append(item);
    }
    rs.Close();
}

// The lease's call items in NUM order with what its tenant paid on each.
QList<CallItem> calllinesItems(qint32 lease, qint32 tenant)
{
    static RentLetterRunLoad load;
    static QHash<qint32, QList<CallItem>> run;
    bool fill = false;
    const QString columns = QStringLiteral("SELECT NUM, NUMBAIL, CODE, LIB, MT FROM APPELS");
    if (load.Grouped(fill)) {
        if (fill) {
            run.clear();
            calllinesReadItems(MainDb().OpenRecordset(columns + QStringLiteral(" ORDER BY NUMBAIL, NUM"), platform::db::dbOpenSnapshot),
                               AllCallLinesPaid(MainDb()), run);
        }
        return run.value(lease);
    }
    QHash<qint32, QList<CallItem>> one;
    calllinesReadItems(MainDb().OpenRecordset(columns + QStringLiteral(" WHERE NUMBAIL=? ORDER BY NUM"), platform::db::dbOpenSnapshot, {lease}),
                       CallLinesPaid(MainDb(), lease, tenant), one);
    return one.value(lease);
}

// The numbered lines of a letter, APPEL-LIBi/APPEL-MTi or QUIT-LIBi/QUIT-MTi.
class NumberedLines {
public:
    explicit NumberedLines(QString prefix) : prefix_(std::move(prefix)) {}
    void add(const QString& label, double amount)
    {
        ++count_;
        const std::pair<QString, QString>& line = names();
        calllinesVar(line.first, label);
        calllinesVar(line.second, RentLetterAmount(amount));
    }
    int count() const { return count_; }

private:
    // The names of the line counted last, made once for the prefix: every letter sets the same.
    const std::pair<QString, QString>& names() const
    {
        static QHash<QString, QList<std::pair<QString, QString>>> kept;
        QList<std::pair<QString, QString>>& lines = kept[prefix_];
        while (lines.size() < count_) {
            const QString number = QString::number(lines.size() + 1);
            lines.append({prefix_ + QStringLiteral("LIB") + number, prefix_ + QStringLiteral("MT") + number});
        }
        return lines.at(count_ - 1);
    }

    QString prefix_;
    int count_ = 0;
};

// The call of a kind-11 letter when the lease's indexation falls outside its current call: the
// call date and its period; false when the current call stands.
bool calllinesIndexationCall(const LeaseCalendar& calendar, const QDate& dtIndex, QDate& call, QDate& start, QDate& end)
{
    if (!dtIndex.isValid() || !start.isValid() || dtIndex == start)
        return false;
    const int leadDays = RentParams().leadDays;
    QDate nextStart;
    QDate nextEnd;
    const auto next = [&](const QDate& from) {
        QString text = RentLetterDate(from);
        call = QDate::fromString(GetDateAppelSuivante(text, calendar, leadDays), QStringLiteral("dd/MM/yyyy"));
        return call.isValid() && call > from && GetPeriodeBail(calendar, call, nextStart, nextEnd);
    };
    bool found = false;
    if (dtIndex <= end) {
        found = next(dtIndex);
    } else {
        // Walk the calls from a month before the indexation until a period reaches it; the lease's
        // last call, or a century of calls, ends the walk.
        QDate from = dtIndex.addMonths(-1);
        for (int calls = 0; calls < 1200 && next(from); ++calls, from = call) {
            if (nextEnd >= dtIndex) {
                found = true;
                break;
            }
        }
    }
    if (found) {
        start = nextStart;
        end = nextEnd;
    }
    return found;
}

// The lines of an indexation call: the lease's amounts from its lots, with the complements of the
// rest of the period after the indexation; answers the total.
double calllinesIndexationLines(const platform::db::Recordset& lease, const QDate& start, const QDate& end, NumberedLines& lines)
{
    const LeaseRecord record = LeaseRecordOf(lease);
    const QDate dtIndex = RowDate(lease, "DTINDEX");
    const QDate dtFin = RowDate(lease, "DTFIN");
    const QDate dtAppel = RowDate(lease, "DTAPPEL");
    const bool sameMonth = dtFin.isValid() && dtAppel.isValid() && dtFin.year() == dtAppel.year() && dtFin.month() == dtAppel.month();
    NormalPeriod amounts;
    const bool previousRent = (RowNumber(lease, "TERME") == 0 && dtIndex != start) || sameMonth;
    double total = CalculLoyerLots(record, amounts, previousRent);
    ComplementPreview complement;
    if (start != dtIndex) {
        const std::optional<FirstLot> lot = ReadFirstLot(record.num);
        complement = BuildLibAppel(record, lot ? lot->dtAcheve : QString(), start, end);
    }
    const bool complements = RentLetterPref(Pref(90)).trimmed() == QLatin1String("1");
    const QString period = QStringLiteral(" - ") + RentLetterDate(start) + QStringLiteral(" au ") + RentLetterDate(end);
    const auto addComplement = [&](const QString& label, double amount) {
        if (!complements || label.isEmpty())
            return;
        lines.add(calllinesUpper(label), amount);
        total = calllinesRound(total + amount);
    };
    lines.add(calllinesUpper(amounts.rentLabel + period), amounts.rent);
    addComplement(complement.complementLabel, complement.complement);
    if (!amounts.chargesLabel.isEmpty())
        lines.add(calllinesUpper(amounts.chargesLabel + period), amounts.charges);
    addComplement(complement.taxLabel, complement.tax);
    if (!amounts.taxLabel.isEmpty())
        lines.add(calllinesUpper(amounts.taxLabel + period), amounts.tax);
    addComplement(complement.crlLabel, complement.crl);
    if (!amounts.crlLabel.isEmpty())
        lines.add(calllinesUpper(amounts.crlLabel + period), amounts.crl);
    return total;
}

// A label ending in a year other than the period's: an item of an earlier call.
bool calllinesOtherYear(const QString& label, int year)
{
    bool number = false;
    const int labelYear = label.right(4).toInt(&number);
    return label.size() >= 4 && number && labelYear > 0 && labelYear != year;
}

// The lines of the current call's items, then of the older items, within the limit; answers the
// total and adds what stays off the lines to previous.
double calllinesItemLines(const QList<CallItem>& items, int kind, int limit, const QString& month, int year, NumberedLines& lines,
                          double& previous)
{
    double total = 0;
    QSet<qint32> ofCall;
    for (const CallItem& item : items) {
        const bool older = kind == 11 && calllinesOtherYear(item.label, year);
        if (!older && MatchCodeDU(item.code, QStringLiteral("DUALL"), month)) {
            ofCall.insert(item.num);
            if (lines.count() <= limit) {
                if (item.Left() != 0)
                    lines.add(item.paid != 0 ? calllinesUpper(QStringLiteral("Solde s/")) + item.label : item.label, item.Left());
            } else {
                previous = calllinesRound(previous + item.Left());
            }
        } else if (kind == 11) {
            previous = calllinesRound(previous + item.Left());
        } else {
            continue;
        }
        total = calllinesRound(total + item.Left());
    }
    if (kind == 11)
        return total;
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (ofCall.contains(it->num))
            continue;
        if (lines.count() > limit)
            previous = calllinesRound(previous + it->Left());
        else if (it->Left() != 0)
            lines.add(it->paid != 0 ? calllinesUpper(QStringLiteral("solde s/")) + it->label : it->label, it->Left());
        total = calllinesRound(total + it->Left());
    }
    return total;
}

// The receipt of the period before the call (start, end): its lines and total.
void calllinesReceipt(const platform::db::Recordset& lease, qint32 tenant, const QList<CallItem>& items, const QDate& callStart,
                      const QDate& callEnd, bool receipt)
{
    const qint32 num = qint32(RowNumber(lease, "NUM"));
    const int back = calllinesPeriodMonths(int(RowNumber(lease, "PERIODICITE")));
    QDate start = callStart.isValid() ? callStart.addMonths(-back) : QDate();
    QDate end = callEnd.isValid() ? callEnd.addMonths(-back) : QDate();
    const QDate entry = RowDate(lease, "DTENTREE");
    const bool enteredThatMonth = entry.isValid() && start.isValid() && entry.year() == start.year() && entry.month() == start.month();
    if (enteredThatMonth && entry > start)
        start = entry;
    if (end.isValid())
        end = QDate(end.year(), end.month(), end.daysInMonth());
    calllinesVar(QStringLiteral("QUIT-ECHDEB"), RentLetterDate(start));
    calllinesVar(QStringLiteral("QUIT-ECHFIN"), RentLetterDate(end));

    const int limit = receipt ? 22 : 8;
    NumberedLines lines(QStringLiteral("QUIT-"));
    int count = 0;
    double overflow = 0;
    double total = 0;
    QSet<qint32> listed;
    const auto add = [&](qint32 item, const QString& label, double paid) {
        listed.insert(item);
        if (++count <= limit)
            lines.add(label, paid);
        else
            overflow = calllinesRound(overflow + paid);
        total = calllinesRound(total + paid);
    };

    // The items paid lately enough: a payment from five days before the receipt period, whatever
    // its date for a lease that began in that month.
    const QHash<qint32, double> paidOn = ReceiptLinesPaid(MainDb(), num, tenant);
    QSet<qint32> recent;
    {
        QString sql = QStringLiteral("SELECT NUMLF AS LINE, COUNT(*) AS N FROM ECR WHERE NUMCPT=? "
                                     "AND NUMLF IN (SELECT NUMAPPELS FROM QUITTANCES WHERE NUMBAIL=?)");
        QList<platform::Variant> parameters{tenant, num};
        if (!enteredThatMonth && start.isValid()) {
            sql += QStringLiteral(" AND DATE>=?");
            parameters << platform::Variant(start.addDays(-5));
        }
        platform::db::Recordset rs =
            MainDb().OpenRecordset(sql + QStringLiteral(" GROUP BY NUMLF"), platform::db::dbOpenSnapshot, parameters);
        for (; !rs.Eof(); rs.MoveNext())
            recent.insert(qint32(RowNumber(rs, "LINE")));
        rs.Close();
    }
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT CODE, LIB, MT, NUMAPPELS FROM QUITTANCES WHERE NUMBAIL=? ORDER BY NUM"), platform::db::dbOpenSnapshot, {num});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!MatchCodeDU(RowText(rs, "CODE"), QStringLiteral("DULO/DUDB/DUTA/DUCH/DUDG/DUFB")))
            continue;
        const qint32 item = qint32(RowNumber(rs, "NUMAPPELS"));
        const double paid = calllinesRound(paidOn.value(item, 0));
        if (std::abs(paid) >= 0.01 && recent.contains(item) && !listed.contains(item) && paid >= RowNumber(rs, "MT"))
            add(item, RowText(rs, "LIB"), paid);
    }
    rs.Close();

    // The months of the call settled whole.
    for (int m = 0; m <= 13; ++m) {
        const QString month = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        QList<const CallItem*> ofMonth;
        double left = 0;
        for (const CallItem& item : items) {
            if (MatchCodeDU(item.code, QStringLiteral("DULO/DUDB/DUTA/DUCH"), month)
                || (m == 13 && MatchCodeDU(item.code, QStringLiteral("DUDG/DUFB")))) {
                ofMonth.append(&item);
                left += item.Left();
            }
        }
        if (std::abs(left) >= 0.01)
            continue;
        for (const CallItem* item : ofMonth) {
            if (std::abs(item->paid) >= 0.01 && std::abs(item->Left()) < 0.01 && !listed.contains(item->num))
                add(item->num, item->label, item->paid);
        }
    }
    if (count > limit) {
        ++count;
        calllinesVar(QStringLiteral("QUIT-LIB%1").arg(limit + 1), QStringLiteral("Autre(s) opération(s)"));
        calllinesVar(QStringLiteral("QUIT-MT%1").arg(limit + 1), RentLetterAmount(overflow));
    }
    calllinesVar(QStringLiteral("BAIL-TOTQUIT"), RentLetterAmount(total));
    calllinesVar(QStringLiteral("BAIL-TOTQUIT2"), RentLetterAmount(total / Settings().CounterValueRate));
}

} // namespace

int RentCallLetterKind(qint32 lease)
{
    if (RentLetterPref(Pref(90)).trimmed() != QLatin1String("1"))
        return 1;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenSnapshot, {lease});
    QDate start;
    QDate end;
    bool within = false;
    if (!rs.Eof()) {
        const QDate dtIndex = RowDate(rs, "DTINDEX");
        const QDate dtAppel = RowDate(rs, "DTAPPEL");
        within = dtIndex.isValid() && dtAppel.isValid() && GetPeriodeBail(LeaseCalendarOf(rs), dtAppel, start, end) && dtIndex >= start
                 && dtIndex <= end;
    }
    rs.Close();
    return within ? 11 : 1;
}

bool FillCallLines(const platform::db::Recordset& lease, qint32 tenant, const CallLinesInputs& in)
{
    const qint32 num = qint32(RowNumber(lease, "NUM"));
    const LeaseCalendar calendar = LeaseCalendarOf(lease);
    const QDate dtAppel = RowDate(lease, "DTAPPEL");
    QDate start;
    QDate end;
    if (in.receipt) {
        start = in.receiptFrom;
        end = in.receiptTo;
    } else if (dtAppel.isValid()) {
        GetPeriodeBail(calendar, dtAppel, start, end);
    }
    QDate call;
    const bool indexationCall = in.kind == 11 && calllinesIndexationCall(calendar, RowDate(lease, "DTINDEX"), call, start, end);
    calllinesVar(QStringLiteral("BAIL-ECH"), RentLetterDate(indexationCall ? call : LeaseCallDueDate(lease)));
    calllinesVar(QStringLiteral("BAIL-ECHDEB"), RentLetterDate(start));
    calllinesVar(QStringLiteral("BAIL-ECHFIN"), RentLetterDate(end));

    const double benefit = RowNumber(lease, "PARTCAF");
    const bool credit = in.tenantBalance >= 0.01;
    NumberedLines lines(QStringLiteral("APPEL-"));
    double previous = 0;
    double total = 0;
    const QList<CallItem> items = calllinesItems(num, tenant);
    if (indexationCall) {
        total = calllinesIndexationLines(lease, start, end, lines);
    } else {
        const int limit = 7 - (benefit >= 0.01 ? 1 : 0) - (credit ? 1 : 0);
        QDate monthOf = dtAppel;
        if (RowNumber(lease, "TERME") == 0 && start.isValid())
            monthOf = start;
        const int m = monthOf.isValid() ? monthOf.month() : 0;
        const QChar digits[] = {QChar(u'0' + m / 10), QChar(u'0' + m % 10)};
        const QString month = m == 0 ? QString() : QString(digits, 2);
        total = calllinesItemLines(items, in.kind, limit, month, start.isValid() ? start.year() : 0, lines, previous);
        if (credit) {
            if (in.kind == 11)
                previous = calllinesRound(previous - in.tenantBalance);
            else
                lines.add(QStringLiteral("EXCEDENT SUR LOYER"), -in.tenantBalance);
            total = calllinesRound(total - in.tenantBalance);
        }
    }
    const bool reminderToIndex = in.kind >= 20 && in.kind <= 23
                                 && IsBailAIndexer(ReadLeaseIndexing(MainDb(), num),
                                                   platform::DateOfSerial(platform::CDate(GetWorkDate()).dateSerial()),
                                                   RentParams().leadDays);
    if (benefit >= 0.01 && total != 0 && !reminderToIndex) {
        const QString office = RowNumber(lease, "ILIBCAF") == 0 ? QStringLiteral("C.A.F.") : QStringLiteral("M.S.A.");
        lines.add(QStringLiteral("DEDUCTION DE LA PART ") + office, -benefit);
        total = calllinesRound(total - benefit);
    }
    if (std::abs(previous) >= 0.01 && (RentLetterPref(Pref(90)).trimmed().toInt() != 0 || in.kind != 11)) {
        calllinesVar(QStringLiteral("LIBIMPAYE"), QStringLiteral("SOLDE ANTERIEUR"));
        calllinesVar(QStringLiteral("IMPAYE"), RentLetterAmount(previous));
    } else {
        total = calllinesRound(total - previous);
    }
    calllinesVar(QStringLiteral("BAIL-TOTAPPEL"), RentLetterAmount(total));
    calllinesVar(QStringLiteral("BAIL-TOTAPPEL2"), RentLetterAmount(total / Settings().CounterValueRate));
    calllinesVar(QStringLiteral("BAIL-TOT"), in.directDebit ? QStringLiteral("PRELEVEMENT LE ") : QStringLiteral("TOTAL A PAYER POUR LE "));
    if (in.receiptLines)
        calllinesReceipt(lease, tenant, items, start, end, in.receipt);
    return total >= 0.01 || in.kind > 29;
}

} // namespace kvb
