// The pieces the account list and the account selection build their conditions and descriptions
// from, written the same way in both.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// A condition in two forms: the reader's, values written in place, and the one that runs, with
// "?" for every value.
struct CriteriaCondition {
    QString shown;
    QString bound;
    QList<platform::Variant> values;

    void add(const QString& shownPart, const QString& boundPart, const QList<platform::Variant>& boundValues = {})
    {
        shown += shownPart;
        bound += boundPart;
        values += boundValues;
    }
};

// The title range: LIB from the start text, up to the end text followed by "ZZZZZZZ"; the
// description 'De "S" A "E"' of the bounds given (both texts trimmed, either may be blank).
QString CriteriaTitleRange(CriteriaCondition& condition, const QString& from, const QString& to);

// The text between double-quote characters, as descriptions show typed values.
QString CriteriaQuoted(const QString& text);
// The text as an SQL literal, for the condition the reader sees (never run).
QString CriteriaSqlText(const QString& text);
// Appends a description part, after " - " when the description is not empty.
void CriteriaAddPart(QString& description, const QString& part);
// A typed reference trimmed, a trailing "*" moved to its front.
QString CriteriaMovedStar(const QString& typed);
// A typed amount read as a plain number ("." decimal mark, up to the first other character) and
// written in the amount format.
QString CriteriaAmountText(const QString& typed);
// "Soldés", "Non soldés", "Débiteurs " or "Créditeurs " with "de plus de "/"de moins de " and the
// amount when one is typed; empty for every balance.
QString CriteriaBalanceTitle(int balance, bool moreThan, const QString& amount);

} // namespace kvb
