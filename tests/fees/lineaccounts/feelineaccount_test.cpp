/*
 * Checks which accounts may stand on a fee line and what the check hands back to the caller. The
 * account, label and message are passed by reference and come back changed, while the search is a
 * function supplied by the caller, here an exact lookup in a small chart of accounts. Each case
 * compares the answer and all three texts.
 */
#include "core/records/prefs/prefs.h"
#include "fees/lineaccounts/feelineaccount.h"
#include "tests/core/maindbfixture.h"

namespace {

class FeeLineAccountTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(20), LIB TEXT(50), CLASSE TEXT(10), TYPE SHORT)");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        AllowZeroLength(db);
        // Accounts under these roots are accepted, which leaves out 51200000.
        PutPref(db, kvb::Pref::RacinesCompatiblesJl70, QStringLiteral("706/4422/"));
        const struct {
            // 70620000 lies under an accepted root but has type 1 and is refused. The endings
            // "(PAIRS)" and "IMPAIRS" are there to be cut from the label handed back.
            const char* ncpt;
            const char* label;
            const char* classe;
            int type;
        } accounts[] = {
            {"70611000", "EMOLUMENTS FIXES (PAIRS)", "", 0}, {"44220000", "DROITS D'ENREGISTREMENT IMPAIRS", "", 0},
            {"51200000", "BANQUE", "", 0},                   {"70620000", "EMOLUMENTS", "", 1},
            {"10", "CLIENT", "4111", 0},
        };
        for (const auto& a : accounts)
            db.Execute("INSERT INTO CPT (NCPT, LIB, CLASSE, TYPE) VALUES (?, ?, ?, ?)",
                       {QString::fromLatin1(a.ncpt), QString::fromLatin1(a.label), QString::fromLatin1(a.classe), a.type});
    }

    // The search finds the exact code; "?" stands for a search given up.
    static qint32 Find(const QString& text)
    {
        if (text == u"?")
            return 0;
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset("SELECT NUM FROM CPT WHERE NCPT=?", platform::db::dbOpenSnapshot, {text});
        return rs.Eof() ? -1 : platform::CLng(rs.Value(u"NUM"));
    }
};

TEST_F(FeeLineAccountTest, AccountsAllowedOnAFeeLine)
{
    // An unknown account is emptied and the label left alone; a known but refused one stays and
    // its label is emptied. A search given up changes neither.
    const struct {
        const char* typed;
        bool valid;
        const char* account; // as it comes back
        const char* label;
        const char* message;
    } cases[] = {
        {"70611000", true, "70611000", "EMOLUMENTS FIXES", ""},
        // A line to invoice later keeps its letter; the account is searched with a final 0.
        {"4422000X", true, "4422000X", "DROITS D'ENREGISTREMENT", ""},
        {"4422000Y", true, "4422000Y", "DROITS D'ENREGISTREMENT", ""},
        {"70699999", false, "", "kept", "Le compte 70699999 n'existe pas !"},
        {"51200000", false, "51200000", "", "Ce numéro de compte n'est pas autorisé en taxe !"},
        {"70620000", false, "70620000", "", "Ce numéro de compte n'est pas autorisé en taxe !"},
        {"10", false, "10", "", "Ce numéro de compte n'est pas autorisé en taxe !"},
        {"?", false, "?", "kept", ""},
    };
    for (const auto& c : cases) {
        QString account = QString::fromLatin1(c.typed);
        QString label = QStringLiteral("kept");
        // Starts with old text, so the cases without message show that it is cleared.
        QString message = QStringLiteral("old");
        EXPECT_EQ(kvb::VerifCptTaxe(account, label, message, Find), c.valid) << c.typed;
        EXPECT_EQ(account, QString::fromLatin1(c.account)) << c.typed;
        EXPECT_EQ(label, QString::fromLatin1(c.label)) << c.typed;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.typed;
    }
}

} // namespace
