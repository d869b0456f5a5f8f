#include "declarations/ifu/history/intervsnapshot.h"

#include <QStringList>
#include <algorithm>

namespace kvb {

namespace {

struct SnapshotLabel {
    const char* raw;
    const char* coded; // the sort code, then the label; "XX" lines are dropped
};

const SnapshotLabel intervsnapshotLabels[] = {
    {"IFU_BENEF : 0", "XX Bénéficiaire : non"},
    {"IFU_BENEF : 1", "XX Bénéficiaire : oui"},
    {"IFU_STATUT : 0", "03 Personne physique"},
    {"IFU_STATUT : 1", "04 Personne morale"},
    {"IFU_GENRE : 1", "05 Genre : Monsieur"},
    {"IFU_GENRE : 2", "06 Genre : Madame"},
    {"IFU_GENRE : 3", "07 Genre : Mademoiselle"},
    {"IFU_RESIDENT : 1", "08 Résident : oui"},
    {"IFU_RESIDENT : 2", "09 Résident : non"},
    {"IFU_DISPENSEPL : 1", "10 Dispense de PL (art 242 quater du CGI) : oui"},
    {"IFU_DISPENSEPL : 0", "11 Dispense de PL (art 242 quater du CGI) : non"},
    {"IFU_PART : ", "12 Part : "},
    {"IFU_RAISON : ", "13 Raison sociale : "},
    {"IFU_SIRET : ", "14 No SIRET : "},
    {"IFU_NO_IDENT_FISC : ", "15 No ident. fisc. : "},
    {"IFU_NOM : ", "16 Nom : "},
    {"IFU_PREN : ", "17 Prénoms : "},
    {"IFU_NOMUSAGE : ", "18 Nom d'usage : "},
    {"IFU_ADR_NO : ", "19 Adresse - No : "},
    {"IFU_ADR_LETTRE : ", "20 Adresse - Lettre : "},
    {"IFU_ADR_TYPEVOIE : ", "21 Adresse - Type voie : "},
    {"IFU_ADR_NOMVOIE : ", "22 Adresse - Nom voie : "},
    {"IFU_ADR_CPL : ", "23 Adresse - Complément : "},
    {"IFU_CP : ", "24 Adresse - CP : "},
    {"IFU_LOC : ", "25 Adresse - Localité : "},
    {"IFU_PAYS : ", "26 Adresse - Pays : "},
    {"IFU_BDIST_CP : ", "XX Bureau distrib. - CP : "},
    {"IFU_BDIST_LOC : ", "XX Bureau distrib. - Localité : "},
    {"IFU_PROF : ", "29 Profession : "},
    {"IFU_NAISS_DT : ", "30 Date de naissance : "},
    {"IFU_NAISS_DPT : ", "31 Département de naissance : "},
    {"IFU_NAISS_COMMUNE : ", "32 Commune de naissance : "},
    {"IFU_NAISS_PAYS : ", "33 Pays de naissance : "},
    {"IFU_TAUXNONRESIDENT : ", "34 Taux de prélèvement (non-résident) : "},
    {"IFU_CORRESPINTERV : 0", "35 Utiliser l'adresse de intervenant pour la correspondance : non"},
    {"IFU_CORRESPINTERV : 1", "36 Utiliser l'adresse de intervenant pour la correspondance : oui"},
    {"IFU_ERRTXT : ", "XX Erreur(s) : "},
};

} // namespace

QString IntervSnapshotValue(const QString& snapshot, const QString& field)
{
    const QString key = field + QLatin1Char('=');
    const qsizetype at = snapshot.lastIndexOf(key);
    if (at < 0)
        return QString();
    const qsizetype start = at + key.size();
    const qsizetype end = snapshot.indexOf(QLatin1Char('\t'), start);
    return snapshot.mid(start, end < 0 ? -1 : end - start);
}

QString IntervTxt2String(const QString& snapshot, const QDate& entryDate, qint32 entryNo)
{
    QString text = snapshot;
    text.replace(QStringLiteral("IFU_GENRE=-1\t"), QString());
    QStringList lines;
    for (const QString& item : text.split(QLatin1Char('\t'))) {
        if (!item.startsWith(QLatin1String("IFU_")))
            continue;
        QString line = item;
        const qsizetype equal = line.indexOf(QLatin1Char('='));
        if (equal >= 0)
            line.replace(equal, 1, QStringLiteral(" : "));
        for (const SnapshotLabel& label : intervsnapshotLabels)
            line.replace(QString::fromUtf8(label.raw), QString::fromUtf8(label.coded));
        if (line.left(10).contains(QLatin1String("Taux")))
            line += QStringLiteral(" %");
        lines.append(line);
    }
    std::sort(lines.begin(), lines.end());
    QStringList kept;
    for (const QString& line : lines)
        if (!line.isEmpty() && !line.startsWith(QLatin1String("XX ")))
            kept.append(line.mid(3));
    QString joined = kept.join(QStringLiteral("\r\n"));
    joined.replace(QStringLiteral("% %"), QStringLiteral("%"));
    joined.replace(QStringLiteral("\r\nGenre : "), QStringLiteral(" - "));
    const QString name = snapshot.contains(QLatin1String("IFU_STATUT=0"))
                             ? IntervSnapshotValue(snapshot, QStringLiteral("IFU_NOM")) + QLatin1Char(' ')
                                   + IntervSnapshotValue(snapshot, QStringLiteral("IFU_PREN"))
                             : IntervSnapshotValue(snapshot, QStringLiteral("IFU_RAISON"));
    return QStringLiteral("FICHE HISTORISEE : ") + entryDate.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - Ecr. ")
           + QStringLiteral("%1").arg(entryNo, 6, 10, QChar(u'0')) + QStringLiteral("\r\nBénéficiaire : ") + name
           + QStringLiteral("\r\n") + joined;
}

} // namespace kvb
