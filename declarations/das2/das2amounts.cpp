/*
 * Totals the entries whose labels carry a third party's code behind a DAS2 prefix, stores the
 * totals in DAS2 and derives the amounts to declare. InitDas2Totals drives the work: it repairs
 * transfer labels, sums the labelled entries in one scan and writes a row for each third party
 * that needs one. The number of the last entry taken into account, kept in a parameter, decides
 * whether all rows are recomputed or only missing ones added. Reading, counting and the threshold
 * test then work from the stored rows, where a forced amount wins over the accounted one.
 */
#include "declarations/das2/das2amounts.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QDate>
#include <QSet>

namespace kvb {

namespace {

using platform::db::Recordset;

// Null and empty count as 0, which also covers a SUM over no lines.
double das2Number(const Recordset& rs, const char* field)
{
    const platform::Variant value = rs.Value(QLatin1String(field));
    return value.isNull() || value.isEmpty() ? 0.0 : value.number();
}

int das2Year()
{
    return int(platform::Val(ReadPref(Pref::DateComptable).right(4)));
}

// Goes through the displayed form of the amount, so the result has the decimals of the amount
// setting and small floating-point remainders vanish before a comparison with 0.
double das2Rounded(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

// The labels that begin with the prefix, as a range of the label index: in the folded order of
// the collation they lie from the prefix up to the prefix with its last character raised by one.
QString beginsWith(const QString& field)
{
    // Holds two parameters, to be bound in the order beginsWithBounds returns them.
    return QStringLiteral("(%1>=? AND %1<?)").arg(field);
}

QList<platform::Variant> beginsWithBounds(const QString& prefix)
{
    // The prefix must not be empty, since its last character is raised: "DC/" gives the range from
    // "DC/" up to but excluding "DC0", and "ANNUL" stops before "ANNUM".
    QString above = prefix;
    above[above.size() - 1] = QChar(char16_t(above.back().unicode() + 1));
    return {prefix, above};
}

bool anyLabelBegins(const QString& prefix)
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE ") + beginsWith(QStringLiteral("LIBELLE")),
                                          platform::db::dbOpenSnapshot, beginsWithBounds(prefix));
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

// The candidates for a code in the text that follows a prefix: the text itself (the code ends the
// label) and every beginning of it that a blank ends.
template <typename Found>
void eachCodeCandidate(const QString& rest, const Found& found)
{
    // A code may itself contain blanks, so its end is unknown: "ABC SUD 12" offers "ABC SUD 12",
    // "ABC" and "ABC SUD", and the caller keeps those that are known codes.
    found(rest);
    for (qsizetype i = rest.indexOf(u' '); i >= 0; i = rest.indexOf(u' ', i + 1))
        found(rest.left(i));
}

} // namespace

// Each prefix is three characters long; RepairDas2TransferLabels compares that many.
QString Das2Prefix(Das2Kind kind)
{
    switch (kind) {
    case Das2Kind::Commissions:
        return QStringLiteral("DC/");
    case Das2Kind::Fees:
        return QStringLiteral("DH/");
    case Das2Kind::Undifferentiated:
        break;
    }
    return QStringLiteral("D2/");
}

// The record must offer all six DAS2 fields; a row joined with its third party, as in
// CountDas2Tiers, will do.
Das2Amounts ReadDas2Amounts(const Recordset& rs)
{
    Das2Amounts amounts;
    amounts.d2 = das2Number(rs, "MTD2");
    amounts.commissions = das2Number(rs, "MTCOM");
    amounts.fees = das2Number(rs, "MTHON");
    amounts.forcedCommissions = das2Number(rs, "MTCOMAJUST");
    amounts.forcedFees = das2Number(rs, "MTHONAJUST");
    amounts.feesBreakdown = das2Number(rs, "IVENTIL") == 1;
    return amounts;
}

Das2Effective Das2EffectiveAmounts(const Das2Amounts& a)
{
    // A forced amount of 0 means that nothing is forced, so a separate value, Das2ForcedZero, is
    // needed to force an amount to zero.
    const auto effective = [](double forced, double accounted) {
        if (forced == Das2ForcedZero)
            return 0.0;
        return forced != 0 ? forced : accounted;
    };
    // The undifferentiated amount goes to one side only. With 300 undifferentiated, 1000 of
    // commissions and 500 of fees, the result is 1300 and 500, or 1000 and 800 when the breakdown
    // flag is set. A forced amount replaces the whole side, this share included.
    return {effective(a.forcedCommissions, a.commissions + (a.feesBreakdown ? 0 : a.d2)),
            effective(a.forcedFees, a.fees + (a.feesBreakdown ? a.d2 : 0))};
}

double Das2WholeUnits(double amount)
{
    return ParseMt(FormatNum(amount, QStringLiteral("###########")));
}

// Each side is brought to whole units before the addition: 600.40 and 600.40 make 1200, not 1201.
// A total equal to the threshold is not declarable.
bool IsDas2Declarable(const Das2Effective& effective)
{
    return Das2WholeUnits(effective.fees) + Das2WholeUnits(effective.commissions) > Das2Threshold;
}

// The total of one third party, asked directly from the entries; an unknown number gives 0. The
// sign stays that of the entries, whereas InitDas2Totals stores the opposite.
double GetD2HonCom(qint32 thirdParty, Das2Kind kind)
{
    Recordset tiers = MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {thirdParty});
    if (tiers.Eof()) {
        tiers.Close();
        return 0;
    }
    const QString ref = ValueText(tiers.Value(u"REF")).trimmed();
    tiers.Close();
    const QString prefix = Das2Prefix(kind);
    const QDate from(das2Year(), 1, 1);
    double total = 0;
    // The code is looked for right after the prefix and after a " --- " separator, in two queries
    // whose sums are added.
    for (const QString& code : {ref, QStringLiteral(" --- ") + ref}) {
        // The code is made literal, so that a wildcard character in it is not taken as a pattern.
        const QString named = prefix + platform::LikeLiteral(code);
        Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE (LIBELLE LIKE ? OR LIBELLE LIKE ? OR LIBELLE LIKE ? OR "
                           "LIBELLE LIKE ?) AND NOECR>1 AND DATE>=?"),
            platform::db::dbOpenSnapshot,
            {named + QStringLiteral(" *"), named, QStringLiteral("ANNUL*") + named + QStringLiteral(" *"), QStringLiteral("ANNUL*") + named, from});
        total += das2Number(rs, "TOT");
        rs.Close();
    }
    return das2Rounded(total);
}

// Does for many third parties, in one scan, what GetD2HonCom does for one. The three sums are
// indexed 0 undifferentiated, 1 commissions, 2 fees. A third party with no matching line is absent
// from the result.
QHash<qint32, std::array<double, 3>> SumDas2Labels(const QHash<QString, QList<qint32>>& codes, int year)
{
    // The label patterns compare as the database's LIKE does: case and accents folded.
    QHash<QString, QList<qint32>> upper;
    // Codes that differ only by case, accents or outer blanks fall under one key, and each third
    // party listed there receives the full amount of a matching line.
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        upper[platform::FoldForCompare(it.key().trimmed())] += it.value();
    const QString separator = QStringLiteral(" --- ");
    const QString annul = QStringLiteral("ANNUL");
    // Compared as they stand with folded labels, so the prefixes, the separator and "ANNUL" must
    // be written in folded form.
    const std::array<QString, 3> prefixes{Das2Prefix(Das2Kind::Undifferentiated), Das2Prefix(Das2Kind::Commissions), Das2Prefix(Das2Kind::Fees)};

    QHash<qint32, std::array<double, 3>> sums;
    // The labelled lines are ranges of the label index; the date is compared here, on those few
    // lines, so that the engine is not led through the date index over the whole year.
    const double from = platform::DateSerialOf(QDate(year, 1, 1));
    QStringList ranges;
    QList<platform::Variant> bounds;
    for (const QString& head : {prefixes[0], prefixes[1], prefixes[2], annul}) {
        ranges << beginsWith(QStringLiteral("LIBELLE"));
        // The bounds are added in the same order as the ranges, since the parameters are matched
        // by position.
        bounds << beginsWithBounds(head);
    }
    Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LIBELLE, MT, DATE FROM ECR WHERE NOECR>1 AND (%1)").arg(ranges.join(QStringLiteral(" OR "))),
        platform::db::dbOpenSnapshot, bounds);
    // Sets, because several candidates cut from one label can lead to the same third party.
    QSet<qint32> direct, dashed;
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant date = rs.Value(u"DATE");
        if (date.isNull() || date.dateSerial() < from)
            continue;
        const QString label = platform::FoldForCompare(ValueText(rs.Value(u"LIBELLE")));
        const bool cancellation = label.startsWith(annul);
        const double mt = das2Number(rs, "MT");
        for (int kind = 0; kind < 3; ++kind) {
            const QString& prefix = prefixes[kind];
            // Each of the two code forms counts a line once for a third party, as one query would.
            direct.clear();
            dashed.clear();
            const auto collect = [&upper](const QString& rest, QSet<qint32>& into) {
                eachCodeCandidate(rest, [&](const QString& candidate) {
                    const auto found = upper.constFind(candidate);
                    if (found != upper.cend())
                        for (const qint32 num : *found)
                            into.insert(num);
                });
            };
            const auto after = [&](qsizetype at) {
                const QString rest = label.mid(at + prefix.size());
                collect(rest, direct);
                if (rest.startsWith(separator))
                    collect(rest.mid(separator.size()), dashed);
            };
            // In a cancelling label the prefix may stand anywhere after "ANNUL" and more than
            // once, so each occurrence is tried. "ANNUL DC/ABC SUD" leaves "ABC SUD", hence the
            // candidates "ABC SUD" and "ABC".
            if (cancellation) {
                for (qsizetype at = label.indexOf(prefix, annul.size()); at >= 0; at = label.indexOf(prefix, at + 1))
                    after(at);
            } else if (label.startsWith(prefix)) {
                after(0);
            }
            for (const qint32 num : direct)
                sums[num][kind] += mt;
            for (const qint32 num : dashed)
                sums[num][kind] += mt;
        }
    }
    rs.Close();
    return sums;
}

void RepairDas2TransferLabels()
{
    Recordset transfers = MainDb().OpenRecordset(QStringLiteral("SELECT NOECR, MT, CDANA FROM VRTVALID WHERE CDANA='D2' OR CDANA='DC' OR CDANA='DH'"),
                                                 platform::db::dbOpenSnapshot);
    for (; !transfers.Eof(); transfers.MoveNext()) {
        const QString prefix = ValueText(transfers.Value(u"CDANA")) + u'/';
        Recordset line = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NOECR=?"), platform::db::dbOpenDynaset,
                                                {transfers.Value(u"NOECR")});
        // The entry is touched only if it exists, has no advance and exactly offsets the transfer:
        // 250 against -250 passes, 250 against -249 does not.
        if (!line.Eof() && das2Number(line, "AVANCE") == 0 && das2Rounded(das2Number(transfers, "MT") + das2Number(line, "MT")) == 0) {
            const QString label = ValueText(line.Value(u"LIBELLE"));
            // An entry that already has its prefix is left alone, so repeated runs do not add it
            // twice.
            if (label.left(3) != prefix) {
                line.Edit();
                line.SetValue(u"LIBELLE", prefix + label);
                line.Update();
                // With the noted number at 0, InitDas2Totals finds newer entries and recomputes
                // all the rows, the changed label included.
                WritePref(Pref::DernierNoEcrDas2, QStringLiteral("0"));
            }
        }
        line.Close();
    }
    transfers.Close();
}

Das2TotalsOutcome InitDas2Totals(const QString& caption)
{
    // Comes first, as it can change labels and reset the noted number, both of which are read
    // below.
    RepairDas2TransferLabels();
    const bool hasFees = anyLabelBegins(QStringLiteral("DH/"));
    const bool hasCommissions = anyLabelBegins(QStringLiteral("DC/"));

    QList<std::pair<qint32, QString>> subject;
    Recordset tiers = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, REF FROM TIERS WHERE D2=1 ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !tiers.Eof(); tiers.MoveNext())
        subject.append({qint32(das2Number(tiers, "NUM")), ValueText(tiers.Value(u"REF")).trimmed()});
    tiers.Close();
    if (subject.isEmpty())
        return Das2TotalsOutcome::NoThirdParty;

    ProgressWindow* progress = InstalledProgressWindow();
    const QString preparing = QStringLiteral("Préparation des données...");
    if (progress) {
        progress->ShowCancellable(caption);
        progress->SetText(preparing);
    }
    const qint32 last = GetLastNoEcr(false, QString(), true);
    // If no entry was added since the noted number, only third parties without a DAS2 row are
    // computed.
    const bool all = last > platform::Val(ReadPref(Pref::DernierNoEcrDas2));
    QSet<qint32> withRow;
    Recordset rows = MainDb().OpenRecordset(QStringLiteral("SELECT NUMTIERS FROM DAS2"), platform::db::dbOpenSnapshot);
    for (; !rows.Eof(); rows.MoveNext())
        withRow.insert(qint32(das2Number(rows, "NUMTIERS")));
    rows.Close();

    // Limited to the third parties to be computed; when there are none, the entries are not
    // scanned at all.
    QHash<QString, QList<qint32>> codes;
    for (const auto& [num, ref] : subject)
        if (all || !withRow.contains(num))
            codes[ref].append(num);
    const QHash<qint32, std::array<double, 3>> sums = codes.isEmpty() ? QHash<qint32, std::array<double, 3>>() : SumDas2Labels(codes, das2Year());

    bool cancelled = false;
    platform::db::RunInTransaction([&] {
        for (qsizetype i = 0; i < subject.size(); ++i) {
            if (progress) {
                // The division is sound because an empty list has already returned: the 11th of 40
                // shows 25 %.
                progress->SetText(preparing + FormatNum(double(i) / double(subject.size()), QStringLiteral("##0.00 %")));
                if (progress->StopRequested()) {
                    cancelled = true;
                    return;
                }
            }
            DoEventsGuarded();
            const qint32 num = subject.at(i).first;
            if (!all && withRow.contains(num))
                continue;
            const std::array<double, 3> raw = sums.value(num, {0, 0, 0});
            // The sign is turned: lines of -500 and a cancellation of +100 sum to -400 and are
            // stored as 400.
            const double d2 = -das2Rounded(raw[0]);
            const double commissions = hasCommissions ? -das2Rounded(raw[1]) : 0.0;
            const double fees = hasFees ? -das2Rounded(raw[2]) : 0.0;
            // An update leaves the two forced amounts as they were, while a new row starts with
            // them at 0, that is, nothing forced.
            if (withRow.contains(num))
                MainDb().Execute(QStringLiteral("UPDATE DAS2 SET MTD2=?, MTCOM=?, MTHON=? WHERE NUMTIERS=?"), {d2, commissions, fees, num});
            else
                MainDb().Execute(QStringLiteral("INSERT INTO DAS2 (NUMTIERS, MTD2, MTCOM, MTHON, MTCOMAJUST, MTHONAJUST) VALUES (?, ?, ?, ?, 0, 0)"),
                                 {num, d2, commissions, fees});
        }
    });
    if (progress)
        progress->Unload();
    // The noted number is not written after a stop, so the next call finds the same work due,
    // except for rows that were only missing and have since been made.
    if (cancelled)
        return Das2TotalsOutcome::Cancelled;
    WritePref(Pref::DernierNoEcrDas2, QString::number(GetLastNoEcr(false, QString(), true)));
    return Das2TotalsOutcome::Ready;
}

// Reads stored rows only, so InitDas2Totals should have run before. A total equal to the threshold
// counts as positive but not as declarable.
Das2Count CountDas2Tiers()
{
    Das2Count count;
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS,DAS2 WHERE TIERS.NUM=NUMTIERS ORDER BY TRI"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const Das2Effective effective = Das2EffectiveAmounts(ReadDas2Amounts(rs));
        const double total = Das2WholeUnits(effective.fees) + Das2WholeUnits(effective.commissions);
        if (total > Das2Threshold)
            ++count.declarable;
        if (total > 0)
            ++count.positive;
    }
    rs.Close();
    return count;
}

// Shows the declarable count alone; the positive one is left to the caller.
QString Das2CountCaption(const Das2Count& count)
{
    return QStringLiteral("Nbre de tiers soumis à déclaration : ") + QString::number(count.declarable);
}

} // namespace kvb
