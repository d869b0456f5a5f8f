// The attestation of conformity's source: the shipped name, or the one "index.txt" gives, never
// a file out of "Anx\#DocPdf\" whatever bytes the index holds.
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "tasks/auditfile/pack/auditattestation.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

class AuditAttestation : public kvbtest::TempTreeTest {
protected:
    static QString folder() { return kvb::GetDataFolder() + "Anx\\#DocPdf\\"; }

    static void writeIndex(const QByteArray& bytes)
    {
        const QString native = platform::MapPath(folder());
        QDir().mkpath(native);
        QFile index(QDir(native).filePath("index.txt"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write(bytes);
    }
};

TEST_F(AuditAttestation, TheIndexNamesTheCurrentOne)
{
    EXPECT_EQ(kvb::AuditAttestationSource(), folder() + "201509 Attestation de conformité 5.0");
    const struct {
        const char* index;
        const char* source; // under the folder
    } cases[] = {
        {"ATTESTATION_CONFORMITE=202401 Attestation.pdf\r\n", "202401 Attestation.pdf"},
        {"  attestation conformite = a.pdf  \r\nCNIL_ATTESTATION=cnil.pdf\r\nconformite_v6=b.pdf\r\n", "b.pdf"},
        {"conformit=tenth.pdf\r\n", "tenth.pdf"},
        {"a=conformite.pdf\r\n", "201509 Attestation de conformité 5.0"},
        {"ATTESTATION_CONFORMITE=..\\..\\KVB.MDB\r\n", "201509 Attestation de conformité 5.0"},
        {"ATTESTATION_CONFORMITE=\r\n", "201509 Attestation de conformité 5.0"},
    };
    for (const auto& c : cases) {
        writeIndex(c.index);
        EXPECT_EQ(kvb::AuditAttestationSource(), folder() + QString::fromUtf8(c.source)) << c.index;
    }
}

TEST_F(AuditAttestation, RandomBytesGiveAFileOfTheFolder)
{
    QRandomGenerator random(1509);
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes("ATTESTATION_CONFORMITE=");
        for (int i = int(random.bounded(300)); i > 0; --i)
            bytes.append(char(random.bounded(256)));
        writeIndex(bytes);
        const QString source = kvb::AuditAttestationSource();
        ASSERT_TRUE(source.startsWith(folder()));
        EXPECT_NO_THROW(platform::MapPathInside(source.mid(folder().size()), folder()));
    }
}

} // namespace
