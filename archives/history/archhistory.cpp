#include "archives/history/archhistory.h"

#include "accounts/lookup/findcptquery.h"
#include "accounts/records/rowvalues.h"
#include "archives/entrylist/ecrlisttext.h"
#include "core/records/year/archivenames.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

using platform::db::Database;
using platform::db::Recordset;

double archhistoryCents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

QString archhistoryPadded(const QString& number, int width)
{
    if (number.trimmed().isEmpty())
        return QString();
    return QStringLiteral("%1").arg(qint64(platform::Val(number)), width, 10, QLatin1Char('0'));
}

bool archhistoryFrancs(const QString& dev)
{
    const double value = platform::Val(dev);
    return !dev.trimmed().isEmpty() && (value == 1 || value == 2);
}

// A plain number as the clipboard takes it.
QString archhistoryPlain(double amount)
{
    return platform::CStr(platform::Variant(archhistoryCents(amount)));
}

std::vector<ArchHistoryRow> archhistoryFromLines(Recordset lines)
{
    std::vector<ArchHistoryRow> rows;
    double balance = 0;
    for (; !lines.Eof(); lines.MoveNext()) {
        ArchHistoryRow row;
        row.noecr = archhistoryPadded(RowText(lines, "NOECR"), 6);
        const QDate date = RowDate(lines, "DATE");
        row.date = date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        row.jl = archhistoryPadded(RowText(lines, "NUMJRL"), 2);
        row.piece = RowText(lines, "PIECE");
        row.libelle = RowText(lines, "LIBELLE");
        row.mt = RowNumber(lines, "MT");
        balance = archhistoryCents(balance + row.mt);
        row.solde = balance;
        row.francs = archhistoryFrancs(RowText(lines, "DEV"));
        rows.push_back(row);
    }
    return rows;
}

} // namespace

QString ArchHistoryAccount::Numero() const
{
    return DisplayedCptNumber(classe, ncpt);
}

QString ArchHistoryAccount::AddressText() const
{
    return address.nom + u'\n' + address.adresse + u'\n' + address.compAdr1 + u'\n' + address.compAdr2 + u'\n'
           + address.codPost + u' ' + address.ville;
}

ArchHistoryAccount LoadArchHistoryAccount(qint32 num, Database current, Database archive)
{
    ArchHistoryAccount account;
    account.num = num;
    const QString sql = QStringLiteral("SELECT * FROM CPT WHERE NUM=? ORDER BY NUM");
    Database where = current;
    Recordset row = current.OpenRecordset(sql, platform::db::dbOpenSnapshot, {num});
    if (row.Eof() && !archive.isNothing()) {
        where = archive;
        row = archive.OpenRecordset(sql, platform::db::dbOpenSnapshot, {num});
        account.inArchive = true;
    }
    if (row.Eof())
        return account;
    account.found = true;
    account.classe = RowText(row, "CLASSE");
    account.ncpt = RowText(row, "NCPT");
    account.lib = RowText(row, "LIB");
    account.ref = RowText(row, "REF");
    account.jl = RowText(row, "JL");
    account.type = int(RowNumber(row, "TYPE"));
    account.confidentiel = int(RowNumber(row, "CONFIDENTIEL"));
    GetCptAddress(row, account.address);
    const Recordset solde = where.OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS [SOLDE] FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=?"),
        platform::db::dbOpenSnapshot, {num});
    account.solde = solde.Eof() ? 0.0 : RowNumber(solde, "SOLDE");
    return account;
}

std::vector<ArchHistoryRow> ArchHistoryRows(const ArchHistoryAccount& account, int comboGroup, Database current)
{
    if (!account.found)
        return {};
    if (account.IsJournal()) {
        return archhistoryFromLines(current.OpenRecordset(
            QStringLiteral("SELECT * FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NUMJRL=? AND NOECR>0 ORDER BY NUM"),
            platform::db::dbOpenSnapshot, {qint32(platform::Val(account.jl))}));
    }
    if (!account.classe.isEmpty()) {
        Database db = current;
        return ArchHistoryRowsFromText(GetEcrListText(
            db,
            QStringLiteral("SELECT * FROM ECR WHERE NOECR>1 AND (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=? ORDER BY NOECR,NUM"),
            1, 1, comboGroup, 0, {account.num}));
    }
    return archhistoryFromLines(current.OpenRecordset(
        QStringLiteral("SELECT * FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=? ORDER BY NOECR,NUM"),
        platform::db::dbOpenSnapshot, {account.num}));
}

std::vector<ArchHistoryRow> ArchHistoryRowsFromText(const QString& text)
{
    std::vector<ArchHistoryRow> rows;
    for (const QString& line : text.split(u'\r', Qt::SkipEmptyParts)) {
        const QStringList items = line.split(u'\t');
        auto item = [&items](int n) { return n <= items.size() ? items.at(n - 1) : QString(); };
        ArchHistoryRow row;
        row.noecr = archhistoryPadded(item(1), 6);
        const QDate date = ArchTextDate(item(2));
        row.date = date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        row.jl = archhistoryPadded(item(3), 2);
        row.piece = item(5);
        row.libelle = item(6);
        row.mt = item(9).isEmpty() ? 0.0 : platform::CDbl(platform::Variant(item(9)));
        row.solde = archhistoryCents(item(10).isEmpty() ? 0.0 : platform::CDbl(platform::Variant(item(10))));
        row.francs = archhistoryFrancs(item(16));
        rows.push_back(row);
    }
    return rows;
}

QString ArchHistoryCopyText(const std::vector<ArchHistoryRow>& rows)
{
    QString text;
    for (const ArchHistoryRow& row : rows) {
        text += row.noecr + u'\t' + row.date + u'\t' + row.piece + u'\t' + row.libelle + u'\t'
                + (row.mt < 0 ? archhistoryPlain(-row.mt) : QString()) + u'\t'
                + (row.mt > 0 ? archhistoryPlain(row.mt) : QString()) + u'\t' + archhistoryPlain(row.solde)
                + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace kvb
