// "Ajustements..." of the farm menu: which leases are listed with and without an invoicing date,
// marked rows cleared of one kind of adjustment, and the list printed to PDF with its headings on
// each page.
#include "accounts/records/classtable.h"
#include "farm/adjustments/leaseadjustments.h"
#include "farm/ui/invoicing/dajust.h"
#include "farm/ui/farmmenucommands.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::vbYes;

// The print engine and its PDF answer of the building list's fixture; its buildings do not matter.
class DAjustTest : public kvbtest::BuildingListTest {
protected:
    void SetUp() override
    {
        BuildingListTest::SetUp();
        kvb::SetClassesAux({{"41130000", "CLIENTS LOCATAIRES FERMAGES", 1}, {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
        kvb::farm::RegisterMenuCommands(commands, {});
        farmOwner = addAccount("4114", "000001", "DURAND");
        kvb::WritePref(kvb::Pref(112), "15/12/2026");
    }
    void TearDown() override
    {
        kvb::SetClassesAux({});
        BuildingListTest::TearDown();
    }
    qint32 lease(const QString& tenant, double mtF, double mtT, double mtHD, int termine = 0)
    {
        const qint32 account = addAccount("4113", QString::number(++tenants).rightJustified(6, u'0'), tenant);
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, PERFACT, MOISFACT, TERMINE, LIBAJUSTF, MTAJUSTF, LIBAJUSTT, MTAJUSTT, "
                   "LIBAJUSTHD, MTAJUSTHD) VALUES (?, ?, ?, 3, '03/06/09/12', ?, 'RAPPEL F', ?, 'RAPPEL T', ?, 'HORS DECL', ?)",
                   {tenant.left(6), account, farmOwner, termine, mtF, mtT, mtHD});
        return lastNum("BAILFERM");
    }
    static QStringList column(const QTableWidget& grid, int col)
    {
        QStringList cells;
        for (int row = 0; row < grid.rowCount(); ++row)
            cells.append(grid.item(row, col)->text());
        return cells;
    }
    kvb::MenuCommands commands;
    qint32 farmOwner = 0;
    int tenants = 0;
};

TEST_F(DAjustTest, TheLeasesListedForAnInvoicingAndFromTheMenu)
{
    lease("ALBERT", 10, 0, 0);
    lease("BERNARD", 0, 0, 5);
    lease("CLAUDE", 0, 0, 0);
    lease("DENIS", 10, 10, 10, 1);
    struct Case {
        QString date;
        QStringList tenants;
    };
    const Case cases[] = {
        {"", {"ALBERT", "BERNARD"}},
        {"15/03/2026", {"ALBERT", "BERNARD"}},
        {"15/04/2026", {"BERNARD"}}, // April is no invoicing month: only the third adjustment counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        QStringList tenants;
        for (const kvb::farm::LeaseAdjustments& row : kvb::farm::LeasesWithAdjustments(c.date))
            tenants.append(row.tenant);
        EXPECT_EQ(tenants, c.tenants);
    }
    const QList<kvb::farm::LeaseAdjustments> rows = kvb::farm::LeasesWithAdjustments("");
    EXPECT_EQ(rows[0].period, "12/2026");
    EXPECT_EQ(rows[0].owner, "DURAND");
}

TEST_F(DAjustTest, MarkedRowsAreClearedOfOneKindThenTheListIsPrinted)
{
    QList<qint32> leases;
    for (int i = 0; i < 100; ++i)
        leases.append(lease(QString("LOC%1").arg(i, 3, 10, QChar(u'0')), 10, 20, 30));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment effacer le contenu de la zone 'Ajustement taxes' des fiches sélectionnées ?");
    kvbtest::WhenShownModal<kvb::farm::DAjust>([&](kvb::farm::DAjust& dialog) {
        EXPECT_EQ(dialog.Caption(), "Ajustements fermages : 100 locataire(s)");
        EXPECT_FALSE(dialog.Command1[1].isEnabled()) << "nothing marked, nothing to clear";
        for (int row : {0, 1, 2})
            dialog.ToggleMark(row);
        EXPECT_TRUE(dialog.Command1[1].isEnabled());
        dialog.Command1[1].click();
        EXPECT_EQ(column(*dialog.MSFlexGrid2, 7).mid(0, 4), (QStringList{"", "", "", "RAPPEL T"}));
        EXPECT_EQ(column(*dialog.MSFlexGrid2, 8).mid(0, 4), (QStringList{"", "", "", "20,00"}));
        EXPECT_EQ(column(*dialog.MSFlexGrid2, 5).mid(0, 1), QStringList{"RAPPEL F"});
        kvbtest::WhenShownModal<kvb::farm::DAjust>([](kvb::farm::DAjust& again) { again.Unload(); });
        dialog.Command1[4].click();
    });
    commands.Run(QStringLiteral("MenuFerm"), int(kvb::farm::MenuFermItem::Ajustements));

    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT LIBAJUSTT, MTAJUSTT, MTAJUSTF, MTAJUSTHD FROM BAILFERM WHERE NUM IN (?, ?, ?, ?) ORDER BY NUM",
                                 {leases[0], leases[1], leases[2], leases[3]}),
              (QStringList{"|0|10|30", "|0|10|30", "|0|10|30", "RAPPEL T|20|10|30"}));
    EXPECT_EQ(output.pdfs, 1);
    EXPECT_EQ(output.titles, QStringList{"Ajustements fermages : 100 locataire(s)"});
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("page 3"));
    EXPECT_FALSE(texts.contains("page 4"));
    EXPECT_EQ(texts.count("Ajust. 'Hors déclaration'"), 3) << "the headings on each page";
    EXPECT_EQ(texts.count("Select."), 3);
    EXPECT_EQ(texts.count("Oui"), 3) << "the marked rows are printed marked";
}

TEST_F(DAjustTest, NoLeaseWithAnAdjustmentShowsNothing)
{
    lease("ALBERT", 0, 0, 0);
    commands.Run(QStringLiteral("MenuFerm"), int(kvb::farm::MenuFermItem::Ajustements));
    EXPECT_EQ(platform::ui::FindForm<kvb::farm::DAjust>(), nullptr);
}

} // namespace
