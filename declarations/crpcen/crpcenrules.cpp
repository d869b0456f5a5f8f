#include "declarations/crpcen/crpcenrules.h"

#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/settings/amountsettings.h"
#include "declarations/crpcen/crpcenfields.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>

namespace kvb {

namespace {

const QString crpcenEuroFormat = QStringLiteral("##########");

// To the whole euro through the format, as the paper return wants it.
double crpcenEuro(double amount)
{
    return ParseMt(FormatNum(amount, crpcenEuroFormat));
}

double crpcenTerm(const QString& term, const CrpcenValues& values)
{
    const QString upper = term.trimmed().toUpper();
    if (upper.startsWith(u'T'))
        return FindCrpcenTextField(upper.mid(1)) ? ParseMt(values.value(upper.mid(1))) : 0.0;
    return ParseMt(upper);
}

double crpcenApply(double running, QChar op, double term)
{
    switch (op.unicode()) {
    case '-':
        return running - term;
    case '*':
        return running * term;
    case '/':
        return term == 0 ? 0.0 : running / term;
    default:
        return running + term;
    }
}

struct CrpcenGrid {
    int lines;
    std::array<const char*, 5> headers;
    int columns;
};

const std::array<CrpcenGrid, crpcenGridCount> crpcenGrids{{
    {12, {"NOM, Prénom du (des) salarié(s)", "SALAIRES"}, 2},
    {12, {"NOM, Prénom du (des) salarié(s)", "SALAIRES"}, 2},
    {18, {"NOM - PRENOM", "N° CRPCEN", "N° SS - Insee", "Date Entrée", "Date Sortie"}, 5},
    {10, {"NOM - PRENOM", "N° CRPCEN", "N° SS - Insee", "Tps Hebdo.", "A partir du"}, 5},
}};

QString crpcenDigits(const QString& typed, int width)
{
    const double value = platform::Val(typed.trimmed());
    if (value == 0)
        return QString();
    return FormatNum(value, QString(width, u'0'));
}

} // namespace

double EvaluateCrpcenFormula(const QString& formula, const CrpcenValues& values)
{
    static const QString operators = QStringLiteral("+-*/");
    double running = 0;
    QChar pending = u'+';
    QString term;
    for (const QChar c : formula + u'+') {
        if (!operators.contains(c)) {
            term += c;
            continue;
        }
        if (!term.trimmed().isEmpty())
            running = crpcenApply(running, pending, crpcenTerm(term, values));
        pending = c;
        term.clear();
    }
    return crpcenEuro(running);
}

void MaintainCrpcenFormulas(CrpcenValues& values)
{
    for (int pass = 0; pass < 2; ++pass)
        for (const CrpcenField& field : CrpcenFields())
            if (!field.formula.isEmpty())
                values.insert(field.code, FormatNum(EvaluateCrpcenFormula(field.formula, values), AmountFormat()));
}

bool ValidateCrpcenField(const QString& code, QString& text, CrpcenExit exit, const CrpcenValues& values, QString& message)
{
    const CrpcenField* field = FindCrpcenTextField(code);
    if (field == nullptr)
        return true;
    QString rewritten = text.trimmed();
    if (field->align == CrpcenAlign::Right) {
        const double value = ParseMt(rewritten);
        rewritten = value == 0 ? QString()
                               : IsCrpcenRate(code) ? FormatNum(value, QStringLiteral("##0.00"))
                                                    : FormatNum(crpcenEuro(value), QStringLiteral("###########"));
    }
    if (IsCrpcenHeadcount(code)) {
        static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)$"));
        if ((rewritten.isEmpty() && exit == CrpcenExit::Enter) || (!rewritten.isEmpty() && !plain.match(rewritten).hasMatch())) {
            message = QStringLiteral("Cette zone doit obligatoirement contenir un nombre entier ou 0 !");
            return false;
        }
    }
    if (IsCrpcenRate(code) && rewritten.isEmpty()) {
        const QString baseCode = QString::number(code.toInt() - 1);
        if (ParseMt(values.value(baseCode)) != 0) {
            message = QStringLiteral("Le taux est obligatoire !");
            return false;
        }
    }
    if (IsCrpcenDate(code) && (rewritten.isEmpty() || !IsDateInExercice(rewritten))) {
        message = QStringLiteral("La date est obligatoire !");
        return false;
    }
    text = rewritten;
    return true;
}

QStringList CrpcenMonths(int year)
{
    const QLocale french(QLocale::French, QLocale::France);
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << french.toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy")).toUpper();
    return months;
}

QStringList CrpcenQuarters(int year)
{
    const QString suffix = QStringLiteral(" TRIMESTRE ") + QString::number(year);
    return {QStringLiteral("1er") + suffix, QStringLiteral("2ème") + suffix, QStringLiteral("3ème") + suffix,
            QStringLiteral("4ème") + suffix};
}

int CrpcenPresetMonth(const QDate& accountingDate)
{
    if (accountingDate.day() >= 25)
        return accountingDate.month() - 1;
    if (accountingDate.day() <= 10)
        return accountingDate.month() - 2;
    return 0;
}

int CrpcenQuarterOf(int monthIndex)
{
    return monthIndex < 0 ? -1 : monthIndex / 3;
}

int CrpcenGridLines(int grid)
{
    return crpcenGrids.at(std::size_t(grid)).lines;
}

int CrpcenGridColumns(int grid)
{
    return crpcenGrids.at(std::size_t(grid)).columns;
}

QStringList CrpcenGridHeaders(int grid)
{
    QStringList headers;
    const CrpcenGrid& g = crpcenGrids.at(std::size_t(grid));
    for (int c = 0; c < g.columns; ++c)
        headers << QString::fromUtf8(g.headers.at(std::size_t(c)));
    return headers;
}

QString CrpcenCellCode(int grid, int line, int column)
{
    return QStringLiteral("LT%1-%2/%3")
        .arg(grid, 2, 10, QLatin1Char('0'))
        .arg(line, 2, 10, QLatin1Char('0'))
        .arg(column, 2, 10, QLatin1Char('0'));
}

int CrpcenCellType(int grid, int column)
{
    if (column == 0)
        return int(CrpcenAlign::Left);
    return int(grid < 2 ? CrpcenAlign::Right : CrpcenAlign::Centre);
}

QString RewriteCrpcenCell(int grid, int column, const QString& typed)
{
    if (column == 0)
        return typed;
    if (grid < 2) {
        const double value = crpcenEuro(ParseMt(typed));
        return value == 0 ? QString() : FormatNum(value, AmountFormat());
    }
    switch (column) {
    case 1:
        return crpcenDigits(typed, 6);
    case 2:
        return crpcenDigits(typed, 13);
    case 3:
        if (grid == 3) {
            const double hours = ParseMt(typed);
            return hours == 0 ? QString() : FormatNum(hours, AmountFormat());
        }
        [[fallthrough]];
    default: {
        const QString trimmed = typed.trimmed();
        return platform::IsDate(trimmed) ? platform::Format(platform::CDate(trimmed), QStringLiteral("dd/mm/yyyy")) : QString();
    }
    }
}

QString SumCrpcenSalaries(const QStringList& salaries)
{
    double total = 0;
    for (const QString& salary : salaries)
        total += ParseMt(salary);
    return FormatNum(crpcenEuro(total), AmountFormat());
}

} // namespace kvb
