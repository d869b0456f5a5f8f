#include "tests/shell/ui/day/dayfixture.h"

#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/interop/interopfolders.h"
#include "core/records/year/yearflags.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/users/techintervention.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/twips.h"
#include "shell/ui/ftech.h"

#include <QDir>
#include <QFile>

namespace {

using platform::ui::vbInformation;
using platform::ui::vbOK;

// The main window's one-second tick over an office subscribed to CDCNet-EDI, whose requests
// and invoices folders are in the test's tree.
class Timer1Test : public kvbtest::DayTest {
protected:
    void SetUp() override
    {
        DayTest::SetUp();
        kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "1");
        kvb::Settings().EdiSubscriber = true;
        kvb::SetEntryAllowed(true);
        kvb::WritePref(kvb::Pref::VersionInteropActes, "V4");
        kvb::WritePref(kvb::Pref(318), platform::ToWindowsPath(path("interop/DDV")));
        kvb::WritePref(kvb::Pref(339), platform::ToWindowsPath(path("interop/FAC")));
        kvb::WritePref(kvb::Pref(331), "1");
        kvb::WritePref(kvb::Pref(412), "1");
    }

    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        DayTest::TearDown();
    }

    void drop(const QString& folder, int count)
    {
        QDir().mkpath(path(folder));
        const int already = int(QDir(path(folder)).entryList(QDir::Files).size());
        for (int i = already; i < already + count; ++i) {
            QFile file(path(folder + QStringLiteral("/%1.xml").arg(i, 4, 10, QChar(u'0'))));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    void tick() { frame().Timer1_Timer(); }
};

TEST_F(Timer1Test, NewTransferRequestsAreToldAsTheyArrive)
{
    drop("interop/DDV", 3);
    dialogs.AnswerMsgBox(vbOK, "Il y a actuellement 3 demande(s) de virement CDCNet-EDI en attente.");
    tick();
    ASSERT_FALSE(dialogs.Asked().isEmpty());
    EXPECT_EQ(dialogs.Asked().last().prompt, "Il y a actuellement 3 demande(s) de virement CDCNet-EDI en attente.");
    EXPECT_EQ(dialogs.Asked().last().title, "Demande de virement");
    EXPECT_EQ(dialogs.Asked().last().style, vbInformation);
    tick(); // nothing new: nothing said

    drop("interop/DDV", 1);
    dialogs.AnswerMsgBox(vbOK, "Une nouvelle demande de virement vient d'être préparée par le traitement d'actes.\r\n\r\n"
                               "Il y a actuellement 4 demande(s) de virement CDCNet-EDI en attente.");
    tick();

    // Switched off in the program ini, or by the office's parameter, the step says nothing.
    drop("interop/DDV", 1);
    kvb::WriteProgramParam("SUSPEND_TIMER1_05", "1");
    tick();
    kvb::WriteProgramParam("SUSPEND_TIMER1_05", "0");
    kvb::WritePref(kvb::Pref(331), "0");
    tick();
}

TEST_F(Timer1Test, NewElectronicInvoicesAreToldAsTheyArrive)
{
    drop("interop/FAC", 2);
    dialogs.AnswerMsgBox(vbOK, "Il y a actuellement 2 factures dématérialisées en attente.");
    tick();
    EXPECT_EQ(dialogs.Asked().last().title, "Factures dématérialisées");
    drop("interop/FAC", 1);
    dialogs.AnswerMsgBox(vbOK, "Une nouvelle facture dématérilisée vient d'être préparée par le traitement d'actes.\r\n\r\n"
                               "Il y a actuellement 3 factures dématérialisées en attente.");
    tick();

    // A database closed to entry is told nothing.
    drop("interop/FAC", 1);
    kvb::SetEntryAllowed(false);
    tick();
}

TEST_F(Timer1Test, TheFirstInteropHasNoInvoicesFolder)
{
    kvb::WritePref(kvb::Pref::VersionInteropActes, "2005");
    drop("interop/FAC", 2);
    EXPECT_EQ(kvb::GetFacDir(), "\\");
    EXPECT_EQ(kvb::CountFacXmlFiles(), 0);
    kvb::WritePref(kvb::Pref::VersionInteropActes, "V4");
    EXPECT_EQ(kvb::CountFacXmlFiles(), 2);
}

TEST_F(Timer1Test, TheLastEdiRequestNumberIsKeptInTheProgramIni)
{
    db.Execute("INSERT INTO VRTVALID (NOEDI) VALUES (?)", {57});
    tick();
    db.Execute("DELETE FROM VRTVALID");
    EXPECT_EQ(kvb::GetLastNoEdi(false), 0);
    EXPECT_EQ(kvb::GetLastNoEdi(true), 57);
}

TEST_F(Timer1Test, AStepThatFailsIsToldOnceAndTheOthersGoOn)
{
    db.Execute("DROP TABLE VRTVALID");
    drop("interop/DDV", 1);
    dialogs.AnswerMsgBox(vbOK, "Une erreur inattendue s'est produite");
    dialogs.AnswerMsgBox(vbOK, "Il y a actuellement 1 demande(s) de virement CDCNet-EDI en attente.");
    tick();
    drop("interop/DDV", 1);
    dialogs.AnswerMsgBox(vbOK, "Il y a actuellement 2 demande(s) de virement CDCNet-EDI en attente.");
    tick();
}

TEST_F(Timer1Test, TheTechnicianLogComesBackOnScreenDuringAnIntervention)
{
    kvb::FTech& tech = platform::ui::DefaultForm<kvb::FTech>();
    tick();
    EXPECT_TRUE(tech.isHidden()); // no intervention under way

    kvb::SetTechSessionOn(true);
    tick();
    EXPECT_TRUE(tech.isVisible());
    const QRect main = frame().frameGeometry();
    EXPECT_EQ(tech.frameGeometry().right() + 1,
              main.x() + main.width() - platform::ui::TwipsToPixelsX(240));
    EXPECT_EQ(tech.frameGeometry().bottom() + 1, main.y() + main.height() - platform::ui::TwipsToPixelsY(1080));

    kvb::SetTechSessionOn(false);
    tech.Unload();
}

} // namespace
