/*
 * Turns the typed header values of a project into their stored form or refuses them with a
 * message, and brings its lines up to date. The check functions work on plain texts and report
 * back through their result or reference parameters. The last accepted date is not held here: it
 * goes in as a parameter and comes back in ProjectDateCheck, to be passed again next time. The
 * functions that take a document change its grid and then call CalculLine, so a cell must be set
 * before its line is computed.
 */
#include "fees/templateedit/document/projectheader.h"

#include "core/amounts/exercicedate.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/records/tariff/tariffvintage.h"
#include "fees/templateedit/compute/canevascompute.h"
#include "fees/templateedit/grid/canevasediting.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <QFile>

namespace kvb {

namespace {

QDate projectheaderDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// An empty date skips the accounting year check but not the tariff comparison, since
// GetMillesimeSuivantDate is asked about an empty text too. A locked project can therefore refuse
// the clearing of its date.
ProjectDateCheck CheckProjectDate(const QString& typed, int folderMillesime, int decreeOption, bool decreeLocked,
                                  const QString& lastAccepted)
{
    ProjectDateCheck check{true, typed.trimmed(), QString(), lastAccepted};
    // The check completes the text in place, so it must run before the tariff is derived from the
    // date. A refusal here empties the field without a message and leaves lastAccepted as it was.
    if (!check.text.isEmpty() && !IsDateInExercice(check.text)) {
        check.valid = false;
        check.text.clear();
        return check;
    }
    if (folderMillesime != GetMillesimeSuivantDate(decreeOption, check.text) && decreeLocked) {
        check.valid = false;
        check.text = lastAccepted;
        check.message = QStringLiteral("Un changement de date entraînant un changement de décret de référence au tarif à "
                                       "utiliser n'est pas autorisé !");
        return check;
    }
    check.lastAccepted = check.text;
    return check;
}

bool CheckProjectTemplate(QString& text, const QStringList& templates, QString& message)
{
    // The search is case-sensitive on an upper-cased name, so templates must hold upper-case
    // names. The caller's text changes only on success.
    QString wanted = text.trimmed().toUpper();
    if (wanted.isEmpty())
        wanted = QStringLiteral("TAXE");
    if (templates.contains(wanted)) {
        text = wanted;
        return true;
    }
    message = QStringLiteral("Ce canevas n'existe pas !");
    return false;
}

bool CheckTaxerMonth(QString& text, QString& message)
{
    QString date = QStringLiteral("01/") + text.trimmed();
    // "6/2024" or "06/24" are months too: the completion writes them out, on the first of the month.
    if (!IsDateInExercice(date) || !projectheaderDate(date).isValid() || !date.startsWith(QStringLiteral("01/"))) {
        message = QStringLiteral("Période non valide !\r\n\r\n(Saisir MM/AAAA)");
        return false;
    }
    // Dropping the three characters of "01/" leaves the month: "6/2024" becomes "01/06/2024", then
    // "06/2024".
    text = date.mid(3);
    return true;
}

QString MonthAfterAccountingDate()
{
    // addMonths keeps within the shorter month, so 31/01/2024 gives 29/02/2024 and "02/2024",
    // never March.
    return projectheaderDate(ReadPref(Pref::DateComptable)).addMonths(1).toString(QStringLiteral("MM/yyyy"));
}

bool ResetStampsLine(CanevasDocument& doc, StampsTest test)
{
    // Only the first line is looked at; a stamps account further down is left alone.
    if (doc.grid.RowCount() < 1 || !doc.grid.Cell(1, CanCol::Compte).startsWith(u"4423"))
        return false;
    // GetDateProjet falls back to the accounting date, so an undated project is judged by that
    // one.
    if (projectheaderDate(GetDateProjet(doc)) < QDate(2006, 1, 1))
        return false;
    if (doc.grid.Cell(1, test == StampsTest::Total ? CanCol::Col7 : CanCol::Qte).isEmpty())
        return false;
    doc.grid.SetCell(1, CanCol::Qte, QString());
    CalculLine(doc, 1, false);
    return true;
}

QString StampsResetMessage()
{
    return QStringLiteral("La ligne 'TIMBRES' est remise à zéro en raison de la date de la taxe postérieure au 01/01/2006");
}

void RecomputeProject(CanevasDocument& doc)
{
    const QString date = doc.HeaderValue(QStringLiteral("DATE")).trimmed();
    for (int row = 1; row <= doc.grid.RowCount(); ++row) {
        if (doc.grid.Cell(row, CanCol::Compte).startsWith(u"706120")) {
            // The price must be in place before CalculLine reads the line; when the variable has
            // no value at that date, the existing price stays.
            const QString value = GetVarTaxeValue(doc.grid.Cell(row, CanCol::Tarif), date);
            if (!value.isEmpty())
                doc.grid.SetCell(row, CanCol::Prix, value);
        }
        CalculLine(doc, row, false);
    }
    // Runs once after the loop, because the dependent lines need the results of all the others.
    CalculExit(doc);
}

QString TariffDateWarning(int projectMillesime, int dateMillesime)
{
    const QString project = u'"' + GetLibDecretSuivantMillesime(projectMillesime, false) + u'"';
    return QStringLiteral("Ce projet a été calculé au tarif du ") + project +
           QStringLiteral(", mais compte tenu de sa date (ou absence de date), il aurait dû être calculé au tarif du ") + u'"' +
           GetLibDecretSuivantMillesime(dateMillesime, false) + QStringLiteral("\".\r\n\r\n") +
           QStringLiteral("Le cas échéant, saisissez une date de projet correspondant au tarif du ") + project +
           QStringLiteral(" ou bien re-créez un nouveau projet et sélectionnez le tarif adéquat.");
}

QString ProjectAddressText(const QStringList& fields)
{
    QStringList lines;
    for (int i = 0; i < 4 && i < fields.size(); ++i) {
        if (!fields[i].trimmed().isEmpty())
            lines << fields[i].trimmed();
    }
    // The outer trim removes the joining space when the postcode or the town is blank, and value()
    // gives an empty text when fields is short.
    const QString town = (fields.value(4).trimmed() + u' ' + fields.value(5).trimmed()).trimmed();
    if (!town.isEmpty())
        lines << town;
    return lines.join(QStringLiteral("\r\n"));
}

QString TaxerMonthQuestion(const QString& plannedMonth)
{
    // The last seven characters of "15/06/2024" are "06/2024", the form plannedMonth must have for
    // the comparison to hold.
    const QString current = ReadPref(Pref::DateComptable).trimmed().right(7);
    if (plannedMonth.isEmpty() || plannedMonth == current)
        return {};
    return QStringLiteral("Vous aviez prévu de taxer ce projet en mois comptable de ") + plannedMonth +
           QStringLiteral(" or le mois comptable est actuellement en ") + current +
           QStringLiteral(".\r\n\r\nVoulez-vous continuer ?");
}

qint32 ProjectClientOfFile(const QString& path)
{
    QFile file(platform::MapPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint32 client = 0;
    // The loop does not stop at the first match, so a later NUMCLI line replaces an earlier one.
    // The key must match exactly, without spaces around it.
    for (QString line : platform::DecodeWindows1252(file.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int equal = line.indexOf(u'=');
        if (equal >= 0 && line.left(equal) == u"NUMCLI")
            client = static_cast<qint32>(platform::Val(line.mid(equal + 1)));
    }
    return client;
}

} // namespace kvb
