#include "boites_qt.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// The widest box Qt makes on a screen this wide (its own limit): a text that asks for more
// is squeezed into it and cut at its edge.
int largeurMaximale(int ecran)
{
    return ecran <= 1024 ? ecran : qMin(ecran - 480, 1000);
}

// Qt wraps a box's text at 500 pixels (half a small screen), although the tool's texts
// carry their own line breaks: a line wider than that came out in two, leaving a word or
// two alone on the next. The text is given the width of its widest line, as far as the
// screen allows. A text narrower than Qt's wrapping width asks for no more than Qt gives
// it already.
void garderLesLignes(QMessageBox &message)
{
    auto *texte = message.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QLayout *disposition = message.layout();
    if (!texte || !disposition)
        return;
    message.ensurePolished();
    texte->setWordWrap(false);   // the label then asks for its widest line, in its own font
    const int voulue = texte->sizeHint().width();
    texte->setMinimumWidth(voulue);
    disposition->activate();
    const int exces = disposition->totalMinimumSize().width() - largeurMaximale(message.screen()->availableGeometry().width());
    // Too wide for the screen: wrapped between words at the widest box.
    if (exces > 0)
        texte->setMinimumWidth(qMax(0, voulue - exces));
}

} // namespace

Reponse BoitesQt::afficher(const Boite &boite)
{
    QString texte = boite.texte;
    texte.replace(retourChariot, QLatin1Char('\n'));

    QMessageBox message(boite.icone == Icone::Critique ? QMessageBox::Critical : QMessageBox::Information, boite.titre,
                        texte, QMessageBox::NoButton, m_parent);
    message.setTextFormat(Qt::PlainText);
    if (!boite.details.isEmpty()) {
        QString details = boite.details;
        message.setDetailedText(details.replace(retourChariot, QLatin1Char('\n')));
    }
    QPushButton *ok = message.addButton(QMessageBox::Ok);
    QPushButton *annuler = boite.boutons == Boutons::OkAnnuler ? message.addButton(QMessageBox::Cancel) : nullptr;
    message.setDefaultButton(boite.boutonParDefaut == Reponse::Annuler && annuler ? annuler : ok);
    message.setEscapeButton(annuler ? annuler : ok);
    garderLesLignes(message);
    message.exec();
    return annuler && message.clickedButton() == annuler ? Reponse::Annuler : Reponse::Ok;
}
