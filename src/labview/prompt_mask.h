#pragma once
// The lab's prompt as the class may see it while circuit messages are hidden.
#include <string>

inline constexpr const char* MaskedPromptText = "已隐藏电路提示，双击提示栏恢复显示。";

// The prompt as the class may see it: a message about the circuit's state is replaced by the
// masked notice while flag is 1.
std::string MaskCircuitPrompt(int flag, const std::string& text);
