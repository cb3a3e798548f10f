/*
 * Builds the message boxes for saving diary entries as a document, from the refusal of a date or
 * folder to the final result. Each function only returns a Message, so showing it and acting on it
 * is left to the caller. No state is kept between calls.
 */
#include "transfer/save_text_messages.h"

#include "data/replacement.h"
#include "platform/status.h"

namespace qb::transfer::msg::save_text {

Message InvalidDate() {
  return Message{QB_TR_NOOP("Quillbook", "Please enter a date as mm-dd-yyyy, or FIRST or LAST."),
                 QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Exclamation};
}

// The text states that no file was written, so it fits only a save that ended before creating one.
Message NothingToSave() {
  return Message{QB_TR_NOOP("Quillbook", "There are no entries between those dates, so no file was written."),
                 QB_TR_NOOP("Quillbook", "Nothing Saved"), Icon::Information};
}

Message IntoInstallation(const std::string& folder) {
  // A document of the same name as a diary or the registry would replace it.
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "Entries cannot be saved in the folder that holds your diaries (%1).  "
                              "Please choose another folder."),
                   {folder}),
      QB_TR_NOOP("Quillbook", "Choose Another Folder"), Icon::Exclamation);
}

Message Saved(int count, const std::string& path) {
  // The path is %1 in the singular text but %2 in the plural one, where the count comes first, so
  // the argument lists differ too. A count of 0 takes the plural text.
  const Phrase text = count == 1 ? Phrase::Fill(QB_TR_NOOP("Quillbook", "1 entry was saved to %1."), {path})
                                 : Phrase::Fill(QB_TR_NOOP("Quillbook", "%1 entries were saved to %2."),
                                                {std::to_string(count), path});
  return MakeMessage(text, QB_TR_NOOP("Quillbook", "Entries Saved"), Icon::Information);
}

Message SaveFailed(int code, const std::string& path) {
  // Stays in force for codes the switch doesn't list.
  const char* why = QB_TR_NOOP("Quillbook", "the file could not be written");
  switch (code) {
    case err::kDiskFull:
      why = QB_TR_NOOP("Quillbook", "the disk is full");
      break;
    case err::kPermissionDenied:
      why = QB_TR_NOOP("Quillbook", "permission was denied");
      break;
    case err::kPathNotFound:
      why = QB_TR_NOOP("Quillbook", "the folder was not found");
      break;
    // These four codes blame the diary being read, although the path in the message is still the
    // document being written.
    case err::kIllegalShift:
    case err::kBadRecordLength:
    case err::kInputPastEnd:
    case err::kTypeMismatch:
      why = QB_TR_NOOP("Quillbook", "an entry of the diary could not be read");
      break;
    default:
      break;
  }
  // The text promises that an existing file of that name is unchanged, so the saving code must
  // keep that true for every failure reported here.
  return MakeMessage(
      Phrase::FillWith(QB_TR_NOOP("Quillbook",
                                  "The entries could not be saved to %1: %2.  Any file of that name "
                                  "was left as it was."),
                       {Phrase::Verbatim(path), why}),
      ErrorTitle(code), Icon::Stop);
}

}  // namespace qb::transfer::msg::save_text
