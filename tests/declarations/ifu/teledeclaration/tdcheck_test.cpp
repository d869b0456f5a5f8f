// The check of a built declaration: the mandatory rule and its pairs, the legal entity's optional
// zones, the control texts, the commune-of-birth tolerance, the counts kept for the reminder, and
// the file handed over for transmission (refusal, desktop copy, the year marked as declared).
#include "core/files/progress/progresswindow.h"
#include "core/ini/inikeys.h"
#include "declarations/ifu/teledeclaration/tdanomalyreport.h"
#include "declarations/ifu/teledeclaration/tdcheck.h"
#include "declarations/ifu/teledeclaration/tddeclarationtabs.h"
#include "declarations/ifu/teledeclaration/tdtransmit.h"
#include "declarations/teletd/ifutdlayout.h"
#include "tests/declarations/ifu/tdfilefixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::ui::vbOK;

kvb::TdRecord tdcheckRecord(const QString& code, std::initializer_list<std::tuple<const char*, const char*, const char*>> zones)
{
    kvb::TdRecord record;
    record.code = code;
    for (const auto& [rubric, type, value] : zones)
        record.rubrics.append({.code = rubric, .length = 5, .start = 0, .type = type, .value = QString::fromUtf8(value)});
    return record;
}

TEST(TdCheckRules, MandatoryZones)
{
    struct Case {
        const char* name;
        kvb::TdRecord record;
        int detailCount;
        QStringList missing;
    };
    const Case cases[] = {
        {"empty x and zero n", tdcheckRecord("R1", {{"R126", "x", " "}, {"R119", "n", "0000"}, {"R120", "N", ""}}), 3, {"R126", "R119"}},
        {"filled zones", tdcheckRecord("R1", {{"R126", "x", "NOTAIRE"}, {"R119", "n", "1970"}}), 3, {}},
        {"fillers never", tdcheckRecord("R1", {{"R1F", "S", ""}, {"R1Z", "Z", ""}, {"R19", "9", ""}, {"R10", "0", ""}}), 3, {}},
        {"no detail record", tdcheckRecord("D0", {{"D006", "x", ""}}), 0, {}},
        {"the surname alone names", tdcheckRecord("R1", {{"R113", "x", ""}, {"R114", "x", "DUPONT"}}), 1, {}},
        {"the company alone names", tdcheckRecord("R1", {{"R113", "x", "SCI"}, {"R114", "x", ""}}), 1, {}},
        {"neither name", tdcheckRecord("R1", {{"R113", "x", ""}, {"R114", "x", ""}}), 1, {"R113", "R114"}},
        {"directive pair", tdcheckRecord("B", {{"B017", "x", ""}, {"B018", "x", "MULLER"}}), 1, {}},
        {"a group title has no code", tdcheckRecord("R1", {{"R1.A", "x", ""}}), 1, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kvb::TdMissingRubrics(c.record, c.detailCount), c.missing);
    }
}

TEST(TdCheckRules, LegalEntityZonesBecomeOptional)
{
    kvb::TdRecord company = tdcheckRecord("R1", {{"R113", "x", "SCI ALPHA"}, {"R115", "x", ""}, {"R118", "n", ""}, {"R123", "n", ""},
                                                 {"R124", "x", ""}, {"R126", "x", ""}});
    kvb::RelaxLegalEntityRubrics(company);
    EXPECT_EQ(kvb::TdMissingRubrics(company, 2), QStringList{"R126"});
    kvb::TdRecord person = tdcheckRecord("R1", {{"R113", "x", ""}, {"R114", "x", "DUPONT"}, {"R123", "n", ""}});
    kvb::RelaxLegalEntityRubrics(person);
    EXPECT_EQ(kvb::TdMissingRubrics(person, 2), QStringList{"R123"});
}

TEST(TdCheckRules, ControlTextsBannerAndTolerance)
{
    EXPECT_EQ(kvb::TdAnomalyText({}), "OK");
    EXPECT_EQ(kvb::TdAnomalyText({"R123"}), "1 anomalie (R123)");
    EXPECT_EQ(kvb::TdAnomalyText({"R118", "R123"}), "2 anomalies (R118, R123)");
    EXPECT_EQ(kvb::TdAnomalyBanner(0, 5), "Aucune anomalie détectée dans cette déclaration ");
    EXPECT_EQ(kvb::TdAnomalyBanner(3, 0), "Aucune anomalie détectée dans cette déclaration ");
    EXPECT_EQ(kvb::TdAnomalyBanner(1, 5), "Cette déclaration comporte 1 anomalie ! ");
    EXPECT_EQ(kvb::TdAnomalyBanner(4, 5), "Cette déclaration comporte 4 anomalies ! ");

    struct Case {
        int total, r123, details;
        const char* message; // "" when none is due
        bool tolerated;
    };
    const Case cases[] = {
        {2, 2, 50,
         "Moins de 5% des bénéficiaires (2 sur 50, soit 4%) présentent une anomalie sur la rubrique R123 - Commune de naissance.\r\n\r\n"
         "Ce pourcentage est toléré et autorise la Télédéclaration.",
         true},
        {3, 3, 60, "Moins de 5% des bénéficiaires (3 sur 60, soit 5%)", true},
        {3, 3, 50,
         "Plus de 5% des bénéficiaires (3 sur 50, soit 6%) présentent une anomalie sur la rubrique R123 - Commune de naissance.\r\n\r\n"
         "Ce pourcentage est trop élévé et n'autorise pas la Télédéclaration sans les corriger.",
         false},
        {1, 1, 30, "Moins de 5% des bénéficiaires (1 sur 30, soit 3,33%)", true},
        {3, 2, 50, "", true}, // other anomalies beside: no message
        {2, 0, 50, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const QString message = kvb::TdR123Message({c.total, c.r123}, c.details);
        if (*c.message == '\0')
            EXPECT_TRUE(message.isEmpty());
        else
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
        EXPECT_EQ(kvb::TdR123Tolerated(c.r123, c.details), c.tolerated);
    }
}

TEST(TdCheckRules, TipsAndCaptionsByKindAndVintage)
{
    struct Case {
        const char* kind;
        int vintage;
        const char* formsTitle;
        const char* formsCaption;
        const char* fileTextEnd;
    };
    const Case cases[] = {
        {"TD-DE", 2016, "Déclarations annuelles 2561-QUATER", "Déclarations '2561-QUATER'...",
         "Le dépôt de ce fichier remplace l'envoi de la déclaration papier 2561-Quater."},
        {"TD-RCM", 2016, "Déclarations annuelles 2561", "Déclarations '2561'...",
         "Le dépôt de ce fichier remplace l'envoi de la déclaration papier 2561."},
        {"TD-RCM", 2017, "Déclaration TD-RCM", "Edition préparatoire et de contrôle 'TD-RCM'...",
         "\r\n\r\nVoir Notice 'Télédéclaration' de ce volet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.vintage));
        EXPECT_EQ(kvb::TdFormsTip(c.kind, c.vintage).title, QString::fromUtf8(c.formsTitle));
        EXPECT_EQ(kvb::TdCaptions(c.kind, c.vintage).forms, QString::fromUtf8(c.formsCaption));
        EXPECT_EQ(kvb::TdCaptions(c.kind, c.vintage).letters, QByteArray(c.kind) == "TD-RCM");
        const kvb::TdTip file = kvb::TdFileTip(c.kind, c.vintage, "Télédéclaration...");
        EXPECT_EQ(file.title, "Télédéclaration...");
        EXPECT_TRUE(file.text.endsWith(QString::fromUtf8(c.fileTextEnd))) << file.text.toStdString();
    }
    EXPECT_TRUE(kvb::TdMonthlyTip(true).text.contains("www.impots.gouv.fr.\r\nA noter"));
    EXPECT_TRUE(kvb::TdMonthlyTip(false).text.contains("ne doit  pas être utilisée"));
}

class TdTransmitTest : public kvbtest::TdFileTest {
protected:
    void SetUp() override
    {
        TdFileTest::SetUp();
        home = qgetenv("HOME");
        qputenv("HOME", path("home").toUtf8());
        QDir().mkpath(path("home/Desktop"));
    }

    void TearDown() override
    {
        qputenv("HOME", home);
        TdFileTest::TearDown();
    }

    QString done(const char* kind) const
    {
        return kvb::ReadIniKey("RCM2024", QString::fromLatin1(kind) + "-DONE", "-", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }

    QStringList desktop() const { return QDir(path("home/Desktop")).entryList(QDir::Files); }

    QByteArray home;
};

TEST_F(TdTransmitTest, CheckedRowsOfABuiltFile)
{
    const qint32 dupont = person("DUPONT", {{"IFU_PREN", "Jean"}, {"IFU_NAISS_DT", QDate(1970, 5, 12)}, {"IFU_NAISS_PAYS", "FRANCE"},
                                            {"IFU_NAISS_DPT", "75"}, {"IFU_NAISS_COMMUNE", "PARIS"}, {"IFU_PAYS", "FRANCE"}});
    const qint32 alpha = person("ALPHA", {{"IFU_STATUT", 1}, {"IFU_RAISON", "SCI ALPHA"}, {"IFU_PAYS", "FRANCE"}});
    paid(dupont, QDate(2024, 3, 1), 100, 12.8);
    paid(alpha, QDate(2024, 3, 1), 100, 12.8);
    int count = 0;
    kvb::TdFile file = kvb::WriteTdRcmFile("TD-RCM", "2024", "1", kvb::IfuTdBeneficiaries("2024", count), count);
    const kvb::TdCheck check = kvb::CheckTdRows("TD-RCM", "2024", file.rows);
    QStringList controls;
    for (const kvb::TdFileRow& row : file.rows)
        controls << row.control;
    // The company names itself; the person's commune of birth was not found, its birth date is there.
    EXPECT_EQ(controls, (QStringList{"OK", "OK", "OK", "1 anomalie (R123)", "OK", "OK"}));
    EXPECT_EQ(check.total, 1);
    EXPECT_EQ(check.r123, 1);

    // The check tells how far it has gone, record by record.
    struct Texts : kvb::ProgressWindow {
        void Show(const QString&) override {}
        void SetText(const QString& text) override { shown << text; }
        void Unload() override {}
        QStringList shown;
    } progress;
    kvb::CheckTdRows("TD-RCM", "2024", file.rows, &progress);
    ASSERT_EQ(progress.shown.size(), 6);
    EXPECT_EQ(progress.shown.front(), "Contrôle en cours... 16,67 %");
    EXPECT_EQ(progress.shown.back(), "Contrôle en cours... 100,00 %");

    // Every record right: the report opens no print job.
    for (kvb::TdFileRow& row : file.rows)
        row.control = "OK";
    EXPECT_FALSE(kvb::PrintTdAnomalyReport("Déclaration RCM - 2561", "TD-RCM", "2024", file.rows));
}

TEST_F(TdTransmitTest, CountsKeptForTheReminder)
{
    struct Case {
        const char* kind;
        int rows;
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"TD-RCM", 8, "2561-NBENEF", "3"}, Case{"TD-DE", 7, "2561Q-NBENEF", "5"},
                          Case{"TD-RCM", 7, "2561-NBENEF", "2,5"}}) {
        SCOPED_TRACE(c.key);
        kvb::WriteTdBeneficiaryCount(c.kind, "2024", c.rows);
        EXPECT_EQ(kvb::ReadIniKey("RCM2024", c.key, "-", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT"), c.value);
    }
    EXPECT_EQ(kvb::TdNatureCode("TD-RCM"), "1") << "no vintage file";
    makeFile("data/ANX/IFU/IFU.TXT", "[TELEDEPOT]\r\nTYPE2561=2\r\nTYPE2561Q=3\r\n");
    EXPECT_EQ(kvb::TdNatureCode("TD-RCM"), "2");
    EXPECT_EQ(kvb::TdNatureCode("TD-DE"), "3");
}

TEST_F(TdTransmitTest, HandedOverOrRefused)
{
    makeFile("data/IFU/TELETD/TD-RCM - 2024 - INITIALE.txt", "LINES\r\n");
    const QString built = kvb::OfficeFolders().Ifu + "TELETD\\TD-RCM - 2024 - INITIALE.txt";

    // Too many communes of birth missing: nothing leaves, nothing is marked.
    dialogs.AnswerMsgBox(vbOK, "Cette télédéclaration ne peut être transmise car elle contient 3 anomalie(s) figurant en rouge dans la grille !");
    EXPECT_EQ(kvb::TransmitTdFile("TD-RCM", "2024", built, 50, {3, 3}), kvb::TdTransmission::Refused);
    EXPECT_TRUE(desktop().isEmpty());
    EXPECT_EQ(done("TD-RCM"), "-");

    // A format of another year.
    makeFile("data/ANX/IFU/IFU.TXT", "[TELEDEPOT]\r\nMILLESIME=2023\r\n");
    dialogs.AnswerMsgBox(vbOK, "conforme au format 2024");
    EXPECT_EQ(kvb::TransmitTdFile("TD-RCM", "2024", built, 50, {2, 2}), kvb::TdTransmission::Refused);
    EXPECT_EQ(done("TD-RCM"), "-");

    // Tolerated communes, then anomalies elsewhere only: the file goes to the desktop.
    makeFile("data/ANX/IFU/IFU.TXT", "[TELEDEPOT]\r\nMILLESIME=2024\r\n");
    for (const kvb::TdCheck check : {kvb::TdCheck{2, 2}, kvb::TdCheck{4, 0}}) {
        dialogs.AnswerMsgBox(vbOK, "a été placé sur le bureau.\r\n\r\nIl doit être transmis par internet à l’établissement de services "
                                   "informatiques de Nevers via l’application TELE-TD");
        EXPECT_EQ(kvb::TransmitTdFile("TD-RCM", "2024", built, 50, check), kvb::TdTransmission::Copied);
    }
    ASSERT_FALSE(desktop().isEmpty());
    EXPECT_TRUE(desktop().first().endsWith(" - TD-RCM2024.txt")) << desktop().first().toStdString();
    QFile copy(path("home/Desktop/") + desktop().first());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "LINES\r\n");
    EXPECT_EQ(done("TD-RCM"), "1");

    // A copy that fails says so and marks nothing.
    QDir(path("home/Desktop")).removeRecursively();
    QFile blocker(path("home/Desktop"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs.AnswerMsgBox(vbOK, "n'a pu être placé sur le bureau");
    EXPECT_EQ(kvb::TransmitTdFile("TD-DE", "2024", built, 5, {}), kvb::TdTransmission::CopyFailed);
    EXPECT_EQ(done("TD-DE"), "-");

    // No beneficiary: refused, yet the year is declared.
    dialogs.AnswerMsgBox(vbOK, "Cette télédéclaration ne peut être transmise car elle ne contient aucun bénéficiaire !");
    EXPECT_EQ(kvb::TransmitTdFile("TD-DE", "2024", built, 0, {}), kvb::TdTransmission::Empty);
    EXPECT_EQ(done("TD-DE"), "1");
    EXPECT_EQ(kvb::TdDesktopName("TD-DE", "2024", QDateTime(QDate(2025, 1, 7), QTime(9, 5, 3))), "20250107-090503 - TD-DE2024.txt");
}

} // namespace
