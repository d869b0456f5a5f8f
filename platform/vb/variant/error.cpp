/*
 * Builds and throws the runtime's errors: Raise takes the caller's own text, while RaiseVb looks
 * the French text up by number. Both throw an Error, which keeps the number and the text apart for
 * handlers and joins them for what().
 */
#include "platform/vb/variant/error.h"

namespace platform {

// The description is substituted last, so a "%1" inside it stays as written; what() reads like
// "11: Division par zéro", in UTF-8.
Error::Error(int number, const QString& description)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(description).toStdString()),
      number_(number), description_(description)
{
}

void Raise(int number, const QString& description)
{
    throw Error(number, description);
}

// A number without a case still gets a text, for example "Erreur 62", so RaiseVb can be given any
// number.
QString VbErrorText(int number)
{
    switch (number) {
    case err::InvalidProcedureCall: return QStringLiteral("Argument ou appel de procédure incorrect");
    case err::Overflow: return QStringLiteral("Dépassement de capacité");
    case err::SubscriptOutOfRange: return QStringLiteral("L'indice n'appartient pas à la sélection");
    case err::DivisionByZero: return QStringLiteral("Division par zéro");
    case err::TypeMismatch: return QStringLiteral("Incompatibilité de type");
    case err::FileNotFound: return QStringLiteral("Fichier introuvable");
    case err::FileAlreadyOpen: return QStringLiteral("Fichier déjà ouvert");
    case err::FileAlreadyExists: return QStringLiteral("Ce fichier existe déjà");
    case err::PermissionDenied: return QStringLiteral("Permission refusée");
    case err::PathFileAccess: return QStringLiteral("Erreur d'accès path/fichier");
    case err::PathNotFound: return QStringLiteral("Chemin d'accès introuvable");
    case err::InvalidPatternString: return QStringLiteral("Modèle de chaîne non valide");
    case err::InvalidUseOfNull: return QStringLiteral("Utilisation incorrecte de Null");
    default: return QStringLiteral("Erreur %1").arg(number);
    }
}

void RaiseVb(int number)
{
    throw Error(number, VbErrorText(number));
}

} // namespace platform
