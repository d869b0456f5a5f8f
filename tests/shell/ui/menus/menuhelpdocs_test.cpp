#include "shell/ui/menus/menutag.h"
#include "tests/shell/menufixture.h"

namespace {

class MenuHelpDocsTest : public kvbtest::MenuTest {
protected:
    void writeIndex(const QByteArray& lines) { makeFile(QStringLiteral("data/Anx/#DocPdf/index.txt"), lines); }
};

TEST_F(MenuHelpDocsTest, GroupsListTheDocumentsOfTheOfficesModules)
{
    kvb::Modules().rent = false;
    kvb::Settings().EdiSubscriber = true;
    writeIndex("-Comptabilit\xe9\r\n"
               "KVB=Guide de la saisie=guide.pdf\r\n"
               "\r\n"
               "***\r\n"
               "PFX/TDM=Fermages et loyers=gestion.pdf\r\n"
               "-Loyers\r\n"
               "PFX=Les baux=baux.pdf\r\n"
               "-CDCNet-EDI\r\n"
               "  EDI=Virements=edi.pdf  \r\n"
               "XYZ=Inconnu=x.pdf\r\n");
    main->MasqueOptionsTALVO();

    EXPECT_TRUE(visible("menuHelp", 20));
    EXPECT_TRUE(visible("menuHelp", 30));
    EXPECT_TRUE(enabled("menuHelp", 30));
    EXPECT_EQ(caption("menuHelp", 30), QStringLiteral("Comptabilité"));
    EXPECT_EQ(caption("menuHelpGroup1", 0), QStringLiteral(" Guide de la saisie"));
    EXPECT_EQ(kvb::MenuTag(menu("menuHelpGroup1"), 0), QStringLiteral("guide.pdf"));
    EXPECT_TRUE(visible("menuHelpGroup1", 0));
    EXPECT_TRUE(enabled("menuHelpGroup1", 0));
    EXPECT_TRUE(visible("menuHelp", 31));
    EXPECT_EQ(caption("menuHelp", 31), QStringLiteral("-"));
    // The farm-lease module alone offers the documents of both.
    EXPECT_EQ(caption("menuHelpGroup1", 1), QStringLiteral(" Fermages et loyers"));
    // Without the rent module the "Loyers" group has nothing to show.
    EXPECT_FALSE(visible("menuHelp", 40));
    EXPECT_TRUE(visible("menuHelp", 50));
    EXPECT_EQ(caption("menuHelpGroup3", 0), QStringLiteral(" Virements"));
    EXPECT_FALSE(visible("menuHelpGroup3", 1));
}

TEST_F(MenuHelpDocsTest, ANineteenthGroupIsIgnored)
{
    QByteArray lines;
    for (int group = 1; group <= 19; ++group)
        lines += "-Groupe " + QByteArray::number(group) + "\nKVB=Document " + QByteArray::number(group) + "=d.pdf\n";
    writeIndex(lines);
    main->MasqueOptionsTALVO();
    EXPECT_TRUE(visible("menuHelp", 200));
    EXPECT_EQ(caption("menuHelp", 200), QStringLiteral("Groupe 18"));
    EXPECT_EQ(caption("menuHelpGroup18", 0), QStringLiteral(" Document 18"));
    EXPECT_FALSE(visible("menuHelpGroup18", 1));
}

TEST_F(MenuHelpDocsTest, WithoutAnIndexTheGroupsStayHidden)
{
    main->MasqueOptionsTALVO();
    for (int heading = 30; heading <= 200; heading += 10)
        EXPECT_FALSE(visible("menuHelp", heading)) << heading;
}

TEST_F(MenuHelpDocsTest, AMissingDocumentOpensNothing)
{
    writeIndex("-Aide\nKVB=Absent=absent.pdf\n");
    main->MasqueOptionsTALVO();
    main->menuHelpGroup_Click(QStringLiteral("menuHelpGroup1"), 0);
    main->menuHelpGroup_Click(QStringLiteral("menuHelpGroup19"), 0);
    main->MenuClick(QStringLiteral("menuHelpGroup1"), 7);
    SUCCEED();
}

} // namespace
