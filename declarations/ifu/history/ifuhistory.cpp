#include "declarations/ifu/history/ifuhistory.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>

namespace kvb {

namespace {

QString ifuhistoryAmount(double value)
{
    return FormatNum(value, AmountFormat());
}

// The figure as it is shown, back as a number.
double ifuhistoryShown(double value)
{
    return ParseMt(ifuhistoryAmount(value));
}

QDate ifuhistoryDate(const platform::Variant& value)
{
    return value.isDate() ? platform::DateOfSerial(value.dateSerial()) : QDate();
}

IfuLevyLine ifuhistoryLine(const platform::db::Recordset& rs)
{
    IfuLevyLine line;
    line.num = qint32(rs.Value(u"IFU_IMPOT.NUM").number());
    line.date = ifuhistoryDate(rs.Value(u"DATE"));
    line.numInterv = qint32(rs.Value(u"NUMINTERV").number());
    line.numCpt = qint32(rs.Value(u"NUMCPT41").number());
    line.ecrDate = ifuhistoryDate(rs.Value(u"ECR_DATE"));
    line.ecrNoEcr = qint32(rs.Value(u"ECR_NOECR").number());
    line.ecrPiece = rs.Value(u"ECR_PIECE").text();
    line.ecrLibelle = rs.Value(u"ECR_LIBELLE").text();
    line.ecrMt = rs.Value(u"ECR_MT").number();
    line.interet = rs.Value(u"INTERET").number();
    line.partTxt = rs.Value(u"PART_TXT").text();
    line.assiette = rs.Value(u"ASSIETTE").number();
    line.taux1 = rs.Value(u"TAUX1").number();
    line.prel1 = rs.Value(u"PREL1").number();
    line.taux2 = rs.Value(u"TAUX2").number();
    line.prel2 = rs.Value(u"PREL2").number();
    for (int i = 0; i < 5; ++i)
        line.socialComponents[size_t(i)] = rs.Value(QStringLiteral("PREL2_%1").arg(i + 1)).number();
    line.contrepasse = qint32(rs.Value(u"CONTREPASSE").number());
    line.nonResidentPays = rs.Value(u"NONRESIDENT_PAYS").text();
    line.cptClasse = rs.Value(u"CPT_CLASSE").text();
    line.cptNcpt = rs.Value(u"CPT_NCPT").text();
    line.cptLib = rs.Value(u"CPT_LIB").text();
    line.intervTxt = rs.Value(u"INTERV_TXT").text();
    const platform::Variant statut = rs.Value(u"IFU_STATUT");
    line.name = IfuBeneficiaryName(statut.isNull() ? QString() : platform::CStr(statut), rs.Value(u"IFU_NOM").text(),
                                   rs.Value(u"IFU_PREN").text(), rs.Value(u"IFU_RAISON").text());
    return line;
}

} // namespace

QString IfuBeneficiaryName(const QString& statut, const QString& nom, const QString& prenom, const QString& raison)
{
    if (statut.trimmed().isEmpty() || platform::Val(statut) == 0)
        return nom + QLatin1Char(' ') + prenom;
    return raison;
}

QList<IfuLevyLine> LoadIfuLevyLines(const IfuPeriod& period, qint32 numInterv)
{
    QString sql = QStringLiteral("SELECT * FROM IFU_IMPOT,INTERV WHERE ");
    QList<platform::Variant> parameters;
    if (numInterv != 0) {
        sql += QStringLiteral("NUMINTERV=? AND ");
        parameters.append(numInterv);
    }
    sql += QStringLiteral("IFU_IMPOT.DATE>=? AND IFU_IMPOT.DATE<=? AND NUMINTERV=INTERV.NUM ORDER BY ");
    parameters << period.first << period.last;
    if (period.annual)
        sql += QStringLiteral("IFU_NOM,IFU_PREN,IFU_RAISON,");
    sql += QStringLiteral("ECR_DATE,ECR_NOECR,IFU_IMPOT.NUM");
    QList<IfuLevyLine> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        lines.append(ifuhistoryLine(rs));
    rs.Close();
    return lines;
}

QList<IfuBeneficiary> SummariseIfuBeneficiaries(const QList<IfuLevyLine>& lines, ProgressWindow* progress)
{
    QList<IfuBeneficiary> beneficiaries;
    // A year may hold thousands of beneficiaries: each one found by its number, not by a scan.
    QHash<qint32, qsizetype> indexOf;
    QString shown;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const IfuLevyLine& line = lines.at(k);
        // The window is redrawn only when the share it shows changes: a year may hold many lines.
        const QString share = progress == nullptr ? QString()
                                                  : QStringLiteral("Recherche en cours - ")
                                                        + FormatNum(double(k + 1) / double(lines.size()), QStringLiteral("##0.00 %"));
        if (share != shown) {
            progress->SetText(share);
            shown = share;
        }
        auto at = indexOf.constFind(line.numInterv);
        if (at == indexOf.constEnd()) {
            IfuBeneficiary added;
            added.index = int(beneficiaries.size()) + 1;
            added.numInterv = line.numInterv;
            added.firstLine = line.num;
            added.name = line.name;
            at = indexOf.insert(line.numInterv, beneficiaries.size());
            beneficiaries.append(added);
        }
        IfuBeneficiary* found = &beneficiaries[*at];
        const QString account = QLatin1Char('/') + QString::number(line.numCpt) + QLatin1Char('/');
        if (!found->accounts.contains(account))
            found->accounts += account;
        found->prel1 += line.prel1;
        found->prel2 += line.prel2;
        found->assiette += line.assiette;
        // A reversal negates the base but keeps the components as they were: they count against.
        const double sign = line.assiette < 0 ? -1 : 1;
        for (size_t i = 0; i < 5; ++i)
            found->socialComponents[i] += sign * line.socialComponents[i];
    }
    return beneficiaries;
}

QStringList IfuBeneficiaryCells(const IfuBeneficiary& b)
{
    QStringList cells{QString::number(b.index),
                      QLatin1Char('/') + QString::number(b.numInterv) + QLatin1Char('/'),
                      b.name,
                      b.accounts,
                      b.accounts,
                      ifuhistoryAmount(b.prel1),
                      ifuhistoryAmount(b.prel2),
                      ifuhistoryAmount(b.prel1 + b.prel2),
                      ifuhistoryAmount(b.assiette)};
    for (const double component : b.socialComponents)
        cells.append(ifuhistoryAmount(component));
    return cells;
}

IfuPeriodTotals IfuTotalsOfRows(const QList<QStringList>& rows)
{
    double all = 0, social = 0, compulsory = 0;
    for (const QStringList& row : rows) {
        all += ParseMt(row.at(7));
        social += ParseMt(row.at(6));
        compulsory += ParseMt(row.at(5));
    }
    return {ifuhistoryAmount(all), ifuhistoryAmount(social), ifuhistoryAmount(compulsory)};
}

QString IfuRateText(double rate)
{
    return platform::CStr(platform::Variant(rate));
}

QStringList IfuLineCells(const IfuLevyLine& line, bool detail)
{
    const QString base = ifuhistoryAmount(line.assiette);
    const QString prel1 = ifuhistoryAmount(line.prel1), prel2 = ifuhistoryAmount(line.prel2);
    const double total = ParseMt(prel1) + ParseMt(prel2);
    const QString account = line.cptClasse + QLatin1Char('-') + line.cptNcpt + QLatin1Char(' ') + line.cptLib;
    QStringList cells{line.ecrDate.toString(QStringLiteral("dd/MM")),
                      QStringLiteral("%1").arg(line.ecrNoEcr, 6, 10, QChar(u'0')),
                      account,
                      QString::number(line.numCpt),
                      line.ecrPiece,
                      ifuhistoryAmount(line.interet)};
    if (!detail)
        cells.append(QString());
    cells << line.name << line.partTxt << base + QStringLiteral(" * ") + IfuRateText(line.taux1) + QStringLiteral("% = ") + prel1
          << prel1 << base << IfuRateText(line.taux1)
          << base + QStringLiteral(" * ") + IfuRateText(line.taux2) + QStringLiteral("% = ") + prel2 << prel2 << base
          << IfuRateText(line.taux2) << ifuhistoryAmount(total);
    if (detail)
        cells << ifuhistoryAmount(line.assiette - total) << QString::number(line.contrepasse) << line.nonResidentPays;
    else
        cells << QString::number(line.contrepasse) << QString::number(line.numInterv);
    cells << line.cptClasse << line.cptNcpt << line.cptLib;
    return cells;
}

QStringList IfuLineCaptions(bool detail)
{
    QStringList captions{QStringLiteral("Date"), QStringLiteral("Ecriture"), QStringLiteral("Compte"), QStringLiteral("NUMCPT"),
                         QStringLiteral("Pièce"), detail ? QStringLiteral("Brut soumis") : QStringLiteral("Montant")};
    if (!detail)
        captions.append(QString());
    captions << QStringLiteral("Bénéficiaire") << QStringLiteral("Part") << QStringLiteral("Prélèv. forfait. obligatoire")
             << QStringLiteral("PREL1") << QStringLiteral("Assiette") << QStringLiteral("Taux 1") << QStringLiteral("Prélèv. sociaux")
             << QStringLiteral("PREL2") << QStringLiteral("Assiette") << QStringLiteral("Taux 2") << QStringLiteral("Total");
    if (detail)
        captions << QStringLiteral("Net") << QStringLiteral("Contrepasse") << QStringLiteral("NONRESIDENT_PAYS");
    else
        captions << QStringLiteral("Contrepasse") << QStringLiteral("NUMINTERV");
    captions << QStringLiteral("CPT_CLASSE") << QStringLiteral("CPT_NCPT") << QStringLiteral("CPT_LIB");
    return captions;
}

bool IfuLineColumnShown(int column, bool detail)
{
    static const QList<int> shown{0, 1, 2, 4, 5, 6, 7, 8, 9, 13, 17};
    static const QList<int> shownDetail{0, 1, 2, 4, 5, 6, 7, 8, 12, 16, 17, 19};
    return (detail ? shownDetail : shown).contains(column);
}

QStringList IfuBeneficiaryCaptions()
{
    QStringList captions{QStringLiteral("i"),        QStringLiteral("NUMINTERV"), QStringLiteral("Bénéficiaire"),
                         QStringLiteral("NUMCPT"),   QStringLiteral("Compte"),    QStringLiteral("Pr. forf."),
                         QStringLiteral("Pr. soc."), QStringLiteral("Prélèv."),   QStringLiteral("Assiette.")};
    for (int i = 1; i <= 5; ++i)
        captions.append(QStringLiteral("Pr. soc.%1").arg(i));
    return captions;
}

bool IfuBeneficiaryColumnShown(int column)
{
    return column == 2 || (column >= 5 && column <= 7);
}

IfuBeneficiaryTotals IfuTotalsOfLines(const QList<IfuLevyLine>& lines)
{
    double brut = 0, base = 0, oblig = 0, soc = 0, net = 0;
    for (const IfuLevyLine& line : lines) {
        brut += line.interet;
        base += line.assiette;
        oblig += line.prel1;
        soc += line.prel2;
        net += line.assiette - line.prel1 - line.prel2;
    }
    return {ifuhistoryAmount(brut),         ifuhistoryAmount(base), ifuhistoryAmount(oblig),
            ifuhistoryAmount(soc),          ifuhistoryAmount(oblig + soc), ifuhistoryAmount(net)};
}

void IfuHistory::Load(const IfuPeriod& period, const QString& progressCaption)
{
    period_ = period;
    lines_ = LoadIfuLevyLines(period);
    ProgressWindow* progress = lines_.isEmpty() ? nullptr : InstalledProgressWindow();
    if (progress != nullptr) {
        progress->Show(progressCaption);
        progress->SetText(QStringLiteral("Recherche en cours..."));
    }
    beneficiaries_ = SummariseIfuBeneficiaries(lines_, progress);
    if (progress != nullptr)
        progress->Unload();
    rows_.clear();
    for (const IfuBeneficiary& beneficiary : beneficiaries_)
        rows_.append(IfuBeneficiaryCells(beneficiary));
    totals_ = IfuTotalsOfRows(rows_);
    SelectBeneficiary(0);
}

void IfuHistory::SelectBeneficiary(int row)
{
    selectedLines_.clear();
    selected_ = row >= 0 && row < beneficiaries_.size() ? row : -1;
    if (selected_ >= 0) {
        const qint32 numInterv = beneficiaries_.at(selected_).numInterv;
        for (const IfuLevyLine& line : lines_)
            if (line.numInterv == numInterv)
                selectedLines_.append(line);
    }
    selectedTotals_ = IfuTotalsOfLines(selectedLines_);
}

} // namespace kvb
