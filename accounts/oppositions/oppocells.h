// The rules of the cells of the two lists edited inside the account window: the oppositions of an
// account (amount and dates) and the co-owners of an owner account (the co-owner chosen and its
// share), with the check that the shares make up the whole property.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// "Montant": the text read as an amount and rewritten in the amount format. FCpt (not rentWindow)
// refuses an amount above 9 999 999,99 and empties the text.
bool OppoAmountCell(QString& text, bool rentWindow);

// "Date" and "Réglé le": empty, or a date completed from the accounting date and rewritten
// "DD/MM/YYYY"; a refused text is emptied.
bool OppoDateCell(QString& text);

// "Part": a share typed as a fraction ("1/3"), a decimal or a percentage. Refused when it reads as
// an amount of 0 without being empty, or when its value is above 99; a value above 1 is rewritten
// as a percentage ("50,00 %"), a smaller one stays as typed. text keeps the typing when refused.
bool IndivShareCell(QString& text);

// The co-owner chosen in "Propriétaire" for the row whose co-owner is currentNum: accepted when it
// is of the owner's class, is not the owner and is not on another row; Unchanged when it is the
// row's own co-owner.
enum class CoOwnerChoice { Accepted, Unchanged, Refused };
struct CoOwnerCandidate {
    qint32 num = 0;
    QString classe;
};
CoOwnerChoice CheckCoOwnerChoice(const CoOwnerCandidate& chosen, const QString& ownerClasse, qint32 ownerNum,
                                 qint32 currentNum, const std::vector<qint32>& otherRows);

// The refusal of co-owner shares that do not add up to the whole: empty when the total (each share
// read as a formula, brought to two decimals) is exactly 1 or when there is no share.
QString CheckIndivSharesTotal(const QStringList& shares);

} // namespace kvb
