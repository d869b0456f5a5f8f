#include "demo/demoentries.h"

#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "demo/demolines.h"
#include "demo/demorents.h"
#include "entry/posting/saveecr.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/error.h"

#include <QHash>

namespace kvb {

namespace {

qint64 demoentriesCents(double amount)
{
    return qRound64(amount * 100);
}

class DemoDay {
public:
    DemoDay(DemoRandom& random, const QList<DemoClient>& clients, const DemoCases& cases)
        : random_(random), cases_(cases), cdc_(FindDemoJournal(ReadPref(Pref::JlCdcDcn))),
          transfers_(FindDemoJournal(QStringLiteral("41"))), products_(FindDemoJournal(QStringLiteral("70"))),
          rents_(random, clients, cdc_, transfers_)
    {
        fees_ = FindDemoGeneral(QStringLiteral("70610000"));
        vat_ = FindDemoGeneral(QStringLiteral("44571000"));
        // Tenants move only with their rents.
        for (const DemoClient& client : clients)
            if (!client.code.startsWith(QLatin1String("4111-")))
                movers_.append(client);
    }

    bool IsEmpty() const { return movers_.isEmpty(); }

    int AddRents(PostingGrid& grid, qint32& entry, const QDate& day, int rank)
    {
        return rents_.AddDay(grid, entry, day, rank);
    }

    // One entry of a kind drawn at random; answers its number of lines. A client pays, is paid
    // for or charged only what it holds: one that holds too little pays in first.
    int AddEntry(PostingGrid& grid, qint32 entry)
    {
        // One entry in twenty-five is one of the office's particular cases.
        if (!cases_.IsEmpty() && random_.Below(25) == 0)
            return addCase(grid, entry);
        const int index = random_.Below(int(movers_.size()));
        const DemoClient& client = movers_[index];
        switch (random_.Below(4)) {
        case 0:
            return deposit(grid, entry, client);
        case 1: {
            const double amount = random_.Amount(100, 20000);
            if (!holds(client, amount))
                return deposit(grid, entry, client);
            add(grid, entry, cdc_, client, -amount, QStringLiteral("REGLEMENT ") + client.title, QStringLiteral("VIR"));
            return 1;
        }
        case 2: {
            const double amount = random_.Amount(100, 10000);
            if (movers_.size() < 2 || !holds(client, amount))
                return deposit(grid, entry, client);
            // Another client than the one paying.
            const DemoClient& other = movers_[(index + 1 + random_.Below(int(movers_.size()) - 1)) % movers_.size()];
            const QString label = QStringLiteral("VIREMENT ") + client.title.left(20) + QStringLiteral(" A ") + other.title.left(20);
            add(grid, entry, transfers_, client, -amount, label, QString());
            add(grid, entry, transfers_, other, amount, label, QString());
            return 2;
        }
        default: {
            const double fees = random_.Amount(150, 3000);
            const double vat = qRound(fees * 20.0) / 100.0;
            if (!holds(client, fees + vat))
                return deposit(grid, entry, client);
            const QString label = QStringLiteral("EMOLUMENTS ") + client.title;
            add(grid, entry, products_, client, -(fees + vat), label, QString());
            AddDemoLine(grid, entry, products_, QStringLiteral("70610000"), fees_, fees, label, QString());
            AddDemoLine(grid, entry, products_, QStringLiteral("44571000"), vat_, vat, QStringLiteral("TVA ") + label, QString());
            return 3;
        }
        }
    }

private:
    bool holds(const DemoClient& client, double amount) const
    {
        return balances_.value(client.num) >= demoentriesCents(amount);
    }

    int deposit(PostingGrid& grid, qint32 entry, const DemoClient& client)
    {
        add(grid, entry, cdc_, client, random_.Amount(500, 80000), QStringLiteral("VERSEMENT ") + client.title,
            QStringLiteral("CHQ"));
        return 1;
    }

    // A client's sums consigned on its consignation account, or a rent of an undivided property,
    // which the posting shares among the co-owners (two lines each).
    int addCase(PostingGrid& grid, qint32 entry)
    {
        const int consignations = int(cases_.consignations.size());
        const int pick = random_.Below(consignations + int(cases_.indivisions.size()));
        if (pick < consignations) {
            const DemoConsignation& consigned = cases_.consignations[pick];
            const double amount = random_.Amount(2000, 60000);
            if (!holds(consigned.client, amount))
                return deposit(grid, entry, consigned.client);
            const QString label = QStringLiteral("CONSIGNATION PRIX ") + consigned.client.title;
            add(grid, entry, transfers_, consigned.client, -amount, label, QString());
            add(grid, entry, transfers_, consigned.deposit, amount, label, QString());
            return 2;
        }
        const DemoIndivision& indivision = cases_.indivisions[pick - consignations];
        add(grid, entry, cdc_, indivision.account, random_.Amount(400, 1500), QStringLiteral("LOYER ") + indivision.account.title,
            QStringLiteral("VIR"));
        return 1 + 2 * indivision.coOwners;
    }

    void add(PostingGrid& grid, qint32 entry, const DemoJournal& journal, const DemoClient& client, double amount,
             const QString& label, const QString& piece)
    {
        balances_[client.num] += demoentriesCents(amount);
        AddDemoLine(grid, entry, journal, client, amount, label, piece);
    }

    DemoRandom& random_;
    const DemoCases& cases_;
    QList<DemoClient> movers_;
    DemoJournal cdc_, transfers_, products_;
    DemoRents rents_;
    qint32 fees_ = 0, vat_ = 0;
    QHash<qint32, qint64> balances_; // in cents, credit positive
};

QList<QDate> demoentriesWorkingDays(const DemoEntriesPlan& plan)
{
    QList<QDate> days;
    for (QDate day = plan.first; day <= plan.last; day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            days.append(day);
    return days;
}

} // namespace

int PostDemoEntries(DemoRandom& random, const QList<DemoClient>& clients, const DemoCases& cases, const DemoEntriesPlan& plan)
{
    const QList<QDate> days = demoentriesWorkingDays(plan);
    if (days.isEmpty() || clients.isEmpty())
        return 0;
    DemoDay maker(random, clients, cases);
    if (maker.IsEmpty())
        return 0;
    int posted = 0;
    // The days of a month are posted inside one transaction of their own, in which each day's
    // posting nests its own: the file is written once a month rather than at every day's commit.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    bool inMonth = false;
    int rank = 0; // the day's place among the month's posted days
    for (int d = 0; d < days.size(); ++d) {
        rank = d > 0 && days[d - 1].month() == days[d].month() ? rank + 1 : 0;
        // The lines still owed, shared among the days left.
        const int target = (plan.lines - posted + int(days.size()) - d - 1) / (int(days.size()) - d);
        PostingGrid grid;
        qint32 entry = 1;
        int lines = maker.AddRents(grid, entry, days[d], rank);
        for (; lines < target; ++entry)
            lines += maker.AddEntry(grid, entry);
        if (!grid.lines.empty()) {
            if (!inMonth)
                workspace.BeginTrans();
            inMonth = true;
            try {
                WritePref(Pref::DateComptable, days[d].toString(QStringLiteral("dd/MM/yyyy")));
                if (!RunUnderLockRec(lockrec::Posting, [&grid] { SaveEcr(grid); }))
                    platform::Raise(3260, QStringLiteral("La saisie est verrouillée par un autre poste."));
            } catch (...) {
                workspace.Rollback();
                throw;
            }
            posted += lines;
        }
        if (inMonth && (d + 1 == days.size() || days[d + 1].month() != days[d].month())) {
            workspace.CommitTrans();
            inMonth = false;
        }
    }
    WritePref(Pref::DateComptable, plan.last.toString(QStringLiteral("dd/MM/yyyy")));
    return posted;
}

} // namespace kvb
