/*
 * Checks how the bank's notice is handed on to the software that made the request: the file name,
 * the states for which it is due, its content and the final report. Export works from a received
 * file, the answer, the row's state and the request's name. Depending on the settings it writes a
 * reduced notice or the bytes received, and the same NoticeExport object counts successes and
 * failures until Report tells them and sets them back to 0.
 */
#include "transfers/exchange/noticeexport.h"

#include "tests/transfers/transfersdbfixture.h"

namespace {

// A notice as the component receives it from the CDC, in UTF-8.
const char receivedNotice[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<ns1:AVOPERE xmlns:ns1=\"http://www.cdc.fr/edi/elements\" xmlns:ns2=\"http://www.cdc.fr/edi/types\">\r\n"
    "<VIREMENT><DTEFFET>2026-03-17</DTEFFET><ORIGINE><MNTO>1500.00</MNTO><CBQ>40031</CBQ></ORIGINE>\r\n"
    "<REFVIRT><TYPE>8</TYPE><ETAT>OK</ETAT><CODE><REFCLT>E0000452</REFCLT><REFEXT>A2-1234</REFEXT></CODE></REFVIRT>\r\n"
    "<LIBS>Succession Dupr\xC3\xA9 &amp; fils</LIBS></VIREMENT>\r\n"
    "<MSG><INFOMSG><TYPEMSG>INF</TYPEMSG><IDMSG>1500</IDMSG><LIBMSG>Op\xC3\xA9ration ex\xC3\xA9" "cut\xC3\xA9" "e</LIBMSG></INFOMSG></MSG>"
    "</ns1:AVOPERE>\r\n";

class NoticeExportTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        makeFile("received/AO.XML", receivedNotice);
        QDir().mkpath(path("notices"));
        received = path("received/AO.XML");
    }

    // The folder ends with a slash, as it does in the text of the report. handChosen decides
    // whether Report has anything to say.
    kvb::NoticeExport exportTo(bool handChosen) { return kvb::NoticeExport(path("notices") + '/', handChosen); }

    QString received;
};

TEST_F(NoticeExportTest, NamesAndPrefixes)
{
    // _DDV is recognised in either case and replaced by the answer's prefix, while the rest of the
    // name and the extension keep their own: Etude_12_ddv.XML becomes Etude_12_AOP.XML. A name
    // without it is used unchanged.
    const struct {
        const char* interop;
        const char* request;
        const char* answer;
        const char* notice;
    } cases[] = {
        {"2008", "Etude_12_ddv.XML", "OK", "Etude_12_AOP.XML"},
        {"2007", "X_DDV.xml", "KO", "X_AON.xml"},
        {"V4", "X_DDV.xml", "AT", "X_AOT.xml"},
        {"V4", "X_DDV.xml", "BA", "X_AOB.xml"},
        {"2008", "AUTRE.xml", "OK", "AUTRE.xml"},
    };
    for (const auto& c : cases) {
        kvb::Settings().InteropVersion = c.interop;
        EXPECT_EQ(kvb::NoticeFileName(c.request, c.answer), c.notice) << c.request;
    }
    EXPECT_EQ(kvb::NoticePrefix("ERR"), "");
}

TEST_F(NoticeExportTest, AnswersExportedByState)
{
    // Under 2008 an OK or a KO depends on the state before the answer, so KO goes out from 0 but
    // not from 4, while AT and BA go out from states 1 and 2. Under 2005 the rule differs: OK is
    // exported even from 1, and KO is not exported from 0.
    const struct {
        const char* interop;
        const char* answer;
        int etat;
        bool exported;
    } cases[] = {
        {"2008", "OK", 0, true},  {"2008", "OK", 4, true},  {"2008", "OK", 98, true}, {"2008", "OK", 1, false},
        {"2008", "KO", 0, true},  {"2008", "KO", 4, false}, {"2008", "AT", 1, true},  {"2008", "BA", 2, true},
        {"2008", "ERR", 0, false}, {"2005", "OK", 1, true}, {"2005", "KO", 0, false},
    };
    for (const auto& c : cases) {
        kvb::Settings().InteropVersion = c.interop;
        EXPECT_EQ(kvb::NoticeIsExported(c.answer, c.etat), c.exported) << c.interop << ' ' << c.answer << ' ' << c.etat;
    }
}

TEST_F(NoticeExportTest, TheReducedNoticeByteForByte)
{
    kvb::Settings().InteropVersion = "V4";
    kvb::Settings().EdiVersion = "9.0";
    kvb::NoticeExport notices = exportTo(false);
    EXPECT_TRUE(notices.Export(received, "OK", 0, "ETUDE_452_DDV.xml"));
    EXPECT_EQ(bytes(path("notices/ETUDE_452_AOP.xml")), golden("AO_MINI.XML"));

    // Below 9.0 the received notice goes as it came.
    kvb::Settings().EdiVersion = "8.5";
    EXPECT_TRUE(notices.Export(received, "AT", 4, "ETUDE_452_DDV.xml"));
    EXPECT_EQ(bytes(path("notices/ETUDE_452_AOT.xml")), QByteArray(receivedNotice));
    EXPECT_EQ(notices.Exported(), 2);
}

TEST_F(NoticeExportTest, ALeafMissingIsLeftOutWithItsTags)
{
    kvb::Settings().InteropVersion = "V4";
    makeFile("received/SHORT.XML", "<AVOPERE><REFVIRT><ETAT>KO</ETAT></REFVIRT></AVOPERE>");
    ASSERT_TRUE(kvb::WriteAoMini(path("received/SHORT.XML"), path("notices/SHORT.XML")));
    // Groups such as ORIGINE and CODE are written even when empty, but a leaf without a value
    // leaves no tag. REFVIRT also comes out inside a VIREMENT that the source did not have. Only
    // the end is compared, which leaves the XML heading out of this test.
    EXPECT_TRUE(bytes(path("notices/SHORT.XML"))
                    .endsWith("<AVOPERE><VIREMENT><ORIGINE></ORIGINE><REFVIRT><ETAT>KO</ETAT><CODE></CODE></REFVIRT></VIREMENT>"
                              "<MSG><INFOMSG></INFOMSG></MSG></AVOPERE>"));
}

TEST_F(NoticeExportTest, DamagedReceivedNoticesExportNothing)
{
    kvb::Settings().InteropVersion = "V4";
    kvb::Settings().EdiVersion = "9.2";
    kvb::NoticeExport notices = exportTo(false);
    // A small generator with a fixed start makes the same garbage on each run. The unsigned
    // product wraps by definition, and the top byte is used because the low bits of such a
    // generator repeat quickly.
    quint32 state = 12345;
    for (int round = 0; round < 20; ++round) {
        QByteArray garbage(64 + round * 31, Qt::Uninitialized);
        for (char& byte : garbage) {
            state = state * 1103515245u + 12345u;
            byte = char(state >> 24);
        }
        if (round % 4 == 0)
            garbage = QByteArray(receivedNotice).left(round * 7); // cut short before any element closes
        makeFile("received/BAD.XML", garbage);
        EXPECT_FALSE(notices.Export(path("received/BAD.XML"), "OK", 0, "BAD_DDV.xml")) << round;
        // A failed export must also leave no file behind, because a partial notice under the final
        // name could be picked up as a real one.
        EXPECT_FALSE(QFileInfo::exists(path("notices/BAD_AOP.xml"))) << round;
    }
    EXPECT_FALSE(notices.Export(path("received/MISSING.XML"), "OK", 0, "BAD_DDV.xml"));
    // The 20 damaged notices and the missing one, each counted once.
    EXPECT_EQ(notices.Failed(), 21);
}

TEST_F(NoticeExportTest, APayrollNoticeGoesToThePayrollFolder)
{
    kvb::WritePref(kvb::Pref::CheminTalvoPaie, path("paie"));
    // Only the payroll folder is created here, so the export has to make its AO subfolder itself.
    // The folder given to exportTo() is set aside for this request name.
    QDir().mkpath(path("paie"));
    kvb::NoticeExport notices = exportTo(false);
    EXPECT_TRUE(notices.Export(received, "OK", 0, "SALAIRES_7_DDV.xml"));
    EXPECT_EQ(bytes(path("paie/AO/SALAIRES_7_AOP.xml")), QByteArray(receivedNotice));
    EXPECT_FALSE(QFileInfo::exists(path("notices/SALAIRES_7_AOP.xml")));
}

TEST_F(NoticeExportTest, TheReportOfAFolderChosenByHand)
{
    kvb::NoticeExport notices = exportTo(true);
    EXPECT_TRUE(notices.Export(received, "OK", 0, "A_DDV.xml"));
    EXPECT_FALSE(notices.Export(path("received/MISSING.XML"), "OK", 0, "B_DDV.xml"));
    EXPECT_FALSE(notices.Export(path("received/MISSING.XML"), "KO", 0, "C_DDV.xml"));
    EXPECT_FALSE(notices.Export(received, "KO", 4, "D_DDV.xml")); // not due: not counted
    const QString folder = path("notices") + '/';
    // The expected text is prepared before Report opens the box: one notice written, and two
    // failures from the missing file.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "1 avis d'opéré a été enregistré en " + folder + "\r\n\r\nAttention :\r\n2 avis d'opéré n'ont pas pu être enregistrés en "
                                                 + folder + "\r\nIls peuvent être exportés manuellement par le menu 'Consultation - Demandes CDCNet-EDI'.");
    notices.Report();
    EXPECT_EQ(dialogs.Asked().last().title, "Répertoire d'échange en mode dégradé");
    notices.Report(); // the counts went back to 0: nothing to tell
    EXPECT_EQ(notices.Exported() + notices.Failed(), 0);

    kvb::NoticeExport reachable = exportTo(false);
    EXPECT_TRUE(reachable.Export(received, "OK", 0, "E_DDV.xml"));
    // One notice has been exported here too, but the folder was not chosen by hand, so no answer
    // to a message box is prepared.
    reachable.Report(); // the notices folder was reachable: nothing to tell
}

} // namespace
