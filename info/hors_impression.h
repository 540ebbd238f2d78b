#pragma once

#include <utility>

// Runs a contact command (the e-mail, the web site) unless a print is in progress. The
// print command yields to the event loop between pages, so these can be chosen in the
// middle of a print; they then do nothing rather than bring a mail program or a browser
// up over a print that is still being handed to the printer.
template<typename Commande>
void horsImpression(bool impressionEnCours, Commande &&commande)
{
    if (!impressionEnCours)
        std::forward<Commande>(commande)();
}
