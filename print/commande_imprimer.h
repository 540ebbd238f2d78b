#pragma once

#include "rapport.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class Dialogues;
class Imprimante;
class QWidget;

// The print-in-progress marker. The mail and web operations read it and hold back while
// it is set; so does a second Print.
class MarqueurImpression
{
public:
    virtual ~MarqueurImpression() = default;
    virtual bool impressionEnCours() const = 0;
    virtual void setImpressionEnCours(bool enCours) = 0;
};

// Gives the surface of the system's default printer as it is at the moment of asking.
class FabriqueImprimante
{
public:
    virtual ~FabriqueImprimante() = default;
    virtual std::unique_ptr<Imprimante> imprimanteParDefaut() = 0;
};

class FabriqueImprimanteSysteme : public FabriqueImprimante
{
public:
    std::unique_ptr<Imprimante> imprimanteParDefaut() override;
};

// Asks where to save the report as PDF, starting from a proposed path. Empty when the
// user gives up.
class ChoixFichier
{
public:
    virtual ~ChoixFichier() = default;
    virtual QString fichierPdf(const QString &propose) = 0;
};

class ChoixFichierDialogue : public ChoixFichier
{
public:
    explicit ChoixFichierDialogue(QWidget *parent = nullptr);
    void setParent(QWidget *parent);
    QString fichierPdf(const QString &propose) override;

private:
    QPointer<QWidget> m_parent;
};

// The Print command: the hidden message, the refusal of an empty table, the question
// naming the default printer, one document per page of at most 60 rows; with no printer
// installed, the offer to save the report as a PDF file instead. The marker is set for
// the whole run, and a Print asked for while one runs is refused.
class CommandeImprimer
{
public:
    // `ceder` lets the window handle its pending events at the command's fixed points.
    CommandeImprimer(Dialogues &dialogues, MarqueurImpression &marqueur, FabriqueImprimante &fabrique,
                     ChoixFichier &choixFichier, std::function<void()> ceder);

    // `contenu` as the window shows it now (its page request is written here);
    // `nombreLignes` the rows of the last calculation; `logo` the picture of the header.
    void executer(ContenuRapport contenu, std::int16_t nombreLignes, const QImage &logo);

private:
    bool imprimerPages(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo,
                       Imprimante &imprimante, bool arretSurEchec);
    void enregistrerPdf(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo);

    Dialogues &m_dialogues;
    MarqueurImpression &m_marqueur;
    FabriqueImprimante &m_fabrique;
    ChoixFichier &m_choixFichier;
    std::function<void()> m_ceder;
};

// The product's releases and years, shown as the hidden message's last line.
QString ligneVersion();
