#pragma once

#include <QIcon>

namespace rivamo {

// The pictures of the windows' buttons, by their file names. The files themselves are drawn
// later; they go into the resource folder "pictogrammen" under these names.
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
}  // namespace pictogram

// The picture of that name from the resources; until it is there, a plain standard picture of
// the style (or none), so a button without text still shows what it does.
QIcon Icoon(const char* naam);

}  // namespace rivamo
