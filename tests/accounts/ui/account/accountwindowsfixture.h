// The account windows of a small year made from the menus: general accounts, clients "4110" (one
// confidential account), rent owners "4112" and the confidential class "4610".
#pragma once

#include "accounts/ui/account/accountmenucommands.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/account/fcpt.h"
#include "core/commands/menucommands.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/entrymenu.h"

#include <QMdiArea>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace kvbtest {

class AccountWindowsTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        addAccount("", "41100000", "CLIENTS", 1);
        addAccount("", "41120000", "PROPRIETAIRES", 1);
        addAccount("", "46100000", "CONFIDENTIELS", 1);
        general = addAccount("", "51200000", "BANQUE");
        addAccount("", "53000000", "CAISSE");
        first = addAccount("4110", "1001", "ALPHA");
        secret = addAccount("4110", "1002", "BETA", 0, 1);
        addAccount("4110", "1003", "GAMMA");
        owner = addAccount("4112", "7", "DURAND");
        confidential = addAccount("4610", "3", "X");
        kvb::CurrentUser().PROFIL = 5;
        kvb::CurrentUser().COMPTA4 = 0;
        addMoreAccounts();
        area.show();
        kvb::AllFCptLoad(&area);
        kvb::accounts::RegisterMenuCommands(commands);
    }

    void TearDown() override
    {
        kvb::UnloadAllFCpt();
        kvb::CurrentUser() = {};
        AccountsDbTest::TearDown();
    }

    // Rows a test's own fixture adds before the windows are made.
    virtual void addMoreAccounts() {}

    kvb::FCpt& window(int i) { return *kvb::aFCpt().at(std::size_t(i)); }
    void grantConfidential() { kvb::CurrentUser().PROFIL = 1; }

    // Entries allowed: the windows offer their new card, save and delete.
    EntryMenu entryMenu;
    QMdiArea area;
    kvb::MenuCommands commands;
    qint32 general = 0, first = 0, secret = 0, owner = 0, confidential = 0;
};

// The same year with an account of every class: consignments "4119", tenants "4111" and farm
// tenants "4113" besides the others; accountOf gives the account of a class ("" the general one).
class EachClassWindowsTest : public AccountWindowsTest {
protected:
    void addMoreAccounts() override
    {
        addAccount("", "41190000", "CONSIGNATIONS", 1);
        addAccount("", "41110000", "LOCATAIRES", 1);
        addAccount("", "41130000", "FERMIERS", 1);
        accountOf["4119"] = addAccount("4119", "5", "CONSIGNE");
        accountOf["4111"] = addAccount("4111", "6", "LOCATAIRE");
        accountOf["4113"] = addAccount("4113", "9", "FERMIER");
        accountOf["4110"] = first;
        accountOf["4112"] = owner;
        accountOf["4610"] = confidential;
        accountOf[""] = general;
        addEachClassExtras();
    }

    // Rows a test's own fixture adds after the accounts of every class.
    virtual void addEachClassExtras() {}

    // Opens the class's account on its card, the window shown.
    kvb::FCpt& open(const QString& classe)
    {
        grantConfidential();
        for (kvb::FCpt* w : kvb::aFCpt()) {
            if (w->Classe == classe) {
                EXPECT_GE(kvb::OpenFicheCpt(accountOf.at(classe), 0, 0, false, false), 0) << classe.toStdString();
                return *w;
            }
        }
        throw std::runtime_error("no window of that class");
    }

    std::map<QString, qint32> accountOf;
};

} // namespace kvbtest
