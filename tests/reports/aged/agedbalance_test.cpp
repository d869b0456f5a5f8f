#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/job/format/printjobplayer.h"
#include "reports/aged/agedbalance.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ui/reportentries.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

QDate abDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

// Client accounts of class 4111, each in credit, aged by their lines, at the accounting date
// 31/05/2024 (T20 20/03, T8 08/03, T1 01/03).
class AgedBalance : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(9); });
        kvb::WritePref(kvb::Pref::DateComptable, "31/05/2024");
        kvb::Workstation().WorkstationNo = 4;
        addAccount("", "41110000", "CLIENTS", 1);
    }

    void TearDown() override
    {
        kvb::LastMvtPreset().clear();
        kvb::Workstation().WorkstationNo = 0;
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // A client account in credit whose lines are (date, label, DEV) in entry order.
    struct Line {
        const char* date;
        const char* label;
        int dev = 0;
    };
    qint32 client(const char* title, const std::vector<Line>& lines, double credit = 100)
    {
        const qint32 num = addAccount("4111", QStringLiteral("4111%1").arg(++clients_, 4, 10, QChar(u'0')), QString::fromLatin1(title));
        for (const Line& line : lines) {
            db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE, DEV) VALUES (?, ?, 0, ?, ?, 1, ?, ?)",
                       {++entry_, abDate(line.date), num, credit / double(lines.size()), QString::fromLatin1(line.label), line.dev});
        }
        db.Execute("UPDATE CPT SET CREDIT=?, DEBIT=? WHERE NUM=?", {std::max(credit, 0.0), std::max(-credit, 0.0), num});
        return num;
    }

    // The records of the pages drawn into a job of their own, one call a line.
    QString printed(const std::function<bool()>& draw)
    {
        kvb::OpenPrintJob(QStringLiteral("Test"));
        EXPECT_TRUE(draw());
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls.join(u'\n');
    }

    static bool listed(const QString& calls, const QString& account)
    {
        return calls.contains(u'[' + account + u']');
    }

    // The deposit-office fixture: one account per alert level and its edges.
    void depositAccounts()
    {
        client("CLIENT T1", {{"01/03/2024", "VERSEMENT"}});
        client("CLIENT T8", {{"08/03/2024", "VERSEMENT"}});
        client("CLIENT T20", {{"20/03/2024", "VERSEMENT"}});
        client("CLIENT RECENT", {{"21/03/2024", "VERSEMENT"}});
        client("CLIENT REPORT", {{"01/01/2024", "R*15/11/2023 REPORT"}});
        client("CLIENT BASCULE", {{"05/03/2024", "VERSEMENT"}, {"25/05/2024", "CONVERSION", 3}});
        client("CLIENT DEBITEUR", {{"01/02/2024", "PRELEVEMENT"}}, -100);
    }

    // The DATE column of the account's row: the date text drawn at the top of its title.
    static QString shownDate(const QString& calls, const QString& account)
    {
        const QRegularExpression title(QStringLiteral("^text \\d+,(\\d+),\\d+,\\d+ \\[") + QRegularExpression::escape(account)
                                       + QStringLiteral("\\]"),
                                       QRegularExpression::MultilineOption);
        const QRegularExpressionMatch row = title.match(calls);
        if (!row.hasMatch())
            return QString();
        const QRegularExpression date(QStringLiteral("^text \\d+,") + row.captured(1)
                                          + QStringLiteral(",\\d+,\\d+ \\[(\\d\\d\\.\\d\\d\\.\\d{4})\\]"),
                                      QRegularExpression::MultilineOption);
        return date.match(calls).captured(1);
    }

    QStringList seltmp()
    {
        QStringList rows;
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT CPT.LIB AS NOM, SELTMP.TRI AS NIVEAU, SELTMP.USER AS POSTE FROM SELTMP INNER JOIN CPT "
            "ON SELTMP.NUMIN=CPT.NUM ORDER BY CPT.LIB");
        for (; !rs.Eof(); rs.MoveNext())
            rows << rs.Value("NOM").text() + u'=' + rs.Value("NIVEAU").text() + u'@' + QString::number(rs.Value("POSTE").number());
        rs.Close();
        return rows;
    }

    int clients_ = 0;
    int entry_ = 1;
};

TEST_F(AgedBalance, EachDepositOfficeListLeavesOutWhatTheShorterOneLists)
{
    depositAccounts();
    struct Case {
        int days;
        const char* title;
        QStringList listed;
    } cases[] = {
        {20, "Liste des comptes à virer au DO dans 20 jours - Classe  4111", {"CLIENT T20"}},
        {8, "Liste des comptes à virer au DO dans 8 jours - Classe  4111", {"CLIENT BASCULE", "CLIENT T8"}},
        {1, "Liste des comptes à virer au DO dans 1 jour - Classe  4111", {"CLIENT REPORT", "CLIENT T1"}},
    };
    const QStringList all{"CLIENT T1", "CLIENT T8", "CLIENT T20", "CLIENT RECENT", "CLIENT REPORT", "CLIENT BASCULE",
                          "CLIENT DEBITEUR"};
    for (const Case& c : cases) {
        // As the daily closing asks it: the days set program-wide, then the balance print's kind 23.
        const QString text = printed([&c] {
            kvb::TransferNoticeDays() = c.days;
            int type = 0;
            const bool done = kvb::PrintBalance(kvb::TransferListKind, type, false, 0, 0, {}, {}, QStringLiteral("4111"));
            kvb::TransferNoticeDays() = 0;
            return done;
        });
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title), Qt::CaseInsensitive)) << c.days << "\n" << text.toStdString();
        for (const QString& account : all)
            EXPECT_EQ(listed(text, account), c.listed.contains(account))
                << c.days << " " << account.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(AgedBalance, TheAlertSelectionWritesTheMostUrgentLevelForThisWorkstation)
{
    depositAccounts();
    db.Execute("INSERT INTO SELTMP (NUMIN, USER, TRI) VALUES (1, 4, 'ANCIENNE')");
    db.Execute("INSERT INTO SELTMP (NUMIN, USER, TRI) VALUES (1, 5, 'AUTRE POSTE')");
    const QString text = printed([] {
        int type = 0;
        return kvb::PrintBalance(kvb::TransferAlertsKind, type, false, 0, 0, {}, {}, QStringLiteral("*4111"));
    });
    EXPECT_TRUE(text.contains(QStringLiteral("Liste des comptes à virer au DO dans 1, 8 et 20  jours - Classe  4111"),
                              Qt::CaseInsensitive))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dernier mouvement antérieur ou égal au 01/03/2024 ,08/03/2024, 20/03/2024")))
        << text.toStdString();
    EXPECT_EQ(seltmp(), (QStringList{"CLIENT BASCULE=ALERTE_VORELI2@4", "CLIENT REPORT=ALERTE_VORELI3@4",
                                     "CLIENT T1=ALERTE_VORELI3@4", "CLIENT T20=ALERTE_VORELI1@4",
                                     "CLIENT T8=ALERTE_VORELI2@4", "CLIENTS=AUTRE POSTE@5"}));
    // Without "*" the rows are added to those already there.
    printed([] { return kvb::SelectTransferAlerts(QStringLiteral("4111")); });
    EXPECT_EQ(count("SELECT NUM FROM SELTMP WHERE USER=4", {}), 10);
}

// The DATE column of the aged balance shows the date the account is aged by: a switch-over line
// (DEV 2 or 3) after the last movement is passed over there as in the selection, where the plain
// balance shows the line itself.
TEST_F(AgedBalance, TheDateShownIsTheOneTheAccountIsAgedBy)
{
    struct Case {
        const char* title;
        std::vector<Line> lines;
        bool aged; // on or before 31/03/2024
        const char* agedShows;
        const char* balanceShows;
    };
    const Case cases[] = {
        {"BASCULE DEV 3", {{"05/03/2024", "VERSEMENT"}, {"25/05/2024", "CONVERSION", 3}}, true, "05.03.2024", "25.05.2024"},
        {"BASCULE DEV 2", {{"10/03/2024", "VERSEMENT"}, {"20/05/2024", "CONVERSION", 2}}, true, "10.03.2024", "20.05.2024"},
        {"BASCULE RECENTE", {{"10/03/2024", "CONVERSION", 3}, {"20/04/2024", "VERSEMENT"}}, false, "", "20.04.2024"},
        {"REPORT", {{"01/01/2024", "R*15/11/2023 REPORT"}}, true, "15.11.2023", "15.11.2023"},
    };
    for (const Case& c : cases)
        client(c.title, c.lines);
    kvb::ReportCriteria criteria;
    criteria.where = QStringLiteral("CLASSE='4111'");
    kvb::AgeBalanceCriteria(criteria, QStringLiteral("31/03/2024"));
    const QString aged = printed([&criteria] { return kvb::PrintBalancePages(kvb::balancekind::Aged, criteria, nullptr); });
    const QString balance = printed([&criteria] {
        kvb::ReportCriteria plain = criteria;
        plain.keep = nullptr;
        plain.title.clear();
        return kvb::PrintBalancePages(kvb::balancekind::Balance, plain, nullptr);
    });
    for (const Case& c : cases) {
        const QString title = QString::fromLatin1(c.title);
        EXPECT_EQ(listed(aged, title), c.aged) << c.title << "\n" << aged.toStdString();
        EXPECT_EQ(shownDate(aged, title), QString::fromLatin1(c.agedShows)) << c.title << "\n" << aged.toStdString();
        EXPECT_EQ(shownDate(balance, title), QString::fromLatin1(c.balanceShows)) << c.title << "\n" << balance.toStdString();
    }
}

TEST_F(AgedBalance, TheAgedBalanceKeepsTheRangeAndCountsItsCreditAccounts)
{
    client("TROIS MOIS", {{"29/02/2024", "VERSEMENT"}});
    client("UN AN", {{"31/05/2023", "VERSEMENT"}});
    client("INTERETS", {{"01/02/2024", "VERSEMENT"}, {"20/05/2024", "INTERETS 414200"}});
    // Its last line is the last entry's, whatever the dates.
    client("EN DEBIT", {{"10/01/2024", "FRAIS"}, {"01/04/2024", "FRAIS"}}, -50);
    struct Case {
        bool ignoreInterest;
        QStringList listed;
    } cases[] = {
        {false, {"TROIS MOIS"}},
        {true, {"TROIS MOIS", "INTERETS"}},
    };
    for (const Case& c : cases) {
        kvb::ReportCriteria criteria;
        criteria.where = QStringLiteral("CLASSE='4111'");
        criteria.ignoreInterest = c.ignoreInterest;
        const kvb::AgedAccounts kept = kvb::AgeBalanceCriteria(criteria, QStringLiteral("*"));
        const QString text = printed([&criteria] { return kvb::PrintBalancePages(kvb::balancekind::Balance, criteria, nullptr); });
        EXPECT_TRUE(text.contains(QStringLiteral("Balance agée entre le 29/02/2024 et le 31/05/2023 des comptes  4111"),
                                  Qt::CaseInsensitive))
            << text.toStdString();
        for (const char* account : {"TROIS MOIS", "UN AN", "INTERETS", "EN DEBIT"})
            EXPECT_EQ(listed(text, QString::fromLatin1(account)), c.listed.contains(QString::fromLatin1(account)))
                << account << "\n" << text.toStdString();
        EXPECT_EQ(int(kept->size()), c.listed.size());
    }
}

TEST_F(AgedBalance, TheLastMovementPassesOverInterestLinesWithinAndBeforeTheLastEntry)
{
    // The last entry holds a payment then an interest line of the same account.
    const qint32 within = client("DANS L'ECRITURE", {{"10/01/2024", "VERSEMENT"}});
    for (const char* label : {"VERSEMENT", "INTERETS 414200"})
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (500, ?, 0, ?, 10, 1, ?)",
                   {abDate(label[0] == 'V' ? "12/02/2024" : "13/02/2024"), within, QString::fromLatin1(label)});
    // Two entries of interest lines after the last payment.
    client("AVANT", {{"05/01/2024", "VERSEMENT"}, {"01/03/2024", "INTERETS 414200"}, {"02/03/2024", "INTERETS 414200"}});
    kvb::ReportCriteria criteria;
    criteria.where = QStringLiteral("CLASSE='4111'");
    for (const bool ignoreInterest : {false, true}) {
        criteria.ignoreInterest = ignoreInterest;
        const QString text = printed([&criteria] { return kvb::PrintBalancePages(kvb::balancekind::Balance, criteria, nullptr); });
        EXPECT_EQ(text.contains(QStringLiteral("[[ 12.02.24 ]]")), ignoreInterest) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("[[ 05.01.24 ]]")), ignoreInterest) << text.toStdString();
        EXPECT_EQ(shownDate(text, QStringLiteral("DANS L'ECRITURE")), ignoreInterest ? QString() : QStringLiteral("13.02.2024"));
        EXPECT_EQ(shownDate(text, QStringLiteral("AVANT")), ignoreInterest ? QString() : QStringLiteral("02.03.2024"));
    }
}

TEST_F(AgedBalance, ASilentRunUnderAPresetAgesOnOrBeforeItAndCountsTheCreditAccounts)
{
    client("ANCIEN CREDIT", {{"15/01/2024", "VERSEMENT"}});
    client("ANCIEN DEBIT", {{"10/01/2024", "FRAIS"}}, -20);
    client("AU JOUR DIT", {{"31/01/2024", "VERSEMENT"}});
    client("RECENT", {{"20/04/2024", "VERSEMENT"}});
    kvb::LoadClassesAux();
    kvb::LastMvtPreset() = QStringLiteral("31/01/2024");
    kvb::AgedCreditCount() = -1;
    const QString text = printed([] {
        int type = 2;
        return kvb::PrintBalance(kvb::AgedBalanceKind, type, false, 2);
    });
    EXPECT_TRUE(text.contains(QStringLiteral("[Balance agée au 31/01/2024 des comptes  4111]"))) << text.toStdString();
    for (const char* account : {"ANCIEN CREDIT", "ANCIEN DEBIT", "AU JOUR DIT"})
        EXPECT_TRUE(listed(text, QString::fromLatin1(account))) << account;
    EXPECT_FALSE(listed(text, QStringLiteral("RECENT")));
    EXPECT_TRUE(text.contains(QStringLiteral("3 CPTES (1 D. + 2 C. + 0 S.)]"))) << text.toStdString();
    EXPECT_EQ(kvb::AgedCreditCount(), 2);
}

TEST_F(AgedBalance, TheGeneralAccountsAgeJournalsByTheirLinesToo)
{
    const qint32 bank = addAccount("", "51200000", "BANQUE");
    const qint32 journal = addAccount("", "JL01", "JOURNAL BANQUE", 2);
    addAccount("", "JL02", "JOURNAL INACTIF", 2);
    db.Execute("UPDATE CPT SET JL='01', CREDIT=40 WHERE NUM=?", {journal});
    db.Execute("UPDATE CPT SET JL='02' WHERE NCPT='JL02'");
    db.Execute("UPDATE CPT SET DEBIT=40 WHERE NUM=?", {bank});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (2, ?, 0, ?, -40, 1, 'FRAIS')",
               {abDate("05/01/2024"), bank});
    kvb::ReportCriteria criteria;
    criteria.where = QStringLiteral("CLASSE=''");
    kvb::AgeBalanceCriteria(criteria, QStringLiteral("31/01/2024"));
    const QString text = printed([&criteria] { return kvb::PrintBalancePages(kvb::balancekind::Balance, criteria, nullptr); });
    EXPECT_TRUE(text.contains(QStringLiteral("[Balance agée au 31/01/2024 des comptes  généraux]"))) << text.toStdString();
    EXPECT_TRUE(listed(text, QStringLiteral("BANQUE")));
    EXPECT_TRUE(listed(text, QStringLiteral("JOURNAL BANQUE")));
    EXPECT_FALSE(listed(text, QStringLiteral("JOURNAL INACTIF"))) << "no line, no age";
}

} // namespace
