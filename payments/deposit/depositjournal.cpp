#include "payments/deposit/depositjournal.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString depositjournalText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field))).trimmed();
}

} // namespace

DepositJournalCheck CheckDepositJournal(const QString& code)
{
    if (code.trimmed().isEmpty())
        return DepositJournalCheck::Refused;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL FROM CPT WHERE JL=? AND ((NCPT LIKE '54*' AND NCPT NOT LIKE '541*') OR NCPT LIKE '512*')"),
        0, {code});
    const bool found = !rs.Eof();
    const QString stored = found ? ValueText(rs.Value(0)) : QString();
    rs.Close();
    if (!found)
        return DepositJournalCheck::Missing;
    return stored == code ? DepositJournalCheck::Valid : DepositJournalCheck::Refused;
}

DepositJournal ReadDepositJournal(const QString& code)
{
    DepositJournal journal;
    journal.code = code;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), 0, {code});
    if (!rs.Eof()) {
        journal.found = true;
        journal.num = qint32(ValueNumber(rs.Value(QStringLiteral("NUM"))));
        journal.ncpt = depositjournalText(rs, "NCPT");
        journal.label = depositjournalText(rs, "LIB");
        journal.bankDetails = depositjournalText(rs, "JFC_PAYS");
        journal.reference1 = depositjournalText(rs, "JFC_TELEPH1");
        journal.reference2 = depositjournalText(rs, "JFC_TELEPH2");
    }
    rs.Close();
    return journal;
}

QString ProposeDepositReference(const QString& stored, qint32 lastEntryNo, bool otherCurrency)
{
    const qint64 last = qint64(platform::Val(stored));
    if (last > 0)
        return QString::number((last + 1) % 10000000).rightJustified(7, QLatin1Char('0'));
    const QString entry = QString::number(lastEntryNo).rightJustified(7, QLatin1Char('0')).right(7);
    return otherCurrency ? QStringLiteral("9") + entry.right(6) : entry;
}

QString DepositChequesJournal(const DepositJournal& journal)
{
    return ReadPref(journal.clientFunds() ? Pref::JlChequesEnPortefeuille : Pref::JlChequesOfficeAEncaisser).trimmed();
}

QString DepositRefusal(const DepositJournal& journal)
{
    if (!journal.found)
        return QStringLiteral("Ce journal n'existe pas !");
    const QString cheques = DepositChequesJournal(journal);
    if (cheques.isEmpty() || platform::Val(cheques) == 0)
        return journal.clientFunds()
                   ? QStringLiteral("Le journal des chèques en portefeuille n'est pas renseigné dans les 'Paramètres généraux' : "
                                    "la remise en banque ne peut pas être comptabilisée.")
                   : QStringLiteral("Le journal des chèques office à encaisser n'est pas renseigné dans les 'Paramètres généraux' : "
                                    "la remise en banque ne peut pas être comptabilisée.");
    return QString();
}

} // namespace kvb
