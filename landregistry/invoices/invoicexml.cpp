#include "landregistry/invoices/invoicexml.h"

#include "core/text/strings/xmltext.h"
#include "platform/os/paths/paths.h"

#include <QFile>

#include <algorithm>

namespace kvb {

namespace {

// Every "v201:" right after a "<" or a "/" goes, however many follow one another: the same as
// replacing "<v201:" and "/v201:" until none is left, in one pass.
QString invoicexmlWithoutPrefix(const QString& text)
{
    const QStringView prefix = u"v201:";
    const QStringView whole(text);
    QString out;
    out.reserve(text.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (whole[i] != u'<' && whole[i] != u'/')
            continue;
        qsizetype after = i + 1;
        while (whole.mid(after, prefix.size()) == prefix)
            after += prefix.size();
        if (after == i + 1)
            continue;
        out += whole.mid(run, i + 1 - run);
        run = after;
        i = after - 1;
    }
    out += whole.mid(run);
    return out;
}

QString invoicexmlBlock(const QString& name, const QString& text, qsizetype& position, bool skipLineBreak)
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    const qsizetype from = std::max<qsizetype>(position - 1, 0);
    const qsizetype opening = position > 0 ? text.indexOf(open, from) : -1;
    const qsizetype closing = opening >= 0 ? text.indexOf(close, from) : -1;
    if (closing < 0) {
        position = 0;
        return QString();
    }
    qsizetype start = opening + open.size();
    if (skipLineBreak && text.mid(start, 2) == QLatin1String("\r\n"))
        start += 2;
    // Past the closing tag, so that the walk always moves on.
    position = closing + 2;
    return closing > start ? text.mid(start, closing - start) : QString();
}

QString invoicexmlAttribute(const QString& attributes, const QString& name)
{
    const qsizetype at = attributes.indexOf(name + QLatin1Char('='));
    if (at < 0)
        return QString();
    const qsizetype quote = at + name.size() + 1;
    if (quote >= attributes.size() || attributes.at(quote) != u'"')
        return QString();
    const qsizetype end = attributes.indexOf(u'"', quote + 1);
    return end < 0 ? QString() : attributes.mid(quote + 1, end - quote - 1);
}

} // namespace

QString RecupereInfoXml(const QString& name, const QString& text)
{
    return RecupereInfoXmlWithoutPrefix(name, invoicexmlWithoutPrefix(text));
}

QString RecupereInfoXmlWithoutPrefix(const QString& name, const QString& copy)
{
    QString value;
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const qsizetype opening = copy.indexOf(open);
    if (opening >= 0) {
        const qsizetype start = opening + open.size();
        const qsizetype end = copy.indexOf(QStringLiteral("</") + name + QLatin1Char('>'));
        if (end > start)
            value = copy.mid(start, end - start);
    }
    const QString tail = name + QLatin1Char('>');
    if (value.isEmpty() && copy.contains(tail)) {
        const qsizetype start = copy.indexOf(tail) + tail.size();
        const qsizetype end = copy.indexOf(tail + QLatin1Char('<'));
        if (end > start) {
            value = copy.mid(start, end - start);
            const qsizetype cut = value.indexOf(QStringLiteral("</"));
            if (cut >= 0)
                value.truncate(cut);
        }
    }
    return value;
}

QString InvoiceTextWithoutPrefix(const QString& text)
{
    return invoicexmlWithoutPrefix(text);
}

QString RecupereFormalite(const QString& text, qsizetype& position)
{
    return invoicexmlBlock(QStringLiteral("formalite"), text, position, true);
}

QString RecupereProrogation(const QString& text, qsizetype& position)
{
    return invoicexmlBlock(QStringLiteral("prorogation"), text, position, true);
}

QString RecupereVirement(const QString& name, const QString& text, qsizetype& position)
{
    return invoicexmlBlock(name, text, position, false);
}

QString RecupereReference(const QString& name, const QString& text, qsizetype& position)
{
    return invoicexmlBlock(name, text, position, false);
}

InvoiceAddress RecupereAdresse(const QString& name, const QString& text)
{
    InvoiceAddress address;
    const qsizetype at = text.indexOf(QLatin1Char('<') + name);
    if (at < 0)
        return address;
    const qsizetype start = at + 1 + name.size();
    const qsizetype end = text.indexOf(QStringLiteral("/>"), start);
    if (end < 0)
        return address;
    const QString attributes = text.mid(start, end - start);
    address.residence = invoicexmlAttribute(attributes, QStringLiteral("residence-batiment"));
    address.street = invoicexmlAttribute(attributes, QStringLiteral("numero-libelle"));
    address.locality = invoicexmlAttribute(attributes, QStringLiteral("lieu-dit"));
    address.postcode = invoicexmlAttribute(attributes, QStringLiteral("code-postal"));
    address.commune = invoicexmlAttribute(attributes, QStringLiteral("commune"));
    address.telephone = invoicexmlAttribute(attributes, QStringLiteral("telephone"));
    address.fax = invoicexmlAttribute(attributes, QStringLiteral("fax"));
    address.mail = invoicexmlAttribute(attributes, QStringLiteral("mel"));
    return address;
}

QString InvoiceReference(const QString& subBlock, const QString& block)
{
    qsizetype position = 1;
    const QString reference = RecupereReference(subBlock, block, position);
    if (reference.isEmpty())
        return QString();
    const bool bundle = subBlock == QLatin1String("ref-enliassement");
    const QString parts[] = {RecupereInfoXml(QStringLiteral("annee"), reference),
                             RecupereInfoXml(bundle ? QStringLiteral("lettre-enliassement") : QStringLiteral("code"), reference),
                             RecupereInfoXml(bundle ? QStringLiteral("numero-enliassement") : QStringLiteral("sequence"),
                                             reference)};
    if (parts[0].isEmpty() && parts[1].isEmpty() && parts[2].isEmpty())
        return QString();
    return parts[0] + QLatin1Char(' ') + parts[1] + QLatin1Char(' ') + parts[2];
}

QString ReadInvoiceText(const QString& path)
{
    QFile file(platform::MapPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return DecodeXmlText(QString::fromLatin1(file.readAll()));
}

} // namespace kvb
