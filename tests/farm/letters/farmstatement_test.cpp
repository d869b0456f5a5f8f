// The farm statement: the buckets of each lease in their order of tests, the consolidation and
// drainage parts taken out of the land tax, lines that count in no bucket, leases not invoiced
// left out, the detail page, by-day and collection filters, and the statements run of a class.
#include "core/records/prefs/prefs.h"
#include "farm/invoicing/farmstatementrun.h"
#include "farm/letters/farmstatement.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/merge/letterprefs.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/records/leasetemplates.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using kvb::FarmStatementFilter;

// Makes statements for an owner or a tenant from invoice lines inserted directly, without an
// invoicing run, and checks the rows printed for the leases. The account passed decides which side
// is addressed: an owner's statement names the tenants, a tenant's names the owners. The templates
// print the figures of a lease between angle brackets, so a whole row can be compared as one text
// and rows can be counted. Most tests read a single statement from a fixed file; the last one runs
// a whole class of accounts and reads the document that run returns.
class FarmStatementTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        // Gives every month the due day 15, so the period 03/2026 is printed as 15.03.2026.
        for (int month = 1; month <= 12; ++month)
            kvb::WritePref(kvb::Pref(120 + month), "15");
        // With 0 a statement covers a whole period; one test sets 1 to work by day.
        kvb::WritePref(kvb::Pref(181), "0");
        // The short numbers 42 and 7 are deliberate enough to show padding: the statement prints
        // them as 000042 and 000007.
        owner = addAccount("4114", "42", "DUPONT JEAN");
        tenant = addAccount("4113", "7", "GAEC DES PRES");
        QDir().mkpath(path(QStringLiteral("letters")));
        kvb::WritePref(kvb::letterpref::DossierCourriers, path(QStringLiteral("letters")));
        write("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard ETUDE\\par }");
        write("Modèles fermages\\Relevé prop. - Lettre.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard PROP [PROP-CPT] [FACT-ECH]\\par [RELEVE-DETAIL]\\par TOTAL [REL-TOT]\\par }");
        write("Modèles fermages\\Relevé loc. - Lettre.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard LOC [LOC-CPT]\\par [RELEVE-DETAIL]\\par }");
        // The signs < and > appear in no other template, so counting < in a statement gives its
        // number of lease rows.
        write("Modèles fermages\\Relevé - Détail.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard \\trowd <[REL-BAIL]|[REL-FERM]|[REL-HAB]|[REL-REM]|[REL-ASS]|[REL-TAXE]|[REL-HONO]|[REL-ACC]|"
              "[REL-SLD]>\\cell \\row \\pard\\par }");
        write("Modèles fermages\\Relevé Facturation.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard PAGE DETAIL\\par [FACTURATION-DETAIL]\\par }");
        write("Modèles fermages\\Relevé Facturation - Détail.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard BLOC [BAIL] [FAC-TOT]\\trowd {[FAC-LIB]|[FAC-QT]|[FAC-PRIX]|[FAC-MT]|[FAC-REM]|[FAC-ASS]|"
              "[FAC-TAX]}\\cell \\row \\pard\\par }");
    }
    // The parent folder is created first, since opening a QFile for writing does not create it.
    static void write(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }
    // Bills in March, June, September and December. It has no invoice lines of its own, so it
    // stays off a statement until line() adds some.
    qint32 lease(const char* no, int nini = 1)
    {
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, TERMINE, PERFACT, MOISFACT) VALUES (?, ?, ?, ?, 0, 3, '03/06/09/12')",
                   {QString::fromLatin1(no), tenant, owner, nini});
        return lastNum("BAILFERM");
    }
    // The period is fixed at 202603, so a statement for another month finds nothing. REVCAD is
    // 1500 on all lines, but the detail page is expected to show it for the land tax.
    qint32 line(qint32 bail, const char* code, const char* lib, double mt, double qt = 0, const char* libcom = "")
    {
        db.Execute("INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, QT, MT, ORI, LIBCOM, REVCAD) VALUES (?, '202603', ?, ?, ?, ?, 1, ?, 1500)",
                   {bail, QString::fromLatin1(code), QString::fromUtf8(lib), qt, mt, QString::fromLatin1(libcom)});
        return lastNum("FACTFERM");
    }
    // The request is filled by position, so this line depends on the order of the fields in that
    // structure.
    kvb::FarmLeaseLetterResult statement(qint32 account, bool detail = false, FarmStatementFilter filter = FarmStatementFilter::All,
                                         const QString& date = "03/2026")
    {
        return kvb::LettreReleveFerm({account, date, detail, filter, output()});
    }
    QString output() const { return path(QStringLiteral("work/tmp.rtf")); }
    QString merged() const { return kvb::ReadRtfTemplate(output()); }
    qint32 owner = 0;
    qint32 tenant = 0;
};

// One lease carries a line for every bucket plus two that belong to none, so a line sorted wrongly
// shifts a figure in the expected row.
TEST_F(FarmStatementTest, BucketsInTheirOrderOfTests)
{
    const qint32 a = lease("1");
    line(a, "F", "FERMAGE", 1000);
    line(a, "F", "LOYER HABITATION", 300);
    line(a, "F", "ACOMPTE LOYER HABITATION - MARS 2026", -100); // "HAB" comes first
    line(a, "F", "ACOMPTE FERMAGE - FACTURE 12/2025", -200);
    line(a, "A", "ACOMPTE RECU", -50);
    line(a, "TVA", "TVA", 50);
    line(a, "H", "HONORAIRES", 20);
    line(a, "DB", "DROIT DE BAIL", 7); // no bucket
    line(a, "HD", "HORS DECLARATION", 9);
    // The 100 of land tax is broken down in DETAILIMPOT: 10 + 2 for consolidation with its VAT, 3
    // for drainage, and the remaining 85 stays as tax.
    const qint32 tax = line(a, "T", "TAXES FONCIERES", 100, 1, "SAINT-JEAN");
    for (const auto& [lib, part] : std::vector<std::pair<QString, double>>{
             {"Remembrements", 10}, {"TVA/Remembrements", 2}, {"Assainissement", 3}, {"Commune", 85}})
        db.Execute("INSERT INTO DETAILIMPOT (NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE) VALUES (?, ?, ?, 0, 1)", {tax, lib, part});
    const kvb::FarmLeaseLetterResult r = statement(owner, true);
    ASSERT_TRUE(r.written) << r.fault.toStdString();
    const QString text = merged();
    EXPECT_TRUE(text.contains("PROP 000042 DUPONT JEAN 15.03.2026")) << text.toStdString();
    // Rent is 1000 + 50 VAT = 1050 and housing 300 - 100 = 200. The advances are -200 - 50 = -250.
    // The balance is 1050 + 200 + 12 + 3 + 85 + 20 - 250 = 1120.
    EXPECT_TRUE(text.contains("<1 - GAEC DES PRES|1 050,00|200,00|12,00|3,00|85,00|20,00|-250,00|1 120,00>")) << text.toStdString();
    EXPECT_TRUE(text.contains("TOTAL 1\\'a0120,00"));
    EXPECT_TRUE(text.contains("PAGE DETAIL"));
    // The detail page totals all the lines, including the two outside the buckets: 1120 + 7 + 9 =
    // 1136.
    EXPECT_TRUE(text.contains("BLOC 1 - GAEC DES PRES - 15.03.2026 1 136,00"));
    EXPECT_TRUE(text.contains("{DROIT DE BAIL|||7,00|||}"));
    // The sequence \'a0 is RTF for the non-breaking space between thousands. The last three fields
    // repeat the split of the tax: 12 + 3 + 85 = 100.
    EXPECT_TRUE(text.contains("{TAXES FONCIERES - Rev. cad. : 1\\'a0500,00|1,00||100,00|12,00|3,00|85,00}")) << text.toStdString();
    // The detail page is part of the one output document, and no separate file may stay behind in
    // the work folder.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("work/Relevé prop. avec détail.rtf"))));
}

TEST_F(FarmStatementTest, LeasesNotInvoicedFiltersAndTenants)
{
    const qint32 a = lease("1");
    const qint32 b = lease("2", 0);
    lease("3"); // no invoice this period
    line(a, "F", "FERMAGE", 100);
    line(b, "F", "FERMAGE", 200);
    statement(owner);
    // Leases 1 and 2 are listed; the third has no line in the period.
    EXPECT_EQ(merged().count("<"), 2);
    statement(owner, false, FarmStatementFilter::Collected);
    // Lease 2 has NINI 0, so the filter on collected leases leaves just the first.
    EXPECT_EQ(merged().count("<"), 1);
    EXPECT_FALSE(statement(owner, false, FarmStatementFilter::NotCollected, "06/2026").written) << "nothing invoiced in June";
    // An account number that does not exist gives no statement.
    EXPECT_FALSE(statement(9999).written);

    statement(tenant);
    EXPECT_TRUE(merged().contains("LOC 000007 GAEC DES PRES"));
    EXPECT_TRUE(merged().contains("<1 - DUPONT JEAN|100,00|"));

    // By day: only the leases invoiced that day.
    kvb::WritePref(kvb::Pref(181), "1");
    // Lease 1 now falls due on the 20th of its four months, while lease 2 keeps the 15th from the
    // preferences. A statement for 15/03/2026 therefore lists lease 2 alone.
    db.Execute("UPDATE BAILFERM SET JOURSFACT='20/20/20/20' WHERE NUM=?", {a});
    statement(owner, false, FarmStatementFilter::All, "15/03/2026");
    EXPECT_EQ(merged().count("<"), 1);
    EXPECT_TRUE(merged().contains("<2 - GAEC"));
}

TEST_F(FarmStatementTest, TheRunGathersTheStatementsOfAClass)
{
    // This owner is created second and has the higher number, but its name sorts first. The order
    // checked below can then only come from the name.
    const qint32 other = addAccount("4114", "43", "AAA PROPRIETAIRE");
    line(lease("1"), "F", "FERMAGE", 100);
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, TERMINE, PERFACT, MOISFACT) VALUES ('9', ?, ?, 1, 0, 3, '03/06/09/12')",
               {tenant, other});
    line(lastNum("BAILFERM"), "F", "FERMAGE", 50);
    const kvb::farm::FarmStatementRunResult r = kvb::farm::RunFarmStatements(true, "03/2026", false, FarmStatementFilter::All);
    EXPECT_EQ(r.letters, 2);
    const QString text = kvb::ReadRtfTemplate(r.document);
    EXPECT_LT(text.indexOf("AAA PROPRIETAIRE"), text.indexOf("DUPONT JEAN"));

    // Declared after the first run, which is expected to show no message. The June run finds no
    // invoice, shows the box answered here and returns zero letters.
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Il n'y a pas de facture à cette échéance !");
    EXPECT_EQ(kvb::farm::RunFarmStatements(true, "06/2026", false, FarmStatementFilter::All).letters, 0);
}

} // namespace
