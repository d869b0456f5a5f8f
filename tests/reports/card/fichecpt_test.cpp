#include "core/records/prefs.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/pdfoutput.h"
#include "reports/card/fichecpt.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

class AccountCard : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // The card of account num, read back from its PDF; its page count in pages.
    QString card(qint32 num, int& pages)
    {
        kvb::OpenPrintJob(QStringLiteral("Fiche compte"));
        kvb::PrintFicheCpt(num);
        kvb::ClosePrintJob();
        const QString pdf = path(QStringLiteral("card%1.pdf").arg(num));
        kvb::WritePrintJobPdf(pdf, true, 0, 0);
        const QString text = QFile::exists(pdf) ? kvbtest::PdfText(pdf) : QString();
        pages = kvbtest::PdfPageCount(text);
        return text;
    }
};

TEST_F(AccountCard, AGeneralAccountHasNoMatterAndOnlyItsClosingSetting)
{
    const qint32 bank = addAccount("", "51200000", "BANQUE CDC");
    db.Execute("UPDATE CPT SET CLOSUP=1, BQ_FORMAT=1, BQ_IBAN='FR7640031000010000000000068', BQ_BIC='CDCGFRPPXXX' WHERE NUM=?",
               {bank});
    int pages = 0;
    const QString text = card(bank, pages);
    EXPECT_EQ(pages, 1);
    for (const char* expected : {"FICHE DE COMPTE", "Compte :", "51200000 BANQUE CDC", "Supprimé en fin d'exercice si soldé :",
                                 "Oui", "IBAN :", "FR7640031000010000000000068", "BIC :", "Adresse alternative :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected << "\n" << text.toStdString();
    for (const char* absent : {"Affaire :", "Catégorie :", "Code banque :", "Oppositions :"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

TEST_F(AccountCard, AnOwnerShowsRemittanceRatesCoOwnersAndOppositions)
{
    const qint32 owner = addAccount("4112", "7", "DURAND");
    const qint32 partner = addAccount("4112", "8", "MARTIN");
    db.Execute("UPDATE CPT SET AFF='SUCCESSION', PROP_PER=2, PROP_MOIS='1', PROP_MODE=1, PROP_HONO=1, PROP_HONOLOYER=6, "
               "OPP='Première ligne*seconde ligne' WHERE NUM=?",
               {owner});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/2')", {owner, partner});
    int pages = 0;
    const QString text = card(owner, pages);
    for (const char* expected : {"4112-7 DURAND", "Affaire :", "SUCCESSION", "Catégorie :", "Ordinaire",
                                 "Gardé en fin d'exercice si soldé :", "Adresse spécifique pour chèque :", "Reversement :",
                                 "Trimestrielle", "Mois :", "Chèque", "Taux spécifiques", "Sur loyers :", "6,00 %",
                                 "Sur charges :", "Sur OM :", "Indivision :", "4112-8 MARTIN", "1/2", "Oppositions :",
                                 "Première ligne\nseconde ligne"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(AccountCard, ATenantShowsItsCollectionAndAnUnknownAccountPrintsNothing)
{
    const qint32 tenant = addAccount("4113", "9", "FERMIER");
    int pages = 0;
    const QString text = card(tenant, pages);
    EXPECT_TRUE(text.contains("Encaissement :"));
    EXPECT_FALSE(text.contains("Lettre d'avis")) << "farm tenants get no notice letter";
    card(999999, pages);
    EXPECT_EQ(pages, 0);
}

} // namespace
