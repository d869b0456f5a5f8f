#include "demo/demooffice.h"

#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "demo/democlients.h"
#include "entry/posting/saveecr.h"
#include "entry/reversal/accounttransferchecks.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"


namespace kvb {

namespace {

// The working days of a month on which a third party's bill comes in.
constexpr int demoofficeBillRanks[] = {6, 13};

double demoofficeValue(const QString& sql, const QList<platform::Variant>& parameters = {})
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const double value = rs.Eof() || rs.Value(0).isNull() ? 0 : platform::CDbl(rs.Value(0));
    rs.Close();
    return value;
}

// What a journal's bank account holds (its debit balance).
double demoofficeHeld(const DemoJournal& journal)
{
    return demoofficeValue(QStringLiteral("SELECT DEBIT-CREDIT FROM CPT WHERE NUM=?"), {journal.num});
}

} // namespace

DemoOffice::DemoOffice(DemoRandom& random)
    : random_(random), deposits_(FindDemoJournal(ReadPref(Pref::JlCdcDcn))),
      office_(FindDemoJournal(ReadPref(Pref::JlCompteOffice)))
{
    const QString capitalGains = QStringLiteral("44229999");
    SaveDemoGeneral(capitalGains, QStringLiteral("IMPOTS SUR PLUS-VALUES IMMOBILIERES"));
    WritePref(PrefCompteImpotPlusValue, capitalGains);
    transit_ = FindDemoGeneral(TransitAccount());
    fees_ = SaveDemoGeneral(QStringLiteral("62260000"), QStringLiteral("HONORAIRES"));
    commissions_ = SaveDemoGeneral(QStringLiteral("62220000"), QStringLiteral("COMMISSIONS ET COURTAGES"));
    parties_ = MakeDemoThirdParties(random);
}

bool DemoOffice::Day(const QDate& day, int rank)
{
    bool posted = false;
    if (rank == 2)
        posted = moveFees(day);
    for (int billRank : demoofficeBillRanks)
        if (rank == billRank && !parties_.das2.isEmpty())
            posted = payBill(parties_.das2[random_.Below(int(parties_.das2.size()))]) || posted;
    return posted;
}

// What the deposit account holds beyond the clients' money and the State's is the office's: its
// fees and their VAT.
bool DemoOffice::moveFees(const QDate& day)
{
    // Less the taxes collected for the State (the land-registry contribution), which stay.
    const double clients = demoofficeValue(QStringLiteral("SELECT SUM(CREDIT-DEBIT) FROM CPT WHERE CLASSE<>'' OR NCPT LIKE '4422*'"));
    const double share = qRound64((demoofficeHeld(deposits_) - clients) * 100) / 100.0;
    if (share < 0.01)
        return false;
    const QString label = QStringLiteral("VIREMENT EMOLUMENTS AU ") + day.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    PostingGrid grid;
    const QString order = nextOrder();
    AddDemoLine(grid, 1, deposits_, TransitAccount(), transit_, -share, label, order);
    AddDemoLine(grid, 1, office_, TransitAccount(), transit_, share, label, order);
    PostDemoGrid(grid);
    return true;
}

// A bill is paid when the office's account holds it.
bool DemoOffice::payBill(const DemoThirdParty& party)
{
    const double amount = random_.Amount(party.low, party.high);
    if (demoofficeHeld(office_) < amount)
        return false;
    const QString label = (party.commissions ? QStringLiteral("DC/") : QStringLiteral("DH/")) + party.code + QStringLiteral(" - ")
        + party.work + u' ' + party.name;
    PostingGrid grid;
    const qint32 account = party.commissions ? commissions_ : fees_;
    AddDemoLine(grid, 1, office_, party.commissions ? QStringLiteral("62220000") : QStringLiteral("62260000"), account, -amount,
                label, nextOrder());
    PostDemoGrid(grid);
    return true;
}

// The office's transfer orders are numbered: the bank's statement gives the number back.
QString DemoOffice::nextOrder()
{
    return QStringLiteral("V%1").arg(++orders_, 7, 10, QLatin1Char('0'));
}

} // namespace kvb
