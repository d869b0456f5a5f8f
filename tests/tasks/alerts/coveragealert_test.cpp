// The coverage alert's logic: the run of negative closed days, the state it gives, the Chamber
// found in the directory, the texts and recipients of both states, and the recipients' audit.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "tasks/alerts/alertrecipients.h"
#include "tasks/alerts/coveragealert.h"
#include "tests/tasks/taskdbfixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

class CoverageAlertTest : public kvbtest::TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "10/03/2026");
        kvb::WritePref(kvb::Pref(16), "7123");
        kvb::WritePref(kvb::Pref(17), "75123");
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }

    void TearDown() override
    {
        for (const char* key : {"TDBALERTE_TEST", "TDBALERTE_TEST_FICHIER_TXT"})
            kvb::WriteProgramParam(QString::fromLatin1(key), QString());
        TaskDbTest::TearDown();
    }

    // Line C of closed days, from 1 March 2026 on.
    void days(std::initializer_list<double> values)
    {
        QDate day(2026, 3, 1);
        for (const double value : values) {
            db.Execute("INSERT INTO TDBALERTE (DTCOMPTABLE, LIGNEC) VALUES (?, ?)", {day, value});
            day = day.addDays(1);
        }
    }

    static QString text(const platform::Variant& value) { return value.isNull() ? QString() : platform::CStr(value); }

    QString directory(const QByteArray& text)
    {
        const QString file = path(QStringLiteral("annuaire.txt"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return file;
    }
};

TEST_F(CoverageAlertTest, TheRunCountsTheNegativeClosedDaysBackFromTheDate)
{
    const struct {
        std::initializer_list<double> lines;
        int days;
        double amount;
        const char* since;
        int state;
    } cases[] = {
        {{100, -1, -2, -3}, 3, -3, "02/03/2026", 1},              // a positive day before the three
        {{-5, -1, -2, -3, -4, -6}, 6, -6, "01/03/2026", 2},       // six: the Chamber too
        {{-5, -1, 0, -3, -4}, 2, -4, "04/03/2026", 1},            // a day at 0 ends the run
        {{-5, -1, -3, 10}, 0, 0, "", 0},                          // the newest day is covered
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM TDBALERTE");
        days(c.lines);
        const kvb::CoverageRun run = kvb::ReadCoverageRun(QDate(2026, 3, 10));
        EXPECT_EQ(run.days, c.days);
        EXPECT_DOUBLE_EQ(run.amount, c.amount);
        EXPECT_EQ(run.since, c.since);
        EXPECT_EQ(kvb::CoverageAlertState(run.days), c.state);
    }
    db.Execute("DELETE FROM TDBALERTE");
    days({-1, -2, -3});
    EXPECT_EQ(kvb::ReadCoverageRun(QDate(2026, 3, 2)).days, 2) << "days after the accounting date do not count";
}

TEST_F(CoverageAlertTest, TheChamberOfTheOfficeInTheDirectory)
{
    const QByteArray text = "07\tX\tchambre.paris@notaires.fr\r\n"
                            "7\tX\t ch.idf@notaires.fr \n"  // one digit: read "07", the last match counts
                            "71\tX\tautre@notaires.fr\n"
                            "abc\tX\tfaux@notaires.fr\n"
                            "13\tsans adresse\n";
    EXPECT_EQ(kvb::ChamberAddressIn(text, "07123"), "ch.idf@notaires.fr");
    EXPECT_EQ(kvb::ChamberAddressIn(text, "71123"), "autre@notaires.fr");
    EXPECT_EQ(kvb::ChamberAddressIn(text, "13000"), "");
    QRandomGenerator random(42);
    for (int i = 0; i < 200; ++i) {
        QByteArray noise(int(random.bounded(300)), '\0');
        for (char& c : noise)
            c = char(random.bounded(256));
        kvb::ChamberAddressIn(noise, "07123"); // no crash, whatever it finds
    }
}

TEST_F(CoverageAlertTest, ShortAndLongAlertTexts)
{
    days({100, -1, -1234.5});
    kvb::CoverageAlert shortAlert = kvb::PrepareCoverageAlert(kvb::ReadCoverageRun(QDate(2026, 3, 10)), QString());
    EXPECT_EQ(shortAlert.state, 1);
    EXPECT_EQ(shortAlert.label0, "La couverture de fonds (ligne C du tableau de bord) est négative ce 10/03/2026.");
    EXPECT_EQ(shortAlert.label1, "et ce, depuis le 02/03/2026, soit 2 journées comptables consécutives.");
    EXPECT_FALSE(shortAlert.label2.contains("%3"));
    EXPECT_FALSE(shortAlert.label2.contains("Chambre"));
    EXPECT_EQ(shortAlert.subject, "Alerte couverture des fonds clients");
    EXPECT_TRUE(shortAlert.body.endsWith("pour la journée du 10/03/2026 : -1 234,50 EUR")) << shortAlert.body.toStdString();

    db.Execute("DELETE FROM TDBALERTE");
    days({-1, -1, -1, -1, -1, -50});
    const kvb::CoverageRun run = kvb::ReadCoverageRun(QDate(2026, 3, 10));
    kvb::CoverageAlert missing = kvb::PrepareCoverageAlert(run, QString());
    EXPECT_EQ(missing.state, 2);
    EXPECT_FALSE(missing.directoryFound);
    EXPECT_EQ(missing.chamberAddress, "<annuaire des adresses e-mail des Chambres inaccessible>");
    EXPECT_TRUE(missing.label2.contains("adressé à la Chambre, au(x) notaire(s)"));
    EXPECT_EQ(missing.subject, "Alerte couverture des fonds clients office 75123, N° de CRPCEN 7123");
    EXPECT_EQ(missing.body, "La couverture des fonds clients est négative depuis la journée comptable du 01/03/2026 jusqu'à ce "
                            "10/03/2026 : -50,00 EUR");

    const kvb::CoverageAlert absent = kvb::PrepareCoverageAlert(run, directory("12\tX\tautre@notaires.fr\n"));
    EXPECT_TRUE(absent.directoryFound);
    EXPECT_FALSE(absent.chamberFound);
    EXPECT_EQ(absent.chamberAddress, "<adresse e-mail de la Chambre du CRPCEN 07123 introuvable>");

    kvb::WriteProgramParam("TDBALERTE_TEST", "1");
    const kvb::CoverageAlert found = kvb::PrepareCoverageAlert(run, directory("7\tX\tch@notaires.fr\n"));
    EXPECT_TRUE(found.chamberFound);
    EXPECT_EQ(found.chamberAddress, "test.ch@notaires.fr") << "a test setting never writes to the real Chamber";
}

TEST_F(CoverageAlertTest, TheDirectoryComesFromTheRegionalFolder)
{
    EXPECT_EQ(kvb::FetchChamberDirectory(), "") << "no address set, no regional copy";
    const QString regional = platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Anx\\POSTE REGIO\\"));
    ASSERT_TRUE(QDir().mkpath(regional));
    QFile copy(regional + QStringLiteral("TDB_ALERTE_EMAIL_CH.TXT"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("7\tX\tch@notaires.fr\n");
    copy.close();
    const QString fetched = kvb::FetchChamberDirectory();
    ASSERT_FALSE(fetched.isEmpty());
    QFile read(fetched);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "7\tX\tch@notaires.fr\n");
    kvb::WriteProgramParam("TDBALERTE_TEST_FICHIER_TXT", "..\\..\\secret.txt");
    EXPECT_EQ(kvb::FetchChamberDirectory(), "") << "a name leading out of the folders is refused";
}

TEST_F(CoverageAlertTest, RecipientsOfBothStatesAndWhatMakesThemInvalid)
{
    kvb::AlertRecipients none = kvb::LoadAlertRecipients(1, QString());
    EXPECT_FALSE(none.valid);
    EXPECT_EQ(none.items, (QStringList{"<adresse e-mail du comptable invalide ou manquante>",
                                       "<adresse e-mail du notaire titulaire manquante>"}));
    EXPECT_FALSE(kvb::HasAlertDest());
    EXPECT_FALSE(kvb::IsAlertDestComplete());

    kvb::AddAlertDest("a@etude.fr");
    kvb::AddAlertDest("b@etude.fr");
    kvb::WritePref(kvb::Pref(435), "compta@cabinet.fr");
    EXPECT_TRUE(kvb::IsAlertDestComplete());
    const kvb::AlertRecipients shortRun = kvb::LoadAlertRecipients(1, QString());
    EXPECT_TRUE(shortRun.valid);
    EXPECT_EQ(shortRun.to, "compta@cabinet.fr;a@etude.fr;b@etude.fr");
    EXPECT_EQ(shortRun.cc, "");
    const kvb::AlertRecipients longRun = kvb::LoadAlertRecipients(2, "ch@notaires.fr");
    EXPECT_EQ(longRun.to, "ch@notaires.fr");
    EXPECT_EQ(longRun.cc, "compta@cabinet.fr;a@etude.fr;b@etude.fr");
    EXPECT_EQ(longRun.items.size(), 4);

    kvb::WritePref(kvb::Pref(435), "pas une adresse");
    EXPECT_FALSE(kvb::IsAlertDestComplete());
    kvb::WritePref(kvb::Pref(434), "1");
    EXPECT_TRUE(kvb::IsAlertDestComplete()) << "no accountant, none required";
    const kvb::AlertRecipients noAccountant = kvb::LoadAlertRecipients(1, QString());
    EXPECT_TRUE(noAccountant.valid);
    EXPECT_EQ(noAccountant.items, (QStringList{"a@etude.fr", "b@etude.fr"}));
}

TEST_F(CoverageAlertTest, EachChangeOfAnOfficeHolderIsAudited)
{
    const qint32 first = kvb::AddAlertDest("a@etude.fr");
    kvb::ChangeAlertDest(first, "a2@etude.fr");
    kvb::DeleteAlertDest(first);
    platform::db::Recordset rs = db.OpenRecordset("SELECT VAR, OLDVAL, NEWVAL, TYPEMODIF FROM MODIFPARAM WHERE TYPEMODIF=20 ORDER BY NUM");
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << text(rs.Value(0)) + "|" + text(rs.Value(1)) + "|" + text(rs.Value(2));
    rs.Close();
    EXPECT_EQ(rows, (QStringList{"Ajout d'un notaire titulaire||a@etude.fr",
                                 "Modification d'un notaire titulaire|a@etude.fr|a2@etude.fr",
                                 "Supression d'un notaire titulaire|a2@etude.fr|"}));
    EXPECT_FALSE(kvb::HasAlertDest());
}

} // namespace
