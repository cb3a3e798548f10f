/*
 * Turns errno values into the failure numbers the program shows, and ends the program when the
 * value of a failed Result is taken.
 */
#include "platform/status.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace qb {

void ValueOfFailure(const Status& failure) {
  std::fprintf(stderr, "quillbook: the value of a failure (error %d: %s) was taken\n", failure.code(),
               failure.detail().c_str());
  // Must not return: Result's Checked() would go on to dereference an empty optional.
  std::abort();
}

int ErrorNumberFromErrno(int e) {
  switch (e) {
    // An operation can fail with errno still 0; it needs a number here too, since a code of 0
    // reads as Ok.
    case 0:
      return err::kDeviceIO;
    case ENOENT:
      return err::kFileNotFound;
    case ENOTDIR:
      return err::kPathNotFound;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return err::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return err::kPermissionDenied;
    case EISDIR:
    case ELOOP:
      return err::kPathFileAccess;
    case ENAMETOOLONG:
    case EINVAL:
      return err::kBadFileName;
    case EBUSY:
    case ETXTBSY:
      return err::kFileAlreadyOpen;
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return err::kDiskNotReady;
    default:
      return err::kDeviceIO;
  }
}

}  // namespace qb
