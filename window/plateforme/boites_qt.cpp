#include "boites_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

Reponse BoitesQt::afficher(const Boite &boite)
{
    QString texte = boite.texte;
    texte.replace(retourChariot, QLatin1Char('\n'));

    QMessageBox message(boite.icone == Icone::Critique ? QMessageBox::Critical : QMessageBox::Information, boite.titre,
                        texte, QMessageBox::NoButton, m_parent);
    message.setTextFormat(Qt::PlainText);
    QPushButton *ok = message.addButton(QMessageBox::Ok);
    QPushButton *annuler = boite.boutons == Boutons::OkAnnuler ? message.addButton(QMessageBox::Cancel) : nullptr;
    message.setDefaultButton(boite.boutonParDefaut == Reponse::Annuler && annuler ? annuler : ok);
    message.setEscapeButton(annuler ? annuler : ok);
    message.exec();
    return annuler && message.clickedButton() == annuler ? Reponse::Annuler : Reponse::Ok;
}

void chargerTraductionQt()
{
    auto *traducteur = new QTranslator(QCoreApplication::instance());
    if (traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducteur);
    else
        delete traducteur;
}
