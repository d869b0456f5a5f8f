// The record kept when the new deposit-account period opens: the balances of the general accounts
// and of the 4119 class, as a PDF in the VORELI records.
#include "accounts/records/classtable.h"
#include "core/users/currentuser.h"
#include "print/layout/reportheaderentryno.h"
#include "reports/ui/voreliactivationlog.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Everything that SetUp installs lasts beyond one test: the print engine, the entry-number hook
// and the current user. TearDown therefore undoes all three before the base fixture goes.
class VoreliActivationLog : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // The hook answers 3 for every path and database, so the report needs no earlier printing
        // to number itself.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(3); });
        // This date is where the name of the PDF comes from: 15/04/2024 gives the prefix 20240415.
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        kvb::CurrentUser().PROFIL = 99;
    }

    void TearDown() override
    {
        kvb::CurrentUser() = {};
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }
};

TEST_F(VoreliActivationLog, GeneralAndConsignedAccountsAreKeptAsAPdf)
{
    const qint32 bank = addAccount("", "51200000", "BANQUE CDC");
    db.Execute("UPDATE CPT SET DEBIT=250 WHERE NUM=?", {bank});
    addAccount("", "41100000", "CLIENTS", 1);
    addAccount("", "41190000", "CONSIGNATIONS", 1);
    const qint32 client = addAccount("4110", "000123", "DUPONT");
    const qint32 consigned = addAccount("4119", "000777", "DUPONT SUCCESSION");
    db.Execute("UPDATE CPT SET CREDIT=800 WHERE NUM IN (?, ?)", {client, consigned});
    // MT is signed with credit positive, so each line equals its account's CREDIT minus DEBIT: 0 -
    // 250 = -250 for the bank, 800 for the two others.
    for (const auto& [account, amount] : {std::pair{bank, -250}, std::pair{client, 800}, std::pair{consigned, 800}})
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (1, ?, 0, ?, ?, 1, 'DEPOT')",
                   {QDate(2024, 2, 1), account, amount});
    // The classes are loaded once the collective accounts 41100000 and 41190000 are in the table.
    kvb::LoadClassesAux(db);

    kvb::PrintVoreliActivationLog();

    // The wildcard covers the part of the name after the date, and exactly one match is required.
    const QStringList files = QDir(path(QStringLiteral("data/EDI-LOG/VORELI")))
                                  .entryList({QStringLiteral("20240415-* - Activation VORELI.PDF")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << QDir(path(QStringLiteral("data/EDI-LOG/VORELI"))).entryList().join(',').toStdString() << " | "
                               << QDir(path(QStringLiteral("data"))).entryList().join(',').toStdString();
    const QString text = kvbtest::PdfText(path("data/EDI-LOG/VORELI/" + files.first()));
    EXPECT_TRUE(text.contains("BANQUE CDC")) << text.toStdString();
    EXPECT_TRUE(text.contains("DUPONT SUCCESSION"));
    // The number is searched for, because the client's name is also part of the consigned
    // account's name and would be found anyway.
    EXPECT_FALSE(text.contains("000123")) << "only the 4119 class among the auxiliary ones";
}

} // namespace
