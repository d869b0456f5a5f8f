#include "core/users/notaireclercref.h"

#include "core/dialogs/askvalue.h"
#include "core/records/prefs/prefs.h"

#include <QStringList>

namespace kvb {

namespace {

// One part checked against its list; a refusal adds its line.
bool notaireClercPartKnown(const QString& part, const QString& list, const QString& role, QStringList& lines)
{
    if (part.isEmpty()) {
        lines << QStringLiteral("- la référence '") + role + QStringLiteral("' est obligatoire.");
        return false;
    }
    if ((u'/' + list + u'/').contains(u'/' + part + u'/'))
        return true;
    lines << QStringLiteral("- '") + part + QStringLiteral("' n'est pas une référence '") + role
                 + QStringLiteral("' connue.");
    return false;
}

bool notaireClercListsKept()
{
    return !ReadPref(Pref::RefNotaire).isEmpty() || !ReadPref(Pref::RefClerc).isEmpty();
}

} // namespace

QString NotaireClercRefHelp()
{
    return notaireClercListsKept() ? QStringLiteral("<*> liste des références") : QString();
}

bool VerifRefNotaireClerc(QString& reference, QString& message, int mode)
{
    const QString notaries = ReadPref(Pref::RefNotaire);
    const QString clerks = ReadPref(Pref::RefClerc);
    if (reference.trimmed().isEmpty() || !notaireClercListsKept())
        return true;
    if (reference == QLatin1String("*")) {
        reference = mode == 0 ? AskNotaireClercRef() : QString();
        if (reference.isEmpty())
            message.clear();
    }
    const qsizetype slash = reference.indexOf(u'/');
    const QString notary = (slash < 0 ? reference : reference.left(slash)).trimmed();
    const QString clerk = slash < 0 ? QString() : reference.mid(slash + 1).trimmed();
    const QString notaryRole = QStringLiteral("Notaire");
    const QString clerkRole = QStringLiteral("Clerc");
    QStringList lines;
    bool valid = true;
    QString accepted;
    if (!notaries.isEmpty()) {
        valid = notaireClercPartKnown(notary, notaries, notaryRole, lines);
        accepted = notary;
        if (!clerks.isEmpty()) {
            valid = notaireClercPartKnown(clerk, clerks, clerkRole, lines) && valid;
            accepted += u'/' + clerk;
        }
    } else {
        // Only clerk codes exist: the one code typed is a clerk's.
        valid = notaireClercPartKnown(notary, clerks, clerkRole, lines);
        accepted = notary;
    }
    if (valid) {
        reference = accepted;
        return true;
    }
    message = QStringLiteral("La référence n'est pas correcte car :\r") + lines.join(u'\r') + QStringLiteral("\r\r");
    if (!notaries.isEmpty() && !clerks.isEmpty())
        message += QStringLiteral("Saisir 'XXX/YYY' où 'XXX' est une référence 'Notaire' définie et 'YYY' est une "
                                  "référence 'Clerc' définie.");
    else if (!notaries.isEmpty())
        message += QStringLiteral("Saisir 'XXX' où 'XXX' est une référence 'Notaire' définie.");
    else
        message += QStringLiteral("Saisir 'XXX' où 'XXX' est une référence 'Clerc' définie.");
    if (mode == -1) {
        reference.clear();
    } else {
        message += QStringLiteral("\r\rSaisir '*' pour obtenir la liste des références définies.");
        reference = QStringLiteral("*");
    }
    return false;
}

} // namespace kvb
