#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace rivamo {

// A text of the program in its two languages.
struct Tweetalig {
  std::string_view nl;
  std::string_view en;
};

// "NL" or "EN", compared exactly: the two languages the program speaks.
bool BekendeTaal(const std::string& taal);

// The language rule of messages: "NL" gives the Dutch text, "EN" the English one, and any other
// value none, so that a message in another language is not shown.
std::optional<std::string> In(const std::string& taal, const Tweetalig& tekst);

// The language rule of windows: laid out in Dutch, in English when the language is "EN".
std::string VensterTekst(const std::string& taal, const Tweetalig& tekst);

// A message box in both languages. In its text, "%1" stands for the one argument.
struct Melding {
  Tweetalig titel;
  Tweetalig tekst;
  Pictogram icoon = Pictogram::Informatie;
  Tweetalig knoppen = {"&OK", "&OK"};
  int standaardKnop = 1;
  // What a button does, said only where the buttons are shown (Bericht::OverKnoppen).
  Tweetalig overKnoppen = {};
};

// The message in `taal` with its argument, followed by `erna` (a line of its own on what went
// wrong, say); none when the language is neither "NL" nor "EN".
std::optional<Bericht> BerichtIn(const std::string& taal, const Melding& melding,
                                 std::string_view argument = {}, const Tweetalig& erna = {});

// The message in Dutch whatever the language, its "%1", "%2"... replaced by the arguments.
Bericht BerichtNL(const Melding& melding, std::initializer_list<std::string_view> argumenten);

// Shows the message in `taal`; the button pressed (0 also when nothing was shown).
int Meld(Platform& platform, const std::string& taal, const Melding& melding,
         std::string_view argument = {}, const Tweetalig& erna = {});

// The catalogue: every message and stage text of the program, once, in both languages.
namespace teksten {

// --- the conversion run

inline constexpr Melding kNietsTeDoen{{"Niets te doen...", "Nothing to do..."},
                                      {"Geen bestand geselecteerd", "No file selected"}};
inline constexpr Melding kExportMapNietGevonden{
    {"FOUT", "ERROR"}, {"Export map niet gevonden...", "Export folder not found..."}};

inline constexpr std::string_view kMisluktNL =
    "De conversie is niet gelukt.||Het bestand is waarschijnlijk geen mapsource bestand,|of het "
    "bestand is gemaakt in een andere versie van mapsource.|Kies een andere mapsource versie als "
    "bron voor de GPX.||Lukt de conversie dan weer niet, probeer dan het volgende:|open het "
    "bestand eerst in mapsource, sla het opnieuw op en probeer opnieuw.";
// The window's English text says "als source"; the command line's says "as source".
inline constexpr Melding kMisluktVenster{
    {"FOUT", "ERROR"},
    {kMisluktNL,
     "The conversion failed.||The file was probably not a mapsource file,|or the file was made "
     "in a different version of mapsource.|Choose a different mapsource version als source of "
     "the GPX.||If this is still unsuccessfull, try the following:|open the file with mapsource, "
     "save it and try again."}};
inline constexpr Melding kMisluktOpdrachtregel{
    {"FOUT", "ERROR"},
    {kMisluktNL,
     "The conversion failed.||The file was probably not a mapsource file,|or the file was made "
     "in a different version of mapsource.|Choose a different mapsource version as source of "
     "the GPX.||If this is still unsuccessfull, try the following:|open the file with mapsource, "
     "save it and try again."}};
// Lines after the failure text on what went wrong.
inline constexpr Tweetalig kBestandRegel{"Bestand: %1", "File: %1"};
inline constexpr Tweetalig kBronNietTeOpenen{"Het bestand kon niet worden geopend: %1.",
                                             "The file could not be opened: %1."};
inline constexpr Tweetalig kBronVeranderd{"Het bronbestand is veranderd terwijl het werd gelezen.",
                                          "The source file changed while it was read."};
inline constexpr Tweetalig kTeVeelRegels{
    "Het bestand heeft meer dan %1 regels; zoveel telt het programma niet.",
    "The file has more than %1 lines; the program cannot count that many."};
inline constexpr Tweetalig kNietWelgevormdBron{"Regel %1, kolom %2: %3", "Line %1, column %2: %3"};
inline constexpr Tweetalig kNietWelgevormdNieuw{
    "Het nieuwe bestand zou niet welgevormd zijn: regel %1, kolom %2: %3",
    "The new file would not be well-formed: line %1, column %2: %3"};

// A failure whose cause is known leads with it; the planner's advice of the failure text above is
// for a file whose lines the program cannot read. %1 the cause.
inline constexpr Tweetalig kNietAanTeMaken{"Het nieuwe bestand kon niet worden aangemaakt: %1.",
                                           "The new file could not be created: %1."};
inline constexpr Tweetalig kNietTePlaatsen{
    "Het nieuwe bestand kon niet op zijn plaats worden gezet: %1. Het vorige bestand is gebleven "
    "zoals het was.",
    "The new file could not be put in its place: %1. The previous file stays as it was."};
inline constexpr Tweetalig kNietVastgelegd{
    "Het nieuwe bestand staat op zijn plaats, maar de map kon niet op de schijf worden vastgelegd: "
    "%1. Na een storing of het loskoppelen van het apparaat kan het vorige bestand er weer staan.",
    "The new file is in its place, but its folder could not be brought onto the disk: %1. After a "
    "crash or an unplugged device the previous file may be back."};
// %1 the file, %2 the cause.
inline constexpr Tweetalig kNietTeSchrijven{"%1 kon niet worden geschreven: %2.",
                                            "%1 could not be written: %2."};
// %1, %2 line and column, %3 the parser's reason.
inline constexpr Tweetalig kGeenWelgevormdeXml{
    "Het bestand is geen welgevormde XML: regel %1, kolom %2: %3.",
    "The file is not well-formed XML: line %1, column %2: %3."};
// %1 the root element's name.
inline constexpr Tweetalig kGeenGpx{
    "Het bestand is geen GPX-bestand: het hoofdelement is <%1>, niet <gpx>.",
    "The file is not a GPX file: its root element is <%1>, not <gpx>."};
// Why the failure text above was shown, for a list of results.
inline constexpr Tweetalig kRegelsNietGelezen{
    "Het programma kan de regels van het bestand niet lezen (minder dan 5 regels).",
    "The program cannot read the lines of the file (fewer than 5 lines)."};
inline constexpr Tweetalig kDoorGebruikerGeannuleerd{"Geannuleerd.", "Cancelled."};
inline constexpr Tweetalig kNieuwBestandRegel{"Nieuw bestand: %1", "New file: %1"};

inline constexpr Melding kGeannuleerd{
    {"Geannuleerd", "Cancelled"},
    {"De conversie is geannuleerd; het nieuwe bestand is niet geschreven:|%1",
     "The conversion was cancelled; the new file was not written:|%1"}};

// What is refused before anything is removed or written; %1 is the path.
inline constexpr Melding kBronIsDoel{
    {"FOUT", "ERROR"},
    {"Het doelbestand is het bronbestand zelf:|%1|Er is niets verwijderd of geschreven.",
     "The destination is the source file itself:|%1|Nothing was removed or written."}};
inline constexpr Melding kIsWerkBestand{
    {"FOUT", "ERROR"},
    {"Dit is het werkbestand van Rivamo, dat elke conversie verwijdert:|%1|Kies een andere naam. "
     "Er is niets verwijderd of geschreven.",
     "This is Rivamo's work file, which every conversion removes:|%1|Choose another name. "
     "Nothing was removed or written."}};
inline constexpr Melding kNaamTeLang{
    {"FOUT", "ERROR"},
    {"De naam van het nieuwe bestand is langer dan 255 tekens:|%1|Er is niets verwijderd of "
     "geschreven.",
     "The name of the new file is longer than 255 characters:|%1|Nothing was removed or "
     "written."}};
inline constexpr Melding kPadTeLang{
    {"FOUT", "ERROR"},
    {"Het pad van het nieuwe bestand (map en naam) is langer dan het systeem toestaat:|%1|Kies "
     "een map die minder diep ligt. Er is niets verwijderd of geschreven.",
     "The path of the new file (folder and name) is longer than the system allows:|%1|Choose a "
     "folder less deep. Nothing was removed or written."}};
inline constexpr Melding kBronGeenBestand{
    {"FOUT", "ERROR"},
    {"De bron is geen gewoon bestand:|%1|Er is niets verwijderd of geschreven.",
     "The source is not a regular file:|%1|Nothing was removed or written."}};
inline constexpr Melding kDoelDescriptor{
    {"FOUT", "ERROR"},
    {"Het doel is een koppeling naar een geopend bestand (zoals /dev/stdout):|%1|Er is niets "
     "verwijderd of geschreven.",
     "The destination is a link to an open file (such as /dev/stdout):|%1|Nothing was removed or "
     "written."}};
inline constexpr Melding kDoelMeerdereNamen{
    {"FOUT", "ERROR"},
    {"Het doel heeft meer dan een naam (harde koppelingen):|%1|Onder de andere namen zou de oude "
     "inhoud blijven staan. Er is niets verwijderd of geschreven.",
     "The destination has more than one name (hard links):|%1|Its other names would keep the old "
     "content. Nothing was removed or written."}};
// %1 the path, %2 the character.
inline constexpr Melding kTekenVerboden{
    {"FOUT", "ERROR"},
    {"Het station van het nieuwe bestand staat %2 in een naam niet toe:|%1|Kies een andere naam. "
     "Er "
     "is niets verwijderd of geschreven.",
     "The drive of the new file does not allow %2 in a name:|%1|Choose another name. Nothing was "
     "removed or written."}};
inline constexpr Tweetalig kTekenAanEind{"een '%1' aan het eind", "a '%1' at the end"};
inline constexpr Tweetalig kSpatieAanEind{"een spatie aan het eind", "a blank at the end"};
inline constexpr Tweetalig kStreep{"een verticale streep", "a vertical bar"};
// The work file of the current folder cannot be had; %1 is the lock file beside it.
inline constexpr Melding kGrendelVreemd{
    {"FOUT", "ERROR"},
    {"Op de plaats van het slot van het werkbestand staat een koppeling of een bestand van een "
     "andere gebruiker:|%1|Zolang het daar staat, kan Rivamo in deze map niet converteren. Er is "
     "niets verwijderd of geschreven.",
     "A link or another user's file stands in the place of the work file's lock:|%1|While it is "
     "there, Rivamo cannot convert in this folder. Nothing was removed or written."}};
inline constexpr Melding kWachtenOpgegeven{
    {"FOUT", "ERROR"},
    {"Een andere conversie in deze map was na %2 minuten nog niet klaar; deze is niet "
     "begonnen:|%1|Er is niets verwijderd of geschreven.",
     "Another conversion in this folder had not finished after %2 minutes; this one did not "
     "start:|%1|Nothing was removed or written."}};
inline constexpr Melding kDoelGeenBestand{
    {"FOUT", "ERROR"},
    {"Het doel is geen gewoon bestand:|%1|Er is niets verwijderd of geschreven.",
     "The destination is not a regular file:|%1|Nothing was removed or written."}};

// --- the stages' progress windows

inline constexpr Tweetalig kVoortgangTitel{"Voortgang...", "Progress..."};
inline constexpr Tweetalig kAnnuleren{"&Annuleren", "&Cancel"};
inline constexpr Tweetalig kNulProcent{"0%", "0%"};
inline constexpr Tweetalig kNulProcentGelezen{"0% Verwerkt", "0%"};
inline constexpr Tweetalig kBestandVan{"bestand %1 van %2", "file %1 of %2"};
inline constexpr Tweetalig kStap1{"Bepalen GPX indeling", "determine gpx format"};
// While another run holds the work file of the folder %1; %2 is how long it waits at most.
inline constexpr Tweetalig kWachtOpMap{
    "Wacht tot een andere conversie klaar is in %1 (ten hoogste %2 minuten)",
    "Waiting for another conversion to finish in %1 (at most %2 minutes)"};
inline constexpr Tweetalig kHerindelen{"Herindelen gpx", "Laying out gpx"};
inline constexpr Tweetalig kInlezen{"Inlezen gpx", "Reading gpx"};
inline constexpr Tweetalig kBepalenWayPoint{"Filteren Waypoints", "Filtering Waypoints"};
inline constexpr Tweetalig kExportOrigineel{"Kopi\xC3\xABren route", "Copy route"};
inline constexpr Tweetalig kExportRivamo{"Aanmaken bestand", "Writing file"};

// --- the table layer's reports, in Dutch whatever the language (%1 the file, %2 the system's
// error text)

// What the OK button of a report that ends the program does: said in a message box only.
inline constexpr Tweetalig kOkBeeindigt{"  Press OK to end this application", ""};
inline constexpr Melding kStoreOpenen{{"Bestands toegang fout", ""},
                                      {"Bestand (%1) kon niet worden geopend.  Fout: %2.", ""},
                                      Pictogram::Stop,
                                      {"&OK", "&OK"},
                                      1,
                                      kOkBeeindigt};
inline constexpr Melding kStoreAanmaken{
    {"Bestands aanmaak fout", ""}, {"Fout: (%2) aanmaken %1.", ""}, Pictogram::Stop};
inline constexpr Melding kStoreVreemd{
    {"Bestands aanmaak fout", ""},
    {"Fout: (er staat al een map, een koppeling of een bestand van een andere gebruiker, of een "
     "bestand dat Rivamo niet gemaakt heeft) aanmaken %1.",
     ""},
    Pictogram::Stop};
// %1 the key's name.
inline constexpr Melding kDubbeleKey{
    {"Fout: dubbele key", ""},
    {"Als u dit record toevoegd wordt een dubbele ingang aangemaakt voor voor de key: %1", ""},
    Pictogram::Stop};
// %1 the system's error text, %2 the file.
inline constexpr Melding kRecordToevoegen{
    {"Fout bij record toevoegen", ""},
    {"Een fout is opgetreden tijdens de aanmaak van een record. Fout: %1.||Bestand: %2", ""},
    Pictogram::Stop};

// --- naming the new file, start-up, interruption

inline constexpr Melding kBestandBestaatAl{
    {"Let Op!", "Question"},
    {"Bestand bestaat al...||%1||Overschrijven?", "File already exists...||%1||Overwrite?"},
    Pictogram::Uitroepteken,
    {"&Ja|&Nee", "&Yes | &No"},
    2};
inline constexpr Melding kGeenBureaublad{
    {"Rivamo", "Rivamo"},
    {"Het hoofdscherm heeft een grafisch bureaublad nodig; geef een bronbestand om te "
     "converteren.",
     "The main window needs a desktop display; give a source file to convert."}};
inline constexpr Tweetalig kOnderbroken{"Rivamo onderbroken (%1).", "Rivamo interrupted (%1)."};
inline constexpr Tweetalig kNietGeschreven{
    " Het nieuwe bestand is niet geschreven: %1; een bestaand bestand van die naam is gebleven "
    "zoals het was.",
    " The new file was not written: %1; an existing file of that name is as it was."};
inline constexpr Tweetalig kNaamVraag{"Naam geconverteerd bestand: ", "Name converted file: "};

// --- the options window, also printed on the console

// A control of a window and its text.
struct ControleTweetalig {
  std::string_view naam;  // object name of the control
  Tweetalig tekst;
};

inline constexpr Tweetalig kOptiesTitel{"Tavo killer opstart opties",
                                        "Tavo killer command line options"};
inline constexpr Tweetalig kSluiten{"&Sluiten", "&Close"};
// The example command of the options, with the paths of the system it runs on
// (Teksten_posix.cpp, Teksten_win.cpp).
extern const Tweetalig kVoorbeeldOpdracht;
// In reading order.
inline const ControleTweetalig kOptiesTeksten[] = {
    {"?TEXT", {"Rivamo", "Rivamo"}},
    {"?TEKST1",
     {"Bron [Doel] [Tracks=] [OrgRoute=]", "Source [Destination] [Tracks=] [OrgRoute=]"}},
    {"?TEKSTBRON1", {"Bron:", "Source"}},
    {"?TEKSTBRON2",
     {"Bron bestand (moet een bestaand gpx bestand zijn)",
      "Source file (has to be an existing gpx file)"}},
    {"?TEKSTDOEL1", {"Doel:", "Destination"}},
    {"?TEKSTDOEL2",
     {"Export bestand (als deze optie leeg is wordt de standaard naamgeving gebruikt)",
      "Destination file (if left blank the default name conversion is used)"}},
    {"?TEKSTTRACK1", {"Tracks= (Ja / Nee)", "Tracks= (Yes/No)"}},
    {"?TEKSTTRACK2",
     {"Wel of geen tracks in nieuw bestand", "Do or do not copy the tracks into the new file"}},
    {"?TEKSTTRACK3",
     {"(als je deze optie niet gebruikt wordt de standaard instelling genomen.)",
      "(if left blank the INI setting is used)"}},
    {"?TEKSTROUTE1", {"OrgRoute= (Ja / Nee)", "OrgRoute= (Yes/No)"}},
    {"?TEKSTROUTE2",
     {"Wel of niet kopi\xC3\xABren originele route in nieuw bestand",
      "Do or do not copy the original route into the new file"}},
    {"?TEKSTROUTE3",
     {"(als je deze optie niet gebruikt wordt de standaard instelling genomen.)",
      "(if left blank the INI setting is used)"}},
    {"?TEKSTVIA1", {"ViaPunten= (Ja / Nee)", "ViaPunten= (Yes/No)"}},
    {"?TEKSTVIA2",
     {"Wel of niet behouden van de viapunten van de planner",
      "Do or do not keep the planner's via points"}},
    {"?TEKSTVIA3",
     {"(als je deze optie niet gebruikt wordt de standaard instelling genomen.)",
      "(if left blank the INI setting is used)"}},
    {"?TEKSTBV1", {"B.v.:", "e.g."}},
    {"?TEKSTBV2", kVoorbeeldOpdracht},
};

// --- the windows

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

// %1 is the path already in the list.
inline constexpr Melding kAlGeselecteerd{
    {"FOUT", "ERROR"},
    {"Bestand: %1||is al geselecteerd.", "File: %1||is already selected."},
    Pictogram::Geen};
// The settings window's default text holds no ".gpx".
inline constexpr Melding kExtensieOnjuist{{"FOUT", "ERROR"},
                                          {"Extensie onjuist. Gebruik \".gpx\" als extensie.",
                                           "Extension wrong. Use \".gpx\" as extension."}};

// %1 the name typed; the characters it cannot hold follow on a line of their own.
inline constexpr Melding kVerbodenTeken{
    {"FOUT", "ERROR"},
    {"Naam: %1||Een bestandsnaam kan deze tekens niet bevatten:",
     "Name: %1||A file name cannot contain these characters:"},
    Pictogram::Uitroepteken};

inline constexpr Melding kNaamTekstMetMap{
    {"FOUT", "ERROR"},
    {"De tekst achter de naam mag geen map noemen: geen \"/\", \"\\\" of \"..\".",
     "The text behind the name may not name a folder: no \"/\", \"\\\" or \"..\"."}};

// The windows' titles, dialogs and lines that are no control of their tables.
inline constexpr Tweetalig kVersie{"Versie %1", "Version %1"};
inline constexpr Tweetalig kKiesBestand{"Selecteer GPX bestand voor import",
                                        "Select GPX file for import"};
inline constexpr Tweetalig kKiesBestanden{"Selecteer GPX bestanden voor import",
                                          "Select GPX files for import"};
inline constexpr Tweetalig kGpxBestanden{"GPX bestanden", "GPX files"};
inline constexpr Tweetalig kInstellingenTitel{"Instellingen", "Settings"};
inline constexpr Tweetalig kKiesMap{"Selecteer map voor het nieuwe bestand",
                                    "Select folder for new file"};
inline constexpr Tweetalig kGeefNaamTitel{"Geef naam", "Give name..."};
inline constexpr Tweetalig kOverTitel{"Over...", "About..."};
inline constexpr Tweetalig kGeschrevenDoor{"Geschreven door: ", "Written by: "};
// The program has no mail address of its own: the README says where questions and faults go.
inline constexpr Tweetalig kContact{"Contact: zie README", "Contact: see README"};

// What the main window says after a run, and its button that opens the new file's folder.
inline constexpr Tweetalig kGeconverteerdNaar{"Geconverteerd naar:", "Converted to:"};
inline constexpr Tweetalig kNietGeconverteerd{"Niet geconverteerd:", "Not converted:"};
// %1 files of the %2 in the list.
inline constexpr Tweetalig kAantalGeconverteerd{"%1 van %2 bestanden geconverteerd",
                                                "%1 of %2 files converted"};
// %1 the names of the files that failed.
inline constexpr Tweetalig kMislukt{"Mislukt: %1", "Failed: %1"};
inline constexpr Tweetalig kMapOpenen{"Map &openen", "&Open folder"};
// A run that wrote a new file in which nothing changed.
inline constexpr Tweetalig kNietsTeConverteren{"Niets te converteren:", "Nothing to convert:"};

// One file's result in a list of results.
inline constexpr Tweetalig kResultaatGeconverteerd{"Geconverteerd", "Converted"};
inline constexpr Tweetalig kResultaatGeenRoute{"Niets te converteren: geen route",
                                               "Nothing to convert: no route"};
inline constexpr Tweetalig kResultaatGeenExtensies{"Niets veranderd: geen routepunt-extensies",
                                                   "Nothing changed: no route-point extensions"};
inline constexpr Tweetalig kResultaatAllesBehouden{"Niets veranderd: elk routepunt blijft",
                                                   "Nothing changed: every route point stays"};
inline constexpr Tweetalig kResultaatMislukt{"Niet geconverteerd", "Not converted"};
inline constexpr Tweetalig kResultaatOvergeslagen{"Overgeslagen", "Skipped"};
inline constexpr Tweetalig kResultaatGeannuleerd{"Geannuleerd", "Cancelled"};
// %1 the earlier entry.
inline constexpr Tweetalig kIsNieuwBestand{
    "het is eerder in deze lijst overschreven met het nieuwe bestand van %1 en is niet "
    "geconverteerd",
    "it was overwritten earlier in this list with the new file of %1 and was not converted"};
inline constexpr Tweetalig kOvergeslagenReden{
    "Het nieuwe bestand bestaat al en is niet overschreven.",
    "The new file exists already and was not overwritten."};

// A counted word, one and more: "1 route point", "2 route points" (Aantal).
struct Telwoord {
  Tweetalig een;
  Tweetalig meer;
};
inline constexpr Telwoord kRoutepunten{{"routepunt", "route point"},
                                       {"routepunten", "route points"}};
inline constexpr Telwoord kViapunten{{"viapunt", "via point"}, {"viapunten", "via points"}};
inline constexpr Telwoord kVormpunten{{"vormpunt", "shaping point"},
                                      {"vormpunten", "shaping points"}};
inline constexpr Telwoord kRoutevolgpunten{{"routevolgpunt", "route-following point"},
                                           {"routevolgpunten", "route-following points"}};

// What the run did to one route. %1 its name, %2 its route points before ("7 route points"), %3
// how many kept, %4 their names, %5 what was folded into the route line (kOpgenomen...), %6 its
// route-following points ("12 route-following points").
inline constexpr Tweetalig kRouteRegel{
    "Route %1: %2 -> %3 behouden (%4); %5 opgenomen in de routelijn; %6",
    "Route %1: %2 -> %3 kept (%4); %5 folded into the route line; %6"};
// What was folded: %1 the via points the planner marked, with their names ("2 via points (Lunch,
// Museum)"), %2 the other points, counted as shaping points ("1 shaping point").
inline constexpr Tweetalig kOpgenomenViaEnVorm{"%1 en %2", "%1 and %2"};
// A converted file's reason in a list of results: %1 what was folded in all its routes.
inline constexpr Tweetalig kOpgenomenInBestand{"%1 opgenomen in de routelijn",
                                               "%1 folded into the route line"};
// Via points folded while they were not to be kept, once per file: %1 how many.
inline constexpr Telwoord kViaOpgenomenTip{
    {"1 routepunt dat de planner als viapunt markeerde, is opgenomen in de routelijn. Om het te "
     "behouden: zet \"Viapunten van de planner behouden\" aan in de instellingen, of geef "
     "ViaPunten=ja op de opdrachtregel.",
     "1 route point that the planner marked as a via point was folded into the route line. To keep "
     "it: turn on \"Keep the planner's via points\" in the settings, or give ViaPunten=ja on the "
     "command line."},
    {"%1 routepunten die de planner als viapunt markeerde, zijn opgenomen in de routelijn. Om ze "
     "te "
     "behouden: zet \"Viapunten van de planner behouden\" aan in de instellingen, of geef "
     "ViaPunten=ja op de opdrachtregel.",
     "%1 route points that the planner marked as via points were folded into the route line. To "
     "keep them: turn on \"Keep the planner's via points\" in the settings, or give ViaPunten=ja "
     "on the command line."}};
// %1 its name, %2 its route points ("2 route points").
inline constexpr Tweetalig kRouteZonderExtensies{
    "Route %1: niets veranderd (%2, geen routepunt-extensies)",
    "Route %1: nothing changed (%2, no route-point extensions)"};
inline constexpr Tweetalig kRouteZonderNaam{"(zonder naam)", "(no name)"};
inline constexpr Tweetalig kGeenRoute{"Geen route in het bestand: niets te converteren.",
                                      "No route in the file: nothing to convert."};

// The picture of a route in the report window, the setting that keeps via points, and what help
// says of both.
inline constexpr Tweetalig kRouteKeuze{"&Route:", "&Route:"};
inline constexpr Tweetalig kVoorConversie{"&Voor de conversie", "&Before conversion"};
inline constexpr Tweetalig kNaConversie{"&Na de conversie", "&After conversion"};
inline constexpr Tweetalig kAfbeeldingOpslaan{"Afbeelding op&slaan", "&Save picture"};
inline constexpr Tweetalig kLegendaVlag{"aangekondigd punt", "announced point"};
inline constexpr Tweetalig kLegendaVia{"opgenomen viapunt", "folded via point"};
inline constexpr Tweetalig kLegendaVorm{"opgenomen vormpunt", "folded shaping point"};
inline constexpr Tweetalig kGeenRouteTeTekenen{"Geen route met punten om te tekenen.",
                                               "No route with points to draw."};
// %1 the name of a route point folded into the route line.
inline constexpr Tweetalig kStipVia{"%1 (viapunt, opgenomen in de routelijn)",
                                    "%1 (via point, folded into the route line)"};
inline constexpr Tweetalig kStipVorm{"%1 (opgenomen in de routelijn)",
                                     "%1 (folded into the route line)"};
inline constexpr Tweetalig kAfbeeldingen{"PNG-afbeeldingen", "PNG pictures"};
// %1 the file; the cause follows on a line of its own.
inline constexpr Melding kAfbeeldingNietOpgeslagen{
    {"FOUT", "ERROR"},
    {"De afbeelding kon niet worden opgeslagen: %1", "The picture could not be saved: %1"},
    Pictogram::Uitroepteken};
inline constexpr Tweetalig kViaPuntenBehouden{"&Viapunten van de planner behouden",
                                              "Keep the planner's &via points"};
inline constexpr Tweetalig kHelpViaKop{"Viapunten en vormpunten", "Via points and shaping points"};
inline constexpr Tweetalig kHelpVia[] = {
    {"De planner markeert elk routepunt als viapunt (een aangekondigde stop) of vormpunt.",
     "A planner marks each route point as a via point (an announced stop) or a shaping point."},
    {"Behouden blijven start- en eindpunt en de punten met de naam van een waypoint, en",
     "Kept are the start, the finish and the points named like a waypoint, and with the"},
    {"met \"Viapunten van de planner behouden\" (ViaPunten=ja op de opdrachtregel) ook",
     "setting \"Keep the planner's via points\" (ViaPunten=ja on the command line) the via"},
    {"de viapunten. Het verslag tekent elke route noord boven met een schaalstok, voor of",
     "points too. The report draws each route north up with a scale bar, before or after"},
    {"na de conversie: een vlag is een punt dat het apparaat aankondigt, een oranje stip",
     "the conversion: a flag is a point the device announces, an orange dot a folded via"},
    {"een opgenomen viapunt, een grijze stip een opgenomen vormpunt.",
     "point, a grey dot a folded shaping point."},
};

// A list run whose new files exist, asked once. %1 how many, %2 their names.
inline constexpr Melding kBestandenBestaanAl{
    {"Let Op!", "Question"},
    {"%1 van de nieuwe bestanden bestaan al:|%2||Overschrijven?",
     "%1 of the new files already exist:|%2||Overwrite?"},
    Pictogram::Uitroepteken,
    {"&Alles overschrijven|&Nummeren|Over&slaan", "&Overwrite all|&Number new ones|&Skip them"},
    3};
inline constexpr Tweetalig kEnMeer{"en %1 meer", "and %1 more"};
// The list run's one report of what did not convert. %1 the lines "file: result: reason".
inline constexpr Melding kLijstNietGeconverteerd{
    {"Niet alles geconverteerd", "Not all converted"}, {"%1", "%1"}, Pictogram::Uitroepteken};

// The settings window's default text was empty: the default one is back in the entry.
inline constexpr Melding kNaamTekstLeeg{
    {"FOUT", "ERROR"},
    {"De tekst achter de naam was leeg; de standaardtekst staat er weer. Kies OK om die te "
     "bewaren.",
     "The text behind the name was empty; the default text is back in its place. Choose OK to "
     "keep it."}};

}  // namespace teksten

// `tekst` with "%1", "%2"... replaced by the arguments in order.
std::string Ingevuld(std::string_view tekst, std::initializer_list<std::string_view> argumenten);

// `n` and the word in `taal` as the windows speak it, one or more: "1 route point", "0 route
// points".
std::string Aantal(const std::string& taal, std::size_t n, const teksten::Telwoord& woord);

// The same in both languages, kept as its own texts.
struct IngevuldeTekst {
  std::string nl;
  std::string en;
  operator Tweetalig() const { return {nl, en}; }  // NOLINT: used where a text is asked for
};
IngevuldeTekst Ingevuld(const Tweetalig& tekst, std::initializer_list<std::string_view> argumenten);

// A system error (an errno value) in both languages: the common ones (no such file, permission
// denied, read-only file system, disk full, a folder, a name too long...) translated, any other
// in the system's own words.
IngevuldeTekst SysteemFout(int fout);

// The XML parser's reason in both languages: the common ones translated into Dutch with the
// parser's own words after them, so they can still be looked up; any other as the parser gave it.
IngevuldeTekst ParseerReden(const std::string& reden);

}  // namespace rivamo
