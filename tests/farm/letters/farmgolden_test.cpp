// The documents made from the program's own farm templates, byte for byte: an invoicing run's
// letters (one with its land-tax letter) and an owner's statement with its detail page. A golden
// file is rewritten from the made one when KVBTEST_WRITE_GOLDEN is set, for a reviewed change of
// the templates.
#include "core/records/prefs/prefs.h"
#include "farm/invoicing/farminvoicingrun.h"
#include "farm/invoicing/farmstatementrun.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/letterprefs.h"
#include "rents/records/leasetemplates.h"
#include "rents/settings/rentsettings.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Seeds a database with one owner, one tenant and two quarterly leases, runs the invoicing and
// then the owner statements on it, and compares both resulting files with stored ones. Everything
// that could reach the text is pinned in the setup: VAT rate, due days, office preferences,
// letterhead, names and tax rates. The statements report on what the invoicing run has stored, so
// the two runs cannot be swapped or separated. Changing any seeded value changes the made bytes
// and calls for new golden files.
class FarmGoldenTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        // The base fixture provides db and path(), so its setup has to come before anything else
        // here.
        FarmDbTest::SetUp();
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', ?)", {QDate(2014, 1, 1)});
        // Preferences 121 to 132 hold one due day for each month, here the 15th.
        for (int month = 1; month <= 12; ++month)
            kvb::WritePref(kvb::Pref(120 + month), "15");
        for (const auto& [number, value] : std::vector<std::pair<int, QString>>{
                 {74, "5"}, {76, "1000"}, {166, "0"}, {181, "0"}, {112, "15/12/2025"}, {201, "Maître NOTAIRE"}, {202, "Notaire"}})
            kvb::WritePref(kvb::Pref(number), value);
        kvb::LoadParamLoyers();
        QDir().mkpath(path(QStringLiteral("letters")));
        kvb::WritePref(kvb::letterpref::DossierCourriers, path(QStringLiteral("letters")));
        const QString letterhead = platform::MapPath(kvb::RentLettersFolder() + QStringLiteral("Entête vierge.rtf"));
        // QFile does not create missing folders, so the letterhead's folder is made before the
        // file is opened.
        QDir().mkpath(QFileInfo(letterhead).absolutePath());
        QFile out(letterhead);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20 ETUDE DE MAITRE NOTAIRE\\par }");
        out.close();
        owner = addAccount("4114", "000001", "DUPONT JEAN");
        tenant = addAccount("4113", "000001", "GAEC DES PRES");
        db.Execute("UPDATE CPT SET JFC_NOM='GAEC des Prés', JFC_ADRESSE='Le Bourg', JFC_CODPOST='12000', JFC_VILLE='RODEZ' WHERE NUM=?",
                   {tenant});
        const qint32 dep = addDepartment("12", "AVEYRON");
        // Both leases link the same tenant and owner. That is why the test expects two invoice
        // letters but a single owner's statement.
        for (const char* no : {"000001", "000002"}) {
            db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, TERMINE, PERFACT, MOISFACT, TAXE, TAXEHAB, TYPEBAIL, "
                       "NUMDEP1, NUMDEN1, QTDEN1, FACTIMPOT) VALUES (?, ?, ?, 1, 0, 3, '03/06/09/12', 2, 2, 0, ?, -1, 1200, 0)",
                       {QString::fromLatin1(no), tenant, owner, dep});
        }
        // The first lease pays the land tax of one commune: its letter carries the land-tax letter.
        const qint32 commune = addCommune("012", "SAINT-JEAN", 1);
        db.Execute("UPDATE COMMUNE SET TXCOMMUNE=20, TXDEPART=10, DTMAJ=? WHERE NUM=?", {QDate(2025, 10, 1), commune});
        // The literal 1 is the row number of the first lease inserted above. Inserting another
        // lease before the loop would move the land tax to a different lease.
        db.Execute("INSERT INTO IMPOT (NUMBAIL, NUMCOM, REVENU, PARTCOM, PARTDEP, ORDRE) VALUES (1, ?, 1000, 50, 50, 1)", {commune});
    }
    // Returns void because ASSERT_TRUE needs it. A failed ASSERT leaves this helper but not the
    // calling test, which goes on to its next step.
    static void expectGolden(const QString& made, const char* name)
    {
        QFile file(made);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << made.toStdString();
        const QByteArray bytes = file.readAll();
        const QString golden = QStringLiteral(KVBTEST_FARM_GOLDEN "/") + QLatin1String(name);
        // In rewriting mode the golden file is replaced first and then compared like any other, so
        // the comparison passes on the new content. The inner QFile closes at the end of the
        // block, which flushes it before it is reopened for reading.
        if (qEnvironmentVariableIsSet("KVBTEST_WRITE_GOLDEN")) {
            QFile out(golden);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
        }
        QFile expected(golden);
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << golden.toStdString();
        EXPECT_EQ(bytes.toStdString(), expected.readAll().toStdString()) << name;
    }
    qint32 owner = 0;
    qint32 tenant = 0;
};

TEST_F(FarmGoldenTest, InvoicingRunAndStatementWithDetail)
{
    kvb::farm::FarmInvoicingOptions options;
    options.period = QStringLiteral("03/2026");
    options.layout = 2;
    kvb::farm::FarmInvoicingResult run;
    {
        // The script answers the confirmation box and lives just for this block, so the statement
        // run below has no prepared answer.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment générer les factures pour l'échéance");
        run = kvb::farm::RunFarmInvoicing(options, {});
    }
    ASSERT_EQ(run.letters, 2);
    expectGolden(run.document, "facturation-032026.rtf");

    const kvb::farm::FarmStatementRunResult statements =
        kvb::farm::RunFarmStatements(true, QStringLiteral("03/2026"), true, kvb::FarmStatementFilter::All);
    ASSERT_EQ(statements.letters, 1);
    expectGolden(statements.document, "releve-proprietaire-032026.rtf");
}

} // namespace
