#include "core/edi/component/ediexchange.h"

#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/component/edigateway.h"
#include "core/files/operations/filetext.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"

#include <QFile>

namespace kvb {

namespace {

QString ediexchangeFailed(const QString& detail)
{
    return QStringLiteral("L'échange avec le composant EDI a échoué : ") + detail;
}

// An answer the component wrote in full: INI text, whose every line it ends with a line end.
bool ediexchangeComplete(const QString& answer)
{
    return answer.endsWith(u'\n') && !answer.contains(QChar(0));
}

} // namespace

EdiExchange::EdiExchange(QString verb, const QString& fileName, QStringList answerFiles)
    : verb_(std::move(verb)), folder_(EdiExchangeFolder()), request_(folder_ + fileName),
      answerFiles_(std::move(answerFiles))
{
}

QString EdiExchange::pathBeside(const QString& name) const
{
    return folder_ + name;
}

void EdiExchange::Begin() const
{
    request_.Delete();
    for (const QString& name : answerFiles_)
        QFile::remove(platform::MapPath(pathBeside(name)));
}

bool EdiExchange::Run()
{
    failure_.clear();
    try {
        RunEdiCommand(EdiCommand(verb_), request_.path());
    } catch (const platform::Error& error) {
        failure_ = ediexchangeFailed(QStringLiteral("le composant n'a pas pu être lancé (%1).").arg(error.description()));
        return false;
    }
    if (!ExistsFile(request_.path())) {
        failure_ = ediexchangeFailed(QStringLiteral("le composant n'a rendu aucune réponse."));
        return false;
    }
    if (!ediexchangeComplete(ReadFileText(request_.path())) || request_.ExeResult().isEmpty()) {
        failure_ = ediexchangeFailed(QStringLiteral("la réponse du composant est incomplète ou illisible."));
        return false;
    }
    if (!request_.Succeeded()) {
        failure_ = ediexchangeFailed(request_.ExeErr());
        return false;
    }
    return true;
}

} // namespace kvb
