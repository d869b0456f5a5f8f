#include "payments/statement/bankstatementprint.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <cmath>

namespace kvb {

namespace {

constexpr qint32 statementFirstRow = 90;
constexpr qint32 statementRowHeight = 14;

qint32 statementTop(qint32 row)
{
    return statementFirstRow + statementRowHeight * row;
}

PrintJobRect statementRect(qint32 left, qint32 right, qint32 row, qint32 rows = 1)
{
    return {left, statementTop(row), right, statementTop(row) + statementRowHeight * rows};
}

void statementRegular()
{
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

void statementBold()
{
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
}

QString statementDate(const platform::Variant& value, const QString& format)
{
    return platform::IsDate(value) ? FormatNum(platform::CDate(value), format) : QString();
}

// A negative amount in the debit column, a positive one in the credit column, zero in neither.
void statementAmount(double amount, qint32 row)
{
    if (amount == 0)
        return;
    const qint32 left = amount < 0 ? 445 : 528;
    PrintJobText(statementRect(left, left + 80, row), FormatNum(std::abs(amount), AmountFormat()), PrintJobAlign::Right);
}

void statementBalance(const QString& caption, const QString& date, const QString& balance, qint32 row)
{
    statementBold();
    PrintJobText(statementRect(48, 326, row), caption + statementDate(date, QStringLiteral("DD.MM.YYYY")), PrintJobAlign::Right);
    statementAmount(ParseMt(balance), row);
}

void statementHeadings(bool pointing, qint32 row)
{
    statementBold();
    const struct {
        qint32 left, right;
        const char* text;
        qint32 align;
    } headings[] = {
        {10, 55, "DATE", PrintJobAlign::Centre},     {58, 336, "LIBELLE", PrintJobAlign::Left},
        {339, 384, "VALEUR", PrintJobAlign::Centre}, {387, 442, "PIECE", PrintJobAlign::Centre},
        {445, 525, "DEBIT", PrintJobAlign::Centre},  {528, 608, "CREDIT", PrintJobAlign::Centre},
    };
    for (const auto& h : headings)
        PrintJobText(statementRect(h.left, h.right, row), QString::fromLatin1(h.text), h.align);
    if (pointing)
        PrintJobText(statementRect(621, 741, row), QStringLiteral("PIECE/ECR. POINTée").toUpper(), PrintJobAlign::Centre);
    statementRegular();
    const qint32 top = statementTop(row);
    for (const qint32 y : {top - 2, top + 14, top + 16})
        PrintJobLine(10, y, 735, y);
}

// The pointing cell of a line; true when the line was pointed on its amount alone.
bool statementPointing(const platform::db::Recordset& line, qint32 row)
{
    if (platform::Val(platform::CStr(GetField(line, QStringLiteral("POINTE")))) == 0) {
        PrintJobText(statementRect(621, 726, row), QStringLiteral("-- Pas pointé --"), PrintJobAlign::Centre);
        return false;
    }
    const QString piece = platform::CStr(GetField(line, QStringLiteral("PIECEKVB")));
    platform::db::Recordset entries = MainDb().OpenRecordset(
        QStringLiteral("SELECT NOECR FROM RBQTMP,RBQ WHERE NUMECR=RBQ.NUM AND RBQTMP.PIECE=? GROUP BY NOECR ORDER BY NOECR"),
        platform::db::dbOpenSnapshot, {piece});
    if (entries.Eof())
        return false;
    QString text = piece + QStringLiteral(" / ") + FormatNum(entries.Value(0), QStringLiteral("000000"));
    entries.MoveNext();
    if (!entries.Eof())
        text += QStringLiteral("...");
    entries.Close();
    PrintJobText(statementRect(621, 726, row), text, PrintJobAlign::Left);
    if (!platform::CStr(GetField(line, QStringLiteral("PIECE"))).isEmpty())
        return false;
    PrintJobFont(QStringLiteral("Courrier New"), 8, true, false, false);
    PrintJobText(statementRect(729, 734, row), QStringLiteral("*"), PrintJobAlign::Right);
    statementRegular();
    return true;
}

} // namespace

bool PrintReleveBancaire(platform::db::Recordset& lines, const BankStatementEnds& ends, bool pointing, const QString& title)
{
    if (lines.Eof())
        return false;
    const QString subtitle = QStringLiteral("AU ") + statementDate(ends.closingDate, QStringLiteral("DD.MM.YYYY"));
    OpenPrintJob(title);
    qint16 page = 0;
    qint32 row = 0;
    bool starred = false;
    for (; !lines.Eof(); lines.MoveNext()) {
        if (row > 60) {
            EndPrintPage();
            row = 0;
        }
        if (row == 0) {
            NewPrintPage();
            PrintReportHeader(title, subtitle, ++page, true, 0);
            statementHeadings(pointing, row);
            row += 2;
            if (page == 1) {
                statementBalance(QStringLiteral("Ancien solde au "), ends.openingDate, ends.openingBalance, row);
                statementRegular();
                row += 2;
            }
        }
        QString wrapped;
        const QString label = platform::CStr(GetField(lines, QStringLiteral("LIBELLE")));
        const qint32 rows = qMax<qint32>(1, WrapPrintText(label, wrapped, 263, false));
        PrintJobText(statementRect(10, 55, row), statementDate(GetField(lines, QStringLiteral("DATE")), QStringLiteral("DD.MM.YY")),
                     PrintJobAlign::Left);
        PrintJobText(statementRect(58, 336, row, rows), rows > 1 ? wrapped : label, PrintJobAlign::Left);
        PrintJobText(statementRect(339, 384, row), statementDate(GetField(lines, QStringLiteral("DATEVAL")), QStringLiteral("DD.MM.YY")),
                     PrintJobAlign::Left);
        PrintJobText(statementRect(387, 442, row), platform::CStr(GetField(lines, QStringLiteral("PIECE"))), PrintJobAlign::Centre);
        const platform::Variant amount = lines.Value(QStringLiteral("MONTANT"));
        statementAmount(amount.isNull() ? 0 : amount.number(), row);
        if (pointing && statementPointing(lines, row))
            starred = true;
        row += rows;
    }
    ++row;
    statementBalance(QStringLiteral("Nouveau solde au "), ends.closingDate, ends.closingBalance, row);
    if (starred) {
        const char* notes[] = {
            "l'étoile en fin de ligne indique que l'opération a été pointée sur le seul critère 'montant', car la valeur",
            "de la colonne 'PIECE' fournie par la banque est à blanc et le montant ne présente pas de doublon en comptabilité.",
            "Le pointage sur le seul critère 'MONTANT' est incertain. Vous devez contrôler le pointage de l'opération.",
        };
        for (int i = 0; i < 3; ++i)
            PrintJobText(statementRect(10, 735, row + 2 + i), QString::fromUtf8(notes[i]).toUpper(), PrintJobAlign::Centre);
    }
    statementRegular();
    EndPrintPage();
    return true;
}

} // namespace kvb
