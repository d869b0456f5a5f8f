// The detail pages of a remittance letter: one page per group of lines, its lines with their
// debit, credit and kept-back amounts, the group's totals and balance.
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/values/daoconstants.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/codes/keepback.h"
#include "rents/letters/owner/remittancegroups.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"

#include <algorithm>
#include <cmath>

namespace kvb {

namespace {

using platform::db::Recordset;

Recordset remittancedetailLines(const RevLotGroup& group, const RemittanceLetterScope& scope)
{
    const QString order = QStringLiteral(" AND MT<>0 ORDER BY DATE, ECR.NUM");
    const QString bounds = scope.period ? QStringLiteral(" AND DATE>=? AND DATE<=?") : QStringLiteral(" AND ECR.NUM>=? AND ECR.NUM<=?");
    // Values follow the question marks in order: the owner, then the two bounds. A lot's key is
    // put in front afterwards because NUMLF=? comes first in its query.
    QList<platform::Variant> parameters{scope.owner};
    if (scope.period)
        parameters << scope.start << scope.end;
    else
        parameters << scope.first << scope.last;
    QString sql;
    if (group.key > 0) {
        sql = QStringLiteral("SELECT * FROM ECR WHERE NUMLF=? AND NUMCPT=?") + bounds + order;
        parameters.prepend(group.key);
    } else {
        // NULL is tested apart because DEV<>2 is not true for a NULL in SQL, and those lines would
        // be lost. The DEV and NUMLF conditions repeat those of the second pass in
        // LettreReversement, so the page lists the lines its totals were made from; change both
        // together.
        sql = QStringLiteral("SELECT * FROM ECR WHERE ((DEV<>2 AND DEV<>3) OR DEV IS NULL) AND (NUMLF<1 OR NUMLF IS NULL) AND NUMCPT=?")
              + bounds + order;
    }
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
}

// The group's balance: its label and the amount on the side it stands.
void remittancedetailBalance(const RevLotGroup& group)
{
    // Kept amounts are already counted in debit or credit, so they come off once here: credit 800,
    // debit 50 and kept 100 leave 650, printed on the credit side.
    const double balance = RoundMtFormat(group.credit - group.debit - group.kept, 0);
    QString label;
    QString debit;
    QString credit;
    if (std::abs(balance) >= 0.01) {
        label = ((balance < 0 ? QStringLiteral("Solde débiteur en ") : QStringLiteral("Solde créditeur en ")) + Settings().BookCurrency)
                    .toUpper();
        (balance < 0 ? debit : credit) = RentLetterAmount(std::abs(balance));
    }
    // All three are set even when blank; otherwise a group that balances would print the balance
    // left by the page before it.
    SetRentLetterVar(QStringLiteral("DET-SLDLIB"), label);
    SetRentLetterVar(QStringLiteral("DET-SLDDEP"), debit);
    SetRentLetterVar(QStringLiteral("DET-SLDREC"), credit);
}

} // namespace

QString RemittanceDetailPages(QList<RevLotGroup>& groups, const RemittanceLetterScope& scope)
{
    // The zero padding makes text order follow building numbers: 9 becomes 00009 and sorts before
    // 00012. Miscellaneous lines have building 0, so their page comes ahead of the lots whose
    // building is known.
    const auto sortKey = [](const RevLotGroup& group) {
        return QStringLiteral("%1").arg(group.building, 5, 10, QLatin1Char('0')) + group.label;
    };
    std::stable_sort(groups.begin(), groups.end(), [&](const RevLotGroup& a, const RevLotGroup& b) { return sortKey(a) < sortKey(b); });
    const QString plain = RemittanceTemplate(scope.rentFolder, QStringLiteral("Reversement - Détail.rtf"));
    const QString withKept = RemittanceTemplate(scope.rentFolder, QStringLiteral("Reversement - DétailG.rtf"));
    // With no amount from the caller, the REV lines are the remittance itself. LettreReversement
    // prints them as the payment and leaves them out of the miscellaneous totals, so they are not
    // listed here either.
    const bool skipRemittanceLines = scope.remittance && scope.callerRemitted == 0;
    QString pages;
    bool keptSeen = false;
    // A letter made alone shows its pages' progress; a run of letters keeps the caller's window.
    ProgressWindow* progress = scope.ownProgress ? InstalledProgressWindow() : nullptr;
    int done = 0;
    for (const RevLotGroup& group : groups) {
        if (progress) {
            if (done == 0)
                progress->Show(scope.ownerText);
            progress->SetText(QStringLiteral("Lot %1/%2...").arg(++done).arg(groups.size()));
            DoEventsGuarded();
        }
        const bool misc = group.key < 1;
        // The caller has added the previous balance to the miscellaneous debit or credit, so this
        // page needs a row for it or its lines would not add up to its totals. A balance of -120
        // becomes a debit of 120.
        const bool withPrevious = misc && !scope.remittance && std::abs(scope.previousBalance) >= 0.01;
        RtfRowTable table;
        table.reset({QStringLiteral("DET-DATE"), QStringLiteral("DET-LIB"), QStringLiteral("DET-CD"), QStringLiteral("DET-DEP"),
                     QStringLiteral("DET-REC"), QStringLiteral("DET-GAR")});
        if (withPrevious) {
            QString label = QStringLiteral("Opérations antérieures");
            const double previous = scope.previousBalance;
            table.rows.append({QString(), RtfMergeText(UCaseTextIfPref(label)), QString(),
                               previous < 0 ? RtfMergeText(RentLetterAmount(-previous)) : QString(),
                               previous < 0 ? QString() : RtfMergeText(RentLetterAmount(previous)), QString()});
        }
        Recordset lines = remittancedetailLines(group, scope);
        for (; !lines.Eof(); lines.MoveNext()) {
            const QString code = RowText(lines, "CODELF").trimmed();
            if (skipRemittanceLines && code == QLatin1String("REV"))
                continue;
            const double amount = RemittanceLineAmount(lines);
            const QString piece = RowText(lines, "PIECE").trimmed();
            const QString label = misc && !piece.isEmpty() ? piece + QStringLiteral(" - ") + RowText(lines, "LIBELLE") : RowText(lines, "LIBELLE");
            QString kept;
            if (scope.rent && IsMtAGarder(RowText(lines, "CODELF"), group.key)) {
                // A kept line fills this column as well as its debit or credit column, with its
                // sign, just as group.kept is summed.
                kept = RentLetterAmount(amount);
                keptSeen = true;
            }
            table.rows.append({RtfMergeText(RowDate(lines, "DATE").toString(QStringLiteral("dd/MM/yyyy"))), RtfMergeText(label),
                               RtfMergeText(code), amount < 0 ? RtfMergeText(RentLetterAmount(-amount)) : QString(),
                               amount < 0 ? QString() : RtfMergeText(RentLetterAmount(amount)), RtfMergeText(kept)});
        }
        lines.Close();
        // A group with only zero amounts or skipped remittance lines gets no page, although the
        // summary may still show it.
        if (table.rows.isEmpty())
            continue;
        QString page = GetRtfLetterBody(!misc && keptSeen ? withKept : plain, false, table);
        // The DET- variables are one set reused by each page. They must be filled and replaced in
        // this page's text before the next group overwrites them.
        SetRentLetterVar(QStringLiteral("DET-BAIL"), group.label);
        SetRentLetterVar(QStringLiteral("DET-TOTDEP"), RemittanceBlankAmount(group.debit));
        SetRentLetterVar(QStringLiteral("DET-TOTREC"), RemittanceBlankAmount(group.credit));
        SetRentLetterVar(QStringLiteral("DET-TOTGAR"), RentLetterAmount(group.kept));
        remittancedetailBalance(group);
        ReplaceRtfFields(page);
        // The tail of the text gathered so far is trimmed before each new page is joined on, so
        // only the last page keeps its own.
        pages = TrimRtfTail(pages) + page;
    }
    if (progress) {
        progress->SetText(QStringLiteral("Préparation du document..."));
        DoEventsGuarded();
    }
    return pages;
}

} // namespace kvb
