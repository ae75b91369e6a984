#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

namespace eng {

void Platform::vibrate(int milliseconds) { Log::info("vibrate " + std::to_string(milliseconds) + " ms (no vibrator here)"); }

}  // namespace eng
