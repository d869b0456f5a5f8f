#include "installer/options/installeroptions.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

constexpr int installeroptionsMaxLines = 10;

void installeroptionsReadLine(const QString& line, InstallerOptions& options)
{
    const QString upper = line.toUpper();
    const auto rest = [&upper](const QString& key) { return upper.mid(key.size()); };
    if (upper == QLatin1String("BACKUP=NO")) {
        options.backupWarning = false;
    } else if (upper == QLatin1String("TEST_KVBC=NO")) {
        options.consultationTest = false;
    } else if (upper.startsWith(QLatin1String("PASMENSUELLE"))) {
        options.monthlyWarningOff = true;
    } else if (upper.startsWith(QLatin1String("TESTVERSION="))) {
        options.versionTest = line.mid(12);
    } else if (upper.startsWith(QLatin1String("COPYANT="))) {
        options.closedYearCopyTag = rest(QStringLiteral("COPYANT=")).trimmed();
    } else if (upper.startsWith(QLatin1String("COPYKVB="))) {
        options.programCopyTag = rest(QStringLiteral("COPYKVB=")).trimmed();
    } else if (upper == QLatin1String("ENDMSG=NO")) {
        options.endMessage = false;
    } else if (upper == QLatin1String("STARTMSG=NO")) {
        options.startMessage = false;
    } else if (upper == QLatin1String("DEST=QZT")) {
        options.backupProgramUpdate = true;
    } else if (upper.startsWith(QLatin1String("TEST="))) {
        const QString test = rest(QStringLiteral("TEST="));
        const qsizetype quote = test.indexOf(QLatin1Char('\''));
        options.requiredFile = (quote < 0 ? test : test.left(quote)).trimmed();
        options.requiredMessage = quote < 0 ? QString() : test.mid(quote + 1);
    } else if (upper.startsWith(QLatin1String("LOG="))) {
        options.logText = line.mid(4).replace(QLatin1Char(';'), QLatin1Char('\t'));
    } else if (upper.startsWith(QLatin1String("DOC="))) {
        options.documentTitle = rest(QStringLiteral("DOC="));
    } else if (upper.startsWith(QLatin1String("RUNKVB"))) {
        options.restartMain = true;
    }
}

} // namespace

void ReadInstallerOptions(const QStringList& lines, InstallerOptions& options)
{
    const QString title = lines.isEmpty() ? QString() : lines.first();
    options.title = title.isEmpty() ? QStringLiteral("TALVO-COMPTA") : title;
    for (qsizetype i = 1; i < lines.size() && i <= installeroptionsMaxLines; ++i)
        installeroptionsReadLine(lines.at(i), options);
}

qint16 DisketteCountOf(const QString& firstLine)
{
    const qsizetype slash = firstLine.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return 0;
    const double count = platform::Val(firstLine.mid(slash + 1));
    return count >= 0 && count <= 32767 ? qint16(count) : 0;
}

} // namespace kvb
