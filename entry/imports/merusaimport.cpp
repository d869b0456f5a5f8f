#include "entry/imports/merusaimport.h"
#include "entry/grid/gridrows.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "core/text/accounts/cptcode.h"
#include "entry/imports/importaccounts.h"
#include "core/amounts/importamounts.h"
#include "entry/imports/importfile.h"
#include "entry/centralisation/centraliser.h"
#include "entry/imports/importposting.h"
#include "entry/posting/ecrlinewriter.h"
#include "entry/numbering/entrygridnumbers.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/error.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfilereader.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QFileInfo>

namespace kvb {

namespace {

constexpr qint32 merusaJournal = 70;

// Blanks between thousands, a comma or a point before the cents.
const ImportAmountFormat merusaAmounts{u' ', QStringLiteral(",.")};

struct MerusaAccount {
    qint32 num = 0;
    QString code;
    QString label;
};

MerusaAccount merusaFind(platform::db::Database& db, const QString& sql, const QList<platform::Variant>& values)
{
    MerusaAccount found;
    platform::db::Recordset rs = db.OpenRecordset(sql, 0, values);
    if (!rs.Eof()) {
        found.num = platform::CLng(rs.Value(u"NUM"));
        found.code = GetCptCode(rs);
        found.label = platform::Format(rs.Value(u"LIB"));
    }
    rs.Close();
    return found;
}

QString merusaNumber(const QString& text, const QString& format)
{
    return platform::Format(platform::Variant(platform::Val(text.trimmed())), format);
}

} // namespace

QString MerusaImportPath()
{
    const QString path = ReadProgramParam(QStringLiteral("MERUSA"), QStringLiteral("MERUSA\\TALVO.TXT")).trimmed();
    if (path.isEmpty())
        return {};
    return path.mid(1, 2) == QLatin1String(":\\") ? platform::MapPath(path) : platform::MapPath(GetDataFolder() + path);
}

bool MerusaJournalExists()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE JL='70'"));
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

MerusaRead ReadMerusaFile(const QString& nativePath, MerusaFile& file, QString& refusal)
{
    file = MerusaFile();
    file.nativePath = nativePath;
    if (nativePath.isEmpty())
        return MerusaRead::NoPath;
    if (!QFileInfo(nativePath).isFile())
        return MerusaRead::NoFile;
    platform::db::Database db = MainDb();
    const ImportAccountCheck check;
    platform::TextFileReader reader(nativePath);
    QString line;
    while (reader.readLine(line)) {
        if (line.trimmed().isEmpty())
            continue;
        MerusaRow row;
        row.piece = line.mid(5, 7).trimmed();
        const QString accountText = line.mid(12, 11);
        const QString account = accountText.trimmed();
        MerusaAccount found;
        bool wellFormed = false;
        if (account.contains(QLatin1Char('-'))) {
            const QString classe = merusaNumber(account.section(QLatin1Char('-'), 0, 0), QStringLiteral("0000"));
            const QString number = merusaNumber(account.section(QLatin1Char('-'), 1), QStringLiteral("000000"));
            wellFormed = check.Acceptable(account.section(QLatin1Char('-'), 0, 0).trimmed())
                && check.Acceptable(account.section(QLatin1Char('-'), 1).trimmed()) && check.Acceptable(number);
            if (wellFormed)
                found = merusaFind(db, QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB FROM CPT WHERE CLASSE=? AND NCPT=?"),
                                   {classe, number});
        } else {
            const QString number = merusaNumber(account, QStringLiteral("00000000"));
            wellFormed = check.Acceptable(account) && check.Acceptable(number);
            if (wellFormed)
                found = merusaFind(db, QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB FROM CPT WHERE NCPT=? AND TYPE=0"),
                                   {number});
        }
        if (!wellFormed) {
            refusal = ImportAccountRefusal(platform::ToWindowsPath(nativePath), reader.lineNumber(), line);
            file.rows.clear();
            return MerusaRead::Refused;
        }
        row.numCpt = found.num;
        row.accountCode = found.code;
        if (found.num == 0) {
            row.account = accountText + QStringLiteral(" COMPTE INCONNU");
            file.unknownAccount = true;
        } else {
            row.account = found.code + QLatin1Char(' ') + found.label;
        }
        row.label = line.mid(23, 25);
        QString amount = line.mid(48, 17).trimmed();
        const bool debit = amount.endsWith(QLatin1Char('D'));
        if (debit)
            amount.chop(1);
        const std::optional<double> read = ReadImportAmount(amount, merusaAmounts);
        if (!read) {
            refusal = ImportAmountRefusal(platform::ToWindowsPath(nativePath), reader.lineNumber(), line);
            file.rows.clear();
            return MerusaRead::Refused;
        }
        row.amount = GridRound(debit ? -*read : *read);
        if (row.amount < 0)
            file.totalDebit += -row.amount;
        else
            file.totalCredit += row.amount;
        file.rows.push_back(row);
    }
    file.totalDebit = GridRound(file.totalDebit);
    file.totalCredit = GridRound(file.totalCredit);
    return MerusaRead::Read;
}

QString MerusaPostedName(const QString& fileName, qint32 entryNumber)
{
    if (!fileName.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive))
        return {};
    return fileName.left(fileName.size() - 4) + QStringLiteral(" - ECR")
        + QStringLiteral("%1").arg(entryNumber, 6, 10, QLatin1Char('0')) + QStringLiteral(".TXT");
}

MerusaPosting PostMerusaFile(const MerusaFile& file)
{
    MerusaPosting posting;
    // The other program's pieces are references only: its lines are written as they are, never
    // as the transfers, receipts or letter-cheques the entry window makes of such pieces.
    const ImportPostingResult result = PostImportUnderLock([&file] {
        SaveEcrResult saved;
        platform::db::RunInTransaction([&] {
            saved.noStart = FSaisieGetLastEcr(false, false) + 1;
            const platform::Variant date = platform::CDate(platform::Variant(ReadPref(Pref::DateComptable)));
            EcrLineWriter lines;
            for (const MerusaRow& row : file.rows)
                lines.Write({.noEcr = saved.noStart, .numCpt = row.numCpt, .numJrl = merusaJournal, .date = date,
                             .voucher = row.piece, .libelle = row.label, .mt = row.amount});
            lines.WriteTotals();
        });
        saved.noEnd = saved.noStart;
        try {
            Centraliser();
        } catch (const platform::Error&) {
            saved.centralisationFailed = true;
        }
        return saved;
    });
    if (!result.posted) {
        posting.message = result.message;
        return posting;
    }
    posting.posted = true;
    posting.entryNumber = result.firstEntry;
    const QFileInfo info(file.nativePath);
    RetireImportedFile(file.nativePath, MerusaPostedName(info.fileName(), result.firstEntry), posting.message);
    if (!result.message.isEmpty())
        posting.message = result.message + (posting.message.isEmpty() ? QString() : QStringLiteral("\n\n") + posting.message);
    return posting;
}

} // namespace kvb
