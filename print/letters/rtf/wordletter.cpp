#include "print/letters/rtf/wordletter.h"

#include "core/amounts/amounts.h"
#include "core/amounts/dates.h"
#include "core/dialogs/chosenaddressee.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/merge/historesume.h"
#include "print/letters/merge/lettermerge.h"
#include "print/letters/rtf/rtfmerge.h"
#include "print/letters/rtf/rtfoutput.h"

#include <QFileInfo>

namespace kvb {

namespace {

constexpr QChar wordNbsp(0x00A0);
constexpr int wordArchivedEntries = 800000;

QString wordField(const platform::db::Recordset& rs, const QString& name)
{
    return platform::CStr(GetField(rs, name)).trimmed();
}

QString wordAmount(double value, const QString& format = QString())
{
    return FormatNum(value, format.isEmpty() ? AmountFormat() : format);
}

QString wordDotDate(const platform::Variant& date)
{
    return platform::IsDate(date) ? platform::Format(date, QStringLiteral("dd.mm.yyyy")) : QString();
}

// A file of the data folder's "Courriers Word\" (found whatever its case).
QString wordFile(const QString& relative)
{
    return platform::MapPath(QStringLiteral("Courriers Word\\") + relative);
}

bool wordNonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

void wordParticipation(const platform::db::Recordset& part)
{
    RtfRowTable& table = HistoResumeTable();
    table.reset({QStringLiteral("ACC-NATURE"), QStringLiteral("ACC-ASS"), QStringLiteral("ACC-SERIE"),
                 QStringLiteral("ACC-COEFF"), QStringLiteral("ACC-PRC"), QStringLiteral("ACC-MT")});
    for (int i = 1; i <= 7; ++i) {
        const QString amount = wordAmount(ParseMt(wordField(part, QStringLiteral("HT%1").arg(i))), QStringLiteral("###,##0.00"));
        if (ParseMt(amount) == 0)
            continue;
        const double base = ParseMt(wordField(part, QStringLiteral("ASS%1").arg(i)));
        QString baseText = wordAmount(base, base != std::trunc(base) ? QStringLiteral("##,##0.00") : QStringLiteral("#,###,###"));
        if (ParseMt(baseText) == 0)
            baseText.clear();
        table.rows << QStringList{wordField(part, QStringLiteral("LIBHON%1").arg(i)), baseText,
                                  wordField(part, QStringLiteral("SERIE%1").arg(i)), wordField(part, QStringLiteral("COEFF%1").arg(i)),
                                  wordField(part, QStringLiteral("PRC%1").arg(i)), amount};
    }
    const QString date = platform::IsDate(GetField(part, QStringLiteral("DATE")))
                             ? platform::Format(GetField(part, QStringLiteral("DATE")), QStringLiteral("dd/mm/yyyy"))
                             : QString();
    const auto rate = [&](const char* name) {
        return wordAmount(100 * ParseMt(ResolveTariffVariable(QString::fromLatin1(name), date)), QStringLiteral("#0.00"));
    };
    const QString money = QStringLiteral("###,##0.00");
    SetFusionVar(QStringLiteral("ACC-TOTHT"), wordAmount(ParseMt(wordField(part, QStringLiteral("TOTHT"))), money));
    SetFusionVar(QStringLiteral("ACC-CRPLIB"), QStringLiteral("CRPCEN ") + rate("CRP") + QStringLiteral(" %"));
    SetFusionVar(QStringLiteral("ACC-CRP"), wordAmount(-ParseMt(wordField(part, QStringLiteral("CRPCEN"))), money));
    SetFusionVar(QStringLiteral("ACC-TVALIB"), QStringLiteral("TVA ") + rate("TVA") + QStringLiteral(" %"));
    SetFusionVar(QStringLiteral("ACC-TVA"), wordAmount(ParseMt(wordField(part, QStringLiteral("TVA"))), money));
    SetFusionVar(QStringLiteral("ACC-NET"), wordAmount(ParseMt(wordField(part, QStringLiteral("TOTAL"))), money));
    QString body = GetRtfLetterBody(wordFile(QStringLiteral("Participations à recevoir\\ACCNOT2.rtf")), false, table);
    SetFusionVar(QStringLiteral("ACCNOT2"), ReplaceRtfFields(body));
}

// The detailed history in the row table and the balance variables.
void wordHistory(int accountNum)
{
    RtfRowTable& table = HistoResumeTable();
    table.reset({QStringLiteral("ECR-DATE"), QStringLiteral("ECR-LIB"), QStringLiteral("ECR-DEB"), QStringLiteral("ECR-CRE")});
    double debits = 0;
    double credits = 0;
    double balance = 0;
    for (const QStringList& items : EcrListLines(accountNum)) {
        if (platform::Val(items.value(0)) >= wordArchivedEntries || platform::Val(items.value(11)) != 0)
            continue;
        const double amount = ParseMt(items.value(8));
        balance += amount;
        if (amount < 0)
            debits -= amount;
        else
            credits += amount;
        QString label = items.value(5).trimmed();
        QString date = items.value(1);
        QString keywordDate;
        ExtractKeywordDate(label, QStringLiteral("dès") + wordNbsp + QStringLiteral("le"), keywordDate);
        if (!keywordDate.isEmpty())
            date = keywordDate;
        if (platform::IsDate(date))
            date = platform::Format(platform::CDate(date), QStringLiteral("dd/mm/yyyy"));
        table.rows << QStringList{date, label, amount <= -0.01 ? wordAmount(-amount) : QString(),
                                  amount >= 0.01 ? wordAmount(amount) : QString()};
    }
    balance = ParseMt(wordAmount(balance));
    if (debits >= 0.01)
        SetFusionVar(QStringLiteral("ECR-TOTDEB"), wordAmount(debits));
    if (credits >= 0.01)
        SetFusionVar(QStringLiteral("ECR-TOTCRE"), wordAmount(credits));
    const QString currency = Settings().BookCurrency;
    const QString other = Settings().OtherCurrency;
    const double rate = Settings().CounterValueRate;
    SetFusionVar(QStringLiteral("SLD"), wordAmount(balance) + wordNbsp + currency);
    SetFusionVar(QStringLiteral("SLDCONV"), wordAmount(balance / rate) + wordNbsp + other);
    if (balance <= -0.01) {
        SetFusionVar(QStringLiteral("ECR-SLDDEB"), wordAmount(-balance));
        SetFusionVar(QStringLiteral("SLDDEB"), wordAmount(-balance) + wordNbsp + currency);
        SetFusionVar(QStringLiteral("SLDDEBCONV"), wordAmount(-balance / rate) + wordNbsp + other);
        SetFusionVar(QStringLiteral("ECR-SLDLIB"), QStringLiteral("Solde débiteur").toUpper());
    } else if (balance >= 0.01) {
        SetFusionVar(QStringLiteral("ECR-SLDCRE"), wordAmount(balance));
        SetFusionVar(QStringLiteral("ECR-SLDLIB"), QStringLiteral("Solde créditeur").toUpper());
    } else {
        SetFusionVar(QStringLiteral("ECR-SLDLIB"), QStringLiteral("Compte soldé").toUpper());
    }
}

void wordMergeHistoryTemplate(const QString& variable)
{
    const QString his = wordFile(QStringLiteral("Lettres-types\\His.rtf"));
    if (!wordNonEmptyFile(his))
        return;
    QString body = GetRtfLetterBody(his, false, HistoResumeTable());
    SetFusionVar(variable, ReplaceRtfFields(body));
}

void wordAddressee(const platform::db::Recordset& account, const QString& parameter)
{
    QStringList lines(6);
    QString title;
    bool writeSixth = true;
    ChosenAddresseeLines& chosen = ChosenAddressee();
    if (chosen.chosen) {
        for (int i = 0; i < 5; ++i)
            lines[i] = chosen.lines.value(i);
        title = chosen.lines.value(5);
        chosen.chosen = false;
    } else if (!account.Eof()) {
        lines = QStringList{wordField(account, QStringLiteral("JFC_NOM")), wordField(account, QStringLiteral("JFC_ADRESSE")),
                            wordField(account, QStringLiteral("JFC_COMPADR1")), wordField(account, QStringLiteral("JFC_COMPADR2")),
                            (wordField(account, QStringLiteral("JFC_CODPOST")) + u' ' + wordField(account, QStringLiteral("JFC_VILLE"))).trimmed(),
                            wordField(account, QStringLiteral("JFC_PAYS"))};
        title = wordField(account, QStringLiteral("TITRE"));
    } else if (parameter.startsWith(QStringLiteral("CHEQUE="))) {
        const QStringList items = parameter.mid(7).split(u'\t');
        for (int i = 0; i < 5; ++i)
            lines[i] = items.value(3 + i);
        writeSixth = false;
        SetFusionVar(QStringLiteral("CHQ-NO"), items.value(0));
        SetFusionVar(QStringLiteral("CHQ-DATE"), items.value(1));
        SetFusionVar(QStringLiteral("CHQ-MT"), items.value(2) + wordNbsp + Settings().BookCurrency);
        title = QStringLiteral("Madame, Monsieur");
    }
    for (int i = 0; i < (writeSixth ? 6 : 5); ++i)
        SetFusionVar(QStringLiteral("ADR%1").arg(i + 1), lines.at(i));
    SetFusionVar(QStringLiteral("TITRE"), title.isEmpty() ? QStringLiteral("Madame, Monsieur") : title);
    if (!account.Eof()) {
        SetFusionVar(QStringLiteral("AFFAIRE"), wordField(account, QStringLiteral("AFF")));
        SetFusionVar(QStringLiteral("REF-CLIENT"), wordField(account, QStringLiteral("REF")));
    }
}

} // namespace

bool MergeCptWordLetter(int accountNum, const QString& outputPath, const QString& templatePath, const QString& parameter)
{
    LetterMergeInputs& inputs = LetterInputs();
    const auto row = [](const char* table, int num) {
        return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE NUM=?").arg(QString::fromLatin1(table)),
                                      platform::db::dbOpenSnapshot, {num});
    };
    platform::db::Recordset taxe = row("TAXE", inputs.taxeNum);
    platform::db::Recordset part = row("PARTAR", inputs.partNum);
    const FusionLetterWrites writes;
    ClearFusionVars();
    platform::db::Recordset account = row("CPT", accountNum);

    QString reference;
    if (inputs.taxeNum > 0 || inputs.partNum > 0)
        reference = !taxe.Eof() ? wordField(taxe, QStringLiteral("REF"))
                                : (!part.Eof() ? wordField(part, QStringLiteral("REF")) : QString());
    // The workstation's reference gives way to the letter's while it is merged.
    const QString savedReference = Workstation().DefaultPaymentRef;
    Workstation().DefaultPaymentRef = reference;

    QString object;
    if (!taxe.Eof()) {
        object = wordField(taxe, QStringLiteral("OBJET"));
    } else if (!part.Eof()) {
        const QString date = wordDotDate(GetField(part, QStringLiteral("DATE")));
        object = wordField(part, QStringLiteral("AFFAIRE")) + (date.isEmpty() ? QString() : QStringLiteral(" DU ") + date);
    }
    SetFusionVar(QStringLiteral("OBJET"), object);
    SetFusionVar(QStringLiteral("DESCRIPTIF"), taxe.Eof() ? QString() : wordField(taxe, QStringLiteral("DESC")));
    const bool withPart = inputs.partNum > 0;
    SetFusionVar(QStringLiteral("DT-ACCEPT"), withPart ? wordDotDate(GetField(part, QStringLiteral("DTACCEPT"))) : QString());
    SetFusionVar(QStringLiteral("ACCNOT2-TOT"),
                 withPart && !part.Eof()
                     ? wordAmount(std::abs(ParseMt(wordField(part, QStringLiteral("TOTAL"))))) + wordNbsp + Settings().BookCurrency
                     : QString());
    wordAddressee(account, parameter);
    if (withPart && !part.Eof())
        wordParticipation(part);
    taxe.Close();
    part.Close();
    account.Close();

    wordHistory(accountNum);
    wordMergeHistoryTemplate(QStringLiteral("HIS"));
    const int rows = BuildHistoResume(accountNum);
    double debits = 0;
    double credits = 0;
    for (int r = 1; r <= rows; ++r) {
        const double debit = ParseMt(HistoResumeTable().cell(r, QStringLiteral("ECR-DEB")));
        const double credit = ParseMt(HistoResumeTable().cell(r, QStringLiteral("ECR-CRE")));
        debits += debit > 0 ? debit : 0;
        credits += credit > 0 ? credit : 0;
    }
    SetFusionVar(QStringLiteral("ECR-TOTDEB"), debits >= 0.01 ? wordAmount(debits) : QString());
    SetFusionVar(QStringLiteral("ECR-TOTCRE"), credits >= 0.01 ? wordAmount(credits) : QString());
    wordMergeHistoryTemplate(QStringLiteral("HIS-RESUME"));

    const bool written = MergeRtfLetterhead(wordFile(QStringLiteral("Lettres-types\\Entête vierge.rtf")), templatePath,
                                            outputPath, true);
    Workstation().DefaultPaymentRef = savedReference;
    inputs.partNum = 0;
    return written;
}

} // namespace kvb
