// The farm invoicing run: where the period stands against the last invoicing and the questions
// it asks, the leases due (by period and by day), the department filter, duplicates, the letters
// gathered by tenant, the date of the last invoicing kept or restored, the leases invoiced without
// land tax, and a letter that cannot be made left out by name while the run goes on.
#include "core/records/prefs/prefs.h"
#include "farm/invoicing/farminvoicingfields.h"
#include "farm/invoicing/farminvoicingrun.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/letterprefs.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/records/leasetemplates.h"
#include "rents/settings/rentsettings.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/queryrows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kvb::farm::FarmInvoicingOptions;
using kvb::farm::FarmInvoicingResult;
using platform::ui::vbCancel;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

// Drives whole farm invoicing runs through RunFarmInvoicing and checks the invoice lines, the date
// of the last invoicing and the RTF document that come out. The fixture sets that date to
// 15/12/2025 and gives helpers for quarterly leases; a test scripts the answers to the message
// boxes, runs a period and reads the tables. Where the period stands against the stored date
// decides which question comes up, so runs in one test depend on those before. The two texts here
// are boxes that several tests expect.
const char* const kGenerate = "Voulez-vous vraiment générer les factures pour l'échéance";
const char* const kNoInvoice = "Il n'y a pas de facture à cette échéance !";

TEST(FarmInvoicingFields, PeriodDayAndDepartment)
{
    // Text that makes no valid period or day is shown as typed, not emptied or corrected. The same
    // 03/2024 is valid as a period but not as a day, and 31/02/2024 has the right form but is no
    // date.
    const struct {
        const char* typed;
        bool byDay;
        const char* shown;
        bool valid;
    } cases[] = {{"3/2024", false, "03/2024", true},     {"13/2024", false, "13/2024", false}, {"03/24", false, "03/2024", true},
                 {"abc", false, "abc", false},           {"5/3/2024", true, "05/03/2024", true}, {"31/02/2024", true, "31/02/2024", false},
                 {"03/2024", true, "03/2024", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::farm::FarmPeriodFieldText(c.typed, c.byDay), c.shown) << c.typed;
        EXPECT_EQ(kvb::farm::FarmPeriodFieldValid(c.typed, c.byDay), c.valid) << c.typed;
    }
    // A single digit is padded to two, while 0 counts as no department at all.
    EXPECT_EQ(kvb::farm::FarmDepartmentFieldText("5"), "05");
    EXPECT_EQ(kvb::farm::FarmDepartmentFieldText("33"), "33");
    EXPECT_EQ(kvb::farm::FarmDepartmentFieldText("0"), "");
    EXPECT_EQ(kvb::farm::FarmDepartmentFieldText(""), "");
}

class FarmInvoicingRunTest : public kvbtest::FarmDbTest {
protected:
    // The order matters: the base fixture opens the database, the parameters are written before
    // they are loaded, and the letters folder exists before the header template is written into
    // it.
    void SetUp() override
    {
        FarmDbTest::SetUp();
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', ?)", {QDate(2014, 1, 1)});
        // Parameters 121 to 132 hold the invoicing day of each month. With 15 everywhere, a run
        // for 03/2026 is recorded as 15/03/2026.
        for (int month = 1; month <= 12; ++month)
            kvb::WritePref(kvb::Pref(120 + month), "15");
        for (const auto& [number, value] : std::vector<std::pair<int, QString>>{{74, "5"}, {76, "1000"}, {166, "0"}, {181, "0"}})
            kvb::WritePref(kvb::Pref(number), value);
        kvb::LoadParamLoyers();
        // The last invoicing, in December 2025: March 2026 is later, the same December is
        // identical, anything before is earlier.
        kvb::WritePref(kvb::Pref(112), "15/12/2025");
        owner = addAccount("4114", "000001", "PROPRIETAIRE");
        martin = addAccount("4113", "000001", "MARTIN");
        durand = addAccount("4113", "000002", "DURAND");
        dep33 = addDepartment("33", "GIRONDE");
        QDir().mkpath(path(QStringLiteral("letters")));
        kvb::WritePref(kvb::letterpref::DossierCourriers, path(QStringLiteral("letters")));
        writeFile("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard ETUDE\\par }");
    }

    // Takes a path relative to the letters folder, possibly with backslashes, which MapPath turns
    // into a path of the platform. Missing folders are created first, because opening a file for
    // writing does not create them.
    static void writeFile(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }

    // A quarterly money rent of 1,000 a year (250 a quarter).
    qint32 lease(const char* no, qint32 tenant, int nini = 1, const char* months = "03/06/09/12")
    {
        // NINI is 1 for a collected lease and 0 for one that is not. JOURSFACT is not set, so the
        // lease follows the day held in the parameters for the month.
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, TERMINE, PERFACT, MOISFACT, TAXE, TAXEHAB, TYPEBAIL, NUMDEP1, "
                   "NUMDEN1, QTDEN1) VALUES (?, ?, ?, ?, 0, 3, ?, 2, 2, 0, ?, -1, 1000)",
                   {QString::fromLatin1(no), tenant, owner, nini, QString::fromLatin1(months), dep33});
        return lastNum("BAILFERM");
    }

    // The answers to the message boxes must be scripted before this is called. Whether the period
    // is a month or a day is not an option here: it depends on parameter 181.
    FarmInvoicingResult run(const QString& period, bool group = false, const QString& department = QString())
    {
        FarmInvoicingOptions options;
        options.period = period;
        options.group = group;
        options.department = department;
        kvb::farm::FarmInvoicingHooks hooks;
        // Keeps the list of leases without land tax that the run would show, so that tests can
        // read it.
        hooks.showUncomputed = [this](const QString& list) { shownList = list; };
        return kvb::farm::RunFarmInvoicing(options, hooks);
    }
    // The result holds the path of the document; this reads its RTF source, in which texts can be
    // counted and their order compared.
    QString document(const FarmInvoicingResult& r) { return kvb::ReadRtfTemplate(r.document); }
    int invoiceLines() { return count("FACTFERM"); }

    qint32 owner = 0;
    qint32 martin = 0;
    qint32 durand = 0;
    qint32 dep33 = 0;
    QString shownList;
};

TEST_F(FarmInvoicingRunTest, ALaterPeriodInvoicesTheDueLeasesIntoOneDocument)
{
    lease("1", martin);
    lease("2", durand);
    // The lease is created while the arguments are built, then made yearly in September, so it is
    // not due in March.
    db.Execute("UPDATE BAILFERM SET PERFACT=0 WHERE NUM=?", {lease("3", martin, 1, "09")}); // yearly in September
    // Its months include March, but TERMINE is 1: an ended lease is left out.
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, TERMINE, PERFACT, MOISFACT) VALUES ('4', ?, ?, 1, 3, '03/06/09/12')",
               {martin, owner});
    FarmInvoicingResult r;
    {
        // The script is confined to the run it answers; the checks come after it.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        r = run("03/2026");
    }
    EXPECT_EQ(r.invoices, 2);
    EXPECT_EQ(r.letters, 2);
    EXPECT_TRUE(r.leftOut.isEmpty());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/03/2026");
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NOBAIL, MT FROM FACTFERM, BAILFERM WHERE NUMBAIL=BAILFERM.NUM ORDER BY NOBAIL"),
              QStringList({"1|250", "2|250"}));
    const QString text = document(r);
    EXPECT_EQ(text.count("AVIS D'ECHEANCE DE FERMAGE"), 2);
    // Lease 1 is MARTIN's, so an order by lease number would put him first.
    EXPECT_LT(text.indexOf("DURAND"), text.indexOf("MARTIN")) << "by tenant's name";
    EXPECT_TRUE(shownList.isEmpty());
}

TEST_F(FarmInvoicingRunTest, QuestionsByPositionOfThePeriod)
{
    lease("1", martin);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, kGenerate);
        EXPECT_EQ(run("03/2026").letters, 0);
    }
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/12/2025") << "a refused run changes nothing";
    EXPECT_EQ(invoiceLines(), 0);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        run("03/2026");
    }
    // Marks the stored line: duplicates must print 999, while a new computation brings back 250.
    db.Execute("UPDATE FACTFERM SET MT=999");
    {
        // The same period: "Non" prints duplicates without computing.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, "La période de facturation demandée est identique à la dernière facturation générée");
        const FarmInvoicingResult r = run("03/2026");
        EXPECT_TRUE(r.duplicates);
        // Duplicates count as letters but not as invoices, since nothing is computed.
        EXPECT_EQ(r.invoices, 0);
        EXPECT_EQ(r.letters, 1);
        EXPECT_TRUE(document(r).contains("999,00"));
    }
    {
        kvbtest::DialogScript dialogs;
        // Part of the question's text is enough to recognise it.
        dialogs.AnswerMsgBox(vbCancel, "identique");
        EXPECT_EQ(run("03/2026").letters, 0);
    }
    {
        // "Oui" computes again.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "identique");
        EXPECT_EQ(run("03/2026").invoices, 1);
    }
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT MT FROM FACTFERM"), QStringList{"250"});
    {
        // An earlier period: duplicates only, the last invoicing stays.
        kvbtest::DialogScript dialogs;
        // March 2026 is now the last invoicing, so December 2025 is an earlier period. Accepting
        // the duplicates leads to the second box, as no lines exist for that month.
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous obtenir des duplicatas ?");
        dialogs.AnswerMsgBox(vbOK, kNoInvoice); // nothing was invoiced in December
        const FarmInvoicingResult r = run("12/2025");
        EXPECT_TRUE(r.duplicates);
        EXPECT_EQ(r.invoices, 0);
    }
    // Printing duplicates must not move the date back to December.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/03/2026");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, "duplicatas");
        run("12/2025");
    }
}

TEST_F(FarmInvoicingRunTest, LeasesLeftWithoutLandTaxAreAskedAboutAndRecorded)
{
    const qint32 bail = lease("1", martin);
    db.Execute("UPDATE BAILFERM SET FACTIMPOT=0 WHERE NUM=?", {bail});
    const qint32 commune = addCommune("012", "SAINT-JEAN", 1);
    // Rates dated October 2020 are too old for an invoice of 2026, so the tax of this commune
    // cannot be computed. The run goes on and lists the lease instead.
    db.Execute("UPDATE COMMUNE SET DTMAJ=? WHERE NUM=?", {QDate(2020, 10, 1), commune});
    addLandTax(bail, commune, 1000);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        run("03/2026");
    }
    const QString pair = QString("%1\t%2").arg(bail).arg(commune);
    EXPECT_TRUE(shownList.contains(pair)) << shownList.toStdString();
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMBAIL, NUMCOM, PERIODE FROM FACTSANSTF"),
              QStringList{QString("%1|%2|202603").arg(bail).arg(commune)});
    {
        kvbtest::DialogScript dialogs;
        // The rows recorded for March make the next later period ask first. Refusing stops the
        // run, which the unchanged date below confirms.
        dialogs.AnswerMsgBox(vbNo, "Les taxes foncières n'avaient pas été calculées sur l'ensemble des baux");
        run("06/2026");
    }
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/03/2026");

    // Once the rates are up to date, the same period computed again leaves nothing recorded.
    db.Execute("UPDATE COMMUNE SET DTMAJ=? WHERE NUM=?", {QDate(2025, 10, 1), commune});
    // The hook writes to this text only when it is called, so the list of the first run would
    // otherwise still be there at the last check.
    shownList.clear();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "identique");
        run("03/2026");
    }
    // Computing the period again replaces its rows, and this time there is none to write.
    EXPECT_EQ(count("FACTSANSTF"), 0);
    EXPECT_TRUE(shownList.isEmpty());
}

TEST_F(FarmInvoicingRunTest, GroupsFollowTheTenantInTheOrderOfTheLeases)
{
    // Collected leases come first: MARTIN's lease not collected comes after DURAND's.
    lease("1", martin);
    lease("2", martin);
    lease("3", durand, 0);
    lease("4", martin, 0);
    FarmInvoicingResult r;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        r = run("03/2026", true);
    }
    EXPECT_EQ(r.invoices, 4);
    // Three groups for two tenants: MARTIN's leases 1 and 2, then DURAND's lease 3, then MARTIN's
    // lease 4. A change of tenant closes a group, and the same tenant met again later opens a new
    // one.
    EXPECT_EQ(r.letters, 3);
    const QString text = document(r);
    EXPECT_EQ(text.count("RECAPITULATIF DE VOS FERMAGES"), 3);
    // 250 + 250: lease 4 is not added to it.
    EXPECT_TRUE(text.contains("500,00")) << "the recap of MARTIN's two collected leases";
}

TEST_F(FarmInvoicingRunTest, TheLeasesNotCollectedStartAfterAPageOfTheirOwn)
{
    lease("1", martin);
    lease("2", durand);
    lease("3", martin, 0);
    FarmInvoicingResult r;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        r = run("03/2026");
    }
    ASSERT_EQ(r.letters, 3);
    const QString text = document(r);
    // Matches two page breaks with nothing but white space between them, that is, a blank page.
    const QRegularExpression twoBreaks(QStringLiteral("\\\\page\\s*\\\\page "));
    EXPECT_EQ(text.count(twoBreaks), 1) << "one break more where the collected leases end, none elsewhere";
    const qsizetype at = text.indexOf(twoBreaks);
    // The letters run DURAND, MARTIN, then MARTIN's lease not collected. The blank page must
    // therefore lie between the first and the last mention of MARTIN.
    EXPECT_GT(at, text.indexOf("MARTIN"));
    EXPECT_LT(at, text.lastIndexOf("MARTIN")) << "before the lease not collected";
}

TEST_F(FarmInvoicingRunTest, AGroupWhoseLastLeaseOwesNothingStillGetsItsRecap)
{
    lease("1", martin);
    const qint32 last = lease("2", martin);
    // An invoice of zero gives no letter. As this is the last lease of MARTIN's group, the recap
    // has to be triggered by the end of the group, not by the letter of its last lease.
    db.Execute("UPDATE BAILFERM SET QTDEN1=0 WHERE NUM=?", {last});
    lease("3", durand);
    FarmInvoicingResult r;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        r = run("03/2026", true);
    }
    EXPECT_EQ(r.letters, 2) << "MARTIN's recap, then DURAND's letter";
    const QString text = document(r);
    EXPECT_EQ(text.count("RECAPITULATIF DE VOS FERMAGES"), 2);
    EXPECT_LT(text.indexOf("DURAND"), text.indexOf("MARTIN"));
}

TEST_F(FarmInvoicingRunTest, TheDepartmentFilterLeavesOutLeasesWithALineElsewhere)
{
    const qint32 dep12 = addDepartment("12", "AVEYRON");
    const qint32 mixed = lease("1", martin);
    // One line in department 12 and one in 33: having a line in the requested department is not
    // enough when another lies elsewhere.
    db.Execute("UPDATE BAILFERM SET NUMDEP1=?, NUMDEP2=? WHERE NUM=?", {dep12, dep33, mixed});
    lease("2", durand);
    FarmInvoicingResult r;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        // The filter takes the department's code, not the number of its record.
        r = run("03/2026", false, "33");
    }
    EXPECT_EQ(r.invoices, 1);
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NOBAIL FROM FACTFERM, BAILFERM WHERE NUMBAIL=BAILFERM.NUM"), QStringList{"2"});
}

TEST_F(FarmInvoicingRunTest, NoLetterRestoresTheLastInvoicingOnlyWhenNothingWasComputed)
{
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        dialogs.AnswerMsgBox(vbOK, kNoInvoice);
        // The only lease is yearly in September, so nothing is due and nothing is computed in
        // March.
        db.Execute("UPDATE BAILFERM SET PERFACT=0 WHERE NUM=?", {lease("1", martin, 1, "09")});
        EXPECT_EQ(run("03/2026").invoices, 0);
    }
    // The run had been accepted, yet the date is back to what it was, so March can still be
    // invoiced as a later period.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/12/2025");
    // A lease whose invoice owes nothing: computed, no letter, the run's date kept.
    const qint32 zero = lease("2", durand);
    db.Execute("UPDATE BAILFERM SET QTDEN1=0 WHERE NUM=?", {zero});
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        dialogs.AnswerMsgBox(vbOK, kNoInvoice);
        const FarmInvoicingResult r = run("03/2026");
        // A computed invoice counts even when it comes to zero, and this is what keeps the new
        // date.
        EXPECT_EQ(r.invoices, 1);
        EXPECT_EQ(r.letters, 0);
        EXPECT_TRUE(r.document.isEmpty());
    }
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/03/2026");
}

TEST_F(FarmInvoicingRunTest, ByDayOnlyTheLeasesOfThatDay)
{
    // Periods are now given as full days, and a lease is due only when its own invoicing day
    // matches.
    kvb::WritePref(kvb::Pref(181), "1");
    kvb::WritePref(kvb::Pref(112), "15/12/2025");
    const qint32 other = lease("1", martin);
    // Its day is the 20th in place of the 15th of the parameters, which lease 2 still follows.
    db.Execute("UPDATE BAILFERM SET JOURSFACT='20/20/20/20' WHERE NUM=?", {other});
    lease("2", durand);
    FarmInvoicingResult r;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, kGenerate);
        r = run("15/03/2026");
    }
    EXPECT_EQ(r.invoices, 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/03/2026");
    {
        // Another day of the same month: no question at all.
        kvbtest::DialogScript dialogs;
        // No answer is scripted, so a question here would go unanswered. The month was already
        // opened by the run of the 15th.
        r = run("20/03/2026");
    }
    EXPECT_EQ(r.invoices, 1);
    // Lease 2 keeps its lines from the first run: the second one adds lease 1 without touching the
    // rest of the month.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NOBAIL FROM FACTFERM, BAILFERM WHERE NUMBAIL=BAILFERM.NUM ORDER BY NOBAIL"),
              QStringList({"1", "2"}));
}

TEST_F(FarmInvoicingRunTest, ALetterThatCannotBeMadeIsNamedAndTheRunGoesOn)
{
    lease("1", martin);
    lease("2", durand);
    // The field opened by the bracket is never closed, nor is the RTF group, so no letter can be
    // made from this template. Both leases use it.
    writeFile("Modèles fermages\\Facture.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard [BAIL-NO\\par ");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbYes, kGenerate);
    // With no letter at all, the box about the missing invoice comes up too, before the one that
    // names the leases.
    dialogs.AnswerMsgBox(vbOK, kNoInvoice);
    dialogs.AnswerMsgBox(vbOK, "Les courriers des baux suivants n'ont pas pu être produits");
    const FarmInvoicingResult r = run("03/2026");
    // The invoices themselves are computed and kept: only the printing failed.
    EXPECT_EQ(r.invoices, 2);
    ASSERT_EQ(r.leftOut.size(), 2);
    // An entry begins with the lease number. Lease 2 comes first because the run follows the
    // tenants' names, DURAND before MARTIN.
    EXPECT_TRUE(r.leftOut.front().startsWith("2 : ")) << r.leftOut.front().toStdString();
    EXPECT_TRUE(r.leftOut.front().contains("Facture.rtf"));
}

} // namespace
