#pragma once

// The author's addresses, shown in the window and used by the contact operations.
namespace contact {
inline constexpr const char *adresseSiteWeb = "https://www.lanepacev1.fr";
inline constexpr const char *adresseCourriel = "contact@lanepacev1.fr";
} // namespace contact
