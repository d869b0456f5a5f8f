#include "print/ui/output/mailcompose.h"

#include "core/ui/forms/windows/formlook.h"
#include "platform/ui/windows/forms.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace kvb {

DMailCompose::DMailCompose() : platform::ui::Window(QStringLiteral("DMailCompose"))
{
    setWindowTitle(QStringLiteral("Envoyer par e-mail"));
    TextTo = new QLineEdit(this);
    TextTo->setObjectName(QStringLiteral("TextTo"));
    TextSubject = new QLineEdit(this);
    TextSubject->setObjectName(QStringLiteral("TextSubject"));
    TextBody = new QPlainTextEdit(this);
    TextBody->setObjectName(QStringLiteral("TextBody"));
    LabelAttachment = new QLabel(this);
    LabelAttachment->setObjectName(QStringLiteral("LabelAttachment"));
    CommandSend = new QPushButton(QStringLiteral("Envoyer"), this);
    CommandSend->setObjectName(QStringLiteral("CommandSend"));
    CommandSend->setDefault(true);
    CommandCancel = new QPushButton(QStringLiteral("Annuler"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    res = new QLabel(this);
    res->setObjectName(QStringLiteral("res"));
    res->hide();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("A :"), TextTo);
    fields->addRow(QStringLiteral("Objet :"), TextSubject);
    fields->addRow(QStringLiteral("Pièce jointe :"), LabelAttachment);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandSend);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(TextBody);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(CommandSend, &QPushButton::clicked, this, [this] { CommandSend_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void DMailCompose::OnLoad()
{
    ApplyFormLook(*this);
}

void DMailCompose::Init(const MailDraft& draft, std::function<bool(const MailDraft&)> send)
{
    draft_ = draft;
    send_ = std::move(send);
    QStringList names;
    for (const QString& file : draft.Attachments.split(u'\t', Qt::SkipEmptyParts))
        names << QFileInfo(QString(file).replace(u'\\', u'/')).fileName();
    LabelAttachment->setText(names.join(QStringLiteral(", ")));
    TextTo->setText(draft.To);
    TextSubject->setText(draft.Subject);
    TextBody->setPlainText(draft.Body);
    res->clear();
}

void DMailCompose::CommandSend_Click()
{
    MailDraft mail = draft_;
    mail.To = TextTo->text();
    mail.Subject = TextSubject->text();
    mail.Body = TextBody->toPlainText();
    if (!send_ || !send_(mail))
        return;
    res->setText(QStringLiteral("1"));
    Hide();
}

void DMailCompose::CommandCancel_Click()
{
    Hide();
}

bool ComposeMail(const MailDraft& draft, const std::function<bool(const MailDraft&)>& send)
{
    auto& dialog = platform::ui::DefaultForm<DMailCompose>();
    dialog.Init(draft, send);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool sent = dialog.res->text() == QStringLiteral("1");
    dialog.Unload();
    return sent;
}

} // namespace kvb
