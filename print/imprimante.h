#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

enum class Papier { A4 };
enum class Orientation { Portrait, Paysage };
enum class Unite { Centimetre };   // the page is laid out in centimetres

// The printing surface the report draws on. Settings hold until changed, across
// documents. The first drawing begins a document; finirDocument hands it over and
// abandonnerDocument throws it away, so that nothing of it comes out. An operation that
// answers false has failed: erreur() says why, and the document should be abandoned.
class Imprimante
{
public:
    virtual ~Imprimante() = default;

    virtual bool setPapier(Papier papier) = 0;
    virtual bool setOrientation(Orientation orientation) = 0;
    virtual void setUnite(Unite unite) = 0;
    virtual void setPolice(const QString &nom) = 0;
    virtual void setTaille(float points) = 0;
    virtual void setGras(bool gras) = 0;
    virtual void setItalique(bool italique) = 0;
    virtual void setCouleur(const QColor &couleur) = 0;

    // Positions in the unit set last, from the top-left corner of the printable area.
    virtual void setX(float x) = 0;
    virtual void setY(float y) = 0;

    // One line, never wrapped, its top at the current position. Without a line end the
    // position moves to the end of the text; with one, to the start of the next line.
    virtual bool imprimerTexte(const QString &texte, bool finDeLigne) = 0;
    // The device's thinnest line.
    virtual bool tracerLigne(float x1, float y1, float x2, float y2, const QColor &couleur) = 0;
    // The picture scaled to fill the rectangle, laid on the page's white: the page keeps
    // none of its transparency.
    virtual bool dessinerImage(const QImage &image, float x, float y, float largeur, float hauteur) = 0;

    virtual bool finirDocument() = 0;
    virtual void abandonnerDocument() = 0;

    // Empty when they cannot be read: there is no printer to name.
    virtual std::optional<QString> nomPeripherique() const = 0;
    virtual std::optional<QString> port() const = 0;

    // Why the last operation that answered false failed, in words for the user.
    virtual QString erreur() const = 0;
};

// The error number the printing surface reports its failures under.
inline constexpr int erreurImprimante = 482;
