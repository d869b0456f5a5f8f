// The restore of the standard letter templates: the dated copy of the office's own, the standard
// ones copied over them, the rest left in place, and the message without standard templates.
#include "platform/os/paths/paths.h"
#include "rents/letters/templates/restoretemplates.h"
#include "rents/records/leasetemplates.h"
#include "tests/rents/rentsdbfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class RestoreTemplatesTest : public kvbtest::RentsDbTest {
protected:
    static QString native(const QString& relative) { return platform::MapPath(kvb::RentLettersFolder() + relative); }

    static void write(const QString& relative, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(native(relative)).absolutePath());
        QFile out(native(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    static QByteArray read(const QString& relative)
    {
        QFile in(native(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>");
    }

    const QDateTime now{QDate(2026, 12, 16), QTime(23, 5, 9)};
};

TEST_F(RestoreTemplatesTest, WithoutStandardTemplatesNothingChanges)
{
    write("Modèles loyers\\Relance1 - Lettre.rtf", "OFFICE");
    const kvb::RestoreTemplatesResult result = kvb::RestoreModelesORI(QStringLiteral("PFX"), now);
    EXPECT_FALSE(result.restored);
    EXPECT_EQ(result.fault, "Le dossier \"Modèles ORI\" est introuvable !");
    EXPECT_EQ(read("Modèles loyers\\Relance1 - Lettre.rtf"), "OFFICE");
}

TEST_F(RestoreTemplatesTest, CopiesThenRestores)
{
    write("Modèles ORI\\Modèles loyers\\Relance1 - Lettre.rtf", "STANDARD");
    write("Modèles ORI\\Modèles loyers\\Modèles locataires\\Lettre vierge.rtf", "BLANK");
    write("Modèles ORI\\Modèles fermages\\Relance.rtf", "FARM STANDARD");
    write("Modèles loyers\\Relance1 - Lettre.rtf", "OFFICE");
    write("Modèles loyers\\Mon modèle.rtf", "MINE");
    write("Modèles fermages\\Relance.rtf", "FARM OFFICE");

    const kvb::RestoreTemplatesResult rents = kvb::RestoreModelesORI(QStringLiteral("PFX"), now);
    EXPECT_TRUE(rents.restored);
    const QString copy = QStringLiteral("Modèles ORI\\Copie ETUDE-PFX 16-12-2026 - 23-05-09\\");
    const struct {
        QString file;
        QByteArray content;
    } cases[] = {{copy + "Relance1 - Lettre.rtf", "OFFICE"},
                 {copy + "Mon modèle.rtf", "MINE"},
                 {"Modèles loyers\\Relance1 - Lettre.rtf", "STANDARD"},
                 {"Modèles loyers\\Modèles locataires\\Lettre vierge.rtf", "BLANK"},
                 {"Modèles loyers\\Mon modèle.rtf", "MINE"},
                 {"Modèles fermages\\Relance.rtf", "FARM OFFICE"}};
    for (const auto& c : cases)
        EXPECT_EQ(read(c.file), c.content) << c.file.toStdString();

    write("Modèles loyers\\Relance1 - Lettre.rtf", "OFFICE AGAIN");
    EXPECT_TRUE(kvb::RestoreModelesORI(QStringLiteral("PFX"), now).restored) << "a second restore in the same second";
    EXPECT_EQ(read(copy + "Relance1 - Lettre.rtf"), "OFFICE AGAIN");

    EXPECT_TRUE(kvb::RestoreModelesORI(QStringLiteral("TDM"), now).restored);
    EXPECT_EQ(read("Modèles fermages\\Relance.rtf"), "FARM STANDARD");
    EXPECT_EQ(read("Modèles ORI\\Copie ETUDE-TDM 16-12-2026 - 23-05-09\\Relance.rtf"), "FARM OFFICE");
    EXPECT_EQ(read("Modèles loyers\\Relance1 - Lettre.rtf"), "STANDARD") << "the farm restore leaves the rent templates";
}

// A restore that cannot be whole changes nothing and says why: the office's own templates are
// overwritten only once their dated copy is whole, and a standard folder without the templates
// of the kind installs nothing, which is no success.
TEST_F(RestoreTemplatesTest, ARestoreThatCannotBeWholeReplacesNothing)
{
    const struct {
        const char* code;
        std::vector<std::pair<QString, QByteArray>> files;
        const char* fault;
        QString kept;
    } cases[] = {
        {"PFX",
         {{"Modèles ORI\\Modèles loyers\\Relance1 - Lettre.rtf", "STANDARD"},
          {"Modèles loyers\\Relance1 - Lettre.rtf", "OFFICE"},
          // A file where the copy folder should be: the copy cannot be written.
          {"Modèles ORI\\Copie ETUDE-PFX 16-12-2026 - 23-05-09", "NOT A FOLDER"}},
         "Les modèles actuels n'ont pas pu être copiés",
         "Modèles loyers\\Relance1 - Lettre.rtf"},
        {"TDM",
         {{"Modèles ORI\\Modèles loyers\\Relance1 - Lettre.rtf", "STANDARD"}, {"Modèles fermages\\Relance.rtf", "OFFICE"}},
         "Les modèles standards n'ont pas pu être installés",
         "Modèles fermages\\Relance.rtf"},
    };
    for (const auto& c : cases) {
        for (const auto& [file, content] : c.files)
            write(file, content);
        const kvb::RestoreTemplatesResult result = kvb::RestoreModelesORI(QString::fromLatin1(c.code), now);
        EXPECT_FALSE(result.restored) << c.code;
        EXPECT_TRUE(result.fault.startsWith(QString::fromUtf8(c.fault))) << result.fault.toStdString();
        EXPECT_EQ(read(c.kept), "OFFICE") << c.code;
    }
}

} // namespace
