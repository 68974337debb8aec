#pragma once

#include <cstddef>
#include <memory>

namespace rivamo {

// Bytes set aside for reading or writing a file, not filled when made: a page is touched only
// once it is used, so a small file costs little of the room kept for a big one. A new size
// starts empty.
class Buffer {
 public:
  void resize(std::size_t grootte) {
    if (grootte != grootte_) {
      bytes_.reset(new char[grootte]);
      grootte_ = grootte;
    }
  }
  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return grootte_; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t grootte_ = 0;
};

}  // namespace rivamo
