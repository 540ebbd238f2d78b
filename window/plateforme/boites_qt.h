#pragma once

#include "boite.h"

#include <QPointer>
#include <QWidget>

// Message boxes shown by QMessageBox, modal to the window.
class BoitesQt : public Dialogues
{
public:
    explicit BoitesQt(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    Reponse afficher(const Boite &boite) override;

private:
    QPointer<QWidget> m_parent;
};
