#pragma once

#include <iostream>

#include "engine/Glo.h"
#include "platform/Platform.h"
#include "shell/Ini.h"

namespace rivamo {

// The settings live in section "MAIN" of the settings file.
inline constexpr const char* kSectie = "MAIN";

// Reads every key once into the globals, asks for the language on a first start (`KiesTaal`)
// and corrects what is missing or unknown. A settings file that is there but is no regular file,
// or not the user's own, is read as none, and a default text for new names that names a folder is
// not used; `meldingen` is told each once.
void LeesInstellingen(Glo& glo, const Ini& ini, Platform& platform,
                      std::ostream& meldingen = std::cerr);
// `LastDirectory`, written the moment a GPX file is chosen.
void SchrijfLaatsteMap(const Glo& glo, Ini& ini);
// Every other key, when the main window closes; the obsolete `ConversionFrom` goes.
void SchrijfInstellingen(const Glo& glo, Ini& ini);

}  // namespace rivamo
