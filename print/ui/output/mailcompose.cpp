#include "print/ui/output/mailcompose.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/mail/mailsend.h"
#include "platform/ui/windows/forms.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

void DMailCompose::Init(const QString& attachment, const QString& to, const QString& subject, const QString& body)
{
    attachment_ = attachment;
    LabelAttachment->setText(QFileInfo(QString(attachment).replace(u'\\', u'/')).fileName());
    TextTo->setText(to);
    TextSubject->setText(subject);
    TextBody->setPlainText(body);
    res->clear();
}

void DMailCompose::CommandSend_Click()
{
    if (!SendMailMapi(attachment_, TextTo->text(), TextSubject->text(), TextBody->toPlainText(), false))
        return;
    res->setText(QStringLiteral("1"));
    Hide();
}

void DMailCompose::CommandCancel_Click()
{
    Hide();
}

bool ComposeAndSendMail(const QString& attachment, const QString& to, const QString& subject, const QString& body)
{
    auto& dialog = platform::ui::DefaultForm<DMailCompose>();
    dialog.Init(attachment, to, subject, body);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool sent = dialog.res->text() == QStringLiteral("1");
    dialog.Unload();
    return sent;
}

} // namespace kvb
