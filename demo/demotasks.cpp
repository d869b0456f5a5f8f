#include "demo/demotasks.h"

#include "accounts/tasks/taskalert.h"

#include <QStringList>
#include <iterator>

namespace kvb {

namespace {

// A task is given on one working day in five.
constexpr int demotasksEvery = 5;

const char* const demotasksWork[] = {
    "Relancer le géomètre pour le bornage",
    "Demander l'état hypothécaire",
    "Préparer le projet d'acte de vente",
    "Appeler le client pour fixer la signature",
    "Envoyer le décompte au client",
    "Réclamer le RIB pour le virement du solde",
    "Vérifier les diagnostics avant la vente",
    "Obtenir l'accord de la banque sur le prêt",
    "Faire signer la procuration",
    "Déposer l'acte au service de la publicité foncière",
};

QString demotasksText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

DemoTasks::DemoTasks(DemoRandom& random, const QList<DemoClient>& clients) : random_(random)
{
    for (const DemoClient& client : clients)
        if (client.code.startsWith(QLatin1String("4110-")))
            clients_.append(client);
}

void DemoTasks::Day(const QDate& day, int rank)
{
    // What was due is done, two times in three, on its due day or the next working day.
    for (qsizetype i = open_.size() - 1; i >= 0; --i) {
        TaskRecord& task = open_[i];
        if (TaskBoxDate(task.dtech) > day)
            continue;
        if (random_.Below(3) > 0) {
            task.clo = true;
            task.dtclo = demotasksText(day);
            task.clopar = task.resp;
            SaveTaskRecord(task);
        }
        open_.removeAt(i);
    }
    if (rank % demotasksEvery == 1 && !clients_.isEmpty())
        give(day);
}

void DemoTasks::give(const QDate& day)
{
    const QStringList people = (DemoNotaryReferences + u'/' + DemoClerkReferences).split(u'/');
    const int author = random_.Below(int(people.size()));
    TaskRecord task;
    task.numLien = clients_[random_.Below(int(clients_.size()))].num;
    task.auteur = people[author];
    task.resp = people[(author + 1 + random_.Below(int(people.size()) - 1)) % people.size()];
    task.date = demotasksText(day);
    task.lib = QString::fromUtf8(demotasksWork[random_.Below(int(std::size(demotasksWork)))]);
    task.dtech = demotasksText(day.addDays(7 * (1 + random_.Below(4))));
    const QList<TaskAlertChoice> alerts = TaskAlertChoices();
    // "normale" to "1 semaine avant": a date typed by hand is not the demonstration's.
    task.indicAlerte = alerts[random_.Below(8)].code;
    task.dtalerte = ApplyTaskAlertRule(task.indicAlerte, task.dtech).text;
    SaveTaskRecord(task);
    open_.append(task);
}

} // namespace kvb
