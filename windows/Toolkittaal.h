#pragma once

#include <string>

namespace rivamo {

// The toolkit's own words (the file and folder dialogs, the entries' context menus) in the
// program's language, by the windows' rule: Qt's English words for "EN", its Dutch translation
// for any other value. Without the translation installed (Debian's qt6-translations-l10n) they
// stay English.
void ZetToolkitTaal(const std::string& taal);

}  // namespace rivamo
