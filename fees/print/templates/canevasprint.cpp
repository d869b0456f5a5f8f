#include "fees/print/templates/canevasprint.h"

#include "core/records/tariff/tariffvintage.h"
#include "fees/print/dialogprintrun.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/layout/reportlines.h"

#include <vector>

namespace kvb {

namespace {

constexpr int canevasprintLastRow = 65;

struct CanevasPrintCell {
    CanCol col;
    qint32 left;
    qint32 right;
    QString heading;
};

// The 1978 decree prints the series; the later tariffs name their decree over a wider tariff.
std::vector<CanevasPrintCell> canevasprintCells(int millesime)
{
    if (millesime == 0)
        return {{CanCol::Compte, 10, 75, QStringLiteral("Compte")},      {CanCol::Nature, 78, 326, QStringLiteral("Nature")},
                {CanCol::Qte, 329, 414, QStringLiteral("Qté/Assiette")}, {CanCol::Tarif, 417, 507, QStringLiteral("Stat.")},
                {CanCol::Serie, 510, 600, QStringLiteral("Série")},      {CanCol::Prix, 603, 688, QStringLiteral("Coeff./Prix")},
                {CanCol::Col7, 691, 776, QStringLiteral("Minimum")}};
    return {{CanCol::Compte, 10, 75, QStringLiteral("Compte")},
            {CanCol::Nature, 78, 326, QStringLiteral("Nature")},
            {CanCol::Qte, 329, 414, QStringLiteral("Qté/Assiette")},
            {CanCol::Tarif, 417, 587, QStringLiteral("Tarif (") + GetLibDecretSuivantMillesime(millesime, true) + u')'},
            {CanCol::Prix, 590, 675, QStringLiteral("Prix")},
            {CanCol::Col7, 678, 763, QStringLiteral("Minimum")}};
}

void canevasprintText(const CanevasPrintCell& cell, int row, const QString& text)
{
    PrintJobText({cell.left, ReportLineTop(row), cell.right, ReportLineTop(row + 1)}, text, PrintJobAlign::Left);
}

} // namespace

QString CanevasPrintTitle(const CanevasDocument& doc)
{
    const qsizetype dot = doc.fileName.lastIndexOf(u'.');
    return QStringLiteral("Canevas : ") + (dot < 0 ? doc.fileName : doc.fileName.left(dot));
}

void DrawCanevas(const CanevasDocument& doc, const QString& title, const QString& subtitle)
{
    const std::vector<CanevasPrintCell> cells = canevasprintCells(doc.Millesime());
    int row = 0;
    qint16 page = 0;
    for (int line = 1; line <= doc.grid.RowCount(); ++line) {
        if (row >= canevasprintLastRow + 1) {
            EndPrintPage();
            row = 0;
        }
        if (row == 0) {
            NewPrintPage();
            PrintReportHeader(title, subtitle, ++page, true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, true, false);
            for (const CanevasPrintCell& cell : cells)
                canevasprintText(cell, 1, cell.heading);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            row = 1;
        }
        ++row;
        for (const CanevasPrintCell& cell : cells)
            canevasprintText(cell, row, doc.grid.Cell(line, cell.col));
    }
    if (row > 0)
        EndPrintPage();
}

bool PrintCanevas(const CanevasDocument& doc, const QString& versionText)
{
    const QString title = CanevasPrintTitle(doc);
    return RunDialogPrint(title, [&] {
        DrawCanevas(doc, title, QStringLiteral("Tarif ") + versionText);
        return true;
    });
}

} // namespace kvb
