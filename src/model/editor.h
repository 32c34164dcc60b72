#pragma once
// The three editors, by the number every shared routine takes: scene text, files, catalogue,
// property panel. Picture export also numbers the diagram window's canvas 4; that is a canvas
// number, not an editor.
#include <cstdint>
#include <ostream>

enum class Editor : int32_t { Lab = 1, Board = 2, House = 3 };

// The editor of a stored number, or false for a number outside 1..3 (a damaged value).
inline bool EditorOfNumber(int number, Editor& editor) {
    if (number < 1 || number > 3) return false;
    editor = static_cast<Editor>(number);
    return true;
}

inline int EditorNumber(Editor e) {
    return static_cast<int>(e);
}

inline std::ostream& operator<<(std::ostream& os, Editor e) {
    return os << "editor " << EditorNumber(e);
}
