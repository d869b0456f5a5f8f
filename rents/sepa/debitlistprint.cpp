#include "rents/sepa/debitlistprint.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"

namespace kvb {

namespace {

constexpr int debitlistLinesPerPage = 50;

qint32 debitlistTop(int line)
{
    return 180 + 14 * line;
}

void debitlistFont(qint16 size, bool bold, bool italic = false, const QString& name = QStringLiteral("Arial"))
{
    PrintJobFont(name, size, bold, false, italic);
}

QString debitlistAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

} // namespace

QStringList DebitRowFaults(const DebitRow& row)
{
    QStringList faults;
    if (QString(row.iban).remove(u' ').isEmpty())
        faults << QStringLiteral("l'IBAN est invalide !");
    if (QString(row.bic).remove(u' ').isEmpty())
        faults << QStringLiteral("le BIC est invalide !");
    if (row.mandateId.isEmpty())
        faults << QStringLiteral("la référence unique du mandat est invalide !");
    if (!row.mandateDate.isValid())
        faults << QStringLiteral("la date de signature du mandat est invalide !");
    return faults;
}

DebitListPrinter::DebitListPrinter(const DebitCreditor& creditor, bool sepa, bool ibanEra)
    : creditor_(creditor), sepa_(sepa), ibanEra_(ibanEra)
{
}

void DebitListPrinter::text(qint32 left, qint32 right, int line, const QString& value, qint32 align)
{
    PrintJobText({left, debitlistTop(line), right, debitlistTop(line) + 14}, value, align);
}

void DebitListPrinter::doubleRule(int line)
{
    const qint32 y = debitlistTop(line);
    PrintJobLine(10, y, 747, y);
    PrintJobLine(10, y + 2, 747, y + 2);
}

void DebitListPrinter::newPage()
{
    NewPrintPage();
    pageOpen_ = true;
    ++page_;
    debitlistFont(9, true);
    PrintJobText({10, 10, 240, 24}, ReadPref(Pref::IntituleEtude), PrintJobAlign::Left);
    debitlistFont(9, false);
    PrintJobText({600, 10, 725, 24}, QStringLiteral("Page %1").arg(page_), PrintJobAlign::Right);
    PrintJobText({10, 24, 400, 40}, ReadPref(Pref::Notaire), PrintJobAlign::Left);
    PrintJobText({600, 24, 725, 40}, ReadPref(Pref::DateComptable), PrintJobAlign::Right);
    PrintJobText({10, 40, 400, 56}, ReadPref(Pref(10)), PrintJobAlign::Left);
    PrintJobText({10, 56, 400, 72}, ReadPref(Pref(11)), PrintJobAlign::Left);
    PrintJobText({10, 72, 400, 88}, ReadPref(Pref(12)) + u' ' + ReadPref(Pref(13)), PrintJobAlign::Left);
    PrintJobText({10, 104, 735, 120}, QStringLiteral("Compte : ") + creditor_.bankDetails, PrintJobAlign::Left);
    PrintJobText({10, 120, 735, 136},
                 QStringLiteral("Code émetteur : ") + creditor_.agency + (sepa_ ? QStringLiteral(" - ICS : ") + creditor_.ics : QString()),
                 PrintJobAlign::Left);
    debitlistFont(8, true);
    PrintJobText({10, 152, 735, 166}, QStringLiteral("LISTE DE PRELEVEMENTS"), PrintJobAlign::Centre);
    doubleRule(0);
    text(10, 240, 0, QStringLiteral("NOM"), PrintJobAlign::Left);
    text(243, 303, 0, QStringLiteral("DT PREL."), PrintJobAlign::Centre);
    if (ibanEra_) {
        text(306, 459, 0, QStringLiteral("IBAN"), PrintJobAlign::Left);
        text(462, 495, 0, QStringLiteral("BIC"), PrintJobAlign::Left);
    } else {
        text(306, 346, 0, QStringLiteral("BANQ."), PrintJobAlign::Left);
        text(349, 389, 0, QStringLiteral("GUI."), PrintJobAlign::Left);
        text(392, 472, 0, QStringLiteral("COMPTE"), PrintJobAlign::Left);
        text(475, 495, 0, QStringLiteral("CLE"), PrintJobAlign::Left);
    }
    text(498, 678, 0, QStringLiteral("BANQUE"), PrintJobAlign::Centre);
    text(681, 746, 0, QStringLiteral("MONTANT"), PrintJobAlign::Right);
    doubleRule(1);
    debitlistFont(8, false);
    line_ = 2;
}

void DebitListPrinter::ensureRoom(int lines)
{
    if (pageOpen_ && line_ + lines > debitlistLinesPerPage) {
        EndPrintPage();
        pageOpen_ = false;
    }
    if (!pageOpen_)
        newPage();
}

void DebitListPrinter::total(const QString& label, double amount, int count)
{
    ensureRoom(4);
    const qint32 left = ibanEra_ ? 682 : 679;
    const qint32 right = ibanEra_ ? 747 : 744;
    doubleRule(line_);
    debitlistFont(8, true);
    text(10, 240, line_, label, PrintJobAlign::Left);
    text(left, right, line_, debitlistAmount(amount), PrintJobAlign::Right);
    text(10, 240, line_ + 1, QStringLiteral("NOMBRE"), PrintJobAlign::Left);
    text(left, right, line_ + 1, QString::number(count), PrintJobAlign::Right);
    debitlistFont(8, false);
    doubleRule(line_ + 2);
    line_ += 3;
}

void DebitListPrinter::closeGroup()
{
    if (groupCount_ == 0)
        return;
    total(QStringLiteral("TOTAL PRELEVEMENT POUR LE ") + groupDate_.toString(QStringLiteral("dd/MM/yyyy")), groupAmount_, groupCount_);
    groupAmount_ = 0;
    groupCount_ = 0;
}

void DebitListPrinter::Row(const DebitRow& row, const QStringList& faults)
{
    if (row.date != groupDate_)
        closeGroup();
    groupDate_ = row.date;
    const bool ibanForm = ibanEra_ && (sepa_ || !QString(row.iban).trimmed().isEmpty());
    ensureRoom((ibanForm ? (sepa_ ? 3 : 2) : 1) + int(faults.size()));
    const QString amount = debitlistAmount(row.amount);
    const QString date = row.date.toString(QStringLiteral("dd/MM/yyyy"));
    if (row.marked) {
        debitlistFont(9, true, false, QStringLiteral("Courier new"));
        text(10, 15, line_, QStringLiteral("!"), PrintJobAlign::Left);
        debitlistFont(8, false);
    }
    if (ibanForm) {
        text(18, 238, line_, row.noBail + u' ' + row.name, PrintJobAlign::Left);
        text(241, 301, line_, date, PrintJobAlign::Centre);
        text(304, 497, line_, row.iban, PrintJobAlign::Left);
        text(500, 613, line_, row.bic, PrintJobAlign::Left);
        text(306, 486, line_ + 1, row.bank + u' ' + row.branch, PrintJobAlign::Left);
        if (sepa_) {
            debitlistFont(8, false, true);
            text(10, 60, line_ + 2, row.firstDebit ? QStringLiteral("(FRST)") : QStringLiteral("(RCUR)"), PrintJobAlign::Left);
            debitlistFont(8, false);
            text(306, 486, line_ + 2,
                 QStringLiteral("RUM : ") + row.mandateId + QStringLiteral(" - DATE : ") + row.mandateDate.toString(QStringLiteral("dd/MM/yyyy")),
                 PrintJobAlign::Left);
            text(489, 747, line_ + 2, amount, PrintJobAlign::Right);
            line_ += 3;
        } else {
            text(489, 747, line_ + 1, amount, PrintJobAlign::Right);
            line_ += 2;
        }
    } else {
        text(18, 238, line_, row.noBail + u' ' + row.name, PrintJobAlign::Left);
        text(241, 301, line_, date, PrintJobAlign::Centre);
        text(304, 344, line_, row.oldBank, PrintJobAlign::Left);
        text(347, 387, line_, row.oldBranch, PrintJobAlign::Left);
        text(390, 470, line_, row.oldAccount, PrintJobAlign::Left);
        text(473, 493, line_, row.oldKey, PrintJobAlign::Left);
        text(496, 676, line_, row.bank + u' ' + row.branch, PrintJobAlign::Left);
        text(679, 744, line_, amount, PrintJobAlign::Right);
        line_ += 1;
    }
    debitlistFont(8, true);
    for (const QString& fault : faults)
        text(306, 747, line_++, fault, PrintJobAlign::Left);
    debitlistFont(8, false);
    groupAmount_ = RoundMtFormat(groupAmount_ + row.amount, 0);
    totalAmount_ = RoundMtFormat(totalAmount_ + row.amount, 0);
    ++groupCount_;
    ++count_;
    if (row.marked)
        ++marked_;
}

void DebitListPrinter::Finish()
{
    if (count_ == 0)
        return;
    closeGroup();
    total(QStringLiteral("TOTAL GENERAL "), totalAmount_, count_);
    EndPrintPage();
    pageOpen_ = false;
}

} // namespace kvb
