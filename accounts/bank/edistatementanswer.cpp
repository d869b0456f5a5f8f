#include "accounts/bank/edistatementanswer.h"

#include "core/amounts/importamounts.h"
#include "platform/os/ini/inidocument.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kvb {

namespace {

using IniSection = platform::IniValues::Section;

// A section's line number, only for the names "LIGNE" followed by a number.
qint64 edistatementLineNumber(const QString& section)
{
    static const QRegularExpression lineSection(QStringLiteral("^LIGNE([0-9]{1,9})$"));
    const QRegularExpressionMatch match = lineSection.match(section);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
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

} // namespace

EdiStatement ReadEdiStatement(const QString& file)
{
    EdiStatement statement;
    if (!QFileInfo(platform::MapPath(file)).isFile())
        return statement;
    const platform::IniDocument document = platform::IniDocument::parse(platform::ReadTextFile(platform::MapPath(file)));
    const platform::IniValues sections = document.values();
    // A balance or an amount that is not one refuses the whole statement: its lines make a running
    // balance, so none of them is kept.
    const auto read = [&](const QString& section, const char* key, const QString& text, bool optional, bool negative) {
        if (!statement.error.isEmpty() || (optional && text.isEmpty()))
            return 0.0;
        const std::optional<double> amount = ReadImportAmount(text, FrenchFileAmounts(negative));
        if (!amount)
            statement.error = RefusedAmountText(file, document.lineOf(section, QLatin1String(key)), text);
        return amount.value_or(0);
    };
    const IniSection extract = sections.section(u"EXTRAIT");
    statement.firstDate = extract.value(QStringLiteral("DTDEB"));
    statement.lastDate = extract.value(QStringLiteral("DTFIN"));
    statement.openingBalance = extract.value(QStringLiteral("SOLDEDEB"));
    statement.closingBalance = extract.value(QStringLiteral("SOLDEFIN"));
    statement.opening = read(QStringLiteral("EXTRAIT"), "SOLDEDEB", statement.openingBalance, true, true);
    statement.closing = read(QStringLiteral("EXTRAIT"), "SOLDEFIN", statement.closingBalance, true, true);
    const IniSection request = sections.section(u"DEM");
    for (const char* key : {"CBQ", "CGU", "CPT", "CLERIB"})
        statement.requestedAccount += request.value(QString::fromLatin1(key));
    for (const char* key : {"CDBQ", "CDGU", "CPT"})
        statement.accountKey += extract.value(QString::fromLatin1(key));

    // Lines beyond the last section written have no date: a count larger than the file is not
    // walked through.
    qint64 highest = 0;
    for (const QString& name : sections.sections())
        highest = std::max(highest, edistatementLineNumber(name.toUpper()));
    const double announced = platform::Val(extract.value(QStringLiteral("NBOPE")));
    const qint64 count = announced < double(highest) ? qint64(std::max(announced, 0.0)) : highest;
    for (qint64 n = 1; n <= count; ++n) {
        const IniSection section = sections.section(QStringLiteral("LIGNE%1").arg(n));
        if (!section.exists())
            continue;
        EdiStatementLine line = edistatementLine(section);
        line.rank = n;
        if (!platform::IsDate(line.operationDate))
            continue;
        const double amount = read(QStringLiteral("LIGNE%1").arg(n), "MNT", line.amount, false, false);
        line.value = line.debit ? -amount : amount;
        statement.lines.push_back(std::move(line));
    }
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
