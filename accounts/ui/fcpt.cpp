#include "accounts/ui/fcpt.h"

#include "accounts/card/cardaccess.h"
#include "accounts/records/cptkinds.h"
#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/cptcode.h"
#include "core/ui/referencepickers.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

struct FcptBox {
    int index;
    const char* tag;
    const char* caption;
    int tab; // -1: the card's head, above the tabs
};

// The boxes of both windows: the head and the "Coordonnées" tab.
const FcptBox fcptCommonBoxes[] = {
    {0, "NOCPT", "N°", -1},          {1, "LIB", "Intitulé", -1},           {13, "REF", "Réf.", -1},
    {2, "JFC_NOM", "Nom", 0},        {3, "JFC_ADRESSE", "Adresse", 0},     {4, "JFC_COMPADR1", "", 0},
    {5, "JFC_COMPADR2", "", 0},      {6, "JFC_CODPOST", "Localité/CP", 0}, {7, "JFC_VILLE", "", 0},
    {8, "JFC_PAYS", "Pays", 0},      {9, "JFC_TELEPH1", "Téléphone", 0},   {10, "JFC_TELEPH2", "", 0},
    {11, "JFC_TELEPHPORTABLE", "Portable", 0}, {12, "JFC_FAX1", "Fax", 0}, {14, "JFC_EMAIL", "E-Mail", 0},
    {15, "JFC_TVA", "N° de TVA", 0}, {18, "AFF", "Affaire", 0},           {16, "JL", "Numéro du journal", 0},
    {17, "DERNLC", "Dernier(s) n°", 0},
};

const FcptBox fcptBankBoxes[] = {
    {26, "BQ_CDBQ", "Code banque", 1}, {27, "BQ_CDGUI", "Code guichet", 1}, {28, "BQ_CPT", "N° de compte", 1},
    {29, "BQ_CLE", "Clé", 1},          {30, "BQ_BANQUE", "Banque", 1},      {31, "BQ_AGENCE", "Agence", 1},
    {34, "BQ_BENEF", "Titulaire", 1},  {37, "BQ_CP", "CP - Localité", 1},   {36, "BQ_LOC", "", 1},
    {38, "BQ_IBAN", "IBAN", 1},        {39, "BQ_BIC", "BIC", 1},
};

const FcptBox fcptManagementBoxes[] = {
    {32, "BQ_CDBQ", "Code banque", 5},           {33, "BQ_CDGUI", "Code guichet", 5},
    {34, "BQ_CPT", "N° de compte", 5},           {35, "BQ_CLE", "Clé", 5},
    {50, "BQ_IBAN", "IBAN", 5},                  {49, "BQ_BIC", "BIC", 5},
    {21, "PROP_MOIS", "Mois", 5},                {22, "PROP_FIXE", "Montant fixe (provision)", 5},
    {44, "PROP_CPTREV", "Vers le compte client :", 5},
    {23, "PROP_HONOLOYER", "Sur loyer", 5},      {24, "PROP_HONODB", "Sur TVA", 5},
    {25, "PROP_HONOTA", "Sur CRL", 5},           {26, "PROP_HONOCH", "Sur charges", 5},
    {43, "PROP_HONOTFL", "Sur taxes foncières", 5}, {42, "PROP_HONOOM", "Sur ordures ménagères", 5},
    {52, "PROP_HONOTOUT", "Sur Tout Encaissement", 5}, {40, "LOC_RAPPEL", "Coût d'un rappel", 5},
};

const char* const fcptTabs[] = {"Coordonnées", "Complément", "Historique", "Comptes liés", "Taxes",
                                "Gérance",     " Opposition  ", " Tâches", "Tab 8"};
const char* const fcptgTabs[] = {"Coordonnées", "Complément",  "Historique", "Comptes liés", "Taxes",
                                 "Gérance",     "Indivision", "Oppositions", "Tâches",      "Rev. fonciers"};

QString fcptDateText(const platform::Variant& value)
{
    return value.isDate() ? platform::Format(value, QStringLiteral("DD/MM/YYYY")) : platform::CStr(value);
}

// DERNLC2 and DERNLC3 above 0 join the last numbers with "/", each without blanks or leading zeros.
QString fcptLastNumbers(const QString& dernlc, const QString& dernlc2, const QString& dernlc3)
{
    auto plain = [](const QString& text) { return QString::number(qint64(platform::Val(text))); };
    if (platform::Val(dernlc3) > 0)
        return plain(dernlc) + u'/' + plain(dernlc2) + u'/' + plain(dernlc3);
    if (platform::Val(dernlc2) > 0)
        return plain(dernlc) + u'/' + plain(dernlc2);
    return dernlc;
}

} // namespace

FCpt::FCpt(bool rentWindow, QWidget* parent)
    : Window(rentWindow ? QStringLiteral("FCptG") : QStringLiteral("FCpt"), parent),
      SSTab1(new QTabWidget(this)),
      SSDBGrid1(new QTableWidget(this)),
      lblCrea(new QLabel(this)),
      rentWindow_(rentWindow)
{
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    const std::pair<int, const char*> buttons[] = {{3, "Précédent"}, {2, "Suivant"}, {7, "Liste"}};
    for (const auto& [index, caption] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("Toolbar_%1").arg(index));
        Toolbar.Add(index, button);
        toolbar->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Toolbar_Click(index); });
    }
    toolbar->addStretch();
    layout->addLayout(toolbar);
    buildCard();
    buildList();
    layout->addWidget(&PictView[0]);
    layout->addWidget(&PictView[1]);
    resize(720, 520);
}

void FCpt::buildCard()
{
    auto* card = new QWidget(this);
    PictView.Add(0, card);
    auto* cardLayout = new QVBoxLayout(card);
    auto* head = new QGridLayout;
    cardLayout->addLayout(head);
    const int tabCount = rentWindow_ ? 10 : 9;
    std::vector<QGridLayout*> tabLayouts;
    for (int t = 0; t < tabCount; ++t) {
        auto* page = new QWidget(SSTab1);
        tabLayouts.push_back(new QGridLayout(page));
        SSTab1->addTab(page, QString::fromUtf8(rentWindow_ ? fcptgTabs[t] : fcptTabs[t]));
    }
    cardLayout->addWidget(SSTab1);
    cardLayout->addWidget(lblCrea);

    std::vector<FcptBox> boxes(std::begin(fcptCommonBoxes), std::end(fcptCommonBoxes));
    if (rentWindow_)
        boxes.insert(boxes.end(), std::begin(fcptManagementBoxes), std::end(fcptManagementBoxes));
    else
        boxes.insert(boxes.end(), std::begin(fcptBankBoxes), std::end(fcptBankBoxes));
    std::map<int, int> rows;
    for (const FcptBox& box : boxes) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Text1_%1").arg(box.index));
        Text1.Add(box.index, edit);
        tags_[box.index] = QString::fromLatin1(box.tag);
        auto* caption = new QLabel(QString::fromUtf8(box.caption), this);
        QGridLayout* grid = box.tab < 0 ? head : tabLayouts[std::size_t(box.tab)];
        const int row = rows[box.tab]++;
        grid->addWidget(caption, row / 2, (row % 2) * 2);
        grid->addWidget(edit, row / 2, (row % 2) * 2 + 1);
        if (QString::fromLatin1(box.tag) == QLatin1String("JFC_PAYS"))
            Label2.Add(4, caption);
        const int index = box.index;
        connect(edit, &QLineEdit::editingFinished, this, [this, index] { leaveField(index); });
        connect(edit, &QLineEdit::textEdited, this, [this] { Modif = QStringLiteral("*"); });
    }
    for (QGridLayout* grid : tabLayouts)
        grid->setRowStretch(grid->rowCount(), 1);
}

void FCpt::buildList()
{
    auto* list = new QWidget(this);
    PictView.Add(1, list);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(SSDBGrid1);
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setColumnCount(7);
    SSDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Numéro"), QStringLiteral("Intitulé"), QStringLiteral("Réf."),
                                          QStringLiteral("Mouvement"), QStringLiteral("Débit"), QStringLiteral("Crédit"),
                                          QStringLiteral("Solde")});
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->horizontalHeader()->setStretchLastSection(true);
    // A row chosen in the list shows its account on the card, under the same rights.
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (cptRs.isNothing() || row < 0)
            return;
        const QByteArray back = cptRs.Eof() ? QByteArray() : cptRs.Bookmark();
        cptRs.MoveFirst();
        cptRs.Move(row);
        if (showCurrentIfAllowed())
            SetViewCpt(QStringLiteral("1"));
        else if (!back.isEmpty())
            cptRs.SetBookmark(back);
    });
}

QString FCpt::Text1Tag(int index) const
{
    const auto it = tags_.find(index);
    return it == tags_.end() ? QString() : it->second;
}

QLineEdit* FCpt::Text1Box(const QString& tag) const
{
    for (const auto& [index, boxTag] : tags_) {
        if (boxTag == tag)
            return Text1.Find(index);
    }
    return nullptr;
}

void FCpt::OnCommand(const QString& name, const QString& argument)
{
    const QString command = name.toUpper();
    if (name.startsWith(QLatin1String("FINDFIRST "))) {
        // "FINDFIRST NUM=<n>": the criterion after the first ten characters.
        const QString criterion = name.mid(10) + u'=' + argument;
        cptRs.FindFirst(criterion);
        if (!cptRs.NoMatch()) {
            New.clear();
            LoadCptFiche();
        }
    } else if (command == QLatin1String("INIT")) {
        LayoutCptClasse();
        Modif.clear();
    } else if (command == QLatin1String("SHOW")) {
        SizeShowCpt();
    } else if (command == QLatin1String("MOVEFIRST")) {
        ShowFirstCpt();
    } else if (command == QLatin1String("REFRESHSAISIE")) {
        bRefreshSaisie = true;
    }
}

void FCpt::LayoutCptClasse()
{
    const bool general = Classe.isEmpty();
    const QString order = general ? QStringLiteral("NCPT") : QStringLiteral("LIB");
    SetCaption(general ? QStringLiteral("Comptes généraux") : QStringLiteral("Comptes clients"));
    for (int t = 3; t <= 6; ++t)
        SSTab1->setTabVisible(t, !general && (t != 5 || rentWindow_));
    SSTab1->setTabVisible(8, rentWindow_);
    if (QLineEdit* jl = Text1Box(QStringLiteral("JL")))
        jl->setVisible(general);
    if (QLineEdit* aff = Text1Box(QStringLiteral("AFF")))
        aff->setVisible(!general);
    if (QLineEdit* pays = Text1Box(QStringLiteral("JFC_PAYS")))
        pays->setMaxLength(Classe == cptclass::CdcClients ? 14 : 20);
    cptRs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE CLASSE = ? ORDER BY ") + order, 2,
                                   {Classe.trimmed()});
    fillList();
}

void FCpt::fillList()
{
    SSDBGrid1->setRowCount(0);
    if (cptRs.isNothing() || (cptRs.Bof() && cptRs.Eof()))
        return;
    const QByteArray back = cptRs.Eof() ? QByteArray() : cptRs.Bookmark();
    cptRs.MoveFirst();
    for (int row = 0; !cptRs.Eof(); cptRs.MoveNext(), ++row) {
        const double debit = platform::CDbl(GetField(cptRs, QStringLiteral("DEBIT")));
        const double credit = platform::CDbl(GetField(cptRs, QStringLiteral("CREDIT")));
        SSDBGrid1->insertRow(row);
        const QString cells[] = {GetCptCode(cptRs), platform::CStr(GetField(cptRs, QStringLiteral("LIB"))),
                                 platform::CStr(GetField(cptRs, QStringLiteral("REF"))),
                                 fcptDateText(GetField(cptRs, QStringLiteral("DERNMVT"))),
                                 FormatNum(debit, AmountFormat()), FormatNum(credit, AmountFormat()),
                                 FormatNum(credit - debit, AmountFormat())};
        for (int column = 0; column < 7; ++column)
            SSDBGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    if (!back.isEmpty())
        cptRs.SetBookmark(back);
    else
        cptRs.MoveFirst();
}

void FCpt::SizeShowCpt()
{
    bRefreshSaisie = false;
    gFromFiche.clear();
    SetViewCpt(view);
    Show();
}

void FCpt::SetViewCpt(const QString& newView)
{
    view = newView;
    const bool card = view == QLatin1String("1");
    PictView[0].setVisible(card);
    PictView[1].setVisible(!card);
    Toolbar[7].setText(card ? QStringLiteral("Liste") : QStringLiteral("Fiche"));
}

void FCpt::ShowFirstCpt()
{
    if (cptRs.isNothing() || (cptRs.Bof() && cptRs.Eof())) {
        SSTab1->setVisible(false);
        Modif.clear();
        return;
    }
    cptRs.MoveFirst();
    LoadCptFiche();
}

void FCpt::LoadCptFiche()
{
    loading_ = true;
    SSTab1->setVisible(true);
    const bool general = Classe.isEmpty();
    for (const auto& [index, tag] : tags_) {
        QLineEdit& box = Text1[index];
        box.setEnabled(true);
        QString text;
        if (tag == QLatin1String("NOCPT")) {
            text = CardNumberText(platform::CStr(GetField(cptRs, QStringLiteral("CLASSE"))),
                                  platform::CStr(GetField(cptRs, QStringLiteral("NCPT"))));
        } else if (tag == QLatin1String("PROP_CPTREV")) {
            platform::db::Recordset rev = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE,NCPT,LIB FROM CPT WHERE NUM=?"),
                                                                 0, {GetField(cptRs, QStringLiteral("PROP_NUMCPTREV"))});
            if (!rev.Eof())
                text = GetCptCode(rev) + u' ' + platform::CStr(GetField(rev, QStringLiteral("LIB")));
            rev.Close();
        } else if (tag == QLatin1String("LOC_MANDATSEPA_DT")) {
            text = fcptDateText(GetField(cptRs, tag));
        } else {
            text = platform::CStr(GetField(cptRs, tag));
        }
        box.setText(text);
        if (tag.startsWith(QLatin1String("JFC")) && platform::CLng(GetField(cptRs, QStringLiteral("NUMJFC"))) > 0)
            box.setEnabled(false);
    }
    loadDerivedTexts();
    Text1[0].setEnabled(false);
    lastCp_ = Text1Box(QStringLiteral("JFC_CODPOST"))->text();
    lastLoc_ = Text1Box(QStringLiteral("JFC_VILLE"))->text();
    if (rentWindow_) {
        for (int index : {23, 24, 25, 26, 42, 43, 52}) {
            QString ignored;
            ValidChampCpt(index, ignored);
        }
    }
    const bool moved = platform::CDbl(GetField(cptRs, QStringLiteral("DEBIT"))) != 0
                       || platform::CDbl(GetField(cptRs, QStringLiteral("CREDIT"))) != 0
                       || !GetField(cptRs, QStringLiteral("DERNMVT")).isEmpty();
    Text1[1].setReadOnly(moved && !general && !IsConfidentialClass(Classe));
    Modif.clear();
    loading_ = false;
}

void FCpt::loadDerivedTexts()
{
    const QString ncpt = platform::CStr(GetField(cptRs, QStringLiteral("NCPT")));
    const bool general = Classe.isEmpty();
    lblCrea->setText(QStringLiteral("Crée le : ") + fcptDateText(GetField(cptRs, QStringLiteral("DATECREA"))));
    if (general && !ncpt.startsWith(QLatin1String("442")) && !ncpt.startsWith(QLatin1String("40112")))
        Text1Box(QStringLiteral("DERNLC"))
            ->setText(fcptLastNumbers(platform::CStr(GetField(cptRs, QStringLiteral("DERNLC"))),
                                      platform::CStr(GetField(cptRs, QStringLiteral("DERNLC2"))),
                                      platform::CStr(GetField(cptRs, QStringLiteral("DERNLC3")))));
    Label2[4].setText(Classe == cptclass::CdcClients ? QStringLiteral("Réf. C.D.C.")
                      : general && ncpt.startsWith(u'5') ? QStringLiteral("N° de compte")
                                                          : QStringLiteral("Pays"));

    // Linked accounts: the accounts of the same title, the title bound as a parameter.
    platform::db::Recordset linked = MainDb().OpenRecordset(
        QStringLiteral("SELECT CREDIT,DEBIT FROM CPT WHERE LIB=? ORDER BY CLASSE"), 0, {GetField(cptRs, QStringLiteral("LIB"))});
    int count = 0;
    for (; !linked.Eof(); linked.MoveNext())
        ++count;
    linked.Close();
    SSTab1->setTabText(3, count <= 1 ? QStringLiteral("Aucun compte lié") : QStringLiteral("Comptes liés"));
    SSTab1->setTabEnabled(3, count > 1);

    platform::db::Recordset oppo = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM OPPO WHERE NUMCPT=?"), 0,
                                                          {GetField(cptRs, QStringLiteral("NUM"))});
    int oppositions = 0;
    for (; !oppo.Eof(); oppo.MoveNext())
        ++oppositions;
    oppo.Close();
    if (!general && !platform::CStr(GetField(cptRs, QStringLiteral("OPP"))).trimmed().isEmpty())
        ++oppositions;
    const int oppTab = rentWindow_ ? 7 : 6;
    const QString one = rentWindow_ ? QStringLiteral("  Opp. (1)") : QStringLiteral("  Opposition (1)");
    const QString many = rentWindow_ ? QStringLiteral("  Opp. (") : QStringLiteral("  Oppositions (");
    SSTab1->setTabText(oppTab, oppositions == 0   ? QStringLiteral("Opposition")
                               : oppositions == 1 ? one
                                                  : many + QString::number(oppositions) + u')');
}

bool FCpt::showCurrentIfAllowed()
{
    if (!MayOpenAccount(platform::CStr(GetField(cptRs, QStringLiteral("CLASSE"))),
                        platform::CInt(GetField(cptRs, QStringLiteral("CONFIDENTIEL"))),
                        platform::CStr(GetField(cptRs, QStringLiteral("NCPT")))))
        return false;
    LoadCptFiche();
    return true;
}

void FCpt::Toolbar_Click(int index)
{
    if (index == 7) {
        SetViewCpt(view == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
        return;
    }
    if (cptRs.isNothing() || (cptRs.Bof() && cptRs.Eof()))
        return;
    const QByteArray back = cptRs.Bookmark();
    if (index == 2) {
        cptRs.MoveNext();
        if (cptRs.Eof()) {
            cptRs.SetBookmark(back);
            return;
        }
    } else if (index == 3) {
        cptRs.MovePrevious();
        if (cptRs.Bof()) {
            cptRs.SetBookmark(back);
            return;
        }
    } else {
        return;
    }
    // A refused account is not shown: the card stays on the one it showed.
    if (!showCurrentIfAllowed())
        cptRs.SetBookmark(back);
}

CptCard FCpt::cardFromBoxes() const
{
    CptCard card;
    card.classe = Classe;
    card.rentWindow = rentWindow_;
    card.isNew = New == QLatin1String("*");
    card.num = cptRs.isNothing() || cptRs.Eof() ? 0 : qint32(platform::CLng(GetField(cptRs, QStringLiteral("NUM"))));
    for (const auto& [index, tag] : tags_) {
        card.fields[tag] = Text1[index].text();
        card.visible[tag] = !Text1[index].isHidden();
    }
    card.lastCp = lastCp_;
    card.lastLoc = lastLoc_;
    card.tab = SSTab1->currentIndex();
    return card;
}

bool FCpt::ValidChampCpt(int index, QString& message)
{
    const QString tag = Text1Tag(index);
    if (tag.isEmpty())
        return true;
    CptCard card = cardFromBoxes();
    CptCheckServices services;
    services.pickCodePostal = [](const QString& kind, QString& text, QString& cp, QString& loc) {
        return PickCodePostal(kind, text, cp, loc) != 0;
    };
    services.pickCpCommune = [](QString& cp, QString& loc) { return PickCpCommune(cp, loc); };
    services.journalCodeTaken = [](const QString& jl, const QString& ncpt) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE JL=? AND NCPT<>?"), 0, {jl, ncpt});
        const bool taken = !rs.Eof();
        rs.Close();
        return taken;
    };
    const bool valid = ValidCptField(card, tag, message, services);
    for (const auto& [boxIndex, boxTag] : tags_) {
        const auto it = card.fields.find(boxTag);
        if (it != card.fields.end() && Text1[boxIndex].text() != it->second)
            Text1[boxIndex].setText(it->second);
    }
    lastCp_ = card.lastCp;
    lastLoc_ = card.lastLoc;
    if (card.tab != SSTab1->currentIndex())
        SSTab1->setCurrentIndex(card.tab);
    return valid;
}

void FCpt::leaveField(int index)
{
    if (loading_ || !isVisible())
        return;
    QString message;
    if (ValidChampCpt(index, message))
        return;
    if (!message.isEmpty())
        platform::ui::MsgBox(message, platform::ui::vbExclamation, QStringLiteral("Saisie erronée"));
    Text1[index].setFocus();
}

} // namespace kvb
