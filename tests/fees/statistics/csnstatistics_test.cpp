// The fee statistics export: the keys of the statistics file, the request sent through the EDI
// stand-in, its three outcomes, the archive copies, and a stopped preparation sending nothing.
#include "core/edi/component/ediexchangefolder.h"
#include "core/files/progress/progresswindow.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "fees/statistics/csnstatistics.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "tests/core/fakeedifixture.h"
#include "tests/fees/lists/feelistfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>

namespace {

// Asks for a stop as soon as it is consulted and displays nothing, so an export can be broken off
// without a user.
class StoppingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString&) override {}
    void Unload() override {}
    bool StopRequested() const override { return true; }
};

class CsnStatistics : public kvbtest::FeeListTest {
protected:
    void SetUp() override
    {
        FeeListTest::SetUp();
        kvbtest::InstallFakeEdi(path(QString()));
        kvb::ForgetEdiExchangeFolder();
        // The identifiers are stored unformatted on purpose: the statistics file must pad 1234 to
        // 001234 and 77 to 000077 and drop the spaces of the third, while the request pads 1234 to
        // five digits only.
        kvb::WritePref(kvb::Pref::Crpcen, "1234");
        kvb::WritePref(kvb::Pref(17), "77");
        kvb::WritePref(kvb::Pref(18), "123 456 789");
    }

    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        FeeListTest::TearDown();
    }

    // Inserts one invoiced line on account 70620000, by default dated within the first quarter of
    // 2024. The base is text with a space between thousands, as "200 000", so the export has to
    // read that form.
    void statLine(qint32 note, const char* stat, double amount, const char* base, const char* type = "", const char* nego = "",
                  const char* neuf = "", const QDate& date = QDate(2024, 2, 10))
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, QTBASE, STAT, MT, TYPE, NEGO, NEUF) "
                   "VALUES (?, 'F00001', ?, '70620000', ?, ?, ?, ?, ?, ?)",
                   {note, date, QString::fromLatin1(base), QString::fromLatin1(stat), amount, QString::fromLatin1(type),
                    QString::fromLatin1(nego), QString::fromLatin1(neuf)});
    }

    // Creates the account and one ledger entry on it. The date literal is month first, so the
    // entry falls on 1 March 2024, within the first quarter.
    void posted(const char* account, double amount)
    {
        const qint32 num = addAccount(QString(), QString::fromLatin1(account), QStringLiteral("Honoraires"));
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE) VALUES (1, #03/01/2024#, 1, ?, ?, 'x')",
                   {num, amount});
    }

    // The stand-in's answer to the sending, scripted beside the exchange file.
    void answerSend(const QString& action, const QString& reason = QString(), const QString& exitCode = QStringLiteral("0"))
    {
        const QString answer = platform::MapPath(kvb::EdiExchangeFolder() + QStringLiteral("FAKE-PLANETE_SEND.INI"));
        platform::WritePrivateProfileString(QStringLiteral("FAKEEDI"), QStringLiteral("ACTION"), action, answer);
        platform::WritePrivateProfileString(QStringLiteral("FAKEEDI"), QStringLiteral("EXEERR"), reason, answer);
        platform::WritePrivateProfileString(QStringLiteral("FAKEEDI"), QStringLiteral("EXITCODE"), exitCode, answer);
    }

    QString key(const QString& file, const char* section, const char* name)
    {
        // The default "?" keeps a missing key apart from one that is empty or holds "0".
        return kvb::ReadIniKey(QString::fromLatin1(section), QString::fromLatin1(name), QStringLiteral("?"), file);
    }

    QStringList archived()
    {
        // QDir sorts by name unless told otherwise, and the callers rely on it when they take the
        // first and the last file.
        return QDir(platform::MapPath(kvb::GetDataFolder() + QStringLiteral("ARCH\\"))).entryList(QDir::Files);
    }
};

TEST_F(CsnStatistics, QuarterPeriods)
{
    // The end follows the quarter but the start is 1 January whatever the quarter, so the figures
    // add up from the beginning of the year.
    EXPECT_EQ(kvb::CsnStatisticsEnd(2024, 1), QDate(2024, 3, 31));
    EXPECT_EQ(kvb::CsnStatisticsEnd(2024, 2), QDate(2024, 6, 30));
    EXPECT_EQ(kvb::CsnStatisticsEnd(2024, 4), QDate(2024, 12, 31));
    EXPECT_EQ(kvb::CsnStatisticsStart(2024), QDate(2024, 1, 1));
}

TEST_F(CsnStatistics, TheFileHoldsTheTablesAndTheStateIsSent)
{
    const qint32 sale = note({.ntaxe = "0001"});
    // The three sales lines within the quarter give fees of 1000 + 800 - 300 = 1500 on a capital
    // of 200000 + 150000 = 350000. The credit note also takes one off the number of taxes: 2 - 1 =
    // 1.
    statLine(sale, "TI/92", 1000, "200 000", "M", "O", "A");
    statLine(sale, "TI/92", 800, "150 000", "", "", "N");
    statLine(sale, "TI/92", -300, "0", "M", "O", "A");     // a credit note
    statLine(sale, "TI/43", 400, "90 000");
    // This line stays out of the ventilated total, 1500 + 400 = 1900, but appears as 50 among the
    // other proportional fees. It also counts in the overall number of taxes: 1 + 1 + 1 = 3.
    statLine(sale, "TI/99", 50, "1 000");                 // not ventilated
    statLine(sale, "TI/92", 999, "1", "M", "O", "A", QDate(2024, 4, 2)); // after the quarter
    // The first two accounts add up to one key, 100 + 50 = 150; the other two each fill a key of
    // their own.
    posted("706451", 100);
    posted("706452", 50);
    posted("706499", 30);
    posted("706410", 20);
    // The answer and the reply to the message box must both be in place before the export, which
    // sends and reports within the one call.
    answerSend(QStringLiteral("OK"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'état a été envoyé avec succès!");
    QString file;
    // Only the quarter is passed. The keys expected below show that the year is 2024, so lines
    // meant to count need dates in that year.
    EXPECT_TRUE(kvb::ExportStatTaxes(1, file));

    const struct {
        const char* section;
        const char* name;
        const char* value;
    } keys[] = {
        {"ENTETE", "CODECRPCEN", "001234"},
        {"ENTETE", "NUMEROSIREN", "123456789"},
        {"ENTETE", "CODECSN", "000077"},
        {"ENTETE", "DATEDEBUT", "01/01/2024"},
        {"ENTETE", "DATEFIN", "31/03/2024"},
        {"TABLEAUC", "VENTESCAPITAUX", "350000"},
        {"TABLEAUC", "VENTESEMOLUMENTS", "1500"},
        {"TABLEAUC", "VENTESTAXES", "1"},
        {"TABLEAUC", "DONATIONSETPARTANTICIPESEMOLUMENTS", "400"},
        {"TABLEAUC", "TOTALVENTILESEMOLUMENTS", "1900"},
        {"TABLEAUC", "AUTRESPROPORTIONNELSEMOLUMENTS", "50"},
        {"TABLEAUC", "TOTALPROPORTIONNELTAXES", "3"},
        {"TABLEAUC", "PARTAGESCAPITAUX", "0"},
        {"TABLEAUD", "CONSEILPATRIMONIAL", "150"},
        {"TABLEAUD", "NEGOCSECTEURLIBERALISE", "20"},
        {"TABLEAUD", "AUTRESCONSEILSJURIDETFISCAUX", "30"},
        {"TABLEAUE1ANCIEN", "MAISONSINDIVIDUELLESNEGOCIENOTARIATEMOLUMENTS", "700"},
        {"TABLEAUE1ANCIEN", "MAISONSINDIVIDUELLESNEGOCIENOTARIATTAXES", "0"},
        {"TABLEAUE2NEUF", "NONVENTILESANSINTERMEDIAIREEMOLUMENTS", "800"},
        {"TABLEAUE3CUMULE", "TOTALVENTESTOTALLIGNEEMOLUMENTS", "1500"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(key(file, k.section, k.name), QString::fromLatin1(k.value)) << k.section << ' ' << k.name;

    // The XML the component made and the request are both kept.
    QStringList files = archived();
    // Sorted by name, the XML comes before the request, whose name starts with STAT_PLANETE. The
    // checks on first() and last() need that order.
    ASSERT_EQ(files.size(), 2) << files.join(u',').toStdString();
    EXPECT_TRUE(files.first().startsWith(QLatin1String("STAT_")) && files.first().endsWith(QLatin1String(".XML")));
    const QString request = kvb::GetDataFolder() + QStringLiteral("ARCH\\") + files.last();
    EXPECT_TRUE(files.last().startsWith(QLatin1String("STAT_PLANETE")));
    EXPECT_EQ(key(request, "DEM", "FLOWID"), QStringLiteral("FICEN_ESTA_REQ"));
    EXPECT_EQ(key(request, "DEM", "id"), QStringLiteral("etat-stat"));
    EXPECT_EQ(key(request, "DEM", "From"), QStringLiteral("not_01234"));
    EXPECT_EQ(key(request, "DEM", "to"), QStringLiteral("ficen"));
    EXPECT_TRUE(key(request, "DEM", "uniqueID").startsWith(QLatin1String("01234")));
    EXPECT_TRUE(key(request, "DEM", "SOURCE").endsWith(QLatin1String(".XML")));
}

TEST_F(CsnStatistics, ARefusalGivesItsReasonAndStillFilesTheCopies)
{
    answerSend(QStringLiteral("ERR"), QStringLiteral("Destinataire inconnu"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'état n'a pas pu être envoyé.\r\nDestinataire inconnu");
    QString file;
    // The result is true even though the sending was refused: it does not tell whether the state
    // arrived, only the message does.
    EXPECT_TRUE(kvb::ExportStatTaxes(4, file));
    EXPECT_EQ(key(file, "ENTETE", "DATEFIN"), QStringLiteral("31/12/2024"));
    // With no lines in the database the keys are still written, as "0" and not left out.
    EXPECT_EQ(key(file, "TABLEAUC", "TOTALPROPORTIONNELEMOLUMENTS"), QStringLiteral("0"));
    EXPECT_EQ(archived().size(), 2) << "the XML and the request";
}

TEST_F(CsnStatistics, AFailedSendingSaysSo)
{
    // The action says OK but the run ends with exit code 1. The exit code prevails: the failure
    // message appears and nothing is archived, unlike after a refusal.
    answerSend(QStringLiteral("OK"), QString(), QStringLiteral("1"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le tableau de bord n'a pas pu être envoyé.");
    QString file;
    EXPECT_TRUE(kvb::ExportStatTaxes(2, file));
    EXPECT_TRUE(archived().isEmpty());
}

TEST_F(CsnStatistics, AStoppedPreparationSendsNothing)
{
    StoppingProgress stopping;
    // The installed window is kept and put back after the export, because the replacement lives on
    // this test's stack and must not stay installed beyond it.
    kvb::ProgressWindow* shown = kvb::InstalledProgressWindow();
    kvb::InstallProgressWindow(&stopping);
    QString file;
    EXPECT_FALSE(kvb::ExportStatTaxes(1, file));
    kvb::InstallProgressWindow(shown);
    const QStringList runs = QDir(platform::MapPath(kvb::EdiExchangeFolder())).entryList({QStringLiteral("FAKEEDI-*")});
    EXPECT_TRUE(runs.isEmpty()) << runs.join(u',').toStdString();
}

} // namespace
