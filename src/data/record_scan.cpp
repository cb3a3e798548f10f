// The statistics scan: every record's date and words through the search's
// block reader and read-ahead.
#include <algorithm>
#include <memory>

#include "data/block_reader.h"
#include "data/search_engine.h"
#include "data/search_kernels.h"

namespace qb {

namespace {

using blocks::Block;
using blocks::BlockReader;
using blocks::BlockWork;
using blocks::Content;
using blocks::ExamineRecords;
using blocks::WithBlocks;

// Reads one record's date and words for ScanRecords, from its scrambled
// content, checking every byte.
class ContentReader {
 public:
  explicit ContentReader(const ScrambleKeyValues& key)
      : key_(key), pattern_(std::make_unique<search::KeyPattern>(key)) {}

  Status Read(int n, std::string_view content, std::string* date, int* words) {
    date->clear();
    *words = 0;
    if (content.empty()) return Status::Ok();
    if (!search::CountWordsUnscrambled(content, *pattern_, record::kDateLength, words)) {
      const size_t at = search::FirstUnshiftable(content, *pattern_);
      return Status::Error(err::kIllegalShift, "record " + std::to_string(n) + ": character " +
                                                   std::to_string(at + 1) + " cannot be shifted by the key");
    }
    date->assign(content.substr(0, std::min(content.size(), record::kDateLength)));
    for (size_t i = 0; i < date->size(); ++i)
      (*date)[i] = static_cast<char>(static_cast<unsigned char>((*date)[i]) + key_[i % kKeyLength]);
    return Status::Ok();
  }

  // A reading thread's part of the scan: every record of the block before
  // its read failure, read as the scanning thread would.
  void ReadBlock(Block& b) {
    b.scanned.resize(static_cast<size_t>(b.records));
    ExamineRecords(b, [&](int i, int record, std::string_view content) {
      Block::Scanned& r = b.scanned[static_cast<size_t>(i)];
      return Read(record, content, &r.date, &r.words);
    });
  }

 private:
  ScrambleKeyValues key_;
  std::unique_ptr<search::KeyPattern> pattern_;
};

template <typename NextBlock, typename ReleaseBlock>
Status RunScan(ContentReader& reader, int first, int last, const RecordVisitor& visit, NextBlock next,
               ReleaseBlock release) {
  std::string date;
  int record = first;
  bool file_ended = false;
  for (int index = 0; record <= last; ++index) {
    Block* b = file_ended ? nullptr : next(index);
    const int count = b != nullptr ? b->records : last - record + 1;
    for (int i = 0; i < count; ++i, ++record) {
      if (b != nullptr && b->failed_record == record) return b->status;
      if (b != nullptr && b->examined) {
        // Read already by the thread that read the block.
        if (b->examine_failed == record) return b->examine_status;
        const Block::Scanned& r = b->scanned[static_cast<size_t>(i)];
        if (!visit(record, r.date, r.words)) return Status::Ok();
        continue;
      }
      int words = 0;
      Status s = reader.Read(record, b != nullptr ? Content(*b, i) : std::string_view(), &date, &words);
      if (!s.ok()) return s;
      if (!visit(record, date, words)) return Status::Ok();
    }
    file_ended = b == nullptr || b->eof;
    if (b != nullptr) release(index);
  }
  return Status::Ok();
}

}  // namespace

Status ScanRecords(RandomFile& file, int record_length, const ScrambleKeyValues& key, int first_record,
                   int last_record, const RecordVisitor& visit, size_t buffer_bytes, int threads) {
  if (!record::ValidLength(record_length)) return record::BadRecordLength(record_length);
  if (first_record < 1) return record::BadRecordNumber(first_record);
  if (first_record > last_record) return Status::Ok();
  ContentReader content(key);
  BlockReader reader(file, record_length, first_record, last_record, buffer_bytes);
  SearchRequest like;
  like.threads = threads;
  // As in the search, each reading thread also reads the dates and words of
  // its blocks, with a reader of its own; the visitor still sees every record
  // in order, on the calling thread.
  std::vector<std::unique_ptr<ContentReader>> lane_readers;
  const auto lane_work = [&](int) -> BlockWork {
    lane_readers.push_back(std::make_unique<ContentReader>(key));
    ContentReader* r = lane_readers.back().get();
    return [r](Block& b) { r->ReadBlock(b); };
  };
  return WithBlocks(
      reader, SearchThreads(like),
      [&](auto next, auto release) {
        return RunScan(content, first_record, last_record, visit, next, release);
      },
      lane_work);
}

}  // namespace qb
