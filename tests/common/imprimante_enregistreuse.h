#pragma once

#include "imprimante.h"

#include <QImage>
#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

// A printing surface for tests: keeps every operation with its arguments, and each
// document's texts (with the style and position they were drawn at), rules and pictures.
// A predicate can make chosen operations fail, as a printer fault would.
//
// It knows no text widths, so after a text the position it cannot know is NaN: a text
// drawn without setting its place first shows up in the recorded positions.
class ImprimanteEnregistreuse : public Imprimante
{
public:
    enum class Genre {
        Papier, Orientation, Unite, Police, Taille, Gras, Italique, Couleur, X, Y,
        Texte, Ligne, Image, Fin, Abandon
    };

    struct Operation
    {
        Genre genre;
        QString texte;               // text printed, font name
        std::array<float, 4> nombres{};   // x, y (and x2, y2 or width, height)
        QColor couleur;
        bool oui = false;            // line end, bold, italic
        int valeur = 0;              // paper, orientation, unit
    };

    static Operation op(Genre genre, const QString &texte = {}, std::array<float, 4> nombres = {},
                        const QColor &couleur = {}, bool oui = false, int valeur = 0)
    {
        return Operation{genre, texte, nombres, couleur, oui, valeur};
    }

    struct Texte
    {
        QString texte;
        float x;
        float y;
        QString police;
        float taille;
        bool gras;
        bool italique;
        QColor couleur;
        bool finDeLigne;
    };

    struct Ligne
    {
        float x1, y1, x2, y2;
        QColor couleur;
    };

    struct Image
    {
        QSize taille;
        float x, y, largeur, hauteur;
    };

    enum class Etat { Ouvert, Fini, Abandonne };

    struct Document
    {
        QList<Texte> textes;
        QList<Ligne> lignes;
        QList<Image> images;
        // The settings in force when the document began; empty when never set.
        std::optional<Papier> papier;
        std::optional<Orientation> orientation;
        std::optional<Unite> unite;
        Etat etat = Etat::Ouvert;
    };

    ImprimanteEnregistreuse() = default;
    ImprimanteEnregistreuse(const ImprimanteEnregistreuse &) = default;
    ImprimanteEnregistreuse &operator=(const ImprimanteEnregistreuse &) = default;
    ~ImprimanteEnregistreuse() override
    {
        if (quandDetruite)
            quandDetruite(*this);
    }

    QList<Operation> operations;
    QList<Document> documents;
    std::optional<QString> nom = QStringLiteral("Imprimante de test");
    std::optional<QString> portLu = QStringLiteral("file:///dev/null");
    std::function<bool(const Operation &)> echouerSi;
    // Called with the surface as it stands when it is destroyed, so a test can keep what
    // a command recorded on a surface that the command owned.
    std::function<void(const ImprimanteEnregistreuse &)> quandDetruite;

    bool setPapier(Papier papier) override
    {
        m_papier = papier;
        return noter(op(Genre::Papier, {}, {}, {}, false, int(papier)));
    }
    bool setOrientation(Orientation orientation) override
    {
        m_orientation = orientation;
        return noter(op(Genre::Orientation, {}, {}, {}, false, int(orientation)));
    }
    void setUnite(Unite unite) override
    {
        m_unite = unite;
        noter(op(Genre::Unite, {}, {}, {}, false, int(unite)));
    }
    void setPolice(const QString &nom) override
    {
        m_police = nom;
        noter(op(Genre::Police, nom));
    }
    void setTaille(float points) override
    {
        m_taille = points;
        noter(op(Genre::Taille, {}, {points}));
    }
    void setGras(bool gras) override
    {
        m_gras = gras;
        noter(op(Genre::Gras, {}, {}, {}, gras));
    }
    void setItalique(bool italique) override
    {
        m_italique = italique;
        noter(op(Genre::Italique, {}, {}, {}, italique));
    }
    void setCouleur(const QColor &couleur) override
    {
        m_couleur = couleur;
        noter(op(Genre::Couleur, {}, {}, couleur));
    }
    void setX(float x) override
    {
        m_x = x;
        noter(op(Genre::X, {}, {x}));
    }
    void setY(float y) override
    {
        m_y = y;
        noter(op(Genre::Y, {}, {y}));
    }

    bool imprimerTexte(const QString &texte, bool finDeLigne) override
    {
        if (!noter(op(Genre::Texte, texte, {m_x, m_y}, m_couleur, finDeLigne)))
            return false;
        document().textes.append({texte, m_x, m_y, m_police, m_taille, m_gras, m_italique, m_couleur, finDeLigne});
        m_x = finDeLigne ? 0.0f : inconnu;
        if (finDeLigne)
            m_y = inconnu;
        return true;
    }
    bool tracerLigne(float x1, float y1, float x2, float y2, const QColor &couleur) override
    {
        if (!noter(op(Genre::Ligne, {}, {x1, y1, x2, y2}, couleur)))
            return false;
        document().lignes.append({x1, y1, x2, y2, couleur});
        return true;
    }
    bool dessinerImage(const QImage &image, float x, float y, float largeur, float hauteur) override
    {
        if (!noter(op(Genre::Image, {}, {x, y, largeur, hauteur})))
            return false;
        document().images.append({image.size(), x, y, largeur, hauteur});
        return true;
    }
    bool finirDocument() override
    {
        if (!noter(op(Genre::Fin)))
            return false;
        if (m_ouvert)
            documents.last().etat = Etat::Fini;
        m_ouvert = false;
        return true;
    }
    void abandonnerDocument() override
    {
        noter(op(Genre::Abandon));
        if (m_ouvert)
            documents.last().etat = Etat::Abandonne;
        m_ouvert = false;
    }

    std::optional<QString> nomPeripherique() const override { return nom; }
    std::optional<QString> port() const override { return portLu; }
    QString erreur() const override { return QStringLiteral("panne simulée de l'imprimante"); }

    int nombre(Genre genre) const
    {
        return int(std::count_if(operations.cbegin(), operations.cend(),
                                 [genre](const Operation &o) { return o.genre == genre; }));
    }

private:
    static constexpr float inconnu = std::numeric_limits<float>::quiet_NaN();

    bool noter(const Operation &operation)
    {
        operations.append(operation);
        return !(echouerSi && echouerSi(operation));
    }

    Document &document()
    {
        if (!m_ouvert) {
            documents.append(Document{{}, {}, {}, m_papier, m_orientation, m_unite, Etat::Ouvert});
            m_ouvert = true;
        }
        return documents.last();
    }

    std::optional<Papier> m_papier;
    std::optional<Orientation> m_orientation;
    std::optional<Unite> m_unite;
    QString m_police;
    float m_taille = 0;
    bool m_gras = false;
    bool m_italique = false;
    QColor m_couleur;
    float m_x = inconnu;
    float m_y = inconnu;
    bool m_ouvert = false;
};
