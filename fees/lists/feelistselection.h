// The selection of the fee list window, in its two modes: the list of fee notes ("Liste des
// taxes") and the capping statistics over the invoiced proportional-emolument lines ("Statistique
// écrêtement"). The fields the user chose become one query, its bound values and the grid's
// caption that summarises them.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <optional>

namespace kvb {

enum class FeeListState { All, Open, Finished };                   // "Toutes", "En cours", "Terminées"
enum class FeeListSort { Number, Name, Reference, Date, Template };  // "Numéro" … "Canevas"
enum class FeeListAnnex { Any, With, Without, Missing };             // "Indifférent", "Avec", "Sans", "Manquant"

struct FeeListSelection {
    // Deed-date limits ("Limité du "): each box's text, a box that holds no date limits nothing.
    bool limited = false;
    QString from;
    QString to;

    // List mode.
    FeeListState state = FeeListState::All;
    std::optional<QString> reference; // none for "Toutes"; "*" and "?" are wildcards
    FeeListSort sort = FeeListSort::Number;
    bool estatesOnly = false;          // "Déclarations de succession"
    FeeListAnnex secondNotary = FeeListAnnex::Any;
    FeeListAnnex reduction = FeeListAnnex::Any;

    // Capping mode: the object or description, the tariff code and the base.
    QString object;
    bool objectExcluded = false;   // "ne contenant pas"
    QString tariff;
    bool tariffExcluded = false;   // "différent de"
    QString base;
    bool baseAbove = false;        // "supérieure à"
};

struct FeeListQuery {
    QString sql;
    QList<platform::Variant> parameters;
    QString caption;
};

// The notes of the list mode, joined to their client accounts; notaries is the class of the
// notaries' collective accounts (parameter 143) the missing second-notary notes are looked for on.
FeeListQuery FeeListNotesQuery(const FeeListSelection& selection, const QString& notaries);

// The workstation's capping rows joined to their notes and client accounts; no order.
FeeListQuery FeeListCappingQuery(const FeeListSelection& selection, int workstation);

// The deed date a box holds, when it holds one.
std::optional<QDate> FeeListDate(const QString& text);

} // namespace kvb
