#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace rivamo {

// What an interrupted program must not leave behind: the new file being written and, while a
// conversion holds the folder, the work files. The signal watcher clears them up and ends the
// program. A run lists and unlists them under the same lock, so the new file is either put in
// its place or removed, never half of each.
class Opruimen {
 public:
  // `doel`: the name the file is written for, for the message; empty for a work file.
  void Voeg(const std::string& pad, const std::string& doel = {});
  // Makes a file where no interruption can come between: one that came first has cleared up and
  // keeps the lock, so nothing is made after it (the program ends meanwhile). `maak` returns the
  // descriptor and may name the file it made in its argument, which is then listed as Voeg does.
  int Maak(const std::function<int(std::string& pad)>& maak, const std::string& doel = {});
  void Haal(const std::string& pad);
  // Renames the new file `van` over `naar` and takes it off the list, where no interruption can
  // come between. The errno value of a failure, 0 when none.
  int Hernoem(const std::string& van, const std::string& naar);
  // The language of the interruption's message.
  void Taal(const std::string& taal);
  // The program is being interrupted: removes every file listed and hands `meld` the language
  // and the names of the new files not written. The lock stays taken, so nothing is put in place
  // after this.
  void Onderbreek(
      const std::function<void(const std::string&, const std::vector<std::string>&)>& meld);

 private:
  void Weg(const std::string& pad);  // with the lock taken

  struct Bestand {
    std::string pad;
    std::string doel;
  };
  std::mutex mutex_;
  std::vector<Bestand> bestanden_;
  std::string taal_ = "NL";
};

}  // namespace rivamo
