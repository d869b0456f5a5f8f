/*
 * Turns the USERLIST table into an INI-format recipient list and supplies the texts shown around
 * the card check. The list is rebuilt whole from the database at each write, one numbered section
 * per user and the total last. The check itself is not run here: its answer comes in as a text,
 * and the acceptance test and the closing message both rest on the same comparison.
 */
#include "shell/users/notarycardcheck.h"

#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

// The profession's mail domain, under which every user of the office has an address.
const QString notarycardcheckMailDomain = QStringLiteral("notaires.fr");

QString notarycardcheckText(const platform::db::Recordset& rs, const QString& field)
{
    // A Null column becomes an empty text, so CStr is only reached with a value. Trimming keeps
    // stray blanks of the table out of the roles and addresses.
    const platform::Variant value = GetField(rs, field);
    return value.isNull() ? QString() : platform::CStr(value).trimmed();
}

} // namespace

QString NotaryCardRecipientListPath()
{
    return QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("AlerteTDBDistribList.txt"));
}

void WriteNotaryCardRecipientList(const QString& path)
{
    // Keys are written one by one into the file at this path, so the old file goes first: a list
    // shrunk from 5 users to 3 would otherwise keep its ITEM4 and ITEM5.
    QFile::remove(path);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST ORDER BY REF"),
                                                        platform::db::dbOpenSnapshot);
    int count = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Incremented before use, so the first row gives ITEM1 and the count after the loop is the
        // number of sections written, 0 for an empty table.
        const QString section = QStringLiteral("ITEM") + QString::number(++count);
        WriteIniKey(section, QStringLiteral("ROLE"), notarycardcheckText(rs, QStringLiteral("PROFIL")), path);
        WriteIniKey(section, QStringLiteral("EMAIL"),
                    notarycardcheckText(rs, QStringLiteral("PRENOM")) + u'.' + notarycardcheckText(rs, QStringLiteral("NOM"))
                        + u'@' + notarycardcheckMailDomain,
                    path);
    }
    WriteIniKey(QStringLiteral("DISTRIB_LIST"), QStringLiteral("NITEMS"), QString::number(count), path);
}

QString NotaryCardPinMessage()
{
    return QStringLiteral("KVB va demander à WEXDAP.DLL de faire saisir le code PIN d'une clé 'Notaire'.");
}

bool NotaryCardAccepted(const QString& answer)
{
    // The comparison is exact and case-sensitive: "ok" or an empty answer counts as a refusal.
    return answer == QLatin1String("OK");
}

QString NotaryCardAnswerMessage(const QString& answer, const QString& crpcen)
{
    if (NotaryCardAccepted(answer))
        return QStringLiteral("Il s'agit bien d'une clé 'Notaire' !");
    return QStringLiteral("L'opération a été abandonnée par l'utilisateur ou il ne s'agit pas d'une clé 'Notaire' de l'office ")
        + crpcen + QStringLiteral(" !");
}

} // namespace kvb
