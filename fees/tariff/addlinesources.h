// What the add-line dialog offers: the accounts of each kind of line, the office's formality
// lines with their latest tariff, the fee lines invoiced in the last twelve months (each distinct
// line once, with its latest date), and the accounts the 2016 decree refuses.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// The kinds of line, in the order of the dialog's options.
enum class AddLineKind { Tresor = 0, Debours = 1, EmolProportionnel = 2, EmolFixeActe = 3, EmolFixeFormalites = 4, Honoraire = 5,
                         CompteSpecifique = 6, Article = 7 };

// The condition on the account field of the kind ("AND (…)"), its values bound; articleCategory
// is the chosen article's PROPFIXEFORM in the article kind (0: none yet).
struct AccountFilter {
    QString sql;
    QList<platform::Variant> params;
};
AccountFilter AddLineAccountFilter(AddLineKind kind, int articleCategory, const QString& field = QStringLiteral("NCPT"));

// The cells of a grid row: account, nature, tariff reference, series, coefficient or price.
struct AddLineRow {
    QString account;
    QString nature;
    QString tarif;
    QString serie;
    QString prix;
    QString date; // DD/MM/YYYY, history rows only
};

// The formality lines, each on account 70612000 with the latest value of its tariff.
std::vector<AddLineRow> ReadAddLineFormalities();
// Those whose label holds the text, both read with É, È and Ê as E, case kept; all for "".
std::vector<AddLineRow> FilterAddLineFormalities(const std::vector<AddLineRow>& rows, const QString& text);

// The invoiced lines of the kind's accounts whose label holds the text, with a price or a series,
// dated from twelve months before the accounting date on, newest first; a line that differs from
// a newer one only by blanks is left out. Nothing for a blank text.
std::vector<AddLineRow> SearchAddLineHistory(AddLineKind kind, const QString& text);

// The account begins with one of the prefixes of parameter 422 (read up to its first empty item).
bool IsAccountIncompatible2016(const QString& account);

} // namespace kvb
