/*
 * Replaces a prompt containing any of three circuit words while the flag is 1.
 */
#include "labview/prompt_mask.h"

#include "platform/text.h"

std::string MaskCircuitPrompt(int flag, const std::string& text) {
    if (flag == 1 &&
        (text::Contains(text, "回路") || text::Contains(text, "畅通") || text::Contains(text, "短接")))
        return MaskedPromptText;
    return text;
}
