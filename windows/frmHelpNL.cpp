/*
 * Holds the Dutch help window's content, the same six pages as the English table, built once and
 * passed to HelpVenster. Rows, pictures and regions are tied to a page by their leading group
 * number. The table names its own screenshots for pages 1 to 4 and shares kIni with the English
 * table. The Tips page uses the Dutch halves of the shared command-line and via-point texts. The
 * last two strings are the captions of the About and Close buttons.
 */
#include "windows/frmHelpNL.h"

#include "platform/Teksten.h"
#include "windows/Pictogrammen.h"
#include "windows/Platformeigen.h"

namespace rivamo {

namespace {

// The function-local static is made on the first call only; the returned reference outlives every
// window made from it.
const HelpInhoud& Inhoud() {
  // Positions follow the Dutch wording, not the English. Page 2 needs a third warning line at 230,
  // where the English fits in two. On the Tips page the command-line rows sit at 195 and 205,
  // against 205 and 214, with the bold command at 52 instead of 54. The via-point lines run from
  // 232 to 277, nine apart, under the heading at 222.
  static const HelpInhoud inhoud = {
      342,
      {
          {1, 23, 10, "Hoofdscherm", HelpStijl::Kop},
          {1, 95, 277, "Ga met de muis over de rode / groene kaders voor meer uitleg.",
           HelpStijl::Gewoon},
          {1, 95, 288, "Klik op rode kader voor meer uitleg.", HelpStijl::Gewoon},
          {1, 25, 290, "Klik hier voor tips", HelpStijl::Link},

          {2, 23, 10, "Meerdere bestanden", HelpStijl::Kop},
          {2, 35, 165,
           "Het programma heeft de mogelijkheid om meerdere bestanden tegelijk te converteren.",
           HelpStijl::Gewoon},
          {2, 35, 175, "Bij", HelpStijl::Gewoon},
          {2, 45, 175, "bestanden toevoegen", HelpStijl::Vet},
          {2, 129, 175, "krijg je het \"bestanden selecteren\" scherm,", HelpStijl::Gewoon},
          {2, 35, 185,
           "gebruik hierbij de Shift of Control toets om meerdere bestanden te selecteren.",
           HelpStijl::Gewoon},
          {2, 35, 200, "LET OP!", HelpStijl::Vet},
          {2, 35, 210,
           "Bij gebruik van deze functionaliteit wordt er niet gecontroleerd of de nieuwe,",
           HelpStijl::Gewoon},
          {2, 35, 220, "geconverteerde bestanden al bestaan. Als dit het geval is, worden ze",
           HelpStijl::Gewoon},
          {2, 35, 230, "zonder waarschuwing overschreven.", HelpStijl::Gewoon},
          {2, 25, 290, "Terug naar hoofdscherm", HelpStijl::Link},

          {3, 23, 10, "Instellingen", HelpStijl::Kop},
          {3, 25, 269, "Klik op rode kader voor meer uitleg.", HelpStijl::Gewoon},
          {3, 25, 290, "Terug naar hoofdscherm", HelpStijl::Link},

          {4, 23, 10, "Naam bestand", HelpStijl::Kop},
          {4, 35, 33, "Als je het programma automatisch een nieuwe naam laat bepalen",
           HelpStijl::Gewoon},
          {4, 35, 44, "dan zorgt het programma ervoor dan er een volgnummer aan het",
           HelpStijl::Gewoon},
          {4, 35, 55, "nieuwe bestand wordt toegekend, bv:", HelpStijl::Gewoon},
          {4, 72, 67, "route rivamoged.gpx", HelpStijl::Groen},
          {4, 72, 76, "route rivamoged_1.gpx", HelpStijl::Groen},
          {4, 72, 85, "route rivamoged_2.gpx", HelpStijl::Groen},
          {4, 72, 93, "etc.", HelpStijl::Groen},
          {4, 35, 121, "Heb je gekozen om zelf een naam te geven dan volgt het onderstaand scherm:",
           HelpStijl::Gewoon},
          {4, 25, 290, "Terug naar instellingen", HelpStijl::Link},

          {5, 23, 10, "Naam Programma", HelpStijl::Kop},
          {5, 35, 37, "Je hebt de mogelijkheid om zelf een naam te geven aan het programma!",
           HelpStijl::Gewoon},
          {5, 35, 52,
           "Open de Rivamo.INI en wijzig de instelling \"ProgramName\" (Maximaal 25 tekens)",
           HelpStijl::Gewoon},
          {5, 25, 290, "Terug naar hoofdscherm", HelpStijl::Link},

          {6, 23, 10, "Tips", HelpStijl::Kop},
          {6, 35, 40,
           "Dit programma verwijdert alle overbodige informatie bij de tussenpunten (viapunten)",
           HelpStijl::Gewoon},
          {6, 35, 50, "die leiden tot het plaatsen van vlaggetjes.", HelpStijl::Gewoon},
          {6, 35, 60, "De waypoints en ook het start- en eindpunt blijven ongewijzigd.",
           HelpStijl::Gewoon},
          {6, 35, 85,
           "Maak van de tussenstops, tankstops en andere belangrijke punten een waypoint.",
           HelpStijl::Gewoon},
          {6, 35, 95,
           "Alle overige punten om de route goed te laten verlopen doe je met tussenpunten.",
           HelpStijl::Gewoon},
          {6, 35, 109, "Maak voldoende tussenpunten zodat je de route met anderen kunt delen.",
           HelpStijl::Gewoon},
          {6, 35, 120, "Schrijf het bestand weg als gpx en open het bestand in dit programma.",
           HelpStijl::Gewoon},
          {6, 35, 130, "Verstuur het geconverteerde bestand naar je GPS, eventueel eerst inlezen",
           HelpStijl::Gewoon},
          {6, 36, 140, "in mapsource en dan verzenden.", HelpStijl::Gewoon},
          {6, 35, 158, "Let Op!", HelpStijl::Vet10},
          {6, 35, 170, "Vergeet niet om de functie \"herberekenen\" uit te zetten.",
           HelpStijl::Gewoon},
          {6, 35, 195, HelpOpdrachtregel().inleiding.nl.data(), HelpStijl::Gewoon},
          {6, 35, 205, HelpOpdrachtregel().typ.nl.data(), HelpStijl::Gewoon},
          {6, 52, 205, HelpOpdrachtregel().opdracht.nl.data(), HelpStijl::Vet},
          {6, 92, 205, HelpOpdrachtregel().waar.nl.data(), HelpStijl::Gewoon},
          {6, 35, 222, teksten::kHelpViaKop.nl.data(), HelpStijl::Vet},
          {6, 35, 232, teksten::kHelpVia[0].nl.data(), HelpStijl::Gewoon},
          {6, 35, 241, teksten::kHelpVia[1].nl.data(), HelpStijl::Gewoon},
          {6, 35, 250, teksten::kHelpVia[2].nl.data(), HelpStijl::Gewoon},
          {6, 35, 259, teksten::kHelpVia[3].nl.data(), HelpStijl::Gewoon},
          {6, 35, 268, teksten::kHelpVia[4].nl.data(), HelpStijl::Gewoon},
          {6, 35, 277, teksten::kHelpVia[5].nl.data(), HelpStijl::Gewoon},
          {6, 25, 290, "Terug naar hoofdscherm", HelpStijl::Link},
      },
      {
          {1, 16, 27, afbeelding::kMainNL},
          {2, 16, 28, afbeelding::kMeerdereBestanden},
          {3, 11, 26, afbeelding::kInstellingen},
          {4, 40, 135, afbeelding::kNaam},
          {5, 60, 69, afbeelding::kIni},
      },
      // The regions over the pictures frame their parts as tools/schermafdrukken renders them.
      {
          {1, "?PROGRAMMANAAM", 30, 30, 43, 11, HelpKader::Rood,
           "Je kunt de Naam wijzigen van het programma", 5},
          {1, "?MEERDEREBESTANDEN", 141, 55, 130, 15, HelpKader::Rood, nullptr, 2},
          {1, "?ZOEK", 250, 73, 22, 20, HelpKader::Groen, "Zoeken naar GPX bestand", 0},
          {1, "?TRACKS", 33, 169, 81, 12, HelpKader::Groen,
           "Wel of niet de tracks kopi\xC3\xABren in het nieuwe bestand", 0},
          {1, "?ROUTE", 33, 183, 134, 13, HelpKader::Groen,
           "Wel of niet de originele route kopi\xC3\xABren in het nieuwe bestand", 0},
          {1, "?INSTELLINGEN", 33, 212, 78, 29, HelpKader::Rood, "Beheren instellingen...", 3},
          {1, "?TIPS", 25, 288, 59, 13, HelpKader::Geen, nullptr, 6},
          {2, "?REGION16", 43, 56, 95, 14, HelpKader::Geen, nullptr, 1},
          {2, "?REGION15", 22, 289, 82, 12, HelpKader::Geen, nullptr, 1},
          {3, "?NAAM", 200, 120, 86, 30, HelpKader::Rood, "Klik voor meer informatie...", 4},
          {3, "?REGION6", 25, 289, 82, 14, HelpKader::Geen, nullptr, 1},
          {4, "?REGION9", 24, 288, 77, 14, HelpKader::Geen, nullptr, 3},
          {5, "?REGION11", 61, 135, 87, 11, HelpKader::Groen, nullptr, 0},
          {5, "?REGION12", 22, 289, 85, 13, HelpKader::Geen, nullptr, 1},
          {6, "?REGION13", 23, 289, 83, 15, HelpKader::Geen, nullptr, 1},
      },
      "Over...",
      "&Sluiten",
  };
  // ?MEERDEREBESTANDEN on page 1 leads to group 2, the Meerdere bestanden page, and ?NAAM on page
  // 3 leads to group 4. The green regions carry 0. The frameless ones over the back links give 1,
  // or 3 from page 4's 'Terug naar instellingen'. Their sizes differ from the English table's:
  // ?ROUTE is 134 wide against 112, ?TRACKS 81 against 89.
  return inhoud;
}

}  // namespace

// All frmHelpNL windows share the one table; taal only travels on to HelpVenster.
frmHelpNL::frmHelpNL(const std::string& taal, QWidget* ouder) : HelpVenster(Inhoud(), taal, ouder) {
  // A name distinct from frmHelpEN's, so Qt's object lookup can tell the two help windows apart.
  setObjectName("frmHelpNL");
}

}  // namespace rivamo
