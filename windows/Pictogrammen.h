#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace rivamo {

// The pictures of the windows' buttons and the hand cursor, by their file names. They are drawn
// as SVG in resources/pictogrammen and built into the resource folder "pictogrammen".
namespace pictogram {
inline constexpr const char* kZoeken = "wizextf.ico";  // lookup file, folder chooser
inline constexpr const char* kOk = "WIZOK.ICO";
inline constexpr const char* kAnnuleren = "WIZCNCL.ICO";
inline constexpr const char* kToevoegen = "INSERT.ICO";
inline constexpr const char* kVerwijderen = "DELETE.ICO";
inline constexpr const char* kAllesVerwijderen = "CLEAR.ICO";
inline constexpr const char* kStart = "Flag.GIF";
inline constexpr const char* kInstellingen = "instellingen.ico";
inline constexpr const char* kSluiten = "Exits.gif";
inline constexpr const char* kHelp = "HELP3.ICO";
inline constexpr const char* kOver = "Uitpakken.ico";  // the help windows' About button
inline constexpr const char* kProgramma = "rivamo.ico";
inline constexpr const char* kHand = "Hand.cur";
}  // namespace pictogram

// The pictures of the help and About windows, in the resource folder "afbeeldingen". All but the
// gear wheels are made from the program's own windows by tools/schermafdrukken.
namespace afbeelding {
inline constexpr const char* kMainNL = "MainNL.JPG";
inline constexpr const char* kMainEN = "MainEN.jpg";
inline constexpr const char* kMeerdereBestanden = "MeerdereBestanden.jpg";
inline constexpr const char* kMultipleFiles = "multipleFiles.jpg";
inline constexpr const char* kInstellingen = "Instellingen.jpg";
inline constexpr const char* kSettings = "Settings.jpg";
inline constexpr const char* kNaam = "Naam.jpg";
inline constexpr const char* kName = "Name.jpg";
inline constexpr const char* kIni = "INI.jpg";
inline constexpr const char* kRadertjes = "Radertjes_Klein.JPG";
}  // namespace afbeelding

// The button picture of that name; a null icon when it is not among the resources.
QIcon Icoon(const char* naam);

// The picture of that name; a null pixmap when it is not among the resources (the picture maker
// runs before the pictures exist).
QPixmap Afbeelding(const char* naam);

// The hand cursor of the clickable regions; its hot spot is the tip of the index finger.
QCursor HandCursor();

}  // namespace rivamo
