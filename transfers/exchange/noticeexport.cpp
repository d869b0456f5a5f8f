#include "transfers/exchange/noticeexport.h"

#include "core/edi/interop/refusedrequest.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/text/strings/xmltext.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kvb {

namespace {

bool interopFrom2007() { return Settings().InteropVersion >= QLatin1String("2007"); }

// The namespace a received notice declares whose name holds word ("elements", "types").
QString declaredNamespace(const QString& xml, const QString& word)
{
    static const QRegularExpression declaration(QStringLiteral("xmlns(?::[\\w.-]+)?\\s*=\\s*\"([^\"]*)\""));
    for (auto it = declaration.globalMatch(xml); it.hasNext();) {
        const QString uri = it.next().captured(1);
        if (uri.contains(word, Qt::CaseInsensitive))
            return uri;
    }
    return QString();
}

QString withNamespace(const QString& element, const QString& uri)
{
    return uri.isEmpty() ? u'<' + element + u'>' : u'<' + element + QStringLiteral(" xmlns=\"") + EscapeXmlText(uri) + QStringLiteral("\">");
}

// A leaf with the received content; left out when the notice has none.
QString leaf(const QString& received, const char* tag)
{
    const QString name = QLatin1String(tag);
    const QString text = GetXmlFileTagText(received, name);
    return text.isEmpty() ? QString() : u'<' + name + u'>' + EscapeXmlText(text) + QStringLiteral("</") + name + u'>';
}

QString readLatin1(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

QString NoticePrefix(const QString& answer)
{
    if (answer == QLatin1String("OK"))
        return QStringLiteral("AOP");
    if (answer == QLatin1String("KO"))
        return QStringLiteral("AON");
    if (answer == QLatin1String("AT"))
        return QStringLiteral("AOT");
    if (answer == QLatin1String("BA"))
        return QStringLiteral("AOB");
    return QString();
}

QString NoticeFileName(const QString& nomao, const QString& answer)
{
    if (!interopFrom2007())
        return GetAopFileName(nomao);
    if (!nomao.toUpper().endsWith(QLatin1String("_DDV.XML")))
        return nomao;
    return nomao.left(nomao.size() - 8) + u'_' + NoticePrefix(answer) + nomao.right(4);
}

bool NoticeIsExported(const QString& answer, int etat)
{
    if (!interopFrom2007())
        return answer == QLatin1String("OK");
    if (answer == QLatin1String("OK"))
        return etat == 0 || etat == 4 || etat == 98;
    if (answer == QLatin1String("KO"))
        return etat == 0 || etat == 98;
    return answer == QLatin1String("AT") || answer == QLatin1String("BA");
}

bool WriteAoMini(const QString& received, const QString& target)
{
    const QString xml = readLatin1(received);
    const QString elements = declaredNamespace(xml, QStringLiteral("element"));
    const QString types = declaredNamespace(xml, QStringLiteral("type"));
    bool anyLeaf = false;
    const auto r = [&received, &anyLeaf](const char* tag) {
        const QString written = leaf(received, tag);
        anyLeaf = anyLeaf || !written.isEmpty();
        return written;
    };
    const QString notice =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                       "<!-- Composition d'un flux AO MINI pour les logiciels partenaires de la compta fait le 11/2010-->")
        + withNamespace(QStringLiteral("AVOPERE"), elements) + withNamespace(QStringLiteral("VIREMENT"), types) + r("DTEFFET")
        + QStringLiteral("<ORIGINE>") + r("MNTO") + QStringLiteral("</ORIGINE><REFVIRT>") + r("TYPE") + r("ETAT")
        + QStringLiteral("<CODE>") + r("REFCLT") + r("REFEXT") + QStringLiteral("</CODE></REFVIRT>") + r("LIBS")
        + QStringLiteral("</VIREMENT>") + withNamespace(QStringLiteral("MSG"), types) + QStringLiteral("<INFOMSG>") + r("TYPEMSG")
        + r("IDMSG") + r("LIBMSG") + QStringLiteral("</INFOMSG></MSG></AVOPERE>");
    // A notice of which nothing could be read is no notice.
    QFile file(target);
    if (!anyLeaf || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(notice.toUtf8()) >= 0 && file.flush();
}

NoticeExport::NoticeExport(QString folder, bool handChosen) : folder_(std::move(folder)), handChosen_(handChosen) {}

bool NoticeExport::write(const QString& received, const QString& target) const
{
    QFile::remove(target);
    if (Settings().InteropVersion == QLatin1String("V4") && Settings().EdiVersion >= QLatin1String("9.0"))
        return WriteAoMini(received, target);
    return QFile::copy(received, target);
}

bool NoticeExport::Export(const QString& received, const QString& answer, int etat, const QString& nomao)
{
    // No exchange folder known (a window not opened): nothing goes anywhere, least of all the working folder.
    if (folder_.isEmpty() || !NoticeIsExported(answer, etat))
        return false;
    const QString name = NoticeFileName(nomao, answer);
    const QString target = QDir(platform::MapPath(folder_)).filePath(name);
    bool ok = !name.isEmpty() && write(received, target);
    if (ok && nomao.startsWith(QLatin1String("SALAIRE"))) {
        const QString payroll = QDir(platform::MapPath(ReadPref(Pref::CheminTalvoPaie))).filePath(QStringLiteral("AO"));
        QDir().mkpath(payroll);
        const QString moved = QDir(payroll).filePath(name);
        QFile::remove(moved);
        ok = QFile::copy(target, moved) && QFile::remove(target);
    }
    ++(ok ? exported_ : failed_);
    return ok;
}

void NoticeExport::Report()
{
    QString text;
    if (handChosen_) {
        const QString folder = folder_;
        if (exported_ > 0)
            text = QString::number(exported_)
                   + (exported_ == 1 ? QStringLiteral(" avis d'opéré a été enregistré en ") : QStringLiteral(" avis d'opéré ont été enregistrés en "))
                   + folder;
        if (failed_ > 0) {
            if (!text.isEmpty())
                text += QStringLiteral("\r\n\r\n");
            text += QStringLiteral("Attention :\r\n") + QString::number(failed_)
                    + (failed_ == 1 ? QStringLiteral(" avis d'opéré n'a pas pu être enregistré en ")
                                    : QStringLiteral(" avis d'opéré n'ont pas pu être enregistrés en "))
                    + folder + QStringLiteral("\r\n")
                    + (failed_ == 1 ? QStringLiteral("Il peut être exporté") : QStringLiteral("Ils peuvent être exportés"))
                    + QStringLiteral(" manuellement par le menu 'Consultation - Demandes CDCNet-EDI'.");
        }
    }
    if (!text.isEmpty())
        platform::ui::MsgBox(text, platform::ui::vbInformation, QStringLiteral("Répertoire d'échange en mode dégradé"));
    exported_ = 0;
    failed_ = 0;
}

} // namespace kvb
