#pragma once
// The drawing operations a canvas recorded (Canvas::SetRecorder fills `log`), and what the drawing
// tests ask of them.
#include <string>
#include <vector>

struct DrawingLog {
    std::vector<std::string> log;

    // Index of the first op starting with `prefix` at or after `from`, -1 when none.
    int Find(const std::string& prefix, int from = 0) const {
        for (int i = from; i < static_cast<int>(log.size()); ++i)
            if (log[static_cast<size_t>(i)].rfind(prefix, 0) == 0) return i;
        return -1;
    }
    // Index of the last op starting with `prefix`, -1 when none.
    int FindLast(const std::string& prefix) const {
        for (int i = static_cast<int>(log.size()) - 1; i >= 0; --i)
            if (log[static_cast<size_t>(i)].rfind(prefix, 0) == 0) return i;
        return -1;
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& op : log) n += op.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // The whole redraws recorded: each starts from white (a clear) or from a kept background copied
    // whole (a copy to (0, 0) made while no clip holds).
    int WholeRedraws() const {
        int n = 0;
        bool clipped = false;
        for (const std::string& op : log) {
            if (op.rfind("SetClip", 0) == 0) clipped = true;
            if (op == "ClearClip") clipped = false;
            if (op.rfind("Clear(", 0) == 0 || (op == "CopyFrom(0,0,1)" && !clipped)) ++n;
        }
        return n;
    }
    // The recorded ops from `from` on that start with `prefix`.
    std::vector<std::string> Ops(const std::string& prefix, int from = 0) const {
        std::vector<std::string> out;
        for (int i = from; i < static_cast<int>(log.size()); ++i)
            if (log[static_cast<size_t>(i)].rfind(prefix, 0) == 0) out.push_back(log[static_cast<size_t>(i)]);
        return out;
    }
};
