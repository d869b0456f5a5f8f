#include "shell/params/generalparams.h"

#include <gtest/gtest.h>

#include <QSet>

namespace generalparamstest {

TEST(GeneralParamsTest, ReferencesAreGroupsOfThreeSeparatedOnce)
{
    const struct {
        const char* typed;
        const char* normalised;
    } cases[] = {
        {"AB-CDEF 12", "AB/CDE/12"},
        {"ABC,", "ABC/"},
        {"--AB", "AB"},
        {"AB--CD", "AB/CD"},
        {"ABCDEFG", "ABC"},
        {"", ""},
        {"ab", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::NormaliseReferences(QString::fromUtf8(c.typed)), QString::fromUtf8(c.normalised)) << c.typed;
}

TEST(GeneralParamsTest, TheSimplifiedValidationStopsAtNinety)
{
    const struct {
        const char* typed;
        bool capped;
        const char* after;
    } cases[] = {{"120", true, "90"}, {"90", false, "90"}, {"90,01", true, "90"}, {"", false, ""}, {"45,5", false, "45,5"}};
    for (const auto& c : cases) {
        QString amount = QString::fromUtf8(c.typed);
        EXPECT_EQ(kvb::CapSimplifiedValidation(amount), c.capped) << c.typed;
        EXPECT_EQ(amount, QString::fromUtf8(c.after)) << c.typed;
    }
    EXPECT_EQ(kvb::SimplifiedValidationCapMessage(QStringLiteral("EUR")),
              QStringLiteral("Durant l'absence du comptable, la validation des virements est limitée aux 'Réquisitions' "
                             "dont le montant ne dépasse pas le montant maximum autorisé de 90,00 EUR.\n\n"
                             "Ajustez éventuellement ce montant maximum et avertissez-en vos collègues..."));
}

TEST(GeneralParamsTest, AllowingSimplifiedValidationNamesTheMaximum)
{
    const QString tail = QStringLiteral(".\n\nAjustez éventuellement ce montant maximum et avertissez-en vos collègues...");
    const QString head = QStringLiteral("Durant l'absence du comptable, la validation des virements est limitée aux "
                                        "'Réquisitions' dont le montant ne dépasse pas ");
    EXPECT_EQ(kvb::SimplifiedValidationAllowedMessage(QStringLiteral("50"), false, QStringLiteral("EUR")),
              head + QStringLiteral("50,00 EUR") + tail);
    EXPECT_EQ(kvb::SimplifiedValidationAllowedMessage(QStringLiteral("90"), true, QStringLiteral("EUR")),
              head + QStringLiteral(" le montant maximum autorisé de 90,00 EUR") + tail);
}

TEST(GeneralParamsTest, OtherPostsOpenTheIdentityPageOnly)
{
    for (int page = 0; page < kvb::parampage::Count; ++page) {
        EXPECT_TRUE(kvb::GeneralParamPageOpens(page, true));
        EXPECT_EQ(kvb::GeneralParamPageOpens(page, false), page == kvb::parampage::Signaletique);
    }
    QList<int> unlocking;
    for (int page = 0; page < kvb::parampage::Count; ++page) {
        if (kvb::GeneralParamPageUnlocks(page))
            unlocking << page;
    }
    EXPECT_EQ(unlocking, (QList<int>{1, 2, 5, 6, 7}));
}

TEST(GeneralParamsTest, RootListsAreCutAtSlashesAndWrittenBackBoxByBox)
{
    const QStringList boxes = kvb::SplitRootList(QStringLiteral("401/411///"), 18);
    ASSERT_EQ(boxes.size(), 18);
    EXPECT_EQ(boxes.mid(0, 3), (QStringList{QStringLiteral("401"), QStringLiteral("411"), QString()}));
    EXPECT_EQ(kvb::JoinRootList(boxes), QStringLiteral("401/411/") + QString(16, QLatin1Char('/')));
    EXPECT_EQ(kvb::SplitRootList(QStringLiteral("1/2/3/4/5/6"), 4),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(kvb::SplitRootList(QStringLiteral("512"), 2), (QStringList{QStringLiteral("512"), QString()}));
    int boxesInAll = 0;
    for (const kvb::GeneralParamRootList& list : kvb::GeneralParamRootLists()) {
        EXPECT_EQ(list.first, boxesInAll);
        boxesInAll += list.count;
    }
    EXPECT_EQ(boxesInAll, 55);
}

TEST(GeneralParamsTest, TwoWaySettingsAndTheInterestLevyBox)
{
    for (const char* stored : {"0", "", " 0 "})
        EXPECT_EQ(kvb::TwoWayChoice(QString::fromLatin1(stored)), 0) << stored;
    for (const char* stored : {"1", "2", " 5"})
        EXPECT_EQ(kvb::TwoWayChoice(QString::fromLatin1(stored)), 1) << stored;

    const kvb::GeneralParamField* ifu = nullptr;
    for (const kvb::GeneralParamField& field : kvb::GeneralParamFields()) {
        if (field.controlName() == QStringLiteral("Check1(26)"))
            ifu = &field;
    }
    ASSERT_NE(ifu, nullptr);
    EXPECT_TRUE(kvb::ParamTicked(*ifu, QStringLiteral("2")));
    EXPECT_FALSE(kvb::ParamTicked(*ifu, QStringLiteral("1")));
    EXPECT_EQ(kvb::ParamTickStored(*ifu, true), QStringLiteral("2"));
    EXPECT_EQ(kvb::ParamTickStored(*ifu, false), QStringLiteral("0"));
}

TEST(GeneralParamsTest, EachControlAndParameterAppearsOnce)
{
    QSet<QString> controls;
    QSet<int> prefs;
    for (const kvb::GeneralParamField& field : kvb::GeneralParamFields()) {
        EXPECT_FALSE(controls.contains(field.controlName())) << field.controlName().toStdString();
        EXPECT_FALSE(prefs.contains(int(field.pref))) << int(field.pref);
        EXPECT_FALSE(field.locked && !kvb::GeneralParamPageUnlocks(field.page)) << field.controlName().toStdString();
        controls.insert(field.controlName());
        prefs.insert(int(field.pref));
    }
}

TEST(GeneralParamsTest, TheDepositJournalsFollowTheNewDoPeriod)
{
    const struct {
        const char* version;
        const char* period;
        const char* caption;
        bool newShown;
    } cases[] = {
        {"9", "0", "Journal CDC - DO", false},
        {"11", "", "Journal CDC - DO", false},
        {"9", "2", "Journal CDC - ANCIEN DO", true},
        {"8", "2", "Journal CDC - ANCIEN DO", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::DepositJournalCaption(QString::fromLatin1(c.period)), QString::fromLatin1(c.caption)) << c.period;
        EXPECT_EQ(kvb::NewDepositJournalShown(QString::fromLatin1(c.version), QString::fromLatin1(c.period)), c.newShown)
            << c.version << " " << c.period;
    }
}

} // namespace generalparamstest
