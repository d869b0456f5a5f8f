// The remittance and cumulative statements of an owner: balances, further payments, counter-value,
// the detail pages' order and templates, the farm owner and the cheque's discharge page.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/officearea.h"
#include "platform/os/paths/paths.h"
#include "print/render/rtfreader.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/letters/owner/remittanceletter.h"
#include "rents/letters/templates/restoretemplates.h"
#include "rents/records/leasetemplates.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/settings/rentsettings.h"
#include "tests/rents/remittancefixture.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// SetUp gives one owner two lots in two buildings; a test books entries with line(), makes a
// statement with letter() and reads the merge variables and the written RTF. A remittance takes
// its lines by number, from first to last, and a cumulative statement takes them by date. The
// order of booking therefore matters: in a remittance, what is booked before first counts only in
// the previous balance. Variables and file are those of the latest letter made.
class RemittanceLetterTest : public kvbtest::RemittanceTest {
protected:
    void SetUp() override
    {
        RemittanceTest::SetUp();
        kvb::LoadParamLoyers();
        owner = addAccount("4112", "000007", "MARTIN PAUL");
        // The tests leave the payment mode empty; for this owner they then expect a transfer
        // (virement), unless a REV line carries the piece L, which gives a cheque.
        db.Execute("UPDATE CPT SET REF='R12', PROP_MODE=2 WHERE NUM=?", {owner});
        // Building 12 goes in before building 3, so pages sorted by building can't be mistaken for
        // pages in the order of insertion.
        db.Execute("INSERT INTO IMMEUBLE (NUM, NOIMM, NO, ADR, CP, LOC) VALUES (12, '012', '4', 'RUE HAUTE', '69001', 'LYON')");
        db.Execute("INSERT INTO IMMEUBLE (NUM, NOIMM, NO, ADR, CP, LOC) VALUES (3, '003', '8', 'RUE BASSE', '69002', 'LYON')");
        lotHigh = addLot(12, "B1", 0, platform::Variant::Null());
        lotLow = addLot(3, "A1", 0, platform::Variant::Null());
        // The lots differ in GARDECH: charges on lotHigh, with 0, are kept back, and its detail
        // page uses the G template where lotLow's uses D. Only lotLow has an entrance and a door,
        // which show in its page heading.
        db.Execute("UPDATE LOT SET GARDECH=1, GARDEDB=1, ENTREE='A', PORTE='3' WHERE NUM=?", {lotLow});
        db.Execute("UPDATE LOT SET GARDECH=0, GARDEDB=1 WHERE NUM=?", {lotHigh});
        writeRemittanceTemplates();
    }

    qint32 line(qint32 account, qint32 lot, const QString& code, double mt, const QDate& date, const QString& label = "LIGNE",
                const QString& piece = "")
    {
        return entryLine(account, lot, code, mt, date, label, piece);
    }

    bool letter(const QString& date, qint32 first, qint32 last, bool remittance, double remitted, const QString& mode = QString(),
                qint32 account = 0)
    {
        kvb::RemittanceLetterRequest request;
        request.owner = account != 0 ? account : owner;
        request.dateText = date;
        request.first = first;
        request.last = last;
        request.remittance = remittance;
        request.outputPath = path("work/tmp.rtf");
        request.remitted = remitted;
        request.paymentMode = mode;
        const bool made = kvb::LettreReversement(request);
        // The letter rewrites the date in the request: a period comes in as end, TAB, start and
        // goes out as the end alone. It is kept here so that tests can check it.
        dateLeft = request.dateText;
        return made;
    }

    static QString var(const char* name) { return kvb::FusionVar(QString::fromLatin1(name)).value_or(QStringLiteral("<none>")); }
    QString output() { return kvb::ReadRtfTemplate(path("work/tmp.rtf")); }

    qint32 lotHigh = 0;
    qint32 lotLow = 0;
    QString dateLeft;
};

TEST_F(RemittanceLetterTest, PeriodTakesLinesByDateAndPreviousBalanceAsMiscLine)
{
    // Traced: 300 lies before the period, 1000 - 80 = 920 within it and 50 after it. The period's
    // balance is 300 + 920 = 1220, and the new balance adds the later 50 to make 1270.
    line(owner, 0, "", 300, QDate(2025, 12, 20), "REPORT");
    line(owner, lotLow, "L01", 1000, QDate(2026, 2, 1));
    line(owner, lotLow, "HON", -80, QDate(2026, 3, 1));
    line(owner, lotLow, "L01", 50, QDate(2026, 9, 1));
    ASSERT_TRUE(letter(QStringLiteral("30/06/2026\t01/01/2026"), 0, 99999999, false, 0));
    EXPECT_EQ(dateLeft, "30/06/2026");
    EXPECT_EQ(var("REV-DT"), "01/01/2026 au 30/06/2026");
    const QString text = output();
    EXPECT_TRUE(text.contains("S:Op\\'e9rations diverses\\cell \\cell 300,00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Op\\'e9rations ant\\'e9rieures\\cell \\cell 300,00"));
    EXPECT_FALSE(text.contains("REPORT")) << "the earlier line only counts in the previous balance";
    EXPECT_EQ(var("REV-LIBSOLDE"), "Solde cr\\'e9diteur des op\\'e9rations de la p\\'e9riode");
    EXPECT_EQ(var("REV-SOLDE"), "1\\'a0220,00\\'a0FRF");
    EXPECT_EQ(var("REV-SLDNOUV"), "1\\'a0270,00\\'a0FRF") << "the new balance covers every line up to the last";
    EXPECT_EQ(var("REV-LIBREV"), "<none>");
    EXPECT_EQ(var("REV-LIBSLDANC"), "<none>");
    EXPECT_EQ(var("REV-DECHARGE"), "<none>");
}

TEST_F(RemittanceLetterTest, RemittanceBalancesTable)
{
    // The new balance is before + rent + charges - remitted. Case one: 1000 + 150 - 1000 = 150,
    // exactly the charges, so the label gives no amount. Case two: 500 + 1000 - 1500 = 0. Case
    // three: 1000 + 150 - 900 = 250, more than the charges, so their 150,00 is spelled out. Case
    // four: -100 + 50 - 10 = -60, a debtor.
    const struct {
        const char* name;
        double before;        // a line before the range
        double rent;          // on the lot that keeps its charges
        double charges;       // kept back on that lot
        double remitted;      // given by the caller
        const char* newLabel;
        const char* previousLabel;
    } cases[] = {
        {"kept charges left", 0, 1000, 150, 1000, "Nouveau solde cr\\'e9diteur conserv\\'e9 \\'e0 l'Etude (charges locatives)", "<none>"},
        {"account emptied", 500, 1000, 0, 1500, "Compte sold\\'e9", "Solde ant\\'e9rieur cr\\'e9diteur"},
        {"some kept", 0, 1000, 150, 900, "Nouveau solde cr\\'e9diteur conserv\\'e9 \\'e0 l'Etude (charges locatives 150,00)", "<none>"},
        {"debtor", -100, 50, 0, 10, "Nouveau solde d\\'e9biteur", "Solde ant\\'e9rieur d\\'e9biteur"},
    };
    for (const auto& c : cases) {
        // Entries left by one case would count in the balance of the next.
        db.Execute("DELETE FROM ECR");
        if (c.before != 0)
            line(owner, 0, "", c.before, QDate(2026, 1, 5));
        // This line's number opens the range, so the earlier amount must be booked before it and
        // the charges after it.
        const qint32 first = line(owner, lotHigh, "L01", c.rent, QDate(2026, 2, 1));
        if (c.charges != 0)
            line(owner, lotHigh, "CP", c.charges, QDate(2026, 2, 1));
        ASSERT_TRUE(letter(QStringLiteral("15/06/2026"), first, 9999999, true, c.remitted)) << c.name;
        EXPECT_EQ(var("REV-LIBSLDNOUV"), c.newLabel) << c.name;
        EXPECT_EQ(var("REV-LIBSLDANC"), c.previousLabel) << c.name;
        EXPECT_EQ(var("REV-LIBREV"), "Versement du 15/06/2026 (virement)") << c.name;
    }
}

TEST_F(RemittanceLetterTest, ThreePaymentsOnOneDate)
{
    const qint32 first = line(owner, lotLow, "L01", 1000, QDate(2026, 6, 1));
    line(owner, 0, "REV", -500, QDate(2026, 6, 15), "PREMIER", "L");
    line(owner, 0, "REV", -300, QDate(2026, 6, 15), "DEUXIEME", "L");
    const qint32 last = line(owner, 0, "REV", -200, QDate(2026, 6, 15), "TROISIEME", "L");
    // The caller gives 0 as remitted: the amount comes from the REV lines in the range, 500 + 300
    // + 200 = 1000.
    ASSERT_TRUE(letter(QStringLiteral("15/06/2026"), first, last, true, 0));
    EXPECT_EQ(var("REV-MT"), "1\\'a0000,00\\'a0FRF");
    // The first payment isn't listed by its label; the two further ones are, ahead of the closing
    // line with the date and mode.
    EXPECT_EQ(var("REV-LIBREV"), "DEUXIEME\\tab 300,00\\'a0FRF\\par \\tab TROISIEME\\tab 200,00\\'a0FRF\\par \\tab \\tab --------------------\\par "
                                 "\\tab Versement du 15/06/2026 (ch\\'e8que)");
    EXPECT_EQ(var("REV-LIBSLDNOUV"), "<none>") << "the remittance emptied the account, with no previous balance";
    const QString text = output();
    EXPECT_FALSE(text.contains("PREMIER")) << "remittance lines are not miscellaneous lines";
    EXPECT_FALSE(text.contains("Op\\'e9rations diverses"));
    EXPECT_TRUE(text.contains("DECHARGE")) << "a cheque remittance has its discharge page";
}

TEST_F(RemittanceLetterTest, CounterValueAfterTheSwitchOver)
{
    kvb::Settings().BookCurrency = "EUR";
    kvb::Settings().OtherCurrency = "FRF";
    // The rate is euros per franc, so the counter-value is a division: 100 / (1 / 6.55957) =
    // 655.957, shown as 655,96.
    kvb::Settings().CounterValueRate = 1 / 6.55957;
    kvb::SetEuroSwitchDate("01/01/2002");
    kvb::WritePref(kvb::Pref(242), "1");
    EXPECT_EQ(kvb::RemittanceAmountText(100), "100,00\\'a0EUR\\tab (655,96\\'a0FRF)");
    kvb::WritePref(kvb::Pref(242), "0");
    EXPECT_EQ(kvb::RemittanceAmountText(100), "100,00\\'a0EUR");
    // These settings are global and would reach the tests run after this one. The checks above are
    // EXPECT, which go on after a failure, so this reset still runs.
    kvb::SetEuroSwitchDate("");
    kvb::ResetGlobalSettings();
}

TEST_F(RemittanceLetterTest, NoLineNoLetter)
{
    line(owner, lotLow, "L01", 1000, QDate(2026, 2, 1));
    QFile::remove(path("work/tmp.rtf"));
    // The one line has a number below 9000, so the range is empty; an amount to remit doesn't make
    // a letter by itself.
    EXPECT_FALSE(letter(QStringLiteral("15/06/2026"), 9000, 9999999, true, 100));
    EXPECT_FALSE(letter(QStringLiteral("15/06/2026"), 0, 0, true, 100)) << "a range ending at 0";
    EXPECT_FALSE(QFileInfo::exists(path("work/tmp.rtf")));
    // The only entry, of 1 February, lies before the period: it gives a previous balance of 1000
    // but no movement.
    EXPECT_FALSE(letter(QStringLiteral("30/06/2026\t01/03/2026"), 0, 99999999, false, 0))
        << "a cumulative statement of a period without movement, whatever the balance before it";
    EXPECT_FALSE(QFileInfo::exists(path("work/tmp.rtf")));
}

TEST_F(RemittanceLetterTest, PagesByBuildingThenLabelAndTemplateFromFirstKeptGroup)
{
    const qint32 lotLow2 = addLot(3, "A2", 0, platform::Variant::Null());
    db.Execute("UPDATE LOT SET GARDECH=1, GARDEDB=1 WHERE NUM=?", {lotLow2});
    // The lots are booked as B1, A2, A1, the reverse of the expected page order, so the pages must
    // really be sorted.
    const qint32 first = line(owner, lotHigh, "CP", 40, QDate(2026, 2, 1));
    line(owner, lotLow2, "L01", 700, QDate(2026, 2, 2));
    line(owner, lotLow, "L01", 600, QDate(2026, 2, 3));
    line(owner, 0, "", -20, QDate(2026, 2, 4), "FRAIS", "F12");
    // A line of 0 on A1 leaves its balance at 600, the figure checked below.
    line(owner, lotLow, "L02", 0, QDate(2026, 2, 5));
    ASSERT_TRUE(letter(QStringLiteral("15/06/2026"), first, 9999999, true, 1000));
    const QString text = output();
    const QString misc = "<D:Op\\'e9rations diverses>";
    const QString low = "<D:A1 - 8 RUE BASSE - Entr\\'e9e A / Porte 3 - 69002 LYON>";
    const QString low2 = "<D:A2 - 8 RUE BASSE - 69002 LYON>";
    const QString high = "<G:B1 - 4 RUE HAUTE - 69001 LYON>";
    // indexOf gives -1 for a missing text, which could satisfy EXPECT_LT, so each page is first
    // shown to be there.
    for (const QString& page : {misc, low, low2, high})
        ASSERT_TRUE(text.contains(page)) << page.toStdString() << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf(misc), text.indexOf(low));
    EXPECT_LT(text.indexOf(low), text.indexOf(low2));
    EXPECT_LT(text.indexOf(low2), text.indexOf(high));
    EXPECT_TRUE(text.contains("F12 - FRAIS")) << "a miscellaneous line shows its piece";
    // The summary keeps the order the lots were met in the lines (building 3's lots first).
    EXPECT_LT(text.indexOf("S:A2"), text.indexOf("S:A1"));
    EXPECT_LT(text.indexOf("S:A1"), text.indexOf("S:B1"));
    EXPECT_TRUE(text.contains("SOLDE CR\\'c9DITEUR EN FRF 600,00"));
    EXPECT_FALSE(text.contains("DECHARGE")) << "a transfer has no discharge page";
}

TEST_F(RemittanceLetterTest, FarmOwnerKeepsNothingBack)
{
    const qint32 farmOwner = addAccount("4114", "000009", "FERMIER PROPRIO");
    const qint32 tenant = addAccount("4113", "000010", "LOCATAIRE");
    // The page heading takes this name, trimmed, rather than the account's LOCATAIRE.
    db.Execute("UPDATE CPT SET JFC_NOM='  DURAND  ' WHERE NUM=?", {tenant});
    db.Execute("INSERT INTO BAILFERM (NUM, NOBAIL, NUMPROP, NUMLOC) VALUES (44, 'F-01', ?, ?)", {farmOwner, tenant});
    // For a farm owner the entry's lot field holds the NUM of the BAILFERM row, here 44.
    const qint32 first = line(farmOwner, 44, "RSV", 900, QDate(2026, 3, 1));
    ASSERT_TRUE(letter(QStringLiteral("15/06/2026"), first, 9999999, true, 900, QString(), farmOwner));
    const QString text = output();
    EXPECT_TRUE(text.contains("<D:F-01 - DURAND>")) << text.toStdString();
    EXPECT_EQ(var("DET-TOTGAR"), "0,00");
    EXPECT_EQ(var("REV-LIBSLDNOUV"), "<none>");
}

// The templates a new office receives: the statement of a cheque remittance reads whole, with its
// summary, its detail page and its discharge, every field filled.
TEST_F(RemittanceLetterTest, TheShippedTemplatesMakeTheStatement)
{
    // The small templates written by SetUp are removed first, so the statement can only come from
    // the installed files.
    QDir(platform::MapPath(kvb::RentLettersFolder())).removeRecursively();
    ASSERT_TRUE(kvb::InstallRentLetterFiles(platform::MapPath(kvb::GetDataFolder())));
    const qint32 first = line(owner, lotLow, "L01", 1000, QDate(2026, 6, 1), "LOYER JUIN 2026");
    line(owner, lotLow, "HON", -80, QDate(2026, 6, 2), "HONORAIRES DE GESTION");
    // 1000 - 80 = 920, so this payment empties the account; the piece L makes it a cheque and
    // brings the discharge page.
    const qint32 last = line(owner, 0, "REV", -920, QDate(2026, 6, 15), "VERSEMENT", "L");
    ASSERT_TRUE(letter(QStringLiteral("15/06/2026"), first, last, true, 0));
    QFile written(path("work/tmp.rtf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray rtf = written.readAll();
    EXPECT_FALSE(rtf.contains('[')) << "no field left";
    QTextDocument document;
    kvb::ReadRtfDocument(rtf + '}', document);
    const QString text = document.toPlainText();
    for (const char* says : {"Objet : Relevé de gestion - 15/06/2026", "R12 - 000007 MARTIN PAUL", "LOYER JUIN 2026",
                             "HONORAIRES DE GESTION", "Versement du 15/06/2026 (chèque)", "DÉCHARGE", "Détail :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(says))) << says << "\n" << text.toStdString();
}

} // namespace
