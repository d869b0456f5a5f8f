#include "demo/demotransfers.h"

#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/lcrstring.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "demo/demobank.h"
#include "transfers/entries/answerposting.h"

namespace kvb {

namespace {

// The working days of the last month on which a client is paid by transfer.
constexpr int demotransfersRanks[] = {0, 6, 10, 14};

double demotransfersBalance(qint32 account)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CREDIT-DEBIT FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {account});
    const double balance = rs.Eof() ? 0 : platform::CDbl(rs.Value(0));
    rs.Close();
    return balance;
}

// The client's own account at a bank, as the payment-details dialog writes it.
QString demotransfersPayee(DemoRandom& random, const DemoClient& client)
{
    const DemoBankAccount bank = MakeDemoBankAccount(random);
    PaymentDetails details;
    details.bank = bank.bank;
    details.branch = bank.branch;
    details.account = bank.account;
    details.key = bank.key;
    details.bankName = bank.bankName;
    details.beneficiary = client.title;
    details.format = 1;
    details.iban = bank.iban;
    details.bic = bank.bic;
    details.country = QStringLiteral("FRANCE [FR]");
    return WriteLcrString(details, QStringLiteral("0"), QString());
}

qint32 demotransfersRequest(qint32 account)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM VIREMENTS WHERE NUMCPT=? ORDER BY NUM DESC"), platform::db::dbOpenSnapshot, {account});
    const qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(0));
    rs.Close();
    return num;
}

} // namespace

DemoTransfers::DemoTransfers(DemoRandom& random, const QList<DemoClient>& clients, const QDate& last)
    : random_(random), deposits_(FindDemoJournal(ReadPref(Pref::JlCdcDcn))), last_(last)
{
    for (const DemoClient& client : clients)
        if (client.code.startsWith(QLatin1String("4110-")))
            clients_.append(client);
}

bool DemoTransfers::Day(const QDate& day, int rank)
{
    if (day.year() != last_.year() || day.month() != last_.month() || clients_.isEmpty())
        return false;
    if (rank == 0) {
        WritePref(Pref::AbonneCdcnetEdi, QStringLiteral("1"));
        LoadGlobalSettings();
    }
    for (int transferRank : demotransfersRanks)
        if (rank == transferRank)
            return pay(clients_[random_.Below(int(clients_.size()))], day);
    return false;
}

// Half of what the client holds goes to its bank: the entry waits for the bank's answer, then is
// posted and the transfer archived.
bool DemoTransfers::pay(const DemoClient& client, const QDate& day)
{
    const double amount = qRound64(demotransfersBalance(client.num) * 50) / 100.0;
    if (amount < 100)
        return false;
    PostingGrid grid;
    AddDemoLine(grid, 1, deposits_, client, -amount, QStringLiteral("VIREMENT DES FONDS ") + client.title, QStringLiteral("E"));
    grid.lines.back().sBQ = demotransfersPayee(random_, client);
    PostDemoGrid(grid);
    AnsweredPosting answer;
    answer.headNum = demotransfersRequest(client.num);
    answer.validationDate = day;
    answer.forceOk = true;
    const PostingOutcome outcome = PostAnsweredTransfer(answer);
    if (!outcome.Succeeded())
        platform::Raise(3146, QStringLiteral("Virement de ") + client.title + QStringLiteral(" : ") + outcome.failure);
    return true;
}

} // namespace kvb
