#include "accounts/bank/edistatementrecord.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/numbers.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/ediversionorder.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

#include <QHash>
#include <array>

namespace kvb {

namespace {

using platform::Variant;

// The rows already received for the account: day and rank → NUM. Read in one pass, so that a
// long statement finds its rows without a query per operation.
const char statementExisting[] = "SELECT NUM, DATE, NUMCDC FROM RELEVE_EDI WHERE COMPTE = ?1";

// Values ?1 to ?20 in the order of the insert's columns (DATEMODIF serving for DATECREA too); the
// update finds its row by ?21. The insert gives back the new row's NUM.
const char statementInsert[] =
    "INSERT INTO RELEVE_EDI (DATEMODIF, COMPTE, DATE, DATEVAL, CODOP, LIBELLE, PIECE, POINTE, MONTANT, SOLDE, "
    "NUMCDC, NOMCTP, NOMDOINI, NOMBENEFULT, CODENATPMT, LIBNATPMT, CODETYPEPMT, LIBTYPEPMT, IDCREANCIERSEPA, "
    "IDMANDAT, DATECREA) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
    "?19, ?20, ?1) RETURNING NUM";
// The version fields are kept as they were when the version in use does not send them.
const char statementUpdate[] =
    "UPDATE RELEVE_EDI SET DATEMODIF = ?1, COMPTE = ?2, DATE = ?3, DATEVAL = ?4, CODOP = ?5, LIBELLE = ?6, "
    "PIECE = ?7, POINTE = ?8, MONTANT = ?9, SOLDE = ?10, NUMCDC = ?11, NOMCTP = coalesce(?12, NOMCTP), "
    "NOMDOINI = coalesce(?13, NOMDOINI), NOMBENEFULT = coalesce(?14, NOMBENEFULT), "
    "CODENATPMT = coalesce(?15, CODENATPMT), LIBNATPMT = coalesce(?16, LIBNATPMT), "
    "CODETYPEPMT = coalesce(?17, CODETYPEPMT), LIBTYPEPMT = coalesce(?18, LIBTYPEPMT), "
    "IDCREANCIERSEPA = coalesce(?19, IDCREANCIERSEPA), IDMANDAT = coalesce(?20, IDMANDAT) WHERE NUM = ?21";

constexpr int statementColumns = 20;

// A row's day (its date serial, without the time) and rank.
QString statementKey(const Variant& date, qint64 rank)
{
    const qint64 day = date.isNull() ? 0 : qint64(date.dateSerial());
    return QString::number(day) + u'|' + QString::number(rank);
}

QHash<QString, qint64> statementExistingRows(const QString& account)
{
    QHash<QString, qint64> rows;
    platform::db::NativeStatement read(MainDb(), statementExisting);
    read.BindValue(1, account);
    while (read.Step())
        rows.insert(statementKey(read.Value(1, platform::db::DaoType::Date), read.Integer(2)), read.Integer(0));
    return rows;
}

Variant statementText(const QString& text, int size)
{
    return text.left(size);
}

// The values of one operation, in the order of the statements' columns 1 to 20.
std::array<Variant, statementColumns> statementValues(const EdiStatementTarget& target, const EdiStatementLine& line,
                                                      const Variant& now, double amount, double balance, qint64 rank)
{
    const bool from90 = EdiVersionInUseAtLeast(9.0);
    const bool from91 = EdiVersionInUseAtLeast(9.1);
    const auto versioned = [](bool sent, const QString& text, int size) { return sent ? statementText(text, size) : Variant::Null(); };
    return {now,
            statementText(target.account, 21),
            platform::CDate(line.operationDate),
            platform::IsDate(line.valueDate) ? platform::CDate(line.valueDate) : Variant::Null(),
            statementText(line.bankCode, 2),
            statementText(line.label, 255),
            statementText(EdiStatementVoucher(line), 8),
            Variant(qint32(0)),
            Variant(amount),
            Variant(balance),
            Variant(qint32(rank)),
            versioned(from90, line.counterpart, 70),
            versioned(from90, line.initialOrderer, 70),
            versioned(from90, line.ultimateBeneficiary, 70),
            versioned(from90, line.natureCode, 4),
            versioned(from90, line.natureLabel, 200),
            versioned(from90, line.categoryCode, 4),
            versioned(from90, line.categoryLabel, 200),
            versioned(from91, line.sepaCreditor, 35),
            versioned(from91, line.mandate, 35)};
}

void statementHeader(const EdiStatementTarget& target, const EdiStatement& statement, const Variant& now)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM RELEVESEDI WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("DATECREA"), now);
    SetField(rs, QStringLiteral("DATEMODIF"), now);
    SetField(rs, QStringLiteral("JL"), target.journal);
    SetField(rs, QStringLiteral("NOECR"), GetLastNoEcrRenum(QString()));
    SetField(rs, QStringLiteral("DATE"), ReadPref(Pref::DateComptable));
    SetField(rs, QStringLiteral("DTRELEVE"), platform::IsDate(statement.lastDate) ? Variant(statement.lastDate) : Variant::Null());
    SetField(rs, QStringLiteral("SLDOLD"), statement.opening);
    SetField(rs, QStringLiteral("SLDNEW"), statement.closing);
    SetField(rs, QStringLiteral("FILENAME"), target.archiveName);
    UpdateRec(rs, false);
    rs.Close();
}

} // namespace

QString RecordEdiStatement(const EdiStatementTarget& target, const EdiStatement& statement)
{
    QString lastDate;
    platform::db::RunInTransaction([&] {
        const Variant now = platform::Now();
        statementHeader(target, statement, now);
        QHash<QString, qint64> existing = statementExistingRows(target.account);
        platform::db::NativeStatement insert(MainDb(), statementInsert);
        platform::db::NativeStatement update(MainDb(), statementUpdate);
        double balance = statement.opening;
        qint64 rank = 0;
        QString previousDate;
        for (const EdiStatementLine& line : statement.lines) {
            if (line.operationDate != previousDate && !target.demonstration)
                rank = 0;
            previousDate = line.operationDate;
            ++rank;
            const double amount = line.value;
            balance = RoundTo(balance + amount, 2);
            const std::array<Variant, statementColumns> values = statementValues(target, line, now, amount, balance, rank);
            const QString key = statementKey(values[2], rank);
            const auto found = existing.constFind(key);
            platform::db::NativeStatement& write = found == existing.cend() ? insert : update;
            for (int column = 0; column < statementColumns; ++column)
                write.BindValue(column + 1, values[column]);
            if (found != existing.cend()) {
                update.BindInteger(statementColumns + 1, *found);
                update.Run();
            } else {
                insert.Step();
                existing.insert(key, insert.Integer(0));
                insert.Step();
            }
            lastDate = line.operationDate;
        }
    });
    return lastDate;
}

} // namespace kvb
