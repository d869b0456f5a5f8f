/*
 * Turns one pending transfer line into the texts of its list row, and holds the caption, width and
 * alignment of each column. ValidationRows::Texts reads the recordset's current row without moving
 * it, so the caller does the stepping. A text's position in the returned list is its column, which
 * ties the order of the appends, the table of looks and the ValidationColumn enum together: a
 * change to one needs the same change in the others.
 */
#include "transfers/selection/listrows.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

using platform::db::Recordset;

// FieldNumber reads a Null date as 0, and 0 gives a blank text instead of the base day of the
// serial dates.
QString listrowsShortDate(const Recordset& rs, const char* field)
{
    const double serial = FieldNumber(rs, field);
    return serial == 0 ? QString() : platform::DateOfSerial(serial).toString(QStringLiteral("dd/MM/yy"));
}

// A name with no space in its first 15 characters would not wrap: it is cut there.
QString listrowsDebitedName(const QString& name)
{
    // Exactly 15 characters pass unchanged; 16 without an early space become 15 plus the dots, 18
    // in all.
    return name.size() > 15 && !name.left(15).contains(u' ') ? name.left(15) + QStringLiteral("...") : name;
}

QString listrowsEntryDate(qint32 noEcr, qint32 avance)
{
    // Where several ECR rows match, the one with the lowest NUM gives the date; with no match the
    // text is blank.
    Recordset first = MainDb().OpenRecordset(QStringLiteral("SELECT [DATE] FROM ECR WHERE NOECR=? AND AVANCE=? ORDER BY NUM"), 0, {noEcr, avance});
    return first.Eof() ? QString() : listrowsShortDate(first, "DATE");
}

} // namespace

// The column must lie between 0 and VcCount - 1, as it indexes the table directly. The table is
// static, so the reference stays valid after the call.
const ValidationColumnLook& ValidationColumnOf(int column)
{
    static const ValidationColumnLook looks[VcCount] = {
        {"N°", 690, Qt::AlignRight},       {"Date", 0, Qt::AlignLeft},         {"Prép.", 540, Qt::AlignLeft},
        {"Effet", 0, Qt::AlignLeft},       {"Débit", 2100, Qt::AlignLeft},     {"Réf.", 1000, Qt::AlignLeft},
        {"Crédit", 850, Qt::AlignHCenter}, {"Montant", 1150, Qt::AlignRight},  {"Bénéficaire", 2360, Qt::AlignLeft},
        {"Montant", 1150, Qt::AlignRight}, {"", 190, Qt::AlignHCenter},        {"", 550, Qt::AlignLeft},
        {"Etat", 1070, Qt::AlignHCenter},  {"CPT.NUM", 0, Qt::AlignLeft},      {"VIREMENTS.NUM", 0, Qt::AlignLeft},
        {"Ecrit.", 900, Qt::AlignHCenter},
    };
    return looks[column];
}

QString TransferStateText(const platform::Variant& etat)
{
    if (etat.isNull() || etat.isEmpty())
        return QString();
    switch (int(etat.number())) {
    case 1:
        return QStringLiteral("OK");
    case 2:
        return QStringLiteral("KO");
    case 3:
        return QStringLiteral("BA");
    case 4:
        return QStringLiteral("AT");
    case 98:
        return QStringLiteral("ERR_TECH");
    case 99:
        return QStringLiteral("ERR_FONCT");
    default:
        return QString();
    }
}

QString ValidationRows::creditedCode(qint32 journal)
{
    const auto known = credited_.constFind(journal);
    if (known != credited_.constEnd())
        return *known;
    // JL is compared as text of at least two digits: journal 7 is looked up as "07".
    Recordset account = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT FROM CPT WHERE JL=?"), 0,
                                               {QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0'))});
    const QString code = account.Eof() ? QStringLiteral("??") : FieldText(account, "NCPT");
    credited_.insert(journal, code);
    return code;
}

QStringList ValidationRows::Texts(const Recordset& rs)
{
    QStringList texts;
    texts.reserve(VcCount);
    const bool head = FieldLong(rs, "INDICE") == 1;
    const qint32 noEcr = FieldLong(rs, "NOECR");
    const qint32 avance = FieldLong(rs, "AVANCE");
    const QString reference = FieldText(rs, "REFNOT");
    texts << (head ? FieldText(rs, "NOEDI") : QString());
    texts << (head ? listrowsEntryDate(noEcr, avance) : QString());
    texts << (head ? listrowsShortDate(rs, "DTCREA") : QString());
    texts << (head ? listrowsShortDate(rs, "DTEFFET") : QString());
    texts << GetCptCode(rs) + QStringLiteral("  ") + listrowsDebitedName(FieldText(rs, "CLIB"));
    texts << (reference.isEmpty() ? FieldText(rs, "RESPONSABLE") : reference + u'/' + FieldText(rs, "RESPONSABLE"));
    texts << creditedCode(FieldLong(rs, "NUMJL"));
    texts << FormatNum(rs.Value(QStringLiteral("MT")), AmountFormat());
    texts << FieldText(rs, "BENEF");
    // MULTI = 1 is tested first, so such a line shows its own MT even when it is the head;
    // otherwise only the head shows TOT.
    texts << (FieldLong(rs, "MULTI") == 1 ? FormatNum(rs.Value(QStringLiteral("MT")), AmountFormat())
              : head                        ? FormatNum(rs.Value(QStringLiteral("TOT")), AmountFormat())
                                            : QString());
    texts << QString();
    texts << (FieldText(rs, "SEMIVALID").isEmpty() ? QString() : QStringLiteral("SEMI"));
    texts << TransferStateText(rs.Value(QStringLiteral("ETAT")));
    texts << FieldText(rs, "CNUM");
    texts << FieldText(rs, "VNUM");
    // NOECR 123 reads "00123", or "AV-00123" when AVANCE is 9. 800000 is still shown, 800001 is
    // blank.
    texts << (noEcr > 800000 ? QString() : (avance == 9 ? QStringLiteral("AV-") : QString()) + QStringLiteral("%1").arg(noEcr, 5, 10, QLatin1Char('0')));
    return texts;
}

} // namespace kvb
