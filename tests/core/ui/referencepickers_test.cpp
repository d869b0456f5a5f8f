/*
 * Runs the postcode and birthplace pickers against small databases, from the text typed to the
 * values handed back through reference arguments. In the two searches a single match answers -1
 * without a dialog, while several open a modal one. That dialog blocks the test, so the user's
 * actions are queued with whenShown() before the call. The databases are registered globally, and
 * the tests of a closed database clear them.
 */
#include "core/ui/dcommunaiss.h"
#include "core/ui/dcp.h"
#include "core/ui/referencepickers.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/controls/gridview.h"
#include "platform/vb/variant/conversions.h"

#include "tests/core/postcodedbfixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace {

// What the user does once the dialog of class T shows itself modally.
template <class T>
void whenShown(std::function<void(T&)> act)
{
    // The timer fires in the event loop that the modal dialog starts, so it has to be queued
    // before the blocking call. The action is copied in, because this function has returned by
    // then.
    QTimer::singleShot(0, [act] {
        T* dialog = platform::ui::FindForm<T>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        act(*dialog);
    });
}

void pressEnter(QWidget& control)
{
    // Sent, not posted: the key is handled before this function returns, so a test can read its
    // effect on the next line, and the event may live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&control, &press);
}

class PickCodePostalTest : public kvbtest::PostcodeDbTest {
protected:
    void SetUp() override
    {
        PostcodeDbTest::SetUp();
        // 13002 goes in before 13001, so the sorted list seen later cannot come from the order of
        // insertion.
        AddCommunes({{"13002", "MARSEILLE 02", "13202", "MARSEILLE"},
                     {"13001", "MARSEILLE 01", "13201", "MARSEILLE"},
                     {"13100", "AIX-EN-PROVENCE", "13001", "AIX EN PROVENCE"},
                     {"35400", "SAINT-MALO", "35288", "ST MALO"},
                     {"01500", "AMBERIEU-EN-BUGEY", "01004", "AMBERIEU EN BUGEY"},
                     {"29200", "BREST", "29019", "BREST"}});
    }

    // Reads the dialog's data and not the painted grid; columns 0 and 1 are joined by a blank, as
    // in "13001 MARSEILLE 01".
    static std::vector<QString> rows(const kvb::DCP& dialog)
    {
        std::vector<QString> shown;
        for (int row = 0; row < dialog.Data1.Rows(); ++row)
            shown.push_back(platform::CStr(dialog.Data1.Cell(row, 0)) + ' ' + platform::CStr(dialog.Data1.Cell(row, 1)));
        return shown;
    }
};

TEST_F(PickCodePostalTest, SingleMatchIsTakenWithoutTheDialog)
{
    // 292 is the beginning of 29200 alone; its leading blank is cut off, and the trimmed text goes
    // back to the caller. Small letters match the stored capitals.
    const struct {
        const char* kind;
        const char* text;
        const char* cp;
        const char* commune;
    } cases[] = {
        {"CP", " 292", "29200", "BREST"},
        {"LOC", "brest", "29200", "BREST"},
        // Typed with blanks, stored with dashes.
        {"LOC", "SAINT MALO", "35400", "SAINT-MALO"},
        {"LOC", "AMBERIEU EN", "01500", "AMBERIEU-EN-BUGEY"},
    };
    for (const auto& c : cases) {
        QString text = QLatin1String(c.text), cp, commune;
        EXPECT_EQ(kvb::PickCodePostal(QLatin1String(c.kind), text, cp, commune), -1) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.text).trimmed());
        EXPECT_EQ(cp, QLatin1String(c.cp));
        EXPECT_EQ(commune, QLatin1String(c.commune));
    }
    EXPECT_EQ(platform::ui::FindForm<kvb::DCP>(), nullptr); // unloaded
}

TEST_F(PickCodePostalTest, SeveralMatchesAreShownInOrderAndTheChoiceAnswers)
{
    whenShown<kvb::DCP>([](kvb::DCP& dialog) {
        EXPECT_EQ(rows(dialog), (std::vector<QString>{"13001 MARSEILLE 01", "13002 MARSEILLE 02", "13100 AIX-EN-PROVENCE"}));
        EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Localités ayant '13' comme code postal"));
        // The dialog opens on the first row; moving to the second shows that the answer follows
        // the current row.
        EXPECT_EQ(dialog.Data1.Row(), 0);
        dialog.Data1.SetRow(1);
        pressEnter(*dialog.DBGrid1);
    });
    QString text = QStringLiteral("13"), cp, commune;
    EXPECT_EQ(kvb::PickCodePostal(QStringLiteral("CP"), text, cp, commune), -1);
    EXPECT_EQ(cp, QStringLiteral("13002"));
    EXPECT_EQ(commune, QStringLiteral("MARSEILLE 02"));
}

TEST_F(PickCodePostalTest, ClosingWithoutAChoiceAnswersZero)
{
    // Two communes begin with MARSEILLE, so the dialog does open and can be closed.
    whenShown<kvb::DCP>([](kvb::DCP& dialog) { dialog.close(); });
    QString text = QStringLiteral("MARSEILLE"), cp = QStringLiteral("x"), commune = QStringLiteral("y");
    EXPECT_EQ(kvb::PickCodePostal(QStringLiteral("LOC"), text, cp, commune), 0);
    EXPECT_EQ(cp, QStringLiteral("x")); // only a search without rows empties them
}

TEST_F(PickCodePostalTest, NoMatchEmptiesAndNoSearchOrNoDatabaseAnswersZero)
{
    // No postcode here begins with 75, so the search runs and finds nothing.
    QString text = QStringLiteral("75"), cp = QStringLiteral("x"), commune = QStringLiteral("y");
    EXPECT_EQ(kvb::PickCodePostal(QStringLiteral("CP"), text, cp, commune), 0);
    EXPECT_EQ(cp, QString());
    EXPECT_EQ(commune, QString());

    // Blanks alone count as no search, and the text comes back trimmed to nothing.
    QString blank = QStringLiteral("   ");
    EXPECT_EQ(kvb::PickCodePostal(QStringLiteral("CP"), blank, cp, commune), 0);
    EXPECT_EQ(blank, QString());

    // An empty handle stands for no database. 29 would otherwise find BREST at once, so the 0
    // comes from that alone.
    kvb::SetPostcodeDb({});
    text = QStringLiteral("29");
    EXPECT_EQ(kvb::PickCodePostal(QStringLiteral("CP"), text, cp, commune), 0);
    QString a, b;
    EXPECT_FALSE(kvb::PickCpCommune(a, b));
}

TEST_F(PickCodePostalTest, SearchInAnEmptyDialogThenChoose)
{
    whenShown<kvb::DCP>([](kvb::DCP& dialog) {
        EXPECT_EQ(dialog.Data1.Rows(), 0);
        // Two blanks in a row still match the single dash of the stored name, while the label
        // repeats the text as typed.
        dialog.Text1->setText(QStringLiteral("SAINT  MALO"));
        pressEnter(*dialog.Text1);
        EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Localité(s) commençant par 'SAINT  MALO'"));
        EXPECT_EQ(rows(dialog), std::vector<QString>{"35400 SAINT-MALO"});
        // Digits in the same box search by postcode, and the button starts the search as Enter
        // does.
        dialog.Text1->setText(QStringLiteral("13"));
        dialog.Command1->click();
        EXPECT_EQ(rows(dialog), (std::vector<QString>{"13001 MARSEILLE 01", "13002 MARSEILLE 02", "13100 AIX-EN-PROVENCE"}));
        dialog.Data1.SetRow(2);
        // Emitting the signal stands for the mouse, so no position on screen is needed.
        emit dialog.DBGrid1->doubleClicked(dialog.DBGrid1->model()->index(2, 1));
    });
    QString cp, commune;
    EXPECT_TRUE(kvb::PickCpCommune(cp, commune));
    EXPECT_EQ(cp, QStringLiteral("13100"));
    EXPECT_EQ(commune, QStringLiteral("AIX-EN-PROVENCE"));
}

// What is typed is looked for as it stands: "[" or "[!" find nothing, and the window goes on.
TEST_F(PickCodePostalTest, BracketsTypedFindNothingAndTheDialogGoesOn)
{
    whenShown<kvb::DCP>([](kvb::DCP& dialog) {
        // The beginning of "SAINT [" would fit SAINT-MALO, so its empty result shows that the
        // bracket itself is looked for.
        for (const QString typed : {QStringLiteral("["), QStringLiteral("[!"), QStringLiteral("SAINT [")}) {
            SCOPED_TRACE(typed.toStdString());
            dialog.Text1->setText(typed);
            pressEnter(*dialog.Text1);
            EXPECT_EQ(dialog.Data1.Rows(), 0);
        }
        dialog.close();
    });
    for (const char* mode : {"CP", "LOC"}) {
        QString text = QStringLiteral("[!"), cp, commune;
        EXPECT_EQ(kvb::PickCodePostal(QString::fromLatin1(mode), text, cp, commune), 0);
    }
    // The actions queued at the top run in the dialog of this call; the two searches before it
    // answer 0 without opening one.
    QString cp, commune;
    EXPECT_FALSE(kvb::PickCpCommune(cp, commune));
}

TEST_F(PickCodePostalTest, TypedLettersAreCapitals)
{
    kvb::DCP dialog;
    dialog.Load();
    dialog.Text1->setFocus();
    // The letter goes in as a key event, because setText() would bypass the typing.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(dialog.Text1, &key);
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("B"));
    dialog.Unload();
}

class PickCommuNaissTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        births = platform::db::Database::Create(path(QStringLiteral("data/Anx/CommuNaiss.MDB")));
        births.Execute("CREATE TABLE COMMUNAISS (CODEINSEE TEXT(5), LIBCOMMU TEXT(50))");
        // Shared beginnings, and one name that occurs three times in two departments, let the
        // tests tell searches by exact name, by beginning and by department apart.
        for (const auto& [code, name] : {std::pair{"35288", "SAINT MALO"}, {"35287", "SAINT MALO DE PHILY"},
                                         {"27056", "BEAUMONT LE ROGER"}, {"27057", "BEAUMONT LE HARENG"},
                                         {"76001", "VILLERS"}, {"76002", "VILLERS"}, {"14001", "VILLERS"}})
            births.Execute("INSERT INTO COMMUNAISS (CODEINSEE, LIBCOMMU) VALUES (?, ?)",
                           {QString::fromLatin1(code), QString::fromLatin1(name)});
        kvb::SetCommuNaissDb(births);
    }

    void TearDown() override
    {
        // The registered handle is let go before the database closes, and the database closes
        // before the base class tears down the tree its file lies in.
        kvb::SetCommuNaissDb({});
        births.Close();
        TempTreeTest::TearDown();
    }

    platform::db::Database births;
};

TEST_F(PickCommuNaissTest, ExactNameInTheDepartmentIsTakenAtOnce)
{
    // ST is searched as SAINT, and the exact name only, not SAINT MALO DE PHILY.
    QString dep = QStringLiteral("35"), commune = QStringLiteral("ST MALO"), code = QStringLiteral("35");
    // The code goes in as the department alone, 35, and comes back whole as 35288.
    EXPECT_EQ(kvb::PickCommuNaiss(dep, commune, code, false), -1);
    EXPECT_EQ(dep, QStringLiteral("35"));
    EXPECT_EQ(commune, QStringLiteral("SAINT MALO"));
    EXPECT_EQ(code, QStringLiteral("35288"));
}

TEST_F(PickCommuNaissTest, EmptyCodeSearchesTheBeginningWithinTheDepartment)
{
    // With the code empty, the name is matched by its beginning: BEAUMONT LE R fits ROGER but not
    // HARENG, so one row is left and no dialog opens.
    QString dep = QStringLiteral("27"), commune = QStringLiteral("BEAUMONT LE R"), code;
    EXPECT_EQ(kvb::PickCommuNaiss(dep, commune, code, false), -1);
    EXPECT_EQ(commune, QStringLiteral("BEAUMONT LE ROGER"));
    EXPECT_EQ(code, QStringLiteral("27056"));
}

TEST_F(PickCommuNaissTest, SeveralOfTheSameNameAreShownAndClosingEmptiesAll)
{
    whenShown<kvb::DCommuNaiss>([](kvb::DCommuNaiss& dialog) {
        // Of the three VILLERS, department 76 keeps two.
        EXPECT_EQ(dialog.Data1.Rows(), 2);
        EXPECT_EQ(platform::CStr(dialog.Data1.Cell(1, 0)), QStringLiteral("76"));
        dialog.close();
    });
    QString dep = QStringLiteral("76"), commune = QStringLiteral("VILLERS"), code = QStringLiteral("76");
    // Unlike the postcode picker, this one empties its values when closed without a choice.
    EXPECT_EQ(kvb::PickCommuNaiss(dep, commune, code, false), 0);
    EXPECT_EQ(dep, QString());
    EXPECT_EQ(commune, QString());
    EXPECT_EQ(code, QString());
}

TEST_F(PickCommuNaissTest, SearchFindsNamesContainingTheTextAndTheChoiceAnswers)
{
    whenShown<kvb::DCommuNaiss>([](kvb::DCommuNaiss& dialog) {
        // The emptied department lets the search leave 76. HARENG stands at the end of the name,
        // so the dialog matches inside it, and even a single row waits for Enter on the grid.
        dialog.Text1[0]->setText(QString());
        dialog.Text1[1]->setText(QStringLiteral("HARENG"));
        pressEnter(*dialog.Text1[1]);
        ASSERT_EQ(dialog.Data1.Rows(), 1);
        pressEnter(*dialog.DBGrid1);
    });
    // Two VILLERS in 76 make sure that the dialog opens.
    QString dep = QStringLiteral("76"), commune = QStringLiteral("VILLERS"), code = QStringLiteral("76");
    EXPECT_EQ(kvb::PickCommuNaiss(dep, commune, code, false), -1);
    EXPECT_EQ(dep, QStringLiteral("27"));
    EXPECT_EQ(commune, QStringLiteral("BEAUMONT LE HARENG"));
    EXPECT_EQ(code, QStringLiteral("27057"));
}

TEST_F(PickCommuNaissTest, BracketsTypedFindNothingAndTheDialogGoesOn)
{
    for (const QString typed : {QStringLiteral("["), QStringLiteral("[!")}) {
        SCOPED_TRACE(typed.toStdString());
        QString dep = QStringLiteral("35"), commune = typed, code = QStringLiteral("35");
        // Nothing is queued yet, since this search finds no row and opens no dialog.
        EXPECT_EQ(kvb::PickCommuNaiss(dep, commune, code, false), 0);
        // Capturing by reference holds because the modal call below ends before the loop moves on.
        whenShown<kvb::DCommuNaiss>([&typed](kvb::DCommuNaiss& dialog) {
            dialog.Text1[1]->setText(typed);
            pressEnter(*dialog.Text1[1]);
            EXPECT_EQ(dialog.Data1.Rows(), 0);
            dialog.close();
        });
        dep = QStringLiteral("76"), commune = QStringLiteral("VILLERS"), code = QStringLiteral("76");
        EXPECT_EQ(kvb::PickCommuNaiss(dep, commune, code, false), 0);
    }
}

TEST_F(PickCommuNaissTest, ClosedDatabaseAnswersZero)
{
    kvb::SetCommuNaissDb({});
    QString dep = QStringLiteral("35"), commune = QStringLiteral("SAINT MALO"), code;
    EXPECT_EQ(kvb::PickCommuNaiss(dep, commune, code, false), 0);
    // Without a database the commune stays as it was given, whereas closing the dialog empties it.
    EXPECT_EQ(commune, QStringLiteral("SAINT MALO"));
}

} // namespace
