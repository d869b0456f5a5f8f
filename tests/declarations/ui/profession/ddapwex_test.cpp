// The declaration window from "Déclaration d'activité professionnelle..." with the scripted
// component: opened once under record 26, the component's events answered (save, close unsaved,
// the renumbering showing the print and XML buttons), the deletion. Without a component the entry
// keeps opening the CSN form (dficcsn_test).
#include "core/edi/component/componentsets.h"
#include "core/records/declarations/dapdata.h"
#include "core/settings/programini.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "declarations/csn/activitygate.h"
#include "declarations/ui/profession/ddapwex.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/profession/dficcsn.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "tests/declarations/dap/dapfixture.h"
#include "tests/support/dialogscript.h"

#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

class DDapWexTest : public kvbtest::DapTest {
protected:
    void SetUp() override
    {
        DapTest::SetUp();
        kvb::CurrentUser().PROFIL = 99;
        // The component sets the opening installs, as the office ships them.
        for (const int set : {1, 3, 5}) {
            const kvb::ComponentSet shipped = kvb::GetComponentSet(set);
            for (const QString& file : shipped.files)
                makeFile(QStringLiteral("data/") + QString(shipped.sourceFolder + file).replace(u'\\', u'/'), "DLL");
        }
        area.show();
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
    }

    void TearDown() override
    {
        if (auto* open = platform::ui::FindForm<kvb::DDapWEX>())
            open->Unload();
        if (auto* csn = platform::ui::FindForm<kvb::DFicCSN>())
            csn->Unload();
        kvb::InstallActivityDeclarationGate(nullptr);
        DapTest::TearDown();
    }

    kvb::DDapWEX* opened()
    {
        EXPECT_TRUE(commands.Run("MenuEtat", 41));
        return platform::ui::FindForm<kvb::DDapWEX>();
    }

    int logged(const char* call) const { return component.script->log.filter(QString::fromLatin1(call)).size(); }

    QMdiArea area;
    kvb::MenuCommands commands;
};

TEST_F(DDapWexTest, OpenedOnceUnderRecord26AndFreedAtItsUnload)
{
    kvb::DDapWEX* window = opened();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget()->pos(), QPoint(0, 0)) << "placed at the top left of the area";
    EXPECT_EQ(window->windowTitle(), "Déclaration d'activité professionnelle");
    EXPECT_TRUE(kvb::HoldsLockRec(26));
    EXPECT_EQ(platform::ui::FindForm<kvb::DFicCSN>(), nullptr);
    EXPECT_EQ(opened(), window) << "an open window is only shown again";
    EXPECT_EQ(component.script->made.size(), 1);
    EXPECT_FALSE(window->Command3->isVisible()) << "the deletion outside test mode";
    window->Unload();
    EXPECT_FALSE(kvb::HoldsLockRec(26));
    EXPECT_EQ(logged("Dispose"), 1);
    EXPECT_EQ(kvb::GetDapData("DAP-FORM.XML"), component.script->xml) << "the unload saves";
}

TEST_F(DDapWexTest, FailedLoadingShowsNothingAndFreesRecord26)
{
    component.script->initError = QStringLiteral("Licence absente");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Licence absente");
    EXPECT_EQ(opened(), nullptr);
    EXPECT_FALSE(kvb::HoldsLockRec(26));
    EXPECT_EQ(logged("FormSaveToXml"), 0) << "a failed loading saves nothing";
    EXPECT_EQ(logged("Dispose"), 1);
}

TEST_F(DDapWexTest, EventsSaveAndCloseUnsaved)
{
    kvb::DDapWEX* window = opened();
    ASSERT_NE(window, nullptr);
    component.script->xml = QStringLiteral("<dap><numDAP>4</numDAP></dap>");
    component.script->events = {kvb::DapEvent{0, {}, {}}};
    window->command("EVENT");
    EXPECT_EQ(kvb::GetDapData("DAP-FORM.XML"), "<dap><numDAP>4</numDAP></dap>");
    window->command("EVENT"); // nothing pending: nothing happens
    EXPECT_EQ(logged("FormSaveToXml"), 1);
    component.script->events = {kvb::DapEvent{5, {}, {}}};
    window->command("EVENT");
    EXPECT_EQ(platform::ui::FindForm<kvb::DDapWEX>(), nullptr);
    EXPECT_EQ(logged("FormSaveToXml"), 1) << "closed without saving";
    EXPECT_FALSE(kvb::HoldsLockRec(26));
}

TEST_F(DDapWexTest, ValidatedRenumberingShowsPrintAndExport)
{
    component.script->pcnValidated = false;
    kvb::DDapWEX* window = opened();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Command1->isVisible());
    EXPECT_FALSE(window->Command2->isVisible());
    EXPECT_TRUE(QFile::exists(path("data/Kvb-RenumDAPEnCours")));
    component.script->events = {kvb::DapEvent{2, {}, {}}};
    window->command("EVENT");
    EXPECT_TRUE(window->Command1->isVisible());
    EXPECT_TRUE(window->Command2->isVisible());
    EXPECT_FALSE(QFile::exists(path("data/Kvb-RenumDAPEnCours")));
    EXPECT_FALSE(QFile::exists(path("data/Kvb-RenumDAP")));

    // "XML..." writes where the setting says, then opens the file.
    const QString exported = platform::ToWindowsPath(path("work/DAP-KVB.XML"));
    kvb::WriteProgramParam("DAP_EXPORT_XML", exported);
    platform::SetDesktopOpener(QStringLiteral("true"));
    window->Command1_Click();
    platform::SetDesktopOpener(QString());
    EXPECT_EQ(logged("SaveToXmlCSN"), 1);
    EXPECT_EQ(component.script->log.filter("SaveToXmlCSN").join(""), "SaveToXmlCSN " + exported);
    EXPECT_EQ(kvb::ReadFileText(exported), component.script->xml);
}

TEST_F(DDapWexTest, DeletionUnloadsThenEmptiesTheDeclaration)
{
    kvb::WriteProgramParam("DAP_MODETEST", "1");
    component.script->anomalies = 5;
    kvb::DDapWEX* window = opened();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Command3->isVisible());
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment supprimer cette déclaration");
    window->Command3_Click();
    ASSERT_EQ(platform::ui::FindForm<kvb::DDapWEX>(), window);
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer cette déclaration");
    window->Command3_Click();
    EXPECT_EQ(platform::ui::FindForm<kvb::DDapWEX>(), nullptr);
    EXPECT_EQ(kvb::GetDapData("DAP-FORM.XML"), "");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DapNombreAnomalies), "0");
    EXPECT_EQ(dialogs.Asked().at(0).style & platform::ui::vbDefaultButton2, platform::ui::vbDefaultButton2);
}

} // namespace
