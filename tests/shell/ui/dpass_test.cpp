#include "core/users/login.h"
#include "core/users/passwordhash.h"
#include "platform/os/ini/inifile.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "tests/shell/loginfixture.h"
#include "tests/support/dialogscript.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

using kvb::Pref;

const QChar dpassTestNbsp(0x00A0);

class DPassTest : public kvbtest::LoginWindowsTest {
protected:
    void SetUp() override
    {
        LoginWindowsTest::SetUp();
        addUser(QStringLiteral("JD"), QStringLiteral("secret"), QStringLiteral("Jean"), QStringLiteral("DUPONT"), 4,
                {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 1500);
        addUser(QStringLiteral("AB"), QString(), QString(), QStringLiteral("BLANC"), 5);
    }

    static QString jd() { return QStringLiteral("JD - Jean") + dpassTestNbsp + QStringLiteral("DUPONT"); }
    static QString ab() { return QStringLiteral("AB - ") + dpassTestNbsp + QStringLiteral("BLANC"); }

    QString rememberedEntry() const
    {
        return platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("PROFIL"), QString(),
                                                 kvb::ProgramIniPath());
    }
};

TEST_F(DPassTest, ListsTheBuiltInEntriesThenTheUsersAndPreselectsTheLastLogin)
{
    kvb::DPass& first = platform::ui::DefaultForm<kvb::DPass>();
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Saisie du mot de passe"));
    EXPECT_EQ(Entries(first), (QStringList{QStringLiteral("Administrateur"), QStringLiteral("Poste de consultation"), ab(), jd()}));
    EXPECT_EQ(first.Combo1->itemData(3).toInt(), 1);
    EXPECT_EQ(first.Combo1->itemData(0).toInt(), 0);
    EXPECT_EQ(first.Combo1->currentIndex(), 0);
    EXPECT_EQ(first.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(first.Text1->maxLength(), 8);
    EXPECT_EQ(first.Text1->width(), platform::ui::TwipsToPixelsX(1575));
    EXPECT_EQ(first.Text1->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, first.Text1), '*');
    EXPECT_TRUE(first.Command2->isHidden());
    first.Unload();

    setProgramParam(QStringLiteral("PROFIL"), jd());
    kvb::DPass& next = platform::ui::DefaultForm<kvb::DPass>();
    EXPECT_NE(&next, &first);
    EXPECT_EQ(next.Combo1->currentText(), jd());
}

TEST_F(DPassTest, ADatabaseWithoutUserTableListsTheBuiltInEntries)
{
    db.Execute(QStringLiteral("DROP TABLE USERLIST"));
    EXPECT_EQ(Entries(platform::ui::DefaultForm<kvb::DPass>()),
              (QStringList{QStringLiteral("Administrateur"), QStringLiteral("Poste de consultation")}));
}

TEST_F(DPassTest, ANamedUserLogsInWithTheRightsOfItsRow)
{
    QString prompt;
    kvbtest::WhenShownModal<kvb::DPass>([&prompt](kvb::DPass& dialog) {
        prompt = dialog.Label2->text();
        LogInAs(dialog, jd(), QStringLiteral("secret"));
    });
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Etude Martin & fils")), 4);
    EXPECT_EQ(prompt, QStringLiteral("Etude Martin && fils"));
    const kvb::CurrentUserRecord& user = kvb::CurrentUser();
    EXPECT_EQ(user.REF, QStringLiteral("JD"));
    EXPECT_EQ(user.NUM, 1);
    EXPECT_EQ(user.PROFIL, 4);
    EXPECT_EQ(user.FirstName, QStringLiteral("Jean"));
    EXPECT_EQ(user.Surname, QStringLiteral("DUPONT"));
    EXPECT_EQ((QList<int>{user.EDIRIB, user.EDISAISIE, user.EDIVALID, user.COMPTA1, user.COMPTA2, user.COMPTA3,
                          user.COMPTA4, user.COMPTA5, user.COMPTA6, user.COMPTA7}),
              (QList<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(user.SEUILDEBIT, 1500);
    EXPECT_EQ(rememberedEntry(), jd());
    EXPECT_EQ(platform::ui::FindForm<kvb::DPass>(), nullptr);
}

TEST_F(DPassTest, AWrongPasswordIsRefusedAndTheDialogStays)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le mot de passe introduit est incorrect !"));
    bool stayed = false;
    QString selected;
    kvbtest::WhenShownModal<kvb::DPass>([&](kvb::DPass& dialog) {
        // Case counts.
        LogInAs(dialog, jd(), QStringLiteral("SECRET"));
        stayed = dialog.isVisible() && kvb::CurrentUser().REF.isEmpty() && dialog.Res->text().isEmpty();
        selected = dialog.Text1->selectedText();
        LogInAs(dialog, jd(), QStringLiteral("secret"));
    });
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 4);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(selected, QStringLiteral("SECRET"));
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Saisie du mot de passe"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbCritical);
    EXPECT_EQ(kvb::CurrentUser().REF, QStringLiteral("JD"));
}

TEST_F(DPassTest, AnEmptyStoredPasswordTakesAnEmptyField)
{
    kvbtest::WhenShownModal<kvb::DPass>([](kvb::DPass& dialog) { LogInAs(dialog, ab(), QString()); });
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 5);
    EXPECT_EQ(kvb::CurrentUser().REF, QStringLiteral("AB"));
    EXPECT_EQ(kvb::CurrentUser().DisplayName, dpassTestNbsp + QStringLiteral("BLANC"));
}

// The day's code resets the built-in passwords to the defaults of the settings, stored hashed;
// nobody is logged in by it, whichever button was pressed.
TEST_F(DPassTest, TheTechnicianCodeResetsTheBuiltInPasswordsToTheirDefaults)
{
    kvb::WritePref(Pref::MotDePasseAdministrateur, kvb::HashPassword(QStringLiteral("oubli")));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("ont été initialisés"));
    bool asTyped = false;
    bool nobodyIn = false;
    kvbtest::WhenShownModal<kvb::DPass>([&](kvb::DPass& dialog) {
        dialog.Combo1->setCurrentIndex(3);
        kvbtest::SendKey(*dialog.Text1, Qt::Key_Dollar, QStringLiteral("$"));
        asTyped = dialog.Text1->text() == QStringLiteral("$") && dialog.Text1->echoMode() == QLineEdit::Normal
            && dialog.Text1->maxLength() == 7 && dialog.Text1->width() == platform::ui::TwipsToPixelsX(1000);
        dialog.Text1->setText(kvb::MakeTechCode());
        dialog.Command1[1].click();
        nobodyIn = dialog.isVisible() && dialog.Res->text().isEmpty() && kvb::CurrentUser().REF.isEmpty()
            && dialog.Text1->text().isEmpty() && dialog.Text1->echoMode() == QLineEdit::Password
            && dialog.Text1->maxLength() == 4 && dialog.Text1->width() == platform::ui::TwipsToPixelsX(615)
            && dialog.Combo1->currentIndex() == 0;
        LogInAs(dialog, QStringLiteral("Administrateur"), QStringLiteral("7319"));
    });
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 99);
    EXPECT_TRUE(asTyped);
    EXPECT_TRUE(nobodyIn);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Initialisation des mots de passe"));
    EXPECT_FALSE(dialogs.Asked()[0].prompt.contains(QStringLiteral("7319")));
    for (const Pref pref : {Pref::MotDePasseAdministrateur, Pref::MotDePasseConsultation}) {
        EXPECT_TRUE(kvb::IsPasswordHash(kvb::ReadPref(pref))) << static_cast<int>(pref);
        EXPECT_FALSE(kvb::ReadPref(pref).contains(QStringLiteral("7319"))) << static_cast<int>(pref);
    }
    const kvb::CurrentUserRecord& admin = kvb::CurrentUser();
    EXPECT_EQ(admin.REF, QStringLiteral("*A*"));
    EXPECT_EQ(admin.NUM, 0);
    EXPECT_EQ((QList<int>{admin.EDIRIB, admin.EDISAISIE, admin.EDIVALID, admin.COMPTA1, admin.COMPTA2, admin.COMPTA3,
                          admin.COMPTA4, admin.COMPTA5, admin.COMPTA6, admin.COMPTA7}),
              QList<int>(10, 1));
    EXPECT_EQ(rememberedEntry(), QStringLiteral("Administrateur"));

    kvbtest::WhenShownModal<kvb::DPass>([](kvb::DPass& dialog) {
        LogInAs(dialog, QStringLiteral("Poste de consultation"), QStringLiteral("8462"));
    });
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 2);
    const kvb::CurrentUserRecord& consultation = kvb::CurrentUser();
    EXPECT_EQ(consultation.REF, QStringLiteral("*C*"));
    EXPECT_EQ(consultation.Surname, QStringLiteral("Poste de consultation"));
    EXPECT_EQ((QList<int>{consultation.EDIRIB, consultation.EDIVALID, consultation.COMPTA4, consultation.COMPTA7}),
              QList<int>(4, 0));
}

TEST_F(DPassTest, ADollarAfterOtherCharactersKeepsTheMask)
{
    kvb::DPass& dialog = platform::ui::DefaultForm<kvb::DPass>();
    kvbtest::SendKey(*dialog.Text1, Qt::Key_1, QStringLiteral("1"));
    kvbtest::SendKey(*dialog.Text1, Qt::Key_Dollar, QStringLiteral("$"));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("1$"));
    EXPECT_EQ(dialog.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.Text1->maxLength(), 8);
}

TEST_F(DPassTest, GivingUpLogsNobodyIn)
{
    const struct {
        const char* how;
        std::function<void(kvb::DPass&)> act;
    } cases[] = {
        {"Annuler", [](kvb::DPass& dialog) { dialog.Command1[1].click(); }},
        {"close box", [](kvb::DPass& dialog) { dialog.close(); }},
        {"Escape", [](kvb::DPass& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); }},
        // A right password does not matter to "Annuler".
        {"Annuler after a password", [](kvb::DPass& dialog) {
             dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(jd()));
             dialog.Text1->setText(QStringLiteral("secret"));
             dialog.Command1[1].click();
         }},
    };
    for (const auto& c : cases) {
        kvbtest::WhenShownModal<kvb::DPass>(c.act);
        EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), -1) << c.how;
        EXPECT_TRUE(kvb::CurrentUser().REF.isEmpty()) << c.how;
        EXPECT_EQ(platform::ui::FindForm<kvb::DPass>(), nullptr) << c.how;
        EXPECT_TRUE(rememberedEntry().isEmpty()) << c.how;
    }
}

TEST_F(DPassTest, AnOfficeWithoutPasswordsNeverShowsTheDialog)
{
    kvb::WritePref(Pref::SansMotsDePasse, QStringLiteral("1"));
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 99);
    EXPECT_EQ(platform::ui::FindForm<kvb::DPass>(), nullptr);
    EXPECT_EQ(kvb::CurrentUser().REF, QStringLiteral("*A*"));
    EXPECT_EQ(kvb::CurrentUser().COMPTA3, 3);
}

TEST_F(DPassTest, EnterOrTabInThePasswordActsAsOk)
{
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Tab)}) {
        kvb::CurrentUser() = {};
        kvbtest::WhenShownModal<kvb::DPass>([key](kvb::DPass& dialog) {
            dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(jd()));
            dialog.Text1->setText(QStringLiteral("secret"));
            kvbtest::SendKey(*dialog.Text1, key);
        });
        EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 4) << key;
    }
}

TEST_F(DPassTest, TheFirstKeysTypedAreThePassword)
{
    kvbtest::WhenShownModal<kvb::DPass>([](kvb::DPass& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(jd()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("secret"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 4);
}

TEST_F(DPassTest, EnterOrTabInTheListGoesToThePassword)
{
    kvb::DPass& dialog = platform::ui::DefaultForm<kvb::DPass>();
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
        dialog.Command1[0].setFocus();
        dialog.Text1->setText(QStringLiteral("abc"));
        kvbtest::SendKey(*dialog.Combo1, key);
        EXPECT_EQ(dialog.focusWidget(), dialog.Text1) << key;
        EXPECT_EQ(dialog.Text1->selectedText(), QStringLiteral("abc")) << key;
        EXPECT_EQ(dialog.Combo1->currentIndex(), 0) << key;
    }
}

TEST_F(DPassTest, KeepingTheAdministratorOnlySelectsIt)
{
    kvb::DPass& dialog = platform::ui::DefaultForm<kvb::DPass>();
    dialog.Combo1->setCurrentIndex(3);
    dialog.KeepAdministratorOnly();
    EXPECT_EQ(Entries(dialog), QStringList{QStringLiteral("Administrateur")});
    EXPECT_EQ(dialog.Combo1->currentIndex(), 0);
}

// Offices sharing the data folder: the office button shows, and the user chosen stays chosen for
// the next login of the run whatever KVB.INI remembers.
TEST_F(DPassTest, SeveralOfficesKeepTheUserOfTheRun)
{
    makeFile(QStringLiteral("data/Offices/Offices.txt"),
             "[PARAM]\r\nNBRE=2\r\n[OFFICE_01]\r\nCRPCEN=11001\r\n[OFFICE_02]\r\nCRPCEN=22002\r\n");
    PutPref(db, Pref::Crpcen, QStringLiteral("22002"));
    kvbtest::WhenShownModal<kvb::DPass>([](kvb::DPass& dialog) {
        EXPECT_FALSE(dialog.Command2->isHidden());
        LogInAs(dialog, jd(), QStringLiteral("secret"));
    });
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 4);
    setProgramParam(QStringLiteral("PROFIL"), QStringLiteral("Administrateur"));
    EXPECT_EQ(platform::ui::DefaultForm<kvb::DPass>().Combo1->currentText(), jd());
}

TEST_F(DPassTest, TheOfficeButtonShowsOnlyForSeveralOfficesOrTheConsultationPost)
{
    makeFile(QStringLiteral("data/Offices/Offices.txt"), "[PARAM]\r\nNBRE=1\r\n[OFFICE_01]\r\nCRPCEN=11001\r\n");
    PutPref(db, Pref::Crpcen, QStringLiteral("99999"));
    EXPECT_TRUE(platform::ui::DefaultForm<kvb::DPass>().Command2->isHidden());
    platform::ui::DefaultForm<kvb::DPass>().Unload();
    kvb::SetProgramExeName(QStringLiteral("Kvbc"));
    EXPECT_FALSE(platform::ui::DefaultForm<kvb::DPass>().Command2->isHidden());
}

} // namespace
