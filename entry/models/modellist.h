// The list of the model entries (DModeleAMS): every model grouped by periodicity in management
// mode, only the models due in alert mode, each group under its header item.
#pragma once

#include "entry/models/modelrecord.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

struct ModelListItem {
    QString text;
    qint32 num = 0; // 0 for a header or a blank separator
};

struct ModelList {
    std::vector<ModelListItem> items;
    int due = 0; // the models listed as due (alert mode)
};

// The items of the models given (in the order of ReadModeles); alertMode keeps only the models
// due today.
ModelList BuildModelList(const std::vector<ModelRecord>& models, bool alertMode, const QDate& today);

// The list of the models of the open database.
ModelList ListModeles(bool alertMode, const QDate& today);

// "- MENSUELLE -" behind its blanks.
QString ModelGroupHeader(int periodicite);

} // namespace kvb
