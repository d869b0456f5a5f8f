// The saved paper forms: one row per box in DECLTVA (the VAT return) or DECLTIM (form 2646),
// "L" and the box's code, its value as text, and how a text box is aligned. A table holds the one
// declaration in hand; every save replaces it whole.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kvb::declarations {

// TYPE of a saved row: a text box right-aligned (amounts) or centred; anything else 0.
inline constexpr int DeclRowRight = -1;
inline constexpr int DeclRowCentred = -2;

struct DeclRow {
    QString code;  // the box's code, trimmed: "32", "DATE"
    QString texte; // a text box's text, a combo's list index
    int type = 0;
};

// The code of a tag: the text before its first ";" (the whole tag without one), trimmed.
QString DeclTagCode(const QString& tag);
// The formula of a computed box's tag ("18;=9+11" gives "9+11"), "" for a box that is typed.
QString DeclTagFormula(const QString& tag);

// Replaces the table's rows by these, in one transaction: when a write fails the saved
// declaration stays as it was and the error goes to the caller.
void SaveDeclRows(const QString& table, const QList<DeclRow>& rows);

// The saved texts by code; two rows with the same code give the first (by NUM).
QMap<QString, QString> LoadDeclRows(const QString& table);

// Deletes the rows, except those of the codes kept.
void ClearDeclRows(const QString& table, const QStringList& keptCodes = {});

} // namespace kvb::declarations
