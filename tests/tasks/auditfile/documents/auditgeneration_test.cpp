// The generation of the first and third sendings: the closing editions cut after the dashboard,
// the balances, the last reconciliation prints of the bank journals, and the accounting extracts.
#include "accounts/records/classtable.h"
#include "closing/daily/closingrecord.h"
#include "tasks/auditfile/documents/auditclosingdocuments.h"
#include "tasks/auditfile/documents/auditreconciliation.h"
#include "tasks/auditfile/documents/auditreports.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/tasks/auditfile/auditfixture.h"

namespace {

// Prepares a database, an archive of prints and a list of years, runs DoTrait1 or
// GenerateAuditDocuments on them, and compares the outcome with the document names, the count of
// missing ones and the texts of the last print job. The records must be in place before the
// generation is called, since it reads them during the call. The class table and the report
// routines are shared beyond one test, so the set-up fills them and the tear-down empties them. A
// document that could not be made stays in the result under the prefix MANQUANT and has no
// attachment path.
class AuditGenerationTest : public kvbtest::AuditTest {
protected:
    void SetUp() override
    {
        AuditTest::SetUp();
        // Codes 4110 and 4119 begin with 41 and 4010 does not. The balances expected later are of
        // types 2 and 4, one above the class numbers 1 and 3; type 3, which would come from 4010,
        // must not appear.
        kvb::SetClassesAux({{"4110", "CLIENTS", 1}, {"4010", "FOURNISSEURS", 2}, {"4119", "CLIENTS DO", 3}});
        kvb::AuditReports().printBalance = [this](int accountType, const QString& date) {
            balances << QStringLiteral("%1 %2").arg(accountType).arg(date);
            kvb::NewPrintPage();
            kvb::PrintJobText({10, 10, 400, 24}, QStringLiteral("BALANCE %1").arg(accountType), 0);
            kvb::EndPrintPage();
            return true;
        };
    }

    void TearDown() override
    {
        // Removed before the base tear-down: the routine holds a pointer to this fixture and must
        // not outlive it.
        kvb::AuditReports() = {};
        kvb::SetClassesAux({});
        AuditTest::TearDown();
    }

    // A closing of the day whose complete edition has those pages.
    void closing(int num, int noecr, const QDate& date, const QStringList& pages)
    {
        // The row and the archived file are tied by NUM alone: the file name is built from it.
        // Type 0 is written here; a test needing another type inserts its own row.
        db.Execute("INSERT INTO CLOJ (NUM, [DATE], NOECR, TYPEJOURNEE) VALUES (?, ?, ?, 0)", {num, date, noecr});
        // One drawing function per page, so the position of a text in the list is its page number
        // in the edition.
        QList<std::function<void()>> drawn;
        for (const QString& page : pages)
            drawn << textPage(page);
        archiveJob(kvb::OfficeFolders().ClosingPrints + kvb::ClojPrintBaseName(num) + QStringLiteral("-COMPLET.IMP"), drawn);
    }

    kvb::AuditDocumentsRequest request(int sending) const
    {
        kvb::AuditDocumentsRequest made;
        made.sending = sending;
        made.closingFolder = closingFolder;
        // Document names end on this day, as in "au 31-03-2026", and an extract row without an end
        // date runs up to it.
        made.closedDay = QDate(2026, 3, 31);
        made.title = QStringLiteral("Transmission des documents préparatoires à l'inspection");
        return made;
    }

    // One "type date" entry per call of the balance routine, in call order.
    QStringList balances;
};

TEST_F(AuditGenerationTest, TheBankJournalsAreThoseOfBankAccountsInDebit)
{
    // Journals are added out of order on purpose: 07 comes first here but second in the result,
    // which follows the journal code and not the account, as 542000 stands before 512400.
    addJournal(QStringLiteral("07"), QStringLiteral("542000"), QStringLiteral("CDC DEPOTS"), 50);
    addJournal(QStringLiteral("05"), QStringLiteral("512000"), QStringLiteral("BANQUE"), 100, 20);
    // A debit of 0.004 does not count while 0.01 does, so a remainder below the cent is taken as
    // nil. Journals 08 (0 against 10) and 09 (10 against 10) fall out for want of a debit balance,
    // and 10 because 530000 is no bank account although it is in debit.
    addJournal(QStringLiteral("06"), QStringLiteral("512100"), QStringLiteral("PRESQUE RIEN"), 0.004);
    addJournal(QStringLiteral("08"), QStringLiteral("512200"), QStringLiteral("CREDITEUR"), 0, 10);
    addJournal(QStringLiteral("09"), QStringLiteral("512300"), QStringLiteral("SOLDEE"), 10, 10);
    addJournal(QStringLiteral("10"), QStringLiteral("530000"), QStringLiteral("CAISSE"), 10);
    addJournal(QStringLiteral("11"), QStringLiteral("512400"), QStringLiteral("UN CENTIME"), 0.01);
    EXPECT_EQ(kvb::AuditBankJournals(), (QStringList{"05", "07", "11"}));
}

TEST_F(AuditGenerationTest, TwoClosingsOfTheDayGiveTheirPagesUpToFourAfterTheDashboard)
{
    // The dashboard is page 2, so the cut falls after page 2 + 4 = 6 and B7 and B8 are left out.
    // This closing is inserted before number 1 yet must print after it.
    closing(2, 20, QDate(2026, 3, 31), {"B1", "B2 TABLEAU DE BORD", "B3", "B4", "B5", "B6", "B7", "B8"});
    closing(1, 10, QDate(2026, 3, 31), {"A1", "A2"}); // no dashboard: every page
    // It has the lowest NOECR of the three but belongs to the day before, so the date alone keeps
    // it out.
    closing(3, 5, QDate(2026, 3, 30), {"AUTRE JOUR"});
    kvb::DoTrait1(closingFolder + QStringLiteral("etats.PDF"), 1, QDate(2026, 3, 31), QStringLiteral("Inspection"));
    EXPECT_EQ(jobTexts(), (QStringList{"A1", "A2", "B1", "B2 TABLEAU DE BORD", "B3", "B4", "B5", "B6"}));
    EXPECT_TRUE(QFile::exists(closingFolder + QStringLiteral("etats.PDF")));
}

TEST_F(AuditGenerationTest, TheFirstSendingMakesItsFourDocuments)
{
    // Two bank journals in debit, of which only 05 gets statements; 06 must neither add a page nor
    // make the document missing.
    addJournal(QStringLiteral("05"), QStringLiteral("512000"), QStringLiteral("BANQUE"), 100);
    addJournal(QStringLiteral("06"), QStringLiteral("512100"), QStringLiteral("BANQUE 2"), 100);
    closing(1, 10, QDate(2026, 3, 31), {"JOURNAL", "TABLEAU DE BORD"});
    // By pointing date: the reconciliation limited to the closed day, not a later one.
    addStatement(1, QStringLiteral("05"), QDate(2026, 3, 15), QDate(2026, 3, 14));
    addStatement(2, QStringLiteral("05"), QDate(2026, 3, 31), QDate(2026, 3, 30));
    // Its statement date, 31 March, is within the limit but its pointing date, 10 April, is not.
    // Were the statement date used, reconciliation 3 would replace number 2 as the last one.
    addStatement(3, QStringLiteral("05"), QDate(2026, 4, 10), QDate(2026, 3, 31));
    // Each print carries its own number, so the text left in the job tells which reconciliation
    // was chosen.
    for (int num : {1, 2, 3})
        archiveJob(kvb::ArchivedReconciliationPath(num), {textPage(QStringLiteral("RAPPROCHEMENT %1").arg(num))});

    kvbtest::DialogScript dialogs;
    const kvb::AuditDocumentsResult result = kvb::GenerateAuditDocuments(request(1));
    // The names carry the date with dashes, as a slash would separate folders; the balance routine
    // receives the same day as 31/03/2026.
    EXPECT_EQ(result.documents, (QStringList{"Etats de clôture jounalière au 31-03-2026.PDF",
                                             "Balance des comptes généraux au 31-03-2026.PDF",
                                             "Balance(s) des comptes clients au 31-03-2026.PDF",
                                             "Derniers états de rapprochements bancaires validés au 31-03-2026.PDF"}));
    EXPECT_EQ(result.missing, 0);
    EXPECT_EQ(result.attachmentPaths.size(), 4);
    // The client classes are those whose code begins with 41.
    EXPECT_EQ(balances, (QStringList{"1 31/03/2026", "2 31/03/2026", "4 31/03/2026"}));
    // The job of the last document: journal 06 has no reconciliation.
    EXPECT_EQ(jobTexts(), QStringList{"RAPPROCHEMENT 2"});
}

TEST_F(AuditGenerationTest, AClosingEditionGoneFromTheArchiveIsSaidAndItsDocumentMissing)
{
    // The row is inserted directly, without the closing helper, so that no edition is filed for
    // it.
    db.Execute("INSERT INTO CLOJ (NUM, [DATE], NOECR, TYPEJOURNEE) VALUES (1, ?, 10, 0)", {QDate(2026, 3, 31)});
    // Takes away the routine installed by the set-up: both balance documents then have nothing to
    // print them.
    kvb::AuditReports() = {};
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette édition n'existe plus dans l'archive !");
    const kvb::AuditDocumentsResult result = kvb::GenerateAuditDocuments(request(1));
    // Without the balance routine and without a bank journal nothing else is made either.
    EXPECT_EQ(result.documents, (QStringList{"MANQUANT : Etats de clôture jounalière au 31-03-2026.PDF",
                                             "MANQUANT : Balance des comptes généraux au 31-03-2026.PDF",
                                             "MANQUANT : Balance(s) des comptes clients au 31-03-2026.PDF",
                                             "MANQUANT : Derniers états de rapprochements bancaires validés au 31-03-2026.PDF"}));
    EXPECT_EQ(result.missing, 4);
    // A missing document is named in the list but must not be offered for attachment.
    EXPECT_TRUE(result.attachmentPaths.isEmpty());
}

TEST_F(AuditGenerationTest, TheThirdSendingsExtractsAreConvertedByRow)
{
    addJournal(QStringLiteral("05"), QStringLiteral("512000"), QStringLiteral("BANQUE"), 100);
    addStatement(1, QStringLiteral("05"), QDate(2026, 3, 31), QDate(2026, 3, 28));
    archiveJob(kvb::ArchivedReconciliationPath(1), {textPage(QStringLiteral("RAPPROCHEMENT 1"))});
    kvb::AuditDocumentsRequest made = request(3);
    // A row gives its code, its label, whether it is ticked, and the start and end dates. With
    // both dates empty, CPT488 runs from 01/01/2026 to the closed day; CPT16 is not ticked and
    // must leave no trace, not even a missing line.
    made.extracts = {{"RBQ", "Derniers états de rapprochements bancaires validés", true, "", "31/03/2026"},
                     {"ECR_POINTEES", "Liste des écritures pointées, classées par date de pointage", true, "01/02/2026", ""},
                     {"CPT488", "Comptes 488", true, "", ""},
                     {"CPT16", "Comptes 16", false, "", ""}};
    const kvb::AuditDocumentsResult result = kvb::GenerateAuditDocuments(made);
    // The pointed list found a statement whose print holds no pointed entry: a ticked row without
    // page adds nothing; the accounts without any give their notice.
    EXPECT_EQ(result.documents, (QStringList{"Derniers états de rapprochements bancaires validés au 31-03-2026.PDF",
                                             "Comptes 488 du 01-01-2026 au 31-03-2026.PDF"}));
    EXPECT_EQ(result.missing, 0);
}

TEST_F(AuditGenerationTest, APeriodWithoutStatementGivesTheNoticeOfThePointedList)
{
    // No journal and no statement is added, unlike the previous test where a statement fell within
    // the period. Here the ticked row must still give a document, holding the notice.
    kvb::AuditDocumentsRequest made = request(3);
    made.extracts = {{"ECR_POINTEES", "Liste des écritures pointées, classées par date de pointage", true, "01/02/2026", ""}};
    const kvb::AuditDocumentsResult result = kvb::GenerateAuditDocuments(made);
    EXPECT_EQ(result.documents,
              QStringList{"Liste des écritures pointées, classées par date de pointage du 01-02-2026 au 31-03-2026.PDF"});
    EXPECT_EQ(result.missing, 0);
    const QStringList texts = jobTexts();
    // Each text is matched whole against one printed text: the title is shorter than the row's
    // label, and the period is a separate text that begins with a space.
    for (const char* text : {"Liste des écritures pointées", " du 01-02-2026 au 31-03-2026", "Aucune écriture pointée sur la période demandée"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << texts.join(u'|').toStdString();
}

TEST_F(AuditGenerationTest, ADamagedYearCopyLeavesItsDocumentMissingAndTheOthersMade)
{
    QDir().mkpath(path(QStringLiteral("data/ANT")));
    QFile copy(path(QStringLiteral("data/ANT/KVB31-12-2025.mdb")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("pas une base");
    // Closed before the generation, so that the bytes are on disk when the year is opened.
    copy.close();
    years.append({QStringLiteral("ANT"), copy.fileName(), QStringLiteral("ETUDE DUPONT du 01/01/2025 au 31/12/2025")});
    kvb::AuditDocumentsRequest made = request(3);
    // CPT455 begins on 01/12/2025 and so needs the damaged 2025 copy. CPT488 begins by default on
    // 01/01/2026 and never reaches it, which is why it can still be made.
    made.extracts = {{"CPT455", "Comptes 455", true, "01/12/2025", ""}, {"CPT488", "Comptes 488", true, "", ""}};
    const kvb::AuditDocumentsResult result = kvb::GenerateAuditDocuments(made);
    EXPECT_EQ(result.documents, (QStringList{"MANQUANT : Comptes 455 du 01-12-2025 au 31-03-2026.PDF",
                                             "Comptes 488 du 01-01-2026 au 31-03-2026.PDF"}));
    EXPECT_EQ(result.missing, 1);
    // A zero handle shows that no print job stayed open after the failure.
    EXPECT_EQ(kvb::PrintJobEngine().JobHandle, 0);
}

TEST_F(AuditGenerationTest, TheReportRowsPrintOverTheClosedYearsAndTheCurrentOne)
{
    // The two rows starting on 01/12/2025 span this closed year and the current one; the row
    // starting on 01/01/2026 stays within the current year.
    addYear(QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"));
    // Type 1, where the helper writes 0, for the row of simplified days; its date of 2 February
    // lies inside the period asked for.
    db.Execute("INSERT INTO CLOJ (NUM, [DATE], NOECR, TYPEJOURNEE) VALUES (1, ?, 10, 1)", {QDate(2026, 2, 2)});
    kvb::AuditDocumentsRequest made = request(3);
    made.extracts = {{"JOUR_SIMPLIFIEES", "Journal des journées comptables simplifiées", true, "01/01/2026", ""},
                     {"SUIVI_C_K_O_F", "Suivi des lignes C, K, O et F", true, "01/12/2025", ""},
                     {"JL70", "Journal de la taxe", true, "01/12/2025", ""}};
    kvbtest::DialogScript dialogs;
    const kvb::AuditDocumentsResult result = kvb::GenerateAuditDocuments(made);
    // The tax journal has no line: its ticked row adds nothing, and nothing is missing.
    EXPECT_EQ(result.documents, (QStringList{"Journal des journées comptables simplifiées du 01-01-2026 au 31-03-2026.PDF",
                                             "Suivi des lignes C, K, O et F du 01-12-2025 au 31-03-2026.PDF"}))
        << result.documents.join(u'|').toStdString();
    EXPECT_EQ(result.missing, 0);
}

} // namespace
