// The farm-lease letter: the merge variables of the lease, its owner and tenant, the invoice rows
// with their quantity texts, the arrears and the provision, the templates by mode, the land-tax
// detail, the recap of a group, and no letter (a message naming the file) when a template is
// missing or damaged.
#include "core/records/prefs/prefs.h"
#include "farm/letters/farmleaseletter.h"
#include "farm/letters/farmlettertemplates.h"
#include "farm/letters/farmlettertext.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/records/leasetemplates.h"
#include "tests/farm/farmdbfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using kvb::FarmLeaseLetterRequest;
using kvb::FarmLeaseLetterResult;

// Builds farm-lease letters from tiny templates and checks both the merge variables left behind
// and the RTF text written. A test inserts a lease with its invoice lines, calls up a letter for
// 15 March 2026, then reads the result back from one fixed output file. Merge variables and the
// running group of a tenant's leases live outside the fixture, so they describe the latest letter
// and carry over from one call to the next. Later tests damage or remove templates to check that a
// failure gives a message and no output.
TEST(FarmInvoiceTexts, QuantityPriceAndAmount)
{
    // This test uses no fixture, so it sets the number format that the expected texts rely on.
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    // Code F shows a fraction when the quantity is close to one over a whole number: 0.333333
    // gives 1/3 and 0.001 gives 1/1000, while 0.4 would be 1/2.5 and falls back to 0,40. Code T
    // reads a fraction as a share, so 0.25 gives 25,00 %, yet 2 stays 2,00. Code H keeps four
    // decimals. Zero and the tiny 0.00001 give an empty text.
    const struct {
        const char* code;
        double qt;
        const char* text;
    } quantities[] = {{"F", 0.333333, "1/3"}, {"F", 0.25, "1/4"},     {"F", 0.4, "0,40"},      {"T", 0.25, "25,00 %"},
                      {"T", -0.5, "-50,00 %"}, {"F", 12.5, "12,50"}, {"F", 0.00001, ""}, {"F", 0.001, "1/1000"},         {"T", 2, "2,00"},
                      {"H", 0.1234, "0,1234"}, {"F", 0, ""}};
    for (const auto& c : quantities)
        EXPECT_EQ(kvb::FarmInvoiceQuantityText(QString::fromLatin1(c.code), c.qt), QString::fromUtf8(c.text)) << c.code << " " << c.qt;
    // A price of code H is already a percentage: 8 gives 8,00 %, with no multiplication by 100 as
    // for a T quantity.
    EXPECT_EQ(kvb::FarmInvoicePriceText(QStringLiteral("H"), 8), QStringLiteral("8,00 %"));
    // A price keeps its third decimal, where an amount shows two.
    EXPECT_EQ(kvb::FarmInvoicePriceText(QStringLiteral("F"), 18.125), QStringLiteral("18,125"));
    // Values that round to zero print as nothing, so the table cell stays blank instead of showing
    // 0,00.
    EXPECT_EQ(kvb::FarmInvoicePriceText(QStringLiteral("F"), 0.004), QString());
    EXPECT_EQ(kvb::FarmInvoiceAmountText(0.004), QString());
    EXPECT_EQ(kvb::FarmInvoiceAmountText(-12), QStringLiteral("-12,00"));
}

// Fixture with one owner, one tenant and a set of office templates. Each template carries its own
// marker word, such as FACTURE, COUPON or RECAP, so a test can tell from the merged text which
// template was chosen.
class FarmLetterTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        owner = addAccount("4114", "000001", "DUPONT JEAN");
        tenant = addAccount("4113", "000002", "GAEC DES PRES");
        // Only the tenant gets a JFC_NOM. The owner is left without one so that the fallback to
        // the account's name can be checked.
        db.Execute("UPDATE CPT SET JFC_NOM='GAEC des Prés', JFC_ADRESSE='Le Bourg', JFC_CODPOST='12000', JFC_VILLE='RODEZ' WHERE NUM=?",
                   {tenant});
        writeTemplates();
        // The group total and blocks outlive a single letter. Without this reset, leases gathered
        // by an earlier test could appear in the first recap of the next one.
        kvb::ResetFarmLetterGroup();
    }

    // Also called again in the middle of a test to put back files it has damaged, so it must
    // rewrite the complete set.
    static void writeTemplates()
    {
        write("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard ETUDE\\par }");
        write("Modèles fermages\\Facture.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard FACTURE [BAIL-NO]\\par [FACTURE-DETAIL]\\par }");
        write("Modèles fermages\\Facture avec coupon.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard COUPON\\par [FACTURE-DETAIL]\\par }");
        write("Modèles fermages\\Facture et conversion.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard CONVERSION\\par [FACTURE-DETAIL]\\par }");
        write("Modèles fermages\\FactureRecap.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard RECAP [FAC-TOT-LOC]\\par [FACTURE-DETAIL]\\par }");
        write("Modèles fermages\\Taxes foncières.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard LETTRE TAXES [TAXE-TOT]\\par [TAXE-DETAIL]\\par }");
        // The part from \trowd to \row is the table row repeated for the invoice lines; the text
        // around it belongs to the block and comes once.
        write("Modèles fermages\\Facture - Détail.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard SIMPLE\\trowd [FAC-LIB]\\cell [FAC-QT]\\cell [FAC-PRIX]\\cell [FAC-MT]\\cell \\row \\pard\\par }");
        // Neither PROV nor [FAC-LPROV] occurs in the other templates, so finding PROV in a letter
        // proves that this block was used.
        write("Modèles fermages\\Facture - Détail - Prov.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard PROV\\trowd [FAC-LIB]\\cell [FAC-MT]\\cell \\row \\pard [FAC-LPROV]\\par }");
        write("Modèles fermages\\FactureRecap - Détail.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard BLOC [BAIL-NO] [FAC-SLD]\\trowd [FAC-LIB]\\cell [FAC-MT]\\cell \\row \\pard\\par }");
        write("Modèles fermages\\Taxes foncières - Détail.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard COMMUNE [DET-COMMUNE] [DET-TOT]\\trowd [DET-LIB]\\cell [DET-IMP]\\cell [DET-PROP]\\cell "
              "[DET-LOC]\\cell \\row \\pard\\par }");
    }

    // Takes a path relative to the rent letters folder, with backslashes, and maps it to the
    // platform's form. Truncate matters when a shorter text replaces a longer one, since no tail
    // of the old template may remain.
    static void write(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }

    // Returns the row number, which the other helpers need, and not the lease number printed in
    // the letter. An nini of 0 makes a lease that the office neither collects nor chases.
    qint32 lease(const char* no, int nini = 1)
    {
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, PERFACT, TERMINE) VALUES (?, ?, ?, ?, 1, 0)",
                   {QString::fromLatin1(no), tenant, owner, nini});
        return lastNum("BAILFERM");
    }
    // Adds one invoice line. The amount comes before quantity and price in the parameters, unlike
    // in the INSERT. The default period 202603 matches the due date used by letter(); the commune
    // RODEZ ends up in the land-tax detail.
    qint32 line(qint32 bail, const char* code, const char* lib, double mt, double qt = 0, double prix = 0, const char* period = "202603")
    {
        db.Execute("INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, QT, PRIX, MT, ORI, LIBCOM, REVCAD) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, 1, 'RODEZ', 1200)",
                   {bail, QString::fromLatin1(period), QString::fromLatin1(code), QString::fromUtf8(lib), qt, prix, mt});
        return lastNum("FACTFERM");
    }
    // Adds an amount called up for a period and, if paid is not zero, an account entry for the
    // tenant that points back to it through NUMLF. What is still owed is then mt less paid.
    qint32 call(qint32 bail, const char* period, const char* lib, double mt, double paid = 0)
    {
        db.Execute("INSERT INTO APPELSFERM (NUMBAIL, PERIODE, ORI, ORDRE, CODE, LIB, MT) VALUES (?, ?, 1, 1, 'F', ?, ?)",
                   {bail, QString::fromLatin1(period), QString::fromUtf8(lib), mt});
        const qint32 num = lastNum("APPELSFERM");
        if (paid != 0)
            db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, ?, ?, ?, 0)", {QDate(2026, 2, 1), tenant, paid, num});
        return num;
    }

    // Builds a request with the due date fixed at 15/03/2026, so lines have to be in period 202603
    // to be invoiced. The defaults make a plain invoice for a lease on its own.
    FarmLeaseLetterResult letter(qint32 bail, int mode = kvb::FarmLetterInvoice, int group = kvb::kFarmLetterSingle, bool last = false,
                                 bool addBalance = false)
    {
        FarmLeaseLetterRequest r;
        r.lease = bail;
        r.outputPath = output();
        r.mode = mode;
        r.dueDate = QStringLiteral("15/03/2026");
        r.groupIndex = group;
        r.lastOfGroup = last;
        r.addTenantBalance = addBalance;
        return kvb::LettreBailFerm(r);
    }
    // All letters of a test go to this same path, so merged() shows the latest one. Keep a copy of
    // the text before making another letter if both are needed.
    QString output() const { return path(QStringLiteral("work/tmp.rtf")); }
    QString merged() const { return kvb::ReadRtfTemplate(output()); }
    // Reads a merge variable as the last letter left it. The marker <unset> tells a variable that
    // was never set from one set to an empty text.
    static QString var(const char* name) { return kvb::FusionVar(QString::fromLatin1(name)).value_or(QStringLiteral("<unset>")); }

    qint32 owner = 0;
    qint32 tenant = 0;
};

TEST_F(FarmLetterTest, InvoiceVariablesAndRows)
{
    const qint32 bail = lease("45");
    db.Execute("UPDATE BAILFERM SET REF='B12', TYPEBAIL=1 WHERE NUM=?", {bail});
    kvb::WritePref(kvb::Pref(201), QStringLiteral("Le notaire"));
    // The quantity 0.333333 must come out as 1/3. The three amounts add up to 300 + 24 + 50 = 374,
    // the total expected below.
    line(bail, "F", "Blé", 300, 0.333333, 900);
    line(bail, "H", "Honoraires", 24, 0, 8);
    line(bail, "T", "Taxes foncières", 50, 0.25);
    const FarmLeaseLetterResult r = letter(bail);
    ASSERT_TRUE(r.fault.isEmpty()) << r.fault.toStdString();
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.due);
    // The lease's REF goes in front of its number, with a slash between them.
    EXPECT_EQ(var("BAIL-NO"), "B12/45");
    EXPECT_EQ(var("BAIL-TYPE"), "bail de chasse");
    EXPECT_EQ(var("PERIODICITE"), "semestrielle");
    EXPECT_EQ(var("BAIL-ECH"), "15/03/2026");
    // The mention is set for a lease that is not collected, and this one is.
    EXPECT_EQ(var("LIB-NINI"), "<unset>");
    EXPECT_EQ(var("SIGNATURE1"), "Le notaire");
    EXPECT_EQ(var("BAIL-PROP"), "DUPONT JEAN");
    EXPECT_EQ(var("PROP-ADR1"), "DUPONT JEAN"); // no JFC_NOM: the account's name
    // Values are escaped for RTF when they are stored as merge variables: é becomes \'e9, its code
    // in the Windows-1252 page.
    EXPECT_EQ(var("LOC-ADR1"), "GAEC des Pr\\'e9s");
    EXPECT_EQ(var("LOC-ADR5"), "12000 RODEZ");
    EXPECT_EQ(var("LOC-TITRE"), "Madame, Monsieur");
    EXPECT_EQ(var("FAC-TOT"), "374,00");
    EXPECT_EQ(var("FAC-LPROV"), "PROVISION");
    EXPECT_EQ(var("FAC-PROV"), "0,00");
    // Balance = total + provision, here 374 + 0.
    EXPECT_EQ(var("FAC-SLD"), "374,00");
    const QString text = merged();
    EXPECT_TRUE(text.contains("FACTURE B12/45"));
    EXPECT_TRUE(text.contains("SIMPLE"));
    EXPECT_TRUE(text.contains("1/3")) << text.toStdString();
    EXPECT_TRUE(text.contains("8,00 %"));
    EXPECT_TRUE(text.contains("25,00 %"));
    EXPECT_TRUE(text.contains("ETUDE"));
}

// Follows one lease through the states of its account. Unpaid earlier periods raise the total,
// while money received on the current period becomes a negative provision.
TEST_F(FarmLetterTest, ArrearsProvisionAndTenantBalance)
{
    const qint32 bail = lease("10");
    line(bail, "F", "Fermage", 1000);
    call(bail, "202509", "Fermage SEPTEMBRE 2025", 400, 100); // 300 still owed
    call(bail, "202503", "Fermage MARS 2025", 200, 200);      // settled
    call(bail, "202603", "Fermage MARS 2026", 1000, 250);     // paid in advance on this period
    letter(bail);
    // 1000 invoiced now plus 400 - 100 = 300 left from September gives 1300. The call of March
    // 2026 belongs to the current period and is not counted as arrears; its payment of 250 gives
    // the provision of -250, hence a balance of 1050.
    EXPECT_EQ(var("FAC-TOT"), "1 300,00");
    EXPECT_EQ(var("FAC-LPROV"), "PROVISION");
    EXPECT_EQ(var("FAC-PROV"), "-250,00");
    EXPECT_EQ(var("FAC-SLD"), "1 050,00");
    EXPECT_TRUE(merged().contains("PROV"));
    EXPECT_TRUE(merged().contains("Fermage SEPTEMBRE 2025"));
    // The call of March 2025 is paid in full, so nothing remains and its line is left out.
    EXPECT_FALSE(merged().contains("Fermage MARS 2025"));

    // No arrears when the office does not show them, nor for a lease it does not collect.
    kvb::WritePref(kvb::Pref(113), QStringLiteral("1"));
    letter(bail);
    EXPECT_EQ(var("FAC-TOT"), "1 000,00");
    // The preference goes back to 0 first. Otherwise it would still hide the arrears and the check
    // on NINI=0 would prove nothing.
    kvb::WritePref(kvb::Pref(113), QStringLiteral("0"));
    db.Execute("UPDATE BAILFERM SET NINI=0 WHERE NUM=?", {bail});
    letter(bail);
    EXPECT_EQ(var("FAC-TOT"), "1 000,00");
    EXPECT_EQ(var("LIB-NINI"), "(Ni encaissement, ni relance)");

    // A tenant owing on his account: the provision turns into arrears.
    db.Execute("UPDATE CPT SET DEBIT=500 WHERE NUM=?", {tenant});
    // The tenant's debit of 500 is set against the 250 paid in advance: -250 + 500 = 250. The sign
    // is now positive, so the label changes to IMPAYE. NINI is still 0, so the total stays at 1000
    // and the balance is 1250.
    letter(bail, kvb::FarmLetterInvoice, kvb::kFarmLetterSingle, false, true);
    EXPECT_EQ(var("FAC-LPROV"), "IMPAYE");
    EXPECT_EQ(var("FAC-PROV"), "250,00");
    EXPECT_EQ(var("FAC-SLD"), "1 250,00");
}

// The settings are added one on top of another and never undone, so each step also shows which one
// wins.
TEST_F(FarmLetterTest, TemplateByMode)
{
    const qint32 bail = lease("10");
    line(bail, "F", "Fermage", 100);
    letter(bail);
    EXPECT_TRUE(merged().contains("FACTURE"));
    kvb::WritePref(kvb::Pref(176), QStringLiteral("1"));
    letter(bail);
    EXPECT_TRUE(merged().contains("COUPON"));
    // The conversion period equals the month of the due date. The coupon preference is still on,
    // so this shows that conversion takes precedence over the coupon.
    db.Execute("UPDATE BAILFERM SET PERCONV='03/2026' WHERE NUM=?", {bail});
    letter(bail);
    EXPECT_TRUE(merged().contains("CONVERSION"));
    // Mode 2 without land tax is the plain invoice.
    letter(bail, kvb::FarmLetterInvoiceWithTax);
    EXPECT_TRUE(merged().contains("CONVERSION"));
    EXPECT_FALSE(merged().contains("LETTRE TAXES"));

    // Letters to owners use free templates from a subfolder of their own, chosen by name without
    // the .rtf ending.
    write("Modèles fermages\\Modèles propriétaires\\Avis.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard AVIS A [BAIL-PROP]\\par }");
    // The request is filled in by hand because letter() has no parameter for a template name.
    FarmLeaseLetterRequest free;
    free.lease = bail;
    free.outputPath = output();
    free.mode = kvb::FarmLetterOwner;
    free.templateName = QStringLiteral("Avis");
    free.dueDate = QStringLiteral("15/03/2026");
    EXPECT_TRUE(kvb::LettreBailFerm(free).written);
    EXPECT_TRUE(merged().contains("AVIS A DUPONT JEAN"));
    // Two levels up from the owners' subfolder lies the letterhead, a file that does exist. The
    // refusal therefore comes from the name leaving the folder, not from a missing file.
    free.templateName = QStringLiteral("..\\..\\Entête vierge");
    const FarmLeaseLetterResult refused = kvb::LettreBailFerm(free);
    EXPECT_FALSE(refused.written);
    EXPECT_FALSE(refused.fault.isEmpty());
}

// The third party comes from its own table and is passed by row number. Its postcode and town are
// joined into TIERS-ADR4, and the spaces around ' 3 rue Haute ' are trimmed.
TEST_F(FarmLetterTest, ALetterToAThirdParty)
{
    const qint32 bail = lease("10");
    db.Execute("INSERT INTO TIERS (ADR1, ADR2, CP, LOC, MANDAT, TEL) VALUES ('SAFER', ' 3 rue Haute ', '12000', 'RODEZ', 'M-12', '0565')");
    write("Modèles fermages\\Modèles Tiers\\Info.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard [TIERS-TITRE] [TIERS-ADR1] [TIERS-ADR4]\\par }");
    FarmLeaseLetterRequest r;
    r.lease = bail;
    r.outputPath = output();
    r.mode = kvb::FarmLetterThirdParty;
    r.templateName = QStringLiteral("Info");
    r.tiers = lastNum("TIERS");
    r.dueDate = QStringLiteral("15/03/2026");
    ASSERT_TRUE(kvb::LettreBailFerm(r).written);
    EXPECT_TRUE(merged().contains("Madame, Monsieur SAFER 12000 RODEZ"));
    EXPECT_EQ(var("TIERS-ADR2"), "3 rue Haute");
    EXPECT_EQ(var("TIERS-MANDAT"), "M-12");
}

// The tax line's detail rows split each tax between tenant and owner. The detail hangs on the
// invoice line through NUMFACT, so the number returned by line() has to be kept.
TEST_F(FarmLetterTest, LandTaxDetailByCommune)
{
    const qint32 bail = lease("10");
    line(bail, "F", "Fermage", 100);
    const qint32 tax = line(bail, "T", "Taxes foncières", 80);
    db.Execute("INSERT INTO DETAILIMPOT (NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE) VALUES (?, 'Commune', 60, 20, 1)", {tax});
    db.Execute("INSERT INTO DETAILIMPOT (NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE) VALUES (?, 'Chambre', 20, 0, 2)", {tax});
    db.Execute("INSERT INTO DETAILIMPOT (NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE) VALUES (?, 'Rien', 0, 0, 3)", {tax});
    letter(bail, kvb::FarmLetterLandTax);
    // The tenant's parts are 60 + 20 = 80, the owner's 20 + 0 = 20, and both together 100. The row
    // 'Rien' has two zero parts and is dropped from the table.
    EXPECT_EQ(var("TAXE-TOT"), "80,00");
    EXPECT_EQ(var("DET-TIMP"), "100,00");
    EXPECT_EQ(var("DET-TPRO"), "20,00");
    const QString text = merged();
    EXPECT_TRUE(text.contains("LETTRE TAXES 80,00"));
    EXPECT_TRUE(text.contains("COMMUNE RODEZ 80,00"));
    EXPECT_TRUE(text.contains("Chambre"));
    EXPECT_FALSE(text.contains("Rien"));

    // Mode 2: the invoice, a page break, then the land-tax letter.
    letter(bail, kvb::FarmLetterInvoiceWithTax);
    const QString both = merged();
    const qsizetype invoice = both.indexOf("FACTURE");
    const qsizetype page = both.indexOf("\\page");
    const qsizetype taxes = both.indexOf("LETTRE TAXES");
    // indexOf gives -1 for a missing text. Starting from invoice >= 0, the chain of comparisons
    // rules that out for all three and checks their order as well.
    EXPECT_TRUE(invoice >= 0 && page > invoice && taxes > page) << both.toStdString();
}

// The leases of one tenant are passed in order: index 1 opens the group, 2 continues it, and the
// last flag closes it. The recap is read after the closing call.
TEST_F(FarmLetterTest, GroupRecapGathersTheTenantsLeases)
{
    const qint32 a = lease("1");
    const qint32 b = lease("2");
    const qint32 c = lease("3");
    line(a, "F", "Fermage A", 100);
    // The lease stays in the group but is reported as not due, and it adds nothing to the total.
    line(b, "F", "Fermage B", 0); // owes nothing: no block
    line(c, "F", "Fermage C", 300);
    EXPECT_TRUE(letter(a, kvb::FarmLetterInvoice, 1, false).due);
    EXPECT_FALSE(letter(b, kvb::FarmLetterInvoice, 2, false).due);
    const FarmLeaseLetterResult last = letter(c, kvb::FarmLetterInvoice, 2, true);
    // The total has built up over the three calls: 100 + 0 + 300.
    EXPECT_DOUBLE_EQ(last.tenantTotal, 400);
    EXPECT_EQ(var("FAC-TOT-LOC"), "400,00");
    const QString text = merged();
    EXPECT_TRUE(text.contains("RECAP 400,00"));
    // The block prints the lease number and then its balance, so this reads as lease 1 with
    // 100,00.
    EXPECT_TRUE(text.contains("BLOC 1 100,00"));
    EXPECT_FALSE(text.contains("BLOC 2"));
    EXPECT_TRUE(text.contains("BLOC 3 300,00"));
    EXPECT_LT(text.indexOf("BLOC 1"), text.indexOf("BLOC 3"));

    // The next tenant starts afresh: a single lease of its own group.
    const qint32 d = lease("4");
    line(d, "F", "Fermage D", 50);
    // There is no reset call here: a total of 50 and not 450 shows that a new group drops what the
    // previous one gathered.
    EXPECT_DOUBLE_EQ(letter(d, kvb::FarmLetterInvoice, 0, true).tenantTotal, 50);
    EXPECT_FALSE(merged().contains("BLOC 1"));
}

// One file is spoiled at a time, and the letter must then fail with a message and leave no output
// file.
TEST_F(FarmLetterTest, DamagedOrMissingFilesMakeNoLetter)
{
    const qint32 bail = lease("10");
    line(bail, "F", "Fermage", 100);
    // The cases are an unclosed merge field, binary bytes, a letterhead cut short and a letterhead
    // that is gone. The binary one is given an explicit length because its first byte is zero,
    // which would end an ordinary C string.
    const struct {
        const char* file;
        QByteArray content; // empty: removed
    } cases[] = {{"Modèles fermages\\Facture.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard [BAIL-NO\\par "},
                 {"Modèles fermages\\Facture - Détail.rtf", QByteArray("\x00\xff\x13garbage{{{", 12)},
                 {"Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl"},
                 {"Entête vierge.rtf", ""}};
    for (const auto& c : cases) {
        // Puts all the templates back, so that the case before has no part in this failure.
        writeTemplates();
        const QString file = platform::MapPath(kvb::RentLettersFolder() + QString::fromUtf8(c.file));
        if (c.content.isEmpty())
            QFile::remove(file);
        else
            write(QString::fromUtf8(c.file), c.content);
        // An output left by an earlier letter would make the last check of the loop meaningless.
        QFile::remove(output());
        const FarmLeaseLetterResult r = letter(bail);
        EXPECT_FALSE(r.written) << c.file;
        EXPECT_FALSE(r.fault.isEmpty()) << c.file;
        EXPECT_FALSE(QFile::exists(output())) << c.file;
    }
}

// A missing farm template is not a fault, unlike a missing letterhead: the program supplies its
// own and the letter is written.
TEST_F(FarmLetterTest, MissingTemplateIsWrittenFromTheProgramsOwn)
{
    const qint32 bail = lease("10");
    line(bail, "F", "Fermage", 100);
    QFile::remove(platform::MapPath(kvb::RentLettersFolder() + QStringLiteral("Modèles fermages\\Facture.rtf")));
    const FarmLeaseLetterResult r = letter(bail);
    EXPECT_TRUE(r.written) << r.fault.toStdString();
    // This heading comes from the supplied template; the office's version would have started with
    // FACTURE.
    EXPECT_TRUE(merged().contains("AVIS D'ECHEANCE DE FERMAGE"));
    EXPECT_TRUE(merged().contains("SIMPLE")); // the office's own detail block stays
}

TEST_F(FarmLetterTest, ShippedTemplatesNeverReplaceTheOffices)
{
    const QString folder = platform::MapPath(kvb::RentLettersFolder() + kvb::FarmTemplatesSubfolder());
    // One file is taken away so that the installation has something to add beside files it must
    // keep.
    QFile::remove(QDir(folder).filePath(QStringLiteral("FactureRecap.rtf")));
    EXPECT_TRUE(kvb::InstallFarmLetterTemplates().isEmpty());
    for (const QString& name : kvb::FarmShippedTemplateNames())
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(name))) << name.toStdString();
    // This is the wording of the test's own template, so the file was not overwritten. The recap
    // checked next had been deleted, so its content can only come from the installation.
    EXPECT_TRUE(kvb::ReadRtfTemplate(QDir(folder).filePath(QStringLiteral("Facture.rtf"))).contains("FACTURE [BAIL-NO]"));
    EXPECT_TRUE(kvb::ReadRtfTemplate(QDir(folder).filePath(QStringLiteral("FactureRecap.rtf"))).contains("[FAC-TOT-LOC]"));

    // The shipped templates merge: a letter from them alone.
    for (const QString& name : kvb::FarmShippedTemplateNames())
        QFile::remove(QDir(folder).filePath(name));
    // The installation is not called again after the files were removed, so making the letter must
    // itself bring back the templates it needs.
    const qint32 bail = lease("10");
    line(bail, "F", "Fermage", 100);
    const FarmLeaseLetterResult r = letter(bail, kvb::FarmLetterInvoiceWithTax);
    EXPECT_TRUE(r.written) << r.fault.toStdString();
    EXPECT_TRUE(merged().contains("AVIS D'ECHEANCE DE FERMAGE"));
    // The name is cut before its é, which is stored in the RTF as an escape.
    EXPECT_TRUE(merged().contains("GAEC des Pr"));
}

} // namespace

namespace {

// Random, truncated and unbalanced bytes in place of each template and of the letterhead: never a
// crash, a letter or a message naming the file, and the other templates left as they were.
TEST_F(FarmLetterTest, RandomBytesInTemplatesGiveAMessageNeverACrash)
{
    const qint32 bail = lease("10");
    line(bail, "F", "Fermage", 100);
    // With a land-tax line and the invoice-with-tax mode, one letter uses all five files below, so
    // damage to any of them is met.
    const qint32 tax = line(bail, "T", "Taxes foncières", 80);
    db.Execute("INSERT INTO DETAILIMPOT (NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE) VALUES (?, 'Commune', 60, 20, 1)", {tax});
    const char* const files[] = {"Entête vierge.rtf", "Modèles fermages\\Facture.rtf", "Modèles fermages\\Facture - Détail.rtf",
                                 "Modèles fermages\\Taxes foncières.rtf", "Modèles fermages\\Taxes foncières - Détail.rtf"};
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    quint32 seed = 12345;
    // A linear congruential generator: quint32 arithmetic wraps at 2^32, which is well defined for
    // unsigned values.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (const char* name : files) {
        const QString file = QString::fromUtf8(name);
        // The test templates are plain ASCII, so going through QString and back to Latin-1 loses
        // nothing and the copy can be used to restore the file.
        const QByteArray original = kvb::ReadRtfTemplate(platform::MapPath(kvb::RentLettersFolder() + file)).toLatin1();
        for (int round = 0; round < 12; ++round) {
            QByteArray bytes;
            // The rounds take turns: the template cut at a random place, the template followed by
            // 1 to 5 open braces, then up to 199 random bytes. The random bytes come from the
            // higher bits, as the low bits of such a generator repeat after a short cycle.
            if (round % 3 == 0)
                bytes = original.left(int(next() % quint32(original.size())));
            else if (round % 3 == 1)
                bytes = original + QByteArray(int(next() % 5) + 1, '{');
            else
                for (int i = int(next() % 200); i > 0; --i)
                    bytes.append(char(next() >> 16));
            write(file, bytes);
            const FarmLeaseLetterResult r = letter(bail, kvb::FarmLetterInvoiceWithTax);
            // Some damaged files can still be merged, so a written letter is accepted too. What
            // must not happen is no letter and no message.
            EXPECT_TRUE(r.written || !r.fault.isEmpty()) << name << " round " << round;
        }
        // Restored before the next file's turn, so that one file at a time is damaged.
        write(file, original);
    }
    // With all files restored a letter must work again, which shows that the failed rounds left no
    // lasting state behind.
    EXPECT_TRUE(letter(bail, kvb::FarmLetterInvoiceWithTax).written);
}

} // namespace
