#include "rents/sepa/sepahistory.h"

#include "accounts/records/cptkinds.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"

#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

const QString sepahistoryFile = QStringLiteral("HISTO_SEPA.TXT");

bool sepahistoryAsk(const QString& prompt, int style, const QString& title)
{
    return platform::ui::MsgBox(prompt, style, title) == platform::ui::vbYes;
}

// The accounts named by the archived list: the second tab-separated item of each line, as a
// number; the rest of a damaged list is skipped.
QList<qint32> sepahistoryListedAccounts(const QString& path)
{
    QList<qint32> accounts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return accounts;
    while (!file.atEnd()) {
        const QList<QByteArray> items = file.readLine(4096).trimmed().split('\t');
        bool ok = false;
        const qint64 num = items.size() >= 2 ? items[1].trimmed().toLongLong(&ok) : 0;
        if (ok && num > 0 && num <= std::numeric_limits<qint32>::max())
            accounts << qint32(num);
    }
    return accounts;
}

void sepahistorySwitchToRecurrent(platform::db::Database db, const QList<qint32>& accounts)
{
    platform::db::RunInTransaction([&] {
        for (const qint32 num : accounts)
            db.Execute(QStringLiteral("UPDATE CPT SET LOC_SEPA_SEQTP='RCUR' WHERE NUM=? AND CLASSE=?"), {num, cptclass::RentTenants()});
    });
}

} // namespace

QString SepaFolder()
{
    return GetDataFolder() + QStringLiteral("Gestion\\PRELEV-SEPA\\");
}

QString SepaHistoryFileName(const QString& name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    if (name.trimmed().isEmpty() || name.contains(QStringLiteral("..")))
        return QString();
    for (const QChar c : name) {
        if (refused.contains(c) || c.unicode() < 32)
            return QString();
    }
    return name;
}

SepaConfirmation ConfirmPreviousSepaRun(platform::db::Database db, const QString& folder, const QString& period)
{
    const QString history = folder + sepahistoryFile;
    const QString last = ReadIniKey(QStringLiteral("PARAM"), QStringLiteral("LAST_PERIODE"), QString(), history);
    if (last.isEmpty() || last == period)
        return SepaConfirmation::Proceed;
    const QString section = QStringLiteral("PERIODE_") + last;
    const QString listName = SepaHistoryFileName(ReadIniKey(section, QStringLiteral("SEQTP_TXT"), QString(), history));
    const QString confirmation = ReadIniKey(section, QStringLiteral("CONFIRMATION"), QStringLiteral("***"), history);
    if (confirmation != QLatin1String("***") || listName.isEmpty())
        return SepaConfirmation::Proceed;
    const QString listPath = platform::MapPath(folder + listName);
    if (!QFileInfo(listPath).isFile() || QFileInfo(listPath).size() == 0)
        return SepaConfirmation::Proceed;
    using namespace platform::ui;
    const QString twoBreaks = QStringLiteral("\r\n\r\n");
    const int answer = MsgBox(
        QStringLiteral("Le(s) fichier(s) de prélèvements généré(s) précédemment (") + last
            + QStringLiteral(") contenait(ent) des demandes de prélèvements initiales (FRST).") + twoBreaks
            + QStringLiteral("Lors des prélèvements suivants, la banque demande d'indiquer si ces prélèvements initiaux (FRST) "
                             "deviennent désormais des prélèvements consécutifs (RCUR).")
            + twoBreaks
            + QStringLiteral("Vous devez dès lors, avant de poursuivre, confirmer si oui ou non ce(s) fichier(s) a (ont) bien été "
                             "transmis à la banque et traité(s) par celle-ci.")
            + twoBreaks + QStringLiteral("Ces(s) fichier(s) a-t-il (ont-ils) bien été transmis à la banque et traité(s) par celle-ci ?"),
        vbYesNoCancel + vbQuestion + vbDefaultButton3, QStringLiteral("Validation de la transmission précédente"));
    if (answer == vbNo) {
        if (!sepahistoryAsk(QStringLiteral("Etes-vous sûr que le(s) fichier(s) de prélèvements généré(s) précédemment (") + last
                                + QStringLiteral(") n'a (ont) PAS ETE TRANSMIS ?"),
                            vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("NON-VALIDATION de la transmission précédente")))
            return SepaConfirmation::Stop;
        WriteIniKey(section, QStringLiteral("CONFIRMATION"), QStringLiteral("NON_TRANSMIS"), history);
        return SepaConfirmation::Proceed;
    }
    if (answer != vbYes)
        return SepaConfirmation::Stop;
    if (!sepahistoryAsk(QStringLiteral("Etes-vous sûr que les fichier(s) de prélèvements généré(s) précédemment (") + last
                            + QStringLiteral(") a (ont) bien ETE TRANSMIS ?"),
                        vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("VALIDATION de la transmission précédente")))
        return SepaConfirmation::Stop;
    // The accounts switch first: the answer is recorded only once they are all written.
    sepahistorySwitchToRecurrent(db, sepahistoryListedAccounts(listPath));
    WriteIniKey(section, QStringLiteral("CONFIRMATION"), QStringLiteral("TRANSMIS"), history);
    return SepaConfirmation::Proceed;
}

} // namespace kvb
