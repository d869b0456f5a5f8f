// The one CRPCEN declaration the office holds, in DECLCRP: a row per field ("L" + code) and per
// grid cell, rewritten as a whole in one transaction so that a failure keeps the previous one.
// Of the two period selectors only the one the office's layout shows is kept, under "L0".
#pragma once

#include "declarations/crpcen/crpcenrules.h"
#include "platform/db/files/database.h"

#include <QHash>
#include <QString>

namespace kvb {

struct CrpcenDeclaration {
    int period = 0;      // list index of the visible selector
    CrpcenValues texts;  // text fields by code
    QHash<QString, bool> checks; // check boxes by code
    QHash<QString, QString> cells; // grid cells by cell code
};

// True when DECLCRP holds any row.
bool CrpcenDeclarationHeld(platform::db::Database database);

// The stored declaration; missing rows read empty (period 0, boxes unchecked).
CrpcenDeclaration LoadCrpcenDeclaration(bool alsaceMoselle, platform::db::Database database);

// Rewrites DECLCRP from the declaration: every field, every cell of the four
// grids (empty ones included). Throws, leaving the previous declaration, when the writing fails.
void SaveCrpcenDeclaration(const CrpcenDeclaration& declaration, bool alsaceMoselle, platform::db::Database database);

// Deletes every row.
void ClearCrpcenDeclaration(platform::db::Database database);

} // namespace kvb
