#include "accounts/bank/edistatementanswer.h"

#include "core/amounts/amounts.h"
#include "core/amounts/importamounts.h"
#include "core/settings/amountsettings.h"
#include "platform/os/ini/inidocument.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kvb {

namespace {

using IniSection = platform::IniValues::Section;

// A section's line number, only for the names "LIGNE" followed by a number (beyond any count past
// nine digits).
qint64 edistatementLineNumber(const QString& section)
{
    static const QRegularExpression lineSection(QStringLiteral("^LIGNE([0-9]+)$"));
    const QRegularExpressionMatch match = lineSection.match(section);
    if (!match.hasMatch())
        return 0;
    return match.capturedLength(1) > 9 ? std::numeric_limits<qint64>::max() : match.captured(1).toLongLong();
}

EdiStatementLine edistatementLine(const IniSection& section)
{
    const auto value = [&section](const char* key) { return section.value(QString::fromLatin1(key)); };
    EdiStatementLine line;
    line.operationDate = value("DTECR").left(10);
    line.valueDate = value("DTVAL").left(10);
    line.reference = value("NUMECR");
    line.firstLabel = value("TXTLIB1");
    line.twoLabels = line.firstLabel + u' ' + value("TXTLIB2");
    QStringList labels;
    for (int n = 1; n <= 6; ++n)
        labels << section.value(QStringLiteral("TXTLIB%1").arg(n));
    line.label = labels.join(u' ').trimmed();
    line.amount = value("MNT");
    line.debit = value("SENS") == QLatin1String("D");
    line.bankCode = value("COPIBQ");
    line.counterpart = value("NOMCTP");
    line.initialOrderer = value("NOMDOINI");
    line.ultimateBeneficiary = value("NOMBENEFULT");
    line.natureCode = value("IDNATVIR");
    line.natureLabel = value("LIBNATVIR");
    line.categoryCode = value("IDCATVIR");
    line.categoryLabel = value("LIBCATVIR");
    line.sepaCreditor = value("IDCREANCIERSEPA");
    line.mandate = value("IDMANDAT");
    return line;
}

// "BORDEREAU N " and seven digits, read in the label with its double blanks made single.
QString edistatementSlipNumber(const QString& label)
{
    QString single = label;
    while (single.contains(QLatin1String("  ")))
        single.replace(QLatin1String("  "), QLatin1String(" "));
    const qsizetype at = single.indexOf(QLatin1String("BORDEREAU"));
    if (at < 0)
        return {};
    static const QRegularExpression slip(QStringLiteral("^BORDEREAU N [0-9]{7}$"));
    const QString words = single.mid(at, 19);
    return slip.match(words).hasMatch() ? words.right(7) : QString();
}

// Where the file's lines are named: the key's line, or its section's when the key is missing.
qsizetype edistatementLineOf(const platform::IniDocument& document, const QString& section, const char* key)
{
    const qsizetype line = document.lineOf(section, QLatin1String(key));
    return line > 0 ? line : document.lineOfSection(section);
}

QString edistatementRefusal(const QString& file, qsizetype line, const QString& what)
{
    return QStringLiteral("La ligne %1 du fichier %2 %3.").arg(line).arg(file, what);
}

QString edistatementCents(qint64 cents)
{
    return FormatNum(double(cents) / 100, AmountFormat());
}

// The announced lines LIGNE1 to LIGNE<NBOPE> read into the statement; as received, each with a
// date, an amount and a direction, none beyond the count, and the balances checked against them.
// "" when the statement is read, otherwise why it is refused, naming the line of the file.
QString edistatementReadLines(const QString& file, const platform::IniDocument& document, const platform::IniValues& sections,
                              EdiStatementReading reading, EdiStatement& statement)
{
    const bool received = reading == EdiStatementReading::Received;
    const QString extract = QStringLiteral("EXTRAIT");
    const QString announcedText = sections.section(u"EXTRAIT").value(QStringLiteral("NBOPE"));
    // A statement with no operation may say nothing of their number.
    const std::optional<qint64> announced =
        announcedText.isEmpty() ? std::optional<qint64>(0) : ReadImportCount(announcedText, std::numeric_limits<int>::max());
    if (!announced)
        return RefusedCountText(file, document.lineOf(extract, QStringLiteral("NBOPE")), announcedText);
    // The sections to read, in order: as received, every one announced and none beyond; in an
    // archived copy, those it holds among the announced.
    std::vector<qint64> numbers;
    for (const QString& name : document.sections()) {
        const qint64 n = edistatementLineNumber(name.toUpper());
        const bool announcedLine = n > 0 && n <= *announced && name.compare(QStringLiteral("LIGNE%1").arg(n), Qt::CaseInsensitive) == 0;
        if (received && n > 0 && !announcedLine)
            return edistatementRefusal(file, document.lineOfSection(name),
                                       QStringLiteral("ouvre la section %1 alors que le relevé annonce %2 opération(s)").arg(name).arg(*announced));
        if (announcedLine)
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (received && qint64(numbers.size()) != *announced) {
        qint64 missing = 1;
        while (missing <= qint64(numbers.size()) && numbers[size_t(missing - 1)] == missing)
            ++missing;
        return edistatementRefusal(file, document.lineOf(extract, QStringLiteral("NBOPE")),
                                   QStringLiteral("annonce %1 opération(s) alors que la section LIGNE%2 manque").arg(*announced).arg(missing));
    }
    // Amounts in cents, so that the balance is compared exactly.
    const auto cents = [](const QString& text, bool negative) -> std::optional<qint64> {
        const std::optional<double> read = ReadImportAmount(text, FrenchFileAmounts(negative));
        if (!read)
            return std::nullopt;
        return qint64(std::llround(*read * 100));
    };
    QString fault;
    const auto balance = [&](const char* key, const QString& text, double& value) -> std::optional<qint64> {
        if (text.isEmpty())
            return std::nullopt;
        const std::optional<qint64> read = cents(text, true);
        if (!read && fault.isEmpty())
            fault = RefusedAmountText(file, document.lineOf(extract, QLatin1String(key)), text);
        value = read ? double(*read) / 100 : 0;
        return read;
    };
    const std::optional<qint64> opening = balance("SOLDEDEB", statement.openingBalance, statement.opening);
    const std::optional<qint64> closing = balance("SOLDEFIN", statement.closingBalance, statement.closing);
    if (!fault.isEmpty())
        return fault;
    qint64 running = opening.value_or(0);
    for (const qint64 n : numbers) {
        const QString name = QStringLiteral("LIGNE%1").arg(n);
        const IniSection section = sections.section(name);
        EdiStatementLine line = edistatementLine(section);
        line.rank = n;
        if (!platform::IsDate(line.operationDate) && !received)
            continue;
        if (!platform::IsDate(line.operationDate))
            return edistatementRefusal(file, edistatementLineOf(document, name, "DTECR"),
                                       QStringLiteral("porte une date d'opération illisible (« %1 »)").arg(section.value(QStringLiteral("DTECR"))));
        const QString sens = section.value(QStringLiteral("SENS"));
        if (received && sens != QLatin1String("D") && sens != QLatin1String("C"))
            return edistatementRefusal(file, edistatementLineOf(document, name, "SENS"),
                                       QStringLiteral("porte un sens qui n'est ni « D » ni « C » (« %1 »)").arg(sens));
        const std::optional<qint64> read = cents(line.amount, false);
        if (!read)
            return RefusedAmountText(file, edistatementLineOf(document, name, "MNT"), line.amount);
        const qint64 signedCents = line.debit ? -*read : *read;
        running += signedCents;
        line.value = double(signedCents) / 100;
        statement.lines.push_back(std::move(line));
    }
    if (!received)
        return {};
    // A statement made without balances (the demonstration's) has nothing to add up to.
    if (opening.has_value() != closing.has_value())
        return edistatementRefusal(file, edistatementLineOf(document, extract, opening ? "SOLDEDEB" : "SOLDEFIN"),
                                   opening ? QStringLiteral("porte un ancien solde alors que le relevé n'a pas de nouveau solde")
                                           : QStringLiteral("porte un nouveau solde alors que le relevé n'a pas d'ancien solde"));
    if (closing && *closing != running)
        return edistatementRefusal(file, document.lineOf(extract, QStringLiteral("SOLDEFIN")),
                                   QStringLiteral("porte un nouveau solde de %1 alors que l'ancien solde et les opérations du relevé donnent %2")
                                       .arg(edistatementCents(*closing), edistatementCents(running)));
    return {};
}

} // namespace

EdiStatement ReadEdiStatement(const QString& file, EdiStatementReading reading)
{
    EdiStatement statement;
    if (!QFileInfo(platform::MapPath(file)).isFile())
        return statement;
    const platform::IniDocument document = platform::IniDocument::parse(platform::ReadTextFile(platform::MapPath(file)));
    const platform::IniValues sections = document.values();
    const IniSection extract = sections.section(u"EXTRAIT");
    statement.firstDate = extract.value(QStringLiteral("DTDEB"));
    statement.lastDate = extract.value(QStringLiteral("DTFIN"));
    statement.openingBalance = extract.value(QStringLiteral("SOLDEDEB"));
    statement.closingBalance = extract.value(QStringLiteral("SOLDEFIN"));
    const IniSection request = sections.section(u"DEM");
    for (const char* key : {"CBQ", "CGU", "CPT", "CLERIB"})
        statement.requestedAccount += request.value(QString::fromLatin1(key));
    for (const char* key : {"CDBQ", "CDGU", "CPT"})
        statement.accountKey += extract.value(QString::fromLatin1(key));
    // The operations make a running balance from the old one: a statement that cannot be read
    // whole, or whose lines do not lead to its new balance, is refused whole.
    statement.error = edistatementReadLines(file, document, sections, reading, statement);
    if (!statement.error.isEmpty())
        statement.lines.clear();
    return statement;
}

QString EdiStatementVoucher(const EdiStatementLine& line)
{
    QString voucher;
    if (!line.debit || line.reference.startsWith(u'P'))
        voucher.clear();
    else if (line.reference.size() == 13)
        voucher = u'E' + line.reference.right(7);
    else if (line.firstLabel.startsWith(QLatin1String("PREL ")) || line.firstLabel.startsWith(QLatin1String("PRLV ")))
        voucher = QStringLiteral("P0000000");
    const QString slip = edistatementSlipNumber(line.label);
    return slip.isEmpty() ? voucher : u'B' + slip;
}

} // namespace kvb
