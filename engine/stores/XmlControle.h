#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/stores/Xml.h"

namespace rivamo {

// Checks that a file is well-formed XML while it is being written: a thread of its own reads
// what the writer has written so far and parses it, so the writer only says how far it got.
class XmlControle {
 public:
  XmlControle() = default;
  ~XmlControle();
  XmlControle(const XmlControle&) = delete;
  XmlControle& operator=(const XmlControle&) = delete;

  // Starts checking the file open as `fd` (readable; read at positions through a reader of its
  // own, so the writer's position stays its own).
  void Start(int fd);
  // The file's first `tot` bytes are written.
  void Geschreven(std::uint64_t tot);
  // The file is complete at what was last said to be written: waits for the verdict. False with
  // `fout` filled when it is not well-formed (or could not be read).
  bool Einde(XmlFout& fout);
  // Abandons the check.
  void Stop();

 private:
  void Lus(int lezerFout);
  void Controleer();

  int fd_ = -1;
  int lezer_ = -1;  // the thread's reader of `fd_`, closed when the thread ends
  std::thread draad_;
  std::mutex mutex_;
  std::condition_variable wacht_;
  std::uint64_t geschreven_ = 0;
  bool compleet_ = false;
  bool stop_ = false;
  bool goed_ = false;
  XmlFout fout_;
};

}  // namespace rivamo
