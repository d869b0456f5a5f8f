#include "payments/undebited/undebitedcheques.h"

#include "archives/store/archivedb.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>

namespace kvb {

namespace {

using UndebitedKey = QPair<qint32, QString>; // journal, piece in capitals

UndebitedKey undebitedKey(qint32 journal, const QString& piece)
{
    return {journal, piece.toUpper()};
}

QString undebitedJournalCondition(qint32 journal)
{
    return journal == 0 ? QStringLiteral("NUMJRL>0") : QStringLiteral("NUMJRL = %1").arg(journal);
}

QString undebitedText(const platform::db::Recordset& rs, int field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? QString() : platform::CStr(value);
}

double undebitedNumber(const platform::db::Recordset& rs, int field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? 0 : value.number();
}

// The account's last known address: name, address, two complements, postcode and town.
QStringList undebitedAccountAddress(const QString& accountText)
{
    const QString code = accountText.section(u' ', 0, 0);
    // A general account keeps no address: nothing to look for, in the year or in the archive.
    if (code.mid(4, 1) != QLatin1String("-"))
        return {};
    const QString classe = code.left(4);
    const QString number = code.mid(5);
    const QString sql = QStringLiteral("SELECT JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, JFC_VILLE FROM CPT "
                                       "WHERE NCPT=? AND CLASSE=?");
    const auto read = [&](platform::db::Database db) {
        QStringList fields;
        platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, {number, classe});
        if (!rs.Eof()) {
            for (int i = 0; i < 4; ++i)
                fields << undebitedText(rs, i).trimmed();
            fields << (undebitedText(rs, 4).trimmed() + u' ' + undebitedText(rs, 5).trimmed()).trimmed();
        }
        rs.Close();
        return fields;
    };
    QStringList fields = read(MainDb());
    if (fields.isEmpty()) {
        platform::db::Database archive = OpenArchDb();
        if (!archive.isNothing()) {
            fields = read(archive);
            archive.Close();
        }
    }
    return fields;
}

} // namespace

QList<UndebitedJournal> UndebitedJournals()
{
    QList<UndebitedJournal> journals;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL, LIB FROM CPT WHERE TYPE=2 AND NCPT LIKE '5*' AND NCPT NOT LIKE '53*' AND NCPT NOT LIKE '511*' "
                       "AND NCPT NOT LIKE '541*' ORDER BY JL"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = undebitedText(rs, 0);
        journals.append({code + u' ' + undebitedText(rs, 1), qint32(platform::Val(code))});
    }
    rs.Close();
    return journals;
}

QList<UndebitedLine> ListUndebitedCheques(qint32 journal, const QDate& before)
{
    const QString journals = undebitedJournalCondition(journal);
    struct Cheque {
        double total = 0;
        qint32 firstNum = 0;
    };
    QHash<UndebitedKey, Cheque> cheques;
    platform::db::Recordset totals = MainDb().OpenRecordset(
        QStringLiteral("SELECT PIECE, NUMJRL, SUM(MT) AS TOTALPIECE, MIN(NUM) AS FIRSTNUM FROM RBQ WHERE PIECE LIKE 'L*' AND ")
            + journals + QStringLiteral(" GROUP BY PIECE, NUMJRL"),
        platform::db::dbOpenSnapshot);
    for (; !totals.Eof(); totals.MoveNext()) {
        cheques.insert(undebitedKey(qint32(undebitedNumber(totals, 1)), undebitedText(totals, 0)),
                       {undebitedNumber(totals, 2), qint32(undebitedNumber(totals, 3))});
    }
    totals.Close();

    QSet<UndebitedKey> logged;
    platform::db::Recordset log = MainDb().OpenRecordset(
        QStringLiteral("SELECT DISTINCT LCRI.NUMJL, LCRI.PIECE FROM LCRI INNER JOIN RBQ ON LCRI.PIECE=RBQ.PIECE "
                       "AND LCRI.NUMJL=RBQ.NUMJRL WHERE RBQ.PIECE LIKE 'L*'"),
        platform::db::dbOpenSnapshot);
    for (; !log.Eof(); log.MoveNext())
        logged.insert(undebitedKey(qint32(undebitedNumber(log, 0)), undebitedText(log, 1)));
    log.Close();

    QString sql = QStringLiteral("SELECT NUM, NUMJRL, PIECE, [DATE], MT, NOECR, CPT, LIBELLE FROM RBQ WHERE PIECE LIKE 'L*' AND ") + journals;
    QList<platform::Variant> parameters;
    if (before.isValid()) {
        sql += QStringLiteral(" AND [DATE]<?");
        parameters << before;
    }
    sql += QStringLiteral(" AND NUMJRL NOT IN (SELECT VAL(JL) FROM CPT WHERE TYPE=2 AND NCPT LIKE '511*') ORDER BY RBQTRI, NUM");
    QList<UndebitedLine> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        UndebitedLine line;
        line.num = qint32(undebitedNumber(rs, 0));
        line.journal = qint32(undebitedNumber(rs, 1));
        line.piece = undebitedText(rs, 2);
        const platform::Variant date = rs.Value(3);
        if (platform::IsDate(date))
            line.date = platform::DateOfSerial(platform::CDate(date).number());
        line.mt = undebitedNumber(rs, 4);
        line.noEcr = qint32(undebitedNumber(rs, 5));
        line.account = undebitedText(rs, 6);
        line.label = undebitedText(rs, 7);
        const UndebitedKey key = undebitedKey(line.journal, line.piece);
        const auto cheque = cheques.constFind(key);
        if (cheque != cheques.cend()) {
            line.totalKnown = true;
            line.total = cheque->total;
            line.first = cheque->firstNum == line.num;
        }
        line.logged = logged.contains(key);
        lines.append(line);
    }
    rs.Close();
    return lines;
}

qint32 UndebitedLogRow(const UndebitedLine& line)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM LCRI WHERE [DATE]=? AND NUMJL=? AND PIECE=? AND ETAT=1 ORDER BY NUM"),
        platform::db::dbOpenSnapshot, {line.date, line.journal, line.piece});
    const qint32 num = rs.Eof() ? 0 : qint32(undebitedNumber(rs, 0));
    rs.Close();
    return num;
}

UndebitedLetter UndebitedLetterFor(const UndebitedLine& line)
{
    QStringList fields{line.piece.mid(1), line.date.toString(QStringLiteral("dd.MM.yyyy")),
                       line.totalKnown ? FormatNum(-line.total, AmountFormat()) : QStringLiteral("???")};
    UndebitedLetter letter;
    const qint32 logRow = UndebitedLogRow(line);
    if (logRow > 0) {
        letter.addressFromLog = true;
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT ADR1, ADR2, ADR3, ADR4, ADR5 FROM LCRI WHERE NUM=?"),
                                                            platform::db::dbOpenSnapshot, {logRow});
        for (int i = 0; i < 5; ++i)
            fields << undebitedText(rs, i);
        rs.Close();
    } else {
        fields << undebitedAccountAddress(line.account);
    }
    letter.parameter = QStringLiteral("CHEQUE=") + fields.join(u'\t');
    return letter;
}

} // namespace kvb
