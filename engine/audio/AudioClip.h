#pragma once
#include <memory>
#include <string>

namespace eng {

// A decoded sound; the backend keeps its own data behind `data`.
struct AudioClip {
    std::string name;  // resource path as asked for
    std::string file;
    float length = 0;  // seconds
    std::shared_ptr<void> data;
};

}  // namespace eng
