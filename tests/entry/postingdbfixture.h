// A small office for the posting tests: the accounting date, a bank journal and a second bank
// account with its own journal, the internal-transfer account 58000000, client class 4110 with
// its collective and two clients, an undivided owner account of class 4112 with two co-owners,
// the indivision journal 41, and the scripted dialogs. Lines for the grid are built by line().
#pragma once

#include "accounts/entrynumbers/lastentryno.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/workstation.h"
#include "entry/posting/postingline.h"
#include "platform/uiservices/scripteddialogs.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/forkedworkstations.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

namespace kvbtest {

// The entry counter the lock file compares is read from the database, as the program does: for
// the tests where other processes post.
class DatabaseCounterServices : public FakeWorkstationServices {
public:
    qint32 LastEntryNo(bool edi) override { return kvb::GetLastNoEcr(edi, QString(), false); }
};

class PostingDbTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        dialogs.SetFailureHook([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
        scope = std::make_unique<platform::ui::ScopedDialogService>(dialogs);
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        kvb::CurrentUser().PROFIL = 1;
        kvb::SetCurrentUserRef(QStringLiteral("ABC"));
        kvb::Workstation().WorkstationNo = 3;
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
        kvb::WritePref(kvb::Pref::DateSaisieDAvance, QStringLiteral("17/03/2026"));
        kvb::WritePref(kvb::Pref::TypeJourneeEnCours, QStringLiteral("0"));

        transit = addAccount("", "58000000", "VIREMENTS INTERNES");
        bank = addJournal("12", "51210000", "BANQUE CDC");
        otherBank = addJournal("13", "51300000", "BANQUE POSTALE");
        sales = addJournal("70", "70000000", "JOURNAL DES PRODUITS");
        indivJournal = addJournal("41", "41000000", "JOURNAL INDIVISION");
        clientsCollective = addAccount("", "41100000", "CLIENTS", 1);
        client = addAccount("4110", "000123", "DUPONT");
        client2 = addAccount("4110", "000124", "DURAND");
        fees = addAccount("", "70610000", "EMOLUMENTS");
        ownersCollective = addAccount("", "41120000", "PROPRIETAIRES", 1);
        undivided = addAccount("4112", "000050", "INDIVISION MARTIN");
        db.Execute("UPDATE CPT SET INDIV=1 WHERE NUM=?", {undivided});
        coOwner1 = addAccount("4112", "000051", "MARTIN PAUL");
        coOwner2 = addAccount("4112", "000052", "MARTIN JEANNE");
        addShare(undivided, coOwner1, "1/3");
        addShare(undivided, coOwner2, "2/3");
    }

    void TearDown() override
    {
        scope.reset();
        EXPECT_EQ(dialogs.Unused(), 0);
        kvb::CurrentUser() = {};
        kvb::SetCurrentUserRef(QString());
        AccountsDbTest::TearDown();
    }

    qint32 addJournal(const QString& jl, const QString& ncpt, const QString& lib)
    {
        const qint32 num = addAccount("", ncpt, lib, 2);
        db.Execute("UPDATE CPT SET JL=? WHERE NUM=?", {jl, num});
        return num;
    }

    void addShare(qint32 prop, qint32 owner, const QString& part)
    {
        db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, ?)", {prop, owner, part});
    }

    // The table of the activity declaration's texts, which its module creates on a year it opens,
    // with the analytic extraction marked up to date.
    void markAnalyticExtractionUpToDate()
    {
        db.Execute("CREATE TABLE DAPDATA (NUM COUNTER, LCODE TEXT(50), TEXTE MEMO)");
        db.Execute("INSERT INTO DAPDATA (LCODE, TEXTE) VALUES ('EXTRAIT_ANA', '1')");
    }

    // The levies on interest at 12,8 % and 17,2 %, both on account 44260000 (answered).
    qint32 addLevyRates()
    {
        const qint32 levies = addAccount("", "44260000", "ETAT PRELEVEMENTS");
        const std::pair<int, const char*> prefs[] = {{379, "44260000"}, {380, "PRELEV. FORF. OBLIG."}, {381, "12,80"},
                                                     {382, "44260000"}, {383, "PRELEV. SOC."},        {384, "17,20"},
                                                     {385, "9,20"},     {386, "0,50"},                {387, "7,50"},
                                                     {388, "0,00"},     {389, "0,00"}};
        for (const auto& [number, text] : prefs)
            kvb::WritePref(static_cast<kvb::Pref>(number), QString::fromUtf8(text));
        return levies;
    }

    // The levy rates and one IFU beneficiary holding the whole of the client account; answers the
    // levy account.
    qint32 addInterestLevies()
    {
        const qint32 levies = addLevyRates();
        db.Execute("INSERT INTO INTERV (ADR1, IFU_BENEF, IFU_STATUT, IFU_RESIDENT, IFU_PAYS, DELETED) "
                   "VALUES ('DUPONT', 1, 0, 1, 'FRANCE', 0)");
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV, IFU_PART) VALUES (?, ?, '100%')",
                   {client, number("SELECT MAX(NUM) FROM INTERV")});
        return levies;
    }

    // The interest line of 100,00 on the client account that closes a consignation account.
    kvb::PostingLine consignationInterest(qint32 noEcr, qint32 consignation)
    {
        kvb::PostingLine made = line(noEcr, "12", bank, "4110-000123", client, "100,00", "INTERETS VERSES POUR LE COMPTE DO");
        made.lAutoKind = kvb::autokind::ConsignationClosed;
        made.lAutoLink = consignation;
        return made;
    }

    // A typed line: journal code and its row, the account cell and NUM, the amount cell, the label.
    kvb::PostingLine line(qint32 noEcr, const QString& jl, qint32 journalRow, const QString& accountCell, qint32 numCpt,
                          const QString& amount, const QString& label, const QString& piece = QString())
    {
        kvb::PostingLine made;
        made.noEcr = noEcr;
        made.colJl = jl;
        made.numJl = journalRow;
        made.sCptJl = value("SELECT NCPT FROM CPT WHERE NUM=?", {journalRow}).text().left(6);
        made.colCpt = accountCell;
        made.numCpt = numCpt;
        made.colMt = amount;
        made.colLib = label;
        made.colPiece = piece;
        made.validated.fill(true);
        return made;
    }

    // A two-line entry in the sales journal: the client credited, the fees debited.
    void addSaleEntry(kvb::PostingGrid& grid, qint32 noEcr, const QString& amount)
    {
        grid.lines.push_back(line(noEcr, "70", sales, "4110-000123", client, amount, "HONORAIRES DUPONT"));
        grid.lines.push_back(line(noEcr, "70", sales, "70610000", fees, "-" + amount, "HONORAIRES DUPONT"));
    }

    platform::Variant value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        const platform::Variant read = rs.Eof() ? platform::Variant() : rs.Value(0);
        rs.Close();
        return read;
    }

    double number(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        const platform::Variant read = value(sql, parameters);
        return read.isNull() || read.isEmpty() ? 0.0 : read.number();
    }

    double balance(qint32 num)
    {
        return number("SELECT CREDIT-DEBIT FROM CPT WHERE NUM=?", {num});
    }

    // No database nor lock file may be open in this process while other workstations are forked.
    void closeForFork() { forkedYear.close(); }

    // The year and the lock file open again, in the test or in a forked workstation.
    void reopen() { forkedYear.reopen(); }

    platform::ui::ScriptedDialogs dialogs;
    std::unique_ptr<platform::ui::ScopedDialogService> scope;
    kvbtest::ForkedYear forkedYear{db};
    qint32 transit = 0, bank = 0, otherBank = 0, sales = 0, indivJournal = 0, clientsCollective = 0, client = 0,
           client2 = 0, fees = 0, ownersCollective = 0, undivided = 0, coOwner1 = 0, coOwner2 = 0;
};

} // namespace kvbtest
