#pragma once

#include "imprimante.h"

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;

// The drawing shared by the surfaces that paint with QPainter on a paged device: units,
// font, colour and the current position, all kept here so that a new document starts
// from the settings made before it.
class ImprimantePeinte : public Imprimante
{
public:
    bool setPapier(Papier papier) override;
    bool setOrientation(Orientation orientation) override;
    void setUnite(Unite unite) override;
    void setPolice(const QString &nom) override;
    void setTaille(float points) override;
    void setGras(bool gras) override;
    void setItalique(bool italique) override;
    void setCouleur(const QColor &couleur) override;
    void setX(float x) override;
    void setY(float y) override;

    bool imprimerTexte(const QString &texte, bool finDeLigne) override;
    bool tracerLigne(float x1, float y1, float x2, float y2, const QColor &couleur) override;
    bool dessinerImage(const QImage &image, float x, float y, float largeur, float hauteur) override;

    QString erreur() const override { return m_erreur; }

protected:
    ImprimantePeinte() = default;

    virtual QPagedPaintDevice &peripherique() = 0;
    // Makes m_peintre ready to draw a new document; false (with the reason recorded by
    // echouer) when the device refuses.
    virtual bool commencerDocument() = 0;

    bool echouer(const QString &raison);
    bool documentOuvert() const { return m_documentOuvert; }
    void documentFerme() { m_documentOuvert = false; }

    QPainter m_peintre;

private:
    bool preparer();
    double pixelsX(double valeur);
    double pixelsY(double valeur);
    double pouces(double valeur) const;

    Unite m_unite = Unite::Centimetre;
    QFont m_police;
    QColor m_couleur = Qt::black;
    float m_x = 0;
    float m_y = 0;
    bool m_documentOuvert = false;
    QString m_erreur;
};
