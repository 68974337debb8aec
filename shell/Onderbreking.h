#pragma once

#include <thread>

#include "engine/stores/Opruimen.h"

namespace rivamo {

// Ends the program cleanly on SIGINT, SIGTERM and SIGHUP: the new file being written and the work
// files are removed, a previous file of the new name stays, a short message goes to stderr, and
// the program ends by that signal, as a shell expects (status 130, 143 and 129). A signal the
// program was started to ignore (nohup, a background job) stays ignored. Made first thing in
// main(), before any other thread: the signals are taken by a thread of their own, so no other
// thread is ever stopped in the middle of its work.
class Onderbreking {
 public:
  explicit Onderbreking(Opruimen& opruimen);
  ~Onderbreking();
  Onderbreking(const Onderbreking&) = delete;
  Onderbreking& operator=(const Onderbreking&) = delete;

 private:
  void Wacht();

  Opruimen& opruimen_;
  int signalen_ = -1;  // signalfd of the signals watched
  int stop_[2] = {-1, -1};
  std::thread draad_;
};

}  // namespace rivamo
