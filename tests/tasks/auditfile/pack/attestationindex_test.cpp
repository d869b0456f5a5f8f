// The attestation of conformity's source as "Anx\#DocPdf\index.txt" names it: the lines that count,
// the last one winning, names leading out of the folder refused, and a damaged index.
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "tasks/auditfile/pack/auditattestation.h"
#include "tests/tasks/auditfile/auditfixture.h"

#include <QRandomGenerator>

namespace {

// Writes various contents into index.txt and checks which file AuditAttestationSource names: the
// shipped attestation, or one from the same folder. The index is read again at each call, so one
// test can go through many contents by rewriting it.
class AttestationIndexTest : public kvbtest::AuditTest {
protected:
    void SetUp() override
    {
        AuditTest::SetUp();
        // Mapped to the platform's form, as the folder is used here with Qt's file classes; the
        // shipped name stays unmapped.
        folder = platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Anx\\#DocPdf\\"));
        QDir().mkpath(folder);
        shipped = kvb::GetDataFolder() + QStringLiteral("Anx\\#DocPdf\\201509 Attestation de conformité 5.0");
    }

    void index(const QByteArray& bytes)
    {
        QFile file(QDir(folder).filePath(QStringLiteral("index.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString folder, shipped;
};

TEST_F(AttestationIndexTest, TheLastLineNamingTheAttestationWins)
{
    // Must come before the first index is written, as it covers the folder without one.
    EXPECT_EQ(kvb::AuditAttestationSource(), shipped); // no index
    const QString named = kvb::GetDataFolder() + QStringLiteral("Anx\\#DocPdf\\");
    // A line counts when its "=" is at the tenth character or later and the text before it names
    // the conformity attestation: "Conformit" has nine letters, so its "=" is the tenth. A later
    // line for another attestation does not replace the name found, and blanks around the name are
    // dropped.
    const struct {
        const char* index;
        const char* source; // "" for the shipped name
    } cases[] = {
        {"ATTESTATION CONFORMITE=202401 Attestation.pdf\r\n", "202401 Attestation.pdf"},
        {"a=conformite.pdf\r\n", ""}, // "=" before the tenth character
        {"Conformit=e.pdf\r\n", "e.pdf"}, // "=" the tenth
        {"Attestation conformite=a.pdf\r\nAttestation conformite=b.pdf\r\n", "b.pdf"},
        {"Attestation conformite=a.pdf\r\nAttestation CNIL      =c.pdf\r\n", "a.pdf"},
        {"   Attestation conformite = d.pdf   \n", "d.pdf"},
        {"Attestation conformite=..\\..\\KVB.MDB\r\n", ""},
        {"Attestation conformite=/etc/hostname\r\n", ""},
        {"Attestation conformite=\r\n", ""},
    };
    for (const auto& c : cases) {
        index(c.index);
        const QString expected = *c.source ? named + QString::fromUtf8(c.source) : shipped;
        // Both sides are mapped, so that a difference of separators alone does not fail the case.
        EXPECT_EQ(platform::MapPath(kvb::AuditAttestationSource()).toStdString(), platform::MapPath(expected).toStdString()) << c.index;
    }
}

TEST_F(AttestationIndexTest, RandomBytesGiveTheShippedNameOrANameOfTheFolder)
{
    // A fixed seed, so a failing round can be repeated.
    QRandomGenerator random(110);
    const QByteArray seed("Attestation de conformite=2024 Attestation.pdf\r\n");
    for (int round = 0; round < 200; ++round) {
        // Odd rounds damage a valid line, even rounds are pure noise of 0 to 299 bytes.
        QByteArray bytes = round % 2 ? seed : QByteArray();
        const int noise = int(random.bounded(300));
        for (int i = 0; i < noise; ++i)
            bytes.insert(int(random.bounded(bytes.size() + 1)), char(random.bounded(256)));
        index(bytes);
        const QString source = platform::MapPath(kvb::AuditAttestationSource());
        // Whatever the bytes, the name must stay under the folder.
        EXPECT_TRUE(source.startsWith(folder)) << source.toStdString();
    }
}

} // namespace
