#pragma once

#include "ecriture_verifiee.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The command line's side of the terminal: its standard streams, its messages, and how it
// writes a file the user names on it.

// A standard stream written as the bytes come, its failures told in the user's words.
class FluxStandard : public QIODevice
{
public:
    explicit FluxStandard(int descripteur);

    // The last write failed because the stream is closed (EBADF).
    bool fermee() const { return m_fermee; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *donnees, qint64 taille) override;

private:
    int m_descripteur;
    bool m_fermee = false;
};

class Terminal
{
public:
    Terminal(QIODevice &sortie, QIODevice &erreurs, QString commande);

    // Results on the output stream; false when they could not all be written, which is
    // said once.
    bool resultat(const QByteArray &octets);

    // The answer to --help or --version; false when it could not be written, which is said
    // as other commands say it.
    bool reponse(const QByteArray &octets);

    // A line of the program's own, named after it.
    void erreur(const QString &texte);

    void message(const QString &texte);

private:
    QIODevice &m_sortie;
    QIODevice &m_erreurs;
    QString m_commande;
    bool m_sortieEnEchec = false;
};

// A box's text as the terminal shows it: its carriage returns become line ends.
QString texteTerminal(const QString &texte);

// A path as a message quotes it: native separators, control characters shown.
QString cheminCite(const QString &fichier);

// "le fichier « ... » n'a pas pu être écrit : <raison>"
QString fichierNonEcrit(const QString &fichier, const QString &raison);

// What to do about a question that stopped the run, said beside it.
QString reponseOui();

// A file named on the command line: written as a shell's redirection would, a pipe waited
// for until its reader comes.
inline constexpr ModeEcriture modeLigneCommande{ModeEcriture::Nom::Utilisateur, true, true};
