// Which notarial tariff a fee note or project falls under: the decree of 1978 (0), of 2016 (1) or
// of 2020 (2), from its decree option and its deed date.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

// Option 1 gives 1, option 2 gives 0, any other non-zero option 2. The automatic option (0) reads
// the deed date: before 01/05/2016 gives 0, then 1 until the 2020 tariff's start (while it is
// switched on), then 2; without a valid deed date, the accounting date decides between 1 and 2.
int GetMillesimeSuivantDate(int decreeOption, const QString& deedDate);

// The post-2016 tariff applies: options 1 and 3 yes, option 2 no; the automatic option yes from a
// deed of 01/03/2016 on, or without a valid deed date. Its bound is not the regime's 01/05/2016.
bool IsNouveauTarif(int decreeOption, const QString& deedDate);

// "décret du 8 mars 1978", "… 26 février 2016", "… 28 février 2020" for 0, 1, 2, or with dated,
// "décret du 08/03/1978" and so on. Any other value is a programming error (error 5 raised).
QString GetLibDecretSuivantMillesime(int millesime, bool dated);
// "Décret du 26/02/2016" for the tables "D2016_", "Décret du 28/02/2020" for any other.
QString GetLibDecretSuivantPrefixe(const QString& prefix);

// One row of the decree choice: its text and the decree option it stands for.
struct DecretChoice {
    QString text;
    int option;
};
// The decree choices in the order shown (automatic, 2020, 2016, 1978); a project's automatic row
// reads "du projet". With mayHide2020, the 2020 row goes while the 2020 tariff is switched off,
// except for a project.
QList<DecretChoice> DecretChoices(bool mayHide2020, bool project);

} // namespace kvb
