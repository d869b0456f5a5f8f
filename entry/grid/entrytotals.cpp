// The entry's running total under the grid, the test of a pair of lines through the internal
// transfer account, the conversion-rounding entry and the automatic VAT line.
#include "entry/grid/entrygrid.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/settings/globalsettings.h"
#include "entry/grid/gridrows.h"
#include "entry/posting/saveecr.h"

#include <cmath>

namespace kvb {

void EntryGrid::MaintainTotEcr(long line)
{
    const size_t at = line < 0 ? currentLine_ : std::min(size_t(line), LastLine());
    auto totalOf = [this](size_t i, int& count) {
        size_t first = i;
        while (first > 0 && Line(first - 1).noEcr == Line(i).noEcr)
            --first;
        double total = 0;
        count = 0;
        for (size_t k = 0; k < LineCount(); ++k) {
            if (Line(k).noEcr == Line(first).noEcr) {
                total += myValMt(k);
                ++count;
            }
        }
        return total;
    };
    int count = 0;
    double total = totalOf(at, count);
    totalCaption_.clear();
    totalText_.clear();
    if (count > 1) {
        totalCaption_ = QStringLiteral("Total écriture :");
        totalText_ = GridAmountShown(total, grid_.debitCredit);
        return;
    }
    if (Line(at).numJl == 0 && at > 0) {
        total = totalOf(at - 1, count);
        const qint32 number = Line(at - 1).noEcr;
        totalCaption_ = QStringLiteral("Total écrit. ")
            + (number > 800000 ? QStringLiteral("SAS") : QString::number(number)) + QStringLiteral(" :");
        totalText_ = GridAmountShown(total, grid_.debitCredit);
    }
}

bool EntryGrid::Repete58(size_t line) const
{
    double sum = 0;
    for (size_t k = line + 1; k-- > 0;) {
        if (Line(k).colCpt.trimmed() != TransitAccount())
            break;
        sum += myValMt(k);
    }
    return std::fabs(GridRound(sum)) >= 0.01;
}

void EntryGrid::SetRounding(double amount, bool oneLine)
{
    mtArrondi_ = amount;
    iArrondi_ = oneLine ? 1 : 0;
}

void EntryGrid::AutoMtArr()
{
    if (std::fabs(mtArrondi_) < 0.01)
        return;
    const double amount = mtArrondi_;
    const bool oneLine = iArrondi_ == 1;
    mtArrondi_ = 0;
    iArrondi_ = 0;
    prefixeLib_.clear();
    const size_t above = LastLine() - 1;
    const QString label = QStringLiteral("ARRONDI CONVERSION ECR No ") + QString::number(Line(above).noEcr);
    const QString minus = GridAmount(-amount);
    auto typeLine = [this, &label](const QString& journal, const QString& account, const QString& figure) {
        const size_t line = LastLine();
        return pressEnter(line, EntryCell::Journal, journal.isEmpty() ? Line(line).colJl : journal)
            && pressEnter(line, EntryCell::Account, account) && pressEnter(line, EntryCell::Amount, figure)
            && pressEnter(line, EntryCell::Label, label);
    };
    if (oneLine) {
        typeLine(QString(), QStringLiteral("668800"), minus);
        return;
    }
    if (typeLine(QStringLiteral("95"), QString(), minus))
        typeLine(QStringLiteral("*"), QStringLiteral("668800"), QStringLiteral("-"));
}

bool EntryGrid::fonctionT(int cell, size_t i, QString& message)
{
    const PostingLine& base = Line(i - 1);
    const QChar first = base.colCpt.trimmed().isEmpty() ? QChar() : base.colCpt.trimmed()[0];
    const Pref pref = first == u'6' ? Pref::CompteTvaDeductible
        : first == u'7'             ? Pref::CompteTvaCollectee
                                    : Pref::CompteTvaSurImmo;
    QString vatAccount = (first == u'6' || first == u'7' || first == u'2') ? ReadPref(pref).trimmed() : QString();
    if (vatAccount.isEmpty()) {
        message = QStringLiteral("Cette fonction n'est prévue que pour les comptes 2,6 et 7 !");
        return false;
    }
    const QString date = ReadPref(grid_.advanceMode ? Pref::DateSaisieDAvance : Pref::DateComptable);
    const double proposed = ParseMt(ResolveTariffVariable(QStringLiteral("TVA"), ReadPref(Pref::DateComptable))) * 100;
    const QString answer = hooks_.askValue
        ? hooks_.askValue(QStringLiteral("Taux de TVA"), QStringLiteral("TVA Automatique"), FormatNum(proposed, QStringLiteral("##0.00")))
        : QString();
    const double rate = ParseMt(answer);
    if (!(rate > 0))
        return false;
    const QString rateText = FormatNum(rate, QStringLiteral("##0.00"));
    if (vatAccount.size() < 8) {
        const int month = date.mid(3, 2).toInt();
        vatAccount = vatAccount.leftJustified(7, QLatin1Char('0')) + (month % 2 == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (cell == 1 && (!pressEnter(i, EntryCell::Journal, QStringLiteral("*")) || focusCell_ != EntryCell::Account))
        return false;
    if (cell <= 2
        && (!pressEnter(i, EntryCell::Account, vatAccount)
            || (focusCell_ != EntryCell::Amount && focusCell_ != EntryCell::Credit)))
        return false;
    double head = 0;
    const int headLength = AmountHeadLength(base.colLib, &head);
    double vat = 0;
    QString kept;
    if (headLength > 0) {
        const double other = head * rate / 100;
        prefixeLib_ = Settings().OtherCurrencyLetter + GridAmount(other) + QLatin1Char('/');
        vat = other * Settings().CounterValueRate;
        kept = base.colLib.mid(headLength);
    } else {
        vat = GridRound(myValMt(i - 1)) * rate / 100;
        prefixeLib_.clear();
        kept = base.colLib;
    }
    PostingLine& line = Line(i);
    const QString figure = QStringLiteral("########0.00");
    if (grid_.debitCredit) {
        (vat < 0 ? line.colMt : line.colMt2) = FormatNum(std::fabs(vat), figure);
        (vat < 0 ? line.colMt2 : line.colMt).clear();
    } else {
        line.colMt = FormatNum(vat, figure);
    }
    line.colPiece = base.colPiece;
    line.colLib = QStringLiteral("TVA") + rateText + QLatin1Char('*') + base.colMt.trimmed() + QStringLiteral(" / ") + kept;
    line.validated[2] = true;
    line.validated[3] = true;
    pressEnter(i, EntryCell::Label, line.colLib);
    // The conversion of the other currency may leave a few cents on the entry: a rounding line
    // closes it.
    const double balance = ParseSoldeText(panel_.journalBalance);
    if (headLength > 0 && i + 1 < LineCount() && Line(i + 1).colJl.trimmed() == QLatin1String("00")
        && std::fabs(balance) <= 0.03) {
        SetRounding(balance, true);
        // Through the focus, which sets the label's head aside as typing does.
        SetFocus(i, EntryCell::Label);
        Key(GridKey::Enter);
    }
    message.clear();
    return true;
}

} // namespace kvb
