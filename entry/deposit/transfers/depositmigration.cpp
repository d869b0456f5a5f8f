#include "entry/deposit/transfers/depositmigration.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/bank/details/journalbank.h"
#include "core/edi/transfers/cdcvrtlabels.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/programini.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/strings/textclean.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "entry/deposit/transfers/deposittransfer.h"
#include "entry/deposit/transfers/pendingtransfers.h"
#include "entry/deposit/followup/vorelihisto.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <algorithm>

namespace kvb {

namespace {

QString migrationCreated(const platform::db::Recordset& cpt, qint32 num)
{
    const QDate created = RowDate(cpt, "DATECREA");
    if (created.isValid())
        return created.toString(QStringLiteral("dd/MM/yyyy"));
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 DATE FROM ECR WHERE NUMCPT=? ORDER BY DATE, NOECR, NUM"), platform::db::dbOpenSnapshot, {num});
    const QString first = rs.Eof() ? QString() : RowDate(rs, "DATE").toString(QStringLiteral("dd/MM/yyyy"));
    rs.Close();
    return first;
}

// The client accounts of the 4119's title; the first one with a case when the 4119 has none.
bool migrationPairClient(MigrationAccount& account, const QString& aff4119)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB, AFF FROM CPT WHERE LIB=? AND CLASSE LIKE '41*' AND CLASSE<>'4119' "
                       "ORDER BY NUM"),
        platform::db::dbOpenSnapshot, {account.lib4119});
    QString affaire = aff4119;
    bool paired = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        account.numCli = qint32(RowNumber(rs, "NUM"));
        account.codeCli = GetCptCode(rs);
        account.libCli = RowText(rs, "LIB");
        if (aff4119.isEmpty())
            affaire = RowText(rs, "AFF");
        paired = true;
        if (!affaire.isEmpty())
            break;
    }
    rs.Close();
    account.caseText = account.codeCli + (affaire.isEmpty() ? QString() : QStringLiteral(" / ") + affaire);
    return paired;
}

double migrationRounded(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

// The old DO journal's balance with its entries in advance and its held EDI lines.
double migrationOldDoBalance(const QString& code, QString& title)
{
    const qint32 jl = qint32(platform::Val(code));
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LIB, DEBIT, CREDIT FROM CPT WHERE JL=? AND TYPE=2"), platform::db::dbOpenSnapshot,
        {platform::Format(jl, QStringLiteral("00"))});
    double balance = 0;
    if (!rs.Eof()) {
        title = RowText(rs, "LIB");
        balance = RoundMtFormat(RowNumber(rs, "DEBIT") - RowNumber(rs, "CREDIT"), 0);
    }
    rs.Close();
    for (const char* where : {"AVANCE=9 AND NUMJRL=?", "NOECR>=800000 AND NUMJRL=?"}) {
        platform::db::Recordset sum = MainDb().OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS TOTAL FROM ECR WHERE ") + QLatin1String(where), platform::db::dbOpenSnapshot, {jl});
        balance += RowNumber(sum, "TOTAL");
        sum.Close();
    }
    return migrationRounded(balance);
}

} // namespace

QString NormaliseCdcRef(const QString& ref, bool noCheck)
{
    QString normal = BlankSpecialChars(ref.toUpper());
    if (normal.isEmpty() || noCheck)
        return normal;
    const bool startsAF = normal.startsWith(u'A') || normal.startsWith(u'F');
    bool digits = false;
    const qulonglong value = normal.toULongLong(&digits);
    if (normal.size() == 13 && !startsAF && digits && QString::number(value) == normal)
        normal = u'A' + normal;
    if (normal.size() != 14 || !(normal.startsWith(u'A') || normal.startsWith(u'F')))
        normal = QStringLiteral("! ") + normal;
    return normal;
}

MigrationSearch SearchMigrationAccounts()
{
    MigrationSearch search;
    for (const Pref journal : {Pref::JlCdcDcn, Pref::JlCdcAncienDo, Pref::JlCdcNouveauDo}) {
        search.message = JlBankRefusal(ReadPref(journal));
        if (!search.message.isEmpty()) {
            search.outcome = MigrationOutcome::BankDetails;
            return search;
        }
    }
    const bool noCheck = ReadProgramParam(QStringLiteral("IDAFF_NOCHECK"), QString()) == QLatin1String("1");
    platform::db::Recordset cpt = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE CLASSE='4119' AND CREDIT-DEBIT>0 AND (JFC_PAYS IS NULL OR "
                       "(JFC_PAYS NOT LIKE 'A1*' AND JFC_PAYS NOT LIKE 'F*')) ORDER BY LIB, NCPT"),
        platform::db::dbOpenSnapshot);
    struct Read {
        MigrationAccount account;
        QString aff;
    };
    QList<Read> read;
    for (; !cpt.Eof(); cpt.MoveNext()) {
        MigrationAccount account;
        account.num4119 = qint32(RowNumber(cpt, "NUM"));
        if (HasVirementsDO(account.num4119, 1) || HasVirements4119(account.num4119))
            continue;
        account.code4119 = GetCptCode(cpt);
        account.lib4119 = RowText(cpt, "LIB");
        account.ref = NormaliseCdcRef(RowText(cpt, "JFC_PAYS"), noCheck);
        account.created = migrationCreated(cpt, account.num4119);
        account.debit = RowNumber(cpt, "DEBIT");
        account.credit = RowNumber(cpt, "CREDIT");
        account.amount = RoundMtFormat(account.credit - account.debit, 0);
        read.append({account, RowText(cpt, "AFF")});
    }
    cpt.Close();
    double total = 0;
    for (Read& r : read) {
        if (!migrationPairClient(r.account, r.aff)) {
            CreateCpt4119(r.account.num4119, QStringLiteral("4110"), 0);
            migrationPairClient(r.account, r.aff);
        }
        total += r.account.credit - r.account.debit;
        search.accounts.append(r.account);
    }
    if (search.accounts.isEmpty()) {
        search.outcome = MigrationOutcome::None;
        search.message = QStringLiteral("Il n'y a aucun client à transférer !");
        return search;
    }
    QString title;
    const QString oldDo = ReadPref(Pref::JlCdcAncienDo);
    const double journal = migrationOldDoBalance(oldDo, title);
    total = migrationRounded(total);
    if (total != journal) {
        search.outcome = MigrationOutcome::BalanceMismatch;
        search.message = QStringLiteral("Le total des comptes 4119 à migrer vers le nouveau DO (soit ") +
                         FormatNum(total, AmountFormat()) + QStringLiteral(") ne correspond pas au solde du journal ") + oldDo +
                         u' ' + title + QStringLiteral(" (soit ") + FormatNum(journal, AmountFormat()) +
                         QStringLiteral(").\n\nLa migration ne peut se poursuivre tant qu'une différence existe entre ces comptes !");
        return search;
    }
    search.outcome = MigrationOutcome::Listed;
    return search;
}

bool ExecuteMigration(const QList<MigrationAccount>& listed, const QList<qint32>& selected,
                      const std::function<void(int, int)>& progress)
{
    const QString dcn = ReadPref(Pref::JlCdcDcn);
    const QString oldDo = ReadPref(Pref::JlCdcAncienDo);
    const QString newDo = ReadPref(Pref::JlCdcNouveauDo);
    for (int i = 0; i < selected.size(); ++i) {
        if (progress)
            progress(i + 1, int(selected.size()));
        const auto account = std::find_if(listed.cbegin(), listed.cend(),
                                          [num = selected.at(i)](const MigrationAccount& a) { return a.num4119 == num; });
        if (account == listed.cend())
            continue;
        RunUnderLockRec(lockrec::Posting, [&] {
            platform::db::RunInTransaction([&] {
                const qint32 lastNoEcr = GetLastNoEcr(false, QString(), true);
                EDITransfertDO(dcn, oldDo, account->libCli, account->num4119, account->code4119, account->lib4119, account->ref,
                               -account->amount, InitCdcVrtLabels().oldToDcn);
                EDITransfertDO(dcn, newDo, account->libCli, account->num4119, account->code4119, account->lib4119, QString(),
                               account->amount, InitCdcVrtLabels().dcnToNew);
                Centraliser();
                platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"),
                                                                    platform::db::dbOpenSnapshot, {account->num4119});
                const double debit = rs.Eof() ? 0.0 : RowNumber(rs, "DEBIT");
                const double credit = rs.Eof() ? 0.0 : RowNumber(rs, "CREDIT");
                rs.Close();
                AddVoreliHisto(account->num4119, debit, credit, lastNoEcr, lastNoEcr + 1, voreliaction::MovedToNewDo, QString(),
                               QString());
            });
        });
    }
    if (selected.size() != listed.size() || ReadPref(Pref::Tous4119Migres) == QLatin1String("1"))
        return false;
    WritePref(Pref::Tous4119Migres, QStringLiteral("1"));
    return true;
}

} // namespace kvb
