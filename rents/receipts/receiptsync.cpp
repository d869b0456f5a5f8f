#include "rents/receipts/receiptsync.h"

#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/techintervention.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "rents/postings/rentfields.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

QString PreviousYearCopyPath()
{
    const QString base = GetArchBaseName(MainDb().Name());
    const QString previousYear = QString::number(ReadPref(Pref::DateComptable).right(4).toInt() - 1);
    const QDir folder(ArchFolder());
    QString best;
    QDate bestDate;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        const QString name = file.completeBaseName();
        if (file.suffix().compare(QStringLiteral("MDB"), Qt::CaseInsensitive) != 0 || name.size() != base.size() + 10
            || !name.startsWith(base, Qt::CaseInsensitive) || !name.endsWith(previousYear))
            continue;
        const QDate date = ArchTextDate(name.right(10));
        if (date.isValid() && (!bestDate.isValid() || date > bestDate)) {
            bestDate = date;
            best = file.absoluteFilePath();
        }
    }
    return best;
}

int SyncDelayedReceiptsFrom(const QString& archivePath, QString& error)
{
    struct ArchiveRow {
        qint32 num;
        qint32 tenant;
        double total;
        QString piece;
    };
    QList<ArchiveRow> rows;
    try {
        platform::db::Database archive = platform::db::Database::Open(archivePath, false, true);
        platform::db::Recordset rs = archive.OpenRecordset(QStringLiteral("SELECT NUM, NUMLOC, TOT, PIECE FROM RECUDELAI WHERE [DATE] IS NOT NULL"),
                                                           platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            rows.append({qint32(RentFieldNumber(rs, QStringLiteral("NUM"))), qint32(RentFieldNumber(rs, QStringLiteral("NUMLOC"))),
                         RentFieldNumber(rs, QStringLiteral("TOT")), RentFieldText(rs, QStringLiteral("PIECE"))});
        rs.Close();
        archive.Close();
    } catch (const platform::Error& failure) {
        error = failure.description();
        return -1;
    }
    int changed = 0;
    platform::db::RunInTransaction([&] {
        for (const ArchiveRow& row : rows) {
            platform::db::Recordset current = MainDb().OpenRecordset(QStringLiteral("SELECT NUMLOC, TOT, PIECE FROM RECUDELAI WHERE NUM=?"),
                                                                     platform::db::dbOpenSnapshot, {row.num});
            const bool same = !current.Eof() && qint32(RentFieldNumber(current, QStringLiteral("NUMLOC"))) == row.tenant
                              && RentFieldNumber(current, QStringLiteral("TOT")) == row.total
                              && RentFieldText(current, QStringLiteral("PIECE")) != row.piece;
            current.Close();
            if (!same)
                continue;
            MainDb().Execute(QStringLiteral("UPDATE RECUDELAI SET PIECE=? WHERE NUM=?"), {row.piece, row.num}, platform::db::dbFailOnError);
            ++changed;
        }
    });
    return changed;
}

void SyncRecuDelaiAnt()
{
    const QString title = Settings().ProgramTitle;
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiement synchroniser la liste avec celle de l'exercice antérieur ?"),
                             platform::ui::vbYesNo | platform::ui::vbQuestion, title)
        != platform::ui::vbYes)
        return;
    if (!AskTechIntervention(QString(), 0))
        return;
    const QString path = PreviousYearCopyPath();
    QString error;
    if (path.isEmpty() || SyncDelayedReceiptsFrom(path, error) < 0)
        platform::ui::MsgBox(QStringLiteral("La copie de l'exercice antérieur ne peut pas être lue : la liste n'a pas été modifiée.")
                                 + (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
                             platform::ui::vbExclamation, title);
}

} // namespace kvb
