#include "declarations/teletd/tdlayout.h"

#include "core/amounts/amounts.h"
#include "core/ini/inikeys.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/conversions.h"

#include <QRegularExpression>

#include <cmath>

namespace kvb {

namespace {

// No administration zone comes near this width: a larger one is a damaged layout, not a zone.
constexpr int MaxZoneLength = 9999;

QString defect(const QString& file, const QString& recordCode, const QString& what)
{
    return QStringLiteral("Le modèle de télédéclaration « %1 » est défectueux (enregistrement %2) : %3")
        .arg(platform::FileNameOfPath(file), recordCode, what);
}

int wholeNumber(const QString& text)
{
    const double value = platform::Val(text.trimmed());
    return std::isfinite(value) && std::abs(value) <= 1e9 ? int(value) : -1;
}

QString withYears(QString label, const QString& year)
{
    const long long y = static_cast<long long>(platform::Val(year));
    label.replace(QStringLiteral("@ANNEEC-1"), QString::number(y - 1));
    label.replace(QStringLiteral("@ANNEEC"), QString::number(y));
    return label;
}

} // namespace

TdLayoutError::TdLayoutError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

TdRecord LoadTdLayoutRecord(const QString& file, const TdLayoutKeys& keys, const QString& recordCode, const QString& year)
{
    const QString section = keys.sectionPrefix + recordCode;
    QString list;
    for (const QString& key : keys.listKeys)
        list += ReadIniKey(section, key, QString(), file);
    TdRecord record;
    record.code = recordCode;
    record.label = ReadIniKey(section, keys.labelKey, QString(), file);

    const QStringList items = list.split(QLatin1Char(';'));
    int expected = 0;
    for (int i = 0; i < items.size() && i < TdMaxListItems; ++i) {
        const QString& code = items.at(i);
        if (code.isEmpty())
            break;
        if (record.rubrics.size() == TdMaxRubrics)
            throw TdLayoutError(defect(file, recordCode, QStringLiteral("plus de %1 rubriques").arg(TdMaxRubrics)));
        const QStringList zoneItems = ReadIniKey(section, code, QString(), file).split(QLatin1Char(';'));
        const auto item = [&zoneItems](int n) { return n < zoneItems.size() ? zoneItems.at(n) : QString(); };
        TdRubric rubric;
        rubric.code = code;
        rubric.label = withYears(item(0), year);
        rubric.length = wholeNumber(item(1));
        if (rubric.length < 0 || rubric.length > MaxZoneLength)
            throw TdLayoutError(defect(file, recordCode, QStringLiteral("la longueur de la rubrique %1 est invalide").arg(code)));
        const QString positions = item(2).trimmed();
        const int dash = positions.indexOf(QLatin1Char('-'));
        rubric.start = wholeNumber(dash < 0 ? positions : positions.left(dash));
        const QString endText = dash < 0 ? QString() : positions.mid(dash + 1);
        rubric.end = endText.trimmed().isEmpty() ? rubric.start : wholeNumber(endText);
        if (rubric.start < 0)
            throw TdLayoutError(defect(file, recordCode, QStringLiteral("la position de la rubrique %1 est invalide").arg(code)));
        if (expected != 0 && !positions.isEmpty() && positions != QLatin1String("0") && rubric.start != expected)
            throw TdLayoutError(defect(file, recordCode,
                                       QStringLiteral("la rubrique %1 commence en position %2 au lieu de %3")
                                           .arg(code, QString::number(rubric.start), QString::number(expected))));
        if (rubric.start > 0)
            expected = rubric.start + rubric.length;
        rubric.type = item(3);
        rubric.remark = item(4);
        record.rubrics.append(rubric);
    }
    if (record.rubrics.isEmpty() && keys.emptyListIsDefect)
        throw TdLayoutError(defect(file, recordCode, QStringLiteral("aucune rubrique n'est décrite")));
    return record;
}

TdRubric* FindTdRubric(TdRecord& record, const QString& code)
{
    for (TdRubric& rubric : record.rubrics)
        if (rubric.code == code)
            return &rubric;
    return nullptr;
}

const TdRubric* FindTdRubric(const TdRecord& record, const QString& code)
{
    return FindTdRubric(const_cast<TdRecord&>(record), code);
}

QString FormatTdZone(const TdRubric& rubric, const QString& layoutName, const QString& recordCode)
{
    const int length = std::max(rubric.length, 0);
    const QString& type = rubric.type;
    if (type.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) {
        // Only a number counts: "2A" is no amount of 2.
        static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?[\d\s]*([.,]\d*)?\s*$)"));
        const double amount = number.match(rubric.value).hasMatch() ? ParseMt(rubric.value) : 0.0;
        // Written as the system writes a number: no exponent, a decimal comma when there is a fraction.
        const QString digits = amount == std::floor(amount) ? QString::number(amount, 'f', 0)
                                                            : QString::number(amount, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        return (QString(length, QLatin1Char('0')) + digits).right(length);
    }
    if (type.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0)
        return (rubric.value.trimmed() + QString(length, QLatin1Char(' '))).left(length);
    if (type == QLatin1String("Z"))
        return QString(length, QLatin1Char('0'));
    if (type == QLatin1String("9"))
        return QString(length, QLatin1Char('9'));
    if (type == QLatin1String("S"))
        return QString(length, QLatin1Char(' '));
    if (type == QLatin1String("0"))
        return rubric.value;
    throw TdLayoutError(QStringLiteral("Le modèle de télédéclaration « %1 » est défectueux (enregistrement %2) : "
                                       "la rubrique %3 a un type inconnu (« %4 »)")
                            .arg(layoutName, recordCode, rubric.code, type));
}

QString TdWholeAmount(double amount)
{
    return QString::number(ParseMt(FormatNum(amount, QStringLiteral("##################"))), 'f', 0);
}

void CutTdRecordLine(TdRecord& record, const QString& line)
{
    for (TdRubric& rubric : record.rubrics)
        if (rubric.start > 0)
            rubric.value = line.mid(rubric.start - 1, std::max(rubric.length, 0));
}

} // namespace kvb
