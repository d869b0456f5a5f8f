#include "fees/template/feetemplateload.h"
#include "fees/templateedit/document/canevasread.h"

#include "core/amounts/amounts.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffvariables.h"
#include "fees/template/feetemplatefile.h"

#include <QDate>

#include <cmath>

namespace kvb {

namespace {

bool canevasreadIsMultiLine(const QString& key)
{
    return key == u"NOTES" || key == u"ART4";
}

// The stored quantity as the grid shows it: evaluated, unless it is a stamps pair or a sum of lines.
QString canevasreadQuantity(const QString& account, const QString& stored)
{
    if (account.startsWith(u"4423") || stored.startsWith(u"TOT") || stored == u"0")
        return stored;
    const double value = EvalTaxeFormula(stored, nullptr, QString());
    if (value == std::floor(value))
        return FormatNum(value, QStringLiteral("### ### ###")).trimmed();
    return FormatNum(value, QStringLiteral("### ### ##0.00")).trimmed();
}

bool canevasreadStampsWithoutQuantity(const CanevasDocument& doc, CanevasKind fileKind)
{
    if (fileKind != CanevasKind::Project)
        return false;
    const QDate date = QDate::fromString(doc.HeaderValue(QStringLiteral("DATE")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    return date.isValid() && date >= QDate(2006, 1, 1);
}

} // namespace

QString ReadCanevas(CanevasDocument& doc, const QString& fileName, CanevasKind fileKind)
{
    const bool projectFile = fileKind == CanevasKind::Project;
    const QString folder = projectFile ? ProjetsFolder() : doc.folder;
    const FeeTemplateFile file = ReadFeeTemplateFile(folder + fileName, projectFile);
    if (!file.error.isEmpty())
        return file.error;

    doc.grid.Clear();
    doc.exitRule = file.hasExit ? file.exitRule : QStringLiteral("GOTO445");
    QString prov;
    if (projectFile) {
        doc.header.clear();
        for (const auto& [key, value] : file.header) {
            if (!ProjectHeaderKeys().contains(key))
                continue;
            if (key == u"PROV")
                prov = value;
            doc.SetHeaderValue(key, canevasreadIsMultiLine(key) ? QString(value).replace(u'\t', QStringLiteral("\r\n")) : value);
        }
        doc.folder = FeeTemplateFolder(doc.Millesime());
        if (!file.headerEnded) {
            doc.refusedName = fileName;
            doc.fileName.clear();
        }
    }

    const bool projectColumns = doc.kind == CanevasKind::Project;
    const bool stampsEmpty = canevasreadStampsWithoutQuantity(doc, fileKind);
    int count = 0;
    for (const FeeFileLine& line : file.lines) {
        ++count;
        QStringList f = SplitFeeFields(line.rest, projectFile ? 10 : 6);
        f.prepend(line.account); // f[1] is the first field after the account
        if (projectFile)
            f[2] = LocalizeStoredNumber(f[2], file.storedThousands, file.storedDecimal, true);
        f[2] = canevasreadQuantity(line.account, f[2]);
        if (line.account.startsWith(u"4423") && stampsEmpty)
            f[2].clear();
        QStringList cells = {QString::number(count + 100).right(2), f[0], f[1], f[2], f[3], f[4], f[5]};
        if (projectFile)
            cells << f[6] << line.text << QString() << f[7] << f[8] << f[9] << f[10];
        else if (!projectColumns)
            cells << f[6] << line.text << QString() << f[6] << QString() << QString() << QString();
        else
            cells << QString() << line.text << QString() << f[6] << QString() << QString() << QString();
        cells << QString();

        const FeeNote::Placement place = doc.grid.GetNewPos(line.account, fileName);
        const int row = doc.grid.InsertRow(place.row);
        for (int c = 0; c < kCanColCount; ++c)
            doc.grid.SetCell(row, CanCol(c), cells.at(c));
        doc.grid.SetRubric(row, place.colourClass);
    }
    if (projectFile && file.HasHeader(QStringLiteral("PROV")))
        doc.SetHeaderValue(QStringLiteral("PROV"), LocalizeStoredNumber(prov, file.storedThousands, file.storedDecimal, true));
    doc.grid.RenumLignes(1);
    doc.modified = false;
    return file.warning;
}

void SettleOpenedPrices(CanevasDocument& doc)
{
    const int millesime = doc.Millesime();
    const bool folder1978 = MillesimeOfCanevasFolder(doc.folder) == 0;
    const QString accountingDate = ReadPref(Pref::DateComptable);
    for (int r = 1; r <= doc.grid.RowCount(); ++r) {
        const QString account = doc.grid.Cell(r, CanCol::Compte);
        if (folder1978 && account.startsWith(u"706120")) {
            if (const QString value = GetVarTaxeValue(doc.grid.Cell(r, CanCol::Tarif), accountingDate); !value.isEmpty())
                doc.grid.SetCell(r, CanCol::Prix, value);
        } else if (doc.kind == CanevasKind::Project && millesime != 0 && CanAccountStarts(account, {"7061", "7062"})) {
            const int article = doc.grid.Cell(r, CanCol::Serie).toInt();
            const bool zero = ParseMt(doc.grid.Cell(r, CanCol::Prix)) == 0;
            if (!IsArticleSaisissable(article) && (zero || !account.startsWith(u"7062")))
                doc.grid.SetCell(r, CanCol::Prix, GetArticleTarifLib(article, millesime, accountingDate));
        }
    }
}

} // namespace kvb
