/*
 * Builds the list of journals offered to pay a request, then adapts a copy of it as the boxes of
 * the window are left. ChargeJournaux reads the journal accounts from CPT and takes its selection
 * from the converted file; FollowUpJournalList starts from the list shown and calls it again only
 * when that list is empty. items, itemData and journalCodes run in parallel, so an addition or
 * removal must touch all three at the same index. A result of -1 can come with a partly filled
 * list, so it has to be tested before the items are used.
 */
#include "transfers/requests/journallist.h"

#include "accounts/records/rowvalues.h"
#include "core/bank/details/journalbank.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "transfers/requests/convertedrequest.h"

namespace kvb {

namespace {

QString journalMissing(const char* journal)
{
    return QStringLiteral("Veuillez compléter le numéro du journal '") + QLatin1String(journal)
           + QStringLiteral("' dans les 'Paramètres généraux' !");
}

// Pads the parameter to the two characters compared with CPT.JL: "5" gives "05", and an empty
// parameter gives "00".
QString journalCodeOf(Pref pref)
{
    return platform::Format(platform::Val(ReadPref(pref)), QStringLiteral("00"));
}

// Adds the account of the recordset's row as an item.
void addJournalItem(RequestJournalList& list, const platform::db::Recordset& rs, const QString& code)
{
    // Each call overwrites these two fields, so after two additions they describe the second
    // account while the lists hold both.
    list.creditedBox = RowText(rs, "NCPT") + QStringLiteral(" - ") + RowText(rs, "LIB");
    list.journalAccount = qint32(RowNumber(rs, "NUM"));
    list.items << list.creditedBox;
    list.itemData << list.journalAccount;
    list.journalCodes << code;
}

// Searches from the end, so the last of several matching items wins; -1 when none begins with
// root.
int lastItemBeginning(const QStringList& items, const char* root)
{
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (items.at(i).startsWith(QLatin1String(root)))
            return int(i);
    }
    return -1;
}

} // namespace

RequestJournalList ChargeJournaux(const QString& convertedFile)
{
    RequestJournalList list;
    const QString code0 = journalCodeOf(Pref::JlCdcDcn);
    platform::db::Recordset libre =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {code0});
    if (libre.Eof()) {
        libre.Close();
        list.result = -1;
        list.message = journalMissing("CDC Libre");
        return list;
    }
    addJournalItem(list, libre, code0);
    libre.Close();

    // The 'CDC Libre' item is already in the list when this or the next test fails.
    if (platform::Val(ReadPref(Pref::JlCompteOffice)) == 0) {
        list.result = -1;
        list.message = journalMissing("CDC Office");
        return list;
    }
    QString code1 = journalCodeOf(Pref::JlCompteOffice);
    list.officeCode = code1;
    platform::db::Recordset office =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {code1});
    if (office.Eof()) {
        office.Close();
        list.result = -1;
        list.message = journalMissing("CDC Office");
        return list;
    }
    // When the journal's bank is another, the recordset is replaced by the first general "512"
    // account with this bank code. The Eof test and the Close further down then apply to that
    // second query, and officeCode becomes "" if it finds nothing.
    if (RowText(office, "BQ_CDBQ") != QLatin1String("40031")) {
        office.Close();
        office = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM CPT WHERE NCPT LIKE '512*' AND CLASSE = '' AND BQ_CDBQ='40031'"), platform::db::dbOpenSnapshot);
        code1 = office.Eof() ? QString() : RowText(office, "JL");
        list.officeCode = code1;
    }
    // Without an office account at the CDC there is no second journal to offer.
    if (!office.Eof())
        addJournalItem(list, office, code1);
    office.Close();

    if (platform::Val(ReadPref(Pref::EdiAutoriserValidationSimplifiee)) == 1) {
        list.caption = QStringLiteral("Demandes de virement Télé@ctes (Absence du comptable)");
        // Leaves the first item alone. officeCode is untouched, which lets FollowUpJournalList
        // find the office account again.
        while (list.items.size() > 1) {
            list.items.removeLast();
            list.itemData.removeLast();
            list.journalCodes.removeLast();
        }
    }
    // Without a request the list stays disabled with nothing selected.
    if (convertedFile.isEmpty())
        return list;
    list.enabled = true;
    // With items "542…" then "512…", a salary request selects 1 and any other selects 0; a missing
    // root leaves -1.
    if (IsSalaryTransaction(ReadConvertedRequest(convertedFile).transaction)) {
        list.selected = lastItemBeginning(list.items, "512");
        list.labelCodeNone = true;
    } else {
        list.selected = lastItemBeginning(list.items, "542");
    }
    return list;
}

RequestJournalList FollowUpJournalList(const RequestJournalList& shown, int index, const QString& accountBox, const QString& convertedFile)
{
    // For any box but the debited account, accountBox has no effect on the list.
    const bool accountBoxLeft = index == 13;
    if (accountBoxLeft && accountBox.startsWith(QLatin1String("421"))) {
        // Built from an empty list, so caption and labelCodeNone return to their defaults.
        // officeCode is carried over because a later call needs it to restore the office item.
        RequestJournalList salaries;
        salaries.officeCode = shown.officeCode;
        salaries.enabled = true;
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM CPT WHERE NCPT LIKE '512*' AND CLASSE = '' AND BQ_CDBQ='40031'"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            addJournalItem(salaries, rs, RowText(rs, "JL"));
        rs.Close();
        salaries.selected = salaries.items.isEmpty() ? -1 : 0;
        return salaries;
    }
    RequestJournalList list = shown;
    if (list.items.isEmpty()) {
        list = ChargeJournaux(convertedFile);
        if (list.result < 0)
            return list;
    }
    const bool client = accountBoxLeft && accountBox.startsWith(QLatin1String("4110-"));
    // A single item means the office journal was left out, for a client account for instance. It
    // is put back here once the box left no longer shows a client account.
    if (!client && list.items.size() == 1 && !list.officeCode.isEmpty()) {
        platform::db::Recordset office =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {list.officeCode});
        if (!office.Eof())
            addJournalItem(list, office, list.officeCode);
        office.Close();
    }
    if (client && list.items.size() >= 2) {
        list.items.removeAt(1);
        list.itemData.removeAt(1);
        list.journalCodes.removeAt(1);
        // Keeps the selection on the same item after the removal: 2 becomes 1, while 1, the item
        // removed, falls back to 0.
        if (list.selected == 1)
            list.selected = 0;
        else if (list.selected > 1)
            --list.selected;
    }
    return list;
}

QString CdcLibreMissingMessage()
{
    return journalMissing("CDC Libre");
}

QString CdcLibreJournalRefusal(const QString& ribRefusedTail)
{
    const QString stored = ReadPref(Pref::JlCdcDcn);
    // Tested before the padding, which would turn an unset parameter into the code "00". The
    // message shows the parameter as stored, and the bank check receives the padded code.
    if (platform::Val(stored) == 0)
        return CdcLibreMissingMessage();
    if (!IsJlBankComplete(journalCodeOf(Pref::JlCdcDcn)))
        return QStringLiteral("Le RIB du journal ") + stored + ribRefusedTail;
    return QString();
}

} // namespace kvb
