#include "entry/autoentries/profitlossbalance.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/amountsettings.h"

#include <cmath>

namespace kvb {

namespace {

constexpr int profitlossAccountLength = 8;

ProfitLossAccount profitlossFind(const QString& sql, const QString& value)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {value});
    ProfitLossAccount found;
    if (!rs.Eof())
        found = {qint32(RowNumber(rs, "NUM")), RowText(rs, "NCPT")};
    rs.Close();
    return found;
}

ProfitLossAccount profitlossJournal(const QString& code)
{
    return profitlossFind(QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE JL=?"), code);
}

ProfitLossAccount profitlossGeneral(const QString& ncpt)
{
    return profitlossFind(QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE CLASSE='' AND NCPT=?"), ncpt);
}

// The VAT account of a parity: a parameter one digit short takes "1" for the odd months and
// "0" for the even ones (the collected one always "0" when parameter 51 is 2).
QString profitlossVatNumber(Pref pref, int index)
{
    const QString value = ReadPref(pref);
    if (value.size() != profitlossAccountLength - 1)
        return value;
    const bool alwaysEven = pref == Pref::CompteTvaCollectee && ReadPref(Pref::TaxeUtilisationComptesTvaTimbres) == QLatin1String("2");
    return value + (index == 1 && !alwaysEven ? QLatin1Char('1') : QLatin1Char('0'));
}

PostingLine profitlossLine(const ProfitLossAccount& journal, const QString& journalCode, qint32 num, const QString& code,
                           qint32 entryNo, const QString& label, double amount)
{
    PostingLine line;
    line.numJl = journal.num;
    line.colJl = journalCode;
    line.numCpt = num;
    line.colCpt = code;
    line.noEcr = entryNo;
    line.colLib = label.left(80);
    line.colMt = FormatNum(amount, AmountFormat());
    return line;
}

double profitlossRound(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

} // namespace

QString ProfitLossBalance::Init()
{
    account = {};
    journal00_ = profitlossJournal(QStringLiteral("00"));
    if (journal00_.num == 0)
        return QStringLiteral("Le journal 00 n'existe pas !");
    journal70_ = profitlossJournal(QStringLiteral("70"));
    if (journal70_.num == 0)
        return QStringLiteral("Le journal 70 n'existe pas !");
    const struct {
        Pref pref;
        ProfitLossAccount* found;
        const char* what;
    } fixed[] = {
        {Pref(53), &losses_, " - Pertes exceptionnelles'  n'existe pas !"},
        {Pref::ProfitsExceptionnels, &profits_, " - Profits exceptionnels'  n'existe pas !"},
        {Pref(29), &crpcenDue_, " - CRPCEN'  n'existe pas !"},
        {Pref(30), &crpcenCharge_, " - CRPCEN'  n'existe pas !"},
    };
    for (const auto& f : fixed) {
        const QString value = ReadPref(f.pref);
        *f.found = profitlossGeneral(value);
        if (f.found->num == 0)
            return QStringLiteral("Le compte '") + value + QString::fromUtf8(f.what);
    }
    const struct {
        Pref pref;
        ProfitLossAccount* found;
        int index;
    } vat[] = {
        {Pref::CompteTvaDeductible, &deductible_[1], 1},
        {Pref::CompteTvaDeductible, &deductible_[0], 0},
        {Pref::CompteTvaCollectee, &collected_[1], 1},
        {Pref::CompteTvaCollectee, &collected_[0], 0},
    };
    for (const auto& v : vat) {
        const QString number = profitlossVatNumber(v.pref, v.index);
        *v.found = profitlossGeneral(number);
        if (v.found->num == 0)
            return QStringLiteral("Le compte '") + number + QStringLiteral(" - TVA'  n'existe pas !");
    }
    return {};
}

QString ProfitLossBalance::DefaultObject(double balance)
{
    if (balance < 0)
        return QStringLiteral("VIRE A PERTES EXCEPTIONNELLES");
    return balance > 0 ? QStringLiteral("VIRE A PROFITS EXCEPTIONNELS") : QString();
}

AutoEntryRefusal ProfitLossBalance::OkRefusal(const QString& object) const
{
    if (account.num == 0)
        return {QStringLiteral("Veuillez indiquez le compte !"), 0};
    if (object.trimmed().isEmpty())
        return {QStringLiteral("Veuillez compléter l'objet de l'écriture !"), 1};
    return {};
}

ProfitLossBalance::Split ProfitLossBalance::SplitBalance(double balance, double notSubject, const QString& date)
{
    const double rate = ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), date));
    Split split;
    split.base = profitlossRound((balance + notSubject) / (1 + rate));
    split.vat = profitlossRound(split.base * rate);
    split.written = balance;
    if (std::fabs(split.vat) >= 0.01)
        split.written = balance - split.vat;
    else
        split.vat = 0;
    return split;
}

std::vector<PostingLine> ProfitLossBalance::Lines(qint32 entryNo, const QString& object, double balance,
                                                  double notSubject, const QString& date) const
{
    const QString format = AmountFormat();
    const double rate = ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), date));
    const Split split = SplitBalance(balance, notSubject, date);
    const double written = split.written;
    const double vat = split.vat;
    const QString name = account.name.trimmed();
    const QString from = account.code + QLatin1Char(' ') + name;
    const QString journal70 = QStringLiteral("70");
    const ProfitLossAccount& writeOff = balance > 0 ? profits_ : losses_;
    std::vector<PostingLine> lines{
        profitlossLine(journal70_, journal70, account.num, account.code, entryNo, object, -balance),
        profitlossLine(journal70_, journal70, writeOff.num, writeOff.ncpt, entryNo, QStringLiteral("DE ") + from, written)};
    if (vat != 0) {
        const int month = date.mid(3, 2).toInt();
        const ProfitLossAccount& vatAccount = (balance > 0 ? collected_ : deductible_)[size_t(month % 2)];
        lines.push_back(profitlossLine(journal70_, journal70, vatAccount.num, vatAccount.ncpt, entryNo,
                                       QStringLiteral("TVA") + FormatNum(rate * 100, QStringLiteral("##0.00")) + QLatin1Char('*')
                                           + FormatNum(written + notSubject, format).trimmed() + QStringLiteral(" / DE ") + from,
                                       vat));
    }
    const double contribution = written > 0 ? profitlossRound(written * ParseMt(ResolveTaxeVar(QStringLiteral("CRP"), date))) : 0;
    if (contribution == 0)
        return lines;
    const QString journal00 = QStringLiteral("00");
    lines.push_back(profitlossLine(journal00_, journal00, crpcenCharge_.num, crpcenCharge_.ncpt, entryNo + 1,
                                   QStringLiteral("A ") + crpcenDue_.ncpt + QStringLiteral(" / ") + name, -contribution));
    lines.push_back(profitlossLine(journal00_, journal00, crpcenDue_.num, crpcenDue_.ncpt, entryNo + 1,
                                   QStringLiteral("DE ") + crpcenCharge_.ncpt + QStringLiteral(" / ") + name, contribution));
    return lines;
}

} // namespace kvb
