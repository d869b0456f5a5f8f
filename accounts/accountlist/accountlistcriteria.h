// The criteria of the account list and what they make: the readable title of the search, the
// condition on CPT as the office reads it, and the queries that run it with every typed value
// bound. One query per chosen notary or clerk reference, in list order.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

namespace accountlistbalance {
constexpr int Tous = 0;
constexpr int Debiteurs = 1;
constexpr int Crediteurs = 2;
constexpr int Soldes = 3;
constexpr int NonSoldes = 4;
} // namespace accountlistbalance

namespace accountlistref {
constexpr int Aucune = 0;
constexpr int Particuliere = 1;
constexpr int Notaire = 2;
constexpr int Clerc = 3;
} // namespace accountlistref

struct AccountListCriteria {
    QString classCode;        // the first four characters of the chosen class
    int relance = 0;          // ComboRel: 0 every level, k the level k - 1
    QString relanceText;
    bool range = false;       // "De"
    QString from, to;
    int balance = accountlistbalance::Tous;
    bool moreThan = true;     // "de plus de", else "de moins de"
    QString amount;           // as typed
    int refMode = accountlistref::Aucune;
    QString ref;              // the particular reference typed
    QStringList refItems;     // the notary or clerk references chosen, in list order
    qint32 category = -1;     // CATCPT NUM, 0 "Ordinaire", -1 every category
    QString categoryText;
    bool byNumber = false;    // "Numéro", else "Nom"
    bool descending = false;
    QString lastEntryBefore;  // "Dernière écriture antérieure au", a date or empty
    QString feesSettledBefore; // "Toutes taxes terminées avant le", a date or empty
};

struct AccountListQuery {
    QString sql;
    QList<platform::Variant> parameters;
    QString where; // the condition on CPT alone, without the order, taking the same parameters
};

struct AccountListPlan {
    QString title;       // the criteria as the caption and the print show them
    QString condition;   // the condition as written for the reader, values in place
    QList<AccountListQuery> queries;
};

// refNotaire and refClerc: parameters 179 and 180, which decide how a chosen reference is
// matched inside REF ("notary/clerk" when both are in use).
AccountListPlan PlanAccountList(const AccountListCriteria& criteria, const QString& refNotaire, const QString& refClerc);

// The caption of the grid: "Tous :  12 comptes", "... :  1 compte", the title alone when empty.
QString AccountListCaption(const QString& title, int rows);

// The references of parameter 179 or 180, separated by "/", blank items left out.
QStringList AccountListRefItems(const QString& parameter);

} // namespace kvb
