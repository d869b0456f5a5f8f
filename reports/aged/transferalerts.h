// The client accounts to transfer to the deposit office soon, by alert level (1: within 20 days,
// 2: 8 days, 3: 1 day): the alert selection or the lists run over every client class, the counts
// and rows of this workstation's selection, and the captions of the levels.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace kvb {

// The days of level 1 to 3.
int TransferLevelDays(int level);

// Runs the alert selection (level 0) or prints the list of a level (1 to 3) for every class whose
// code begins with "41" other than "4119", into the open job; the selection first empties this
// workstation's rows. Stops at the first class that answers false and answers the last answer.
bool RunTransferClasses(int level);

// This workstation's selected accounts of each level, 1 to 3.
std::array<int, 3> CountTransferAlerts();

// The level shown first: the most urgent that has accounts, level 1 when none has.
int MostUrgentTransferLevel(const std::array<int, 3>& counts);

// The caption of a level's option: "dans les 8 jours (d'ici le DD/MM/YYYY)", then when count is
// 0 or more a line "<count> compte(s) à virer au DO", then " - (dern. mvt <= DD/MM/YYYY)".
QString TransferOptionCaption(int days, int count, const QDate& accountingDate);

// The list's title of a level: "Liste des comptes à virer au DO dans N jour(s)".
QString TransferListTitle(int level);

struct TransferAlertRow {
    qint32 num = 0;
    QString classe, ncpt, lib, ref;
    QDate lastMovement;
    double debit = 0, credit = 0;
};

// This workstation's accounts of a level, by title.
QList<TransferAlertRow> TransferAlertRows(int level);

} // namespace kvb
