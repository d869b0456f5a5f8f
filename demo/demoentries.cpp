#include "demo/demoentries.h"

#include "core/records/prefs.h"
#include "core/workstation/lockfile.h"
#include "entry/grid/gridrows.h"
#include "entry/posting/saveecr.h"
#include "platform/db/recordset.h"
#include "platform/db/workspace.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

#include <unordered_map>

namespace kvb {

namespace {

struct DemoJournal {
    qint32 num = 0;
    QString ncpt;
    QString jl;
};

DemoJournal demoentriesJournal(const QString& jl)
{
    platform::db::Recordset rs = GridCptByJournal(jl, "NUM, NCPT");
    if (rs.Eof())
        platform::Raise(3021, QStringLiteral("Le journal ") + jl + QStringLiteral(" n'existe pas !"));
    const DemoJournal journal{platform::CLng(rs.Value(u"NUM")), platform::CStr(rs.Value(u"NCPT")), jl};
    rs.Close();
    return journal;
}

qint32 demoentriesGeneral(const QString& ncpt)
{
    const qint32 num = GridCptByCode(ncpt);
    if (num < 0)
        platform::Raise(3021, QStringLiteral("Le compte ") + ncpt + QStringLiteral(" n'existe pas !"));
    return num;
}

QString demoentriesAmount(double amount)
{
    return QString::number(amount, 'f', 2).replace(u'.', u',');
}

class DemoDay {
public:
    DemoDay(DemoRandom& random, const QList<DemoClient>& clients, const DemoCases& cases)
        : random_(random), clients_(clients), cases_(cases)
    {
        cdc_ = demoentriesJournal(QStringLiteral("12"));
        transfers_ = demoentriesJournal(QStringLiteral("41"));
        products_ = demoentriesJournal(QStringLiteral("70"));
        fees_ = demoentriesGeneral(QStringLiteral("70610000"));
        vat_ = demoentriesGeneral(QStringLiteral("44571000"));
    }

    // One entry of a kind drawn at random; answers its number of lines. As in an office, a client's
    // payments, transfers and fees never exceed the funds the client has deposited: what its funds
    // cannot cover becomes a deposit, and the client accounts stay covered by the CDC.
    int AddEntry(PostingGrid& grid, qint32 entry)
    {
        // One entry in twenty-five is one of the office's particular cases.
        if (!cases_.IsEmpty() && random_.Below(25) == 0)
            return addCase(grid, entry);
        const DemoClient& client = clients_[random_.Below(int(clients_.size()))];
        switch (random_.Below(4)) {
        case 0:
            return deposit(grid, entry, client);
        case 1: {
            const double amount = random_.Amount(100, 20000);
            if (!spend(client, amount))
                return deposit(grid, entry, client);
            add(grid, entry, cdc_, client.code, client.num, -amount, QStringLiteral("REGLEMENT ") + client.title,
                QStringLiteral("VIR"));
            return 1;
        }
        case 2: {
            const DemoClient& other = clients_[random_.Below(int(clients_.size()))];
            const double amount = random_.Amount(100, 10000);
            if (!spend(client, amount))
                return deposit(grid, entry, client);
            funds_[other.num] += amount;
            const QString label = QStringLiteral("VIREMENT ") + client.title.left(20) + QStringLiteral(" A ") + other.title.left(20);
            add(grid, entry, transfers_, client.code, client.num, -amount, label, QString());
            add(grid, entry, transfers_, other.code, other.num, amount, label, QString());
            return 2;
        }
        default: {
            const double fees = random_.Amount(150, 3000);
            const double vat = qRound(fees * 20.0) / 100.0;
            if (!spend(client, fees + vat))
                return deposit(grid, entry, client);
            const QString label = QStringLiteral("EMOLUMENTS ") + client.title;
            add(grid, entry, products_, client.code, client.num, -(fees + vat), label, QString());
            add(grid, entry, products_, QStringLiteral("70610000"), fees_, fees, label, QString());
            add(grid, entry, products_, QStringLiteral("44571000"), vat_, vat, QStringLiteral("TVA ") + label, QString());
            return 3;
        }
        }
    }

private:
    // A client's sums consigned on its consignation account, or a rent of an undivided property,
    // which the posting shares among the co-owners (two lines each).
    int addCase(PostingGrid& grid, qint32 entry)
    {
        const int consignations = int(cases_.consignations.size());
        const int pick = random_.Below(consignations + int(cases_.indivisions.size()));
        if (pick < consignations) {
            const DemoConsignation& consigned = cases_.consignations[pick];
            const double amount = random_.Amount(2000, 60000);
            if (!spend(consigned.client, amount))
                return deposit(grid, entry, consigned.client);
            const QString label = QStringLiteral("CONSIGNATION PRIX ") + consigned.client.title;
            add(grid, entry, transfers_, consigned.client.code, consigned.client.num, -amount, label, QString());
            add(grid, entry, transfers_, consigned.deposit.code, consigned.deposit.num, amount, label, QString());
            return 2;
        }
        const DemoIndivision& indivision = cases_.indivisions[pick - consignations];
        add(grid, entry, cdc_, indivision.account.code, indivision.account.num, random_.Amount(400, 1500),
            QStringLiteral("LOYER ") + indivision.account.title, QStringLiteral("VIR"));
        return 1 + 2 * indivision.coOwners;
    }

    // A client's sums received at the CDC.
    int deposit(PostingGrid& grid, qint32 entry, const DemoClient& client)
    {
        const double amount = random_.Amount(500, 80000);
        funds_[client.num] += amount;
        add(grid, entry, cdc_, client.code, client.num, amount, QStringLiteral("VERSEMENT ") + client.title, QStringLiteral("CHQ"));
        return 1;
    }

    // Takes the amount from the client's funds when they cover it.
    bool spend(const DemoClient& client, double amount)
    {
        double& funds = funds_[client.num];
        if (funds < amount)
            return false;
        funds -= amount;
        return true;
    }

    void add(PostingGrid& grid, qint32 entry, const DemoJournal& journal, const QString& cell, qint32 account,
             double amount, const QString& label, const QString& piece)
    {
        PostingLine line;
        line.noEcr = entry;
        line.colJl = journal.jl;
        line.numJl = journal.num;
        line.sCptJl = journal.ncpt.left(6);
        line.colCpt = cell;
        line.numCpt = account;
        line.colMt = demoentriesAmount(amount);
        line.colLib = label.left(60);
        line.colPiece = piece;
        line.validated.fill(true);
        grid.lines.push_back(line);
    }

    DemoRandom& random_;
    const QList<DemoClient>& clients_;
    const DemoCases& cases_;
    DemoJournal cdc_, transfers_, products_;
    qint32 fees_ = 0, vat_ = 0;
    std::unordered_map<qint32, double> funds_; // each client's funds, by CPT.NUM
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
    int posted = 0;
    // The days of a month are posted inside one transaction of their own, in which each day's
    // posting nests its own: the file is written once a month rather than at every day's commit.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    bool inMonth = false;
    for (int d = 0; d < days.size(); ++d) {
        // The lines still owed, shared among the days left.
        const int target = (plan.lines - posted + int(days.size()) - d - 1) / (int(days.size()) - d);
        PostingGrid grid;
        int lines = 0;
        for (qint32 entry = 1; lines < target; ++entry)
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
