/*
 * Holds the six fixed articles in one table and makes from it both their article rows and their
 * value rows, then writes rows of either kind, fixed or not, to the tables of a prefix. The Add
 * functions only append to the caller's vector; nothing reaches the database before the Write
 * functions run. These open no transaction, so undoing a partial write rests with the caller.
 */
#include "schema/tariffbuild/tariffrows.h"

#include "core/text/strings/textclean.h"
#include "schema/tariffbuild/tarifftexts.h"

namespace kvb {

namespace {

using platform::Variant;

// Marks a null field in the table below, where 0 is a real value and so cannot serve; Nullable
// turns it into an empty Variant.
constexpr int kNull = -1;

struct FixedArticle {
    int number;
    const char* reference;
    const char* tab5;
    int kind;
    const char* account;
    int cappable;
    int enterable;
    int reduction;
    const char* label;
    const char* referral;
};

// An empty referral also carries meaning: AddFixedValues makes exactly those rows reducible. The
// texts hold accents and are read back with fromUtf8.
const FixedArticle kFixedArticles[] = {
    {10001, "A. 444-94", "58", 1, "706201", 1, kNull, kNull,
     "La revente de locaux, appartements ou maisons, passée dans l'office notarial qui a reçu le 1er acte de vente dans les 3 ans de la 1ère vente.",
     "Utilisez les article(s) A. 444-92 et/ou A. 444-93 auxquels cet article renvoie."},
    {10002, "A. 444-97", "61", 1, "706201", 1, kNull, kNull,
     "La revente d’un local d’habitation mentionné à l’article A. 444-95, passée dans l'office notarial qui a reçu le 1er acte de vente dans les 3 ans de la 1ère vente.",
     "Utilisez les article(s) A. 444-95 et/ou A. 444-96 auxquels cet article renvoie."},
    {10003, "A. 444-140 2", "130", 1, "706201", kNull, kNull, kNull, "Translation d'hypothèque partielle",
     "Utilisez les article(s) A. 444-140 1 et/ou A. 444-136 auxquels cet article renvoie."},
    {10004, "A. 444-XXX prop.", "1001", 1, "7062", 0, 1, 1, "Emolument proportionnel non référencé dans le tarif", ""},
    {10005, "A. 444-XXX fixe", "1002", 2, "70611", 0, 1, kNull, "Emolument fixe non référencé dans le tarif", ""},
    {10006, "A. 444-XXX form.", "1003", 3, "70612", 0, 1, kNull, "Emolument de formalités non référencé dans le tarif", ""},
};

Variant Nullable(int value)
{
    return value == kNull ? Variant() : Variant(value);
}

// Cuts a text to the size of its field; a shorter one passes whole.
Variant Text(const QString& text, int size)
{
    return text.left(size);
}

} // namespace

// Works on a copy, so that label keeps its accents for display.
QString TariffArticle::SearchLabel() const
{
    QString search = label;
    return RemoveAccents(search);
}

// Both bounds are included: 10001 to 10003 gives the three articles that refer to others, 10004 to
// 10006 the three outside the tariff. Fields not set here, such as para and minimum, keep their
// empty defaults.
void AddFixedArticles(std::vector<TariffArticle>& rows, int first, int last)
{
    for (const FixedArticle& fixed : kFixedArticles) {
        if (fixed.number < first || fixed.number > last)
            continue;
        TariffArticle row;
        row.number = fixed.number;
        row.reference = QString::fromUtf8(fixed.reference);
        // The lists sort every article on its key, these ones too.
        row.ordre = TariffOrdre(row.reference);
        row.tab5 = QString::fromUtf8(fixed.tab5);
        row.kind = fixed.kind;
        row.account = QString::fromUtf8(fixed.account);
        row.label = QString::fromUtf8(fixed.label);
        row.cappable = Nullable(fixed.cappable);
        row.enterable = Nullable(fixed.enterable);
        // One figure serves both reductions: 1 for article 10004, null for the other five.
        row.r10 = Nullable(fixed.reduction);
        row.r40 = Nullable(fixed.reduction);
        rows.push_back(row);
    }
}

// Takes no range, unlike AddFixedArticles: each call appends all six rows, so a second call on the
// same vector would double them.
void AddFixedValues(std::vector<TariffValue>& rows)
{
    for (const FixedArticle& fixed : kFixedArticles) {
        TariffValue row;
        row.reference = QString::fromUtf8(fixed.reference);
        row.tab5 = QString::fromUtf8(fixed.tab5);
        row.referral = QString::fromUtf8(fixed.referral);
        // Article 10004 has no referral and gets 1; 10001 sends the reader to other articles and
        // gets null.
        row.reducible = row.referral.isEmpty() ? Variant(1) : Variant();
        rows.push_back(row);
    }
}

// The prefix is joined into the SQL because a table name cannot be a parameter. The values bind by
// position, so their order must follow the column list.
void WriteTariffArticles(platform::db::Database& db, const QString& prefix, const std::vector<TariffArticle>& rows)
{
    const QString sql = QStringLiteral("INSERT INTO ") + prefix
        + QStringLiteral("ARTICLES (NUMTAXENOT, ORDRE, PROPFIXEFORM, NOCPT, LIB, LIBRECH, ARTICLE, TAB5, ECRETABLE, PARA, SPARA, "
                         "SAISISSABLE, MINIMUM, R10, R40) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const TariffArticle& row : rows) {
        // The label goes in whole, while its search form stops at 255 characters.
        db.Execute(sql, {row.number, Text(row.ordre, 30), row.kind, Text(row.account, 10), row.label, Text(row.SearchLabel(), 255),
                         Text(row.reference, 25), Text(row.tab5, 15), row.cappable, Text(row.para, 15), Text(row.spara, 15),
                         row.enterable, row.minimum, row.r10, row.r40},
                   platform::db::dbFailOnError);
    }
}

void WriteTariffValues(platform::db::Database& db, const QString& prefix, const std::vector<TariffValue>& rows)
{
    const QString sql = QStringLiteral("INSERT INTO ") + prefix
        + QStringLiteral("TARIF (ARTICLE, TAB5, NOMVAR, VALVAR, MODTAUX, MODFIXE, RENVOI, REMISABLE, REM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const TariffValue& row : rows) {
        // The variable name is derived here from the table-5 number: "58" gives "T5-58".
        db.Execute(sql, {Text(row.reference, 25), Text(row.tab5, 15), Text(QStringLiteral("T5-") + row.tab5, 20), Text(row.value, 255),
                         Text(row.rate, 255), Text(row.fixed, 255), Text(row.referral, 255), row.reducible, row.remark},
                   platform::db::dbFailOnError);
    }
}

} // namespace kvb
