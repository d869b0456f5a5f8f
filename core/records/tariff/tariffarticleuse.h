// How the office uses the tariff articles: the account and label it last gave each one (table
// D2016_ETUDE, whatever the tariff), and the check of an article line's account.
#pragma once

#include <QString>

namespace kvb {

// The account and label last used for the article; false (both left as they are) when none.
bool ReadEtudeArticle(int article, QString& account, QString& label);
// Remembers the account and label of the article, adding its row when it has none.
void SaveEtudeArticle(int article, const QString& account, const QString& label);

// True when the account is refused for the article: a property-sale article outside 706201 (told
// so), or a cappable article outside 706201 whose user answers No to the warning that its
// emolument will not count in the capping.
bool VerifArticle706201(const QString& account, int article);

} // namespace kvb
