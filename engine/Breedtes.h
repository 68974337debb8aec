#pragma once

#include <cstddef>
#include <cstdint>

// Every fixed width and default of the program's values, named after what they bound. A text is
// cut to its width where it is read or shown; nothing is padded in memory. The widths of GPX
// content count bytes (KapAf); those of what a user types or chooses count characters
// (KapAfTekens).
namespace rivamo {

// Longest GPX line a store holds.
inline constexpr std::size_t kRegelBreedte = 3000;
// Longest row of the table of lines: the lines of a file the program laid out itself may be
// longer than those of a GPX file (a long text stays on its one line).
inline constexpr std::size_t kRijBreedte = 65535;
// What the waypoint filter keeps of a "<metadata>", "<wpt" or "<rte>" line of a GPX file, after
// its first character.
inline constexpr std::size_t kKortBreedte = 990;

// A path: the file to convert, the file to write, the last folder.
inline constexpr std::size_t kPadBreedte = 255;
// The other folder for new files.
inline constexpr std::size_t kLijstPadBreedte = 149;
// A waypoint's name (GPX content, in bytes), and the name typed for a new file (in characters).
inline constexpr std::size_t kNaamBreedte = 50;
// The text put behind the source's name in a new name.
inline constexpr std::size_t kNieuweNaamBreedte = 30;
// The program's display name.
inline constexpr std::size_t kProgrammaNaamBreedte = 25;
// The language.
inline constexpr std::size_t kTaalBreedte = 2;
// The value of an option word: "Tracks=" and "OrgRoute=".
inline constexpr std::size_t kTracksWaardeBreedte = 5;
inline constexpr std::size_t kOrgRouteWaardeBreedte = 4;
// The deepest an element of a GPX file may lie: GPX needs a dozen levels, and a deeper file would
// only cost memory and, laid out anew, a line of indentation per level (libxml2 stops at 256 too).
inline constexpr std::size_t kDiepsteNesting = 256;
// The longest piece of XML (a tag, a name) expat may hold unfinished: it holds such a piece whole,
// so an endless one would fill the memory.
inline constexpr std::uint64_t kLangsteXmlStuk = std::uint64_t{1} << 20;
// The most of a settings value that is read.
inline constexpr std::size_t kInstellingBreedte = 1023;

// Defaults.
inline constexpr const char* kStandaardNieuweNaam = "Rivamoged.gpx";
inline constexpr const char* kStandaardProgrammaNaam = "TAVO Killer";

}  // namespace rivamo
