// A participation to receive entered by hand (PARTAR with no fee note): read and written whole,
// and the checks of its boxes (deed date with its tariff lock, series, article reference,
// coefficient, percentage) that the record dialog runs as the user types.
#pragma once

#include "declarations/participations/participationshare.h"

namespace kvb {

struct ParticipationRecord {
    qint32 num = 0;     // 0 for a new participation
    qint32 account = 0; // the other notary, 0 when none chosen
    QString affaire;
    QString ref;
    ShareSheet sheet;
    int loadedVintage = 1; // ITARIF as read
    QString loadedDate;    // the deed date as read
};

// False when the row is gone. Amounts come formatted as the boxes show them.
bool LoadParticipationRecord(qint32 num, ParticipationRecord& record);
// Writes the row (added when record.num is 0 or gone): the deed date, or Null when it is not one;
// IDECRET, ITYPETAUX, ITARIF from the option and date, NUMJTX 0. Gives the row's NUM, kept in
// record.num.
qint32 SaveParticipationRecord(ParticipationRecord& record);

// A base shown: whole "###,###,###", else "###,##0.00"; "" when nil.
QString FormatShareBase(const QString& base);

// Each check: "" when accepted, else the message; the text may be rewritten.
// The deed date: completed against the accounting date; for a participation already saved, a
// date that moves it under another tariff goes back to the date as read.
QString CheckParticipationDeedDate(QString& text, const ParticipationRecord& record);
// 1978 series: "1" to "3" stand for "S1" to "S3"; a progressive scale of the tariff variables.
QString CheckParticipationSerie(QString& text);
// The reference of article 444-175 however typed ("a.444 - 175"): "A. 444-175"; "" otherwise.
QString NormaliseArt444175(const QString& text);
// The ARTICLE text of an article of the tariff, "" when it has none.
QString ParticipationArticleText(int vintage, int article);
// 1978 coefficient: a nil value gets its message, yet stays and is accepted; an empty one becomes "1"
// when the line has a base.
QString CheckParticipationCoefficient(QString& text, const QString& base);
// Percentage: "50" reads "50 %"; outside 0 to 100 % it is emptied.
QString CheckParticipationPercent(QString& text);

// What blocks the save: the account, then a line with a base and no nature (line set, 0 to 6).
QString ParticipationSaveRefusal(const ParticipationRecord& record, int& line);

} // namespace kvb
