// The schedule's list, its field rules and the cheque layout widths.
#include "core/settings/globalsettings.h"
#include "entry/schedule/lcradrwidths.h"
#include "entry/schedule/schedulefields.h"
#include "entry/schedule/schedulerows.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/entry/schedule/scheduleoffice.h"

#include <gtest/gtest.h>

namespace {

class ScheduleRows : public kvbtest::ScheduleOffice<kvbtest::PostingDbTest> {
protected:
    static QStringList shown(const QList<kvb::ScheduleLine>& lines)
    {
        QStringList texts;
        for (const kvb::ScheduleLine& line : lines)
            texts << QStringLiteral("%1|%2|%3|%4%5")
                         .arg(line.accountCode, line.due.toString("dd/MM"), QString::number(line.mt))
                         .arg(line.key)
                         .arg(line.creditNote ? "*" : "");
        return texts;
    }
};

TEST_F(ScheduleRows, InvoicesComeWithTheirCreditNotesInTheSortOrder)
{
    const qint32 a = invoice(edf, "L", "10/04/2026", 300);
    const qint32 b = invoice(orange, "V", "05/04/2026", 100);
    creditNote(a, edf, -50);
    creditNote(9999, edf, -10); // its invoice is gone
    invoice(edf, "L", "01/04/2026", 0);
    const QString ka = QString::number(a), kb = QString::number(b);
    EXPECT_EQ(shown(kvb::LoadScheduleLines("", kvb::ScheduleSort::DueDate)),
              (QStringList{"40200000|05/04|100|" + kb, "40100000|10/04|300|" + ka, "40100000|10/04|-50|" + ka + "*"}));
    EXPECT_EQ(shown(kvb::LoadScheduleLines("", kvb::ScheduleSort::Account)),
              (QStringList{"40100000|10/04|300|" + ka, "40100000|10/04|-50|" + ka + "*", "40200000|05/04|100|" + kb}));
    EXPECT_EQ(shown(kvb::LoadScheduleLines("", kvb::ScheduleSort::Amount)).first(), "40200000|05/04|100|" + kb);
}

TEST_F(ScheduleRows, TheFilterMatchesTheBeginningOrAfterAStarAnywhere)
{
    invoice(edf, "L", "10/04/2026", 300);
    invoice(orange, "V", "05/04/2026", 100);
    const struct {
        const char* filter;
        int lines;
    } cases[] = {{"ED", 1}, {"DF", 0}, {"*DF", 1}, {"*O'N", 1}, {"ORANGE O'", 1}, {"[", 0}, {"*", 2}, {"", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::LoadScheduleLines(c.filter, kvb::ScheduleSort::DueDate).size(), c.lines) << c.filter;
}

TEST_F(ScheduleRows, SavesReachOnlyARowStillThere)
{
    const qint32 num = invoice(edf, "L", "10/04/2026", 300, "RGLT EDF", bankText(), chequeText());
    const kvb::ScheduleInvoice read = kvb::ReadScheduleInvoice(num);
    EXPECT_EQ(read.bank.at(7), "FR7630002005500000157841Z25");
    EXPECT_EQ(read.cheque.at(1), "1 RUE DE LA PAIX");
    EXPECT_EQ(read.cheque.at(6), "EDF");
    EXPECT_TRUE(kvb::SaveScheduleColumn(num, "PIECE", "V"));
    EXPECT_EQ(kvb::ReadScheduleInvoice(num).piece, "V");
    EXPECT_FALSE(kvb::SaveScheduleColumn(num, "MT", 1.0)) << "not a column the window writes";
    kvb::DeleteScheduledInvoice(num);
    EXPECT_FALSE(kvb::SaveScheduleColumn(num, "PIECE", "L"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTECH"), 0) << "a deleted row is not recreated";
    EXPECT_EQ(kvb::JoinScheduleCheque({"A", "B"}, "O1", "O2"), "A\rB\r\r\r\r\rO1\rO2");
    EXPECT_EQ(kvb::ScheduleCountryCode("FRANCE [FR]"), "FR");
    EXPECT_EQ(kvb::ScheduleCountryCode("FRANCE"), "");
}

TEST_F(ScheduleRows, AnOldRibRowGetsItsTenFieldsBackFromVersion85)
{
    const qint32 num = invoice(edf, "V", "10/04/2026", 300, "RGLT EDF", "30002\t00550\t0000157841Z\t25\tLCL");
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "8.3");
    EXPECT_FALSE(kvb::RefreshScheduleBank(num));
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "8.5");
    kvb::Settings().EdiVersion = "8.5";
    EXPECT_TRUE(kvb::RefreshScheduleBank(num));
    EXPECT_EQ(value("SELECT VIR FROM FACTECH WHERE NUM=?", {num}).text(), "30002\t00550\t0000157841Z\t25\tLCL\t\t\t\t\t")
        << "the converter answers nothing: the RIB stays, in ten fields";
    kvb::Settings().EdiVersion.clear();
}

TEST(ScheduleFields, EachFieldAnswersItsRule)
{
    EXPECT_EQ(kvb::CheckSchedulePaymentKind("X"), "Saisir obligatoirement le mode de règlement 'L', 'V', 'E' ou 'P'");
    for (const char* kind : {"L", "V", "P"})
        EXPECT_EQ(kvb::CheckSchedulePaymentKind(kind), "") << kind;
    EXPECT_EQ(kvb::CheckScheduleChequeLine(" "), "L'adresse et l'ordre sont obligatoires !");
    EXPECT_EQ(kvb::CheckScheduleBankField(""), "Les coordonnées bancaires sont obligatoires !");
    EXPECT_EQ(kvb::CheckScheduleRibKey("30002", "00550", "0000157841Z", "25"), "");
    EXPECT_EQ(kvb::CheckScheduleRibKey("30002", "00550", "0000157841Z", "26"), "Clé RIB invalide !");
    EXPECT_EQ(kvb::CheckScheduleRibKey("30002", "00550", "0000157841Z", ""), "Les coordonnées bancaires sont obligatoires !");
}

TEST(LcrAdrWidths, WidthsAreTheTextsBetweenTheDollars)
{
    const struct {
        const char* layout;
        int adr, ord1, ord2;
    } cases[] = {
        {"", 0, 0, 0},
        {"10 20 $ADR1                              $", 34, 0, 0},
        {"$ORD1     $\n$ORD2 $\n$ADR1$", 4, 9, 5},
        {"$ADR1 $ then $ORD1   $", 5, 0, 0},   // the first mark found on a line counts alone
        {"$ADR1   $\n$ADR1 $", 5, 0, 0},       // a later line overrides
        {"$NOM   $ $ADR2 $", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const kvb::LcrAdrWidths widths = kvb::ParseLcrAdrWidths(QString::fromLatin1(c.layout));
        EXPECT_EQ(widths.adr, c.adr) << c.layout;
        EXPECT_EQ(widths.ord1, c.ord1) << c.layout;
        EXPECT_EQ(widths.ord2, c.ord2) << c.layout;
    }
    EXPECT_EQ(kvb::GetLcrAdrWidths("99").adr, 0) << "no layout file";
    const kvb::LcrAdrWidths panel = kvb::ChequePanelWidths("99");
    EXPECT_EQ(QList<int>({panel.adr, panel.ord1, panel.ord2}), QList<int>({35, 35, 0}));
}

} // namespace
