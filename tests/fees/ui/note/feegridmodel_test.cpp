// The fee grid's columns under each tariff, the colours of the line groups and the number of row
// 100.
#include "fees/ui/note/feegridmodel.h"
#include "tests/fees/note/feenotefixture.h"

#include <QBrush>
#include <QTableView>

namespace {

using kvb::FeeCol;

class FeeGridModelTest : public kvbtest::FeeNoteTest {};

TEST_F(FeeGridModelTest, TheColumnsFollowTheTariff)
{
    kvb::FeeGridModel model(note, nullptr);
    QTableView view;
    view.setModel(&model);
    Tariff(2, "15/03/2015"); // the 1978 decree
    model.ApplyWidths(view, 0);
    EXPECT_FALSE(view.isColumnHidden(int(FeeCol::Serie)));
    EXPECT_EQ(model.headerData(int(FeeCol::Prix), Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Coeff./Prix"));
    Tariff(1, "15/03/2017");
    model.ApplyWidths(view, 0);
    EXPECT_TRUE(view.isColumnHidden(int(FeeCol::Serie)));
    EXPECT_EQ(model.headerData(int(FeeCol::Prix), Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Prix"));
    EXPECT_EQ(kvb::FeeGridModel::ColumnWidth(int(FeeCol::Nature), 1, 500), 4300);
    EXPECT_EQ(kvb::FeeGridModel::ColumnWidth(int(FeeCol::Tarif), 0, 0), 1005);
    EXPECT_EQ(kvb::FeeGridModel::ColumnWidth(int(FeeCol::Tarif), 2, 0), 1605);
    EXPECT_EQ(model.columnCount(), 17);
}

TEST_F(FeeGridModelTest, TheGroupsColourTheirLinesAndRow100IsNumbered00)
{
    kvb::FeeGridModel model(note, nullptr);
    for (int row = 1; row <= 100; ++row)
        Line(row == 1 ? "44220000" : "70640000", "Ligne", "");
    note.SetColourClass(1, 1);
    note.SetColourClass(2, 4);
    note.RenumLignes(1);
    model.Refresh();
    const auto back = [&model](int row, int column) {
        return model.data(model.index(row, column), Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(back(0, 1), QColor(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(back(1, 2), QColor(0xFF, 0xFF, 0xC0)) << "fees in light yellow";
    EXPECT_EQ(back(1, 5), QColor(0xFF, 0xFF, 0xF5));
    EXPECT_EQ(back(1, 7), QColor(0xED, 0xED, 0xEB));
    EXPECT_EQ(model.data(model.index(99, 0), Qt::DisplayRole).toString(), QStringLiteral("00"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("01"));
}

} // namespace
