#include "declarations/csn/csnform.h"

#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace kvb {

namespace {

const QString csnformCrLf = QStringLiteral("\r\n");

QString csnformGuide(const QString& page)
{
    return QStringLiteral("(Guide ADSN - Septième mise à jour - Mai 1997 - page ") + page + QStringLiteral(")");
}

QString csnformMandatory()
{
    return QStringLiteral("Cette zone est obligatoire.") + csnformCrLf + csnformGuide(QStringLiteral("482f"));
}

double csnformSum(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

// Debit − credit of the general accounts whose number begins with root.
double csnformDebitBalance(const QString& root, platform::db::Database database)
{
    platform::db::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT SUM(DEBIT) as [CUMDEB],SUM(CREDIT) as [CUMCRE] FROM CPT WHERE LEFT(NCPT,%1)=? AND CLASSE=''").arg(root.size()),
        platform::db::dbOpenSnapshot, {root});
    const double balance = rs.Eof() ? 0.0 : csnformSum(rs.Value(u"CUMDEB")) - csnformSum(rs.Value(u"CUMCRE"));
    rs.Close();
    return balance;
}

bool csnformBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Empty, or exactly the number as Str writes it ("7", "7.5", ".5"): no leading zero, no thousands
// mark, a point as decimal mark.
bool csnformPlainNumber(const QString& text)
{
    if (text.isEmpty())
        return true;
    const double value = platform::Val(text);
    QString plain = QString::number(value, 'g', 15);
    if (plain.startsWith(QLatin1String("0.")))
        plain.remove(0, 1);
    else if (plain.startsWith(QLatin1String("-0.")))
        plain.remove(1, 1);
    return plain == text;
}

bool csnformIsAmount(int number)
{
    if (number >= 360 && number <= 368)
        return true;
    if (number == 601)
        return true;
    for (int row = 1; row <= csnNotaryRows; ++row) {
        const int d = CsnVolet3Base(row);
        if (number > d && number <= d + csnRemunerations)
            return true;
    }
    return false;
}

double csnformColumnTotal(const CsnForm& form, int column)
{
    double total = 0;
    for (int row = 1; row <= csnNotaryRows; ++row)
        total += ParseMt(form.text(CsnVolet3Base(row) + column));
    return total;
}

QString csnformAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

// A Volet 3 total against its balance: the message when they differ by 0,01 or more.
std::optional<CsnFault> csnformTotal(const CsnForm& form, int column, double balance, const QString& sentence,
                                     const QString& against, const QString& page)
{
    const double total = csnformColumnTotal(form, column);
    if (std::abs(total - balance) < 0.01)
        return std::nullopt;
    return CsnFault{CsnVolet3Base(1) + column,
                    sentence + csnformCrLf + QStringLiteral("Le total des sommes saisies est de ") + csnformAmount(total) + against
                        + csnformAmount(balance) + QStringLiteral(".") + csnformCrLf + csnformGuide(page)};
}

std::vector<CsnFault> csnformVolet1(CsnForm& form, const CsnBalances& balances)
{
    std::vector<CsnFault> faults;
    const QString salaried = form.text(27);
    if (platform::Val(salaried) > 0 && std::abs(balances.salaried64113) < 0.01)
        faults.push_back({27, QStringLiteral("S'il y a ") + QString(salaried).remove(u' ')
                                  + QStringLiteral(" notaire(s) salarié(s) non associé(s), la rémunération de celui-ci (ceux-ci) doit "
                                                   "figurer dans la classe 64113, or celui est soldé ou n'existe pas.")
                                  + csnformCrLf + QStringLiteral("Créez ce compte et portez lui son solde par une opération diverse.")
                                  + csnformCrLf + csnformGuide(QStringLiteral("482h"))});
    for (const CsnField& field : CsnFields()) {
        if (field.page != CsnPage::Volet1 || field.kind != CsnKind::Text)
            continue;
        if (!form.enabled(field.number) && field.number != 25)
            continue;
        QString message;
        if (!ValidateCsnField(form, field.number, message)) {
            faults.push_back({field.number, message});
            return faults;
        }
    }
    const auto val = [&](int number) { return platform::Val(form.text(number)); };
    if (val(28) < val(29))
        faults.push_back({29, QStringLiteral("Le nombre de CDD ne peut dépasser l'effectif total")});
    double staff = 0;
    for (int number = 32; number <= 43; ++number)
        staff += val(number);
    if (val(28) + val(30) + val(31) > staff)
        faults.push_back({28, QStringLiteral("L'effectif total ne peut dépasser l'effectif temps plein + temps partiel.") + csnformCrLf
                                  + csnformGuide(QStringLiteral("482f"))});
    return faults;
}

std::vector<CsnFault> csnformVolet3(CsnForm& form, const CsnBalances& balances)
{
    ApplyCsnEnabling(form);
    if (auto fault = csnformTotal(form, csnCotisations, balances.social646,
                                  QStringLiteral("Le total des cotisations sociales doit être égal au(x) compte(s) 646."),
                                  QStringLiteral(" alors que le(s) compte(s) 646 présente un solde de "), QStringLiteral("482g")))
        return {*fault};
    const bool personal = IsCsnPersonalOffice(form);
    if (auto fault = csnformTotal(
            form, personal ? csnProfitShare : csnBeneficeDistribuable, balances.result,
            personal ? QStringLiteral("Le total de la colonne 'Quote part bénéfice/perte' doit être égal résultat.")
                     : QStringLiteral("Le total de la colonne 'Bénéfice distribuable' doit être égal résultat."),
            QStringLiteral(" alors que le résultat est de "), QStringLiteral("482g")))
        return {*fault};
    const QString sentence = QStringLiteral("Le total des rémunérations des notaires doit être égal ");
    if (std::abs(balances.remuneration644) >= 0.01) {
        if (auto fault = csnformTotal(form, csnRemunerations, balances.remuneration644, sentence + QStringLiteral("au(x) compte(s) 644."),
                                      QStringLiteral(" alors que le(s) compte(s) 644 présente un solde de "), QStringLiteral("482h")))
            return {*fault};
    } else {
        const int type = CsnOfficeType(form);
        const bool sel = type == csnSelafa || type == csnSelarl || type == csnSelca;
        if (sel && std::abs(balances.selManagers64114) >= 0.01) {
            if (auto fault = csnformTotal(form, csnRemunerations, balances.selManagers64114, sentence + QStringLiteral("à la classe 64114."),
                                          QStringLiteral(" alors que la classe 64114 présente un solde de "), QStringLiteral("482h")))
                return {*fault};
        }
    }
    return {};
}

// The office type a new year starts with: a personal office for a notary's own name, else the
// legal form the name begins with, else a civil company of notaries.
int csnformPresetType(const QString& officeName)
{
    QString name = officeName.trimmed().toUpper();
    if (name.startsWith(QLatin1String("MAITRE")) || name.startsWith(QLatin1String("ESSAI")))
        return csnIndividuel;
    name.remove(u'.').remove(u' ');
    static const std::vector<std::pair<QString, int>> forms{{QStringLiteral("SELAFA"), csnSelafa},
                                                             {QStringLiteral("SELARL"), csnSelarl},
                                                             {QStringLiteral("SELCA"), csnSelca},
                                                             {QStringLiteral("SDN"), csnSdn}};
    for (const auto& [prefix, type] : forms)
        if (name.startsWith(prefix))
            return type;
    return csnScpIr;
}

} // namespace

void CsnForm::setEnabled(int number, bool on)
{
    if (on)
        disabled.remove(number);
    else
        disabled.insert(number);
}

CsnBalances ReadCsnBalances(platform::db::Database database)
{
    CsnBalances balances;
    balances.social646 = csnformDebitBalance(QStringLiteral("646"), database);
    balances.remuneration644 = csnformDebitBalance(QStringLiteral("644"), database);
    balances.selManagers64114 = csnformDebitBalance(QStringLiteral("64114"), database);
    balances.salaried64113 = csnformDebitBalance(QStringLiteral("64113"), database);
    platform::db::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT SUM(DEBIT) as [CUMDEB],SUM(CREDIT) as [CUMCRE] FROM CPT WHERE (LEFT(NCPT,1)='6' OR LEFT(NCPT,1)='7') AND CLASSE=''"),
        platform::db::dbOpenSnapshot);
    balances.result = rs.Eof() ? 0.0 : csnformSum(rs.Value(u"CUMCRE")) - csnformSum(rs.Value(u"CUMDEB"));
    rs.Close();
    return balances;
}

int CsnOfficeType(const CsnForm& form)
{
    for (int type = csnIndividuel; type <= csnSelca; ++type)
        if (form.option(type))
            return type;
    return 0;
}

bool IsCsnPersonalOffice(const CsnForm& form)
{
    const int type = CsnOfficeType(form);
    return type == csnIndividuel || type == csnScpIr || type == csnSdn;
}

void ApplyCsnEnabling(CsnForm& form)
{
    const auto set = [&](int number, bool on) {
        form.setEnabled(number, on);
        if (!on) {
            if (form.texts.contains(number))
                form.texts[number].clear();
            if (form.options.contains(number))
                form.options[number] = false;
        }
    };
    const int type = CsnOfficeType(form);
    const bool individuel = type == csnIndividuel;
    set(24, type == csnSdn);
    if (individuel) {
        form.texts[25] = QStringLiteral("1");
        form.setEnabled(25, false);
        set(26, false);
    } else {
        form.setEnabled(25, true);
        form.setEnabled(26, true);
    }
    for (int row = 1; row <= csnNotaryRows; ++row) {
        const int b = CsnNotaryBase(row);
        const bool named = !csnformBlank(form.text(b + 1));
        for (int offset = 2; offset <= 5; ++offset)
            set(b + offset, named);
        set(b + 6, named && !individuel);
        set(b + 7, named && !individuel);
        for (int offset = 0; offset < 4; ++offset)
            set(CsnChangesBase(row) + offset, named);
    }
    for (int row = 1; row <= 2; ++row) {
        const int e = CsnHolderBase(row);
        const bool named = !csnformBlank(form.text(e));
        for (int offset = 1; offset <= 4; ++offset)
            set(e + offset, named);
    }
    const bool personal = IsCsnPersonalOffice(form);
    for (int row = 1; row <= csnNotaryRows; ++row) {
        const int d = CsnVolet3Base(row);
        form.texts[d] = form.text(CsnNotaryBase(row) + 1);
        const bool named = !csnformBlank(form.text(d));
        for (int column = csnTaxePro; column <= csnRemunerations; ++column) {
            bool on = named;
            if (on && row > 1)
                on = form.enabled(CsnVolet3Base(row - 1) + column);
            else if (on && column == csnProfitShare)
                on = personal;
            else if (on && column == csnBeneficeDistribuable)
                on = !personal;
            set(d + column, on);
        }
    }
}

void PrefillCsnSoleNotary(CsnForm& form, const CsnBalances& balances)
{
    if (platform::Val(form.text(25)) != 1)
        return;
    const auto prefill = [&](int number, double balance) {
        if (!form.enabled(number) || ParseMt(form.text(number)) != 0)
            return;
        form.texts[number] = std::abs(balance) < 0.01 ? QString() : CsnAmountText(balance);
    };
    prefill(CsnVolet3Base(1) + csnCotisations, balances.social646);
    prefill(CsnVolet3Base(1) + csnProfitShare, balances.result);
}

bool ValidateCsnField(CsnForm& form, int number, QString& message)
{
    message.clear();
    QString text = form.text(number);
    if ((number >= 2 && number <= 13 && number != 4) || number == 15 || number == 16 || number == 25 || number == 28) {
        if (csnformBlank(text)) {
            message = csnformMandatory();
            return false;
        }
    }
    if (number == 14) {
        if (!IsDateInExercice(text)) {
            message = QStringLiteral("Date invalide");
            return false;
        }
        form.texts[number] = text;
    }
    if (number == 24 && form.enabled(24) && csnformBlank(text)) {
        message = QStringLiteral("Cette zone est oblogatoire en cas de S.D.N.") + csnformCrLf + csnformGuide(QStringLiteral("482f"));
        return false;
    }
    if ((number == 15 || number == 16 || (number >= 24 && number <= 43)) && !csnformPlainNumber(text)) {
        message = QStringLiteral("Cette zone doit contenir un chiffre ou rien");
        return false;
    }
    if (csnformIsAmount(number) && !text.trimmed().isEmpty()) {
        const double amount = ParseMt(text);
        if (std::abs(amount) > MaxMtAllowed(1)) {
            message = QStringLiteral("Le montant est trop grand");
            return false;
        }
        form.texts[number] = number == 601 && std::abs(amount) <= 0.01 ? QString() : CsnAmountText(amount);
    }
    return true;
}

std::vector<CsnFault> ValidateCsnPage(CsnForm& form, CsnPage page, const CsnBalances& balances)
{
    switch (page) {
    case CsnPage::Volet1:
        return csnformVolet1(form, balances);
    case CsnPage::Volet2:
        ApplyCsnEnabling(form);
        return {};
    case CsnPage::Volet3:
        return csnformVolet3(form, balances);
    default:
        return {};
    }
}

void StartCsnYear(CsnForm& form)
{
    for (const CsnField& field : CsnFields()) {
        if (field.carried)
            continue;
        if (field.kind == CsnKind::Option)
            form.options[field.number] = false;
        else
            form.texts[field.number].clear();
    }
}

void InitCsnVar(CsnForm& form)
{
    const QString accounting = ReadPref(Pref::DateComptable);
    const QString year = accounting.right(4);
    form.texts[2] = ReadPref(Pref::IntituleEtude);
    form.texts[3] = ReadPref(Pref::Adresse1);
    form.texts[4] = ReadPref(Pref::Adresse2);
    form.texts[5] = ReadPref(Pref::CodePostal).left(5);
    form.texts[6] = ReadPref(Pref::Localite).left(30);
    form.texts[7] = ReadPref(Pref::Telephone);
    form.texts[8] = ReadPref(Pref::Fax);
    form.texts[9] = ReadPref(Pref::NumeroCsn).left(6);
    form.texts[10] = ReadPref(Pref::Crpcen);
    form.texts[11] = ReadPref(Pref::Siren);
    form.texts[12] = year;
    const QString reopening = ReadPref(Pref::DateReouvertureExercice);
    form.texts[13] = reopening.isEmpty() ? QStringLiteral("01/01/") + year : reopening;
    form.texts[14] = accounting;
    if (CsnOfficeType(form) == 0)
        form.options[csnformPresetType(ReadPref(Pref::IntituleEtude))] = true;
}

int CountCsnSuccessions(const QString& from, const QString& to, platform::db::Database database)
{
    const QDate start = QDate::fromString(from.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate end = QDate::fromString(to.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!start.isValid() || !end.isValid())
        return 0;
    platform::db::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS [COUNT] FROM TAXE WHERE DATE>=? AND DATE<=? AND ITYPEACTE=1"), platform::db::dbOpenSnapshot,
        {start, end});
    const int count = rs.Eof() ? 0 : platform::CLng(rs.Value(u"COUNT"));
    rs.Close();
    return count;
}

QString CsnAmountText(double amount)
{
    QString format = AmountFormat().right(13);
    while (format.startsWith(u','))
        format.remove(0, 1);
    return FormatNum(amount, format);
}

} // namespace kvb
