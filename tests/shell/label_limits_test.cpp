// A label given in the parameter dialog keeps to the scene's limits of its texts in every editor:
// cut at a character's end to the room the scene's other texts leave in bytes, in characters and in
// different characters, with the editor's prompt naming the limit, and the scene opens again.
#include <gtest/gtest.h>

#include "board/board_editor.h"
#include "editing/editor_controls.h"
#include "house/house_editor.h"
#include "labedit/lab_editor.h"
#include "parameter_fixture.h"
#include "support/limit_scenes.h"

namespace {

using LabelLimits = ParameterTest;

TEST_F(LabelLimits, ALabelIsCutToTheRoomTheScenesTextsLeave) {
    const struct {
        Editor mode;
        const char* request;
        EditorControls& controls;
    } editors[] = {
        {Editor::Lab, "修改元件名称", TheLabControls},
        {Editor::Board, "修改手绘元件名称", TheBoardControls},
        {Editor::House, "修改家庭电路元件名称", TheHouseControls},
    };
    // What the part's own label takes of each limit, which the label given replaces; the room the
    // other texts leave is one character, of three bytes.
    const struct {
        SceneLimit limit;
        int64_t room;
        int64_t (*own)(const std::string& label);
    } limits[] = {
        {SceneLimit::TextBytes, 3, [](const std::string& l) { return static_cast<int64_t>(l.size()); }},
        {SceneLimit::Characters, 1, [](const std::string& l) { return CharactersOf(l); }},
        {SceneLimit::DistinctCharacters, 1,
         [](const std::string& l) { return DistinctCharacterCount().AddLabel(l); }},
    };
    for (const auto& row : editors) {
        for (const auto& l : limits) {
            SCOPED_TRACE(std::to_string(EditorNumber(row.mode)) + ", " + SceneLimitReason(l.limit));
            std::string prompt;
            const EditorControls saved = row.controls;
            row.controls.setPrompt = [&prompt](const std::string& t) { prompt = t; };
            Scene& scene = SceneOfMode(row.mode);
            scene = Scene{};
            *DescriptorOf(row.mode).selectedComponent = 0;
            const int lamp = Add("电灯", row.mode);
            FillUpTo(scene, row.mode, l.limit, MostOf(l.limit) - l.room + l.own(scene.components[lamp].label),
                     {});

            EXPECT_EQ(Ok(row.request, Typed("灯b")), ParameterOutcome::Applied);
            EXPECT_EQ(scene.components[lamp].label, "灯");
            EXPECT_EQ(CountOf(scene, row.mode, l.limit), MostOf(l.limit));
            EXPECT_EQ(prompt, SceneLimitPrompt(l.limit));
            const std::string atTheLimit = SerialiseExperiment(row.mode);
            EXPECT_TRUE(SameText(SavedAndReopened(row.mode), atTheLimit));

            // A label that fits is not cut, and the prompt is left alone.
            *DescriptorOf(row.mode).selectedComponent = lamp;
            prompt.clear();
            Ok(row.request, Typed("b"));
            EXPECT_EQ(scene.components[lamp].label, "B");
            EXPECT_EQ(prompt, "");
            row.controls = saved;
            // The fixture empties the scenes; the selection goes with them.
            *DescriptorOf(row.mode).selectedComponent = 0;
        }
    }
}

}  // namespace
