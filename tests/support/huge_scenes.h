#pragma once
// The scene texts that hung the tools and the program's opening past a minute: a board of 200,000
// parts, one of a million wires, one annotation of 60 MB, a pen drawing of a million points at
// width 100, one of a million strokes (read a stroke at a time up to the points' limit, which took
// minutes while each stroke's fields were found from the record's start) and a household ladder of
// 100,000 items; each with the limit it goes beyond.
#include <cstdint>
#include <string>
#include <vector>

#include "model/editor.h"
#include "model/scene_limits.h"

struct HugeScene {
    const char* what;
    Editor mode;
    std::string text;
    SceneLimit limit;
};

inline std::vector<HugeScene> HugeScenes() {
    auto records = [](const char* head, int64_t count, std::string (*record)(int64_t)) {
        std::string s = head;
        for (int64_t i = 1; i <= count; ++i) s += record(i);
        return s;
    };
    std::vector<HugeScene> scenes;
    scenes.push_back({"200,000 board parts", Editor::Board,
                      records("SCENE|1|2‖\n", 200000,
                              [](int64_t i) {
                                  return "■电阻" + std::to_string(i) + "|R|1|电阻|0|0|" +
                                         std::to_string(i % 400 * 3) + "|" + std::to_string(i / 400 * 3) +
                                         "|0|5|0|0|0|0|25|0|0|0|0‖\n";
                              }),
                      SceneLimit::Components});
    scenes.push_back({"a million board wires", Editor::Board,
                      records("SCENE|1|2‖\n", 1000000,
                              [](int64_t i) {
                                  return "●" + std::to_string(i) + "|" + std::to_string(i % 1000 * 2) +
                                         ",0;" + std::to_string(i % 1000 * 2 + 1) + ",0|0||‖\n";
                              }),
                      SceneLimit::Wires});
    scenes.push_back(
        {"an annotation of 60 MB", Editor::Board,
         "SCENE|1|2‖\n★10|10|100|20|6|12|0|0|0|0|0|9|宋体|0|" + std::string(60 << 20, 'a') + "‖\n",
         SceneLimit::TextBytes});
    scenes.push_back({"a pen drawing of a million points at width 100", Editor::Board,
                      records("SCENE|1|2‖\n§1|255|100|0,0", 1000000,
                              [](int64_t i) {
                                  return ";" + std::to_string(i * 7 % 600) + "," +
                                         std::to_string(i * 13 % 480);
                              }) +
                          "‖\n",
                      SceneLimit::Points});
    scenes.push_back({"a pen drawing of a million strokes", Editor::Board,
                      records("SCENE|1|2‖\n§1000000", 1000000,
                              [](int64_t i) { return "|255|1|" + std::to_string(i % 600) + ",7"; }) +
                          "‖\n",
                      SceneLimit::Points});
    scenes.push_back({"a household ladder of 100,000 items", Editor::House,
                      records("SCENE|1|3‖\n", 100000,
                              [](int64_t i) {
                                  return "■电灯" + std::to_string(i) + "|L|1|电灯|0|0|10|" +
                                         std::to_string(i % 20000) + "|0|0|0|0|0|0|21|60|60|0|0‖\n";
                              }),
                      SceneLimit::Components});
    return scenes;
}
