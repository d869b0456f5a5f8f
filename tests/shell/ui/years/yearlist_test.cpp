#include "shell/ui/years/yearlist.h"

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "shell/ui/menus/menutag.h"
#include "shell/ui/years/yearlistmenu.h"
#include "shell/ui/years/yearlistsort.h"
#include "tests/shell/openerfixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::ExerciceEntry;
using kvb::Pref;

class YearListTest : public kvbtest::YearFolderTest {
protected:
    // The office's current year, from 01/01/2024 to 15/03/2024.
    void makeCurrentYear(const std::map<Pref, QString>& more = {})
    {
        std::map<Pref, QString> prefs{{Pref::IntituleEtude, QStringLiteral("ETUDE MARTIN")},
                                      {Pref::DateComptable, QStringLiteral("15/03/2024")},
                                      {Pref::Crpcen, QStringLiteral("44012")},
                                      {Pref::DateReouvertureExercice, QStringLiteral("01/01/2024")}};
        for (const auto& [num, value] : more)
            prefs[num] = value;
        MakeYearDb(QStringLiteral("data/KVB.MDB"), prefs);
    }

    void makeArchive(const QString& file, const QString& start, const QString& end, const std::map<Pref, QString>& more)
    {
        std::map<Pref, QString> prefs{{Pref::IntituleEtude, QStringLiteral("ETUDE MARTIN")},
                                      {Pref::DateComptable, end},
                                      {Pref::DateReouvertureExercice, start}};
        for (const auto& [num, value] : more)
            prefs[num] = value;
        MakeYearDb(QStringLiteral("data/ANT/") + file, prefs);
    }

    QStringList labels(const QList<ExerciceEntry>& entries) const
    {
        QStringList list;
        for (const ExerciceEntry& entry : entries)
            list << entry.Label;
        return list;
    }

    QStringList menuCaptions(const platform::ui::MenuArray& menu) const
    {
        QStringList captions;
        for (const int index : menu.Indices())
            captions << menu.Caption(index);
        return captions;
    }

    kvbtest::RecordingYearWindow window;
};

TEST_F(YearListTest, FreshDataFolderGivesTheOfficeYearAlone)
{
    makeCurrentYear();

    kvb::LoadExerciceList(window.Years(), window.YearMenu(), window.mainWindow);

    const QString label = QStringLiteral("Comptabilité 'ETUDE' du 01/01/2024 au 15/03/2024");
    ASSERT_EQ(window.Years().Entries().size(), 1);
    const ExerciceEntry& entry = window.Years().Entries().first();
    EXPECT_EQ(entry.Kind, QString());
    EXPECT_EQ(entry.Path, kvb::GetDataFolder() + QStringLiteral("KVB.MDB"));
    EXPECT_EQ(entry.Label, label);

    platform::ui::MenuArray& menu = window.YearMenu();
    EXPECT_EQ(menuCaptions(menu), QStringList{label});
    EXPECT_EQ(window.Years().Path(0), entry.Path);
    EXPECT_TRUE(menu.Checked(0));
    EXPECT_EQ(window.mainWindow.windowTitle(), label);
}

struct CurrentLabelCase {
    const char* name;
    const char* file;
    bool multiOffice;
    std::map<Pref, QString> prefs;
    const char* label;
};

class CurrentLabelTest : public YearListTest, public ::testing::WithParamInterface<CurrentLabelCase> {};

TEST_P(CurrentLabelTest, ComposesTheLabel)
{
    const CurrentLabelCase& c = GetParam();
    std::map<Pref, QString> prefs{{Pref::IntituleEtude, QStringLiteral("ETUDE MARTIN")},
                                  {Pref::DateComptable, QStringLiteral("15/03/2024")},
                                  {Pref::Crpcen, QStringLiteral("44012")},
                                  {Pref::DateReouvertureExercice, QStringLiteral("01/01/2024")}};
    for (const auto& [num, value] : c.prefs)
        prefs[num] = value;
    MakeYearDb(QStringLiteral("data/") + QLatin1String(c.file), prefs);
    if (c.multiOffice)
        makeFile(QStringLiteral("data/Offices/Offices.txt"), "[PARAM]\r\nNBRE=2\r\n");

    const QList<ExerciceEntry> entries = kvb::ReadExerciceList();

    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().Label, QString::fromUtf8(c.label));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, CurrentLabelTest,
    ::testing::Values(
        CurrentLabelCase{"SimplifiedDay", "KVB.MDB", false, {{Pref::TypeJourneeEnCours, QStringLiteral("1")}},
                         "Comptabilité 'ETUDE' du 01/01/2024 au 15/03/2024 - Journée simplifiée"},
        CurrentLabelCase{"NormalDay", "KVB.MDB", false, {{Pref::TypeJourneeEnCours, QStringLiteral("0")}},
                         "Comptabilité 'ETUDE' du 01/01/2024 au 15/03/2024"},
        CurrentLabelCase{"NoReopeningDate", "KVB.MDB", false, {{Pref::DateReouvertureExercice, QStringLiteral("")}},
                         "Comptabilité 'ETUDE' au 15/03/2024"},
        CurrentLabelCase{"OtherDatabase", "KVBTEST.MDB", false, {}, "ETUDE MARTIN du 01/01/2024 au 15/03/2024"},
        CurrentLabelCase{"MultiOffice", "KVB.MDB", true, {}, "44012 - ETUDE MARTIN du 01/01/2024 au 15/03/2024"}),
    [](const ::testing::TestParamInfo<CurrentLabelCase>& info) { return std::string(info.param.name); });

TEST_F(YearListTest, ListsArchivesNewestFirstThenTheDemonstrationDatabase)
{
    makeCurrentYear();
    makeArchive(QStringLiteral("KVB2021.MDB"), QStringLiteral("01/01/2021"), QStringLiteral("31/12/2021"),
                {{Pref::ExerciceClotureSousWindows, QStringLiteral("0")}});
    makeArchive(QStringLiteral("KVB2023.MDB"), QStringLiteral("01/01/2023"), QStringLiteral("31/12/2023"),
                {{Pref::ExerciceClotureSousWindows, QStringLiteral("1")}});
    makeArchive(QStringLiteral("KVB2022.MDB"), QStringLiteral("01/01/2022"), QStringLiteral("31/12/2022"),
                {{Pref::ExerciceClotureSousWindows, QStringLiteral("1")},
                 {Pref::AnterieurMac4dClientsSeuls, QStringLiteral("1")}});
    MakeYearDb(QStringLiteral("data/ZIVUVU.MDB"), {{Pref::DateComptable, QStringLiteral("30/06/2024")}});
    // The reference database matches KVB*.MDB but is no accounting year: left out without a word.
    platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB"))).Close();

    kvb::LoadExerciceList(window.Years(), window.YearMenu(), window.mainWindow);

    const QString ant = kvb::GetDataFolder() + QStringLiteral("ANT\\");
    const QList<ExerciceEntry>& entries = window.Years().Entries();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[1].Path, ant + QStringLiteral("KVB2023.MDB"));
    EXPECT_EQ(entries[1].Kind, QStringLiteral("ANT"));
    EXPECT_EQ(entries[2].Kind, QStringLiteral("ANT"));
    EXPECT_EQ(entries[3].Kind, QString());
    EXPECT_EQ(entries[4].Path, kvb::GetDataFolder() + QStringLiteral("ZIVUVU.MDB"));

    const QString current = QStringLiteral("Comptabilité 'ETUDE' du 01/01/2024 au 15/03/2024");
    const QStringList expected{current,
                               QStringLiteral("ETUDE MARTIN du 01/01/2023 au 31/12/2023"),
                               QStringLiteral("ETUDE MARTIN [Clients uniquement] du 01/01/2022 au 31/12/2022"),
                               QStringLiteral("* ETUDE MARTIN du 01/01/2021 au 31/12/2021"),
                               QStringLiteral("Comptabilité 'ESSAI' au 30/06/2024")};
    EXPECT_EQ(labels(entries), expected);

    platform::ui::MenuArray& menu = window.YearMenu();
    EXPECT_EQ(menuCaptions(menu), (QStringList{expected[0], QStringLiteral("-"), expected[1], expected[2], expected[3],
                                               QStringLiteral("-"), expected[4]}));
    EXPECT_EQ(window.Years().Path(2), ant + QStringLiteral("KVB2023.MDB"));
    EXPECT_EQ(window.Years().Path(6), kvb::GetDataFolder() + QStringLiteral("ZIVUVU.MDB"));
}

TEST_F(YearListTest, MultiOfficeArchiveStartsWithTheCrpcenWithoutTheMark)
{
    makeCurrentYear();
    makeArchive(QStringLiteral("KVB2023.MDB"), QStringLiteral("01/01/2023"), QStringLiteral("31/12/2023"),
                {{Pref::Crpcen, QStringLiteral("44012")}, {Pref::ExerciceClotureSousWindows, QStringLiteral("0")}});
    makeFile(QStringLiteral("data/Offices/Offices.txt"), "[PARAM]\r\nNBRE=3\r\n");

    const QList<ExerciceEntry> entries = kvb::ReadExerciceList();

    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].Label, QStringLiteral("44012 - ETUDE MARTIN du 01/01/2023 au 31/12/2023"));
    EXPECT_EQ(entries[1].Kind, QString());
}

TEST_F(YearListTest, DamagedCurrentDatabaseIsRepairedOnceThenLeftOut)
{
    makeCurrentYear();
    makeFile(QStringLiteral("data/KVB2.MDB"), "pas une base de données");
    // The message names the file as this machine writes it.
    const QString damaged = platform::ShownPath(kvb::GetDataFolder() + QStringLiteral("KVB2.MDB"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La base '") + damaged + QStringLiteral("' est endommagée !"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La base '") + damaged + QStringLiteral("' n'a pas pu être réparée !"));

    const QList<ExerciceEntry> entries = kvb::ReadExerciceList();

    EXPECT_EQ(labels(entries), QStringList{QStringLiteral("Comptabilité 'ETUDE' du 01/01/2024 au 15/03/2024")});
    ASSERT_EQ(dialogs.Asked().size(), 2);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbExclamation);
    EXPECT_EQ(dialogs.Asked()[1].style, platform::ui::vbInformation);
}

// A sound file that lost its parameters: the repair finds nothing to mend, and the messages say
// so instead of a success.
TEST_F(YearListTest, DatabaseWithoutParametersIsNotToldRepaired)
{
    makeCurrentYear();
    MakeYearDb(QStringLiteral("data/KVB2.MDB"), {});
    DropTables(QStringLiteral("data/KVB2.MDB"), {QStringLiteral("PREF")});
    // The message names the file as this machine writes it.
    const QString damaged = platform::ShownPath(kvb::GetDataFolder() + QStringLiteral("KVB2.MDB"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La base '") + damaged + QStringLiteral("' est endommagée !"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La base '") + damaged
                                              + QStringLiteral("' n'a pas pu être réparée !\rElle n'est pas proposée "
                                                               "dans la liste des exercices.\r\n\r\n3078 : "));

    const QList<ExerciceEntry> entries = kvb::ReadExerciceList();

    EXPECT_EQ(labels(entries), QStringList{QStringLiteral("Comptabilité 'ETUDE' du 01/01/2024 au 15/03/2024")});
    ASSERT_EQ(dialogs.Asked().size(), 2);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(QStringLiteral("3078 : ")));
    EXPECT_TRUE(dialogs.Asked()[1].prompt.contains(QStringLiteral("PREF")));
}

TEST_F(YearListTest, UnreadableArchiveIsLeftOutWithItsMessage)
{
    makeCurrentYear();
    makeFile(QStringLiteral("data/ANT/KVB2019.MDB"), "abîmé");
    const QString file = platform::ShownPath(kvb::GetDataFolder() + QStringLiteral("ANT\\KVB2019.MDB"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier '") + file
                                                 + QStringLiteral("' n'a pas pu être ouvert,\ril est peut être endommagé. Contactez WEX Talvo."));

    EXPECT_EQ(kvb::ReadExerciceList().size(), 1);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("TALVO COMPTA"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbInformation);
}

ExerciceEntry labelled(const char* label)
{
    return {QString(), QString(), QString::fromUtf8(label)};
}

TEST(YearListSort, CurrentLabelsCompareWithTheirEndDateAsYearFirst)
{
    QList<ExerciceEntry> entries{labelled("ETUDE au 01/01/2024"), labelled("ETUDE au 31/12/2023"),
                                 labelled("AUTRE au 15/06/2025"), labelled("ETUDE au 15/03/2024 - Journée simplifiée")};
    kvb::SortCurrentYearEntries(entries, 0, entries.size());
    QStringList sorted;
    for (const ExerciceEntry& entry : entries)
        sorted << entry.Label;
    // A simplified day's label does not end with a date: it compares as it reads.
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("AUTRE au 15/06/2025"),
                                   QStringLiteral("ETUDE au 15/03/2024 - Journée simplifiée"),
                                   QStringLiteral("ETUDE au 31/12/2023"), QStringLiteral("ETUDE au 01/01/2024")}));
}

TEST(YearListSort, ArchivesGoMostRecentFirstWithinTheirRange)
{
    QList<ExerciceEntry> entries{labelled("COURANT au 01/01/2020"), labelled("A au 31/12/2021"),
                                 labelled("B au 31/12/2023"), labelled("C au 31/12/2022")};
    kvb::SortArchiveYearEntries(entries, 1, entries.size());
    EXPECT_EQ(entries[0].Label, QStringLiteral("COURANT au 01/01/2020"));
    EXPECT_EQ(entries[1].Label, QStringLiteral("B au 31/12/2023"));
    EXPECT_EQ(entries[2].Label, QStringLiteral("C au 31/12/2022"));
    EXPECT_EQ(entries[3].Label, QStringLiteral("A au 31/12/2021"));
}

TEST(YearListRows, GroupTheDatabasesBetweenSeparators)
{
    kvb::YearList years;
    years.Replace({{QStringLiteral("ANT"), QStringLiteral("C:\\Compta\\Ant\\KVB2023.MDB"), QStringLiteral("2023")},
                   {QString(), QStringLiteral("C:\\Compta\\ZIVUVU.MDB"), QStringLiteral("Essai")},
                   {QString(), QStringLiteral("C:\\Compta\\KVB.MDB"), QStringLiteral("Etude")}});
    QStringList rows;
    for (int row = 0; row < years.RowCount(); ++row)
        rows << years.Caption(row) + QLatin1Char('=') + years.Path(row);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Etude=C:\\Compta\\KVB.MDB"), QStringLiteral("-="),
                                 QStringLiteral("2023=C:\\Compta\\Ant\\KVB2023.MDB"), QStringLiteral("-="),
                                 QStringLiteral("Essai=C:\\Compta\\ZIVUVU.MDB")}));
    EXPECT_EQ(years.RowOfPath(QStringLiteral("c:\\compta\\ant\\kvb2023.mdb")), 2);
    EXPECT_EQ(years.RowOfPath(QStringLiteral("C:\\Compta\\KVB2.MDB")), -1);
    EXPECT_EQ(years.RowOfPath(QString()), -1);
    EXPECT_EQ(years.FirstYearRow(), 0);

    // Without a current database the first row is a separator.
    years.Replace({{QStringLiteral("ANT"), QStringLiteral("C:\\Compta\\Ant\\KVB2023.MDB"), QStringLiteral("2023")}});
    EXPECT_EQ(years.Caption(0), QStringLiteral("-"));
    EXPECT_EQ(years.FirstYearRow(), 1);
}

TEST(YearListRows, WithoutADatabaseTheOneRowIsTheDesignTimeItem)
{
    kvb::YearList years;
    years.Replace({});
    EXPECT_EQ(years.RowCount(), 1);
    EXPECT_EQ(years.Caption(0), QStringLiteral("Comptablité de l'Etude"));
    EXPECT_EQ(years.Path(0), QString());
    EXPECT_EQ(years.CheckedRow(), 0);
    EXPECT_EQ(years.FirstYearRow(), 0);
}

TEST_F(YearListTest, RebuildKeepsTheCheckedPositionWhileTheMenuHasIt)
{
    const QList<ExerciceEntry> three{labelled("Un"), labelled("Deux"), labelled("Trois")};
    kvb::YearList& years = window.Years();
    platform::ui::MenuArray& menu = window.YearMenu();
    years.Replace(three);
    kvb::DrawYearMenu(menu, years);
    years.Check(2);
    kvb::DrawYearMenuCheck(menu, years);

    years.Replace(three);
    kvb::DrawYearMenu(menu, years);
    EXPECT_EQ(years.CheckedRow(), 2);
    EXPECT_TRUE(menu.Checked(2));
    EXPECT_FALSE(menu.Checked(0));

    years.Replace({labelled("Seul")});
    kvb::DrawYearMenu(menu, years);
    EXPECT_EQ(years.CheckedRow(), 0);
    EXPECT_EQ(menuCaptions(menu), QStringList{QStringLiteral("Seul")});
    EXPECT_TRUE(menu.Checked(0));
}

} // namespace
