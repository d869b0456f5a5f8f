/*
 * Builds a form from a table of column tags and captions, and moves one INTERV row between the
 * database and its boxes. The tag ties everything together: it names the column, and indexes_
 * turns it into the box's place in Text1, so loading and saving walk the same map. init() must
 * come before Save(), since the num_ it keeps decides between adding a row and editing one. The
 * caller reads the outcome in numINTERV once the window is hidden.
 */
#include "accounts/ui/finterv.h"

#include "accounts/parties/intervlinks.h"
#include "accounts/parties/partyrecords.h"
#include "accounts/records/rowvalues.h"
#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/ui/forms/formlook.h"
#include "platform/db/recordset.h"
#include "platform/vb/conversions.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

namespace {

// Each tag must be a column of INTERV, because init() reads it and Save() writes it under that
// name. The order here sets the Text1 indexes: ADR1 is 0, CP is 4.
const std::pair<const char*, const char*> fintervBoxes[] = {
    {"ADR1", "Nom"},          {"ADR2", "Adresse"},         {"ADR3", ""},         {"ADR4", ""},
    {"CP", "Code postal"},    {"LOC", "Localité"},         {"BQ_BENEF", "Titulaire"}, {"BQ_BANQUE", "Banque"},
    {"BQ_AGENCE", "Agence"},  {"BQ_CP", "CP banque"},      {"BQ_LOC", "Localité banque"}, {"BQ_IBAN", "IBAN"},
    {"BQ_BIC", "BIC"},
};

// The position matters: entry 0 stands for no type and is stored as empty text, the others are
// stored as written.
const char* const fintervTypes[] = {"indéfini", "CAV", "DCN"};

} // namespace

FInterv::FInterv(QWidget* parent)
    : Window(QStringLiteral("FInterv"), parent),
      Combo1(new QComboBox(this)),
      ListBenef(new QListWidget(this)),
      Command1(new QPushButton(QStringLiteral("Enregistrer"), this)),
      Command2(new QPushButton(QStringLiteral("Annuler"), this))
{
    auto* form = new QFormLayout;
    int index = 0;
    for (const auto& [tag, caption] : fintervBoxes) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(index));
        Text1.Add(index, box);
        indexes_[QString::fromLatin1(tag)] = index++;
        form->addRow(QString::fromUtf8(caption), box);
    }
    for (const char* type : fintervTypes)
        Combo1->addItem(QString::fromUtf8(type));
    form->addRow(QStringLiteral("Type"), Combo1);
    ListBenef->setObjectName(QStringLiteral("ListBenef"));
    form->addRow(QStringLiteral("Bénéficiaires"), ListBenef);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // A refused save leaves the window open with what was typed.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (Save())
            Hide();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Hide(); });
}

void FInterv::OnLoad()
{
    ApplyFormLook(*this);
}

QLineEdit* FInterv::Box(const QString& tag) const
{
    const auto found = indexes_.find(tag);
    // An unknown tag gives nullptr, so a caller with a tag outside the table must test the result.
    return found == indexes_.end() ? nullptr : &Text1[found->second];
}

void FInterv::init(qint32 num, const QString& classe, qint32 linkNum)
{
    num_ = num;
    classe_ = classe;
    linkNum_ = linkNum;
    // Cleared at once, so that cancelling leaves 0 and not the number of an earlier save.
    numINTERV = 0;
    SetCaption(num <= 0 ? QStringLiteral("Création d'un intervenant") : QStringLiteral("Fiche intervenant"));
    Combo1->setCurrentIndex(0);
    if (num <= 0)
        return;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=?"), 0, {num});
    if (!rs.Eof()) {
        for (const auto& [tag, index] : indexes_)
            Text1[index].setText(RowText(rs, tag.toLatin1().constData()));
        const int type = Combo1->findText(RowText(rs, "BQ_TYPEIBAN"));
        // findText gives -1 for a type not in the list, which falls back to entry 0; "DCN" gives 2
        // and is selected.
        Combo1->setCurrentIndex(type > 0 ? type : 0);
    }
    rs.Close();
}

void FInterv::InitBenef(int sort, qint32 num)
{
    ListBenef->clear();
    // Sort 1 follows the link rows' own numbers; with any other value the names lead and
    // INTERV.NUM settles equal names.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.NUM, ADR1 FROM INTERV,INTERVBENEF WHERE (DELETED=0 OR DELETED=NULL) "
                       "AND INTERV.NUM=INTERVBENEF.NUMBENEF AND INTERVBENEF.NUMINTERV=? ORDER BY ")
            + (sort == 1 ? QStringLiteral("INTERVBENEF.NUM") : QStringLiteral("ADR1,INTERV.NUM")),
        0, {num});
    for (; !rs.Eof(); rs.MoveNext())
        ListBenef->addItem(RowText(rs, "ADR1"));
    rs.Close();
}

bool FInterv::Save()
{
    if (Box(QStringLiteral("ADR1"))->text().trimmed().isEmpty())
        return false;
    std::map<QString, QString> fields;
    for (const auto& [tag, index] : indexes_)
        fields[tag] = Text1[index].text().trimmed();
    // Entry 0 is saved as empty text, which init() shows again as entry 0.
    fields[QStringLiteral("BQ_TYPEIBAN")] = Combo1->currentIndex() > 0 ? Combo1->currentText() : QString();
    if (num_ <= 0) {
        numINTERV = SaveNewInterv(fields, numCPTforCPTINTERV);
        return numINTERV > 0;
    }
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=") + QString::number(num_));
    // Eof is tested first, so EditRec is only tried on a row that exists; either failure leaves
    // numINTERV unchanged.
    if (rs.Eof() || !EditRec(rs)) {
        rs.Close();
        return false;
    }
    for (const auto& [field, value] : fields)
        SetField(rs, field, value);
    UpdateRec(rs, true);
    rs.Close();
    numINTERV = num_;
    return true;
}

} // namespace kvb
