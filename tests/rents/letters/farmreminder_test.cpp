// The farm-lease reminder: one row per lease and period left unsettled, advances counted as
// received, the account's balance row, the template chosen by parameter 176, and no letter for a
// tenant owing nothing.
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/letters/farmreminder.h"
#include "rents/records/leasetemplates.h"
#include "tests/rents/rentsdbfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class FarmReminderTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        owner = addAccount("4112", "000001", "DUPONT JEAN");
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT' WHERE NUM=?", {owner});
        tenant = addAccount("4111", "000002", "GAEC DES PRES");
        write("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b ETUDE}\\par }");
        write("Modèles fermages\\Relance1 - lettre.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [LOC-ADR1]}\\par [IMP-DETAIL]\\par TOTAL [IMP-TOT]\\par }");
        write("Modèles fermages\\Relance1 avec coupon - lettre.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b COUPON}\\par [IMP-DETAIL]\\par }");
        write("Modèles fermages\\Relance - Détail.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard \\trowd [DET-BAIL]\\cell [DET-D]\\cell [DET-LOY]\\cell [DET-IMP]\\cell [DET-HON]\\cell "
              "[DET-TOT]\\cell [DET-PRO]\\cell [DET-SLD]\\cell \\row \\pard\\par }");
    }

    static void write(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    qint32 farmLease(const char* no, qint32 ownerNum)
    {
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI) VALUES (?, ?, ?, 1)", {QString::fromLatin1(no), tenant, ownerNum});
        return lastNum("BAILFERM");
    }

    void call(qint32 lease, const char* period, const char* code, double mt, double paid = 0)
    {
        db.Execute("INSERT INTO APPELSFERM (NUMBAIL, PERIODE, ORI, ORDRE, CODE, MT) VALUES (?, ?, 1, 1, ?, ?)",
                   {lease, QString::fromLatin1(period), QString::fromLatin1(code), mt});
        if (paid != 0)
            db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, ?, ?, ?, 0)",
                       {QDate(2026, 3, 1), tenant, paid, lastNum("APPELSFERM")});
    }

    kvb::RentLetterResult letter() { return kvb::LettreRelanceFerm(tenant, path("tmp.rtf")); }
    QString merged() { return kvb::ReadRtfTemplate(path("tmp.rtf")); }

    qint32 owner = 0;
    qint32 tenant = 0;
};

TEST_F(FarmReminderTest, RowsByLeaseAndPeriod)
{
    const qint32 first = farmLease("F001", owner);
    const qint32 second = farmLease("F002", 9999);
    call(first, "202603", "F", 1000);
    call(first, "202603", "T", 50);
    call(first, "202603", "H", 30, 200);
    call(first, "202609", "F", 400, 400);
    call(first, "202609", "A", 0);
    call(second, "202603", "F", 700);
    call(second, "202609", "F", 300);
    call(second, "202609", "A", -100); // an advance is kept as a credit
    const kvb::RentLetterResult result = letter();
    ASSERT_TRUE(result.due) << result.fault.toStdString();
    const QString text = merged();
    const struct {
        const char* row;
    } rows[] = {{"F001 - M. DUPONT\\cell 03/2026\\cell 1 000,00\\cell 50,00\\cell 30,00\\cell 1 080,00\\cell 200,00\\cell 880,00\\cell"},
                {"F002\\cell 03/2026\\cell 700,00\\cell \\cell \\cell 700,00\\cell \\cell 700,00\\cell"},
                {"F002\\cell 09/2026\\cell 300,00\\cell \\cell \\cell 300,00\\cell 100,00\\cell 200,00\\cell"}};
    for (const auto& r : rows)
        EXPECT_TRUE(text.contains(QString::fromUtf8(r.row))) << r.row << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("09/2026\\cell 400"))) << "a settled period";
    EXPECT_EQ(kvb::FusionVar(QStringLiteral("IMP-TOT")), QString::fromUtf8("1\\'a0780,00"));
    EXPECT_TRUE(text.contains(QStringLiteral("GAEC DES PRES")));
    EXPECT_FALSE(text.contains(u'['));

    db.Execute("UPDATE CPT SET DEBIT=100, CREDIT=0 WHERE NUM=?", {tenant});
    kvb::WritePref(kvb::Pref(176), QStringLiteral("1"));
    ASSERT_TRUE(letter().due);
    EXPECT_TRUE(merged().contains(QStringLiteral("COUPON")));
    EXPECT_TRUE(merged().contains(QStringLiteral("SOLDE ACTUEL\\cell \\cell \\cell \\cell \\cell 100,00\\cell \\cell 100,00\\cell")));
    EXPECT_EQ(kvb::FusionVar(QStringLiteral("IMP-TOT")), QString::fromUtf8("1\\'a0880,00"));
}

TEST_F(FarmReminderTest, NothingOwed)
{
    call(farmLease("F001", owner), "202603", "F", 500, 500);
    EXPECT_FALSE(letter().due);
    EXPECT_EQ(kvb::FusionVar(QStringLiteral("IMP-TOT")), QStringLiteral("0,00"));
    EXPECT_FALSE(kvb::LettreRelanceFerm(9999, path("other.rtf")).due);
    EXPECT_FALSE(QFile::exists(path("other.rtf"))) << "a missing account writes nothing";
}

} // namespace
