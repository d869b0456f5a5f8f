// The blank client letter a new office receives: put into both letter folders, never over the
// office's own, and each of its fields one the letters window fills for a client (the typing
// markers "[]" excepted, which the user fills).
#include "letters/templates/shippedletters.h"

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "print/letters/rtf/rtfeditorvalues.h"
#include "print/letters/rtf/rtfmerge.h"
#include "tests/print/letters/lettersdbfixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ShippedLettersTest : public kvbtest::LettersDbTest {
protected:
    QString data(const QString& relative) const { return QDir(platform::MapPath(kvb::GetDataFolder())).filePath(relative); }
};

TEST_F(ShippedLettersTest, TheBlankClientLetterFillsForAClient)
{
    const QString mine = data(QStringLiteral("Courriers/Lettres-types/01 - Lettre vierge client.rtf"));
    QDir().mkpath(QFileInfo(mine).path());
    QFile office(mine);
    ASSERT_TRUE(office.open(QIODevice::WriteOnly));
    office.write("{\\rtf1 MINE}");
    office.close();
    ASSERT_TRUE(kvb::InstallLetterFiles(platform::MapPath(kvb::GetDataFolder())));
    ASSERT_TRUE(office.open(QIODevice::ReadOnly));
    EXPECT_EQ(office.readAll(), QByteArray("{\\rtf1 MINE}")) << "the office's own stays";

    QString prolog;
    QString body;
    ASSERT_TRUE(kvb::SplitRtfFile(data(QStringLiteral("Courriers RTF/Lettres-types/01 - Lettre vierge client.rtf")), prolog, body));
    const QStringList fields = kvb::PlanRtfFields(body, false).names;
    ASSERT_TRUE(fields.contains(QStringLiteral("ADR1")));
    ASSERT_TRUE(fields.contains(QString())) << "a typing marker";
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 250);
    kvb::RtfLetterMerge merge;
    for (const QString& field : fields)
        if (!field.isEmpty())
            EXPECT_TRUE(kvb::RtfLetterFieldValue(merge, {account, 0, 0}, field, 16).has_value()) << field.toStdString();
}

} // namespace
