#include "transfer/save_text_messages.h"

#include "data/replacement.h"
#include "platform/status.h"

namespace qb::save_text_messages {

Message InvalidDate() {
  return Message{"Please enter a date as mm-dd-yyyy, or FIRST or LAST.", "Invalid Date", Icon::Exclamation};
}

Message NothingToSave() {
  return Message{"There are no entries between those dates, so no file was written.", "Nothing Saved",
                 Icon::Information};
}

Message IntoInstallation(const std::string& folder) {
  // A document of the same name as a diary or the registry would replace it.
  return Message{"Entries cannot be saved in the folder that holds your diaries (" + folder +
                     ").  Please choose another folder.",
                 "Choose Another Folder", Icon::Exclamation};
}

Message Saved(int count, const std::string& path) {
  return Message{(count == 1 ? std::string("1 entry was") : std::to_string(count) + " entries were") +
                     " saved to " + path + ".",
                 "Entries Saved", Icon::Information};
}

Message SaveFailed(int code, const std::string& path) {
  std::string why = "the file could not be written";
  switch (code) {
    case err::kDiskFull:
      why = "the disk is full";
      break;
    case err::kPermissionDenied:
      why = "permission was denied";
      break;
    case err::kPathNotFound:
      why = "the folder was not found";
      break;
    case err::kIllegalShift:
    case err::kBadRecordLength:
    case err::kInputPastEnd:
    case err::kTypeMismatch:
      why = "an entry of the diary could not be read";
      break;
    default:
      break;
  }
  return Message{"The entries could not be saved to " + path + ": " + why +
                     ".  Any file of that name was left as it was.",
                 ErrorTitle(code), Icon::Stop};
}

}  // namespace qb::save_text_messages
