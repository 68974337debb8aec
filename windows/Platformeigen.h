#pragma once

#include <string_view>

#include "platform/Teksten.h"

namespace rivamo {

// What the windows check or say differently on Windows and on other systems; each system's
// answers live in a file of their own (Platformeigen_win.cpp, Platformeigen_unix.cpp).

// The lines of the help's tips page that tell where to type the options' command, each at its
// place in both help windows: the lead-in, the word before the command, the command (bold), and
// where to type it.
struct OpdrachtregelInHelp {
  Tweetalig inleiding;
  Tweetalig typ;
  Tweetalig opdracht;
  Tweetalig waar;
};
const OpdrachtregelInHelp& HelpOpdrachtregel();

}  // namespace rivamo
