/*
 * Reads the monthly TDB files again and records in COLISREAL whether each header holds a
 * well-formed code-csn. VerifColisXml takes the months in turn: ReadColisHeader cuts out the
 * header, ColisHeaderFault turns it into a code, and colischeckMark stores the code with its
 * message. ColisHeaderFault and colischeckMessage share the codes, so a new one has to be added to
 * both. The count of faulty months is stored once, after the last month.
 */
#include "schema/repair/checks/colischeck.h"

#include "core/edi/interop/colismonthdir.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDate>

namespace kvb {

namespace {

constexpr int kColisMissing = 99;
constexpr int kColisRefusedCount = 438; // "Nombre de TDB dématérialisés à renvoyer"

QString colischeckMessage(int code)
{
    switch (code) {
    case 99:
        return QStringLiteral("fichier XML manquant");
    case 98:
        return QStringLiteral("noeud entete inexistant");
    case 97:
        return QStringLiteral("champ code-csn inexistant");
    case 96:
        return QStringLiteral("champ date-comptable inexistant");
    case 95:
        return QStringLiteral("champ code-csn mal formaté (guillemet d'ouverture)");
    case 94:
        return QStringLiteral("champ code-csn mal formaté (guillemet de fermeture)");
    case 3:
        return QStringLiteral("champ code-csn non-numérique");
    case 1:
        return QStringLiteral("champ code-csn pas sur 6 positions");
    // Code 0 lands here and gives an empty text, so marking a sound month also wipes the message
    // of an earlier fault.
    default:
        return QString();
    }
}

void colischeckMark(platform::db::Recordset rs, int code)
{
    EditRec(rs);
    SetField(rs, QStringLiteral("BAD"), code);
    SetField(rs, QStringLiteral("BAD_TXT"), colischeckMessage(code));
    UpdateRec(rs, true);
}

// A faulty parcel is kept beside itself; a failed copy changes nothing.
void colischeckKeepFaulty(const QString& file, const QString& copy)
{
    try {
        KillFile(copy);
    } catch (const platform::Error&) {
    }
    // Tried even when the delete above has failed, since each step swallows its own error.
    try {
        CopyFileWhole(file, copy);
    } catch (const platform::Error&) {
    }
}

} // namespace

QString ReadColisHeader(const QString& path)
{
    const QString text = ReadFileText(path);
    const QString end = QStringLiteral("</entete>");
    const qsizetype at = text.indexOf(end);
    if (at < 0)
        return QString();
    return text.left(at + end.size()) + QStringLiteral("</tableau-de-bord>");
}

int ColisHeaderFault(const QString& header)
{
    if (header.isEmpty())
        return 98;
    const QString csnKey = QStringLiteral("code-csn=");
    const qsizetype csn = header.indexOf(csnKey);
    if (csn < 0)
        return 97;
    // Searched from code-csn onward, so a date-comptable standing before it counts as absent. The
    // two positions then bound the value.
    const qsizetype date = header.indexOf(QStringLiteral("date-comptable="), csn);
    if (date < 0)
        return 96;
    // From code-csn="012345" followed by date-comptable= this leaves "012345" with its quotes,
    // which ends at 0; "12345" gives 1 and "12A456" gives 3.
    QString value = header.mid(csn, date - csn).trimmed().remove(csnKey);
    if (!value.startsWith(u'"'))
        return 95;
    value.remove(0, 1);
    // Tested once the opening quote is gone, so a lone quote mark is reported as 94 and not taken
    // for both ends.
    if (!value.endsWith(u'"'))
        return 94;
    value.chop(1);
    if (value.size() != 6)
        return 1;
    for (const QChar c : value) {
        if (c < u'0' || c > u'9')
            return 3;
    }
    return 0;
}

void VerifColisXml()
{
    const QString accountingDate = ReadPref(Pref::DateComptable);
    if (!accountingDate.endsWith(u"2020") || platform::Val(ReadPref(Pref(365))) == 1 || Settings().RentEdition)
        return;
    // Reads the date as dd/MM/yyyy. 15/03/2020 gives 1 March 2020, which the loop excludes, so
    // January 2019 to February 2020 are checked.
    const QDate until = QDate(accountingDate.right(4).toInt(), accountingDate.mid(3, 2).toInt(), 1);
    int faulty = 0;
    for (QDate month(2019, 1, 1); month < until; month = month.addMonths(1)) {
        const QString stamp = month.toString(QStringLiteral("yyyyMM"));
        const QString folder = MakeColisMonthDir(month.toString(QStringLiteral("dd/MM/yyyy")));
        const QString file = folder + QStringLiteral("TDB_") + stamp + QStringLiteral(".xml");
        // The row is sought by the last day of its month: for February 2019, 1 March less one day
        // gives 28 February.
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM COLISREAL WHERE DATECOLIS=?"),
                                                            platform::db::dbOpenDynaset, {month.addMonths(1).addDays(-1)});
        // A row without a file is marked as missing and counted; a month without a row is passed
        // over, as there is nothing to mark.
        if (!ExistsFile(file) || rs.Eof()) {
            if (!rs.Eof()) {
                colischeckMark(rs, kColisMissing);
                ++faulty;
            }
            continue;
        }
        const int code = ColisHeaderFault(ReadColisHeader(file));
        colischeckMark(rs, code);
        if (code != 0) {
            colischeckKeepFaulty(file, folder + QStringLiteral("TDB_") + stamp + QStringLiteral("_KO.xml"));
            ++faulty;
        }
    }
    WritePref(Pref(kColisRefusedCount), QString::number(faulty));
}

} // namespace kvb
