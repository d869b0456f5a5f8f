// The VAT invoice without its window: the VAT accounts it needs to open, its rate field, the lines
// of an invoice or credit note with their schedule mark, and the invoice reaching the schedule
// once the lines loaded from the draft are posted.
#include "core/records/prefs/prefs.h"
#include "entry/autoentries/vatinvoice.h"
#include "entry/draft/draftfile.h"
#include "entry/posting/saveecr.h"
#include "tests/core/currencysettingsguard.h"
#include "tests/entry/autoentries/vatinvoiceoffice.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

// The tests share one arrangement of accounts: 40100000 as supplier, 60610000 as charge, and VAT
// accounts whose parameters have different shapes. Amounts are signed, the supplier's credit being
// positive on an invoice, and the lines of an entry add up to zero.
class VatInvoiceTest : public kvbtest::VatInvoiceOffice<kvbtest::PostingDbTest> {
protected:
    // Init comes before FindJournal00, and both must succeed before Lines is called. The checks
    // are EXPECT because a gtest ASSERT cannot be used in a function that returns a value, so a
    // failure here is reported but the test goes on.
    kvb::VatInvoice ready()
    {
        kvb::VatInvoice invoice;
        EXPECT_FALSE(invoice.Init().refused());
        EXPECT_EQ(invoice.FindJournal00(), QString());
        return invoice;
    }

    // Rates are percentages, 20 for 20 %, and amounts exclude VAT. The second amount and rate stay
    // at 0 when there is only one. Only an account beginning with 6 gets a real account number,
    // that of the charge; the others are passed with 0 and their text, so general must not be
    // empty.
    kvb::VatInvoiceInput input(const char* general, double ht1, double rate1, double ht2 = 0, double rate2 = 0)
    {
        kvb::VatInvoiceInput typed;
        typed.supplier = {supplier, "40100000"};
        typed.general = {general[0] == '6' ? charge : 0, general};
        typed.object = "FACTURE";
        typed.ht1 = ht1;
        typed.rate1 = rate1;
        typed.ht2 = ht2;
        typed.rate2 = rate2;
        return typed;
    }

    // Gives journal|account|piece|label|amount. The entry number is left out; the tests that need
    // it check it apart.
    static QStringList texts(const kvb::VatInvoiceLines& made)
    {
        QStringList shown;
        for (const kvb::PostingLine& line : made.lines)
            shown += QStringList{line.colJl, line.colCpt, line.colPiece, line.colLib, line.colMt}.join('|');
        return shown;
    }
};

// Several accounts are missing at once in the first refusal, and the message names the one that is
// looked for first. With the parameter 4456620X that is 44566200, then 44566201. The third refusal
// shows that a missing office journal is reported before a missing collected VAT account, and as
// information.
TEST_F(VatInvoiceTest, OpensOnlyWithItsVatAccountsAndOfficeJournal)
{
    const struct {
        const char* name;
        QStringList missing; // accounts taken away for the case
        const char* officeJournal;
        const char* message;
        bool information;
    } cases[] = {
        {"all there", {}, "12", "", false},
        {"deductible, even months first", {"44566200", "44566201"}, "12", "Le compte '44566200 - TVA' n'existe pas !", false},
        {"deductible, odd months", {"44566201"}, "12", "Le compte '44566201 - TVA' n'existe pas !", false},
        {"office journal before collected VAT", {"44571200"}, "0",
         "Veuillez compléter le numéro du journal 'CDC Office' dans les 'Paramètres généraux' !", true},
        {"collected VAT, a full account", {"44571200"}, "12", "Le compte '44571200 - TVA' n'existe pas !", false},
        {"fixed assets, cut to seven and X", {"44562011"}, "12", "Le compte '44562011 - TVA' n'existe pas !", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The account is renamed, not deleted, by putting 9 in place of its first digit: 44566200
        // becomes 94566200. The same change is undone at the end of the case, so the next one
        // starts with its accounts all there.
        for (const QString& ncpt : c.missing)
            db.Execute("UPDATE CPT SET NCPT=? WHERE NCPT=?", {"9" + ncpt.mid(1), ncpt});
        // Written in each case, since the "0" of one case would otherwise carry over to the next.
        kvb::WritePref(kvb::Pref::JlCompteOffice, c.officeJournal);
        kvb::VatInvoice invoice;
        const kvb::VatInvoiceOpening opening = invoice.Init();
        EXPECT_EQ(opening.message, QString::fromUtf8(c.message));
        EXPECT_EQ(opening.information, c.information);
        for (const QString& ncpt : c.missing)
            db.Execute("UPDATE CPT SET NCPT=? WHERE NCPT=?", {ncpt, "9" + ncpt.mid(1)});
    }
}

// Both bounds are accepted, 0 and 100, and an empty field counts as 0. An accepted rate comes back
// with two decimals and a comma; a refused one comes back as no value.
TEST_F(VatInvoiceTest, RateField)
{
    const struct {
        const char* typed;
        const char* shown; // "refused"
    } cases[] = {{"0", "0,00"}, {"", "0,00"}, {"20", "20,00"}, {"5,5", "5,50"}, {"100", "100,00"},
                 {"100,01", "refused"}, {"-1", "refused"}, {"abc", "refused"}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::VatInvoice::ValidRate(QString::fromUtf8(c.typed)).value_or("refused"), c.shown) << c.typed;
}

// The supplier line carries the total including VAT, followed by a base line and a VAT line for
// each rate. With two rates: 100 + 20 + 50 + 5 = 175. A credit note has the same lines with their
// signs turned round. The month picks the last digit of the VAT account only where the parameter
// leaves it open, so the collected account stays 44571200 in March.
TEST_F(VatInvoiceTest, LinesByAccountClassMonthAndRate)
{
    const kvb::VatInvoice invoice = ready();
    const struct {
        const char* name;
        kvb::VatInvoiceInput typed;
        const char* date;
        QStringList lines; // journal|account|piece|label|amount
    } cases[] = {
        {"charge, odd month", input("60610000", 100, 20), "16/03/2026",
         {"00|40100000||FACTURE|120,00", "00|60610000||FACTURE|-100,00", "00|44566201||TVA20,00 * -100,00 / FACTURE|-20,00"}},
        {"charge, even month", input("60610000", 100, 20), "16/04/2026",
         {"00|40100000||FACTURE|120,00", "00|60610000||FACTURE|-100,00", "00|44566200||TVA20,00 * -100,00 / FACTURE|-20,00"}},
        {"revenue on the full collected account", input("70610000", 100, 20), "16/03/2026",
         {"00|40100000||FACTURE|120,00", "00|70610000||FACTURE|-100,00", "00|44571200||TVA20,00 * -100,00 / FACTURE|-20,00"}},
        {"fixed asset", input("21830000", 1000, 5.5), "16/04/2026",
         {"00|40100000||FACTURE|1 055,00", "00|21830000||FACTURE|-1 000,00", "00|44562010||TVA5,50 * -1 000,00 / FACTURE|-55,00"}},
        {"rate 0 still writes its VAT line", input("60610000", 80, 0), "16/03/2026",
         {"00|40100000||FACTURE|80,00", "00|60610000||FACTURE|-80,00", "00|44566201||TVA0,00 * -80,00 / FACTURE|0,00"}},
        {"two rates", input("60610000", 100, 20, 50, 10), "16/03/2026",
         {"00|40100000||FACTURE|175,00", "00|60610000||FACTURE|-100,00", "00|44566201||TVA20,00 * -100,00 / FACTURE|-20,00",
          "00|60610000||FACTURE|-50,00", "00|44566201||TVA10,00 * -50,00 / FACTURE|-5,00"}},
        {"credit note", input("60610000", -100, 20), "16/03/2026",
         {"00|40100000||FACTURE|-120,00", "00|60610000||FACTURE|100,00", "00|44566201||TVA20,00 * 100,00 / FACTURE|20,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::VatInvoiceLines made = invoice.Lines(7, c.typed, QString::fromLatin1(c.date));
        EXPECT_EQ(made.refusal, QString());
        EXPECT_EQ(texts(made), c.lines);
        // None of these cases has a due date or a credited invoice, so no line may carry a
        // schedule mark.
        for (const kvb::PostingLine& line : made.lines) {
            EXPECT_EQ(line.noEcr, 7);
            EXPECT_EQ(line.lAutoKind, kvb::autokind::None);
        }
    }
}

// The object starts with the currency letter and the amount excluding VAT in that currency, then a
// slash and the label. The supplier's amount is converted from that figure, while the base and the
// VAT come from ht1, which is why they can differ by a cent.
TEST_F(VatInvoiceTest, OtherCurrencyAmountsAndTheRoundingLine)
{
    const kvbtest::CurrencySettingsGuard currencies;
    kvbtest::CurrencySettingsGuard::books(true);
    kvb::VatInvoice invoice = ready();
    // 1 000 F at 19,6 %: 152,45 excluding VAT; the francs including VAT convert to 182,33.
    kvb::VatInvoiceInput typed = input("60610000", 152.45, 19.6);
    // 1 196 F divided by 6.55957 is 182,33, and 152,45 + 29,88 is 182,33 too, so three lines are
    // enough.
    typed.object = "F1 000,00/FACTURE";
    typed.dueDate = "05/04/2026"; // no schedule mark on a converted invoice
    const QStringList expected{"00|40100000||F1 196,00/FACTURE|182,33", "00|60610000||F-1 000,00/FACTURE|-152,45",
                               "00|44566201||F-196,00/TVA19,60 * -152,45 / FACTURE|-29,88"};
    const kvb::VatInvoiceLines made = invoice.Lines(7, typed, "16/03/2026");
    EXPECT_EQ(texts(made), expected);
    for (const kvb::PostingLine& line : made.lines)
        EXPECT_EQ(line.lAutoKind, kvb::autokind::None);

    // Those lines balance; a cent off needs the rounding line, then refused without its account.
    typed.ht1 = 152.44;
    // 152,44 + 29,88 = 182,32 against 182,33 for the supplier, so a fourth line of -0,01 brings
    // the entry back to zero. Its text shows the account as 668800, but numCpt still points to the
    // full account 66880000.
    const kvb::VatInvoiceLines rounded = invoice.Lines(7, typed, "16/03/2026");
    ASSERT_EQ(rounded.lines.size(), 4u);
    EXPECT_EQ(rounded.lines[3].colCpt, "668800");
    EXPECT_EQ(rounded.lines[3].colLib, "ARRONDI CONVERSION ECR No 7");
    EXPECT_EQ(rounded.lines[3].colMt, "-0,01");
    EXPECT_EQ(rounded.lines[3].numCpt, invoice.rounding().num);
    db.Execute("DELETE FROM CPT WHERE NCPT='66880000'");
    // Init still succeeds without the rounding account: its absence matters only to an invoice
    // that needs the line. Lines then refuses the whole entry and returns no lines at all.
    ASSERT_FALSE(invoice.Init().refused());
    const kvb::VatInvoiceLines refused = invoice.Lines(7, typed, "16/03/2026");
    EXPECT_EQ(refused.refusal, "Le compte 66880000 n'existe pas !");
    EXPECT_TRUE(refused.lines.empty());
}

// The amount in the object covers the first amount only; the second is taken in the currency of
// the books. In the first case the supplier owes 182,94 + 91,46 = 274,40, which equals 152,45 +
// 30,49 + 76,22 + 15,24. In the last, 787,15 + 120 = 907,15. Leaving out the second amount would
// put the entry out of balance.
TEST_F(VatInvoiceTest, TheSupplierOfAnInvoiceTypedInTheOtherCurrencyOwesBothAmounts)
{
    const kvbtest::CurrencySettingsGuard currencies;
    const struct {
        bool euros;
        const char* object;
        double ht1, ht2;
        QStringList lines; // "account|amount", no rounding line: they balance
    } cases[] = {
        // 1 000 F at 20 %: 1 200 F are 182,94; a second amount of 76,22 at 20 % adds 91,46.
        {true, "F1 000,00/FACTURE", 152.45, 76.22,
         {"40100000|274,40", "60610000|-152,45", "44566201|-30,49", "60610000|-76,22", "44566201|-15,24"}},
        {true, "F1 000,00/FACTURE", 152.45, 0, {"40100000|182,94", "60610000|-152,45", "44566201|-30,49"}},
        // 100 E at 20 %: 120 E are 787,15 F.
        {false, "E100,00/FACTURE", 655.96, 100,
         {"40100000|907,15", "60610000|-655,96", "44566201|-131,19", "60610000|-100,00", "44566201|-20,00"}},
    };
    kvb::VatInvoice invoice = ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + std::to_string(c.ht2));
        // The books change currency from case to case, after Init has run on the shared invoice.
        kvbtest::CurrencySettingsGuard::books(c.euros);
        kvb::VatInvoiceInput typed = input("60610000", c.ht1, 20, c.ht2, 20);
        typed.object = QString::fromLatin1(c.object);
        QStringList lines;
        for (const kvb::PostingLine& line : invoice.Lines(7, typed, "16/03/2026").lines)
            lines << line.colCpt + u'|' + line.colMt.trimmed();
        EXPECT_EQ(lines, c.lines);
    }
}

// A due date gives all three lines the piece EF with its day and month, but only the supplier line
// gets the mark and the payment details. Marking another line as well would ask for a second
// schedule entry for the same invoice.
TEST_F(VatInvoiceTest, ScheduleMarks)
{
    const kvb::VatInvoice invoice = ready();
    kvb::VatInvoiceInput typed = input("60610000", 100, 20);
    typed.dueDate = "05/04/2026";
    typed.kind = "V";
    typed.address = {"EDF", "1 RUE DU COURANT", "", "", "75001 PARIS"};
    typed.order = {"EDF", "75001 PARIS"};
    typed.bank = {"30002", "00550", "0000157841Z", "25", "LCL", "PARIS", "EDF", "FR7630002005500000157841Z25", "CRLYFRPP",
                  "FRANCE [FR]"};
    const kvb::VatInvoiceLines due = invoice.Lines(7, typed, "16/03/2026");
    ASSERT_EQ(due.lines.size(), 3u);
    for (const kvb::PostingLine& line : due.lines)
        EXPECT_EQ(line.colPiece, "EF 05/04");
    const kvb::PostingLine& first = due.lines[0];
    EXPECT_EQ(first.lAutoKind, kvb::autokind::NewSchedule);
    EXPECT_EQ(first.sMode, "V");
    EXPECT_EQ(first.sChqDate[1], "05/04/2026");
    EXPECT_EQ(first.sAdr[4], "75001 PARIS");
    EXPECT_EQ(first.sOrd2, "75001 PARIS");
    // The ten bank fields travel as one tab-separated string in the order they were given, so the
    // IBAN is at index 7. An empty field must keep its place or those after it would shift.
    EXPECT_EQ(first.sBQ.split('\t').size(), 10);
    EXPECT_EQ(first.sBQ.split('\t')[7], "FR7630002005500000157841Z25");
    EXPECT_EQ(due.lines[1].lAutoKind, kvb::autokind::None);

    // This credit note has no due date. Its piece becomes EF(AV) on the supplier and VAT lines,
    // and the supplier line is linked to the credited invoice by its number, 41.
    kvb::VatInvoiceInput credit = input("60610000", -50, 20);
    credit.creditedInvoice = 41;
    const kvb::VatInvoiceLines av = invoice.Lines(8, credit, "16/03/2026");
    EXPECT_EQ(av.lines[0].colPiece, "EF(AV)");
    EXPECT_EQ(av.lines[0].lAutoKind, kvb::autokind::ScheduleSettled);
    EXPECT_EQ(av.lines[0].lAutoLink, 41);
    EXPECT_EQ(av.lines[2].colPiece, "EF(AV)");
}

// The lines go through the draft file before they are posted, so this also checks that the
// schedule mark and its details survive being written and read back. Nothing is in FACTECH until
// SaveEcr has run.
TEST_F(VatInvoiceTest, APostedInvoiceWithADueDateEntersTheScheduleAndItsCreditNoteListsIt)
{
    const kvb::VatInvoice invoice = ready();
    kvb::VatInvoiceInput typed = input("60610000", 100, 20);
    typed.dueDate = "05/04/2026";
    typed.kind = "L";
    typed.address = {"EDF", "", "", "", "75001 PARIS"};
    typed.order = {"EDF", "75001 PARIS"};
    const QString path = this->path(QStringLiteral("work/Poste3.TMP"));
    QString error;
    // The steps depend on each other, hence the ASSERTs: a draft that was not written or read
    // would make the later checks meaningless.
    ASSERT_TRUE(kvb::AppendDraft(path, invoice.Lines(1, typed, "16/03/2026").lines, false, error)) << error.toStdString();
    kvb::PostingGrid grid;
    ASSERT_TRUE(kvb::LoadDraft(path, grid, error)) << error.toStdString();
    ASSERT_EQ(grid.lines.size(), 3u);
    kvb::SaveEcr(grid);
    // The schedule holds the amount including VAT, 100 + 20 = 120, and the kind of payment L as
    // its piece.
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTECH WHERE NUMCPT=? AND MT=120 AND PIECE='L'", {supplier}), 1);

    const std::vector<kvb::VatInvoiceScheduled> listed = kvb::VatInvoice::ScheduledInvoices(supplier);
    ASSERT_EQ(listed.size(), 1u);
    // The text gives the invoice date, the due date, the amount and the label, in that order. The
    // charge account of the same entry has nothing scheduled.
    EXPECT_EQ(listed[0].text, "16/03/2026 - 05/04/2026 - 120,00 - RGLT FACTURE");
    EXPECT_TRUE(kvb::VatInvoice::ScheduledInvoices(charge).empty());
}

// The supplier field takes class 4 accounts, a client's auxiliary account included, but not 4119.
// The general field takes a charge or a fixed asset and refuses classes 4 and 5. Profile 5 is
// refused a charge account that profile 1 may use. A refused account shows nothing. The two spaces
// before the exclamation mark in the 4119 message are part of the expected text.
TEST_F(VatInvoiceTest, AccountFields)
{
    const qint32 bankAccount = addAccount("", "51210000", "BANQUE");
    const qint32 consigned = addAccount("4119", "000007", "CONSIGNATION");
    const qint32 fixedAsset = addAccount("", "21830000", "MATERIEL");
    const struct {
        const char* name;
        qint32 num;
        bool general;
        int profile;
        const char* shown;   // "" when refused
        const char* refusal;
    } cases[] = {
        {"supplier general account", supplier, false, 1, "40100000", ""},
        {"supplier auxiliary account", client, false, 1, "4110-000123", ""},
        {"supplier not of class 4", charge, false, 1, "", "Saisir le nom d'un fournisseur !"},
        {"consignation account", consigned, false, 1, "", "La classe 4119 n'est pas autorisée dans ce module  !"},
        {"charge", charge, true, 1, "60610000", ""},
        {"fixed asset", fixedAsset, true, 1, "21830000", ""},
        {"bank as general account", bankAccount, true, 1, "", "Saisir le numéro d'un compte général !"},
        {"client as general account", client, true, 1, "", "Saisir le numéro d'un compte général !"},
        {"collaborator", charge, true, 5, "",
         "Vos droits d'accès n'autorisent pas la saisie sur les comptes de classe 2, 6 et 7 !"},
        {"gone", 999999, true, 1, "", "Ce compte n'existe pas ou ne doit plus être utilisé !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::VatInvoiceAccountField field = kvb::VatInvoice::CheckAccount(c.num, c.general, c.profile);
        EXPECT_EQ(field.refusal, QString::fromUtf8(c.refusal));
        EXPECT_EQ(field.shown, QString::fromUtf8(c.shown));
    }
}

} // namespace
