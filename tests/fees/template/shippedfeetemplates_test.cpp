// The fee templates a new office receives: each reads as a template, a sale priced from "VENTE" by
// the tariff of its deed date, and that note saved and carried into the accounts by the fee
// posting with the CRPCEN rate of the new year.
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/posts/lockfile.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/feenote.h"
#include "fees/posting/reporttaxes.h"
#include "fees/saving/feenotesave.h"
#include "fees/template/feetemplatefile.h"
#include "fees/template/feetemplateload.h"
#include "fees/template/shippedfeetemplates.h"
#include "platform/os/paths/paths.h"
#include "tests/core/workstationfixture.h"
#include "tests/schema/newyearfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kvb::FeeCol;
using kvb::Pref;

class ShippedFeeTemplatesTest : public kvbtest::NewYearTest {
protected:
    void SetUp() override
    {
        NewYearTest::SetUp();
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00")); // as the opening of a year in euros sets it
        // The save and the posting take the workstation's locks, as the program does.
        kvb::InstallWorkstationServices(&services);
        kvb::SetOccLockFilePath(path(QStringLiteral("data/KVB.OCC")));
        kvb::OpenOccLockFile();
        ASSERT_TRUE(kvb::InstallFeeTemplateFiles(platform::MapPath(kvb::GetDataFolder())));
    }
    void TearDown() override
    {
        kvb::CloseOccLockFile();
        kvb::SetOccLockFilePath(QString());
        kvb::InstallWorkstationServices(nullptr);
        NewYearTest::TearDown();
    }

    // The note of a deed of that date from the template, its lines loaded.
    static kvb::FeeNote fromTemplate(const QString& name, const QString& deedDate)
    {
        kvb::FeeNote note;
        note.header.deedDate = deedDate;
        note.header.decreeOption = 0;
        note.header.templateName = name;
        note.SetMillesimeTarif();
        const kvb::FeeTemplateLoad load = kvb::InitCanevas(note, QString());
        EXPECT_TRUE(load.error.isEmpty()) << load.error.toStdString();
        EXPECT_TRUE(load.refusedMessage.isEmpty()) << load.refusedMessage.toStdString();
        return note;
    }

    static int rowOf(const kvb::FeeNote& note, const QString& account)
    {
        for (int row = 1; row <= note.RowCount(); ++row)
            if (note.Cell(row, FeeCol::Compte) == account)
                return row;
        return 0;
    }

    kvbtest::FakeWorkstationServices services;
};

TEST_F(ShippedFeeTemplatesTest, EveryTemplateReadsAndKeepsItsLines)
{
    const QString root = platform::MapPath(kvb::FeeTemplateFolder(0));
    int templates = 0;
    for (QDirIterator it(root, {QStringLiteral("*.CAN")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const kvb::FeeTemplateFile file = kvb::ReadFeeTemplateFile(path, false);
        EXPECT_TRUE(file.error.isEmpty()) << path.toStdString() << " " << file.error.toStdString();
        EXPECT_FALSE(file.lines.isEmpty()) << path.toStdString();
        EXPECT_EQ(file.exitRule, "GOTO445") << path.toStdString();
        ++templates;
    }
    EXPECT_GT(templates, 0);
    for (const char* name : {"TAXE", "REMCLI", "REMCOL", "NOT2", "ACCNOT2", "VENTE", "DONATION", "SUCCESSION"})
        for (const char* deed : {"15/06/2018", "15/06/2022"})
            EXPECT_GT(fromTemplate(QString::fromLatin1(name), QString::fromLatin1(deed)).RowCount(), 0) << name << " " << deed;
}

// A fresh office's chart holds every account a shipped template names: the template editor
// refuses a line whose account the chart lacks.
TEST_F(ShippedFeeTemplatesTest, EveryAccountOfATemplateIsInTheNewChart)
{
    const QString root = platform::MapPath(kvb::FeeTemplateFolder(0));
    const QRegularExpression accountLine(QStringLiteral("^(\\d{8})\\."));
    QStringList missing;
    for (QDirIterator it(root, {QStringLiteral("*.CAN")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QRegularExpressionMatch match = accountLine.match(QString::fromLatin1(line));
            if (match.hasMatch()
                && kvbtest::QueryRows(db, QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='' AND NCPT='%1'")
                                              .arg(match.captured(1))) == QStringList{"0"})
                missing << match.captured(1);
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}

// Every shipped template of every tariff, computed on a typical base typed in each line it leaves
// to complete, charges the VAT of the new year's rate on what it is due on: the emoluments, or the
// reductions for a reduction note; the sale charges the land-registry contribution on its price.
TEST_F(ShippedFeeTemplatesTest, EveryTemplateComputesItsVatOnATypicalBase)
{
    // The VAT rate in force on the deed's date: 19,6 % before 2014.
    const struct {
        const char* deed;
        QString folder;
        double rate;
    } tariffs[] = {{"15/06/2010", QString(), 0.196},
                   {"15/06/2018", QStringLiteral("TARIF2016/"), 0.20},
                   {"15/06/2022", QStringLiteral("TARIF2020/"), 0.20}};
    const QString root = platform::MapPath(kvb::FeeTemplateFolder(0));
    for (const auto& tariff : tariffs) {
        for (const QString& file : QDir(root + tariff.folder).entryList({QStringLiteral("*.CAN")}, QDir::Files)) {
            const QString name = file.chopped(4);
            SCOPED_TRACE(name.toStdString() + " " + tariff.deed);
            kvb::FeeNote note = fromTemplate(name, QString::fromLatin1(tariff.deed));
            int vat = 0;
            for (int row = 1; row <= note.RowCount(); ++row) {
                const QString account = note.Cell(row, FeeCol::Compte);
                if (account.startsWith(QLatin1String("445"))) {
                    EXPECT_EQ(vat, 0) << "one VAT line";
                    vat = row;
                } else if (note.Cell(row, FeeCol::Qte).isEmpty() && !account.startsWith(QLatin1String("4423"))) {
                    const bool reduction = account.startsWith(QLatin1String("709"));
                    note.SetCell(row, FeeCol::Qte, reduction ? QStringLiteral("-1000") : QStringLiteral("200000"));
                    // An emolument line left without its article takes the amount typed.
                    if (note.header.millesime > 0 && account.startsWith(QLatin1String("7062")) && note.Cell(row, FeeCol::Serie).isEmpty()) {
                        note.SetCell(row, FeeCol::Qte, QStringLiteral("1"));
                        note.SetCell(row, FeeCol::Prix, QStringLiteral("1000"));
                    }
                    note.SetCurrentRow(row);
                    kvb::CalculLine(note, true);
                }
            }
            ASSERT_GT(vat, 0);
            const bool reductions = name.startsWith(QLatin1String("REM"));
            double base = 0;
            for (int row = 1; row <= note.RowCount(); ++row)
                if (note.Cell(row, FeeCol::Compte).startsWith(reductions ? QLatin1String("7096") : QLatin1String("706")))
                    base += kvb::ParseMt(note.Cell(row, FeeCol::Total));
            EXPECT_NE(base, 0);
            EXPECT_EQ(note.Cell(vat, FeeCol::Total), kvb::FormatNum(base * tariff.rate, kvb::AmountFormat()).trimmed());
            EXPECT_EQ(note.Cell(vat, FeeCol::Compte), name == QLatin1String("NOT2") ? "44566000" : "44571000")
                << "a participation due carries the VAT the fellow office charges";
            const int csi = rowOf(note, QStringLiteral("44220000"));
            EXPECT_EQ(csi > 0, name == QLatin1String("VENTE"));
            if (csi > 0) {
                note.SetCell(csi, FeeCol::Qte, QStringLiteral("200000"));
                note.SetCurrentRow(csi);
                kvb::CalculLine(note, true);
                EXPECT_EQ(note.Cell(csi, FeeCol::Total), "200,00") << "0,10 % of the price";
                EXPECT_EQ(note.Cell(vat, FeeCol::Total), kvb::FormatNum(base * tariff.rate, kvb::AmountFormat()).trimmed())
                    << "no VAT on what is collected for the State";
            }
        }
    }
}

TEST_F(ShippedFeeTemplatesTest, ASaleFromVenteIsPricedSavedAndPosted)
{
    // 6 500 × 3,870 % + 10 500 × 1,596 % + 43 000 × 1,064 % + 140 000 × 0,799 % = 1 995,25
    kvb::FeeNote note = fromTemplate(QStringLiteral("VENTE"), QStringLiteral("15/06/2022"));
    ASSERT_EQ(note.header.millesime, 2);
    const int sale = rowOf(note, QStringLiteral("70620100"));
    ASSERT_GT(sale, 0);
    note.SetCell(sale, FeeCol::Qte, QStringLiteral("200000"));
    note.SetCurrentRow(sale);
    kvb::CalculLine(note, true);
    ASSERT_EQ(note.Cell(sale, FeeCol::Total), "1 995,25");
    EXPECT_EQ(note.Cell(rowOf(note, QStringLiteral("44571000")), FeeCol::Total), "399,05");

    kvb::WritePref(Pref::TaxeFrequenceReportTaxes, QStringLiteral("0")); // posted by "Report des taxes"
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4110', '000123', 'DUPONT', 0, 0, 0)");
    kvb::FeeNoteSaveRequest request;
    request.clientAccount = kvbtest::QueryRows(db, "SELECT NUM FROM CPT WHERE NCPT='000123'").first().toInt();
    request.noteNumber = QStringLiteral("0001");
    request.object = QStringLiteral("VENTE DUPONT");
    kvbtest::DialogScript dialogs;
    const kvb::FeeNoteSaveResult saved = kvb::SaveCalculs(note, request);
    ASSERT_TRUE(saved.saved) << saved.refusal.toStdString();
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT CPT, MT FROM LIGNES_TAXE WHERE NUMFAC='F00001' ORDER BY CPT"),
              (QStringList{"44571000|399,05", "70620100|1995,25"}));

    EXPECT_TRUE(kvb::ReportTaxes(false));
    const QStringList posted = kvbtest::QueryRows(db, "SELECT CPT.NCPT, ECR.MT FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM "
                                                      "AND ECR.NUMJRL=70 AND ECR.NOECR<>0 ORDER BY ECR.NOECR");
    // To the cent, with its VAT at 20 %, and the CRPCEN contribution the new office's parameters
    // levy at the new year's 4 % on the emoluments: 1 995,25 × 4 % = 79,81.
    EXPECT_EQ(posted, (QStringList{"000123|0", "000123|-1995,25", "000123|-399,05", "44571000|399,05", "70620100|1995,25",
                                   "43520000|79,81", "64520000|-79,81"}));
}

} // namespace
