#pragma once

#include "platform/Teksten.h"

// The messages that only the windows give, in both languages; the rest of the catalogue is in
// platform/Teksten.h.
namespace rivamo::teksten {

// %1 the folder: the desktop has nothing that opens a folder (no file manager).
inline constexpr Melding kMapNietGeopend{
    {"Map openen", "Open folder"},
    {"De map kon niet geopend worden: er is geen bestandsbeheerder die mappen opent.||%1",
     "The folder could not be opened: there is no file manager to open folders with.||%1"}};

// The list page's delete buttons take files off the list only.
inline constexpr Tweetalig kVerwijderenUitLijst{
    "Haalt het gekozen bestand uit de lijst; het bestand zelf blijft staan.",
    "Takes the chosen file off the list; the file itself stays."};
inline constexpr Tweetalig kAllesUitLijst{"Maakt de lijst leeg; de bestanden zelf blijven staan.",
                                          "Empties the list; the files themselves stay."};

// The list page's columns; what became of each file is the shell's word.
inline constexpr Tweetalig kKolomBestand{"Bestand", "File"};
inline constexpr Tweetalig kKolomUitkomst{"Resultaat", "Result"};
inline constexpr Tweetalig kKolomReden{"Reden", "Reason"};

// The report of the last run: what it did to each file and route.
inline constexpr Tweetalig kVerslagKnop{"Ve&rslag", "&Report"};
inline constexpr Tweetalig kVerslagTip{
    "Wat de laatste conversie met elk bestand en elke route deed",
    "What the last conversion did to each file and route"};
inline constexpr Tweetalig kVerslagTitel{"Verslag van de conversie", "Conversion report"};

// The help's tips page on a system without DOS boxes: the lead-in (in Dutch as on Windows), the
// command as installed, and where to type it.
inline constexpr Tweetalig kHelpOpdrachtregel{
    "Het is ook mogelijk om de TAVO Killer via een command regel op te starten:",
    "It is also possible to start the TAVO Killer from a command line:"};
inline constexpr Tweetalig kHelpOpdracht{"rivamo /?", "rivamo /?"};
inline constexpr Tweetalig kHelpInTerminal{"in een terminal voor meer informatie.",
                                           "in a terminal for more information."};

}  // namespace rivamo::teksten
