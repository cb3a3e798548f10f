/*
 * Runs one memory search inside the window's first activation and reports its progress as it goes.
 * The record range comes from the dates or covers the whole diary, the search engine calls back to
 * move the gauge and the count, and the matches end up in the SearchState owned by the search
 * window. Whatever the outcome, the window hides and closes itself, and the search window is told
 * what to show or which failure to report.
 */
#include "find/search_progress_dialog.h"

#include <QLabel>
#include <QProgressBar>

#include "data/search_engine.h"
#include "find/search_dialog.h"
#include "find/search_messages.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"

namespace qb {

namespace {

// In twips, 1440 to the inch; the widths of kWidth - 360 below leave a margin of 180 on both
// sides.
constexpr int kWidth = 5160;
constexpr int kHeight = 1890;

}  // namespace

SearchingDialog::SearchingDialog(AppContext& ctx, SearchDialog& search, QWidget* parent)
    : QDialog(parent), ctx_(ctx), search_(search) {
  setObjectName(QStringLiteral("frmSearching"));
  setWindowTitle(Translated(find::msg::search::kSearchingCaption));
  setModal(true);
  searchingLabel_ = MakeLabel(this, "lblSearching", find::msg::search::kSearching);
  matchesFoundLabel_ = MakeLabel(this, "lblMatchesFound", find::msg::search::kMatchesFound);
  matchCountLabel_ = MakeLabel(this, "lblMatchCount", "0");
  searchingGaugeBar_ = new QProgressBar(this);
  searchingGaugeBar_->setObjectName(QStringLiteral("Gauge3"));
  searchingGauge_ = std::make_unique<ProgressGauge>(searchingGaugeBar_);
  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(searchingLabel_, 180, 180, kWidth - 360, 255);
  PlaceTwips(matchesFoundLabel_, 180, 555, 1500, 255);
  PlaceTwips(matchCountLabel_, 1740, 555, 900, 255);
  PlaceTwips(searchingGaugeBar_, 180, 1005, kWidth - 360, 330);
}

// Both records start at 0 and stay there when a date can't be parsed, which activate() takes as no
// entry in the range.
bool SearchingDialog::FindFromTo() {
  OpenDiaryState& st = ctx_.state;
  SearchState& search = search_.search();
  search.first_record = 0;
  search.last_record = 0;
  const auto from = ParseDiaryDate(search.from_date);
  const auto to = ParseDiaryDate(search.to_date);
  Status s;
  if (from && to) {
    const Result<SearchRange> range = FindSearchRange(ctx_.env(), st, *from, *to);
    s = range.status();
    if (range.ok()) {
      search.first_record = range->first;
      search.last_record = range->last;
    }
  }
  if (!s.ok()) {
    // This modal window goes first, because failWith() closes the search window beneath it and
    // reports the failure.
    hide();
    reject();
    search_.failWith(s.code());
    return false;
  }
  return true;
}

void SearchingDialog::activate() {
  // A window can be activated again, for instance after a message box closes; the search must not
  // start a second time.
  if (done_) return;
  done_ = true;
  OpenDiaryState& st = ctx_.state;
  SearchState& search = search_.search();
  const int n = st.EntryCount;
  if (st.CurrentDiary < 1 || st.CurrentDiary > st.DiaryCount) {
    // Nothing to search without a diary; the main window offers no search then.
    hide();
    reject();
    search_.failWith(err::kFileNotFound);
    return;
  }
  if (search_.searchesFromTo()) {
    if (!FindFromTo()) return;
    if (search.first_record == 0 && search.last_record == 0) {
      hide();
      search_.repaint();
      reject();
      ctx_.messages().show(find::msg::search::NoEntryInRange());
      search_.focusSearchFrom();
      return;
    }
    // A single 0 means that side is open. Entries occupy records 2 to n + 1, so with 10 entries a
    // range of 0 to 5 becomes 2 to 5, and 4 to 0 becomes 4 to 11.
    if (search.first_record == 0) search.first_record = 2;
    if (search.last_record == 0) search.last_record = n + 1;
  } else {
    search.first_record = 2;
    search.last_record = n + 1;
  }

  // Paints at once, since the search below keeps this call busy and a queued update would have to
  // wait.
  repaint();
  const bool had_matches = !search.matches.empty();
  if (had_matches) search_.clearResults();
  // The gauge counts in record numbers, not in records examined, so its maximum is the last
  // record.
  searchingGauge_->setMax(search.last_record);
  search.matches.clear();

  SearchRequest request;
  request.text = search_.searchText();
  request.first_record = search.first_record;
  request.last_record = search.last_record;
  request.limit = kSearchMatchLimit;
  SearchResult result;
  int shown_count = 0;
  Status s = SearchOpenDiary(
      ctx_.env(), st, request,
      [&](int record, int matches) {
        searchingGauge_->setValue(record);
        if (matches != shown_count) {
          shown_count = matches;
          matchCountLabel_->setText(QString::number(matches));
        }
        // The count is painted with the gauge, which paints at most about
        // 60 times a second and always at the end.
        const int paints = searchingGauge_->paints();
        searchingGauge_->repaint();
        if (searchingGauge_->paints() != paints) matchCountLabel_->repaint();
      },
      &result);
  if (!s.ok()) {
    hide();
    reject();
    search_.failWith(s.code());
    return;
  }
  search.matches = std::move(result.matches);
  // Reaching the limit is no failure: the matches found so far are still listed below.
  if (result.limit_reached) ctx_.messages().show(find::msg::search::TooManyMatches());
  if (search.matches.empty()) {
    ctx_.messages().show(find::msg::search::NoMatches());
    hide();
    search_.focusSearchText();
    search_.repaint();
    reject();
    return;
  }
  hide();
  search_.showResults();
  accept();
}

}  // namespace qb
