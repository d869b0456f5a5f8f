// The pointed-entries list read back from a reconciliation print as the reconciliation files it.
#include "reconciliation/ending/reconciliationend.h"
#include "tasks/auditfile/documents/pointedentrieslist.h"
#include "tests/reconciliation/reconciliationfixture.h"

namespace {

// Runs a reconciliation through to its validation, then prints the pointed-entries list from what
// the validation filed, where the list's own tests use prints drawn by hand. Entries are posted,
// pointed in a session and validated in that order, and the list is read back from the print job.
class PointedRealPrintTest : public kvbtest::ReconciliationTest {};

TEST_F(PointedRealPrintTest, TheValidatedReconciliationsPointedEntriesAreListed)
{
    // Three entries in journal 05, of which two get pointed: R0000002 stays outstanding and serves
    // to show that the list leaves it out.
    post({.noecr = 12, .date = QDate(2026, 3, 4), .jl = 5, .piece = "L0000007", .mt = -200, .label = "VIREMENT DUPONT"});
    post({.noecr = 13, .date = QDate(2026, 3, 5), .jl = 5, .piece = "R0000001", .mt = 80});
    post({.noecr = 14, .date = QDate(2026, 3, 6), .jl = 5, .piece = "R0000002", .mt = 40});
    // Comes after the postings, so that the session loads lines which include them.
    ASSERT_TRUE(kvb::RebuildRbq(0));
    kvb::PointingSession session(setup(700));
    session.Reload();
    ASSERT_TRUE(session.PointePiece(QStringLiteral("L0000007"), true, QStringLiteral("10/03/2026")));
    ASSERT_TRUE(session.PointePiece(QStringLiteral("R0000001"), true, QStringLiteral("15/03/2026")));
    // This is the step that files the print; the list reads its entries from there, so a failure
    // here ends the test.
    ASSERT_TRUE(kvb::ValidateReconciliation({.caption = QStringLiteral("Rapprochement bancaire : Journal 05 \"BANQUE CDC\""),
                                             .journalCode = QStringLiteral("05"),
                                             .accountingBalance = 700,
                                             .bankBalance = session.BankBalance(),
                                             .lines = setup().lines,
                                             .sortSuffix = QStringLiteral(" - par PIECE")}));

    kvb::OpenPrintJob(QStringLiteral("Inspection"));
    ASSERT_TRUE(kvb::PrintPointedEntriesList(QStringLiteral("01/01/2026"), QStringLiteral("30/06/2026")));
    kvb::ClosePrintJob();
    QStringList pieces;
    for (const QString& call : jobTexts()) {
        // The texts come with their drawing call in this fixture, so the part between brackets is
        // cut out before comparing.
        const QString text = call.section(u'[', 1).section(u']', 0, 0);
        if (text.startsWith(QLatin1String("RELEVE DU")) || text.startsWith(QLatin1String("L000")) || text.startsWith(QLatin1String("R000")))
            pieces << text;
    }
    // The outstanding receipt is not pointed.
    EXPECT_EQ(pieces.size(), 3) << pieces.join(u'|').toStdString();
    // The heading counts as one of the three, followed by the two pointed pieces in order.
    EXPECT_TRUE(pieces.value(0).startsWith(QLatin1String("RELEVE DU ")));
    EXPECT_EQ(pieces.mid(1), (QStringList{"L0000007", "R0000001"}));
    EXPECT_FALSE(matchingText(QStringLiteral("[VIREMENT DUPONT]")).isEmpty());
}

} // namespace
