// A first-start office's first day beyond its entries: a rent is collected with the accounts the
// new year's parameters name, and the fiscal export goes to a desktop folder that did not exist.
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "rents/collection/receipt/receiptfields.h"
#include "rents/ui/collection/drecul.h"
#include "rents/ui/common/rentmenucommands.h"
#include "print/ui/dialog/ddateannexe.h"
#include "tests/app/programframefixture.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FirstDayOffice : public kvbtest::ProgramFrameTest {
protected:
    static QString value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql, 0, parameters);
        const QString text = rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }

    static qint32 lastNum(const QString& table)
    {
        return value(QStringLiteral("SELECT MAX(NUM) FROM ") + table).toInt();
    }

    // A tenant and an owner, a building's lot let to the tenant, and the month's rent of 500,00 called.
    static void letALot()
    {
        platform::db::Database year = kvb::MainDb();
        year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4112', '000001', 'DUPONT JEAN', 0, 0, 0)");
        const qint32 owner = lastNum("CPT");
        year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4111', '000002', 'MARTIN PAUL', 0, 0, 0)");
        const qint32 tenant = lastNum("CPT");
        year.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES ('001', 'RUE DES LILAS', '12', 'LYON')");
        year.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, DEDFISC, TYPEDB) VALUES ('00001', ?, ?, 0, 0)",
                     {owner, lastNum("IMMEUBLE")});
        const qint32 lot = lastNum("LOT");
        year.Execute("INSERT INTO BAIL (NOBAIL, NUMLOC, NUMPROP, PERIODICITE, TERME, DTENTREE, LOYER, JUSTIFASSU, JUSTIFENTRETIEN, "
                     "ILIBLOYER) VALUES ('00001', ?, ?, 0, 1, ?, 500, 2, 2, 0)",
                     {tenant, owner, QDate(QDate::currentDate().year(), 1, 1)});
        const qint32 lease = lastNum("BAIL");
        year.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {lease, lot});
        year.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, 'L01', 'Loyer', 500, 1)", {lease});
    }

    // The text typed into a box and validated with Enter, as the user does.
    static void enter(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.setText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    }
};

// "Loyers" ▸ "Encaissements...": the dialog finds the fee, VAT and CRPCEN accounts of the new
// chart, and a cash receipt of the month's rent is posted after the year's entry 1 and passed on to
// the owner.
TEST_F(FirstDayOffice, ARentIsCollected)
{
    start();
    letALot();
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
        shown = true;
        enter(dialog.Text1[0], QStringLiteral("4111-000002"));
        dialog.Combo1->setCurrentIndex(int(kvb::rents::PaymentMode::Cash));
        enter(dialog.Text1[1], QStringLiteral("*"));
        EXPECT_EQ(dialog.Text1[1].text(), QStringLiteral("500,00"));
        enter(dialog.Text1[2], QStringLiteral("r"));
        enter(dialog.Text1[8], QStringLiteral("M. MARTIN PAUL"));
        dialog.Command1[0].click();
        dialog.close();
    });
    frame->MenuClick(QStringLiteral("MenuLoyer"), int(kvb::rents::MenuLoyerItem::Encaissements));
    ASSERT_TRUE(shown) << "the collection opens";
    // The rent received on the tenant after the year's entry 1, then passed on to the owner.
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(NOECR) FROM ECR WHERE NOECR>1")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND NOECR=2 AND CLASSE='4111' AND MT=500")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT Round(CREDIT-DEBIT, 2) FROM CPT WHERE CLASSE='4112' AND NCPT='000001'")),
              QStringLiteral("500"));
}

// "Export FISCAL" on a session whose desktop folder was never made: the folder is made and the
// file placed there.
TEST_F(FirstDayOffice, TheFiscalExportMakesTheMissingDesktop)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", path(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("home/.config")).toUtf8());
    start();
    ASSERT_FALSE(QDir(path(QStringLiteral("home/Desktop"))).exists());
    kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) { dialog.Command1[0].click(); });
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("a été placé sur le bureau"));
    frame->MenuClick(QStringLiteral("MenuExport"), 10);
    const QStringList files = QDir(path(QStringLiteral("home/Desktop"))).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList{QStringLiteral("FEC") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                                 + QStringLiteral(".txt")});
    qputenv("HOME", home);
    if (config.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

} // namespace
