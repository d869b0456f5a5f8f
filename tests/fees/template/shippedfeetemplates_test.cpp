// The fee templates a new office receives: each reads as a template, a sale priced from "VENTE" by
// the tariff of its deed date, and that note saved and carried into the accounts by the fee
// posting with the CRPCEN rate of the new year.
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

TEST_F(ShippedFeeTemplatesTest, ASaleFromVenteIsPricedSavedAndPosted)
{
    // 6 500 × 3,870 % + 10 500 × 1,596 % + 43 000 × 1,064 % + 140 000 × 0,799 % = 1 995,25
    kvb::FeeNote note = fromTemplate(QStringLiteral("VENTE"), QStringLiteral("15/06/2022"));
    ASSERT_EQ(note.header.millesime, 2);
    const int sale = rowOf(note, QStringLiteral("70620100"));
    ASSERT_GT(sale, 0);
    note.SetCell(sale, FeeCol::Qte, QStringLiteral("200000"));
    note.SetCurrentRow(sale);
    kvb::CalculLine(note, false);
    ASSERT_EQ(note.Cell(sale, FeeCol::Total), "1 995,25");

    // What the posting needs of the office beyond the shipped rate and chart: for the CRPCEN
    // contribution, its accounts and the roots it is levied on (the fee parameters).
    const auto account = [this](const char* ncpt, const char* lib) {
        if (kvbtest::QueryRows(db, QStringLiteral("SELECT COUNT(*) FROM CPT WHERE NCPT='%1'").arg(QLatin1String(ncpt))) == QStringList{"0"})
            db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?, ?, 0, 0, 0)",
                       {QString::fromLatin1(ncpt), QString::fromLatin1(lib)});
    };
    account("43700000", "CRPCEN");
    account("64530000", "COTISATIONS CRPCEN");
    kvb::WritePref(Pref(29), QStringLiteral("43700000"));
    kvb::WritePref(Pref(30), QStringLiteral("64530000"));
    kvb::WritePref(Pref::RacinesSoumisesCrpcen, QStringLiteral("706"));
    kvb::WritePref(Pref::TaxeFrequenceReportTaxes, QStringLiteral("0")); // posted by "Report des taxes"
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4110', '000123', 'DUPONT', 0, 0, 0)");
    kvb::FeeNoteSaveRequest request;
    request.clientAccount = kvbtest::QueryRows(db, "SELECT NUM FROM CPT WHERE NCPT='000123'").first().toInt();
    request.noteNumber = QStringLiteral("0001");
    request.object = QStringLiteral("VENTE DUPONT");
    kvbtest::DialogScript dialogs;
    const kvb::FeeNoteSaveResult saved = kvb::SaveCalculs(note, request);
    ASSERT_TRUE(saved.saved) << saved.refusal.toStdString();
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT CPT, MT FROM LIGNES_TAXE WHERE NUMFAC='F00001'"), QStringList{"70620100|1995,25"});

    EXPECT_TRUE(kvb::ReportTaxes(false));
    const QStringList posted = kvbtest::QueryRows(db, "SELECT CPT.NCPT, ECR.MT FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM "
                                                      "AND ECR.NUMJRL=70 AND ECR.NOECR<>0 ORDER BY ECR.NOECR");
    // To the cent, and the CRPCEN contribution at the new year's 4 %: 1 995,25 × 4 % = 79,81.
    EXPECT_EQ(posted, (QStringList{"000123|0", "000123|-1995,25", "70620100|1995,25", "43700000|79,81", "64530000|-79,81"}));
}

} // namespace
