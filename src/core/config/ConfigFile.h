#pragma once

#include <QString>

/// The deployment's settings file: a JSON object whose keys are the names in Config.
namespace ConfigFile {

/// Fills Config from the file. Returns one line that says what is wrong, or nothing when all is well.
[[nodiscard]] QString load(const QString &path);

} // namespace ConfigFile
