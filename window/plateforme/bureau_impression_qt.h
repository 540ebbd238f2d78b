#pragma once

#include "bureau_impression.h"

#include <QCoreApplication>
#include <QPointer>

class QProgressDialog;
class QWidget;

// The print dialogs as Qt shows them over the window: the file dialog and the choice of a
// queue, modal; the sign that the print service is awaited, not modal, so that the window
// stays usable, with its Annuler.
class BureauImpressionQt : public BureauImpression
{
    Q_DECLARE_TR_FUNCTIONS(BureauImpressionQt)

public:
    explicit BureauImpressionQt(QWidget *parent = nullptr);
    ~BureauImpressionQt() override;
    BureauImpressionQt(const BureauImpressionQt &) = delete;
    BureauImpressionQt &operator=(const BureauImpressionQt &) = delete;

    void setParent(QWidget *parent);
    QString fichierPdf(const QString &propose) override;
    FichierTableau fichierTableau(const QString &propose) override;
    ChoixSortie choisirSortie(const QString &texte, const QStringList &files) override;
    void debutAttente(const QString &texte, std::function<void()> annuler) override;
    void finAttente() override;
    QString fichierGroupe(const QString &dossierPropose) override;
    QString dossierFeuilles(const QString &dossierPropose) override;
    void debutProgression(int total, std::function<void()> annuler) override;
    void progression(int fait, const QString &texte) override;
    void finProgression() override;

private:
    QPointer<QWidget> m_parent;
    QPointer<QProgressDialog> m_attente;
    std::function<void()> m_annuler;
    QPointer<QProgressDialog> m_progression;
    std::function<void()> m_annulerProgression;
};
