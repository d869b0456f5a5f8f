#include "fees/notecommands/feederivednotes.h"

#include "core/amounts/amounts.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/lines/feelinerules.h"
#include "fees/note/feetotals.h"
#include "fees/notecommands/feelinecommands.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvb {

QString DerivedNoteNumber(const QString& current, bool participation)
{
    if (current.isEmpty())
        return QString();
    QString number = current;
    while (!number.isEmpty() && !number.back().isDigit())
        number.chop(1);
    return number + (participation ? u'P' : u'R');
}

QString NextDerivedNoteNumber(const QString& number, bool participation)
{
    if (number.isEmpty())
        return number;
    QChar letter(number.back().unicode() + (participation ? -1 : 1));
    if (letter == u'O')
        letter = u'N';
    return number.left(number.size() - 1) + letter;
}

FeeEmolumentSums EmolumentSums(const FeeNote& note)
{
    FeeEmolumentSums sums;
    for (int r = 1; r <= note.RowCount(); ++r) {
        const QString account = note.Cell(r, FeeCol::Compte);
        if (!account.startsWith(u"706"))
            continue;
        const double total = ParseMt(note.Cell(r, FeeCol::Total));
        if (account.startsWith(u"7062"))
            sums.proportional += total;
        else if (account.startsWith(u"7064"))
            sums.fees += total;
        else
            sums.fixed += total;
    }
    return sums;
}

namespace {

bool feederivednotesShared(const FeeNote& note, int row)
{
    const QString account = note.Cell(row, FeeCol::Compte);
    const QString tarif = note.Cell(row, FeeCol::Tarif).trimmed();
    if (ParseMt(note.Cell(row, FeeCol::Total)) == 0)
        return false;
    return account.startsWith(u"7062") || account.startsWith(u"7064") ||
           (account.startsWith(u"70612") &&
            (tarif == u"TII/32" || tarif == u"A. 444-171 / T194" || tarif == u"A. 444-175"));
}

} // namespace

std::vector<FeeParticipationLine> ParticipationOffer(const FeeNote& note)
{
    const bool laterTariff = note.header.millesime > 0;
    std::vector<FeeParticipationLine> lines;
    for (int row = 1; row <= note.RowCount() && lines.size() < 6; ++row) {
        if (!feederivednotesShared(note, row))
            continue;
        const QString total = note.Cell(row, FeeCol::Total);
        const QString base = note.Cell(row, FeeCol::Qte).trimmed();
        FeeParticipationLine line{note.Cell(row, FeeCol::Nature), base == u"-1" ? QStringLiteral("1") : base, total, QString(),
                                  laterTariff ? note.Cell(row, FeeCol::Tarif) : note.Cell(row, FeeCol::Serie),
                                  laterTariff ? QString() : note.Cell(row, FeeCol::Prix)};
        const double product = EvalTaxeFormula(JoinFeeFormula(note.Cell(row, FeeCol::Qte).trimmed(), note.Cell(row, FeeCol::Serie).trimmed(),
                                                              note.Cell(row, FeeCol::Prix).trimmed()),
                                               nullptr, note.header.deedDate);
        const bool onTotal = RoundMtFormat(product, 0) != RoundMtFormat(ParseMt(total), 0) &&
                             !(note.Cell(row, FeeCol::Compte).startsWith(u"7062") && !laterTariff);
        // Under the later tariffs the base and the tariff reference stay: the share is taken of the emolument.
        if (onTotal && !laterTariff)
            line = {line.label, total, total, QString(), QString(), QString()};
        lines.push_back(line);
    }
    return lines;
}

QString FillReductionNote(FeeNote& note, const std::vector<FeeReductionRow>& rows)
{
    while (note.RowCount() > 0 && note.Cell(1, FeeCol::Compte).startsWith(u"7096"))
        note.RemoveRow(1);
    QStringList keys;
    int top = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FeeReductionRow& reduction = rows[i];
        if (!reduction.ruleKey.isEmpty())
            keys << reduction.ruleKey;
        if (reduction.amount == 0)
            continue;
        const int id = note.GetUniqueID();
        const int row = note.InsertRow(++top);
        note.SetCell(row, FeeCol::Num, QString::number(101 + int(i)).right(2));
        note.SetCell(row, FeeCol::Compte, reduction.account);
        note.SetCell(row, FeeCol::Nature, reduction.label);
        note.SetCell(row, FeeCol::Qte, FormatNum(reduction.amount, AmountFormat()));
        note.SetCell(row, FeeCol::Prix, QStringLiteral("-1"));
        // The quantity times -1, as the line computes whenever its cells are edited again.
        note.SetCell(row, FeeCol::Total, FormatNum(-reduction.amount, AmountFormat()));
        note.SetCell(row, FeeCol::Id, QString::number(id));
        note.SetColourClass(row, 3);
    }
    note.recalculeNEXT();
    note.header.modif = true;
    TotalGrid(note);
    return keys.join(QStringLiteral(" / "));
}

void FillParticipationNote(FeeNote& note, const std::vector<FeeParticipationLine>& lines)
{
    const bool laterTariff = note.header.millesime != 0;
    const bool alert = note.header.sansAlerteSolde;
    note.header.sansAlerteSolde = true;
    int used = 0;      // the last grid line taken
    int lastShare = 0; // the last share line taken
    for (const FeeParticipationLine& line : lines) {
        if (ParseMt(line.emolument) == 0)
            continue;
        int row = used + 1;
        if (row > note.RowCount() || !note.Cell(row, FeeCol::Compte).startsWith(u"7069")) {
            if (lastShare == 0)
                continue;
            note.SetCurrentRow(lastShare);
            DupliqueLigne(note);
            row = note.CurrentRow();
        }
        used = row;
        lastShare = row;
        const double share = ParseMt(line.share);
        QString price = line.share;
        if (share <= 0)
            price = QStringLiteral("0");
        else if (!line.coefficient.isEmpty())
            price = line.coefficient + QStringLiteral(" * ") + line.share;
        else if (laterTariff)
            price = line.emolument + QStringLiteral(" * ") + line.share;
        note.SetCell(row, FeeCol::Nature, line.label);
        note.SetCell(row, FeeCol::Qte, line.base);
        note.SetCell(row, laterTariff ? FeeCol::Tarif : FeeCol::Serie, line.tariff);
        note.SetCell(row, FeeCol::Prix, price);
        note.SetCurrentRow(row);
        CalculLine(note, true);
    }
    note.header.sansAlerteSolde = alert;
    note.header.modif = true;
}

bool VerifMotif()
{
    return true;
}

void ChkEmolRem(FeeNote& note, bool consultation, bool windowVisible, bool collaborator)
{
    if (!consultation && windowVisible && !collaborator)
        note.header.modif = true;
}

} // namespace kvb
