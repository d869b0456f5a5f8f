/*
 * Moves a CRPCEN declaration between memory and the DECLCRP table. Loading and saving walk the
 * field list through the same filter and the grids through the same cell visitor, so the codes
 * written by one are the codes looked up by the other. Loading first gathers the rows in a hash
 * and then picks from it, so a row whose code matches no field or cell is simply ignored.
 */
#include "declarations/crpcen/crpcenstore.h"

#include "declarations/crpcen/crpcenfields.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// Every field is kept but the period selector the office's layout hides.
bool crpcenstoreKept(const CrpcenField& field, bool alsaceMoselle)
{
    // Fields that are not selectors belong to both layouts.
    if (field.kind != CrpcenKind::Selector)
        return true;
    // Comparing the two booleans covers both layouts: with alsaceMoselle true only the selector of
    // the quarterly page passes, with false only one on another page (false == false).
    return (field.page == CrpcenPage::Quarterly) == alsaceMoselle;
}

// Lines count from 1 and columns from 0. The line is not handed to the visitor, as the code
// already contains it and a cell's type depends on grid and column alone.
template <typename Visit>
void crpcenstoreEachCell(Visit visit)
{
    for (int grid = 0; grid < crpcenGridCount; ++grid)
        for (int line = 1; line <= CrpcenGridLines(grid); ++line)
            for (int column = 0; column < CrpcenGridColumns(grid); ++column)
                visit(grid, column, CrpcenCellCode(grid, line, column));
}

} // namespace

bool CrpcenDeclarationHeld(platform::db::Database database)
{
    platform::db::Recordset rs = database.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM DECLCRP"), platform::db::dbOpenSnapshot);
    const bool held = !rs.Eof();
    rs.Close();
    return held;
}

CrpcenDeclaration LoadCrpcenDeclaration(bool alsaceMoselle, platform::db::Database database)
{
    // The first row of a code counts, as a lookup of it would find.
    QHash<QString, QString> stored;
    // Ordering by NUM settles which of several rows with the same code comes first.
    platform::db::Recordset rs =
        database.OpenRecordset(QStringLiteral("SELECT LCODE, TEXTE FROM DECLCRP ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant lcode = rs.Value(u"LCODE");
        if (lcode.isNull())
            continue;
        const QString code = platform::CStr(lcode);
        const platform::Variant text = rs.Value(u"TEXTE");
        // A Null text is stored as an empty string and still counts as the first row, so a later
        // duplicate does not fill it in.
        if (!stored.contains(code))
            stored.insert(code, text.isNull() ? QString() : platform::CStr(text));
    }
    rs.Close();

    CrpcenDeclaration declaration;
    for (const CrpcenField& field : CrpcenFields()) {
        if (!crpcenstoreKept(field, alsaceMoselle))
            continue;
        const QString text = stored.value(QStringLiteral("L") + field.code);
        switch (field.kind) {
        case CrpcenKind::Selector:
            // Empty or non-numeric text converts to 0, the first entry of the list.
            declaration.period = text.toInt();
            break;
        case CrpcenKind::Check:
            declaration.checks.insert(field.code, text.trimmed() == QLatin1String("1"));
            break;
        case CrpcenKind::Text:
            declaration.texts.insert(field.code, text);
            break;
        }
    }
    crpcenstoreEachCell([&](int, int, const QString& code) { declaration.cells.insert(code, stored.value(code)); });
    return declaration;
}

void SaveCrpcenDeclaration(const CrpcenDeclaration& declaration, bool alsaceMoselle, platform::db::Database database)
{
    const QString insert = QStringLiteral("INSERT INTO DECLCRP (LCODE, TEXTE, TYPE) VALUES (?, ?, ?)");
    platform::db::RunInTransaction([&] {
        database.Execute(QStringLiteral("DELETE * FROM DECLCRP "));
        for (const CrpcenField& field : CrpcenFields()) {
            // The two selectors share one code, so writing both would leave two rows for it.
            if (!crpcenstoreKept(field, alsaceMoselle))
                continue;
            QString text;
            switch (field.kind) {
            case CrpcenKind::Selector:
                text = QString::number(declaration.period);
                break;
            case CrpcenKind::Check:
                // A box absent from the hash reads false and is written as "0".
                text = declaration.checks.value(field.code) ? QStringLiteral("1") : QStringLiteral("0");
                break;
            case CrpcenKind::Text:
                text = declaration.texts.value(field.code);
                break;
            }
            database.Execute(insert, {QStringLiteral("L") + field.code, text, CrpcenFieldType(field)});
        }
        // Cell codes go in as they are, without the "L" put before field codes.
        crpcenstoreEachCell([&](int grid, int column, const QString& code) {
            database.Execute(insert, {code, declaration.cells.value(code), CrpcenCellType(grid, column)});
        });
    });
}

void ClearCrpcenDeclaration(platform::db::Database database)
{
    database.Execute(QStringLiteral("DELETE * FROM DECLCRP "));
}

} // namespace kvb
