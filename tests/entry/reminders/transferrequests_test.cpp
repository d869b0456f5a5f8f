/*
 * Checks how waiting transfer requests are counted and offered, each request being an XML file in
 * a folder. Ordinary requests and payroll requests have separate folders, taken from preferences,
 * and the interop version decides which preferences give the ordinary one. The fixture starts with
 * a subscriber who may post entries; the tests then withdraw one condition at a time and watch the
 * count or the question disappear.
 */
#include "entry/reminders/transferrequests.h"

#include "core/edi/interop/interopfolders.h"
#include "core/records/year/yearflags.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"
#include "tests/entry/postingdbfixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class TransferRequestsTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "1");
        // The counts stop when this flag alone is cleared, whatever the preference above still
        // says.
        kvb::Settings().EdiSubscriber = true;
        kvb::SetEntryAllowed(true);
        // This version reads the folder straight from preference 250; V4 builds it from
        // preferences 317 and 318.
        kvb::WritePref(kvb::Pref::VersionInteropActes, "2005");
        kvb::WritePref(kvb::Pref(250), platform::ToWindowsPath(path("interop/DDV")));
        kvb::WritePref(kvb::Pref::CheminTalvoPaie, platform::ToWindowsPath(path("paie")));
        QDir().mkpath(path("paie"));
    }

    void TearDown() override
    {
        // The settings are shared by the whole process, so flags changed here would otherwise
        // reach the next test.
        kvb::ResetGlobalSettings();
        PostingDbTest::TearDown();
    }

    // An empty file is enough, as the tests rely on names and numbers of files. The folder must
    // exist already, and a failed ASSERT leaves only this helper, not the test that called it.
    void drop(const QString& folder, const QString& name)
    {
        QFile file(path(folder + "/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(TransferRequestsTest, TheWaitingRequestsAreCounted)
{
    // The first interop makes its requests folder when it counts.
    EXPECT_EQ(kvb::CountDdvXmlFiles(), 0);
    ASSERT_TRUE(QDir(path("interop/DDV")).exists());
    drop("interop/DDV", "SALAIRES_0001.xml");
    drop("interop/DDV", "VIR0002.XML");
    drop("interop/DDV", "notes.txt");
    // The extension matches in either case and the text file is left out.
    EXPECT_EQ(kvb::CountDdvXmlFiles(), 2);
    kvb::CurrentUser().PROFIL = 5; // a collaborator does not see the payroll requests
    // SALAIRES_0001.xml drops out of the count and VIR0002.XML stays.
    EXPECT_EQ(kvb::CountDdvXmlFiles(), 1);
    kvb::Settings().RentEdition = true;
    EXPECT_EQ(kvb::CountDdvXmlFiles(), 0);
    // Put back so that the zeros below come from the subscription alone.
    kvb::Settings().RentEdition = false;
    kvb::Settings().EdiSubscriber = false;
    EXPECT_EQ(kvb::CountDdvXmlFiles(), 0);
    EXPECT_EQ(kvb::CountPaieXmlFiles(), 0);
}

TEST_F(TransferRequestsTest, LaterInteropsTakeTheirFolderUnderTheShare)
{
    kvb::WritePref(kvb::Pref::VersionInteropActes, "V4");
    kvb::WritePref(kvb::Pref(317), platform::ToWindowsPath(path("share")));
    kvb::WritePref(kvb::Pref(318), "..\\DDV");
    // The leading ".." is dropped and the rest is hung under the share, with a closing backslash.
    // Asking for the path also creates the folder, as the next check shows.
    EXPECT_EQ(kvb::GetDdvDir(), platform::ToWindowsPath(path("share")) + "\\DDV\\");
    EXPECT_TRUE(QDir(path("share/DDV")).exists());
    kvb::WritePref(kvb::Pref::VersionInteropActes, "");
    kvb::WritePref(kvb::Pref(250), "");
    EXPECT_EQ(kvb::GetDdvDir(), QString("\\"));
}

TEST_F(TransferRequestsTest, TheQuestionsOfferTheRequests)
{
    int opened = 0;
    const auto open = [&opened] { ++opened; };
    // Nothing waits: no question.
    kvb::VerifEdiDemSalaire("Saisie", open);
    drop("interop/DDV", "VIR0002.xml");
    drop("paie", "PAIE01.xml");
    // Payroll requests declined: the ordinary ones follow.
    dialogs.AnswerMsgBox(platform::ui::vbNo,
                         "Il y a 1 demande(s) de virement paie CDCNet-EDI en attente.\nVoulez-vous y accéder maintenant ?");
    dialogs.AnswerMsgBox(platform::ui::vbYes,
                         "Il y a 1 demande(s) de virement CDCNet-EDI en attente.\nVoulez-vous y accéder maintenant ?");
    kvb::VerifEdiDemSalaire("Saisie", open);
    EXPECT_EQ(opened, 1);
    // In an archive copy of a year the ordinary requests stay silent.
    kvb::SetEntryAllowed(false);
    // VIR0002.xml is still waiting, so the silence comes from the entry being barred.
    kvb::VerifEdiDem("Saisie", open);
    // Without the requests window nothing is asked.
    kvb::SetEntryAllowed(true);
    kvb::VerifEdiDemSalaire("Saisie", {});
    EXPECT_EQ(opened, 1);
}

} // namespace
