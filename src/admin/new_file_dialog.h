#pragma once
// The new-diary wizard frmNewFile. It walks the user through six steps (name,
// file name, words per entry, password twice, Create New), each shown by its
// coloured indicator while its control has the focus, creates the diary file
// and its registry row, and leaves the new diary open. Its Reinstate button
// registers an existing diary file again from the same fields.
//
// The steps run on focus changes, as the user moves from field to field with
// Enter, Tab or the mouse: entering the file-name field checks and tidies the
// name and proposes a file name, entering the first password field checks the
// words setting, leaving the second password field compares the passwords.

#include <QDialog>
#include <QMetaObject>
#include <array>
#include <string>
#include <vector>

#include "ui/context.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class NewFileDialog : public QDialog {
 public:
  explicit NewFileDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~NewFileDialog() override;

  // Refuses (with "Name Already Exists", focus to the name) a name that a
  // registered diary has in any letter case.
  bool VerifyName(const std::string& name);
  // Applies the diary file-name rule to the file-name field; refuses with
  // "Invalid File Name" and the focus back in the field.
  bool VerifyFile();
  // Adds the diary of the fields as a new registry row, creates its file and
  // rewrites the registry. No checks of the fields; false when the registry
  // has no room for another row ("Quillbook Full") or may not be rewritten,
  // or when the file or the registry could not be written (the failure is
  // shown, no row is added and no file is left behind).
  bool CreateNewFile();

  void done(int r) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Indicator numbers: steps 1 to 6, then the Reinstate button's.
  static constexpr int kIndicatorCount = 7;
  static constexpr int kReinstateIndicator = 7;

  struct Indicator {
    QFrame* box = nullptr;
    QLabel* heading = nullptr;  // none for the Reinstate button
    QLabel* instruction = nullptr;
  };

  // The controls and their places (new_file_layout.cpp).
  void buildFields();
  void buildButtons();
  void buildIndicators();
  void placeControls();
  int stepBoxSpare() const;
  void chainTabOrder();
  QLabel* addLabel(const char* name, const QString& text, bool wrap);
  QLineEdit* addField(const char* name, int max_length);

  // Focus moves, as the steps see them.
  void onFocusChanged(QWidget* now);
  void enterControl(QWidget* w);
  void leaveControl(QWidget* w);
  void moveFocusOnEnter(QWidget* from);
  int indicatorOf(const QWidget* w) const;
  void setIndicatorVisible(int indicator, bool visible);

  void enableCreateOnceNamed();
  void checkNameAndProposeFile();
  bool checkAndTidyName();
  void proposeFileName();
  void checkWordsSetting();
  void codePassword();
  void codeRepeatedPasswordAndCompare();

  void onCmdNewFileOKClicked();
  void onCmdReinstateClicked();
  void onCmdCreateNewCancelClicked();
  // Reinstates the file of the fields (reinstate.h) and moves the focus on.
  void reinstateFile();
  bool takeRefusedClick(QPushButton* button);

  // Shared checks and refusals.
  void refuseName();
  bool passwordsDiffer() const;
  void reportPasswordsDiffer();
  bool checkCreatableFile();
  bool checkNameAndFile();

  // Field texts as the program stores them.
  std::string nameText() const;
  std::string fileText() const;
  std::string passwordCode() const;
  void writeNameKeepingQuestion(const std::string& name);
  int registeredRows() const;
  std::vector<std::string> registeredBases() const;
  const RegistryRow* rowWithFile(const std::string& file) const;

  AppContext& ctx_;
  bool name_question_asked_ = false;
  bool keep_question_on_write_ = false;
  bool closing_ = false;
  QWidget* current_ = nullptr;  // the control whose step is active
  QPushButton* refused_click_target_ = nullptr;
  QMetaObject::Connection focus_connection_;

  QLabel* nameLabel_ = nullptr;
  QLabel* fileNameLabel_ = nullptr;
  QLabel* directoryLabel_ = nullptr;
  QLabel* maxWordsLabel_ = nullptr;
  QLabel* passwordLabel_ = nullptr;
  QLabel* passwordAgainLabel_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  QLineEdit* fileNameEdit_ = nullptr;
  QLineEdit* maxWordsEdit_ = nullptr;
  QLineEdit* passwordEdit_ = nullptr;
  QLineEdit* passwordAgainEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* reinstateButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QLabel* instructions1Label_ = nullptr;
  QLabel* instructions2Label_ = nullptr;
  QLabel* instructions3Label_ = nullptr;
  std::array<Indicator, kIndicatorCount> indicators_{};
};

}  // namespace qb
