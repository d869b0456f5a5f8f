#include "fees/noteside/feeletter.h"

#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "platform/os/files/textfile.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "print/letters/merge/feeletterexchange.h"

namespace kvb {

namespace {

QString feeletterFlag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString FeeLetterFile(bool notaryClient, const QString& templateName)
{
    QString name = QStringLiteral("CTAXE.TXT");
    if (notaryClient)
        name = templateName.trimmed().toUpper() == u"ACCNOT2" ? QStringLiteral("CACCNOT2.TXT") : QStringLiteral("CNOT2.TXT");
    return GetDataFolder() + QStringLiteral("Txt\\") + name;
}

QString InitCourrier(bool notaryClient, const QString& templateName)
{
    const QString file = FeeLetterFile(notaryClient, templateName);
    if (ExistsFile(file)) {
        try {
            return platform::ReadTextLines(file).join(QStringLiteral("\r\n"));
        } catch (const platform::Error&) {
            // told below, as a missing file
        }
    }
    platform::ui::MsgBox(QStringLiteral("Le texte du courrier d'accompagnement \"%1\" est introuvable ou illisible : "
                                        "le courrier reste vide.")
                             .arg(file),
                         platform::ui::vbExclamation, QStringLiteral("Attention !"));
    return QString();
}

void WriteFeeLetterExchange(const FeeLetterOptions& options)
{
    const QString file = FeeLetterExchangeFile();
    const QString decompte = options.definitive ? QStringLiteral("2") : options.provisional ? QStringLiteral("1") : QStringLiteral("0");
    WriteIniKey(FeeLetterExchangeSection, QStringLiteral("DECOMPTE"), decompte, file);
    WriteIniKey(FeeLetterExchangeSection, QStringLiteral("DECOMPTE_RESUME"), feeletterFlag(options.summary), file);
    WriteIniKey(FeeLetterExchangeSection, QStringLiteral("EDITION_COMPTE"), feeletterFlag(options.accountEdition), file);
    WriteIniKey(FeeLetterExchangeSection, QStringLiteral("RELEVE_COMPTE"), feeletterFlag(options.statement), file);
    WriteIniKey(FeeLetterExchangeSection, QStringLiteral("NUMJTX"), QString::number(options.noteNum), file);
    WriteIniKey(FeeLetterExchangeSection, QStringLiteral("DUPLICATA"), feeletterFlag(options.duplicate), file);
}

QString FeeLetterKind(bool notaryClient, const QString& templateName)
{
    if (!notaryClient)
        return QString();
    const QString name = templateName.trimmed().toUpper();
    if (name == u"NOT2")
        return QStringLiteral("AP");
    if (name == u"ACCNOT2")
        return QStringLiteral("AR");
    return QString();
}

} // namespace kvb
