#pragma once

#include "dialogues_script.h"
#include "form1.h"

#include <QComboBox>
#include <QTest>

#include <memory>

// A started window with scripted boxes, as a user would find it after start-up.
struct FenetreTest
{
    DialoguesScript dialogues;
    InstanceScript instance;
    std::unique_ptr<Form1> fenetre;

    explicit FenetreTest(bool montrer = false)
    {
        fenetre = std::make_unique<Form1>(dialogues, instance);
        demarre = fenetre->Form_Load();
        if (montrer) {
            fenetre->show();
            (void)QTest::qWaitForWindowExposed(fenetre.get());
        }
    }

    template<typename T = QWidget>
    T *controle(const QString &nom) const
    {
        return fenetre->findChild<T *>(nom);
    }

    QComboBox *liste(int indice) const { return controle<QComboBox>(QStringLiteral("Combo1(%1)").arg(indice)); }

    // Chooses an item as the user does: the list raises its reaction.
    void choisir(int indice, const QString &item)
    {
        QComboBox *l = liste(indice);
        const int position = l->findText(item);
        QVERIFY2(position >= 0, qPrintable(item));
        l->setCurrentIndex(position);
        emit l->activated(position);
    }

    void choisirTemps(const QString &distance, const QString &h, const QString &m, const QString &s, const QString &c,
                      const QString &pourcentage)
    {
        choisir(0, distance);
        choisir(1, h);
        choisir(2, m);
        choisir(3, s);
        choisir(4, c);
        choisir(5, pourcentage);
    }

    bool demarre = false;
};
