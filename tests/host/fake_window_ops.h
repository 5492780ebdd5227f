#pragma once

#include <string>
#include <vector>

#include "host/window_ops.h"

namespace quorvel::test {

// Records the operations asked of it and keeps a maximized flag the way a window would.
class FakeWindowOps : public WindowOps {
public:
    std::vector<std::string> operations;
    bool maximized = false;

    void minimize() override { operations.push_back("minimize"); }
    void maximize() override {
        operations.push_back("maximize");
        maximized = true;
    }
    void restore() override {
        operations.push_back("restore");
        maximized = false;
    }
    bool isMaximized() const override { return maximized; }
    void startDrag() override { operations.push_back("startDrag"); }
    void close() override { operations.push_back("close"); }
};

} // namespace quorvel::test
