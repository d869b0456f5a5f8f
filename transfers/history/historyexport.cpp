#include "transfers/history/historyexport.h"

#include "core/edi/interop/refusedrequest.h"

#include <QDate>
#include <QStringList>

namespace kvb {

QString RequestBaseName(const QString& nomao)
{
    QString name = nomao.section(u'\\', -1).section(u'/', -1);
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    return name.trimmed();
}

HistoryExportFile HistoryExportOf(const QString& nomao, int state, bool deletedFilter, const QString& answerText)
{
    HistoryExportFile file;
    const QString name = RequestBaseName(nomao);
    if (name.size() < 8)
        return file;
    if (!name.toUpper().endsWith(QLatin1String("_DDV.XML"))) {
        if (state == 1)
            file.fileName = RequestBaseName(GetAopFileName(name));
        return file;
    }
    const QString base = name.left(name.size() - 8);
    const QString extension = name.right(4);
    switch (state) {
    case 1:
        file.fileName = base + QStringLiteral("_AOP") + extension;
        return file;
    case 2:
    case 3:
    case 4: {
        const char* kinds[] = {"AON", "AOB", "AOT"};
        file.fileName = base + u'_' + QLatin1String(kinds[state - 2]) + extension;
        return file;
    }
    default:
        break;
    }
    file.fileName = base + QStringLiteral("_ERR") + extension;
    file.errorAnswer = true;
    file.errorFolder = file.fileName.toUpper().endsWith(QLatin1String("_ERR.XML"));
    if (!deletedFilter) {
        file.code = QStringLiteral("301");
        file.complement = answerText;
    } else if (answerText.contains(QLatin1String("logiciel"))) {
        file.code = QStringLiteral("202");
    } else {
        file.code = QStringLiteral("201");
        file.complement = QStringLiteral("Suppression opérée par ") + answerText + u'.';
    }
    return file;
}

RequestDescription DescribeRequest(const QString& name)
{
    const QStringList parts = name.split(u'_');
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i] : QString(); };
    RequestDescription d;
    d.type = part(0) + u'_' + part(1);
    const bool versioned = part(2).startsWith(u'V', Qt::CaseInsensitive);
    d.date = versioned ? part(3) : part(2);
    d.id = (versioned ? part(4) : part(3)).toUpper();
    if (d.id.endsWith(QLatin1String(".XML")))
        d.id.chop(4);
    if (d.date.size() == 8) {
        const QDate date = QDate::fromString(d.date, QStringLiteral("yyyyMMdd"));
        d.date = date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy"))
                                : d.date.left(4) + u'/' + d.date.mid(4, 2) + u'/' + d.date.mid(6, 2);
    }
    return d;
}

QString HistoryExportQuestion(const QString& caption, const RequestDescription& request, const QString& folder)
{
    return QStringLiteral("Voulez-vous vraiment ") + caption.toLower() + QStringLiteral(" de la demande de virement :\n\n- Type de demande : ") +
           request.type + QStringLiteral("\n- Date : ") + request.date + QStringLiteral("\n- Id du message : ") + request.id +
           QStringLiteral("\n\nLe répertoire de destination est '") + folder + u'\'';
}

} // namespace kvb
