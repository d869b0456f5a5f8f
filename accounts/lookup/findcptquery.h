// The query behind the account search: which CPT rows a typed text finds, in which order, and the
// caption the result gets. A number, a class and number ("4110-458"), a title beginning or, with a
// leading "*", a title holding the text; every typed character is bound, never pasted into SQL.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// The search mode set by the INIT commands: general, fee (client accounts to tax), notary.
enum class FindCptMode { General, Taxe, Notaire };

struct FindCptCriteria {
    QString text;          // Text1, trimmed by the search
    int combo = 0;         // 0 titles or numbers, 1 affair names
    FindCptMode mode = FindCptMode::General;
    bool saisie = false;   // bSaisie: accounts closed for entry are left out
    bool teleactes = false; // bTeleactes: client accounts of class 4110 only
    QString lClasse;       // a class the title searches keep to
    QString text2;         // an affair filter, "[null]" for accounts without one
    QString classeNotaires; // the class of the notaries' accounts
};

struct FindCptQuery {
    QString where;                     // with "?" for every typed value
    QList<platform::Variant> parameters;
    QString order;                     // the ORDER BY list
    QString caption;                   // the grid caption when something is found

    QString Sql() const;
    // The same query sorted another way (a click on a column heading).
    QString SqlOrderedBy(const QString& order) const;
};

// The query for the criteria; an empty text gives an empty where (no search at all).
FindCptQuery BuildFindCptQuery(const FindCptCriteria& criteria);

// How a typed text searches: a title (or an affair name with combo 1), a class and number
// ("4110-458", "4110 DUP"), or a number.
enum class FindCptTextKind { Title, ClassNumber, Number };
FindCptTextKind ClassifyFindCptText(const QString& text, int combo);

// The rest of a class-and-number text names one number (cut to six digits when it has them);
// false when it is a title.
bool FindCptRestNumber(QString& rest);
// That number as NCPT holds it: six digits.
QString FindCptSixDigitNumber(const QString& rest);

// The grid caption of a search that found accounts.
QString FindCptCaption(int combo, const QString& text);

// The caption of a search that found nothing.
QString FindCptNothingCaption();

// The number an account shows: NCPT for a general account, "4110-000458" for an auxiliary one.
QString DisplayedCptNumber(const QString& classe, const QString& ncpt);

// A typed title as a Jet LIKE pattern: every "*" stays a wildcard, every other special character
// ("[", "?", "#") finds itself.
QString TitleLikePattern(const QString& text);

} // namespace kvb
