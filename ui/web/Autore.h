#pragma once

namespace brenvalo {

// The maker of the program, as the About box and the web page window show it.
inline constexpr char NomeAutore[] = "Edizioni Brenvalo";
inline constexpr char EmailAutore[] = "redazione@edizionibrenvalo.it";
inline constexpr char HostAutore[] = "www.edizionibrenvalo.it";
inline constexpr char IndirizzoPubblicazioni[] = "https://www.edizionibrenvalo.it/edizioni.html";

} // namespace brenvalo
