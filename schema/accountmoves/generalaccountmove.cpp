/*
 * Finds or adds general accounts and moves their balances to other numbers. TransferSoldesCptGen
 * works in two passes: it reads all the balances, then posts each one as a two-line entry and
 * closes the old account. Every lookup pads the number the same way, and each posted line also
 * updates the DEBIT or CREDIT total kept on its CPT row, so ECR and CPT must be changed together.
 */
#include "schema/accountmoves/generalaccountmove.h"

#include "core/amounts/numbers.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/chain/upgradeservices.h"

#include <QSet>

#include <cmath>

namespace kvb {

namespace {

constexpr int generalaccountmoveNumberLength = 8;

// "4119" becomes "41190000". A number already longer than eight characters is returned whole, not
// cut.
QString generalaccountmovePadded(const QString& number)
{
    return number.leftJustified(generalaccountmoveNumberLength, QLatin1Char('0'));
}

// The general account numbered number (padded), positioned on its row; Eof when missing.
platform::db::Recordset generalaccountmoveSeek(const QString& number)
{
    // CLASSE='' keeps out a class account that has the same NCPT.
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE CLASSE='' AND NCPT=?"),
                                  platform::db::dbOpenDynaset, {generalaccountmovePadded(number)});
}

// A total never filled in counts as zero; CDbl is not called on a null or empty value.
double generalaccountmoveNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

// Adds one line to ECR and carries it to the account's total. The sign of mt picks the side: -150
// adds 150 to DEBIT, 150 adds 150 to CREDIT. The totals are thus never reduced, and a NULL total
// starts from 0.
void generalaccountmovePost(platform::db::Recordset& ecr, qint32 noEcr, const platform::Variant& date,
                            const platform::Variant& account, double mt, const QString& label)
{
    ecr.AddNew();
    ecr.SetValue(u"NOECR", noEcr);
    ecr.SetValue(u"DATE", date);
    ecr.SetValue(u"NUMJRL", 0);
    ecr.SetValue(u"NUMCPT", account);
    ecr.SetValue(u"PIECE", QString());
    ecr.SetValue(u"LIBELLE", label);
    ecr.SetValue(u"MT", mt);
    ecr.SetValue(u"AVANCE", 0);
    ecr.SetValue(u"CODELF", QString());
    ecr.SetValue(u"NUMLF", 0);
    ecr.SetValue(u"CENTRALISE", false);
    ecr.Update();
    MainDb().Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=IIf(DEBIT IS NULL, 0, DEBIT)+? WHERE NUM=?")
                            : QStringLiteral("UPDATE CPT SET CREDIT=IIf(CREDIT IS NULL, 0, CREDIT)+? WHERE NUM=?"),
                     {std::abs(mt), account});
}

} // namespace

// Safe to repeat for the same number: an account found is returned as it is, and title is used
// only for a new one.
qint32 GetOrCreateCptGen(const QString& number, const QString& title)
{
    platform::db::Recordset rs = generalaccountmoveSeek(number);
    if (!rs.Eof())
        return platform::CLng(rs.Value(u"NUM"));
    AddNewRec(rs);
    // The key is taken while the new row is current, before UpdateRec and Close, as it is the
    // result.
    const qint32 num = platform::CLng(rs.Value(u"NUM"));
    SetField(rs, QStringLiteral("NCPT"), generalaccountmovePadded(number));
    SetField(rs, QStringLiteral("CLASSE"), QString());
    SetField(rs, QStringLiteral("TYPE"), 0);
    SetField(rs, QStringLiteral("LIB"), title);
    SetField(rs, QStringLiteral("DEBIT"), 0);
    SetField(rs, QStringLiteral("CREDIT"), 0);
    UpdateRec(rs, true);
    rs.Close();
    return num;
}

void TransferSoldeCptGen(const QString& oldNumber, const QString& newNumber)
{
    TransferSoldesCptGen({{oldNumber, newNumber}});
}

// With moves A to B and B to C, and balances of 100 on A and 40 on B, B receives 100 and gives 40,
// so it ends at 100 and C gains 40. A is closed and B stays open.
void TransferSoldesCptGen(const QList<GeneralAccountMove>& moves)
{
    // Every balance before any move: an account that receives one move and gives another hands on
    // its own balance only.
    QList<double> balances;
    QSet<QString> receiving;
    for (const GeneralAccountMove& move : moves) {
        platform::db::Recordset rs = generalaccountmoveSeek(move.oldNumber);
        // One balance is kept per move, 0 for a missing account, so that balances and moves share
        // their index. Rounding to cents makes equal totals give exactly 0, which the test before
        // posting relies on.
        balances.append(rs.Eof() ? 0.0
                                 : RoundTo(generalaccountmoveNumber(rs.Value(u"CREDIT")) - generalaccountmoveNumber(rs.Value(u"DEBIT")), 2));
        rs.Close();
        // Stored padded, so that "4119" and "41190000" count as the same account when the closing
        // is decided.
        receiving.insert(generalaccountmovePadded(move.newNumber));
    }
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const GeneralAccountMove& move = moves.at(i);
        platform::db::Recordset oldRs = generalaccountmoveSeek(move.oldNumber);
        if (oldRs.Eof())
            continue;
        // The key is kept because it is needed for the posting and the closing after this
        // recordset is closed.
        const platform::Variant oldNum = oldRs.Value(u"NUM");
        oldRs.Close();
        platform::db::Recordset newRs = generalaccountmoveSeek(move.newNumber);
        if (balances.at(i) != 0 && !newRs.Eof()) {
            // The last number is read anew for each move, after the previous move's lines were
            // written. Both lines of a move share the number.
            const qint32 noEcr = UpgradeLastNoEcr(false, QString(), false) + 1;
            const platform::Variant date = platform::CDate(ReadPref(Pref::DateComptable));
            platform::db::Recordset ecr = MainDb().OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable);
            // The two lines are opposite and sum to zero. A credit balance of 150.25 is debited
            // here and credited to the new account; a balance of -150.25 does the reverse.
            generalaccountmovePost(ecr, noEcr, date, oldNum, -balances.at(i),
                                   QStringLiteral("A ") + move.newNumber + QStringLiteral(" - VIRT POUR SOLDE"));
            generalaccountmovePost(ecr, noEcr, date, newRs.Value(u"NUM"), balances.at(i),
                                   QStringLiteral("DE ") + move.oldNumber + QStringLiteral(" - VIRT POUR SOLDE"));
            ecr.Close();
        }
        newRs.Close();
        // The account that another move's balance went to is that move's new account: it stays open.
        if (receiving.contains(generalaccountmovePadded(move.oldNumber)))
            continue;
        // The row is opened again by its key, after the posting has changed its total through a
        // separate UPDATE.
        platform::db::Recordset closing = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"),
                                                                 platform::db::dbOpenDynaset, {oldNum});
        EditRec(closing);
        const QString title = ValueText(closing.Value(u"LIB"));
        // The test keeps a second run from adding the word twice; the two closing flags are set in
        // either case.
        if (!title.contains(QLatin1String("CLOTURE")))
            SetField(closing, QStringLiteral("LIB"), title.trimmed() + QStringLiteral(" CLOTURE"));
        SetField(closing, QStringLiteral("CLOSAISIE"), 1);
        SetField(closing, QStringLiteral("CLOSUP"), 1);
        UpdateRec(closing, true);
        closing.Close();
    }
}

} // namespace kvb
