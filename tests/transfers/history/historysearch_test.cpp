#include "transfers/history/historysearch.h"

#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

// The history's search over a few pending and processed transfers.
class HistorySearchTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        // Pending: one prepared, one the bank holds; processed: an executed list of three, a
        // refused one, a payroll transfer, a deleted one and one from before the lower bound.
        addTransfer(TransferRow{.noEcr = 800001, .noEdi = 1, .mt = 1000, .benef = "MARTIN 100%"});
        addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2, .mt = 50, .etat = 4, .avance = 0, .piece = "E0000002", .benef = "DURAND"});
        db.Execute("UPDATE VIREMENTS SET DATECREA=?", {QDate(2026, 3, 12)});
        for (int i = 1; i <= 3; ++i)
            processed(3, 1, 100 * i, 600, QStringLiteral("BENEF %1").arg(i), i, 1, QDate(2026, 3, 10));
        processed(4, 2, 995, 995, "MARTINEZ", 1, 0, QDate(2026, 3, 11));
        processed(5, 1, 300, 300, "SALARIE", 1, 0, QDate(2026, 3, 12), "SALAIRE_0326_DDV.XML");
        processed(6, -1, 70, 70, "ANNULE", 1, 0, QDate(2026, 3, 12));
        processed(9, 1, 1000, 1000, "ANCIEN", 1, 0, QDate(2025, 12, 20));
    }

    void processed(qint32 noEdi, int etat, double mt, double tot, const QString& benef, int indice, int multi, const QDate& date,
                   const QString& nomao = QString())
    {
        db.Execute("INSERT INTO VRTVALID (NOEDI, NOECR, ETAT, MT, TOT, BENEF, INDICE, MULTI, [DATE], DATECREA, PIECE, NUMCPT, NUMJL, NOMAO, "
                   "ISUPPOSEOK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 12, ?, 0)",
                   {noEdi, 1000 + noEdi, etat, mt, tot, benef, indice, multi, date, date, QStringLiteral("E%1").arg(noEdi, 7, 10, QLatin1Char('0')),
                    client, nomao});
    }

    struct Found {
        qint64 count = 0;
        QStringList beneficiaries;
    };

    Found search(kvb::HistoryCriteria criteria)
    {
        if (!criteria.lowerBound.isValid())
            criteria.lowerBound = QDate(2026, 1, 1);
        const kvb::HistoryQuery query = kvb::BuildHistoryQuery(criteria);
        Found found;
        found.count = qint64(value(query.countSql, query.parameters).number());
        platform::db::Recordset rs = db.OpenRecordset(query.gridSql, 0, query.parameters);
        for (; !rs.Eof(); rs.MoveNext())
            found.beneficiaries << rs.Value("BENEF").text();
        return found;
    }
};

TEST_F(HistorySearchTest, ConditionsByStateAndCriteria)
{
    const auto at = [](int state) {
        kvb::HistoryCriteria c;
        c.state = state;
        return c;
    };
    kvb::HistoryCriteria benef = at(1);
    benef.beneficiary = "  benef ";
    kvb::HistoryCriteria literal = at(0);
    literal.beneficiary = "100%";
    kvb::HistoryCriteria wildcard = at(2);
    wildcard.beneficiary = "MARTIN*";
    kvb::HistoryCriteria amount = at(2);
    amount.byAmount = true;
    amount.amount = 1000;
    amount.tolerance = -10; // a negative tolerance gives the same range
    kvb::HistoryCriteria total = at(1);
    total.byAmount = true;
    total.amount = 600;
    kvb::HistoryCriteria emptyAmount = at(1);
    emptyAmount.byAmount = true; // an empty amount is 0
    kvb::HistoryCriteria journal = at(1);
    journal.journal = 13;
    kvb::HistoryCriteria account = at(2);
    account.account = client2;
    kvb::HistoryCriteria day = at(1);
    day.date = QDate(2026, 3, 10);
    day.days = 1;
    kvb::HistoryCriteria dayOff = at(1);
    dayOff.date = QDate(2026, 3, 12);
    dayOff.days = 0;

    const struct {
        const char* name;
        kvb::HistoryCriteria criteria;
        qint64 count;
        QStringList grid;
    } cases[] = {
        {"prepared", at(0), 1, {"MARTIN 100%"}},
        {"executed: every row of a list is counted", at(1), 4, {"BENEF 1", "BENEF 2", "BENEF 3", "SALARIE"}},
        {"refused", at(2), 1, {"MARTINEZ"}},
        {"held by the bank", at(4), 1, {"DURAND"}},
        {"deleted", at(6), 1, {"ANNULE"}},
        {"beneficiary trimmed, any case", benef, 3, {"BENEF 1", "BENEF 2", "BENEF 3"}},
        {"the typed % is a character", literal, 1, {"MARTIN 100%"}},
        {"the typed * is a character", wildcard, 0, {}},
        {"amount on the line's or the total", amount, 1, {"MARTINEZ"}},
        {"amount matching the total of a list", total, 3, {"BENEF 1", "BENEF 2", "BENEF 3"}},
        {"an empty amount", emptyAmount, 0, {}},
        {"another journal", journal, 0, {}},
        {"another account", account, 0, {}},
        {"a date and its tolerance", day, 3, {"BENEF 1", "BENEF 2", "BENEF 3"}},
        {"the date alone", dayOff, 1, {"SALARIE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Found found = search(c.criteria);
        EXPECT_EQ(found.count, c.count);
        EXPECT_EQ(found.beneficiaries, c.grid);
    }
}

TEST_F(HistorySearchTest, AClerkNeverSeesThePayroll)
{
    kvb::HistoryCriteria c;
    c.state = 1;
    c.seesPayroll = false;
    EXPECT_EQ(search(c).beneficiaries, (QStringList{"BENEF 1", "BENEF 2", "BENEF 3"}));
}

// A date criterion before the window's lower bound widens the bound, so that it is not cut.
TEST_F(HistorySearchTest, ADateBeforeTheLowerBoundWidensIt)
{
    kvb::HistoryCriteria c;
    c.state = 1;
    EXPECT_FALSE(search(c).beneficiaries.contains("ANCIEN"));
    c.date = QDate(2025, 12, 21);
    c.days = 3;
    const kvb::HistoryQuery query = kvb::BuildHistoryQuery([&] {
        kvb::HistoryCriteria bounded = c;
        bounded.lowerBound = QDate(2026, 1, 1);
        return bounded;
    }());
    EXPECT_EQ(query.lowerBound, QDate(2025, 12, 18));
    EXPECT_EQ(search(c).beneficiaries, QStringList{"ANCIEN"});
}

TEST_F(HistorySearchTest, CountCaption)
{
    EXPECT_EQ(kvb::HistoryCountCaption(0), "Aucun virement trouvé");
    EXPECT_EQ(kvb::HistoryCountCaption(3), "3 virement(s) trouvé(s)");
    EXPECT_EQ(QString::fromUtf8(kvb::HistoryStateOf(7).item), "Validé et supposé OK (AO indisponible)");
    EXPECT_EQ(QString::fromUtf8(kvb::HistoryStateOf(6).dateField), "DATECREA");
}

} // namespace
