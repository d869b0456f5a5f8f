/*
 * Loads the global settings from a test database and KVB.INI and checks what the program then
 * reads through Settings() and the neighbouring accessors. A test writes parameters with Prefs and
 * INI keys with Ini, calls Load, then looks at the result. Values written after a Load show up at
 * the next one, except for the flags kept for the run. Much of this state is shared by the whole
 * process, so the tests depend on the fixture putting it back.
 */
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/consultcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officearea.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/settings/uppercaseentry.h"
#include "core/workstation/posts/workstation.h"
#include "platform/os/ini/inifile.h"
#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;
using kvb::Settings;

class GlobalSettingsTest : public kvbtest::MainDbTest {
protected:
    // Puts back process-wide state that tests change: the CFP cases, for instance, leave amount
    // formats without decimals, which a later test would inherit.
    void TearDown() override
    {
        kvb::Workstation() = {};
        kvb::SetUpperCaseEntry(false);
        kvb::SetAmountFormatSigned(QStringLiteral("##,###,###,##0.00;-##,###,###,##0.00; "));
        kvb::SetAmountFormatBlankZero(QStringLiteral("###,###,##0.00;;\\"));
        MainDbTest::TearDown();
    }

    // Sets parameters as an older program left them, without the side effects of WritePref.
    void Prefs(std::initializer_list<std::pair<Pref, QString>> values)
    {
        for (const auto& [num, value] : values) {
            // The old row goes first, so calling Prefs again for the same number replaces the
            // value instead of adding a second row; parameters not listed keep theirs.
            db.Execute("DELETE FROM PREF WHERE NUM=?", {static_cast<qint32>(num)});
            PutPref(db, num, value);
        }
    }

    void Ini(const QString& key, const QString& value) const
    {
        platform::WritePrivateProfileString(QStringLiteral("PARAM"), key, value, kvb::ProgramIniPath());
    }

    // The default tells a missing key from an empty one, which the CONVFRF checks rely on.
    QString IniValue(const QString& key) const { return kvb::ReadProgramParam(key, QStringLiteral("<none>")); }

    // Loads the settings of db, opened anew as the opener does.
    void Load()
    {
        kvb::InstallMainDb(db);
        kvb::LoadGlobalSettings();
    }

    // Makes a database of that path (under the tree) the open one.
    void OpenOther(const QString& relative)
    {
        // The program lets go of the database before it is closed and replaced, so it is not left
        // holding a closed one. Parameters written earlier stay in the old file, so Prefs has to
        // be called again.
        kvb::ForgetMainDb();
        db.Close();
        db = CreateAccountingDb(relative);
    }
};

TEST_F(GlobalSettingsTest, CurrenciesAndFormatsFollowTheOfficeArea)
{
    // The rate is the worth of one unit of the other currency in the book currency: 6.55957 francs
    // for a euro, then 1 / 6.55957 = 0.15245 euro for a franc after the switch, and 1000 / 8.38 =
    // 119.33 CFP francs for a euro. CFP amounts have no decimals, so their formats lose the .00.
    const struct {
        QString postcode;
        QString switchDate;
        QString book, other, franc, letter;
        double rate;
        QString format, signedFormat, blankZeroFormat;
    } cases[] = {
        {"75008", "", "FRF", "EUR", "FRF", "E", 6.55957, "##,###,###,##0.00",
         "##,###,###,##0.00;-##,###,###,##0.00; ", "###,###,##0.00;;\\"},
        {"75008", "01/01/2002", "EUR", "FRF", "FRF", "F", 0.1524490172374104, "##,###,###,##0.00",
         "##,###,###,##0.00;-##,###,###,##0.00; ", "###,###,##0.00;;\\"},
        {"98800", "", "CFP", "EUR", "CFP", "E", 119.33174224343675, "#,###,###,###,##0",
         "#,###,###,###,##0;-#,###,###,###,##0; ", "##,###,###,##0;;\\"},
        // The CFP area keeps its franc whatever the switch date says.
        {"98800", "01/01/2002", "CFP", "EUR", "CFP", "E", 119.33174224343675, "#,###,###,###,##0",
         "#,###,###,###,##0;-#,###,###,###,##0; ", "##,###,###,##0;;\\"},
    };
    for (const auto& c : cases) {
        // Both parameters are written in each turn, empty text included, or the switch date of one
        // case would carry into the next.
        Prefs({{Pref::CodePostal, c.postcode}, {Pref::DateBasculementEuro, c.switchDate}});
        Load();
        SCOPED_TRACE((c.postcode + " " + c.switchDate).toStdString());
        EXPECT_EQ(kvb::OfficePostcode(), c.postcode);
        EXPECT_EQ(kvb::EuroSwitchDate(), c.switchDate);
        EXPECT_EQ(Settings().BookCurrency, c.book);
        EXPECT_EQ(Settings().OtherCurrency, c.other);
        EXPECT_EQ(kvb::FrancCurrency(), c.franc);
        EXPECT_EQ(Settings().OtherCurrencyLetter, c.letter);
        // Compared exactly, without tolerance: a rate computed by another order of operations
        // could differ in its last bit and fail here.
        EXPECT_EQ(Settings().CounterValueRate, c.rate);
        EXPECT_EQ(kvb::AmountFormat(), c.format);
        EXPECT_EQ(kvb::AmountFormatSigned(), c.signedFormat);
        EXPECT_EQ(kvb::AmountFormatBlankZero(), c.blankZeroFormat);
    }
}

TEST_F(GlobalSettingsTest, TheEdiIdentityFollowsTheVersionInUse)
{
    // The version picks a built-in identity unless KVB.INI holds the key for that version:
    // EDIV11.5 serves 9.25 and EDIV11 serves 9.2. The value is trimmed, so the spaces around
    // abc#DEF go. An empty version gets the same identity as 8.3 and also counts as up to 8.3.
    const struct {
        QString version;
        QString iniKey, iniValue;
        QString appId;
        bool upTo83;
    } cases[] = {
        {"9.25", "", "", "zrf#ZOZ-KNM/PRB#K3.36", false},
        {"9.25", "EDIV11.5", "  abc#DEF  ", "abc#DEF", false},
        {"9.2", "", "", "xun#IIK-IKQ/AXS#M4.18", false},
        {"9.2", "EDIV11", "ghi", "ghi", false},
        {"9.1", "", "", "KVB-WIN/EDI-V1.40", false},
        {"9.0", "", "", "KVB-WIN/EDI-V1.30", false},
        {"8.5", "", "", "KVB-WIN/EDI-V1.20", false},
        {"8.3", "", "", "KVB-WIN/EDI-V1.10", true},
        {"", "", "", "KVB-WIN/EDI-V1.10", true},
    };
    for (const auto& c : cases) {
        // Without this the EDIV11.5 key of the second case would still be there in the later
        // turns.
        QFile::remove(kvb::ProgramIniPath());
        if (!c.iniKey.isEmpty())
            Ini(c.iniKey, c.iniValue);
        Prefs({{Pref::VersionCdcnetEdi, c.version}});
        Load();
        EXPECT_EQ(Settings().EdiVersion, c.version);
        EXPECT_EQ(Settings().EdiAppId, c.appId) << c.version.toStdString();
        EXPECT_EQ(Settings().EdiUpTo83, c.upTo83) << c.version.toStdString();
    }
}

TEST_F(GlobalSettingsTest, DemonstrationModeHidesTheEdiIdentity)
{
    Prefs({{Pref::VersionCdcnetEdi, "9.25"}});
    // This text under EDI is enough for demonstration mode. It replaces the identity, while the
    // version is still loaded unchanged.
    Ini("EDI", "demo poste salon");
    Load();
    EXPECT_EQ(Settings().EdiAppId, "DEMO");
    EXPECT_EQ(Settings().EdiVersion, "9.25");

    // With KVB.INI gone, the second half rests on the name of the database file instead.
    QFile::remove(kvb::ProgramIniPath());
    OpenOther(QStringLiteral("data/zivuvu.mdb"));
    Prefs({{Pref::VersionCdcnetEdi, "9.1"}});
    Load();
    EXPECT_EQ(Settings().EdiAppId, "DEMO");
}

TEST_F(GlobalSettingsTest, IbansAreCheckedThroughTheServiceOnlyWithItsLatestVersion)
{
    // Both conditions are needed: 9.2 with EDI_VERIFIBAN=1 stays off, and so does 9.25 without the
    // key.
    const struct {
        QString version, verifIban;
        bool expected;
    } cases[] = {
        {"9.25", "1", true},
        {"9.25", "", false},
        {"9.2", "1", false},
    };
    for (const auto& c : cases) {
        QFile::remove(kvb::ProgramIniPath());
        // An empty verifIban stands for a missing key, not for a key with an empty value.
        if (!c.verifIban.isEmpty())
            Ini("EDI_VERIFIBAN", c.verifIban);
        Prefs({{Pref::VersionCdcnetEdi, c.version}});
        Load();
        EXPECT_EQ(Settings().EdiCheckIban, c.expected) << c.version.toStdString() << " " << c.verifIban.toStdString();
    }
}

TEST_F(GlobalSettingsTest, TheAccountingEditionStopsTheRentExchange)
{
    // Given a folder beforehand so that the test can see it cleared: without a rent link, loading
    // has to empty it.
    kvb::Workstation().RentProgFolder = QStringLiteral("G:\\VARDO\\");
    Load();
    EXPECT_FALSE(Settings().RentLinkOn);
    EXPECT_FALSE(Settings().RentEdition);
    EXPECT_TRUE(Settings().NotChambreNorRent);
    EXPECT_EQ(Settings().ProgramTitle, "WEX Talvo");
    EXPECT_EQ(Settings().ProgramTitle2, "TALVO COMPTA");
    EXPECT_EQ(Settings().EditionWord, "Comptabilité ");
    EXPECT_TRUE(kvb::Workstation().RentProgFolder.isEmpty());
    EXPECT_EQ(kvb::AboutMenuCaption(), " A propos de TALVO COMPTA...");
    // The edition's word is already the one in the caption, so the text comes back unchanged.
    EXPECT_EQ(kvb::EditionCaption(QStringLiteral("Comptabilité de l'étude")), "Comptabilité de l'étude");
}

TEST_F(GlobalSettingsTest, TheRentLinkMakesTheRentEdition)
{
    // The parameter case has to run first: the marker file, once made, stays in the tree and would
    // turn the link on by itself. In the second turn the parameter is 0, so the file alone
    // decides.
    for (bool byMarkerFile : {false, true}) {
        // The marker is written in lower case here and partly in capitals in a later test; its
        // case does not matter.
        if (byMarkerFile)
            makeFile(QStringLiteral("data/wex gérance.txt"));
        Prefs({{Pref::LienLogicielGerance, byMarkerFile ? "0" : "1"}, {Pref::Crpcen, "12345"}});
        Load();
        EXPECT_TRUE(Settings().RentLinkOn);
        EXPECT_TRUE(Settings().RentEdition);
        EXPECT_FALSE(Settings().NotChambreNorRent);
        EXPECT_EQ(Settings().ProgramTitle, "WEX");
        EXPECT_EQ(Settings().ProgramTitle2, "WEX Gérance");
        EXPECT_EQ(Settings().EditionWord, "Gérance ");
        EXPECT_EQ(kvb::AboutMenuCaption(), " A propos de WEX Gérance...");
        // The word Comptabilité gives way to Gérance inside the caption, and the office code in
        // front is kept.
        EXPECT_EQ(kvb::EditionCaption(QStringLiteral("12345 - Comptabilité de l'étude")), "12345 - Gérance de l'étude");
    }
}

TEST_F(GlobalSettingsTest, TheConsultationPostKeepsItsTitlesAndMenus)
{
    // Under this program name the link still reads as on, yet the titles stay those of the
    // accounting edition, the advance entry menus stay off although their parameter is 1, and the
    // rent folder is not cleared.
    kvb::SetProgramExeName(QStringLiteral("Kvbc"));
    kvb::Workstation().RentProgFolder = QStringLiteral("G:\\VARDO\\");
    Prefs({{Pref::LienLogicielGerance, "1"}, {Pref::UtilisationSaisieDAvance, "1"}, {Pref::SaisieDc, "1"}});
    Load();
    EXPECT_TRUE(Settings().RentLinkOn);
    EXPECT_FALSE(Settings().RentEdition);
    EXPECT_EQ(Settings().ProgramTitle2, "TALVO COMPTA");
    EXPECT_EQ(Settings().EditionWord, "Comptabilité ");
    EXPECT_FALSE(Settings().AdvanceEntryMenus);
    EXPECT_EQ(kvb::Workstation().RentProgFolder, "G:\\VARDO\\");
    EXPECT_TRUE(kvb::SaisieDC()); // the rest loads as usual
}

TEST_F(GlobalSettingsTest, AdvanceEntryMenusUnlessTheRentProgramIsHere)
{
    // No rent folder is set yet, so the parameter alone turns the menus on and off.
    Prefs({{Pref::UtilisationSaisieDAvance, "1"}});
    Load();
    EXPECT_TRUE(Settings().AdvanceEntryMenus);

    Prefs({{Pref::UtilisationSaisieDAvance, "0"}});
    Load();
    EXPECT_FALSE(Settings().AdvanceEntryMenus);

    // With the rent program's folder known and its marker here, the plain items and the rent
    // edition's word, whatever parameter 150 says.
    makeFile(QStringLiteral("data/WEX Gérance.TXT"));
    Prefs({{Pref::UtilisationSaisieDAvance, "1"}});
    kvb::Workstation().RentProgFolder = QStringLiteral("G:\\VARDO\\");
    Load();
    EXPECT_FALSE(Settings().AdvanceEntryMenus);
    EXPECT_EQ(Settings().EditionWord, "Gérance ");
}

// Letters are dated from the office's town while "Localité (courrier)" is left blank.
TEST_F(GlobalSettingsTest, ABlankMailTownTakesTheOfficesTown)
{
    EXPECT_EQ(kvb::MailTown(QStringLiteral("  "), QStringLiteral("TOURS")), QStringLiteral("TOURS"));
    EXPECT_EQ(kvb::MailTown(QStringLiteral("AMBOISE"), QStringLiteral("TOURS")), QStringLiteral("AMBOISE"));
    // The same rule through the parameters: two spaces count as blank, so letters take TOURS.
    Prefs({{Pref::LocalitePourCourrier, "  "}, {Pref::Localite, "TOURS"}});
    Load();
    EXPECT_EQ(Settings().TownForLetters, "TOURS");
}

TEST_F(GlobalSettingsTest, FlagsAndTextsOfTheOffice)
{
    Prefs({{Pref::DateComptable, "15/03/2024"},
           {Pref::SaisieEnMajuscules, "1"},
           {Pref::LocalitePourCourrier, "ANGERS"},
           {Pref::SaisieDc, "1"},
           {Pref::AbonneCdcnetEdi, "1"},
           {Pref::VersionInteropActes, "5.2"},
           {Pref::ChambreOuCrn, "1"}});
    // A value of 0 switches TdbFicen off; the second half removes KVB.INI and shows that a missing
    // key means on.
    Ini("TDBFICEN", "0");
    Load();
    EXPECT_TRUE(kvb::UpperCaseEntry());
    EXPECT_TRUE(kvb::SaisieDC());
    EXPECT_TRUE(Settings().EdiSubscriber);
    EXPECT_TRUE(Settings().ChambreOrCrn);
    EXPECT_FALSE(Settings().NotChambreNorRent);
    EXPECT_FALSE(Settings().TdbFicen);
    EXPECT_EQ(Settings().TownForLetters, "ANGERS");
    EXPECT_EQ(Settings().InteropVersion, "5.2");
    EXPECT_EQ(Settings().AccountingDateAtLoad, "15/03/2024");
    // The test sets nothing for the tariff start, the supplier kinds, the transfer days or the
    // labels, so these are the values loaded by default. The accounting date 15/03/2024 lies after
    // the start, and the 2020 tariff is on.
    EXPECT_EQ(Settings().Tariff2020Start, "01/01/2021");
    EXPECT_TRUE(Settings().Tariff2020On);
    EXPECT_EQ(Settings().SupplierAgencyKinds, "/Fournisseur/Agence immobilière/");
    EXPECT_EQ(Settings().DoTransferDays1, 20);
    EXPECT_EQ(Settings().DoTransferDays2, 8);
    EXPECT_EQ(Settings().DoTransferDays3, 1);
    EXPECT_EQ(Settings().DgiServicesLabel, "Services DGI");
    EXPECT_EQ(Settings().DgiServiceLabel, "Service DGI");

    // Written as 0 rather than deleted. The next Load must take these flags back to off, since
    // they are not kept for the run.
    Prefs({{Pref::SaisieEnMajuscules, "0"},
           {Pref::SaisieDc, "0"},
           {Pref::AbonneCdcnetEdi, "0"},
           {Pref::ChambreOuCrn, "0"}});
    QFile::remove(kvb::ProgramIniPath());
    Load();
    EXPECT_FALSE(kvb::UpperCaseEntry());
    EXPECT_FALSE(kvb::SaisieDC());
    EXPECT_FALSE(Settings().EdiSubscriber);
    EXPECT_TRUE(Settings().NotChambreNorRent);
    EXPECT_TRUE(Settings().TdbFicen);
}

TEST_F(GlobalSettingsTest, CachedFlagsKeepTheirFirstValue)
{
    // The values 2 and 3 show that the number itself is kept and not just on or off.
    const std::pair<Pref, QString> firstValues[] = {
        {Pref::ConsultationDebitCredit, "1"}, {Pref::EdiAutoriserValidationSimplifiee, "1"},
        {Pref::MasquerCourrierKvbc, "2"},     {Pref::DesactiverMasquerAnnulation, "1"},
        {Pref::ConventionHonoraires, "1"},    {Pref::ConventionHonoraires2016, "3"},
    };
    for (const auto& [num, value] : firstValues)
        Prefs({{num, value}});
    Load();
    for (const auto& [num, value] : firstValues)
        Prefs({{num, "0"}});
    // The database now holds 0 for the six flags and is installed afresh, yet the values of the
    // first Load must stay.
    Load();
    EXPECT_EQ(Settings().ConsultDebitCredit, 1);
    EXPECT_EQ(Settings().EdiSimplifiedValidation, 1);
    EXPECT_EQ(Settings().HideMailOnConsultation, 2);
    EXPECT_EQ(Settings().KeepCancellationsShown, 1);
    EXPECT_EQ(Settings().FeeAgreement, 1);
    EXPECT_EQ(Settings().FeeAgreement2016, 3);
}

TEST_F(GlobalSettingsTest, AClosedYearDoesNotLoadTheDebitCreditConsultation)
{
    // A database in a year's folder under ANT is taken as a closed year.
    OpenOther(QStringLiteral("data/ANT/2019/KVB.MDB"));
    Prefs({{Pref::ConsultationDebitCredit, "1"}, {Pref::EdiAutoriserValidationSimplifiee, "1"}});
    Load();
    // SettingNotLoaded shows that the parameter was skipped, not read as 0; the next flag, from
    // the same table, is loaded as usual.
    EXPECT_EQ(Settings().ConsultDebitCredit, kvb::SettingNotLoaded);
    EXPECT_EQ(Settings().EdiSimplifiedValidation, 1);
}

TEST_F(GlobalSettingsTest, TheAmountColumnsSwitchForTheRunOnly)
{
    Prefs({{Pref::ConsultationDebitCredit, "1"}});
    Load();
    EXPECT_TRUE(kvb::ConsultDebitCredit());
    // Changes the value for the run without writing the parameter, which still reads 1 below; a
    // new Load does not bring it back either.
    kvb::SetConsultDebitCredit(false);
    EXPECT_FALSE(kvb::ConsultDebitCredit());
    EXPECT_EQ(kvb::ReadPref(Pref::ConsultationDebitCredit), "1");
    Load();
    EXPECT_FALSE(kvb::ConsultDebitCredit()) << "kept until the program quits";
}

TEST_F(GlobalSettingsTest, AClosedYearShowsItsOwnColumnsUntilSwitched)
{
    OpenOther(QStringLiteral("data/ANT/2019/KVB.MDB"));
    Prefs({{Pref::ConsultationDebitCredit, "1"}});
    Load();
    // The field in Settings() stays at SettingNotLoaded for a closed year, so this accessor has to
    // answer from the year's own parameter.
    EXPECT_TRUE(kvb::ConsultDebitCredit());
    kvb::SetConsultDebitCredit(false);
    EXPECT_FALSE(kvb::ConsultDebitCredit());
}

TEST_F(GlobalSettingsTest, CounterValuesOfAClosedYearFollowTheWorkstation)
{
    Prefs({{Pref::ContrevaleurEnFrf, "0"}});
    Load();
    EXPECT_EQ(Settings().ConvFrf, 0);
    // The first load takes the parameter but writes no key; KVB.INI gets it from the loads that
    // follow.
    EXPECT_EQ(IniValue("CONVFRF"), "<none>");

    // Later openings of the current year keep KVB.INI in step.
    Prefs({{Pref::ContrevaleurEnFrf, "1"}});
    Load();
    EXPECT_EQ(Settings().ConvFrf, 1);
    EXPECT_EQ(IniValue("CONVFRF"), "1");
    Prefs({{Pref::ContrevaleurEnFrf, "0"}});
    Load();
    EXPECT_EQ(Settings().ConvFrf, 0);
    EXPECT_EQ(IniValue("CONVFRF"), "0");

    // A closed year reads the workstation's last choice, not its own parameter.
    OpenOther(QStringLiteral("data/ANT/2019/KVB.MDB"));
    // Set to 1 against the 0 in KVB.INI to tell the two sources apart: the result 0 shows that
    // this parameter was not taken, and the key must not be overwritten with it.
    Prefs({{Pref::ContrevaleurEnFrf, "1"}});
    Load();
    EXPECT_EQ(Settings().ConvFrf, 0);
    EXPECT_EQ(IniValue("CONVFRF"), "0");
}

TEST_F(GlobalSettingsTest, AnEdiSubscriberShowsTheEdiVersionInTheRelease)
{
    kvb::SetReleaseText(QStringLiteral("3.78"));
    Prefs({{Pref::AbonneCdcnetEdi, "1"}});
    Load();
    EXPECT_EQ(kvb::ReleaseText(), "3.78"); // no label published yet

    kvb::SetEdiVersionLabel(QStringLiteral("EDI V11.5 / VORELI /ANF"));
    Load();
    // Loading twice in a row checks that the label is appended once, not once more at each Load.
    Load();
    EXPECT_EQ(kvb::ReleaseText(), "3.78 - EDI V11.5 / VORELI /ANF");
}

} // namespace
