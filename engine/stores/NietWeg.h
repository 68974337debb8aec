#pragma once

#include <cstdint>
#include <map>

namespace rivamo {

// Keep windows of the converted-file writer: the row at which a window starts and its length.
// Several windows may start at the same row; a lookup gives the first one added.
class NietWeg {
 public:
  void Voegtoe(std::uint32_t gegevensId, std::uint32_t aantal) {
    rijen_.emplace(gegevensId, aantal);
  }
  // The window length of the first row with that number; 0 when there is none.
  std::uint32_t Aantal(std::uint32_t gegevensId) const {
    const auto it = rijen_.lower_bound(gegevensId);
    return (it == rijen_.end() || it->first != gegevensId) ? 0 : it->second;
  }
  // Changes the first row with that number; false when there is none.
  bool Bijwerken(std::uint32_t gegevensId, std::uint32_t aantal) {
    const auto it = rijen_.lower_bound(gegevensId);
    if (it == rijen_.end() || it->first != gegevensId) {
      return false;
    }
    it->second = aantal;
    return true;
  }
  std::size_t Aantal() const { return rijen_.size(); }
  void Verwijder() { rijen_.clear(); }
  const std::multimap<std::uint32_t, std::uint32_t>& Rijen() const { return rijen_; }

 private:
  std::multimap<std::uint32_t, std::uint32_t> rijen_;
};

}  // namespace rivamo
