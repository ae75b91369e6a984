#include "engine/platform/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

void LocalAnalytics::customEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    events_.push_back({name, parameter, value});
    if (path_.empty()) return;
    nlohmann::json line = {{"event", name}, {"parameter", parameter}, {"value", value}};
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) Log::warning("analytics: cannot append to " + path_);
}

}  // namespace eng
