// The upkeep of the tariff data of the tariff window: the dated variables and formality tariffs
// of VARTAXE (each saved or deleted row audited in MODIFPARAM), the formality lines of VARFORM
// (standard lines kept as loaded), and the office's reduction rules listed per tariff.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kvb {

// The window's views, in the order of its options.
enum class TariffView { Standard = 0, FormalityLines = 1, FormalityTariffs = 2, Articles = 3, Rules = 4 };

// The audit kinds of the tariff variables.
namespace tariffaudit {
constexpr int VariableCreated = 5;
constexpr int VariableChanged = 6;
constexpr int VariableDeleted = 7;
} // namespace tariffaudit

// The decree list of the window, in its order: 2020 (millesime 2), 2016 (1), 1978 (0).
QString DecreeListEntry(int position);
int DecreeListMillesime(int position);
int DecreeListPosition(int millesime);
// The decree in force on the accounting date.
int DecreeInForcePosition();

struct TariffVariableRow {
    QByteArray bookmark; // the row in VARTAXE
    QString name;
    QString value;
    platform::Variant date; // Null: the value of every date no dated row covers
};

// Views Standard (TYPE 0 or empty; the 1978 names hidden under 2016 and 2020) and
// FormalityTariffs (TYPE 1), ordered by TRI then date.
std::vector<TariffVariableRow> ReadTariffVariables(TariffView view, int millesime);
// The date of a row as the entry dialog shows it, "" without one.
QString TariffVariableDateText(const TariffVariableRow& row);

// Adds (current nullptr) or changes a row of the view with its audit row; the name is cut to 15,
// the value to 255; a date text that is not a date leaves the row undated.
void SaveTariffVariable(TariffView view, const TariffVariableRow* current, const QString& name, const QString& value,
                        const QString& dateText);
// Deletes that dated row alone, after its audit row.
void DeleteTariffVariable(const TariffVariableRow& row);

struct FormalityLine {
    qint32 num = 0;
    QString tarif;
    QString lib;
    int numTalvo = 0; // above 0: a standard formality
};

std::vector<FormalityLine> ReadFormalityLines();
// Adds (num 0) or changes the office's line, upper-cased and cut to 15 and 80; its NUM.
qint32 SaveFormalityLine(qint32 num, const QString& tarif, const QString& lib);
void DeleteFormalityLine(qint32 num);
// A formality line names the tariff (compared as Jet's LIKE does, wildcards included).
bool FormalityTariffInUse(const QString& name);
// The latest-dated value of a formality tariff; false without any row.
bool LatestTariffValue(const QString& name, QString& value);

struct ReductionRuleRow {
    qint32 num = 0;
    platform::Variant tri;
    QString lib;
    platform::Variant dtDeb;
    platform::Variant dtFin;
};

std::vector<ReductionRuleRow> ReadReductionRules(int millesime);
void DeleteReductionRule(int millesime, qint32 num);

} // namespace kvb
