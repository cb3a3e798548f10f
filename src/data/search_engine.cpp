#include "data/search_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "data/block_reader.h"
#include "data/search_kernels.h"
#include "platform/cp1252.h"

namespace qb {

namespace {

using blocks::Block;
using blocks::BlockReader;
using blocks::BlockWork;
using blocks::Content;
using blocks::ExamineRecords;
using blocks::WithBlocks;

class Matcher {
 public:
  Matcher(const ScrambleKeyValues& key, std::string_view text)
      : key_(key),
        pattern_(std::make_unique<search::KeyPattern>(key)),
        needle_(cp1252::ToUpper(text)),
        direct_(search::FindScrambledServes(needle_)) {}

  // `content`: the record's stored string without its surrounding spaces.
  Status Examine(int n, std::string_view content, bool* matched, std::string* date) {
    *matched = false;
    if (content.empty()) return Status::Ok();
    // The writer's end guard unscrambles to a trailing space, which no entry
    // keeps; the text is searched as the window shows it.
    size_t size = content.size();
    while (size > 0 && static_cast<unsigned>(static_cast<unsigned char>(content[size - 1])) +
                               pattern_->data()[size - 1] ==
                           ' ')
      --size;
    bool shifts = true;
    if (direct_) {
      const search::ScrambledFind r = search::FindScrambled(content, size, *pattern_, needle_);
      shifts = r != search::ScrambledFind::kUnshiftable;
      *matched = r == search::ScrambledFind::kFound;
    } else {
      shifts = search::UnscrambleUpper(content, *pattern_, folded_.data());
      *matched = shifts && search::Contains(folded_.data(), size, needle_);
    }
    if (!shifts) {
      *matched = false;
      const size_t at = search::FirstUnshiftable(content, *pattern_);
      return Status::Error(err::kIllegalShift, "record " + std::to_string(n) + ": character " +
                                                   std::to_string(at + 1) + " cannot be shifted by the key");
    }
    if (*matched) {
      date->assign(content.substr(0, std::min(content.size(), record::kDateLength)));
      for (size_t i = 0; i < date->size(); ++i)
        (*date)[i] = static_cast<char>(static_cast<unsigned char>((*date)[i]) + key_[i % kKeyLength]);
    }
    return Status::Ok();
  }

  // A reading thread's part of the search: every record of the block before
  // its read failure, examined as the searching thread would.
  void ExamineBlock(Block& b) {
    b.found.clear();
    std::string date;
    ExamineRecords(b, [&](int, int record, std::string_view content) {
      bool matched = false;
      Status s = Examine(record, content, &matched, &date);
      if (s.ok() && matched) b.found.push_back(SearchMatch{record, date});
      return s;
    });
  }

 private:
  ScrambleKeyValues key_;
  std::unique_ptr<search::KeyPattern> pattern_;
  std::string needle_;
  // Searched in the scrambled text itself; otherwise (a needle that begins or
  // ends with a letter whose cases are not 0x20 apart) in an unscrambled,
  // upper-cased copy.
  bool direct_;
  // The longest content and the 16 bytes a vector compare may read past it.
  std::array<unsigned char, kMaxRecordLength + 32> folded_{};
};

// The search loop over the blocks that `next(index)` hands out (null when
// the file ended before that block); `release(index)` gives a block back.
template <typename NextBlock, typename ReleaseBlock>
Status RunSearch(Matcher& matcher, const SearchRequest& request, const SearchProgress& progress,
                 SearchResult* out, NextBlock next, ReleaseBlock release) {
  int record = request.first_record;
  bool file_ended = false;
  std::string date;
  for (int index = 0; record <= request.last_record; ++index) {
    // After the end of the file the remaining records read as empty.
    Block* b = file_ended ? nullptr : next(index);
    const int count = b != nullptr ? b->records : request.last_record - record + 1;
    size_t next_found = 0;
    for (int i = 0; i < count; ++i, ++record) {
      if (b != nullptr && b->failed_record == record) return b->status;
      bool matched = false;
      if (b != nullptr && b->examined) {
        // Searched already by the thread that read it.
        if (b->examine_failed == record) return b->examine_status;
        matched = next_found < b->found.size() && b->found[next_found].record == record;
        if (matched) date = b->found[next_found++].date;
      } else {
        Status s =
            matcher.Examine(record, b != nullptr ? Content(*b, i) : std::string_view(), &matched, &date);
        if (!s.ok()) return s;
      }
      if (matched) {
        out->matches.push_back(SearchMatch{record, date});
        if (request.limit > 0 && out->matches.size() >= request.limit) {
          out->limit_reached = true;
          return Status::Ok();
        }
      }
      if (progress) progress(record, static_cast<int>(out->matches.size()));
    }
    file_ended = b == nullptr || b->eof;
    if (b != nullptr) release(index);
  }
  return Status::Ok();
}

// Runs `pass` with the blocks handed out by read-ahead threads, or read one
// at a time by the calling thread: overlapping pays only when there is more
// than one block to read and more than one thread to read them.
// `lane_work(lane)`, when given, makes the work each reading thread does on

}  // namespace

int SearchThreads(const SearchRequest& request) {
  if (!request.read_ahead) return 1;
  if (request.threads > 0) return request.threads;
  // A reading thread pays only on a core of its own: on a machine whose
  // cores are all busy, the searching thread ends up waiting for blocks that
  // a descheduled reader has not copied yet, and one thread alone is faster.
  // So the cores count as many as are idle by the last minute's load.
  const unsigned cores = std::thread::hardware_concurrency();
  double load = 0;
  const int idle = getloadavg(&load, 1) == 1 ? static_cast<int>(cores) - static_cast<int>(std::lround(load))
                                             : static_cast<int>(cores);
  return std::clamp(idle, 1, static_cast<int>(kSearchThreadsThatPay));
}

Status SearchRecords(RandomFile& file, int record_length, const ScrambleKeyValues& key,
                     const SearchRequest& request, const SearchProgress& progress, SearchResult* out) {
  out->matches.clear();
  out->limit_reached = false;
  if (!record::ValidLength(record_length)) return record::BadRecordLength(record_length);
  if (request.first_record < 1) return record::BadRecordNumber(request.first_record);
  // An empty text would be found everywhere; the callers refuse it first.
  if (request.text.empty() || request.first_record > request.last_record) return Status::Ok();

  Matcher matcher(key, request.text);
  BlockReader reader(file, record_length, request.first_record, request.last_record, request.buffer_bytes);
  // Each reading thread also searches what it reads, with a matcher of its
  // own: matching is the other half of the work, and the searching thread
  // alone could not keep up with three readers. It then only takes the
  // results in record order, stopping at the limit or the first failure
  // exactly where a single thread would.
  std::vector<std::unique_ptr<Matcher>> lane_matchers;
  const auto lane_work = [&](int) -> BlockWork {
    lane_matchers.push_back(std::make_unique<Matcher>(key, request.text));
    Matcher* m = lane_matchers.back().get();
    return [m](Block& b) { m->ExamineBlock(b); };
  };
  return WithBlocks(
      reader, SearchThreads(request),
      [&](auto next, auto release) { return RunSearch(matcher, request, progress, out, next, release); },
      lane_work);
}

std::vector<std::pair<size_t, size_t>> FindOccurrences(std::string_view text, std::string_view search) {
  std::vector<std::pair<size_t, size_t>> out;
  if (search.empty()) return out;
  // The needle as the search's matcher takes it; the text folded byte by
  // byte with the search's own table.
  const std::string needle = cp1252::ToUpper(search);
  std::string hay(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i)
    hay[i] = static_cast<char>(search::FoldByte(static_cast<unsigned char>(text[i])));
  for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + needle.size()))
    out.emplace_back(at, needle.size());
  return out;
}

}  // namespace qb
