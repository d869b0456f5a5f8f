// The pack sending's rules: the size beyond which the pack goes zipped, the archive that holds
// the sending folder's files without their folders, the addresses and the refusal's wording.
#include "core/files/zip/ziparchive.h"
#include "platform/os/paths/paths.h"
#include "tasks/auditfile/pack/auditsending.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class AuditSending : public kvbtest::TempTreeTest {
protected:
    QString folder() const { return path("Inspections/ARRETE DU 20250113/Envoi 1") + '/'; }

    void writeFile(const QString& relative, qint64 size)
    {
        const QString file = folder() + relative;
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.resize(size));
    }
};

TEST_F(AuditSending, OnlyAPackBeyondTenMebibytesMustBeZipped)
{
    const struct {
        qint64 bytes;
        bool zip;
    } cases[] = {{0, false}, {10LL * 1024 * 1024 - 1, false}, {10LL * 1024 * 1024, false}, {10LL * 1024 * 1024 + 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::AuditPackMustZip(c.bytes), c.zip) << c.bytes;
}

TEST_F(AuditSending, TheFolderSizeCountsItsSubFolders)
{
    writeFile("a.pdf", 10LL * 1024 * 1024);
    writeFile("sous/b.pdf", 1);
    const kvb::AuditFolderSize size = kvb::MeasureAuditFolder(folder());
    EXPECT_EQ(size.error, 0);
    EXPECT_EQ(size.bytes, 10LL * 1024 * 1024 + 1);
    EXPECT_TRUE(kvb::AuditPackMustZip(size.bytes));
    EXPECT_EQ(kvb::MeasureAuditFolder(path("nowhere")).error, 76) << "an error is told, not thrown";
}

TEST_F(AuditSending, TheArchiveHoldsTheFilesWithoutTheirFolders)
{
    writeFile("Balance.PDF", 100);
    writeFile("sous/Etats.PDF", 100);
    const QString archive = path("Inspections/ARRETE DU 20250113/Envoi 1.zip");
    {
        QFile old(archive);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a zip");
    }
    const kvb::AuditZip zip = kvb::ZipAuditSending(platform::ToWindowsPath(folder()));
    EXPECT_EQ(zip.error, "");
    EXPECT_EQ(platform::MapPath(zip.archive), archive);
    const std::optional<QStringList> names = kvb::ZipEntryNames(archive);
    ASSERT_TRUE(names.has_value()) << "the older archive was replaced";
    QStringList sorted = *names;
    sorted.sort();
    EXPECT_EQ(sorted, QStringList({"Balance.PDF", "Etats.PDF"}));
}

TEST_F(AuditSending, AnEmptyFolderSendsTheDocumentsOneByOne)
{
    QDir().mkpath(folder());
    EXPECT_EQ(kvb::ZipAuditSending(platform::ToWindowsPath(folder())).archive, "");
    EXPECT_EQ(kvb::ZipAuditSending(platform::ToWindowsPath(path("nowhere/"))).archive, "");
}

TEST_F(AuditSending, AddressesAndWording)
{
    EXPECT_FALSE(kvb::AuditControllerAddressGiven("inspecteur.chambre.fr"));
    EXPECT_TRUE(kvb::AuditControllerAddressGiven("inspecteur@chambre.fr"));
    EXPECT_EQ(kvb::AuditCopyAddresses("  a@etude.fr b@cabinet.fr "), "a@etude.fr;b@cabinet.fr");
    EXPECT_EQ(kvb::AuditRecipients("i@chambre.fr", "a@etude.fr;b@cabinet.fr"), "i@chambre.fr;a@etude.fr;b@cabinet.fr");
    EXPECT_EQ(kvb::AuditMissingMessage(2), "L'envoi ne peut avoir lieu tant qu'un (des) document(s) demandé(s) est (sont) absent(s) du "
                                           "volet \"Document de l'envoi n°2\" !");
    EXPECT_EQ(kvb::AuditSendingTabCaption(3), "Documents de l'envoi n°3");
}

} // namespace
