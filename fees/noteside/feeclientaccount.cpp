#include "fees/noteside/feeclientaccount.h"

#include "accounts/records/cptkinds.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "fees/note/feetotals.h"
#include "fees/posting/feereportrun.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString feeclientText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field))).trimmed();
}

double feeclientSum(int numKVB, const char* condition)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS TOTAL FROM ECR WHERE NUMCPT=? AND %1").arg(QLatin1String(condition)),
        platform::db::dbOpenSnapshot, {numKVB});
    return rs.Eof() ? 0 : ValueNumber(rs.Value(u"TOTAL"));
}

} // namespace

double FeeInvoicedNotPosted(int numKVB)
{
    const qint32 mark = static_cast<qint32>(platform::Val(ReadPref(Pref::DernierNumLignesTaxeReporte)));
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LIGNES_TAXE.CPT, LIGNES_TAXE.MT FROM LIGNES_TAXE, TAXE WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM "
                       "AND TAXE.NUMKVB=? AND LIGNES_TAXE.NUMFAC<>'' AND LIGNES_TAXE.PASREPORT=0 AND LIGNES_TAXE.NUM>?"),
        platform::db::dbOpenSnapshot, {numKVB, mark});
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The accounts the posting carries: classes 1 to 9 over the account's whole length.
        if (FeeAccountInClasses(ValueText(rs.Value(u"CPT")), 9))
            total += ValueNumber(rs.Value(u"MT"));
    }
    return total;
}

FeeClientAccount InitCompta(FeeNote& note, int numKVB, bool project)
{
    FeeClientAccount account;
    if (project)
        return account;
    platform::db::Recordset cpt =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {numKVB});
    if (cpt.Eof())
        return account;
    account.found = true;
    account.classe = feeclientText(cpt, "CLASSE");
    const QString ncpt = feeclientText(cpt, "NCPT");
    account.accountText = account.classe + u'-'
                          + QString::number(qint64(platform::Val(ncpt.right(6))) + 1000000).mid(1) + u' '
                          + feeclientText(cpt, "LIB");
    account.ref = feeclientText(cpt, "REF");
    for (size_t i = 0; i < account.address.size(); ++i)
        account.address[i] = feeclientText(cpt, ClientAddressFields[i]);
    const QString notaries = ReadPref(Pref::CollectifNotaires);
    account.notaryClient = !notaries.isEmpty() && platform::Val(account.classe) == platform::Val(notaries);

    account.held = feeclientSum(numKVB, "NOECR>800000");
    account.advance = feeclientSum(numKVB, "AVANCE=9 AND NOECR<=800000");
    const QString format = AmountFormat();
    QStringList parts;
    if (account.held != 0)
        parts << QStringLiteral("Ecrit. SAS = ") + FormatMt(account.held, format);
    if (account.advance != 0)
        parts << QStringLiteral("Ecrit. d'avance = ") + FormatMt(account.advance, format);
    account.heldAdvanceText = parts.join(QStringLiteral("      "));
    const bool held = account.held != 0;
    account.balanceCaption = held ? QStringLiteral("Solde prévu du compte :") : QStringLiteral("Solde actuel du compte :");
    account.newBalanceCaption =
        held ? QStringLiteral("Nouveau solde prévu du compte :") : QStringLiteral("Nouveau solde du compte :");
    account.accountBalance =
        platform::CDbl(GetField(cpt, QStringLiteral("CREDIT"))) - platform::CDbl(GetField(cpt, QStringLiteral("DEBIT")));
    account.balanceTooltip = QStringLiteral("Solde = ") + FormatMt(account.accountBalance, format);
    if (held)
        account.balanceTooltip += QStringLiteral(" + Ecrit. SAS = ") + FormatMt(account.held, format);
    account.nextDayShown = account.advance != 0;

    account.notYetPosted = FeeInvoicedNotPosted(numKVB);
    account.currentBalance = account.accountBalance + account.held - account.notYetPosted;
    if (account.classe == cptclass::FarmOwners)
        account.lotCaption = QStringLiteral("N° Bail");
    else if (account.classe == cptclass::RentOwners)
        account.lotCaption = QStringLiteral("N° Lot");

    FeeNoteHeader& h = note.header;
    h.numKVB = numKVB;
    h.cptNotaire = account.notaryClient;
    h.soldeActuel = account.currentBalance;
    h.nouveauSoldePrec = account.currentBalance;
    h.advanceTotal = account.advance;
    TotalGridGen(note);
    return account;
}

} // namespace kvb
