// The list of the deposit-account follow-up: the accounts handed to it (dormant client accounts, or
// 4119 accounts still on the old deposit account), their selection and the action chosen for each,
// handed back as one action set. The view (vorelilistview) shows it and edits it.
#pragma once

#include "entry/deposit/transfers/depositmigration.h"
#include "entry/deposit/followup/dormantclients.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kvb {

// The list's modes (init) and the kinds of its action sets.
namespace voreliListMode {
constexpr int OldToNew = 0;
constexpr int Dormant = 1;
} // namespace voreliListMode

// No action chosen for a dormant account: it is left out of the action set.
constexpr int voreliNoAction = -1;

struct VoreliItem {
    qint32 num = 0;
    QString code, intitule;
    double debit = 0, credit = 0;
    QString libAffaire, sDateCrea, sDateDernMvt, refNot, refClerc, refDoOld, oppositions;
    double balance4119 = 0;
    int Action = voreliaction::Transferred;
    QString actionDate, actionMotif; // "DD/MM/YYYY" or empty
    bool selected = false;
    double balance() const { return credit - debit; }
};

struct VoreliAction {
    int code = voreliaction::Transferred;
    QString date, reason;
    qint32 num = 0;
    QString text1, text2; // shown while it runs
};

struct VoreliActionSet {
    int kind = voreliListMode::Dormant;
    QList<VoreliAction> items;
    bool completed = false;
    int count() const { return int(items.size()); }
};

// The action as the list and its print name it: "Reporté au " and the date for a postponement to a date.
QString VoreliActionText(int code, const QString& date);

class VoreliListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VoreliListModel(QObject* parent = nullptr);

    // Empties the list for mode; minimumPerDay −1: no minimum, else that many accounts (all when
    // fewer are listed) must be set to transfer before the actions are handed back.
    void init(int mode, const QString& folder, const QString& accountingDate, qint32 lastNoEcr, int minimumPerDay);
    int Mode() const { return mode_; }
    int MinimumPerDay() const { return minimumPerDay_; }
    // The automatic labels, "CODELIB-LIB" separated by character 13.
    void ListLibAutoSet(const QString& labels);
    const QStringList& LibAuto() const { return labels_; }

    void CptConsignationsAdd(const DormantClient& client, int action = voreliaction::Transferred,
                             const QString& date = {}, const QString& reason = {});
    void CptTransfertDOAdd(const MigrationAccount& account);
    void CptConsignationsRefresh(qint32 num, const QString& code, const QString& title, const QString& aff,
                                 const QString& refNot, const QString& refClerc);

    int itemsCount() const { return int(items_.size()); }
    const VoreliItem* GetItem(int index) const;
    int IndexOf(qint32 num) const;

    // 1 all, 4 none.
    void SelectAll(int how);
    void SetSelected(int index, bool selected);
    // An empty text when the action is taken, else why not (a postponement to a date needs a date).
    QString SetAction(int index, int code, const QString& date, const QString& reason);

    // Why the actions cannot be handed back yet (the minimum per day), else empty.
    QString ActionRefusal() const;
    // The actions of mode (the accounts with an action in the dormant mode, the selected accounts
    // in the old-to-new mode); nothing when refused or when the mode is not the list's.
    std::optional<VoreliActionSet> GetActionData(int mode) const;
    void ActionCompleted(VoreliActionSet& set);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QString cell(const VoreliItem& item, int column) const;
    int transfers() const;

    int mode_ = voreliListMode::Dormant;
    int minimumPerDay_ = -1;
    QStringList labels_;
    QList<VoreliItem> items_;
};

} // namespace kvb
