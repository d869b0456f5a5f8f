// A rent year in which the collection dialog opens from the "Loyers" and "Fermages" menus: the
// tenant classes, the accounts a receipt is posted with, an administrator, the accounting date
// 15/06/2026; the gate's date dialog and draft alert answered as each test says.
#pragma once

#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "rents/ui/collection/drecul.h"
#include "rents/ui/common/rentmenucommands.h"
#include "tests/rents/rentleasefixture.h"

#include <QApplication>
#include <QTest>

namespace kvbtest {

class DRecuLTest : public RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}, {"41130000", "FERMIERS", 1},
                            {"41140000", "BAILLEURS", 2}});
        const std::pair<int, const char*> accounts[] = {{69, "70610000"}, {105, "70620000"}, {29, "43100000"}, {30, "64510000"}};
        for (const auto& [pref, ncpt] : accounts) {
            kvb::WritePref(kvb::Pref(pref), QString::fromLatin1(ncpt));
            addAccount("", ncpt, "COMPTE");
        }
        kvb::WritePref(kvb::Pref::CompteTvaCollectee, "4457100");
        addAccount("", "44571000", "TVA COLLECTEE PAIRE");
        addAccount("", "44571001", "TVA COLLECTEE IMPAIRE");
        kvb::rents::RegisterMenuCommands(commands, {.wentToDraft =
                                                        [this](const QString& name) {
                                                            drafts << name;
                                                            return false;
                                                        },
                                                    .askDate =
                                                        [this](QString& date, bool advance) {
                                                            asked << (advance ? "avance " : "") + date;
                                                            if (dateAnswer.isEmpty())
                                                                return false;
                                                            date = dateAnswer;
                                                            return true;
                                                        },
                                                    .runTimer1 = [this] { ++timerRuns; },
                                                    .menuTag = [](const QString& array, int index) {
                                                        const QString entry = array == QLatin1String("MenuLoyerAvance1") ? "10" : "15";
                                                        return (index == 2 ? QStringLiteral("AVANCE=") : QStringLiteral("PASAVANCE=")) + entry;
                                                    }});
        kvb::WritePref(kvb::Pref::DateComptable, "15/06/2026");
        savedUser = kvb::CurrentUser();
        kvb::SetAdministratorWithoutLogin();
    }
    void TearDown() override
    {
        kvb::CurrentUser() = savedUser;
        kvb::SetClassesAux({});
        RentLeaseTest::TearDown();
    }

    // A rent lease whose certificates are not asked for.
    qint32 rentLease()
    {
        const qint32 lease = addLease({}, {lotA1});
        db.Execute("UPDATE BAIL SET JUSTIFASSU=2, JUSTIFENTRETIEN=2 WHERE NUM=?", {lease});
        return lease;
    }

    qint32 addItem(qint32 lease, const QString& code, const QString& lib, double mt, const char* table = "APPELS")
    {
        db.Execute(QStringLiteral("INSERT INTO %1 (NUMBAIL, CODE, LIB, MT) VALUES (?, ?, ?, ?)").arg(table), {lease, code, lib, mt});
        return lastNum(table);
    }

    // The text typed into a box and validated with Enter, as the user does.
    static void enter(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.setText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    kvb::MenuCommands commands;
    QStringList drafts;
    QStringList asked;      // the dates the date dialog was opened on
    QString dateAnswer;     // the date confirmed there, "" for a cancel
    int timerRuns = 0;
    kvb::CurrentUserRecord savedUser;
};

} // namespace kvbtest
