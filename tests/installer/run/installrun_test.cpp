#include "installer/run/installrun.h"

#include "core/settings/programini.h"
#include "installer/startup/installerload.h"
#include "platform/os/files/textfile.h"
#include "tests/core/zipfixture.h"
#include "tests/installer/installerfixture.h"
#include "tests/installer/otherworkstation.h"
#include "tests/support/dialogscript.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

namespace {

using kvbtest::ZipFile;

const QDateTime installedDay(QDate(2026, 3, 2), QTime(15, 0));
const QDateTime receivedDay(QDate(2026, 3, 10), QTime(9, 0));

class InstallRun : public kvbtest::InstallerTest {
protected:
    void SetUp() override
    {
        InstallerTest::SetUp();
        // The other workstations run on the program folder, which the load makes the data folder.
        platform::ProgramFolders::setData(path(QStringLiteral("office")));
        makeProgram(QStringLiteral("office/KVB.EXE"), "old program", installedDay);
        makeFile(QStringLiteral("office/KVBREM.MDB"), "remote");
        makeFile(QStringLiteral("office/Kvb.mdb"), "the office's books");
        makeFile(QStringLiteral("office/ZivUvu.mdb"), "old ziv");
    }

    void makeProgram(const QString& relative, const QByteArray& bytes, const QDateTime& written) const
    {
        makeFile(relative, bytes);
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(written, QFileDevice::FileModificationTime);
    }

    // The received archive: its files under the top folder "Maj".
    void receive(const std::vector<ZipFile>& files, const QString& archive = QStringLiteral("Maj.zip")) const
    {
        std::vector<ZipFile> entries;
        for (const ZipFile& file : files)
            entries.push_back({QStringLiteral("Maj/") + file.name, file.bytes, file.written});
        ASSERT_TRUE(kvbtest::WriteDatedZip(path(QStringLiteral("received/")) + archive, entries));
    }

    void options(const QStringList& lines) const
    {
        platform::WriteTextLines(path(QStringLiteral("received/Pontrel.txt")), QStringList{QStringLiteral("Mise à jour 6.1")} + lines);
    }

    // The load then "Mettre à jour", as the dialog runs them.
    kvb::InstallEnd run()
    {
        kvb::InstallerOptions loaded;
        EXPECT_EQ(kvb::LoadInstaller(installerFolder(), loaded), kvb::InstallerLoaded::ShowDialog);
        return kvb::RunInstallation(loaded, {});
    }

    QStringList logFiles() const { return QDir(path(QStringLiteral("office/LOG"))).entryList({QStringLiteral("*.log")}, QDir::Files); }
};

TEST_F(InstallRun, AnUpdatePutsItsFilesInPlaceAndLeavesItsNotes)
{
    makeFile(QStringLiteral("office/Kvbc.exe"), "old consultation");
    makeFile(QStringLiteral("office/Kvb2019.mdb"), "a closed year's books");
    makeFile(QStringLiteral("office/ANT/2024/Kvb.mdb"), "closed 2024");
    makeFile(QStringLiteral("office/Courriers RTF/Lettres-types/mine.rtf"), "the office's own letter");
    makeFile(QStringLiteral("office/Anx/locked.txt"), "kept");
    QFile::setPermissions(path(QStringLiteral("office/Anx/locked.txt")), QFile::ReadOwner | QFile::ReadUser);
    writeIni(QStringLiteral("MAJKVB.INI"), QStringLiteral("MAJ"), QStringLiteral("STATUS"), QStringLiteral("0"));
    receive({{QStringLiteral("KVB.EXE"), "new program", receivedDay},
             {QStringLiteral("KVBC.EXE"), "new consultation", receivedDay},
             {QStringLiteral("QZT.EXE"), "new backup program"},
             {QStringLiteral("CP.MDB"), "postcodes"},
             {QStringLiteral("ZivUvu.mdb"), "new ziv"},
             {QStringLiteral("KvbMDB.mdb"), "empty books"},
             {QStringLiteral("NUMECRVERSE.TXT"), "12"},
             {QStringLiteral("Anx/CommuNaiss.MDB"), "communes"},
             {QStringLiteral("Anx/locked.txt"), "replaced"},
             {QStringLiteral("#FONTS/Talvo.ttf"), "font"},
             {QStringLiteral("#DLL/Component.dll"), "component"},
             {QStringLiteral("Dem/Kvb.mdb"), "demonstration"},
             {QStringLiteral("Gestion/g.txt"), "rents"},
             {QStringLiteral("Compta/p.txt"), "payroll"},
             {QStringLiteral("Courriers RTF/Lettres-types/81.rtf"), "letter"},
             {QStringLiteral("Courriers Word/Lettres-types/81.doc"), "word letter"}});
    options({QStringLiteral("COPYKVB=v61"), QStringLiteral("COPYANT=v61"), QStringLiteral("LOG=Mise à jour;6.1")});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le rechargement de la mise à jour est terminé."));

    EXPECT_EQ(run(), kvb::InstallEnd::Ended);

    // The saving copies were made before anything landed.
    EXPECT_EQ(fileBytes(QStringLiteral("office-SAV/Copie de KVB/KVB.EXE")), "old program");
    EXPECT_EQ(fileBytes(QStringLiteral("office-SAV/Copie de KVB/Kvb.mdb")), "the office's books");
    EXPECT_EQ(fileBytes(QStringLiteral("office-SAV/Copie de KVB/log.txt")), "V61\r\n");
    EXPECT_EQ(fileBytes(QStringLiteral("office-SAV/ANT/2024/Kvb.mdb")), "closed 2024");
    EXPECT_EQ(fileBytes(QStringLiteral("office-SAV/ANT/log.txt")), "V61\r\n");
    // Programs, databases, data file, folders.
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "new program");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("office/KVB.EXE"))).isExecutable());
    EXPECT_EQ(fileBytes(QStringLiteral("office/Kvbc.exe")), "new consultation");
    EXPECT_EQ(fileBytes(QStringLiteral("qzt/QZT.EXE")), "new backup program");
    EXPECT_EQ(fileBytes(QStringLiteral("office/CP.MDB")), "postcodes");
    EXPECT_EQ(fileBytes(QStringLiteral("office/ZivUvu.mdb")), "new ziv");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Kvb.mdb")), "the office's books");
    EXPECT_EQ(fileBytes(QStringLiteral("office/NUMECRVERSE.TXT")), "12");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Anx/CommuNaiss.MDB")), "communes");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Anx/locked.txt")), "kept");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Anx/#FONT/Talvo.ttf")), "font");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Anx/#DLL/Component.dll")), "component");
    EXPECT_EQ(fileBytes(QStringLiteral("windows/System32/Component.dll")), "component");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Dem/Kvb.mdb")), "demonstration");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Courriers RTF/Lettres-types/81.rtf")), "letter");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Courriers RTF/Lettres-types/mine.rtf")), "the office's own letter");
    // Copied only where the office has them.
    EXPECT_FALSE(exists(QStringLiteral("office/Gestion")));
    EXPECT_FALSE(exists(QStringLiteral("office/Courriers Word")));
    EXPECT_FALSE(exists(QStringLiteral("c/Compta")));
    // Notes, logs, marker, signal.
    EXPECT_EQ(fileBytes(QStringLiteral("office/LOG/KVB_EXE.VER")), "02/03/2026\r\n");
    QStringList logs = logFiles();
    logs.sort(Qt::CaseInsensitive);
    // One per accounting database ("KVB*.MDB"), the main post's "KVBREM.MDB" apart.
    ASSERT_EQ(logs.size(), 2) << logs.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(logs.at(0).startsWith(QStringLiteral("Kvb2019_")));
    EXPECT_TRUE(logs.at(1).startsWith(QStringLiteral("Kvb_")));
    EXPECT_TRUE(fileBytes(QStringLiteral("office/LOG/") + logs.at(1)).endsWith("\tMise \xe0 jour\t6.1\r\n"));
    EXPECT_EQ(readIni(QStringLiteral("MAJKVB.INI"), QStringLiteral("MAJ"), QStringLiteral("STATUS")), QStringLiteral("1"));
    EXPECT_EQ(readIni(QStringLiteral("KVB.INI"), QStringLiteral("PARAM"), QStringLiteral("FINKVBC")), QStringLiteral("0"));
    EXPECT_FALSE(exists(QStringLiteral("c/Maj TALVO")));
}

TEST_F(InstallRun, AComponentThatCannotBeCopiedIsToldAndTheNextFollows)
{
    // A folder in the way makes the copy of that name fail.
    for (const char* blocked : {"windows/System32/Locked.dll", "windows/System32/Tool.EXE"})
        ASSERT_TRUE(QDir().mkpath(path(QLatin1String(blocked))));
    receive({{QStringLiteral("#DLL/Locked.dll"), "locked"},
             {QStringLiteral("#DLL/Tool.EXE"), "tool"},
             {QStringLiteral("#DLL/Next.ocx"), "next"}});
    options({QStringLiteral("ENDMSG=NO")});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La DLL Locked.dll n'a pas pu être copiée.\r("));

    EXPECT_EQ(run(), kvb::InstallEnd::Ended);

    EXPECT_EQ(fileBytes(QStringLiteral("windows/System32/Next.ocx")), "next");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Anx/#DLL/Tool.EXE")), "tool");
}

TEST_F(InstallRun, FoldersOfTheOfficeTakeTheirShare)
{
    makeFile(QStringLiteral("office/Gestion/lease.txt"), "a lease");
    makeFile(QStringLiteral("office/Courriers Word/readme.txt"));
    makeFile(QStringLiteral("c/Compta/PAIE.EXE"), "payroll program");
    receive({{QStringLiteral("Gestion/g.txt"), "rents"},
             {QStringLiteral("Compta/p.txt"), "payroll"},
             {QStringLiteral("Courriers Word/Participations dues/p.doc"), "word letter"},
             {QStringLiteral("Courriers Word/Autres/x.doc"), "not a letter kind"}});
    options({QStringLiteral("ENDMSG=NO")});
    EXPECT_EQ(run(), kvb::InstallEnd::Ended);
    EXPECT_EQ(fileBytes(QStringLiteral("office/Gestion/g.txt")), "rents");
    EXPECT_EQ(fileBytes(QStringLiteral("c/Compta/p.txt")), "payroll");
    EXPECT_EQ(fileBytes(QStringLiteral("office/Courriers Word/Participations dues/p.doc")), "word letter");
    EXPECT_FALSE(exists(QStringLiteral("office/Courriers Word/Autres")));
    // No marker, no log text: neither is written.
    EXPECT_FALSE(QFileInfo::exists(platform::MapPath(kvb::RedirectSysPathAppData(QStringLiteral("MAJKVB.INI")))));
    EXPECT_TRUE(logFiles().isEmpty());
}

TEST_F(InstallRun, AnOlderMainProgramOfTheSameDayIsRefused)
{
    makeProgram(QStringLiteral("office/KVB.EXE"), "old program", QDateTime(QDate(2026, 3, 2), QTime(15, 0)));
    receive({{QStringLiteral("KVB.EXE"), "older program", QDateTime(QDate(2026, 3, 2), QTime(9, 0))},
             {QStringLiteral("CP.MDB"), "postcodes"}});
    makeFile(QStringLiteral("office/FINKVBC"), "02/03/2026 10:00:00*\r\n");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La version de KVB.EXE qui vous voulez installer date du 02/03/2026 et est "
                                                            "plus ancienne que l'actuelle qui date du 02/03/2026."));
    EXPECT_EQ(run(), kvb::InstallEnd::Ended);
    EXPECT_EQ(dialogs.Asked().first().title, QStringLiteral("Echec d'installation"));
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "old program");
    EXPECT_FALSE(exists(QStringLiteral("office/CP.MDB")));
    EXPECT_FALSE(exists(QStringLiteral("office/FINKVBC")));
}

TEST_F(InstallRun, ProgramCopyTagsAreMadeOnce)
{
    struct TagCase {
        const char* name;
        const char* logged; // nullptr: no earlier copy
        const char* option;
        bool copied;
    };
    const std::vector<TagCase> cases = {
        {"first copy", nullptr, "COPYKVB=V61", true},
        {"same tag", "V61", "COPYKVB=v61", false},
        {"new tag", "V60", "COPYKVB=V61", true},
        {"no tag", "V60", "COPYANT=", false},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path(QStringLiteral("office-SAV"))).removeRecursively();
        if (c.logged)
            makeFile(QStringLiteral("office-SAV/Copie de KVB/log.txt"), QByteArray(c.logged) + "\r\n");
        makeFile(QStringLiteral("office-SAV/Copie de KVB/stale.txt"));
        receive({{QStringLiteral("NUMECRVERSE.TXT"), "1"}});
        options({QStringLiteral("ENDMSG=NO"), QString::fromUtf8(c.option)});
        EXPECT_EQ(run(), kvb::InstallEnd::Ended);
        EXPECT_EQ(exists(QStringLiteral("office-SAV/Copie de KVB/Kvb.mdb")), c.copied);
        // A new copy starts from an empty folder.
        EXPECT_EQ(exists(QStringLiteral("office-SAV/Copie de KVB/stale.txt")), !c.copied);
    }
}

TEST_F(InstallRun, RestartReplacesTheProgramsThroughTheirUpdateCopies)
{
    makeFile(QStringLiteral("office/KVBC.EXE"), "old consultation");
    // The restarted program proves it ran by leaving a file beside itself.
    const QByteArray program = "#!/bin/sh\ntouch \"$0.started\"\n";
    receive({{QStringLiteral("KVB.EXE"), program, receivedDay}, {QStringLiteral("KVBC.EXE"), "new consultation", receivedDay}});
    options({QStringLiteral("ENDMSG=NO"), QStringLiteral("RUNKVB")});
    EXPECT_EQ(run(), kvb::InstallEnd::Ended);
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), program);
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVBC.EXE")), "new consultation");
    EXPECT_FALSE(exists(QStringLiteral("office/KVB-MAJ.EXE")));
    EXPECT_FALSE(exists(QStringLiteral("office/KVBC-MAJ.EXE")));
    for (int wait = 0; wait < 100 && !exists(QStringLiteral("office/KVB.EXE.started")); ++wait)
        QThread::msleep(20);
    EXPECT_TRUE(exists(QStringLiteral("office/KVB.EXE.started")));
}

TEST_F(InstallRun, AnUpdateCopyLeftByAnEarlierRunTakesItsPlace)
{
    makeFile(QStringLiteral("office/KVB-MAJ.EXE"), "left over");
    receive({{QStringLiteral("NUMECRVERSE.TXT"), "1"}});
    options({QStringLiteral("ENDMSG=NO")});
    EXPECT_EQ(run(), kvb::InstallEnd::Ended);
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "left over");
    EXPECT_FALSE(exists(QStringLiteral("office/KVB-MAJ.EXE")));
}

TEST_F(InstallRun, InstallationAndRestore)
{
    struct ModeCase {
        const char* name;
        const char* archive;
        std::vector<ZipFile> files;
        const char* endMessage;
        const char* landed;
        QByteArray content;
    };
    const std::vector<ModeCase> cases = {
        {"installation", "Pontrel.zip", {{QStringLiteral("Kvb.mdb"), "new books"}, {QStringLiteral("Anx/x.txt"), "x"}},
         "L'installation est terminée.", "office/Anx/x.txt", "x"},
        {"restore", "KvbMdb.zip", {{QStringLiteral("Kvb.mdb"), "restored books"}}, "La restauration de KVB.MDB est terminée.",
         "office/Kvb.mdb", "restored books"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        receive({{QStringLiteral("NUMECRVERSE.TXT"), "1"}});
        receive(c.files, QLatin1String(c.archive));
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.endMessage));
        options({});
        EXPECT_EQ(run(), kvb::InstallEnd::Ended);
        EXPECT_EQ(fileBytes(QLatin1String(c.landed)), c.content);
        QFile::remove(path(QStringLiteral("received/")) + QLatin1String(c.archive));
    }
}

TEST_F(InstallRun, AProgramStillRunningRefusesTheUpdate)
{
    makeFile(QStringLiteral("office/KVBC.EXE"), "old consultation");
    receive({{QStringLiteral("KVB.EXE"), "new program", receivedDay}, {QStringLiteral("CP.MDB"), "postcodes"}});
    options({});
    kvbtest::OtherWorkstation entry(QStringLiteral("kvb"), kvbtest::Answer::Quits);
    kvbtest::OtherWorkstation consultation(QStringLiteral("kvbc"), kvbtest::Answer::Stays);
    ASSERT_TRUE(entry.held() && consultation.held());
    clock.onPause = [] { QThread::msleep(15); };
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("Voulez-vous attendre 30 secondes supplémentaires ?"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("n'ont pas quitté le programme"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Veuillez d'abord quitter le programme de consultation et les prétaxes"));
    EXPECT_EQ(run(), kvb::InstallEnd::Refused);
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "old program");
    EXPECT_FALSE(exists(QStringLiteral("office/CP.MDB")));
    EXPECT_FALSE(exists(QStringLiteral("office/FINKVBC")));
}

TEST_F(InstallRun, BothProgramsQuitAndTheUpdateGoesOn)
{
    makeFile(QStringLiteral("office/KVBC.EXE"), "old consultation");
    receive({{QStringLiteral("KVB.EXE"), "new program", receivedDay}});
    options({QStringLiteral("ENDMSG=NO")});
    kvbtest::OtherWorkstation entry(QStringLiteral("kvb"), kvbtest::Answer::Quits);
    kvbtest::OtherWorkstation consultation(QStringLiteral("kvbc"), kvbtest::Answer::Quits);
    ASSERT_TRUE(entry.held() && consultation.held());
    clock.onPause = [] { QThread::msleep(15); };
    EXPECT_EQ(run(), kvb::InstallEnd::Ended);
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "new program");
}

// Every file of the tree but those of the unzip folder and of the program folder, which an
// update may write.
QStringList filesOutsideUnzip(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.contains(QStringLiteral("/c/Maj TALVO/")) && !file.contains(QStringLiteral("/office/"))
            && !file.contains(QStringLiteral("/office-SAV/")))
            files << file;
    }
    files.sort();
    return files;
}

TEST_F(InstallRun, DamagedOrHostileArchivesInstallNothing)
{
    receive({{QStringLiteral("KVB.EXE"), "new program", receivedDay}});
    QFile whole(path(QStringLiteral("received/Maj.zip")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray good = whole.readAll();
    whole.close();
    const std::vector<std::pair<const char*, QByteArray>> damaged = {
        {"truncated", good.left(good.size() / 2)},
        {"empty", QByteArray()},
        {"not a zip", QByteArray("MZ this is no archive")},
    };
    const std::vector<std::pair<const char*, QString>> hostile = {
        {"parent folder", QStringLiteral("../../office/KVB.EXE")},
        {"absolute path", path(QStringLiteral("office/KVB.EXE"))},
        {"drive", QStringLiteral("C:\\evil.txt")},
        {"parent inside", QStringLiteral("Maj/../../evil.txt")},
    };
    options({});
    const QStringList before = filesOutsideUnzip(path(QString()));
    const auto runRefused = [&](const char* name) {
        SCOPED_TRACE(name);
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier 'Maj.zip' n'a pas pu être copié ou est endommagé. (1)\r"
                                                                "La mise à jour n'est PAS FAITE."));
        EXPECT_EQ(run(), kvb::InstallEnd::Ended);
        EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "old program");
    };
    for (const auto& [name, bytes] : damaged) {
        QFile archive(path(QStringLiteral("received/Maj.zip")));
        ASSERT_TRUE(archive.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archive.write(bytes);
        archive.close();
        runRefused(name);
    }
    for (const auto& [name, entry] : hostile) {
        ASSERT_TRUE(kvbtest::WriteDatedZip(path(QStringLiteral("received/Maj.zip")),
                                           {{QStringLiteral("Maj/a.txt"), "a"}, {entry, "evil"}}));
        runRefused(name);
    }
    // Random damage to a good archive: whatever the unzip makes of it, nothing lands outside.
    QRandomGenerator random(112);
    for (int round = 0; round < 30; ++round) {
        QByteArray bytes = good;
        for (int flip = 0; flip < 8; ++flip)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        QFile archive(path(QStringLiteral("received/Maj.zip")));
        ASSERT_TRUE(archive.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archive.write(bytes);
        archive.close();
        kvbtest::DialogScript dialogs;
        dialogs.SetFailureHook([](const QString&) {}); // either answer is right here
        kvb::InstallerOptions loaded;
        kvb::LoadInstaller(installerFolder(), loaded);
        kvb::RunInstallation(loaded, {});
    }
    EXPECT_EQ(filesOutsideUnzip(path(QString())), before);
}

// A package refused at any of its entries, whether a name leaves the unzip folder, a checksum is
// wrong or an entry holds more than it says, installs nothing: the program folder, the unzip folder
// and everything beside them are byte for byte as they were.
TEST_F(InstallRun, APackageRefusedAtAnyEntryLeavesEveryFolderAsItWas)
{
    options({});
    const std::vector<ZipFile> files = {{QStringLiteral("KVB.EXE"), QByteArray(4000, 'p'), receivedDay},
                                        {QStringLiteral("Kvb.mdb"), QByteArray(4000, 'k'), receivedDay},
                                        {QStringLiteral("Anx/NOTE.TXT"), QByteArray(4000, 'n'), receivedDay},
                                        {QStringLiteral("ZivUvu.mdb"), QByteArray(4000, 'z'), receivedDay}};
    // The run's own traces aside: the package it reads, and its unzip folder, which it makes (and
    // which must stay empty).
    const auto state = [this] {
        std::vector<std::string> tree = kvbtest::TreeSnapshot(path(QString()));
        std::erase_if(tree, [](const std::string& entry) { return entry.starts_with("received") || entry == "c/Maj TALVO/"; });
        return tree;
    };
    const std::vector<std::string> before = state();
    enum class Fault { NameLeaving, BadCrc, LongerData };
    for (const Fault fault : {Fault::NameLeaving, Fault::BadCrc, Fault::LongerData}) {
        for (size_t k = 0; k < files.size(); ++k) {
            SCOPED_TRACE(QStringLiteral("fault %1 at entry %2").arg(int(fault)).arg(k + 1).toStdString());
            std::vector<ZipFile> entries = files;
            if (fault == Fault::NameLeaving)
                entries[k].name = QStringLiteral("../../office/") + entries[k].name;
            receive(entries);
            if (fault != Fault::NameLeaving) {
                QFile archive(path(QStringLiteral("received/Maj.zip")));
                ASSERT_TRUE(archive.open(QIODevice::ReadWrite));
                const QByteArray bytes = kvbtest::DamageZipEntry(archive.readAll(), QStringLiteral("Maj/") + files[k].name,
                                                                 fault == Fault::BadCrc ? kvbtest::ZipDamage::BadCrc
                                                                                        : kvbtest::ZipDamage::LongerData);
                archive.seek(0);
                archive.write(bytes);
            }
            {
                kvbtest::DialogScript dialogs;
                dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La mise à jour n'est PAS FAITE."));
                EXPECT_EQ(run(), kvb::InstallEnd::Ended);
            }
            EXPECT_EQ(state(), before);
        }
    }
}

// A package whose names hold a control character or differ only by case, or which would be too
// large once uncompressed, is refused before anything of it is written, even in the unzip folder.
TEST_F(InstallRun, ArchivesRefusedBeforeAnythingIsWritten)
{
    options({});
    // The bound is a setting of the program's ini, which the runs below write beside the packages.
    const auto outside = [this] {
        QStringList files = filesOutsideUnzip(path(QString()));
        files.removeIf([](const QString& file) {
            return file.endsWith(QLatin1String("KVB.INI"), Qt::CaseInsensitive) || file.contains(QLatin1String("/received/"));
        });
        return files;
    };
    const QStringList before = outside();
    const struct {
        const char* name;
        std::vector<ZipFile> entries;
        char patch;
        const char* bound;
        const char* reason;
    } cases[] = {
        {"case", {{"Maj/KVB.EXE", "new program", receivedDay}, {"Maj/kvb.exe", "other", receivedDay}}, '_', "",
         "ne diffèrent que par la casse : Maj/KVB.EXE et Maj/kvb.exe"},
        {"NUL", {{"Maj/KVB.EXE", "new program", receivedDay}, {"Maj/KVB_.EXE", "other", receivedDay}}, '\0', "",
         "nom de fichier refusé (caractère de contrôle) : Maj/KVB\\x00.EXE"},
        {"size", {{"Maj/KVB.EXE", "new program", receivedDay}, {"Maj/BIG.DAT", QByteArray(3 * 1024 * 1024, '\0'), receivedDay}}, '_', "2",
         "occuperait plus de 2 Mo une fois décompressée"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = path(QStringLiteral("received/Maj.zip"));
        ASSERT_TRUE(kvbtest::WriteDatedZip(archive, c.entries));
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll().replace("KVB_.EXE", QByteArray("KVB_.EXE").replace('_', c.patch));
        file.seek(0);
        file.write(bytes);
        file.close();
        kvb::InstallerOptions loaded;
        ASSERT_EQ(kvb::LoadInstaller(installerFolder(), loaded), kvb::InstallerLoaded::ShowDialog);
        kvb::WriteProgramParam(QStringLiteral("MAJ_TAILLE_MAX"), QString::fromLatin1(c.bound));
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.reason));
            EXPECT_EQ(kvb::RunInstallation(loaded, {}), kvb::InstallEnd::Ended);
        }
        EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "old program");
        EXPECT_TRUE(QDir(path(QStringLiteral("c/Maj TALVO"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    EXPECT_EQ(outside(), before);
}

TEST_F(InstallRun, HostileOptionAndMarkerFilesAreReadSafely)
{
    makeFile(QStringLiteral("received/Maj.zip"), "x");
    QRandomGenerator random(28);
    for (int round = 0; round < 50; ++round) {
        QByteArray options;
        QByteArray marker;
        for (int i = random.bounded(400); i > 0; --i)
            options.append(char(random.bounded(256)));
        for (int i = random.bounded(40); i > 0; --i)
            marker.append(round % 2 ? char(random.bounded(256)) : "0123456789/ \r\n"[random.bounded(14)]);
        makeFile(QStringLiteral("received/Pontrel.txt"), options);
        makeFile(QStringLiteral("received/MultiDisk.txt"), marker);
        kvbtest::DialogScript dialogs;
        dialogs.SetFailureHook([](const QString&) {}); // a random TEST= or DOC= line may ask
        kvb::InstallerOptions loaded;
        kvb::LoadInstaller(installerFolder(), loaded);
        EXPECT_FALSE(loaded.title.isEmpty());
        EXPECT_GE(loaded.disketteCount, 0);
    }
}

// The diskette drive changes as the user answers each request for the next diskette.
class DisketteDrive : public kvbtest::DialogScript {
public:
    std::function<void(const QString& prompt)> beforeAnswer;

    int MsgBox(const QString& prompt, int style, const QString& title) override
    {
        if (beforeAnswer)
            beforeAnswer(prompt);
        return DialogScript::MsgBox(prompt, style, title);
    }
};

TEST_F(InstallRun, DisketteSetIsReloadedNumberByNumber)
{
    const auto diskette = [this](int number, const QString& file) {
        QDir(path(QStringLiteral("a"))).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("a"))));
        makeFile(QStringLiteral("a/MultiDisk.txt"), QByteArray::number(number) + "/3\r\n");
        ASSERT_TRUE(kvbtest::WriteDatedZip(path(QStringLiteral("a/Maj.zi%1").arg(number)), {{file, "disk"}}));
    };
    diskette(1, QStringLiteral("NUMECRVERSE.TXT"));
    // The drive as each request finds it: the third diskette first, then none, then the right ones.
    int request = 0;
    DisketteDrive drive;
    drive.beforeAnswer = [&](const QString& prompt) {
        if (!prompt.startsWith(QStringLiteral("Insérez")))
            return;
        switch (++request) {
        case 1:
            diskette(3, QStringLiteral("CP.MDB"));
            break;
        case 2:
            QDir(path(QStringLiteral("a"))).removeRecursively();
            break;
        case 3:
            diskette(2, QStringLiteral("KvbRem.mdb"));
            break;
        default:
            diskette(3, QStringLiteral("CP.MDB"));
        }
    };
    drive.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Insérez la disquette n°2 et cliquer dans 'Ok' pour continuer."))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La disquette présente dans le lecteur porte le n°3."))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Insérez la disquette n°2"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Insérez la disquette n°2"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Insérez la disquette n°3"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le rechargement de la mise à jour est terminé."));
    kvb::InstallerOptions loaded;
    ASSERT_EQ(kvb::LoadInstaller(path(QStringLiteral("a")) + QLatin1Char('/'), loaded), kvb::InstallerLoaded::ShowDialog);
    ASSERT_TRUE(loaded.multiDisk);
    EXPECT_EQ(kvb::RunInstallation(loaded, {}), kvb::InstallEnd::Ended);
    EXPECT_EQ(fileBytes(QStringLiteral("office/NUMECRVERSE.TXT")), "disk");
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVBREM.MDB")), "disk");
    EXPECT_EQ(fileBytes(QStringLiteral("office/CP.MDB")), "disk");
}

TEST_F(InstallRun, CancelledDisketteFailsTheReload)
{
    makeFile(QStringLiteral("a/MultiDisk.txt"), "1/2\r\n");
    ASSERT_TRUE(kvbtest::WriteDatedZip(path(QStringLiteral("a/Maj.zi1")), {{QStringLiteral("CP.MDB"), "disk"}}));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbCancel, QStringLiteral("Insérez la disquette n°2"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La mise à jour n'est PAS FAITE."));
    kvb::InstallerOptions loaded;
    ASSERT_EQ(kvb::LoadInstaller(path(QStringLiteral("a")) + QLatin1Char('/'), loaded), kvb::InstallerLoaded::ShowDialog);
    EXPECT_EQ(kvb::RunInstallation(loaded, {}), kvb::InstallEnd::Ended);
    EXPECT_FALSE(exists(QStringLiteral("office/CP.MDB")));
}

} // namespace
