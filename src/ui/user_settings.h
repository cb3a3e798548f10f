#pragma once
// The person's own choices (drive folders, spelling), kept in their
// configuration and never in the registry: they belong to the person and the
// machine, not to the installation, and are one file whichever installation
// the program opens.

#include <QSettings>

namespace qb {

inline QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillbook"),
                   QStringLiteral("Quillbook"));
}

}  // namespace qb
