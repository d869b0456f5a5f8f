// The interest-levy teledeclaration layouts, "ANX\IFU\TD-RCM.txt" and "ANX\IFU\TD-DE.txt": one
// section "RUB-<record code>" per record, the zone list in "RUB", "RUB_SUITE1" and "RUB_SUITE2",
// a lower-case "n" or "x" marking a mandatory zone. The same files map the boxes of the 2561
// paper forms to zone templates.
#pragma once

#include "declarations/teletd/tdlayout.h"

#include <QHash>

namespace kvb {

// "<data folder>ANX\IFU\<layout name>.txt".
QString IfuTdLayoutFile(const QString& layoutName);
const TdLayoutKeys& IfuTdLayoutKeys();

// The record of that code ("D0", "R1", "R2", "T0"; "D", "B", "T") with empty values; a record
// whose list is empty (missing file, section or keys) is a defect and raises TdLayoutError.
TdRecord LoadIfuTdLayout(const QString& layoutName, const QString& recordCode, const QString& year);

// Sets the first rubric with that code, each tab a blank; an unknown code changes nothing.
void SetIfuTdRubric(TdRecord& record, const QString& code, const QString& value);
QString GetIfuTdRubric(const TdRecord& record, const QString& code);
QString GetIfuTdRubricType(const TdRecord& record, const QString& code);
void SetIfuTdRubricType(TdRecord& record, const QString& code, const QString& type);

// The record's line, without line end. CR and LF leave each value before its zone is formatted;
// "R122" keeps "2A" and "2B"; a zone of length 0 is empty unless of type "0". Raises
// TdLayoutError on an unknown type or when a character below code 32 is left in a zone.
QString FormatIfuTdRecord(const TdRecord& record, const QString& layoutName);

// The record code a line carries: columns 50-51 of a TD-RCM line, column 20 otherwise; "" when
// the line is too short.
QString IfuTdLineCode(const QString& layoutName, const QString& line);

// The line read back with the layout of the record it carries, key 1 and key 2 stored. Raises
// TdLayoutError when the line carries no known record.
TdRecord ParseIfuTdRecord(const QString& layoutName, const QString& line, const QString& year, qint32 key1, qint32 key2);

// ParseIfuTdRecord over many lines of one file: each record's layout read once.
class IfuTdLineReader {
public:
    IfuTdLineReader(QString layoutName, QString year);
    TdRecord Parse(const QString& line, qint32 key1, qint32 key2);

private:
    QString layoutName_;
    QString year_;
    QHash<QString, TdRecord> layouts_;
};

// The text of a template: the key's value in section of iniFile, cut at ";", items trimmed;
// "<text>" is literal text (blanks inside kept), any other item a rubric whose trimmed value is
// appended. The whole text trimmed.
QString BuildIfuRubricText(const TdRecord& record, const QString& section, const QString& key, const QString& iniFile);

} // namespace kvb
