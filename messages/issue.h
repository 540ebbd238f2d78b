#pragma once

#include <QString>

#include <utility>

// How a step that writes a file, reads one or talks to the print service went: done, or not,
// with the reason in words for the user and the few cases a caller treats apart.
class Issue
{
public:
    enum class Genre {
        Faite,
        Echec,         // raison() says why
        PlusDePlace,   // the disk (or the user's quota) is full; raison() says so
        NomPris,       // a name that may not be replaced was taken meanwhile; raison() says so
        SansReponse,   // the service could not be reached, or broke off before it answered
        Abandonnee,    // stopped before its end, by the user or a time limit: nothing of it is kept
    };

    // Done, as a step that has not failed is.
    Issue() = default;

    static Issue faite() { return Issue(Genre::Faite, {}); }
    static Issue echec(QString raison) { return Issue(Genre::Echec, std::move(raison)); }
    static Issue plusDePlace(QString raison) { return Issue(Genre::PlusDePlace, std::move(raison)); }
    static Issue nomPris(QString raison) { return Issue(Genre::NomPris, std::move(raison)); }
    static Issue sansReponse() { return Issue(Genre::SansReponse, {}); }
    static Issue abandonnee() { return Issue(Genre::Abandonnee, {}); }

    Genre genre() const { return m_genre; }
    bool ok() const { return m_genre == Genre::Faite; }
    const QString &raison() const { return m_raison; }

    friend bool operator==(const Issue &, const Issue &) = default;

private:
    Issue(Genre genre, QString raison) : m_genre(genre), m_raison(std::move(raison)) {}

    Genre m_genre = Genre::Faite;
    QString m_raison;
};
