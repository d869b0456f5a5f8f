// The payment-details form filled from a request and written back by piece kind, the checks of
// the whole form, the refusals before the dialog opens and the comment cut to the layout's lines.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/lcrstring.h"
#include "payments/details/form/commentlimit.h"
#include "payments/details/form/paymentdetailsform.h"
#include "payments/details/form/paymentdetailsopening.h"
#include "payments/details/form/paymentformchecks.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/scripteddialogs.h"
#include "tests/accounts/accountsdbfixture.h"

namespace {

using namespace kvb::dlcr2field;

class PaymentDetailsFormTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        dialogs.SetFailureHook([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
        scope = std::make_unique<platform::ui::ScopedDialogService>(dialogs);
        client = addAccount("4110", "000123", "DUPONT JEAN");
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT Jean', JFC_ADRESSE='12 rue des Lilas', JFC_CODPOST='75011', "
                   "JFC_VILLE='PARIS' WHERE NUM=?",
                   {client});
    }

    void TearDown() override
    {
        scope.reset();
        EXPECT_EQ(dialogs.Unused(), 0);
        AccountsDbTest::TearDown();
    }

    qint32 client = 0;
    platform::ui::ScriptedDialogs dialogs;
    std::unique_ptr<platform::ui::ScopedDialogService> scope;
};

TEST_F(PaymentDetailsFormTest, AReceiptWithoutAddressTakesTheAccountsAndItsDefaultMode)
{
    kvb::PaymentDetailsRequest request;
    request.account = client;
    request.modeIndex = 1;
    const kvb::PaymentDetailsForm form = kvb::FillPaymentForm(request, kvb::PaymentPieceKind::Receipt);
    EXPECT_EQ(form.text[Adr1], QStringLiteral("M. DUPONT Jean"));
    EXPECT_EQ(form.text[Adr1 + 1], QStringLiteral("12 rue des Lilas"));
    EXPECT_EQ(form.text[Adr1 + 4], QStringLiteral("75011 PARIS"));
    EXPECT_EQ(form.text[Count], QStringLiteral("1"));
    EXPECT_EQ(form.mode, 1);
}

TEST_F(PaymentDetailsFormTest, EachKindWritesBackItsOwnValuesAndReadsThemAgain)
{
    kvb::PaymentDetailsRequest receipt;
    receipt.address[0] = QStringLiteral("M. MARTIN");
    receipt.mode = QStringLiteral("CHEQUE");
    receipt.ord1 = QStringLiteral("left over");
    receipt.ventil = QStringLiteral("left over");
    kvb::PaymentDetailsForm form = kvb::FillPaymentForm(receipt, kvb::PaymentPieceKind::Receipt);
    form.text[RowNumber(0)] = QStringLiteral("0004567");
    form.text[RowAmount(0)] = QStringLiteral("250,50");
    form.text[ReceiptComment] = QStringLiteral("PROVISION");
    kvb::WritePaymentForm(form, kvb::PaymentPieceKind::Receipt, QStringLiteral("PROVISION\r\n"), receipt);
    EXPECT_EQ(receipt.mode, QStringLiteral("CHEQUE"));
    EXPECT_EQ(receipt.instruments[0].number, QStringLiteral("0004567"));
    EXPECT_EQ(receipt.instruments[0].amount, QStringLiteral("250,50"));
    EXPECT_EQ(receipt.rem12345, QStringLiteral("PROVISION\r\n"));
    EXPECT_TRUE(receipt.ord1.isEmpty() && receipt.ventil.isEmpty()) << "a receipt keeps no letter-cheque values";
    EXPECT_EQ(kvb::FillPaymentForm(receipt, kvb::PaymentPieceKind::Receipt).text, form.text);

    kvb::PaymentDetailsRequest letter;
    letter.address[0] = QStringLiteral("SARL BATI");
    letter.ventil = QStringLiteral("HONORAIRES\t100,00\r\r\r\rACOMPTE\t-50,00");
    form = kvb::FillPaymentForm(letter, kvb::PaymentPieceKind::LetterCheque);
    EXPECT_TRUE(form.partPayment);
    EXPECT_EQ(form.text[BreakdownAmount(0)], QStringLiteral("100,00"));
    form.text[Ord1] = QStringLiteral("SARL BATI");
    kvb::WritePaymentForm(form, kvb::PaymentPieceKind::LetterCheque, QString(), letter);
    EXPECT_EQ(letter.ord1, QStringLiteral("SARL BATI"));
    EXPECT_EQ(letter.ventil, QStringLiteral("HONORAIRES\t100,00\r\t\r\t\r\t\rACOMPTE\t-50,00"));

    kvb::PaymentDetailsRequest transfer;
    transfer.transferDetails = QStringLiteral("\t30002\t00550\t0000157841Z\t25\tLCL\tPARIS NATION\tDUPONT\t0\t"
                                              "FR76 3000 2005 5000 0015 7841 Z25\tCRLYFRPP\tFRANCE [FR]\t0\t75011\tPARIS");
    form = kvb::FillPaymentForm(transfer, kvb::PaymentPieceKind::Transfer);
    EXPECT_EQ(form.text[Country], QStringLiteral("FR"));
    EXPECT_EQ(form.text[Branch], QStringLiteral("PARIS NATION\r\n75011 PARIS"));
    EXPECT_FALSE(form.urgent);
    form.urgent = true;
    kvb::WritePaymentForm(form, kvb::PaymentPieceKind::Transfer, QString(), transfer);
    kvb::PaymentDetails read;
    kvb::ParseLcrString(transfer.transferDetails, read);
    EXPECT_EQ(read.agency, QStringLiteral("PARIS NATION"));
    EXPECT_EQ(read.postcode, QStringLiteral("75011"));
    EXPECT_EQ(read.town, QStringLiteral("PARIS"));
    EXPECT_EQ(read.country, QStringLiteral("FR"));
    EXPECT_EQ(kvb::FillPaymentForm(transfer, kvb::PaymentPieceKind::Transfer).text, form.text);
    EXPECT_TRUE(kvb::FillPaymentForm(transfer, kvb::PaymentPieceKind::Transfer).urgent);
}

TEST_F(PaymentDetailsFormTest, InstrumentsAndBreakdownAreHeldAgainstTheLineAmount)
{
    kvb::PaymentDetailsForm form;
    form.mode = 1;
    form.text[RowAmount(0)] = QStringLiteral("300,00");
    form.text[RowAmount(1)] = QStringLiteral("200,00");
    EXPECT_EQ(kvb::InstrumentsTotalMismatch(form, 500, QStringLiteral("EUR")), QString());
    EXPECT_EQ(kvb::InstrumentsTotalMismatch(form, 600, QStringLiteral("EUR")).replace(QChar(0xA0), u' '),
              QStringLiteral("Le total des chèques est de 500,00 EUR, alors que le montant de l'écriture est de 600,00 EUR !"));
    form.mode = 0;
    EXPECT_EQ(kvb::InstrumentsTotalMismatch(form, 600, QStringLiteral("EUR")), QString()) << "cash has no instruments";

    kvb::PaymentDetailsForm letter;
    EXPECT_EQ(kvb::BreakdownMismatch(letter, -400, QStringLiteral("EUR"), false), QString()) << "no breakdown";
    letter.text[BreakdownAmount(0)] = QStringLiteral("400,00");
    EXPECT_EQ(kvb::BreakdownMismatch(letter, -400, QStringLiteral("EUR"), false), QString());
    letter.partPayment = true;
    letter.text[PartAmount] = QStringLiteral("150,00");
    EXPECT_TRUE(kvb::BreakdownMismatch(letter, -400, QStringLiteral("EUR"), false)
                    .startsWith(QStringLiteral("Le total de la ventilation alternative est de 150,00 EUR, alors que le montant")));
    EXPECT_TRUE(kvb::BreakdownMismatch(letter, -400, QStringLiteral("EUR"), true).endsWith(
        QStringLiteral("Le montant du chèque doit correpondre à celui de l'écriture !")));
}

TEST_F(PaymentDetailsFormTest, TheRibFormIsRefusedToRecentEdiVersions)
{
    const struct {
        const char* piece;
        const char* version;
        bool refused;
    } cases[] = {{"E", "8.3", false}, {"E", "8.5", true}, {"M", "9.1", false}, {"M", "9.2", true}, {"V", "9.25", false}};
    for (const auto& c : cases) {
        kvb::Settings().EdiVersion = QString::fromLatin1(c.version);
        const QString refusal = kvb::RibFormRefusal(QString::fromLatin1(c.piece), false);
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << c.piece << ' ' << c.version;
        EXPECT_TRUE(kvb::RibFormRefusal(QString::fromLatin1(c.piece), true).isEmpty());
    }
}

TEST_F(PaymentDetailsFormTest, TheDialogRefusesToOpenWithoutLayoutOrEdiSubscription)
{
    kvb::PaymentDetailsRequest request;
    request.piece = QStringLiteral("R");
    request.layout = QStringLiteral("RC.TXT");
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier RC.TXT n'existe pas!"));
    EXPECT_FALSE(kvb::PaymentDetailsMayOpen(request, true));
    makeFile(QStringLiteral("data/LCR/RC.TXT"), "TXT\r\n$ADR1$\r\n");
    EXPECT_TRUE(kvb::PaymentDetailsMayOpen(request, true));

    request.piece = QStringLiteral("E");
    request.layout = QStringLiteral("VIREMENT");
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Vous n'êtes pas abonné EDI/CDC !"));
    EXPECT_FALSE(kvb::PaymentDetailsMayOpen(request, true));
    request.piece = QStringLiteral("V");
    EXPECT_TRUE(kvb::PaymentDetailsMayOpen(request, true)) << "an ordinary transfer needs no layout";
}

TEST_F(PaymentDetailsFormTest, TheDefaultModeFollowsTheJournal)
{
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, QStringLiteral("05"));
    kvb::WritePref(kvb::Pref::JlChequesOfficeAEncaisser, QStringLiteral("06"));
    kvb::WritePref(kvb::Pref::JournalCartesBancaires, QStringLiteral("07"));
    const struct {
        const char* journal;
        const char* account;
        const char* piece;
        int mode;
    } cases[] = {{"01", "4110-1", "R", 0}, {"05", "4110-1", "R", 1}, {"06", "4110-1", "R", 1},
                 {"07", "4110-1", "R", 3}, {"12", "4110-1", "L", 2}, {"12", "512000", "E", -1},
                 // the cheque and cash journals come first
                 {"05", "512000", "E", 1}, {"01", "512000", "M", 0}, {"07", "512000", "E", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::DefaultPaymentModeIndex(QString::fromLatin1(c.journal), QString::fromLatin1(c.account),
                                               QString::fromLatin1(c.piece)),
                  c.mode)
            << c.journal << ' ' << c.piece;
}

TEST_F(PaymentDetailsFormTest, ThePrintDialogCarriesTheEntryDateInThePiece)
{
    QString piece = QStringLiteral("ILCR/16/03/2026/L");
    QString date;
    EXPECT_TRUE(kvb::StripPrintDialogPiece(piece, date));
    EXPECT_EQ(piece, QStringLiteral("L"));
    EXPECT_EQ(date, QStringLiteral("16/03/2026"));
    piece = QStringLiteral("R");
    EXPECT_FALSE(kvb::StripPrintDialogPiece(piece, date));
    EXPECT_EQ(piece, QStringLiteral("R"));
}

TEST_F(PaymentDetailsFormTest, ACommentIsCutToTheLinesOfTheLayout)
{
    const kvb::CommentBox box{QStringLiteral("Courier New"), 8, false, false, false, 4000};
    QString wrapped;
    EXPECT_EQ(kvb::WrapCommentLines(QString(), box, wrapped), 1);
    EXPECT_EQ(wrapped, QStringLiteral("\r\n"));
    EXPECT_EQ(kvb::WrapCommentLines(QStringLiteral("UN\r\nDEUX \r\nTROIS"), box, wrapped), 3);
    EXPECT_EQ(wrapped, QStringLiteral("UN\r\nDEUX\r\nTROIS\r\n"));
    EXPECT_EQ(kvb::CutCommentToLimit(QStringLiteral("UN\r\nDEUX\r\nTROIS"), 2, box), QStringLiteral("UN\r\nDEUX"));
    EXPECT_EQ(kvb::CutCommentToLimit(QStringLiteral("UN\r\nDEUX"), 2, box), QStringLiteral("UN\r\nDEUX"));
    const kvb::CommentBox narrow{QStringLiteral("Courier New"), 8, false, false, false, 60};
    const QString longLine = QStringLiteral("UNE PHRASE BIEN TROP LONGUE POUR TENIR SUR UNE SEULE LIGNE");
    EXPECT_GT(kvb::WrapCommentLines(longLine, narrow, wrapped), 2);
    EXPECT_EQ(kvb::WrapCommentLines(kvb::CutCommentToLimit(longLine, 2, narrow), narrow, wrapped), 2);
}

} // namespace
