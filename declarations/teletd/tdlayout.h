// Teledeclaration records of the tax administration: fixed-width text lines made of zones
// ("rubriques") whose codes, widths, columns and types come from a layout file shipped under
// "ANX\" of the data folder, never from the code. The same reader serves every declaration
// kind; each kind names its sections and list keys its own way (TdLayoutKeys).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kvb {

struct TdRubric {
    QString code;
    QString label; // the year placeholders replaced
    int length = 0;
    int start = 0; // 0: not in the line
    int end = 0;
    QString type;
    QString remark;
    QString value;
};

struct TdRecord {
    QString code;
    QString label;
    QString name;
    qint32 key1 = 0;
    qint32 key2 = 0;
    QList<TdRubric> rubrics; // at most TdMaxRubrics
};

inline constexpr int TdMaxRubrics = 80;
inline constexpr int TdMaxListItems = 100;

// A layout or a value the file cannot be written with: the run stops, message in French naming
// the layout, the record and the zone.
class TdLayoutError : public std::runtime_error {
public:
    explicit TdLayoutError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// How a kind's layout file names its sections and keys.
struct TdLayoutKeys {
    QString sectionPrefix; // "RUB-"
    QString labelKey; // "LIB"
    QStringList listKeys; // joined in this order with nothing between them
    bool emptyListIsDefect = false;
};

// The record of that code with every value empty, read afresh from the file. "@ANNEEC-1" and
// "@ANNEEC" in the labels become year - 1 and year. Raises TdLayoutError on a zone that does not
// start where the previous placed zone ended, on more than TdMaxRubrics zones, and on an empty
// list when keys.emptyListIsDefect.
TdRecord LoadTdLayoutRecord(const QString& file, const TdLayoutKeys& keys, const QString& recordCode, const QString& year);

// The first rubric with that code (exact comparison), nullptr when absent.
TdRubric* FindTdRubric(TdRecord& record, const QString& code);
const TdRubric* FindTdRubric(const TdRecord& record, const QString& code);

// One zone formatted by its type: "N"/"n" zero-filled on the left and cut to its last
// characters, "X"/"x" trimmed, blank-filled and cut, "Z", "9", "S" fillers, "0" as it stands.
// Raises TdLayoutError on any other type. layoutName only names the layout in the message.
QString FormatTdZone(const TdRubric& rubric, const QString& layoutName, const QString& recordCode);

// An amount in whole units, halves up (read through a format without decimals), written out in
// full for a numeric zone: a million comes as "1000000", never "1e+06".
QString TdWholeAmount(double amount);

// Every placed rubric takes its value from the line (fewer characters when the line is shorter).
void CutTdRecordLine(TdRecord& record, const QString& line);

} // namespace kvb
