/*
 * Supplies the steps of the monthly conjuncture return, from the list of figures to the finished
 * spreadsheet and the subject of its mail. The tags in ConjunctureLines tie the steps together:
 * GetValEnr looks figures up by them, ValidateConjunctureField picks its rule from their spelling,
 * and MergeConjunctureTemplate finds the placeholders by them. A renamed tag must therefore change
 * in the template and in the recorded rows as well. MakeConjunctureFile turns platform errors into
 * a message and a false result.
 */
#include "declarations/csn/conjuncture.h"

#include "core/amounts/amounts.h"
#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/mail/mailsettings.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/files/shippedfiles.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QFile>

namespace kvb {

const std::vector<ConjunctureLine>& ConjunctureLines()
{
    // Entries that stop after the two tags keep the defaults of the structure: an amount of at
    // most 14 characters.
    static const std::vector<ConjunctureLine> lines{
        {QStringLiteral("Nombre d'actes au répertoire depuis le début de l'exercice (hors décl. Succ.)"), QStringLiteral("REP_N"),
         QStringLiteral("REP_N-1"), true, 4},
        {QStringLiteral("Nombre de salariés CRPCEN"), QStringLiteral("NB_SAL_N"), QStringLiteral("NB_SAL_N-1"), true, 2},
        {QStringLiteral("Total des produits d'exploitation (cumul de l'exercice)"), QStringLiteral("N291"), QStringLiteral("N291-1")},
        {QStringLiteral("Salaires et charges sociales sur les salaires (cumul de l'exercice)"), QStringLiteral("N292"),
         QStringLiteral("N292-1")},
        {QStringLiteral("Total des charges d'exploitation depuis le début de l'exercice (cumul de l'exercice)"), QStringLiteral("N296"),
         QStringLiteral("N296-1")},
        {QStringLiteral("Bénéfices (ou pertes) (cumul de l'exercice)"), QStringLiteral("N301"), QStringLiteral("N301-1")},
        {QStringLiteral("Encaisse réglementée (A)"), QStringLiteral("N109"), QStringLiteral("N109-1")},
        {QStringLiteral("Trésorerie (F)"), QStringLiteral("N169"), QStringLiteral("N169-1")},
    };
    return lines;
}

QStringList ConjunctureMonths(const QDate& accounting)
{
    static const QStringList names{QStringLiteral("Janvier"), QStringLiteral("Février"),  QStringLiteral("Mars"),
                                   QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
                                   QStringLiteral("Juillet"), QStringLiteral("Août"),     QStringLiteral("Septembre"),
                                   QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
    QStringList months;
    if (!accounting.isValid())
        return months;
    // QDate months start at 1 and the list at 0, so an accounting date in March gives indexes 0 to
    // 2, January to March, all with the year of that date.
    for (int month = 0; month < accounting.month(); ++month)
        months << names.at(month) + QStringLiteral(" ") + QString::number(accounting.year());
    return months;
}

double GetValEnr(const QString& variable, const QDate& firstDay, platform::db::Database database)
{
    // The end is derived from the start: 1 February 2024 plus a month less a day is 29 February.
    // firstDay must really be the first of a month, since 15 March would give a range running to
    // 14 April. NUM decides between rows of the same date.
    platform::db::Recordset rs =
        database.OpenRecordset(QStringLiteral("SELECT VAL FROM VALENR WHERE VAR=? AND DATE>=? AND DATE<=? ORDER BY DATE, NUM"),
                               platform::db::dbOpenSnapshot, {variable, firstDay, firstDay.addMonths(1).addDays(-1)});
    double value = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant val = rs.Value(u"VAL");
        // Each row overwrites the one before, so the last one wins; if its VAL is Null the result
        // is 0, not the earlier figure.
        value = val.isNull() ? 0.0 : platform::CDbl(val);
    }
    rs.Close();
    return value;
}

bool ValidateConjunctureField(const QString& tag, QString& text, QString& message)
{
    message.clear();
    const bool number = tag == QLatin1String("CSN") || tag == QLatin1String("CRPCEN");
    bool amount = false;
    if (tag.size() > 1 && tag.startsWith(u'N')) {
        bool ok = false;
        // Takes the digits between the "N" and the first hyphen: "N291-1" gives 291 and is an
        // amount. "NB_SAL_N" also begins with "N", but "B_SAL_N" does not convert, so it is left
        // to the count rule below.
        const int value = tag.mid(1).section(u'-', 0, 0).toInt(&ok);
        amount = ok && value > 0;
    }
    if (number || amount) {
        const double value = ParseMt(text);
        // Only 0 is refused; a loss entered as a negative amount passes.
        if (value == 0) {
            message = QStringLiteral("Ce champ est obligatoire !");
            return false;
        }
        // The two office numbers stay as typed, because the amount format would alter them.
        if (amount)
            text = FormatNum(value, AmountFormat());
        return true;
    }
    // The prefix test takes in the tags of both years. A count may be 0, unlike an amount.
    if (tag.startsWith(QLatin1String("REP_N")) || tag.startsWith(QLatin1String("NB_SAL_N")))
        text = FormatNum(ParseMt(text), QStringLiteral("###0"));
    return true;
}

QString MergeConjunctureTemplate(QString templateText, const QList<QPair<QString, QString>>& values, const QString& month)
{
    // The asterisks on both sides keep tags apart: "*N291*" does not match inside "*N291-1*".
    for (const auto& [tag, text] : values)
        templateText.replace(QStringLiteral("*") + tag + QStringLiteral("*"), text);
    return templateText.replace(QStringLiteral("*LIB_MOIS_AN*"), month);
}

QString ConjunctureTemplatePath()
{
    return platform::MapPath(GetDataFolder() + QStringLiteral("ANX\\Formulaire_Conjoncture_excel.xml.xls"));
}

QString ConjunctureOutputPath(const QString& crpcen)
{
    return platform::MapPath(GetDataFolder() + crpcen + QStringLiteral(".xml.xls"));
}

bool MakeConjunctureFile(const QList<QPair<QString, QString>>& values, const QString& month, const QString& outputPath,
                         QString& message)
{
    const QString templatePath = ConjunctureTemplatePath();
    QString text;
    try {
        // A missing file, a failed read and an empty file all lead to empty text and so to the
        // same message.
        text = ExistsFile(templatePath) ? ReadFileText(templatePath) : QString();
    } catch (const platform::Error&) {
        text.clear();
    }
    if (text.isEmpty()) {
        message = QStringLiteral("Le modèle du formulaire \"") + templatePath + QStringLiteral("\" est introuvable ou illisible.");
        return false;
    }
    // The month placeholder stands as the test for a usable template. A NUL character cannot occur
    // in XML text, so finding one means the content is not what is expected.
    if (!text.contains(QLatin1String("*LIB_MOIS_AN*")) || text.contains(QChar(0))) {
        message = QStringLiteral("Le modèle du formulaire \"") + templatePath
                  + QStringLiteral("\" est endommagé : il ne contient pas les zones à compléter.");
        return false;
    }
    try {
        WriteFileText(MergeConjunctureTemplate(text, values, month), outputPath);
    } catch (const platform::Error&) {
        // Removes what a broken write may have left, so that an incomplete form cannot be taken
        // for a finished one. A file written earlier to the same path goes too.
        QFile::remove(outputPath);
        message = QStringLiteral("Le fichier \"") + outputPath + QStringLiteral("\" n'a pas pu être écrit.");
        return false;
    }
    return true;
}

bool InstallConjunctureTemplate(const QString& dataFolder)
{
    return InstallShippedFiles(dataFolder, QStringLiteral("ANX"), QStringLiteral(":/csn/CSN/"),
                                {QStringLiteral("Formulaire_Conjoncture_excel.xml.xls")});
}

QString ConjunctureRecipient()
{
    // Trimming makes a value of blanks count as not set.
    return ReadIniKey(QStringLiteral("CSN"), QStringLiteral("Conjoncture"), QString(), MailSettingsIniPath()).trimmed();
}

QString ConjunctureSubject(const QString& crpcen)
{
    return crpcen + QStringLiteral(" - Formulaire des informations conjoncturelles");
}

} // namespace kvb
