// FeeNote's line groups: duties, disbursements, emoluments, formalities and charges, other
// accounts, VAT, top to bottom, each with the row its next line goes to.
#include "fees/note/feenote.h"

#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffmemo.h"

namespace kvb {

namespace {

enum FeeGroup { Duties = 0, Disbursements, Emoluments, Formalities, Others, Vat };

constexpr int kPrefExceptionalLosses = 53;

bool feelinegroupsStarts(const QString& account, std::initializer_list<const char*> roots)
{
    for (const char* root : roots) {
        if (account.startsWith(QLatin1String(root)))
            return true;
    }
    return false;
}

bool feelinegroupsExceptional(const QString& account)
{
    return account == ReadPrefInScope(static_cast<Pref>(kPrefExceptionalLosses)) || account == ReadPrefInScope(Pref::ProfitsExceptionnels);
}

} // namespace

FeeNote::Placement FeeNote::GetNewPos(const QString& account, const QString& templateFile)
{
    templateFile_ = templateFile.toUpper();
    const bool clientRefund = templateFile_ == u"REMCLI.CAN" || templateFile_ == u"REMCOL.CAN";
    FeeGroup group = Others;
    int colourClass = 2;
    if (account.startsWith(u"442")) {
        group = Duties;
        colourClass = 1;
    } else if ((account.startsWith(u'4') && !account.startsWith(u"445")) || (account.startsWith(u"708") && !clientRefund)) {
        group = Disbursements;
    } else if (feelinegroupsStarts(account, {"7062", "70611", "709", "7069", "7068"}) || feelinegroupsExceptional(account)) {
        group = Emoluments;
        colourClass = 3;
    } else if (feelinegroupsStarts(account, {"70612", "6", "708"})) {
        group = Formalities;
        colourClass = 3;
    } else if (!account.startsWith(u"445")) {
        colourClass = account.startsWith(u"7064") ? 4 : 2;
    } else {
        group = Vat;
        colourClass = 5;
    }
    const int vatRowBefore = groupNext_[Vat];
    int placed = groupNext_[group];
    for (int g = group; g <= Vat; ++g)
        ++groupNext_[g];
    // Charges go just above the VAT lines.
    if (account.startsWith(u'6'))
        placed = vatPlaced_ ? vatRowBefore - 1 : vatRowBefore;
    if (group == Vat)
        vatPlaced_ = true;
    return {placed, colourClass};
}

void FeeNote::recalculeNEXT()
{
    groupNext_.fill(1);
    vatPlaced_ = false;
    for (int r = 1; r <= RowCount(); ++r)
        GetNewPos(Cell(r, FeeCol::Compte), templateFile_);
}

void FeeNote::LowerGroupCounters(int row)
{
    for (int& next : groupNext_) {
        if (next > row)
            --next;
    }
}

void FeeNote::RenumLignes(int firstRow)
{
    for (int r = std::max(firstRow, 1); r <= RowCount(); ++r)
        SetCell(r, FeeCol::Num, QString::number(r + 100).right(2));
}

} // namespace kvb
