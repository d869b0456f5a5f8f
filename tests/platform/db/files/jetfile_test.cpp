// Files that are not sound Jet databases are refused with a message, never a crash.
#include "platform/db/files/jetfile.h"
#include "tests/support/temptree.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

class JetFile : public kvbtest::TempTreeTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString file = path(QStringLiteral("data/") + name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    // The first page of a Jet 4 file as far as its signature and version, the rest left as given.
    static QByteArray jetHeader(QByteArray rest)
    {
        QByteArray page(0x20, '\0');
        page[0] = 0;
        page[1] = 1;
        page.replace(4, 15, "Standard Jet DB");
        page[0x14] = 1; // Jet 4
        return page + rest;
    }
};

TEST_F(JetFile, FilesThatAreNoJetDatabaseAreRefused)
{
    QRandomGenerator random(20240315);
    QByteArray noise(8192, '\0');
    for (char& byte : noise)
        byte = char(random.bounded(256));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"random bytes", noise},
        {"a signature cut short", jetHeader(QByteArray())},
        {"a signature over noise", jetHeader(noise)},
        {"a signature over one page of zeros", jetHeader(QByteArray(4096, '\0'))},
        {"a text file", QByteArray("CATTIERS;TIERS\r\n1;Fournisseur\r\n")},
    };
    for (const Case& c : cases) {
        const QString file = write(QStringLiteral("TIERS-PFX.MDB"), c.bytes);
        QMap<QString, platform::db::JetTable> tables;
        tables.insert(QStringLiteral("OLD"), {});
        QString error;
        EXPECT_FALSE(platform::db::ReadJetTables(file, {QStringLiteral("CATTIERS"), QStringLiteral("TIERS")}, tables, error))
            << c.name;
        EXPECT_TRUE(tables.isEmpty()) << c.name;
        EXPECT_TRUE(error.contains(QStringLiteral("TIERS-PFX.MDB"))) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(QFile::exists(file)) << "the reader never deletes: " << c.name;
    }
}

TEST_F(JetFile, AMissingFileIsRefused)
{
    QMap<QString, platform::db::JetTable> tables;
    QString error;
    EXPECT_FALSE(platform::db::ReadJetTables(path(QStringLiteral("data/ABSENT.MDB")), {QStringLiteral("TIERS")}, tables, error));
    EXPECT_EQ(error, QStringLiteral("Le fichier ABSENT.MDB n'est pas une base de données lisible."));
}

} // namespace
