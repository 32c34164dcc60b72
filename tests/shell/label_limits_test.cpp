// A label given in the parameter dialog keeps to the scene's text limit in every editor: cut at a
// character's end to the room the scene's other texts leave, with the editor's prompt naming
// the limit, and the scene opens again.
#include <gtest/gtest.h>

#include "board/board_editor.h"
#include "editing/editor_controls.h"
#include "house/house_editor.h"
#include "labedit/lab_editor.h"
#include "parameter_fixture.h"
#include "support/limit_scenes.h"

namespace {

using LabelLimits = ParameterTest;

TEST_F(LabelLimits, ALabelIsCutToTheRoomTheScenesTextLeaves) {
    const struct {
        Editor mode;
        const char* request;
        EditorControls& controls;
    } rows[] = {
        {Editor::Lab, "修改元件名称", TheLabControls},
        {Editor::Board, "修改手绘元件名称", TheBoardControls},
        {Editor::House, "修改家庭电路元件名称", TheHouseControls},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EditorNumber(row.mode));
        std::string prompt;
        const EditorControls saved = row.controls;
        row.controls.setPrompt = [&prompt](const std::string& t) { prompt = t; };
        Scene& scene = SceneOfMode(row.mode);
        const int lamp = Add("电灯", row.mode);
        // The other texts leave room for one character of three bytes.
        const int64_t label = static_cast<int64_t>(scene.components[lamp].label.size());
        FillUpTo(scene, row.mode, SceneLimit::TextBytes, static_cast<int64_t>(kMostTextBytes) - 3 + label,
                 {});

        EXPECT_EQ(Ok(row.request, Typed("灯b")), ParameterOutcome::Applied);
        EXPECT_EQ(scene.components[lamp].label, "灯");
        EXPECT_EQ(UsageOf(scene, row.mode).textBytes, static_cast<int64_t>(kMostTextBytes));
        EXPECT_EQ(prompt, SceneLimitPrompt(SceneLimit::TextBytes));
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

}  // namespace
