// The rows of a vintage's article and tariff-value tables as the build makes them, the fixed rows
// every vintage holds, and their writing.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb {

struct TariffArticle {
    int number = 0; // NUMTAXENOT
    QString ordre;
    platform::Variant kind; // PROPFIXEFORM
    QString account;        // NOCPT
    QString label;          // LIB
    QString reference;      // ARTICLE
    QString tab5;
    platform::Variant cappable; // ECRETABLE
    QString para;
    QString spara;
    platform::Variant enterable; // SAISISSABLE
    platform::Variant minimum;
    platform::Variant r10;
    platform::Variant r40;

    QString SearchLabel() const; // LIBRECH
};

struct TariffValue {
    QString reference; // ARTICLE
    QString tab5;
    QString value;    // VALVAR
    QString rate;     // MODTAUX
    QString fixed;    // MODFIXE
    QString referral; // RENVOI
    platform::Variant reducible; // REMISABLE
    QString remark;   // REM
};

// The fixed articles numbered first to last (10001 to 10006): the resales and the partial transfer
// that refer to other articles, and the three articles outside the tariff.
void AddFixedArticles(std::vector<TariffArticle>& rows, int first, int last);
// The value rows of the six fixed articles.
void AddFixedValues(std::vector<TariffValue>& rows);

// The rows written to the tables of the prefix ("D2016_"), texts cut to their fields' sizes.
void WriteTariffArticles(platform::db::Database& db, const QString& prefix, const std::vector<TariffArticle>& rows);
void WriteTariffValues(platform::db::Database& db, const QString& prefix, const std::vector<TariffValue>& rows);

} // namespace kvb
