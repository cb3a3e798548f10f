#pragma once
// Keeps a one-line field to what a diary or the registry can store: tabs
// become spaces, other control characters and characters outside the diary's
// character set never get in. Optionally turns each character to upper case
// as it is typed (file names).

#include <QValidator>

namespace qb {

class StorableTextValidator : public QValidator {
 public:
  StorableTextValidator(bool upper_case, QObject* parent) : QValidator(parent), upper_case_(upper_case) {}
  State validate(QString& input, int& pos) const override;

 private:
  bool upper_case_;
};

}  // namespace qb
