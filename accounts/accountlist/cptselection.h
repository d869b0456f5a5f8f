// The account selection of the account reports and letter series: from the choices of its dialog,
// the condition on CPT (the reader's text and the bound one), the sort clause, the balance code
// and the description; then the period and last-movement limits the driver derives.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

namespace cptselectionsort {
constexpr int Numero = 0;
constexpr int Nom = 1;
constexpr int Solde = 2;
} // namespace cptselectionsort

struct CptSelectionChoices {
    QString classItem;          // the chosen item of "Type de comptes"; general accounts when generalAccounts
    bool generalAccounts = true;
    bool range = false;         // "De"
    QString from, to;
    int balance = 0;            // accountlistbalance values
    bool moreThan = true;
    QString amount;
    bool particularRef = false;
    QString ref;
    qint32 category = -1;       // -1 every category
    QString categoryText;
    bool newDepositPeriod = false; // the new deposit-account period is in force
    bool soldesNonClos = false; // "Comptes soldés, mais DO non-clôturé"
    bool nonMigres = false;     // "Comptes non migrés nouveau DO"
    bool migres = false;        // "Comptes migrés nouveau DO"
    int sort = cptselectionsort::Numero;
    bool descending = false;
    bool crpcen = false;        // "Comptes inclus dans le calcul de la CRPCEN"
};

struct CptSelectionClause {
    QString lWhere;    // the condition as the reader sees it, values in place
    QString where;     // the same with "?" for every typed value
    QList<platform::Variant> values;
    QString lOrder;
    QString lSolde;
    QString lWhereLib;
};

CptSelectionClause SetCptSelectionClause(const CptSelectionChoices& choices);

// "Limite chronologique": 0 "Pas de limite", 1 "Limité à partir du", 2 "Uniquement le mois de ",
// 3 "Limité à fin"; months 1 to 12 of the month lists.
struct CptSelectionPeriodChoice {
    int option = 0;
    int onlyMonth = 1;
    int endMonth = 1;
    QString fromText, toText;
};

struct CptSelectionPeriod {
    QString from; // "DD/MM/YYYY" or ""
    QString to;
};

// accountingDate: parameter 2; reopening: parameter 58. A start on or before the reopening date
// is dropped.
CptSelectionPeriod CptSelectionDates(const CptSelectionPeriodChoice& choice, const QString& accountingDate,
                                     const QString& reopening);

// The last-movement choice (0 "Moins de 3 mois", 1 "Entre 3 mois et un an", 2 "Plus d'un an",
// 3 "Autre (saisir une date)"): upper bound, a tab and lower bound, or a single upper bound;
// passed back unchanged without a choice (-1).
QString CptSelectionLastMovement(int choice, const QString& otherDate, const QString& accountingDate,
                                 const QString& passed);

// The month names of the month lists, January to the month of the accounting date.
QStringList CptSelectionMonths(const QString& accountingDate);

} // namespace kvb
