#include "transfers/exchange/requestfile.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/strings/textclean.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/exchange/validatorsections.h"
#include "transfers/validation/rowtype.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

using platform::db::Recordset;

const QString dateTimeFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");

class IniWriter {
public:
    explicit IniWriter(QString file) : file_(std::move(file)) {}
    void operator()(const QString& section, const char* key, const QString& value) const
    {
        platform::WritePrivateProfileString(section, QLatin1String(key), value, file_);
    }

private:
    QString file_;
};

QString dateTimeText(const platform::Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return QString();
    return platform::DateTimeOfSerial(platform::CDate(value).dateSerial()).toString(dateTimeFormat).trimmed();
}

QString amountText(double amount)
{
    return FormatNum(amount, QStringLiteral("##########0.00"));
}

QString compactIban(const Recordset& row)
{
    return FieldText(row, "IBAN").remove(u' ');
}

// The case reference as the CDC takes it: the placeholders of an unknown reference become "AN".
QString caseReferenceSent(const QString& stored)
{
    const QString ref = stored.trimmed();
    if (ref.isEmpty() || ref == u"A" || ref == u"AN" || ref == u"F" || ref == u"FN")
        return QStringLiteral("AN");
    return ref;
}

// The effect date sent: the first row's, set or raised to the minimal one on the given row.
QString effectDate(const Recordset& first, const RequestFileInput& input)
{
    const platform::Variant stored = first.Value(QStringLiteral("DTEFFET"));
    const QDate minimal = QDate::fromString(input.minimalEffectDate, QStringLiteral("dd/MM/yyyy"));
    QDateTime effect;
    bool store = false;
    if (stored.isNull() || stored.isEmpty()) {
        effect = minimal.isValid() ? QDateTime(minimal, QTime(0, 0)) : input.now;
        store = true;
    } else {
        effect = platform::DateTimeOfSerial(platform::CDate(stored).dateSerial());
        if (minimal.isValid() && effect < QDateTime(minimal, QTime(0, 0))) {
            effect = QDateTime(minimal, QTime(0, 0));
            store = true;
        }
    }
    if (store)
        MainDb().Execute(QStringLiteral("UPDATE VIREMENTS SET DTEFFET=?, DTSOUHAIT=? WHERE NUM=?"),
                         {effect, effect, input.givenNum});
    return effect.toString(dateTimeFormat);
}

// The first row's case label, cleaned and saved so.
QString cleanedCaseLabel(const Recordset& first)
{
    const QString label = BlankSpecialChars(FieldText(first, "LIBAFF"));
    MainDb().Execute(QStringLiteral("UPDATE VIREMENTS SET LIBAFF=? WHERE NUM=?"), {label, FieldLong(first, "NUM")});
    return label;
}

QString officeName(int length)
{
    return BlankSpecialChars(ReadPref(Pref::IntituleEtude)).left(length);
}

// The tax service's key: the debited account's code and the last digit of its transfers sent.
QString taxServiceKey(qint32 numCpt)
{
    platform::db::Database db = MainDb();
    Recordset account = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {numCpt});
    QString code = account.Eof() ? QString() : GetCptCode(account);
    code = code.size() < 7 ? code.left(6) : code.right(6);
    const qint64 sent =
        qint64(platform::CDbl(db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM VRTVALID WHERE ETAT=1 AND NUMCPT=?"), 0, {numCpt})
                                  .Value(QStringLiteral("N")))) +
        qint64(platform::CDbl(db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM VIREMENTS WHERE (ETAT=1 OR ETAT=2 OR ETAT=3) AND NUMCPT=?"), 0, {numCpt})
                                  .Value(QStringLiteral("N"))));
    return code.right(5) + QString::number(sent % 10);
}

void writeListBeneficiaries(Recordset& rows, const IniWriter& write, const QString& version)
{
    const bool ibanForm = version.toDouble() >= 9.2;
    int rank = 0;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        const QString section = QStringLiteral("DEST%1").arg(++rank);
        const QString iban = compactIban(rows);
        const QString benef = BlankSpecialChars(FieldText(rows, "BENEF"));
        write(section, "CPY", iban.left(2));
        write(section, "CTR", iban.mid(2, 2));
        if (!ibanForm) {
            write(section, "CBQ", FieldText(rows, "CDBQ"));
            write(section, "CGU", FieldText(rows, "CDGUI"));
            write(section, "CPT", FieldText(rows, "COMPTE"));
            write(section, "CLERIB", FieldText(rows, "CLE"));
        }
        write(section, "NOM", benef.left(ibanForm ? 70 : 32));
        if (version < QLatin1String("8.5")) {
            write(section, "CPY", QString());
            write(section, "CTR", QString());
        }
        if (ibanForm) {
            write(section, "BBAN", iban.mid(4));
            write(section, "CODEBIC", FieldText(rows, "BIC").remove(u' '));
            write(section, "CODEPAYS", FieldText(rows, "PAYSBENEF"));
        }
        write(section, "Titulaire", benef.left(70));
        write(section, "MNTDEST", amountText(FieldNumber(rows, "MT")));
    }
    write(QStringLiteral("VIREMENT"), "NDEST", QString::number(rank));
}

void writeSingleBeneficiary(const Recordset& first, const IniWriter& write, const QString& version, int type)
{
    const QString section = QStringLiteral("DEST");
    const QString iban = compactIban(first);
    const QString benef = BlankSpecialChars(FieldText(first, "BENEF"));
    const int length = type == 9 ? 24 : 70;
    write(section, "CPY", iban.left(2));
    write(section, "CTR", iban.mid(2, 2));
    if (type == 1 || type == 3 || type == 7 || FieldLong(first, "FORMAT") == 0) {
        write(section, "CBQ", FieldText(first, "CDBQ"));
        write(section, "CGU", FieldText(first, "CDGUI"));
        write(section, "CPT", FieldText(first, "COMPTE"));
        write(section, "CLERIB", FieldText(first, "CLE"));
        write(section, "NOM", benef.left(32));
        const bool old = version < QLatin1String("8.5");
        write(section, "CPY", old ? QString() : iban.left(2));
        write(section, "CTR", old ? QString() : iban.mid(2, 2));
    } else {
        write(section, "BBAN", iban.mid(4));
        write(section, "CODEBIC", FieldText(first, "BIC").remove(u' '));
        write(section, "NOM", benef.left(length));
    }
    write(section, "CODEPAYS", FieldText(first, "PAYSBENEF"));
    write(section, "Titulaire", benef.left(length));
    write(section, "MNTDEST", amountText(FieldNumber(first, "TOT")));
    if (type == 8 && version > QLatin1String("8.5") && !FieldText(first, "NOMBENEFULT").isEmpty())
        write(section, "NOMBENEFULT", VariantText(first.Value(QStringLiteral("NOMBENEFULT"))));
}

void writeTransfer(Recordset& rows, const RequestFileInput& input, const ValidatorList& validators, const QString& file)
{
    const IniWriter write(file);
    const QString virement = QStringLiteral("VIREMENT");
    const QString origine = QStringLiteral("ORIGINE");
    const QString version = Settings().EdiVersion;
    rows.MoveFirst();
    const qint32 firstNum = FieldLong(rows, "NUM");
    write(virement, "IDCLT", ReadPref(Pref::Crpcen));
    write(virement, "NOMCLT", officeName(17));
    write(virement, "DTCREA", dateTimeText(rows.Value(QStringLiteral("DTCREA"))));
    write(virement, "DTEFFET", effectDate(rows, input));
    write(virement, "IDLIB", QStringLiteral("1"));
    write(virement, "TXTLIB", BlankSpecialChars(FieldText(rows, "LIB")));
    write(virement, "UNIQUEID", QString::number(input.noEdi));
    GenereIniORIGINE(FieldLong(rows, "NUMJL"), file);

    const bool list = FieldLong(rows, "MULTI") == 1;
    double total = 0;
    if (list) {
        for (; !rows.Eof(); rows.MoveNext())
            total += FieldNumber(rows, "MT");
        rows.MoveFirst();
    } else {
        total = FieldNumber(rows, "TOT");
    }
    // The current row is the head row of a single transfer; a list transfer is typed by its flag.
    const int type = TransferTypeOfRow(rows, total, validators.Count() > 0 ? validators.Limits().vgm : OpeningVgmLimit);

    if (type == 9) {
        const QString holder = QStringLiteral("%1 %2").arg(ReadPref(Pref::Crpcen).toInt(), 6, 10, QLatin1Char('0')).arg(officeName(1000)).left(24);
        write(origine, "Titulaire", holder);
        write(origine, "NOM", holder);
    }
    if (type == 8 && version > QLatin1String("8.5")) {
        const QString nomDoIni = FieldText(rows, "NOMDOINI");
        if (!nomDoIni.isEmpty())
            write(origine, "NOMDOINI", BlankSpecialChars(nomDoIni).replace(u'\'', u' '));
        if (!FieldText(rows, "CODENATPMT").isEmpty()) {
            write(virement, "IDNATVIR", FieldText(rows, "CODENATPMT"));
            write(virement, "LIBNATVIR", BlankSpecialChars(FieldText(rows, "LIBNATPMT")));
        }
        if (!FieldText(rows, "CODETYPEPMT").isEmpty()) {
            write(virement, "IDCATVIR", FieldText(rows, "CODETYPEPMT"));
            write(virement, "LIBCATVIR", BlankSpecialChars(FieldText(rows, "LIBTYPEPMT")));
        }
    }
    if (list)
        writeListBeneficiaries(rows, write, version);
    else
        writeSingleBeneficiary(rows, write, version, type);
    rows.MoveFirst();
    if (type == 3 && !FieldText(rows, "LIBAFF").isEmpty()) {
        write(virement, "NOMAFF", cleanedCaseLabel(rows).left(26));
        write(virement, "IDAFF", caseReferenceSent(FieldText(rows, "IDAFF")).left(14));
    }
    write(virement, "TYPE", QString::number(type));
    if (FieldLong(rows, "ICRE") > 0)
        write(virement, "IDCRE", QStringLiteral("%1").arg(FieldLong(rows, "ICRE"), 3, 10, QLatin1Char('0')));
    GenereIniVALID(firstNum, file, platform::MapPath(EdiExchangeFolder() + QStringLiteral("HAB-SEMI.TXT")), validators);
    if (type == 9 || type == 6) {
        const QString refext = QStringLiteral("REFEXT1");
        write(refext, "NOMCLEEXT", QStringLiteral("DGI"));
        write(refext, "VCLEEXT", taxServiceKey(FieldLong(rows, "NUMCPT")));
    }
}

void writeClosing(Recordset& rows, const RequestFileInput& input, const ValidatorList& validators, const QString& file)
{
    const IniWriter write(file);
    const QString cloture = QStringLiteral("CLOTURE");
    rows.MoveFirst();
    const qint32 firstNum = FieldLong(rows, "NUM");
    if (ReadProgramParam(QStringLiteral("REFCLT"), QString()) == QLatin1String("ZERO"))
        write(cloture, "REFCLT", QStringLiteral("ZERO"));
    write(cloture, "IDCLT", ReadPref(Pref::Crpcen));
    write(cloture, "NOMCLT", officeName(17));
    write(cloture, "DTCREA", dateTimeText(rows.Value(QStringLiteral("DTCREA"))));
    write(cloture, "DTEFFET", effectDate(rows, input));
    write(cloture, "UNIQUEID", QString::number(input.noEdi));
    write(cloture, "NOMAFF", cleanedCaseLabel(rows).left(26));
    write(cloture, "IDAFF", caseReferenceSent(BlankSpecialChars(FieldText(rows, "IDAFF"))).left(14));
    GenereIniVALID(firstNum, file, platform::MapPath(EdiExchangeFolder() + QStringLiteral("HAB-SEMI.TXT")), validators);
    GenereIniORIGINE(FieldLong(rows, "NUMJL"), file);
    const QString dest = QStringLiteral("DEST");
    const QString iban = compactIban(rows);
    const QString benef = BlankSpecialChars(FieldText(rows, "BENEF"));
    write(dest, "CPY", iban.left(2));
    write(dest, "CTR", iban.mid(2, 2));
    write(dest, "CBQ", FieldText(rows, "CDBQ"));
    write(dest, "CGU", FieldText(rows, "CDGUI"));
    write(dest, "CPT", FieldText(rows, "COMPTE"));
    write(dest, "CLERIB", FieldText(rows, "CLE"));
    write(dest, "NOM", benef.left(32));
    write(dest, "CPY", iban.left(2));
    write(dest, "CTR", iban.mid(2, 2));
    write(dest, "CODEPAYS", FieldText(rows, "PAYSBENEF"));
    write(dest, "Titulaire", benef.left(70));
}

} // namespace

bool IsClosingRequest(qint32 num)
{
    if (!NewDepositAccountMode())
        return false;
    Recordset row = MainDb().OpenRecordset(QStringLiteral("SELECT TYPEKVB FROM VIREMENTS WHERE NUM=?"), 0, {num});
    return !row.Eof() && FieldLong(row, "TYPEKVB") == 3;
}

QString RequestFilePath(bool closing)
{
    return platform::MapPath(EdiExchangeFolder() + (closing ? QStringLiteral("CLO.TXT") : QStringLiteral("VRT.TXT")));
}

QString AnswerXmlPath(bool closing)
{
    return platform::MapPath(EdiExchangeFolder() + (closing ? QStringLiteral("CLO-AO.XML") : QStringLiteral("VRT-AO.XML")));
}

QString GenereIniVrt(const RequestFileInput& input, const ValidatorList& validators)
{
    Recordset given = MainDb().OpenRecordset(QStringLiteral("SELECT NOECR FROM VIREMENTS WHERE NUM=?"), 0, {input.givenNum});
    const qint32 noEcr = given.Eof() ? 0 : FieldLong(given, "NOECR");
    Recordset rows = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NOECR=? ORDER BY NUM"), 0, {noEcr});
    const bool closing = !rows.Eof() && IsClosingRequest(FieldLong(rows, "NUM"));
    const QString file = RequestFilePath(closing);
    QFile::remove(AnswerXmlPath(closing));
    QFile::remove(file);
    if (rows.Eof())
        return file;
    if (closing)
        writeClosing(rows, input, validators, file);
    else
        writeTransfer(rows, input, validators, file);
    return file;
}

} // namespace kvb
