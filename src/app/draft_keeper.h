#pragma once
// Keeps the unrecorded text of today's entry in a draft file beside the diary
// (data/draft_file.h), a few seconds after typing pauses and at least every
// ten seconds while it goes on, and offers it back
// when the diary is opened after a crash. The main window tells it when it
// has rebuilt itself, recorded an entry and exited; the rest it sees in the
// editor and the open-diary state.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

#include "ui/context.h"

namespace qb {

struct Draft;
class EntryEditor;

class DraftKeeper : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPauseMs = 3000;
  // A typist who never pauses still has a draft no older than this.
  static constexpr int kLongestWaitMs = 10000;

  DraftKeeper(AppContext& ctx, EntryEditor* editor, QObject* parent = nullptr);

  // After every Buttons: a diary that has just opened is asked about its draft.
  void afterButtons();
  // After every Record: a stored (or erased) entry needs its draft no more.
  void afterRecord();
  // At the exit, after the last Record: an entry that could not be stored
  // keeps its draft, brought up to date; a stored one takes it away.
  void atExit();

  // What the pause timer does: writes the editor's unrecorded text.
  void writeDraft();
  bool waiting() const { return timer_.isActive(); }
  void setPauseMs(int ms) { pauseMs_ = ms; }
  void setLongestWaitMs(int ms) { longestWaitMs_ = ms; }

 private:
  void onEditorChanged();
  void offerDraft(const std::string& path);
  bool putIntoEditor(const std::string& text);
  bool storeAsEarlierDay(const Draft& d);
  std::string lastEntryText();
  std::string currentPath() const;
  void removeOurs();

  AppContext& ctx_;
  OpenDiaryState& s_;
  EntryEditor* editor_;
  QTimer timer_;
  int pauseMs_ = kPauseMs;
  int longestWaitMs_ = kLongestWaitMs;
  // Since the first change that no draft holds yet.
  QElapsedTimer unkept_;
  // The draft of the diary whose opening was last seen, so each opening asks
  // once.
  std::string offeredFor_;
  // The draft that belongs to the edit in the editor (written by us or put
  // back from): only this one is ever removed without asking.
  std::string ours_;
};

}  // namespace qb
