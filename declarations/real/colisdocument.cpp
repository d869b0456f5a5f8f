#include "declarations/real/colisdocument.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QDateTime>

namespace kvb {

namespace {

bool colisdocDashboard(ColisItemType type)
{
    return type == ColisItemType::Dashboard;
}

} // namespace

QString ColisDocument::periode() const
{
    return reportDate.toString(QStringLiteral("yyyyMM"));
}

QString ColisDocument::dataFile() const
{
    return folder + (colisdocDashboard(type) ? QStringLiteral("TDB_") : QStringLiteral("ETATSTAT_")) + periode() + QStringLiteral(".TXT");
}

QString ColisDocument::xmlFile() const
{
    QString file = dataFile();
    return file.replace(file.size() - 4, 4, QStringLiteral(".XML"));
}

QString ColisDocument::jobCopy() const
{
    QString file = dataFile();
    return file.replace(file.size() - 4, 4, QStringLiteral(".PRJ"));
}

QString ColisDocument::requestFile() const
{
    return folder + (colisdocDashboard(type) ? QStringLiteral("TDB_PLANETE.TXT") : QStringLiteral("ETATSTAT_PLANETE.TXT"));
}

QString ColisDocument::title() const
{
    return (colisdocDashboard(type) ? QStringLiteral("Tableau de bord au ") : QStringLiteral("Etat statistique trimestiel au "))
        + reportDate.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ColisDocument::sending() const
{
    return (colisdocDashboard(type) ? QStringLiteral("L'envoi du Tableau de bord au ")
                                 : QStringLiteral("L'envoi de l'Etat statistique trimestiel au "))
        + reportDate.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ColisDocument::flowId() const
{
    return colisdocDashboard(type) ? QStringLiteral("FICEN_TB_V2_REQ") : QStringLiteral("FICEN_ESTA_REQ");
}

QString ColisDocument::id() const
{
    return colisdocDashboard(type) ? QStringLiteral("tableau-bord") : QStringLiteral("etat-stat");
}

QString ColisDocument::toXmlVerb() const
{
    return colisdocDashboard(type) ? QStringLiteral("TDB_TXT2XML") : QStringLiteral("STAT_TXT2XML");
}

QString ColisDocument::sentLine() const
{
    return colisdocDashboard(type) ? QStringLiteral("- Tableau de bord mensuel : ") : QStringLiteral("- Etat statistique trimestriel : ");
}

QString ColisXmlCsnCode(const QString& xml)
{
    const qsizetype start = xml.indexOf(QStringLiteral("code-csn="));
    if (start < 0)
        return QString();
    const qsizetype end = xml.indexOf(QStringLiteral("date-comptable="), start);
    if (end < 0)
        return QString();
    const QString value = xml.mid(start + 9, end - start - 9).trimmed();
    if (!value.startsWith(u'"'))
        return QString();
    const QString rest = value.mid(1);
    return rest.endsWith(u'"') ? rest.chopped(1) : QString();
}

bool ColisXmlCsnRefused(const QString& xml, ColisItemType type)
{
    if (xml.contains(QStringLiteral(" code-csn=\"000000\" ")))
        return true;
    return colisdocDashboard(type) && ColisXmlCsnCode(xml).size() != 6;
}

QString ColisCrpcen()
{
    return platform::Format(platform::Val(ReadPref(Pref::Crpcen)), QStringLiteral("00000"));
}

QString ColisGenerationId(const QString& periode)
{
    return ColisCrpcen() + periode;
}

QString ColisSendingId(const QString& periode, const QDateTime& now)
{
    return ColisCrpcen() + u'_' + periode + u'_' + now.toString(QStringLiteral("yyyyMMddhhmmss"));
}

} // namespace kvb
