#include "fees/notedialogs/sharedfee.h"

#include "core/amounts/amounts.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

namespace kvb {

namespace {

constexpr int sharedfeeUnshareable = 0;

QString sharedfeeFormulaNumber(double value)
{
    return FormatNum(value, QStringLiteral("#########0.00"));
}

// The article number's reference in the tariff, "" when the tariff has no such article.
QString sharedfeeArticleReference(int tariff, qint32 article)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ARTICLE FROM %1ARTICLES WHERE NUMTAXENOT=?").arg(PrefixeNomTableTarifSuivantMillesime(tariff)),
        platform::db::dbOpenSnapshot, {article});
    return rs.Eof() ? QString() : platform::CStr(GetField(rs, QStringLiteral("ARTICLE")));
}

} // namespace

QString& SharedFeeDeedDate()
{
    static QString date;
    return date;
}

SharedFeeForm::SharedFeeForm(int tariff, const QString& deedDate, SharedFeeArticleFinder finder)
    : tariff_(tariff), deedDate_(deedDate), finder_(std::move(finder))
{
}

double SharedFeeForm::eval(const QString& formula) const
{
    return EvalTaxeFormula(formula, nullptr, deedDate_);
}

QString SharedFeeForm::baseFormula() const
{
    QString formula = sharedfeeFormulaNumber(ParseMt(fields.base));
    if (tariff_ != 0)
        return formula + u'*' + TariffArticleToken(tariff_, int(platform::Val(fields.coefficient)));
    if (!fields.series.trimmed().isEmpty())
        formula += u'*' + fields.series.trimmed();
    if (!fields.coefficient.trimmed().isEmpty())
        formula += u'*' + fields.coefficient.trimmed();
    return formula;
}

QString SharedFeeForm::Compute()
{
    QString message;
    QString& percentage = fields.percentage;
    // A share typed as a whole number is a percentage.
    if (EvalTaxeFormula(percentage, nullptr, FormatNum(platform::Date(), QStringLiteral("dd/mm/yyyy"))) >= 1 &&
        !percentage.contains(u'%'))
        percentage += QStringLiteral(" %");
    double share = EvalTaxeFormula(percentage, nullptr, QString());
    if (share < 0 || share > 1) {
        percentage.clear();
        message = QStringLiteral("Le pourcentage de participation doit être compris entre 0 et 100 !");
    }
    const QString base = baseFormula();
    fields.autoFee = FormatNum(eval(base), AmountFormat());
    QString shared;
    if (fields.ownFee) {
        shared = sharedfeeFormulaNumber(ParseMt(fields.fee)) + u'*' + percentage;
    } else {
        fields.fee = fields.autoFee;
        shared = base + QStringLiteral(" * ") + percentage;
    }
    // Without a percentage nothing is shared (the formula would read the whole fee).
    fields.shared = FormatNum(percentage.trimmed().isEmpty() ? 0.0 : eval(shared), AmountFormat());
    return message;
}

void SharedFeeForm::FeeChanged()
{
    fields.ownFee = FormatNum(ParseMt(fields.fee), AmountFormat()) != FormatNum(eval(baseFormula()), AmountFormat());
}

SharedFeeForm::FeeKey SharedFeeForm::FeeKeyTyped() const
{
    if (ParseMt(fields.base) == 0)
        return FeeKey::Dropped;
    return ParseMt(fields.autoFee) != 0 ? FeeKey::Ask : FeeKey::Replaces;
}

SharedFeeCheck SharedFeeForm::Check(const QString& tag)
{
    if (tag == QLatin1String("LIBPART")) {
        if (fields.nature.trimmed().isEmpty())
            return {false, QStringLiteral("La nature de l'émolument est obligatoire !")};
        return {};
    }
    if (tag == QLatin1String("ASSPART")) {
        fields.base = FormatNum(ParseMt(fields.base), QStringLiteral("###,###,###"), true).trimmed();
        fields.feeEnabled = !fields.base.isEmpty() && tariff_ != 0;
        SharedFeeCheck check{true, Compute()};
        if (!fields.feeEnabled)
            fields.fee = fields.autoFee;
        return check;
    }
    if (tag == QLatin1String("EMOLACTE")) {
        const QString fee = fields.fee.trimmed();
        fields.fee = fee.isEmpty() || fee == QStringLiteral("*") ? fields.autoFee : FormatNum(ParseMt(fee), AmountFormat());
        FeeChanged();
        return {true, Compute()};
    }
    if (tag == QLatin1String("PRCPART"))
        return {true, Compute()};
    if (tag == QLatin1String("SERIE"))
        return checkSeries();
    return {};
}

SharedFeeCheck SharedFeeForm::checkSeries()
{
    QString series = fields.series.trimmed();
    if (series.isEmpty())
        return {};
    if (tariff_ == 0) {
        if (series == QStringLiteral("1") || series == QStringLiteral("2") || series == QStringLiteral("3"))
            series += u'S';
        series = series.toUpper();
        fields.series = series;
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT VALVAR FROM VARTAXE WHERE NOMVAR=?"), platform::db::dbOpenSnapshot, {series});
        bool found = false;
        for (; !rs.Eof() && !found; rs.MoveNext())
            found = platform::CStr(GetField(rs, QStringLiteral("VALVAR"))).startsWith(QStringLiteral("S;"));
        if (!found)
            return {false, QStringLiteral("La série \"") + series + QStringLiteral("\" n'existe pas !")};
        return {true, Compute()};
    }
    const qint32 held = qint32(platform::Val(fields.coefficient));
    qint32 article = held;
    if (article != 0 && sharedfeeArticleReference(tariff_, article) != series)
        article = 0;
    if (article == 0) {
        if (QString(series).remove(u' ').remove(u'.').toUpper() == QStringLiteral("A444-175")) {
            // The shared deed of article 444-175 has no tariff of its own.
            fields.coefficient = QStringLiteral("0");
            fields.series = QStringLiteral("A. 444-175");
            return {};
        }
        const qint32 found = finder_ ? finder_(series) : sharedfeeUnshareable;
        if (found == sharedfeeUnshareable) {
            fields.series.clear();
            return {false, QStringLiteral("Cet article n'existe pas ou n'est pas partageable !")};
        }
        if (found < 0) {
            fields.series.clear();
            return {};
        }
        fields.series = sharedfeeArticleReference(tariff_, found);
        fields.coefficient = QString::number(found);
        // A newly found article is shown before "Ok" is accepted.
        SharedFeeCheck check{found == held, QString()};
        const QString message = Compute();
        if (check.message.isEmpty())
            check.message = message;
        return check;
    }
    return {true, Compute()};
}

} // namespace kvb
