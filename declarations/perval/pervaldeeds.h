// The deeds to send to Perval (PERVAL rows of state 1) as the "Gestion Perval" window lists,
// corrects, deletes, selects and prints them.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>

namespace kvb {

struct PervalDeed {
    qint32 num = 0;
    QString repertory;
    QString date; // "DD/MM/YYYY", "" without one
    QString parties;
};

// By date, then repertory number.
QList<PervalDeed> PervalDeedsToSend(platform::db::Database database);

// The deed's three values written (a date that is none stored empty); false when another
// workstation deleted it meanwhile.
bool UpdatePervalDeed(const PervalDeed& deed, platform::db::Database database);

// The deeds deleted, all or none; those already gone are passed over.
void DeletePervalDeeds(const QList<qint32>& nums, platform::db::Database database);

// The selection as the window keeps it: a token "/<NUM>/" per deed, in the order of selection.
class PervalSelection {
public:
    bool Contains(qint32 num) const { return text_.contains(token(num)); }
    void Add(qint32 num) { text_ += token(num); }
    void Remove(qint32 num) { text_.remove(text_.indexOf(token(num)), token(num).size()); }

private:
    static QString token(qint32 num) { return u'/' + QString::number(num) + u'/'; }
    QString text_;
};

// The deeds into the open print job under the standard report header: the column heads, then at
// most 59 deeds a page. The pages made.
int PrintPervalDeeds(const QString& title, const QString& subtitle, const QList<PervalDeed>& deeds);

} // namespace kvb
