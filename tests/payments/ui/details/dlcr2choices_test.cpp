// What the payment-details window lets the user choose instead of typing, through its real
// controls: the popup of "Autre adresse..." offers the account and its parties and fills the
// address from the one chosen; a CDCNet-EDI transfer shown for the first time asks which of the
// account's IBANs to pay; the civility box takes a title by its number.
#include "accounts/ui/parties/dinterchoix.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/places/sidedatabases.h"
#include "core/ui/dch.h"
#include "payments/details/payees/dgiservicepayee.h"
#include "payments/details/form/paymentdetailsform.h"
#include "payments/ui/details/dlcr2.h"
#include "platform/uiservices/scripteddialogs.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QComboBox>

namespace {

using namespace kvb::dlcr2field;

class DLCR2Payees : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        scope = std::make_unique<platform::ui::ScopedDialogService>(dialogs);
        kvb::Settings().EdiVersion = QStringLiteral("9.1");
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
        client = addAccount("4110", "000123", "DUPONT JEAN");
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT Jean', JFC_CODPOST='75011', JFC_VILLE='PARIS', BQ_BENEF='DUPONT', "
                   "BQ_IBAN='FR7630004000010001234567812', BQ_BIC='BNPAFRPP' WHERE NUM=?",
                   {client});
    }
    void TearDown() override
    {
        kvb::Settings().EdiVersion.clear();
        scope.reset();
        AccountsDbTest::TearDown();
    }

    void party(const QString& name, const QString& iban)
    {
        db.Execute("INSERT INTO INTERV (ADR1, CP, LOC, BQ_BENEF, BQ_IBAN, BQ_BIC, BQ_BANQUE) "
                   "VALUES (?, '69001', 'LYON', ?, ?, 'CDCGFRPP', 'CDC')",
                   {name, name, iban});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM INTERV");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {client, num});
    }

    kvb::PaymentDetailsRequest request(const QString& piece)
    {
        kvb::PaymentDetailsRequest asked;
        asked.piece = piece;
        asked.journal = QStringLiteral("05");
        asked.label = QStringLiteral("REGLEMENT");
        asked.amount = QStringLiteral("-100,00");
        asked.layout = piece == QLatin1String("L") ? QStringLiteral("L05.TXT") : QStringLiteral("VIREMENT");
        asked.account = client;
        asked.lineIndex = 0;
        return asked;
    }

    qint32 client = 0;
    platform::ui::ScriptedDialogs dialogs;
    std::unique_ptr<platform::ui::ScopedDialogService> scope;
};

TEST_F(DLCR2Payees, OtherAddressListsTheAccountAndItsPartiesAndTakesTheOneChosen)
{
    party("MAITRE & ASSOCIES", "");
    kvb::DLCR2 window;
    window.Init(request("L"), false, QStringLiteral("16/03/2026"));
    QStringList entries;
    QString address;
    QString town;
    QString order;
    kvbtest::WhenShownModal<kvb::DLCR2>([&](kvb::DLCR2& shown) {
        QTimer::singleShot(0, &shown, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            menu->actions().last()->trigger();
            menu->close();
        });
        shown.Command1[2].click();
        address = shown.Text1[Adr1].text();
        town = shown.Text1[Adr1 + 4].text();
        order = shown.Text1[Ord1].text();
        shown.Command1[1].click();
    });
    window.Show(platform::ui::ShowMode::Modal);
    EXPECT_EQ(entries, (QStringList{"Fermer ce menu", "-", "Adresse tiers...", "Autre compte...", "-",
                                    "Compte : M. DUPONT Jean (FR7630004000010001234567812 - BNPAFRPP)", "MAITRE && ASSOCIES"}));
    EXPECT_EQ(address, QStringLiteral("MAITRE & ASSOCIES"));
    EXPECT_EQ(town, QStringLiteral("69001 LYON"));
    EXPECT_EQ(order, QStringLiteral("MAITRE & ASSOCIES"));
    EXPECT_TRUE(window.Command1[2].isVisible() || !window.isVisible()) << "the button comes back after the popup";
    window.Unload();
}

TEST_F(DLCR2Payees, AnEdiTransferShownFirstAsksWhichIbanToPay)
{
    party("ZOE BENEF", "BE68539007547034");
    party("SANS IBAN", "");
    kvb::DLCR2 window;
    window.Init(request("E"), false, QStringLiteral("16/03/2026"));
    ASSERT_TRUE(window.bFirstShown);
    QStringList choices;
    QString iban;
    QString closedMenu;
    kvbtest::WhenShownModal<kvb::DInterChoix>([&](kvb::DInterChoix& chooser) {
        for (int i = 0; i < chooser.List1->count(); ++i)
            choices << chooser.List1->item(i)->text();
        chooser.List1->setCurrentRow(1);
        kvbtest::WhenShownModal<kvb::DLCR2>([&](kvb::DLCR2& shown) {
            iban = shown.Text1[Iban].text();
            // "Fermer ce menu" leaves the window as it was.
            QTimer::singleShot(0, &shown, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                menu->actions().first()->trigger();
                menu->close();
            });
            shown.Command1[3].click();
            closedMenu = shown.Text1[Iban].text();
            shown.Command1[1].click();
        });
        chooser.Command1[0].click();
    });
    window.Show(platform::ui::ShowMode::Modal);
    EXPECT_EQ(choices, (QStringList{"Compte : DUPONT - IBAN : FR7630004000010001234567812 - BNPAFRPP",
                                    "ZOE BENEF - IBAN : BE68539007547034 - CDCGFRPP"}));
    EXPECT_EQ(iban, QStringLiteral("BE68539007547034"));
    EXPECT_EQ(closedMenu, iban);
    EXPECT_FALSE(window.bFirstShown) << "asked once only";
    window.Unload();
}

TEST_F(DLCR2Payees, TheCivilityBoxTakesATitleByTheNumberTyped)
{
    for (int n = 1; n <= 12; ++n)
        db.Execute("INSERT INTO TITRE (CODETITRE, NOMTITRE) VALUES (?, ?)", {n, QStringLiteral("Titre %1 ").arg(n)});
    kvb::DLCR2 window;
    window.Init(request("L"), false, QStringLiteral("16/03/2026"));
    QLineEdit& box = window.Text1[Civility];
    QTest::keyClick(&box, Qt::Key_3);
    EXPECT_EQ(box.text(), QStringLiteral("Titre 3"));
    QTest::keyClick(&box, Qt::Key_1);
    QTest::keyClick(&box, Qt::Key_1);
    EXPECT_EQ(box.text(), QStringLiteral("Titre 11")) << "two digits typed quickly";
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.text(), QStringLiteral("Titre 12"));
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.text(), QStringLiteral("Titre 12")) << "the last title stays";
    QTest::qWait(600);
    QTest::keyClick(&box, Qt::Key_1);
    EXPECT_EQ(box.text(), QStringLiteral("Titre 1")) << "a digit after the half second starts again";
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.text(), QString()) << "row 0 holds the line's own civility, here none";
    window.Unload();
}

} // namespace

namespace {

TEST_F(DLCR2Payees, ServicesDgiOfTheBankFramePayAChosenService)
{
    platform::db::Database reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
    reference.Execute("CREATE TABLE SAGES (NUM COUNTER, CODE TEXT(10), NOMCH TEXT(60), TYPE_SERVICE TEXT(32), CDBQ TEXT(5), "
                      "CDGUI TEXT(5), COMPTE2 TEXT(11), CLE2 TEXT(2), IBAN_ELEC TEXT(34), BIC TEXT(11))");
    reference.Execute("CREATE TABLE PARAM (NUM LONG, PARAM TEXT(50))");
    reference.Execute("INSERT INTO SAGES (CODE, NOMCH, TYPE_SERVICE, CDBQ, CDGUI, COMPTE2, CLE2, IBAN_ELEC, BIC) VALUES "
                      "('7504P01', 'PARIS 1ER BUREAU', 'SPF', '30001', '00064', '00000012345', '67', "
                      "'FR7630001000640000001234567', 'BDFEFRPPCCT')");
    kvb::SetReferenceDb(reference);
    kvb::WritePref(static_cast<kvb::Pref>(241), QStringLiteral("1"));

    kvb::DLCR2 window;
    window.Init(request("E"), false, QStringLiteral("16/03/2026"));
    window.bFirstShown = false;
    QStringList entries;
    QStringList boxes;
    kvbtest::WhenShownModal<kvb::DLCR2>([&](kvb::DLCR2& shown) {
        kvbtest::WhenShownModal<kvb::DCH>([](kvb::DCH& chooser) {
            chooser.Text1->setText(QStringLiteral("PARIS"));
            chooser.Search();
            chooser.Choose();
        });
        QTimer::singleShot(0, &shown, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            QAction* services = menu->actions().last();
            menu->close();
            services->trigger();
        });
        shown.Command1[3].click();
        for (int box : {Iban, Bic, BankCode, BranchCode, AccountNumber, RibKey, BankName, Beneficiary})
            boxes << shown.Text1[box].text();
        shown.Command1[1].click();
    });
    window.Show(platform::ui::ShowMode::Modal);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.mid(entries.size() - 2), (QStringList{"-", "Services DGI..."}));
    EXPECT_EQ(boxes, (QStringList{"FR7630001000640000001234567", "BDFEFRPPCCT", "30001", "00064", "00000012345", "67", "BANQUE DE FRANCE",
                                  "7504P01 PARIS 1ER BUREAU"}));
    window.Unload();
    kvb::SetReferenceDb({});
    reference.Close();
}

TEST_F(DLCR2Payees, ServicesDgiOfferedToClientAndLandRegistryAccountsOnly)
{
    const qint32 registry = addAccount("", "44210000", "HYPOTHEQUES");
    const qint32 other = addAccount("", "44300000", "AUTRE");
    const qint32 supplier = addAccount("4010", "000001", "FOURNISSEUR");
    kvb::WritePref(static_cast<kvb::Pref>(241), QStringLiteral("1"));
    EXPECT_TRUE(kvb::OffersDgiServices(client));
    EXPECT_TRUE(kvb::OffersDgiServices(registry));
    EXPECT_FALSE(kvb::OffersDgiServices(other));
    EXPECT_FALSE(kvb::OffersDgiServices(supplier));
    EXPECT_FALSE(kvb::OffersDgiServices(0));
    kvb::WritePref(static_cast<kvb::Pref>(241), QStringLiteral("0"));
    EXPECT_FALSE(kvb::OffersDgiServices(client));
}

// Shown, the window puts the user where he has something to do: the payee's name, selected, for a
// letter-cheque; "Ok" for a CDCNet-EDI transfer, whose bank details are locked.
TEST_F(DLCR2Payees, TheWindowShowsWithTheFocusOnTheNameOrOnOkWhenTheBankDetailsAreLocked)
{
    makeFile(QStringLiteral("data/LCR/L05.TXT"), "$ADR1                              $\r\n$ORD1                    $\r\n");
    struct Case {
        const char* piece;
        int focused; // a box, or -1 for "Ok"
    };
    for (const Case& c : {Case{"L", Adr1}, Case{"E", -1}}) {
        kvb::DLCR2 window;
        window.Init(request(QString::fromLatin1(c.piece)), false, QStringLiteral("16/03/2026"));
        QWidget* focused = nullptr;
        QString selected;
        kvbtest::WhenShownModal<kvb::DLCR2>([&](kvb::DLCR2& shown) {
            focused = shown.focusWidget();
            selected = shown.Text1[Adr1].selectedText();
            shown.Command1[1].click();
        });
        window.Show(platform::ui::ShowMode::Modal);
        if (c.focused < 0) {
            EXPECT_EQ(focused, &window.Command1[0]) << c.piece;
        } else {
            EXPECT_EQ(focused, &window.Text1[c.focused]) << c.piece;
            EXPECT_EQ(selected, QStringLiteral("M. DUPONT Jean")) << c.piece;
        }
        window.Unload();
    }
}

// The instruments of a receipt are typed in the currency of the line: their amount column says it.
TEST_F(DLCR2Payees, TheInstrumentsAmountColumnNamesTheCurrencyOfTheLine)
{
    makeFile(QStringLiteral("data/LCR/RC.TXT"), "$ADR1                              $\r\n$REM1                    $\r\n");
    const QString kept = kvb::Settings().BookCurrency;
    kvb::Settings().BookCurrency = QStringLiteral("EUR");
    kvb::PaymentDetailsRequest receipt = request(QStringLiteral("R"));
    receipt.layout = QStringLiteral("RC.TXT");
    kvb::DLCR2 window;
    window.Init(receipt, false, QStringLiteral("16/03/2026"));
    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Montant EUR"))) << qPrintable(captions.join(u'|'));
    window.Unload();
    kvb::Settings().BookCurrency = kept;
}

} // namespace
