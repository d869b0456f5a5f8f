#include "transfers/validation/validationlist.h"

#include "core/users/currentuser.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

class ValidationListTest : public kvbtest::TransfersDbTest {
protected:
    QList<int> listed(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        QList<int> found;
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        for (; !rs.Eof(); rs.MoveNext())
            found << int(rs.Value("NOEDI").number());
        return found;
    }
};

TEST_F(ValidationListTest, TheBatchDoesNotCutALinkedPair)
{
    for (int n = 1; n <= 150; ++n)
        addTransfer(TransferRow{.noEcr = 800000 + n, .noEdi = n, .typeKvb = n == 101 || n == 102 ? 1 : n == 103 ? 2 : 0, .num4119 = n > 100 && n < 104 ? 7 : 0});
    const kvb::ValidationBatch batch = kvb::GetSqlSuivantOrdre(1, true);
    EXPECT_EQ(listed(batch.sql).size(), 103);
    EXPECT_EQ(batch.message, "Il y a 150 virements en attente de validation. Un lot représentant les 103 premiers virements va "
                             "s'afficher, les suivants apparaîtront lorsque ce lot aura été validé.");
    EXPECT_EQ(listed(kvb::FilteredValidationSql({.order = 1, .limit = batch.limit}).sql).size(), 103);
    EXPECT_EQ(listed(kvb::GetSqlSuivantOrdre(1, false).sql).size(), 150);
}

TEST_F(ValidationListTest, AHundredRowsOrFewerAreNotCut)
{
    for (int n = 1; n <= 100; ++n)
        addTransfer(TransferRow{.noEcr = 800000 + n, .noEdi = n});
    const kvb::ValidationBatch batch = kvb::GetSqlSuivantOrdre(0, true);
    EXPECT_EQ(batch.limit, 0);
    EXPECT_TRUE(batch.message.isEmpty());
    EXPECT_EQ(listed(batch.sql).size(), 100);
}

TEST_F(ValidationListTest, WhatTheListShowsAndToWhom)
{
    addTransfer(TransferRow{.noEcr = 800001, .noEdi = 1, .nomao = "SALAIRES_1_DDV.xml", .responsable = "B"});
    addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2, .piece = "M", .benef = "MARTIN", .responsable = "A"});
    addTransfer(TransferRow{.noEcr = 800003, .noEdi = 3, .benef = "O'MARTIN [SCI]", .responsable = "C"});
    addTransfer(TransferRow{.noEcr = 800004, .noEdi = 4, .etat = 1});               // answered
    addTransfer(TransferRow{.noEcr = 800005, .noEdi = 5, .avance = 0});             // posted, not waiting
    addTransfer(TransferRow{.noEcr = 800006, .noEdi = 6, .etat = 4, .avance = 0}); // AT
    addTransfer(TransferRow{.noEcr = 800003, .noEdi = 3, .indice = 2});
    kvb::CurrentUser().PROFIL = 1;
    EXPECT_EQ(listed(kvb::GetSqlSuivantOrdre(0, false).sql), (QList<int>{2, 1, 3, 6}));
    kvb::CurrentUser().PROFIL = 5;
    EXPECT_EQ(listed(kvb::GetSqlSuivantOrdre(1, false).sql), (QList<int>{2, 3, 6}));
    const kvb::FilteredQuery query = kvb::FilteredValidationSql({.order = 1, .beneficiary = "MARTIN"});
    EXPECT_EQ(listed(query.sql, query.parameters), (QList<int>{3})); // the list transfer is hidden
    const kvb::FilteredQuery quoted = kvb::FilteredValidationSql({.order = 1, .beneficiary = "O'MARTIN"});
    EXPECT_EQ(listed(quoted.sql, quoted.parameters), (QList<int>{3}));
    const kvb::FilteredQuery wildcard = kvb::FilteredValidationSql({.order = 1, .beneficiary = "M*N"});
    EXPECT_TRUE(listed(wildcard.sql, wildcard.parameters).isEmpty()); // a typed "*" is a character like the others
    const kvb::FilteredQuery bracket = kvb::FilteredValidationSql({.order = 1, .beneficiary = "[SCI]"});
    EXPECT_EQ(listed(bracket.sql, bracket.parameters), (QList<int>{3}));
    EXPECT_EQ(kvb::ValidationOrders(), (QStringList{"Par responsable", "Par numéro"}));
}

TEST_F(ValidationListTest, ATickCarriesItsLinkedTransfer)
{
    const qint32 closing = addTransfer(TransferRow{.noEcr = 800001, .noEdi = 1, .typeKvb = 3, .clotNum4119 = 7});
    const qint32 linked = addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2, .typeKvb = 4, .num4119 = 7});
    const qint32 first = addTransfer(TransferRow{.noEcr = 800003, .noEdi = 3, .typeKvb = 1, .num4119 = 9});
    const qint32 second = addTransfer(TransferRow{.noEcr = 800004, .noEdi = 4, .typeKvb = 2, .num4119 = 9});
    const qint32 plain = addTransfer(TransferRow{.noEcr = 800005, .noEdi = 5});
    EXPECT_EQ(kvb::LinkedTransferForTick(closing), linked);
    EXPECT_EQ(kvb::LinkedTransferForTick(linked), closing);
    EXPECT_EQ(kvb::LinkedTransferForTick(first), second);
    EXPECT_EQ(kvb::LinkedTransferForTick(second), first);
    EXPECT_EQ(kvb::LinkedTransferForTick(plain), 0);
    kvb::MarkPrevalid(3, true);
    EXPECT_EQ(rows("VIREMENTS", "PREVALID=1"), 1);
    kvb::MarkPrevalid(3, false);
    EXPECT_EQ(rows("VIREMENTS", "PREVALID=1"), 0);
    EXPECT_EQ(kvb::SeriesButtonCaption(1), "Validation en série...");
    EXPECT_EQ(kvb::SeriesButtonCaption(2), "Validation en série de 2 virements...");
    EXPECT_EQ(kvb::SeriesLimitWarning(), "La validation en série ne peut pas porter sur plus de 60 opérations !");
}

} // namespace
