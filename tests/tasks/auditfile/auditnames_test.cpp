// The names the audit documents are filed under, and the period an accounting-extract row covers.
#include "tasks/auditfile/documents/auditclosingdocuments.h"
#include "tasks/auditfile/documents/auditextracts.h"
#include "tests/tasks/auditfile/auditfixture.h"

namespace {

using AuditNamesTest = kvbtest::AuditTest;

TEST_F(AuditNamesTest, TheFirstSendingsDocumentsAreNamedAfterTheClosedDay)
{
    EXPECT_EQ(kvb::AuditFirstSendingNames(QStringLiteral("31-03-2026")),
              (QStringList{"Etats de clôture jounalière au 31-03-2026.PDF", "Balance des comptes généraux au 31-03-2026.PDF",
                           "Balance(s) des comptes clients au 31-03-2026.PDF",
                           "Derniers états de rapprochements bancaires validés au 31-03-2026.PDF"}));
    EXPECT_EQ(kvb::AuditSendingFolder(QStringLiteral("C:\\KVB\\Inspections\\ARRETE DU 20260331\\"), 3),
              QStringLiteral("C:\\KVB\\Inspections\\ARRETE DU 20260331\\Envoi 3\\"));
}

TEST_F(AuditNamesTest, AnExtractIsNamedAfterItsLabelAndPeriod)
{
    const QDate closedDay(2026, 3, 31);
    const struct {
        const char* tag;
        const char* label;
        const char* start;
        const char* end;
        const char* name;
    } cases[] = {
        // Empty dates: 1 January of the accounting year to the closed day.
        {"CPT455", "Comptes 455", "", "", "Comptes 455 du 01-01-2026 au 31-03-2026.PDF"},
        {"JL70", "Journal de la taxe", "15/01/2026", "28/02/2026", "Journal de la taxe du 15-01-2026 au 28-02-2026.PDF"},
        // The reconciliation states are named by their end alone.
        {"RBQ", "Derniers états de rapprochements bancaires validés", "", "28/02/2026",
         "Derniers états de rapprochements bancaires validés au 28-02-2026.PDF"},
        // A typed root cannot lead the file out of the sending folder.
        {"CPT../x", "Compte(s) ../x", "", "", "Compte(s) ..-x du 01-01-2026 au 31-03-2026.PDF"},
        // A date box holding no date counts as empty.
        {"CPT16", "Comptes 16", "n'importe quoi", "", "Comptes 16 du 01-01-2026 au 31-03-2026.PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::AuditExtractRow row{QString::fromUtf8(c.tag), QString::fromUtf8(c.label), true, QString::fromUtf8(c.start),
                                       QString::fromUtf8(c.end)};
        EXPECT_EQ(kvb::AuditExtractFileName(row, kvb::AuditExtractPeriodOf(row, closedDay)), QString::fromUtf8(c.name));
    }
}

} // namespace
