// The question dialog as a test scripts it: while a QuestionScript lives, every question asked
// through DQuestDiv is answered from its queue (the mode expected, the fields the user fills, the
// button), and what the routine prepared is kept for the test to read. A question not queued or
// of another mode fails the running test.
//
//     kvbtest::QuestionScript questions;
//     questions.Answer(16, 1, {{"Text1(26)", "abc"}});
//     EXPECT_EQ(kvb::AskOneValue("Frame", "Saisie", "x"), platform::Variant("abc"));
#pragma once

#include "core/dialogs/questiondialog.h"
#include "core/leases/managementcodes.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <deque>
#include <gtest/gtest.h>

namespace kvbtest {

class QuestionScript {
public:
    struct Reply {
        int mode;
        qint16 retVal;
        QMap<QString, QString> texts;   // fields as the user leaves them
        QMap<QString, bool> values;     // options and check boxes
    };

    // What the routine prepared, as the last dialog shown held it.
    struct Shown {
        int mode = -1;
        bool exportFlag = false;
        QString caption;
        QMap<QString, QString> texts;
        QMap<QString, int> listIndexes;
        QSet<QString> disabled; // controls the routine disabled, or hid
        QSet<QString> hidden;
    };

    QuestionScript()
    {
        previous_ = kvb::InstallQuestionDialog([this] { return std::make_unique<Dialog>(*this); });
    }
    ~QuestionScript()
    {
        // The environment's dialog comes back, for the tests that follow in the same process.
        kvb::InstallQuestionDialog(std::move(previous_));
        EXPECT_TRUE(replies_.empty()) << "Réponses non utilisées : " << replies_.size();
    }
    QuestionScript(const QuestionScript&) = delete;
    QuestionScript& operator=(const QuestionScript&) = delete;

    QuestionScript& Answer(int mode, qint16 retVal, QMap<QString, QString> texts = {}, QMap<QString, bool> values = {})
    {
        replies_.push_back({mode, retVal, std::move(texts), std::move(values)});
        return *this;
    }
    // The items a list or combo box holds once init ran (a mode's own lists).
    void SetItems(const QString& control, const QStringList& items) { items_[control] = items; }
    // The items of a list as the routines filled it.
    QStringList Items(const QString& control) const { return items_.value(control); }

    const Shown& LastShown() const { return shown_; }

private:
    class Dialog : public kvb::QuestionDialog {
    public:
        explicit Dialog(QuestionScript& script) : script_(script) {}
        bool init(int indCase, bool bExport) override
        {
            script_.shown_ = {};
            script_.shown_.mode = indCase;
            script_.shown_.exportFlag = bExport;
            return false;
        }
        QString Caption() const override { return caption_; }
        void SetCaption(const QString& caption) override { caption_ = caption; }
        QString Text(const QString& control) const override
        {
            if (texts_.contains(control))
                return texts_.value(control);
            const QStringList items = script_.items_.value(control);
            const int index = indexes_.value(control, -1);
            return index >= 0 && index < items.size() ? items[index] : QString();
        }
        void SetText(const QString& control, const QString& text) override { texts_[control] = text; }
        bool Value(const QString& control) const override { return values_.value(control); }
        void SetValue(const QString& control, bool value) override { values_[control] = value; }
        int ListIndex(const QString& control) const override { return indexes_.value(control, -1); }
        void SetListIndex(const QString& control, int index) override { indexes_[control] = index; }
        QStringList ListItems(const QString& control) const override { return script_.items_.value(control); }
        void AddItem(const QString& control, const QString& item) override { script_.items_[control] << item; }
        bool Visible(const QString& control) const override { return !hidden_.contains(control); }
        void SetVisible(const QString& control, bool visible) override
        {
            visible ? void(hidden_.remove(control)) : void(hidden_.insert(control));
        }
        void SetEnabled(const QString& control, bool enabled) override
        {
            enabled ? void(disabled_.remove(control)) : void(disabled_.insert(control));
        }
        void SetTag(const QString&, const QString&) override {}
        void SetMaxLength(const QString&, int) override {}
        bool ValidControl(const QString&, QString& message) override
        {
            message.clear();
            return true;
        }
        void InitDest(qint32) override {}
        void InitLoc(const QString&, const QString&, qint16, const QString&, const QString&, bool) override {}
        void InitPROP(int iGestion) override
        {
            caption_ = QStringLiteral("Nature de l'opération");
            script_.items_[QStringLiteral("List1(3)")] = kvb::LoadCodesCharges(iGestion);
            indexes_[QStringLiteral("List1(3)")] = 0;
        }
        void InitRecuAnnul(qint32) override {}
        void InitRevAnnul(qint32) override {}
        // As the dialog does it: the three values, the caption, then its Perval mode.
        void InitPerval(const QString& sNoRep, const QString& sDate, const QString& sDesc) override
        {
            texts_[QStringLiteral("Text1(61)")] = sNoRep;
            texts_[QStringLiteral("Text1(62)")] = sDate;
            texts_[QStringLiteral("Text1(63)")] = sDesc;
            caption_ = QStringLiteral("Acte à envoyer à Perval");
            init(35, false);
        }
        void ShowModal() override
        {
            script_.shown_.caption = caption_;
            script_.shown_.texts = texts_;
            script_.shown_.listIndexes = indexes_;
            script_.shown_.disabled = disabled_;
            script_.shown_.hidden = hidden_;
            if (script_.replies_.empty()) {
                ADD_FAILURE() << "Question inattendue, mode " << script_.shown_.mode;
                retVal = 0;
                return;
            }
            Reply reply = script_.replies_.front();
            script_.replies_.pop_front();
            EXPECT_EQ(reply.mode, script_.shown_.mode);
            for (auto it = reply.texts.begin(); it != reply.texts.end(); ++it)
                texts_[it.key()] = it.value();
            for (auto it = reply.values.begin(); it != reply.values.end(); ++it)
                values_[it.key()] = it.value();
            retVal = reply.retVal;
        }

    private:
        QuestionScript& script_;
        QString caption_;
        QMap<QString, QString> texts_;
        QMap<QString, bool> values_;
        QMap<QString, int> indexes_;
        QSet<QString> disabled_;
        QSet<QString> hidden_;
    };

    std::deque<Reply> replies_;
    QMap<QString, QStringList> items_;
    kvb::QuestionDialogMaker previous_;
    Shown shown_;
};

} // namespace kvbtest
