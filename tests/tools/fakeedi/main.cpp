// Our stand-in for the maker's EDI component and helper executable, so that every exchange can be
// tested end to end. Run as the component ("fake_wexedicdc COMMAND FILE") or as the helper
// ("fake_wexedicdc FILE", the command in [EXE] CMD), it reads the exchange file and answers as the
// test asks in its [FAKEEDI] section:
//   ACTION   OK (default): [EXE] EXERESULT "OK", [MSG] IDMSG (default "1") and LIBMSG;
//            ERR: [EXE] EXERESULT (default "KO"), EXEERR, ERRCLASS as given;
//            MSGERR: EXERESULT "OK" and [MSG] TYPEMSG "ERR" with IDMSG, LIBMSG, CPLMSG as given;
//            HANG: answers nothing and never ends; CRASH: answers nothing and aborts.
//   DELAY    milliseconds to wait before acting.
//   EXITCODE the status to end with (default 0).
// As the helper, whose runner writes the whole exchange file itself, it reads that section from the
// file to convert (PARAM1) instead. A key the request does not script is read from a standing
// script, FAKEEDI.INI beside the exchange file, for requesters that delete and write their whole
// file themselves (the IBAN/BIC check). It records what it received in the exchange file:
// [FAKEEDI] RECEIVED (the command) and ARGUMENTS (their count).
// The IBAN request ("RMNIBAN+…") answers with the offices and accounts of FAKERMN.INI beside the
// exchange file, its sections appended as they are.
// Unscripted, the IBAN/BIC check ("VERIFIBAN+…") answers as the service would: IDMSG "1" when
// [DEM] IBAN has good check digits (ISO 7064 mod 97-10) and [DEM] BIC has the shape of a BIC
// (8 or 11 letters and digits, letters in places 1 to 6), else "0".
#include "platform/os/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>

namespace {

const QString fakeSection = QStringLiteral("FAKEEDI");

QString fakeScript(const QString& script, const QString& key, const QString& defaultValue = QString())
{
    const QString standing = QFileInfo(script).dir().filePath(QStringLiteral("FAKEEDI.INI"));
    return platform::GetPrivateProfileString(
        fakeSection, key, platform::GetPrivateProfileString(fakeSection, key, defaultValue, standing), script);
}

bool fakeIbanValid(const QString& iban)
{
    if (!QRegularExpression(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$")).match(iban).hasMatch())
        return false;
    const QString moved = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : moved) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        remainder = (remainder * (value < 10 ? 10 : 100) + value) % 97;
    }
    return remainder == 1;
}

bool fakeBicValid(const QString& bic)
{
    return QRegularExpression(QStringLiteral("^[A-Z]{6}[A-Z0-9]{2}([A-Z0-9]{3})?$")).match(bic).hasMatch();
}

// IDMSG of the IBAN/BIC check as the service gives it.
QString fakeVerifIban(const QString& file)
{
    const QString dem = QStringLiteral("DEM");
    const QString iban = platform::GetPrivateProfileString(dem, QStringLiteral("IBAN"), QString(), file);
    const QString bic = platform::GetPrivateProfileString(dem, QStringLiteral("BIC"), QString(), file);
    return fakeIbanValid(iban) && fakeBicValid(bic) ? QStringLiteral("1") : QStringLiteral("0");
}

// The answer key as the script gives it, or its default.
struct FakeAnswerWriter {
    const QString& file;
    const QString& script;

    void copy(const QString& section, const QString& key, const QString& defaultValue = QString()) const
    {
        platform::WritePrivateProfileString(section, key, fakeScript(script, key, defaultValue), file);
    }
};

void fakeAnswer(const QString& file, const QString& script, const QString& command, const QString& action)
{
    const FakeAnswerWriter answer{file, script};
    const QString exe = QStringLiteral("EXE");
    const QString msg = QStringLiteral("MSG");
    if (action == QLatin1String("ERR")) {
        answer.copy(exe, QStringLiteral("EXERESULT"), QStringLiteral("KO"));
        answer.copy(exe, QStringLiteral("EXEERR"));
        answer.copy(exe, QStringLiteral("ERRCLASS"));
        return;
    }
    platform::WritePrivateProfileString(exe, QStringLiteral("EXERESULT"), QStringLiteral("OK"), file);
    if (action == QLatin1String("MSGERR")) {
        platform::WritePrivateProfileString(msg, QStringLiteral("TYPEMSG"), QStringLiteral("ERR"), file);
        answer.copy(msg, QStringLiteral("IDMSG"));
        answer.copy(msg, QStringLiteral("LIBMSG"));
        answer.copy(msg, QStringLiteral("CPLMSG"));
        return;
    }
    if (command.startsWith(QLatin1String("RMNIBAN+"))) {
        QFile offices(QFileInfo(file).dir().filePath(QStringLiteral("FAKERMN.INI")));
        QFile exchange(file);
        if (offices.open(QIODevice::ReadOnly) && exchange.open(QIODevice::Append))
            exchange.write("\r\n" + offices.readAll());
    }
    const bool verifIban = command.startsWith(QLatin1String("VERIFIBAN+"));
    answer.copy(msg, QStringLiteral("IDMSG"), verifIban ? fakeVerifIban(file) : QStringLiteral("1"));
    answer.copy(msg, QStringLiteral("LIBMSG"));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() != 1 && arguments.size() != 2)
        return 2;
    const QString file = arguments.last();
    if (file.isEmpty())
        return 0; // a command that only regenerates the component's own files
    const bool asHelper = arguments.size() == 1;
    const QString command = asHelper
        ? platform::GetPrivateProfileString(QStringLiteral("EXE"), QStringLiteral("CMD"), QString(), file)
        : arguments.first();
    const QString script = asHelper
        ? platform::GetPrivateProfileString(QStringLiteral("EXE"), QStringLiteral("PARAM1"), QString(), file)
        : file;
    platform::WritePrivateProfileString(fakeSection, QStringLiteral("RECEIVED"), command, file);
    platform::WritePrivateProfileString(fakeSection, QStringLiteral("ARGUMENTS"),
                                        QString::number(arguments.size()), file);

    QThread::msleep(fakeScript(script, QStringLiteral("DELAY"), QStringLiteral("0")).toULong());
    const QString action = fakeScript(script, QStringLiteral("ACTION"), QStringLiteral("OK"));
    if (action == QLatin1String("CRASH"))
        std::abort();
    if (action == QLatin1String("HANG")) {
        for (;;)
            QThread::sleep(60);
    }
    fakeAnswer(file, script, command, action);
    return fakeScript(script, QStringLiteral("EXITCODE"), QStringLiteral("0")).toInt();
}
