#pragma once

#include <QDialog>
#include <string>

namespace rivamo {

// The About window: the maker, the author and where to reach them, in the language `taal`.
class About : public QDialog {
 public:
  explicit About(const std::string& taal, QWidget* ouder = nullptr);
};

}  // namespace rivamo
