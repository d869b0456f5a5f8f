// The templates offered for a note's tariff, and the address a project offers.
#include "fees/template/feeprojectaddress.h"
#include "fees/templateedit/document/projectheader.h"
#include "fees/template/feetemplatelist.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class FeeTemplateListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"taxe.can", "NOT2.CAN", "Vente.Can", "ACCNOT2.can", "notes.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        folder = dir.path() + u'/';
    }
    QTemporaryDir dir;
    QString folder;
};

TEST_F(FeeTemplateListTest, NotaryTemplatesOnlyForNotaries)
{
    EXPECT_EQ(kvb::OfferedTemplates(folder, false), QStringList({"TAXE", "VENTE"}));
    EXPECT_EQ(kvb::OfferedTemplates(folder, true), QStringList({"ACCNOT2", "NOT2"}));
    EXPECT_TRUE(kvb::OfferedTemplates(folder + "absent/", false).isEmpty());
}

TEST_F(FeeTemplateListTest, TheFieldOrTaxeIsSelected)
{
    const QStringList offered = kvb::OfferedTemplates(folder, false);
    EXPECT_EQ(kvb::ChosenTemplate(offered, "vente", folder), 1);
    EXPECT_EQ(kvb::ChosenTemplate({"VENTE", "TAXE"}, "ABSENT", folder), 1);
    EXPECT_EQ(kvb::ChosenTemplate({"VENTE", "AUTRE"}, "", folder), 0);
    EXPECT_EQ(kvb::ChosenTemplate({}, "TAXE", folder), -1);
}

TEST(FeeProjectAddress, ReadAndShown)
{
    kvb::FeeTemplateFile file;
    file.header = {{"ADR1", " M. DUPONT "}, {"ADR3", "rue X"}, {"CP", "75001"}, {"LOC", "PARIS"}, {"TXTVA", "1"}};
    const kvb::FeeProjectAddress address = kvb::ReadProjectAddress(file);
    EXPECT_TRUE(address.any);
    EXPECT_EQ(address.vatRateIndex, 1);
    const QString text = kvb::ProjectAddressText(address.lines + QStringList{address.postcode, address.town});
    EXPECT_EQ(text, "M. DUPONT\r\nrue X\r\n75001 PARIS");
    EXPECT_EQ(kvb::ProjectAddressQuestion(text),
              "Ce projet présente l'adresse ci-dessous :\r\n\r\nM. DUPONT\r\nrue X\r\n75001 PARIS\r\n\r\n"
              "Voulez-vous utiliser cette adresse  ?");
    EXPECT_EQ(kvb::ProjectDateQuestion("15/03/2022"),
              "La date de l'acte indiquée dans le projet est : 15/03/2022\r\n\r\nVoulez-vous conserver cette date ?");
    file.header = {{"TXTVA", "2"}, {"ADR2", "  "}};
    EXPECT_FALSE(kvb::ReadProjectAddress(file).any);
}

} // namespace
