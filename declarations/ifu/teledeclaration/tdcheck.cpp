#include "declarations/ifu/teledeclaration/tdcheck.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "declarations/teletd/ifutdlayout.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// One filled zone of these pairs names the beneficiary.
QString tdcheckPairedCode(const QString& code)
{
    static const QList<QPair<QString, QString>> pairs{{"R113", "R114"}, {"B017", "B018"}};
    for (const auto& pair : pairs) {
        if (code == pair.first)
            return pair.second;
        if (code == pair.second)
            return pair.first;
    }
    return QString();
}

} // namespace

void RelaxLegalEntityRubrics(TdRecord& record)
{
    if (record.code != QLatin1String("R1") || GetIfuTdRubric(record, QStringLiteral("R113")).trimmed().isEmpty())
        return;
    for (const char* code : {"R115", "R118", "R119", "R120", "R121", "R122", "R123", "R124"}) {
        const QString name = QLatin1String(code);
        SetIfuTdRubricType(record, name, GetIfuTdRubricType(record, name).toUpper());
    }
}

bool IsTdRubricMissing(const TdRecord& record, const TdRubric& rubric, int detailCount)
{
    if (detailCount < 1)
        return false;
    const bool empty = (rubric.type == QLatin1String("n") && platform::Val(rubric.value.trimmed()) == 0)
                       || (rubric.type == QLatin1String("x") && rubric.value.trimmed().isEmpty());
    if (!empty)
        return false;
    const QString paired = tdcheckPairedCode(rubric.code);
    return paired.isEmpty() || GetIfuTdRubric(record, paired).trimmed().isEmpty();
}

QString TdRubricShownCode(const TdRubric& rubric)
{
    return rubric.code.contains(QLatin1Char('.')) ? QString() : rubric.code;
}

QStringList TdMissingRubrics(const TdRecord& record, int detailCount)
{
    QStringList codes;
    for (const TdRubric& rubric : record.rubrics)
        if (IsTdRubricMissing(record, rubric, detailCount))
            codes.append(TdRubricShownCode(rubric));
    return codes;
}

QString TdAnomalyText(const QStringList& codes)
{
    if (codes.isEmpty())
        return QStringLiteral("OK");
    return QString::number(codes.size()) + (codes.size() == 1 ? QStringLiteral(" anomalie (") : QStringLiteral(" anomalies ("))
           + codes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

TdCheck CheckTdRows(const QString& kind, const QString& year, QList<TdFileRow>& rows, ProgressWindow* progress)
{
    TdCheck check;
    const int detailCount = int(rows.size()) - 2;
    IfuTdLineReader reader(kind, year);
    for (qsizetype j = 0; j < rows.size(); ++j) {
        TdFileRow& row = rows[j];
        if (progress != nullptr)
            progress->SetText(QStringLiteral("Contrôle en cours... ")
                              + FormatNum(double(j + 1) / double(rows.size()), QStringLiteral("##0.00 %")));
        TdRecord record = reader.Parse(row.line, row.numInterv, row.numCpt);
        RelaxLegalEntityRubrics(record);
        const QStringList codes = TdMissingRubrics(record, detailCount);
        if (codes.contains(QStringLiteral("R123")))
            ++check.r123;
        row.control = TdAnomalyText(codes);
        check.total += int(codes.size());
    }
    return check;
}

QString TdR123Share(int r123, int detailCount)
{
    QString share = FormatNum(detailCount > 0 ? double(r123) / detailCount * 100 : 0.0, QStringLiteral("##0.##"));
    // A whole share would keep the format's bare decimal comma ("4,").
    if (share.endsWith(QLatin1Char(',')))
        share.chop(1);
    return share;
}

bool TdR123Tolerated(int r123, int detailCount)
{
    return ParseMt(TdR123Share(r123, detailCount)) <= 5;
}

QString TdR123Message(const TdCheck& check, int detailCount)
{
    if (check.r123 < 1 || check.r123 != check.total || detailCount < 1)
        return QString();
    const bool tolerated = TdR123Tolerated(check.r123, detailCount);
    return (tolerated ? QStringLiteral("Moins de 5% des bénéficiaires (") : QStringLiteral("Plus de 5% des bénéficiaires ("))
           + QString::number(check.r123) + QStringLiteral(" sur ") + QString::number(detailCount) + QStringLiteral(", soit ")
           + TdR123Share(check.r123, detailCount)
           + QStringLiteral("%) présentent une anomalie sur la rubrique R123 - Commune de naissance.\r\n\r\n")
           + (tolerated ? QStringLiteral("Ce pourcentage est toléré et autorise la Télédéclaration.")
                        : QStringLiteral("Ce pourcentage est trop élévé et n'autorise pas la Télédéclaration sans les corriger."));
}

QString TdAnomalyBanner(int total, int detailCount)
{
    if (total < 1 || detailCount < 1)
        return QStringLiteral("Aucune anomalie détectée dans cette déclaration ");
    return QStringLiteral("Cette déclaration comporte ") + QString::number(total)
           + (total == 1 ? QStringLiteral(" anomalie") : QStringLiteral(" anomalies")) + QStringLiteral(" ! ");
}

} // namespace kvb
