// The rent-call letters window offscreen: which leases "Avis d'échéance..." lists, its caption,
// the lease opened by a double click, a lease added through "Ajouter" and taken out through "Enlever",
// the sort by number, the letters of the list with the closing question, and the receipt mode on the
// period asked.
#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/windows/forms.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/records/leasetemplates.h"
#include "rents/ui/lease/dfindbail.h"
#include "rents/ui/lease/fbail.h"
#include "rents/ui/letters/fappel.h"
#include "rents/ui/common/rentmenucommands.h"
#include "tests/core/questionscript.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class FAppelTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        kvb::SetEntryAllowed(false); // the working date is the accounting date, 15/06/2026
        kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}});
        kvb::rents::RegisterMenuCommands(commands, {});
        owner = addAccount("4112", "000001", "DUPONT JEAN");
        always = lease("00001", "MARTIN", 1, 500, 500, QDate(2026, 6, 1));
        halfPaid = lease("00002", "BERNARD", 0, 300, 500, QDate(2026, 6, 1)); // less due than a period
        normal = lease("00003", "ALAIN", 0, 500, 500, QDate(2026, 6, 1));  // a plain call: no letter
        later = lease("00004", "CLAUDE", 1, 500, 500, QDate(2026, 7, 1));  // called after the working date
    }
    void TearDown() override
    {
        if (kvb::FAppel* window = platform::ui::FindForm<kvb::FAppel>())
            window->Unload();
        kvb::SetClassesAux({});
        kvb::SetEntryAllowed(true);
        RentsDbTest::TearDown();
    }
    qint32 lease(const QString& no, const QString& tenant, int always, double due, double normal, const QDate& call)
    {
        const qint32 account = addAccount("4111", no, tenant);
        db.Execute("UPDATE CPT SET LOC_APPEL=? WHERE NUM=?", {always, account});
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, TOTECH, TOTNORMAL, DTAPPEL, AVISEXCEP) VALUES (?, ?, ?, ?, ?, ?, 0)",
                   {no, owner, account, due, normal, call});
        return lastNum("BAIL");
    }
    kvb::FAppel& open(kvb::rents::MenuLoyerItem item = kvb::rents::MenuLoyerItem::AvisDEcheance)
    {
        commands.Run("MenuLoyer", int(item));
        return *platform::ui::FindForm<kvb::FAppel>();
    }
    static void writeTemplate(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    QList<qint32> listed(const kvb::FAppel& window)
    {
        QList<qint32> leases;
        for (int row = 0; row < window.SSDBGrid1->rowCount(); ++row)
            leases.append(window.RowLease(row));
        return leases;
    }

    kvb::MenuCommands commands;
    qint32 always = 0, halfPaid = 0, normal = 0, later = 0;
};

TEST_F(FAppelTest, TheDueNoticesListTheLeasesThatNeedALetter)
{
    kvb::FAppel& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(listed(window), (QList<qint32>{halfPaid, always})) << "by tenant";
    EXPECT_EQ(window.Caption(), "Avis d'échéance - 2 locataire(s)");
    EXPECT_EQ(window.SSDBGrid1->item(0, 1)->text(), "4111-00002 BERNARD");
    EXPECT_EQ(window.SSDBGrid1->item(0, 2)->text(), "01/06/2026");
    EXPECT_TRUE(window.Command1[0].isEnabled());
    EXPECT_TRUE(window.Command1[1].isEnabled());
    EXPECT_TRUE(window.Command1[3].isEnabled());
    window.SortBy(0);
    EXPECT_EQ(listed(window), (QList<qint32>{always, halfPaid})) << "by number";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(217)), "0");
}

// A cheque of 300 held for its cashing delay has paid 300 of a call of 500 and stays in the
// tenant's balance until remitted: the 200 left is not a plain period, so the lease gets a letter.
TEST_F(FAppelTest, AChequeHeldForItsDelayIsNotCountedTwice)
{
    const qint32 held = lease("00005", "DURAND", 0, 200, 500, QDate(2026, 6, 1));
    const qint32 account = lastNum("CPT");
    db.Execute("INSERT INTO ECR (NOECR, NUMCPT, PIECE, MT, AVANCE) VALUES (1, ?, 'R', 300, 0)", {account});
    db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC, TOT) VALUES ('R', ?, 300)", {account});
    db.Execute("UPDATE CPT SET CREDIT=300, DEBIT=0 WHERE NUM=?", {account});
    EXPECT_EQ(listed(open()), (QList<qint32>{halfPaid, held, always}));
}

TEST_F(FAppelTest, ADoubleClickOpensTheLeaseOfTheRow)
{
    kvb::FAppel& window = open();
    emit window.SSDBGrid1->cellDoubleClicked(1, 0);
    kvb::FBail* record = platform::ui::FindForm<kvb::FBail>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CurrentNum(), window.RowLease(1));
    record->Unload();
}

TEST_F(FAppelTest, AddedAndTakenOutThroughTheLeaseSearch)
{
    kvb::FAppel& window = open();
    kvbtest::WhenShownModal<kvb::DFindBail>([](kvb::DFindBail& dialog) {
        dialog.Text1->setText("00003");
        dialog.command("FIND");
        dialog.ChooseRow(0);
    });
    window.Command1[2].click();
    EXPECT_EQ(listed(window), (QList<qint32>{normal, halfPaid, always})) << "its tenant now always gets a letter";
    EXPECT_EQ(window.RowLease(window.SSDBGrid1->currentRow()), normal);
    window.SSDBGrid1->setCurrentCell(1, 0);
    window.Command1[3].click();
    EXPECT_EQ(listed(window), (QList<qint32>{normal, always}));
    EXPECT_EQ(count("SELECT NUM FROM BAIL WHERE NUM=? AND DTLETTRE IS NOT NULL", {halfPaid}), 1);
}

TEST_F(FAppelTest, TheLettersOfTheListThenTheClosingQuestion)
{
    platform::SetDesktopOpener(QStringLiteral("/bin/true"));
    QDir().mkpath(platform::ProgramFolders::work()); // made at start-up in the program
    const QString document = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Courrier.rtf"));
    QFile::remove(document);
    kvb::WritePref(kvb::Pref(89), QStringLiteral("0"));
    writeTemplate("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b ETUDE}\\par }");
    writeTemplate("Modèles loyers\\Appel seul - Lettre.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b APPEL [BAIL-LOC]}\\par [APPEL-LIB1] [BAIL-TOTAPPEL]\\par }");
    const qint32 building = addBuilding("001", "RUE DES LILAS");
    for (const qint32 num : {always, halfPaid}) {
        db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {num, addLot(building, QString::number(num), 0, QDate())});
        db.Execute("UPDATE BAIL SET PERIODICITE=0, TERME=1, DTENTREE=? WHERE NUM=?", {QDate(2025, 1, 1), num});
    }
    db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT) VALUES (?, 'L06', 'Loyer juin 2026', 500)", {always});
    kvb::FAppel& window = open();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Une lettre n'a pas été générée car le montant de l'appel était égal à zéro !");
        window.Command1[0].click();
    }
    EXPECT_EQ(window.LeasesWithLetters(), QList<qint32>{always}) << "nothing is called of the other lease";
    const QString letters = kvb::ReadRtfTemplate(document);
    EXPECT_TRUE(letters.contains(QStringLiteral("APPEL MARTIN"))) << letters.toStdString();
    EXPECT_TRUE(letters.contains(QStringLiteral("Loyer juin 2026 500,00")));
    EXPECT_FALSE(letters.contains(QStringLiteral("BERNARD")));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbCancel, "Les lettres générées sont-elles toutes correctement imprimées ?");
        EXPECT_FALSE(window.Unload()) << "Annuler keeps the window";
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Les lettres générées sont-elles toutes correctement imprimées ?");
        EXPECT_TRUE(window.Unload());
    }
    EXPECT_EQ(count("SELECT NUM FROM BAIL WHERE DTLETTRE IS NOT NULL", {}), 1);
    EXPECT_EQ(count("SELECT NUM FROM BAIL WHERE NUM=? AND DTLETTRE IS NOT NULL", {always}), 1) << "only the lease with a letter";
    platform::SetDesktopOpener(QString());
}

TEST_F(FAppelTest, ReceiptsListTheCallsOfThePeriodAsked)
{
    kvbtest::QuestionScript questions;
    questions.Answer(5, 1, {{"Text1(12)", "01/07/2026"}, {"Text1(10)", "31/07/2026"}});
    kvb::FAppel& window = open(kvb::rents::MenuLoyerItem::QuittancesCumulatives);
    EXPECT_EQ(listed(window), QList<qint32>{later});
    EXPECT_EQ(window.Caption(), "Quittances de loyer - 1 locataire(s)");
    EXPECT_TRUE(window.SSDBGrid1->isColumnHidden(5)) << "no total in receipt mode";

    // Its letters are the receipts of the period before the one asked, kept whatever they hold.
    platform::SetDesktopOpener(QStringLiteral("/bin/true"));
    QDir().mkpath(platform::ProgramFolders::work()); // made at start-up in the program
    const QString document = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Courrier.rtf"));
    QFile::remove(document);
    writeTemplate("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b ETUDE}\\par }");
    writeTemplate("Modèles loyers\\Quittance - Lettre.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b QUITTANCE [BAIL-LOC]}\\par [QUIT-ECHDEB] [QUIT-ECHFIN]\\par }");
    db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)",
               {later, addLot(addBuilding("001", "RUE DES LILAS"), "1", 0, QDate())});
    db.Execute("UPDATE BAIL SET PERIODICITE=0, TERME=1, DTENTREE=? WHERE NUM=?", {QDate(2025, 1, 1), later});
    window.Command1[0].click();
    const QString letters = kvb::ReadRtfTemplate(document);
    EXPECT_TRUE(letters.contains(QStringLiteral("QUITTANCE CLAUDE"))) << letters.toStdString();
    EXPECT_TRUE(letters.contains(QStringLiteral("01/06/2026 30/06/2026")));
    EXPECT_TRUE(window.Unload()) << "nothing is asked in receipt mode";
    EXPECT_EQ(count("SELECT NUM FROM BAIL WHERE DTLETTRE IS NOT NULL", {}), 0);
    platform::SetDesktopOpener(QString());
}

} // namespace
