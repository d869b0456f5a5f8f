#include "rents/ui/building/fimm.h"

#include "accounts/ui/search/findtiers.h"
#include "accounts/ui/directory/fltiers.h"
#include "core/dialogs/askvalue.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/doevents.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "rents/records/buildinglistprint.h"
#include "rents/records/buildings.h"
#include "rents/records/recordnumber.h"
#include "rents/ui/common/rentlaunchers.h"
#include "rents/ui/lot/flot.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

namespace kvb {

namespace {

constexpr int fimmTabCoordonnees = 0;
constexpr int fimmTabDirectory = 4;
constexpr int fimmTabLots = 7;
constexpr int fimmTabCount = 10;
constexpr int fimmFirstTiers = 6;

LotBuildingReceiver& fimmLotReceiver()
{
    static LotBuildingReceiver receiver;
    return receiver;
}

QString fimmField(const QLineEdit& box)
{
    return box.property("Tag").toString().section(u';', 0, 0);
}

// The REF of directory entry num; none for 0 or an entry that is gone.
std::optional<QString> fimmTiersRef(qint32 num)
{
    if (num == 0)
        return std::nullopt;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM TIERS WHERE NUM=?"), 0, {num});
    std::optional<QString> ref;
    if (!rs.Eof())
        ref = platform::CStr(GetField(rs, QStringLiteral("REF")));
    rs.Close();
    return ref;
}

} // namespace

void InstallLotBuildingReceiver(LotBuildingReceiver receiver)
{
    fimmLotReceiver() = std::move(receiver);
}

FImm::FImm()
    : RentRecordWindow(QStringLiteral("FImm"), QStringLiteral("Liste des IMMEUBLES"),
                       QStringLiteral("SELECT * FROM IMMEUBLE ORDER BY NOIMM,ADR"),
                       {{"N°fiche", "NOIMM", 700, true},
                        {"Voie", "ADR", 4800, false},
                        {"N°", "NO", 700, false},
                        {"CP", "CP", 700, false},
                        {"Localité", "LOC", 4800, false}},
                       {QStringLiteral("Nouveau"), QStringLiteral(" Ouvrir..."), QStringLiteral("Suivant"),
                        QStringLiteral(" Précédent"), QStringLiteral("Enregistrer"), QStringLiteral("Imprimer"),
                        QStringLiteral(" Supprimer"), QStringLiteral("Fiche")}),
      SSTab1(new QTabWidget(PictFiche)),
      SSDBGrid2(new QTableWidget),
      wiring_(new NavKeyWiring(*this, this))
{
    auto* layout = new QVBoxLayout(PictFiche);
    auto* number = new QFormLayout;
    number->addRow(QStringLiteral("Numéro de fiche"), addBox(0, QStringLiteral("NOIMM;UCASE"), 7, PictFiche));
    layout->addLayout(number);
    layout->addWidget(SSTab1, 1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int tab = 0; tab < fimmTabCount; ++tab) {
        QWidget* page = nullptr;
        QString caption;
        if (tab == fimmTabCoordonnees) {
            page = buildCoordinates();
            caption = QStringLiteral("Coordonnées");
        } else if (tab == fimmTabDirectory) {
            page = buildDirectory();
            caption = QStringLiteral("Syndic && Recettes");
        } else if (tab == fimmTabLots) {
            page = SSDBGrid2;
            caption = QStringLiteral("Lot(s)");
        } else {
            page = new QWidget;
        }
        SSTab1->addTab(page, caption);
    }
    SSDBGrid2->setObjectName(QStringLiteral("SSDBGrid2"));
    SSDBGrid2->setColumnCount(7);
    SSDBGrid2->setHorizontalHeaderLabels({QStringLiteral("N°Lot"), QString(), QStringLiteral("Immeuble"),
                                          QStringLiteral("Propriétaire"), QStringLiteral("Bail"), QString(), QString()});
    const int widths[] = {700, 0, 4260, 4200, 700, 0, 0};
    for (int col = 0; col < 7; ++col) {
        platform::ui::SetColumnWidthToFit(*SSDBGrid2, col, platform::ui::TwipsToPixelsX(widths[col]));
        SSDBGrid2->setColumnHidden(col, widths[col] == 0);
    }
    SSDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid2->verticalHeader()->hide();
    connect(SSDBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (const QTableWidgetItem* item = SSDBGrid2->item(row, 6))
            OpenFicheLot(qint32(platform::Val(item->text())));
    });
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (tab != fimmTabCoordonnees && tab != fimmTabDirectory && !loading_ && FicheClose())
            FicheLoadNewSave(0);
    });
}

QLineEdit* FImm::addBox(int index, const QString& tag, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1_%1").arg(index));
    box->setProperty("Tag", tag);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->installEventFilter(wiring_);
    box->installEventFilter(this);
    Text1.Add(index, box);
    WatchBox(*box);
    if (index >= fimmFirstTiers)
        connect(box, &QLineEdit::textChanged, this, [this, index] { tiers_[std::size_t(index - fimmFirstTiers + 1)] = 0; });
    return box;
}

QWidget* FImm::buildCoordinates()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(QString(), addBox(1, QStringLiteral("NOM"), 30, page));
    form->addRow(QStringLiteral("Voie"), addBox(2, QStringLiteral("ADR"), 30, page));
    form->addRow(QStringLiteral("Numéro"), addBox(3, QStringLiteral("NO;UCASE"), 6, page));
    form->addRow(QStringLiteral("Code postal"), addBox(4, QStringLiteral("CP;UCASE"), 5, page));
    form->addRow(QStringLiteral("Localité"), addBox(5, QStringLiteral("LOC;UCASE"), 30, page));
    return page;
}

QWidget* FImm::buildDirectory()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    const char* captions[] = {"Syndic", "Recette \"Taxes\"", "Recette \"Taxes foncières\""};
    const char* tags[] = {"SYNDIC", "IMPOT1;UCASE", "IMPOT2;UCASE"};
    for (int k = 0; k < 3; ++k) {
        auto* row = new QHBoxLayout;
        row->addWidget(addBox(fimmFirstTiers + k, QString::fromLatin1(tags[k]), 0, page), 1);
        auto* button = new QPushButton(QStringLiteral("..."), page);
        button->setObjectName(QStringLiteral("Command1_%1").arg(k));
        Command1.Add(k, button);
        connect(button, &QPushButton::clicked, this, [this, k] { directory(k); });
        row->addWidget(button);
        form->addRow(QString::fromUtf8(captions[k]), row);
    }
    return page;
}

void FImm::OnLoad()
{
    RentRecordWindow::OnLoad();
    PlaceFormTopLeft(*this);
}

void FImm::init()
{
    for (int tab = 1; tab < fimmTabCount; ++tab)
        SSTab1->setTabVisible(tab, tab == fimmTabDirectory || tab == fimmTabLots);
    SSTab1->setCurrentIndex(fimmTabCoordonnees);
    RentRecordWindow::init();
}

int FImm::boxIndex(const QWidget& control) const
{
    for (int index : Text1.Indices()) {
        if (&Text1[index] == &control)
            return index;
    }
    return -1;
}

void FImm::SetTiers(int index, QLineEdit& box, qint32 num)
{
    const std::optional<QString> ref = fimmTiersRef(num);
    box.setText(ref.value_or(QString()));
    tiers_[std::size_t(index)] = ref ? num : 0;
}

bool FImm::FicheLoadNewSave(int indic)
{
    switch (indic) {
    case 0: {
        if (!HasCurrent())
            return true;
        platform::ui::SetHourglass(true);
        loading_ = true;
        const platform::db::Recordset rs = Data1();
        for (int index = 0; index < fimmFirstTiers; ++index)
            Text1[index].setText(platform::CStr(GetField(rs, fimmField(Text1[index]))));
        const char* numbers[] = {"SYNDICNUM", "IMPOT1NUM", "IMPOT2NUM"};
        for (int k = 0; k < 3; ++k)
            SetTiers(k + 1, Text1[fimmFirstTiers + k], qint32(platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(numbers[k]))))));
        ClearFlags();
        SSTab1->setTabEnabled(fimmTabLots, true);
        loadLots();
        loading_ = false;
        platform::ui::SetHourglass(false);
        return true;
    }
    case 1:
        ShowRecordView();
        loading_ = true;
        for (int index : Text1.Indices())
            Text1[index].clear();
        tiers_ = {};
        SSTab1->setCurrentIndex(fimmTabCoordonnees);
        SSTab1->setTabEnabled(fimmTabLots, false);
        SSDBGrid2->setRowCount(0);
        loading_ = false;
        ClearFlags();
        SetNew(true);
        Text1[0].setFocus();
        return true;
    case 2:
        return save();
    default:
        return true;
    }
}

void FImm::loadLots()
{
    const QList<BuildingLot> lots = ReadBuildingLots(MainDb(), CurrentNum());
    SSDBGrid2->setRowCount(0);
    SSDBGrid2->setRowCount(int(lots.size()));
    for (int row = 0; row < int(lots.size()); ++row) {
        const BuildingLot& lot = lots[row];
        const QString cells[] = {lot.noLot, QString::number(CurrentNum()), lot.place, lot.owner, QString(),
                                 QString::number(lot.numProp), QString::number(lot.num)};
        for (int col = 0; col < 7; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col == 0)
                item->setTextAlignment(Qt::AlignCenter);
            SSDBGrid2->setItem(row, col, item);
        }
    }
}

bool FImm::ValidControl(QString& prompt, QWidget& control)
{
    const int index = boxIndex(control);
    if (index < 0)
        return true;
    QLineEdit& box = Text1[index];
    QString text = box.text();
    bool valid = true;
    if (index == 0) {
        text = RecordNumberFromText(MainDb(), QStringLiteral("IMMEUBLE"), QStringLiteral("NOIMM"), text);
        if (RecordNumberTaken(MainDb(), QStringLiteral("IMMEUBLE"), QStringLiteral("NOIMM"), text, CurrentNum(), IsNew())) {
            prompt = QStringLiteral("Ce numéro de fiche est déjà utilisé !");
            valid = false;
        }
    } else if (index >= fimmFirstTiers) {
        const int tiers = index - fimmFirstTiers + 1;
        if (!text.trimmed().isEmpty() && tiers_[std::size_t(tiers)] == 0) {
            gFocus = false;
            const qint32 found = FindTiersAskCreate(text);
            gFocus = true;
            if (found == -1) {
                prompt = QStringLiteral("Ce tiers n'existe pas !");
                box.clear();
                box.setFocus();
                return false;
            }
            SetTiers(tiers, box, found);
            return true;
        }
        return true;
    }
    if (box.text() != text)
        box.setText(text);
    if (!valid)
        box.setFocus();
    return valid;
}

bool FImm::save()
{
    for (int index : Text1.Indices()) {
        QString prompt;
        gFocus = false;
        if (!ValidControl(prompt, Text1[index])) {
            platform::ui::MsgBox(prompt, platform::ui::vbExclamation, QStringLiteral("Attention"));
            platform::ui::DoEvents();
            gFocus = true;
            Text1[index].setFocus();
            return false;
        }
        gFocus = true;
    }
    platform::db::Recordset rs = Data1();
    if (IsNew()) {
        AddNewRec(rs);
    } else if (!EditRec(rs)) {
        return false;
    }
    for (int index = 0; index < fimmFirstTiers; ++index)
        SetField(rs, fimmField(Text1[index]), Text1[index].text());
    SetField(rs, QStringLiteral("SYNDICNUM"), tiers_[1]);
    SetField(rs, QStringLiteral("IMPOT1NUM"), tiers_[2]);
    SetField(rs, QStringLiteral("IMPOT2NUM"), tiers_[3]);
    gNum = qint32(rs.Value("NUM").number());
    UpdateRec(rs, true);
    RequeryKeep(gNum);
    if (gFromFiche == QLatin1String("LOT")) {
        gFromFiche.clear();
        if (fimmLotReceiver() && fimmLotReceiver()(gNum)) {
            ClearFlags();
            Hide();
            Unload();
            return true;
        }
    }
    gFromFiche.clear();
    ClearFlags();
    SSTab1->setTabEnabled(fimmTabLots, true);
    loadLots();
    return true;
}

void FImm::ToolbarAction(int index)
{
    if (index != 0) {
        RentRecordWindow::ToolbarAction(index);
        return;
    }
    FicheLoadNewSave(1);
    QString prompt;
    ValidControl(prompt, Text1[0]);
    Text1[3].setFocus();
}

void FImm::OpenSearch()
{
    const qint32 answer = FindImmDlg(QString(), 2, true);
    if (answer > 0 && RecordCount() > 0) {
        if (FindNum(answer)) {
            FicheLoadNewSave(0);
            ShowRecordView();
        }
    } else if (answer == -2) {
        ToolbarAction(0);
    }
}

void FImm::FicheKill()
{
    if (!HasCurrent())
        return;
    const qint32 num = CurrentNum();
    const QList<BuildingLot> lots = ReadBuildingLots(MainDb(), num);
    if (lots.isEmpty()) {
        deletePlain();
        return;
    }
    QString message = QStringLiteral("Cette fiche immeuble est rattachée ")
                      + (lots.size() == 1 ? QStringLiteral("au lot n°") : QStringLiteral("aux lots n°"));
    for (const BuildingLot& lot : lots)
        message += lot.noLot + QStringLiteral(", ");
    message += QStringLiteral("et ne peut être supprimée, à moins qu'elle ne fasse double-emploi avec une autre fiche immeuble.\r\r"
                              "Cette fiche fait-elle double-emploi avec une autre fiche ?");
    if (platform::ui::MsgBox(message, platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                             QStringLiteral("Suppression"))
        != platform::ui::vbYes)
        return;
    if (replaceInLots(platform::CStr(GetField(Data1(), QStringLiteral("NOIMM")))))
        deletePlain();
}

// True when no lot points to the building any more, so that it may go at once.
bool FImm::replaceInLots(const QString& noImm)
{
    const platform::Variant typed =
        AskOneValue(QStringLiteral("N° de l'immeuble remplaçant celui-ci :"), QStringLiteral("Suppression du lot n°") + noImm, QString());
    const QString number = QString::number(qint64(platform::Val(platform::CStr(typed)))).rightJustified(5, u'0').right(5);
    const QList<qint32> found = FindBuildingsByNumber(MainDb(), number);
    if (found.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Cette fiche n'existe pas !"), platform::ui::vbInformation, QStringLiteral("Fiche inexistante"));
        return false;
    }
    if (found.size() > 1) {
        platform::ui::MsgBox(QStringLiteral("Plusieurs immeubles portent le n°") + number
                                 + QStringLiteral(". Veuillez d'abord renuméroter les doublons !"),
                             platform::ui::vbInformation, QStringLiteral("Problème de doublons"));
        return false;
    }
    const qint32 current = CurrentNum();
    // Lots moved onto the building itself would point nowhere once it is deleted.
    if (found.front() == current) {
        platform::ui::MsgBox(QStringLiteral("Un immeuble ne peut pas se remplacer lui-même !"), platform::ui::vbInformation,
                             QStringLiteral("Remplacer"));
        return false;
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment remplacer l'immeuble n°") + noImm + QStringLiteral(" par l'immeuble n°")
                                 + number + QStringLiteral(" dans toutes les fiches lots qui s'y rapportent ?"),
                             platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2, QStringLiteral("Remplacer"))
        != platform::ui::vbYes)
        return false;
    if (ReadBuildingLots(MainDb(), current).isEmpty())
        return true;
    ReplaceBuildingInLots(MainDb(), current, found.front());
    platform::ui::MsgBox(QStringLiteral("L'immeuble  n°") + noImm + QStringLiteral(" peut désormais être supprimé"),
                         platform::ui::vbInformation, QStringLiteral("Remplacer"));
    loadLots();
    return false;
}

void FImm::deletePlain()
{
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette fiche ?"),
                             platform::ui::vbExclamation + platform::ui::vbYesNo + platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    DeleteRec(Data1());
    RequeryKeep(0);
    if (RecordCount() == 0) {
        ClearFlags();
        Hide();
        Unload();
        return;
    }
    Data1().MoveLast();
    SelectCurrentInList();
    FicheLoadNewSave(0);
    MaintainSSCommand();
}

void FImm::directory(int k)
{
    QLineEdit& box = Text1[fimmFirstTiers + k];
    const qint32 num = box.text().trimmed().isEmpty() ? 0 : FindTiersAskCreate(box.text());
    ShowFLTiersOn(num);
}

void FImm::ImprimeListe()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(21, false);
    dialog.SetText(QStringLiteral("Option1(15)"), QStringLiteral("Liste des immeubles"));
    dialog.SetText(QStringLiteral("Option1(16)"), QStringLiteral("Liste des immeubles par localité"));
    dialog.SetVisible(QStringLiteral("Option1(17)"), false);
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    const bool byNumber = dialog.Value(QStringLiteral("Option1(15)"));
    const bool byLocality = dialog.Value(QStringLiteral("Option1(16)"));
    UnloadDQuestDiv();
    if (!confirmed || (!byNumber && !byLocality))
        return;
    PrintBuildingList(MainDb(), byNumber ? QStringLiteral("Liste des immeubles") : QStringLiteral("Liste des immeubles par localité"),
                      byNumber ? BuildingListOrder::ByNumber : BuildingListOrder::ByLocality);
}

bool FImm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && boxIndex(*box) >= 0 && isVisible())
            NavLostFocusText(*this, *box);
    }
    return RentRecordWindow::eventFilter(watched, event);
}

} // namespace kvb
