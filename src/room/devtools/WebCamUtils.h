#pragma once

#include <QString>

namespace WebCamUtils {

/// The first camera that faces the player, else the last one. Empty when there is none.
QString FindCameraName();

} // namespace WebCamUtils
