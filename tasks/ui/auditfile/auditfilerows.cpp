// The rows of the third sending's two panels: the accounting extracts with their periods and the
// scanned or PDF documents with their attached files.
#include "tasks/ui/auditfile/auditfilewindow.h"

#include "core/amounts/dates.h"
#include "core/dialogs/questiondialog.h"
#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/error.h"
#include "print/output/imagepdf.h"
#include "tasks/auditfile/pack/auditattestation.h"
#include "tasks/auditfile/documents/auditreconciliation.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>

namespace kvb {

namespace {

struct AuditrowsDef {
    const char* caption;
    const char* tag;
    const char* fileLabel; // nullptr: the caption
};

const AuditrowsDef auditrowsExtracts[FInspection::fixedExtractRows] = {
    {"Derniers états de rapprochements bancaires validés", "RBQ", nullptr},
    {"Liste des écritures pointées, classées par date de pointage", "ECR_POINTEES", nullptr},
    {"Journal des journées comptables simplifiées", "JOUR_SIMPLIFIEES", nullptr},
    {"Journal de la taxe", "JL70", nullptr},
    {"Suivi des lignes C, K, O et F", "SUIVI_C_K_O_F", nullptr},
    {"Compte 541200", "CPT5412", nullptr},
    {"Compte 706205", "CPT706205", nullptr},
    {"Compte 706206", "CPT706206", nullptr},
    {"Compte 706204", "CPT706204", nullptr},
    {"Comptes 7064", "CPT7064", nullptr},
    {"Comptes 107 ou 108", "CPT107+CPT108", nullptr},
    {"Comptes 455", "CPT455", nullptr},
    {"Comptes 16", "CPT16", nullptr},
    {"Comptes 120, 106 et 110", "CPT120+CPT106+CPT110", nullptr},
    {"Comptes 6461 à 6464", "CPT6461-6464", nullptr},
    {"Comptes 475000 ou 475100", "CPT4750+CPT4751", nullptr},
    {"Comptes 488", "CPT488", nullptr},
    {"Compte 530", "CPT530", nullptr},
};

const AuditrowsDef auditrowsAttachments[] = {
    {"Indication des montants des reports de taxe de décembre N-2", "REPORTN-2", "Report taxe N-2"},
    {"Indication des montants des reports de taxe de décembre N-1", "REPORTN-1", "Report taxe N-1"},
    {"Copie du bordereau de dépôt de chèques du lendemain de l'édition du tableau de bord de l'arrêté de comptabilité", "BDCHQ",
     "Bordereau de dépôt de chèques"},
    {"Liste des chèques non déposés en banque à la date de l'arrêté de comptabilité, (avec rapprochement)", "CHQNONDEP",
     "Liste des chèques non déposés"},
    {"Attestation de conformité du logiciel", "ATTESTCONFO", nullptr},
    {"Attestation CNIL", "ATTESTCNIL", nullptr},
    {"Relevés bancaires à la date de l'arrêté", "RELEVEBQ", nullptr},
    {"Lettre de mission du comptable libéral ou copie de son courrier suite à la clôture des comptes N-1", "COMPTABLELIB",
     "Document du comptable libéral"},
    {"Copie de l'Assemblée Générale N-1", "AGN-1", nullptr},
    {"Autres documents", "AUTRE1", nullptr},
};

const QString auditrowsAttestationTag = QStringLiteral("ATTESTCONFO");

// The list of a row: one line per file, growing with its files.
constexpr int auditrowsListLine = 18;

bool auditrowsIsImage(const QString& name)
{
    for (const char* extension : {".jpg", ".jpeg", ".png", ".gif", ".tif", ".tiff"}) {
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString auditrowsFileName(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

QStringList auditrowsItems(const QListWidget& list)
{
    QStringList names;
    for (int index = 0; index < list.count(); ++index)
        names << list.item(index)->text();
    return names;
}

} // namespace

void FInspection::clearRows()
{
    // Every control of a row sits in its panel's grid: emptying the grids unloads the rows.
    extractRows.clear();
    attachmentRows.clear();
    for (QGridLayout* grid : {extractGrid_, attachmentGrid_}) {
        while (QLayoutItem* item = grid->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
}

FInspection::ExtractRow& FInspection::addExtractRow(const QString& caption, const QString& tag, const QString& fileLabel)
{
    QWidget* parent = extractGrid_->parentWidget();
    const int line = int(extractRows.size());
    ExtractRow row{tag, fileLabel, new QCheckBox(caption, parent), new QLabel(QStringLiteral("du"), parent), new QLineEdit(parent),
                   new QLineEdit(parent)};
    row.tick->setObjectName(QStringLiteral("Check_") + tag);
    extractGrid_->addWidget(row.tick, line, 0);
    extractGrid_->addWidget(row.du, line, 1);
    extractGrid_->addWidget(row.start, line, 2);
    extractGrid_->addWidget(new QLabel(QStringLiteral("au"), parent), line, 3);
    extractGrid_->addWidget(row.end, line, 4);
    for (QLineEdit* box : {row.start, row.end}) {
        box->installEventFilter(this);
        box->setMaxLength(10);
        box->setFixedWidth(90);
        box->setEnabled(false);
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            if (!busy_ && box->isModified()) {
                const QScopedValueRollback<bool> busy(busy_, true);
                box->setModified(false);
                validDateBox(*box);
            }
        });
    }
    extractRows.push_back(row);
    QCheckBox* tick = row.tick;
    connect(tick, &QCheckBox::toggled, this, [this, tick] {
        for (ExtractRow& r : extractRows) {
            if (r.tick == tick)
                extractTicked(r);
        }
    });
    if (tag == QLatin1String("RBQ"))
        connect(tick, &QCheckBox::clicked, this, [this](bool ticked) {
            if (ticked)
                checkReconciliationRow();
        });
    return extractRows.back();
}

void FInspection::buildRows()
{
    for (const AuditrowsDef& def : auditrowsExtracts) {
        const QString caption = QString::fromUtf8(def.caption);
        addExtractRow(caption, QString::fromLatin1(def.tag), caption);
    }
    extractRows.front().du->hide();
    extractRows.front().start->hide();
    QWidget* parent = attachmentGrid_->parentWidget();
    for (const AuditrowsDef& def : auditrowsAttachments) {
        const int line = int(attachmentRows.size());
        const QString caption = QString::fromUtf8(def.caption);
        AttachmentRow row{QString::fromLatin1(def.tag), def.fileLabel != nullptr ? QString::fromUtf8(def.fileLabel) : caption,
                          new QCheckBox(caption, parent), new QListWidget(parent), new QPushButton(QStringLiteral("+"), parent),
                          new QPushButton(QStringLiteral("-"), parent)};
        row.tick->setObjectName(QStringLiteral("Check_") + row.tag);
        row.plus->setEnabled(false);
        row.plus->setFixedWidth(28);
        row.minus->setFixedWidth(28);
        row.list->setFixedWidth(260);
        attachmentGrid_->addWidget(row.tick, line, 0, Qt::AlignTop);
        attachmentGrid_->addWidget(row.list, line, 1);
        attachmentGrid_->addWidget(row.plus, line, 2, Qt::AlignTop);
        attachmentGrid_->addWidget(row.minus, line, 3, Qt::AlignTop);
        const std::size_t index = attachmentRows.size();
        attachmentRows.push_back(row);
        connect(row.tick, &QCheckBox::toggled, this, [this, index] { attachmentTicked(attachmentRows[index]); });
        connect(row.plus, &QPushButton::clicked, this, [this, index] { plusClicked(attachmentRows[index]); });
        connect(row.minus, &QPushButton::clicked, this, [this, index] { minusClicked(attachmentRows[index]); });
        connect(row.list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { openClosingFile(item->text()); });
    }
    Resize4();
    OptionPanel[0].setChecked(true);
}

void FInspection::Resize4()
{
    for (AttachmentRow& row : attachmentRows) {
        const int files = row.list->count();
        row.minus->setVisible(files >= 1);
        row.minus->setEnabled(files >= 1);
        row.list->setFixedHeight(auditrowsListLine * std::max(files, 1) + 6);
    }
}

void FInspection::extractTicked(ExtractRow& row)
{
    const bool ticked = row.tick->isChecked();
    row.start->setEnabled(ticked);
    row.end->setEnabled(ticked);
    row.start->setText(ticked ? TextPeriode[0].text() : QString());
    row.end->setText(ticked ? TextPeriode[1].text() : QString());
}

void FInspection::checkReconciliationRow()
{
    ExtractRow& row = extractRows.front();
    const QDate end = AuditDate(row.end->text());
    if (!end.isValid()) {
        platform::ui::MsgBox(QStringLiteral("Veuillez compléter la date de fin de période !"), platform::ui::vbInformation, windowTitle());
        row.end->setFocus();
        return;
    }
    const AuditReconciliations found = AuditLastReconciliations(end);
    if (found.lines.isEmpty())
        return;
    const QString sent = QStringLiteral("Les états de rapprochements bancaires suivants seront transmis : \r\n")
                         + found.lines.join(QStringLiteral(",\r\n"));
    if (!found.datesDiffer) {
        platform::ui::MsgBox(sent + QStringLiteral("\r\n\r\nCes dates correspondent toutes à la date de l’arrêté."),
                             platform::ui::vbInformation, windowTitle());
        return;
    }
    const QString day = row.end->text();
    const QString question =
        sent + QStringLiteral(".\r\n\r\nCes dates ne correspondent pas toutes à la date de l’arrêté. Ceci peut être dû au fait que :\r\n\r\n")
        + QStringLiteral("- Vous avez oublié de faire le pointage en date du ") + day + QStringLiteral(".\r\n")
        + QStringLiteral("Dans ce cas, cliquez dans 'Non' et rendez-vous dans le module 'Rapprochements bancaires' afin de réparer cet "
                         "oubli.\r\n\r\nou bien\r\n\r\n")
        + QStringLiteral("- Il ne s’agit pas d’un oubli, mais il n’y a tout simplement pas de relevé(s) à pointer à la date du ") + day
        + QStringLiteral(".\r\nDans ce cas, cliquez dans 'Oui' pour confirmer l’envoi des états aux dates indiquées ci-dessus.");
    if (platform::ui::MsgBox(question, platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, windowTitle())
        != platform::ui::vbYes)
        row.tick->setChecked(false);
}

void FInspection::tickAllExtracts()
{
    const bool ticked = CheckAllExtracts->isChecked();
    if (ticked) {
        const struct {
            int box;
            const char* message;
        } needed[] = {{0, "Veuillez compléter la date de début de période !"}, {1, "Veuillez compléter la date de fin de période !"}};
        for (const auto& n : needed) {
            if (!AuditDate(TextPeriode[n.box].text()).isValid()) {
                platform::ui::MsgBox(QString::fromUtf8(n.message), platform::ui::vbInformation, windowTitle());
                TextPeriode[n.box].setFocus();
                CheckAllExtracts->setChecked(false);
                return;
            }
        }
    }
    for (ExtractRow& row : extractRows)
        row.tick->setChecked(ticked);
    if (!extractRows.empty() && extractRows.front().tick->isChecked())
        checkReconciliationRow();
}

bool FInspection::validDateBox(QLineEdit& box)
{
    QString text = box.text().trimmed();
    if (text.isEmpty())
        return true;
    if (!CompleteDate(text, ReadPref(Pref::DateComptable))) {
        MsgSaisieIncorrecteOn(QStringLiteral("Date invalide !"), *this);
        box.setFocus();
        box.selectAll();
        return false;
    }
    box.setText(text);
    return true;
}

bool FInspection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) != nullptr) {
        // Enter moves on as Tab does; leaving the box checks it.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        for (int index = 0; index < 2; ++index) {
            if (watched == &TextPeriode[index])
                periodRemembered_[std::size_t(index)] = TextPeriode[index].text();
        }
    }
    return Window::eventFilter(watched, event);
}

void FInspection::periodLeft(int index)
{
    QLineEdit& box = TextPeriode[index];
    if (busy_)
        return;
    // The messages below take the focus away, which would leave the box a second time.
    const QScopedValueRollback<bool> busy(busy_, true);
    if (!validDateBox(box))
        return;
    QString& remembered = periodRemembered_[std::size_t(index)];
    const QString typed = box.text();
    std::vector<QLineEdit*> following;
    for (std::size_t r = 1; r < extractRows.size(); ++r) {
        QLineEdit* date = index == 0 ? extractRows[r].start : extractRows[r].end;
        if (extractRows[r].tick->isChecked() && date->text() == remembered && date->text() != typed)
            following.push_back(date);
    }
    if (!following.empty()
        && platform::ui::MsgBox(QStringLiteral("Voulez-vous remplacer la date du ") + remembered + QStringLiteral(" par le ") + typed
                                    + QStringLiteral(" dans le (les) documents(s) coché(s) ci-dessous ?"),
                                platform::ui::vbYesNo | platform::ui::vbQuestion,
                                QStringLiteral("Remplacer la date de ") + (index == 0 ? QStringLiteral("début") : QStringLiteral("fin")))
               == platform::ui::vbYes) {
        for (QLineEdit* date : following)
            date->setText(typed);
    }
    remembered = typed;
}

void FInspection::AjoutCompte(const AuditAddedRow* stored)
{
    QString root = stored != nullptr ? stored->root : QString();
    const bool asked = root.isEmpty();
    if (asked) {
        QuestionDialog& dialog = LoadDQuestDiv();
        dialog.init(36, false);
        dialog.SetTag(QStringLiteral("Text1(64)"), QStringLiteral("RACINECPT"));
        dialog.SetMaxLength(QStringLiteral("Text1(64)"), auditRootLength);
        dialog.SetCaption(QStringLiteral("Ajout de compte(s)"));
        dialog.SetText(QStringLiteral("Label1(65)"), QStringLiteral("Compte ou racine de compte(s), par exemple '5421'"));
        dialog.ShowModal();
        root = dialog.retVal == 1 ? AuditRoot(dialog.Text(QStringLiteral("Text1(64)"))) : QString();
        UnloadDQuestDiv();
        if (root.isEmpty())
            return;
    }
    const QString caption = QStringLiteral("Compte(s) ") + root;
    ExtractRow& row = addExtractRow(caption, QStringLiteral("CPT") + root, caption);
    if (!asked) {
        row.tick->setChecked(stored->choice.ticked);
        return;
    }
    row.tick->setChecked(true);
    extractPanel_->verticalScrollBar()->setValue(extractPanel_->verticalScrollBar()->maximum());
    row.start->selectAll();
    row.start->setFocus();
}

void FInspection::attachmentTicked(AttachmentRow& row)
{
    row.plus->setEnabled(row.tick->isChecked());
    if (row.tick->isChecked() && row.tag == auditrowsAttestationTag)
        addAttestConfo(row);
}

QString FInspection::addFile(const QString& tag)
{
    const bool lastPage = tag == QLatin1String(auditLastPageTag);
    platform::ui::FileDialogOptions options;
    options.title = QStringLiteral("Sélection un fichier :");
    options.filter = QStringLiteral("Fichier PDF ou Image|*.pdf;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff");
    // The register's last page is one file; the other rows take several at once.
    options.multiSelect = !lastPage;
    const QString chosen = platform::ui::Dialogs().OpenFileName(options);
    if (chosen.isEmpty() || !cycle_.known())
        return QString();
    platform::ui::Hourglass hourglass;
    MakeDirPath(cycle_.closingFolder);
    QStringList stored;
    for (const QString& path : chosen.split(u'\t', Qt::SkipEmptyParts)) {
        const QString name = storeAttachment(path);
        if (name.isEmpty())
            break;
        AuditList(cycle_.closingFolder).addFile(tag, name);
        stored << name;
    }
    return stored.join(u'\t');
}

QString FInspection::storeAttachment(const QString& path)
{
    const QString name = auditrowsFileName(path);
    try {
        if (!auditrowsIsImage(name)) {
            CopyFileWhole(path, cycle_.closingFolder + name);
            return name;
        }
        const QString stored = name + QStringLiteral(".pdf");
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress != nullptr) {
            progress->Show(QStringLiteral("Conversion PDF"));
            progress->SetText(QStringLiteral("Conversion PDF de ") + name);
        }
        const bool converted = WriteImagePdf(path, cycle_.closingFolder + stored);
        if (progress != nullptr)
            progress->Unload();
        if (converted)
            return stored;
        platform::ui::MsgBox(QStringLiteral("Le fichier '") + name + QStringLiteral("' ne peut être converti en PDF !"),
                             platform::ui::vbExclamation, windowTitle());
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(error.description(), platform::ui::vbExclamation, windowTitle());
    }
    return QString();
}

void FInspection::plusClicked(AttachmentRow& row)
{
    const QString names = addFile(row.tag);
    if (names.isEmpty())
        return;
    row.list->addItems(names.split(u'\t'));
    row.list->setCurrentRow(row.list->count() - 1);
    Resize4();
}

void FInspection::minusClicked(AttachmentRow& row)
{
    QListWidgetItem* item = row.list->currentItem();
    if (item == nullptr)
        return;
    const QString name = item->text();
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer '") + name + u'\'',
                             platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, QStringLiteral("Suppimer"))
        != platform::ui::vbYes)
        return;
    try {
        KillFile(cycle_.closingFolder + name);
    } catch (const platform::Error&) {
        // Already gone: the list is put right all the same.
    }
    delete row.list->takeItem(row.list->row(item));
    AuditList(cycle_.closingFolder).setFiles(row.tag, auditrowsItems(*row.list));
    if (row.tag == auditrowsAttestationTag && row.tick->isChecked())
        addAttestConfo(row);
    Resize4();
}

void FInspection::addAttestConfo(AttachmentRow& row)
{
    const QString source = AuditAttestationSource();
    if (!ExistsFile(source) || !cycle_.known())
        return;
    const QString name = auditrowsFileName(source);
    try {
        MakeDirPath(cycle_.closingFolder);
        CopyFileWhole(source, cycle_.closingFolder + name);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(error.description(), platform::ui::vbExclamation, windowTitle());
        return;
    }
    if (auditrowsItems(*row.list).contains(name))
        return;
    row.list->addItem(name);
    AuditList(cycle_.closingFolder).setFiles(row.tag, auditrowsItems(*row.list));
    Resize4();
}

void FInspection::openClosingFile(const QString& name)
{
    try {
        platform::OpenWithDesktop(cycle_.closingFolder + name);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(error.description(), platform::ui::vbExclamation, windowTitle());
    }
}

} // namespace kvb
